#include "settings/local_clock_file.h"

#include <QFile>
#include <algorithm>

namespace tavrel::settings {

namespace {

/// Bytes read: one line of a zone's name needs well under a hundred.
constexpr qint64 kMaxBytes = 4096;
/// The longest zone name taken (tzdata's are under 40 characters).
constexpr qsizetype kMaxZoneName = 128;

/// The characters of an IANA zone name ("America/Argentina/Buenos_Aires",
/// "Etc/GMT+5"), no part of it "." or "..".
bool zoneNameLike(const QByteArray& name) {
    if (name.size() > kMaxZoneName) return false;
    const bool characters = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '/' || c == '_' || c == '-' || c == '+';
    });
    return characters && !name.startsWith('/') && !name.endsWith('/') && !name.contains("//");
}

}  // namespace

QByteArray oraLocaleRecord(const OraLocale& record) {
    return QByteArray(record.chosen ? "1" : "0") + ',' + record.zone.toUtf8() + "\r\n";
}

std::optional<OraLocale> oraLocaleOf(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    const QByteArray line = (end < 0 ? bytes : bytes.left(end)).trimmed();
    const qsizetype comma = line.indexOf(',');
    if (comma < 0) return std::nullopt;
    const QByteArray first = line.left(comma).trimmed();
    const QByteArray zone = line.mid(comma + 1).trimmed();
    if ((first != "0" && first != "1") || !zoneNameLike(zone)) return std::nullopt;
    return OraLocale{first == "1", QString::fromLatin1(zone)};
}

OraLocale readOraLocale(const QDir& folder) {
    QFile file(folder.filePath(QString::fromLatin1(kOraLocaleName)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return oraLocaleOf(file.read(kMaxBytes)).value_or(OraLocale{});
}

ui::FileWriteResult writeOraLocale(const QDir& folder, const OraLocale& record) {
    const QString path = folder.filePath(QString::fromLatin1(kOraLocaleName));
    const QByteArray bytes = oraLocaleRecord(record);
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.read(kMaxBytes) == bytes) return {};
    }
    return ui::writeFileAtomically(path, bytes);
}

}  // namespace tavrel::settings
