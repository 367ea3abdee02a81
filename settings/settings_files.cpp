#include "settings/settings_files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "runtime_surface/atomic_write.h"
#include "runtime_surface/file_faults.h"

namespace tavrel::settings {

namespace {

QString readFailure(const QString& name, const QString& reason) {
    return QStringLiteral("Impossibile leggere il file %1: %2.").arg(name, reason);
}

// Every entry of the folder whose name equals `name` without regard to case,
// the exact spelling first.
QStringList spellingsOf(const QDir& folder, const QString& name) {
    QStringList found;
    if (QFileInfo(folder.filePath(name)).exists() || QFileInfo(folder.filePath(name)).isSymLink())
        found.append(name);
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0) found.append(entry);
    }
    return found;
}

QString pathOf(const QDir& folder, const QString& name) {
    const QStringList found = spellingsOf(folder, name);
    return folder.filePath(found.isEmpty() ? name : found.front());
}

struct RawRead {
    QByteArray bytes;
    ReadStatus status = ReadStatus::Ok;
    QString message;
};

// Steps: find the file under any spelling; refuse what is not a plain file
// (a directory, a link to nothing, or a pipe that would block); read at most
// kReadLimit bytes.
RawRead readPrefix(const QDir& folder, const QString& name) {
    RawRead raw;
    const QStringList found = spellingsOf(folder, name);
    const QString path = folder.filePath(found.isEmpty() ? name : found.front());
    const auto fail = [&raw, &name, &found](const ui::FileProblem& problem) {
        raw.status = found.isEmpty() ? ReadStatus::Missing : ReadStatus::Unreadable;
        raw.message = readFailure(name, problem.reason);
        return raw;
    };
    const ui::FileProblem before = ui::fileProblem(path, ui::FileAccess::Read);
    if (before.fault != ui::FileFault::None) return fail(before);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int systemError = errno;
        return fail(ui::fileProblem(path, ui::FileAccess::Read, file.error(), systemError));
    }
    errno = 0;
    raw.bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError) {
        const int systemError = errno;
        raw.bytes.clear();
        return fail(ui::fileProblem(path, ui::FileAccess::Read, file.error(), systemError));
    }
    raw.status = ReadStatus::Ok;
    return raw;
}

// Reads the file `name` and parses its record with `parse`; a record that
// is not whole is Damaged.
template <typename T, typename Parse>
ReadResult<T> readFile(const QDir& folder, const std::map<QString, QByteArray>& held,
                       const QString& name, Parse parse) {
    RawRead raw = readPrefix(folder, name);
    if (const auto kept = held.find(name); raw.status == ReadStatus::Missing && kept != held.end())
        raw = RawRead{kept->second, ReadStatus::Ok, QString()};  // the record of this run
    const ParsedRecord<T> parsed = parse(raw.bytes);  // empty on failure: all 0
    ReadResult<T> result{parsed.value, raw.status, std::move(raw.message)};
    if (raw.status == ReadStatus::Ok && !parsed.whole()) {
        result.status = ReadStatus::Damaged;
        result.message = QStringLiteral(
                             "Il file %1 è danneggiato: %2; i valori mancanti o non numerici "
                             "valgono 0.")
                             .arg(name, damageReason(parsed.found, parsed.wanted));
    }
    return result;
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                                  std::filesystem::path(b.toStdU16String()), ec);
    return !ec && same;
}

// Whether the plain file at `path` (or the file a link there leads to)
// holds exactly `bytes`.
bool holds(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).isFile()) return false;  // nothing, or a pipe that would block
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(bytes.size() + 1) == bytes;
}

// Steps: the other spellings of the name that are different plain files (a
// write removes them); nothing to do when the file already holds exactly the
// record and no such spelling exists, so that the start and the colour
// dialog, which store again what they have just read, never write (and stay
// quiet in a folder that may be read but not written); else the record
// written whole or not at all (ui::writeFileAtomically) and, on success, the
// other spellings removed.
WriteResult writeFile(const QDir& folder, std::map<QString, QByteArray>& held, const QString& name,
                      const QByteArray& record) {
    const QString path = folder.filePath(name);
    if (const auto kept = held.find(name); kept != held.end()) {
        // A record held for this run: the same record with the file still
        // missing is nothing to write; any other is the run's from now on.
        if (kept->second == record && spellingsOf(folder, name).isEmpty()) return {};
        kept->second = record;
    }
    QStringList strays;
    for (const QString& other : spellingsOf(folder, name)) {
        const QString otherPath = folder.filePath(other);
        if (other != name && QFileInfo(otherPath).isFile() && !QFileInfo(otherPath).isSymLink() &&
            !sameFile(otherPath, path))
            strays.append(otherPath);
    }
    if (strays.isEmpty() && holds(path, record)) return {};
    const ui::FileWriteResult written = ui::writeFileAtomically(path, record);
    if (!written.ok) return WriteResult{false, written.message, written.problem.cause};
    for (const QString& stray : strays)
        QFile::remove(stray);  // a leftover spelling is harmless: readers prefer ours
    return {};
}

}  // namespace

SettingsFolder::SettingsFolder(QDir folder) : folder_(std::move(folder)) {}

ReadResult<Impostazioni> SettingsFolder::readImpostazioni() const {
    return readFile<Impostazioni>(folder_, *held_, QString::fromLatin1(kImpostazioniName),
                                  parseImpostazioni);
}

ReadResult<ColoreScelto> SettingsFolder::readColore() const {
    return readFile<ColoreScelto>(folder_, *held_, QString::fromLatin1(kColoreName), parseColore);
}

ReadResult<double> SettingsFolder::readSceltaOra() const {
    return readFile<double>(folder_, *held_, QString::fromLatin1(kSceltaOraName), parseSceltaOra);
}

WriteResult SettingsFolder::writeImpostazioni(const Impostazioni& record) const {
    return writeFile(folder_, *held_, QString::fromLatin1(kImpostazioniName),
                     impostazioniRecord(record));
}

WriteResult SettingsFolder::writeColore(const ColoreScelto& record) const {
    return writeFile(folder_, *held_, QString::fromLatin1(kColoreName), coloreRecord(record));
}

WriteResult SettingsFolder::writeSceltaOra(int value) const {
    return writeFile(folder_, *held_, QString::fromLatin1(kSceltaOraName), sceltaOraRecord(value));
}

QString SettingsFolder::impostazioniPath() const {
    return pathOf(folder_, QString::fromLatin1(kImpostazioniName));
}

QString SettingsFolder::colorePath() const {
    return pathOf(folder_, QString::fromLatin1(kColoreName));
}

QString SettingsFolder::sceltaOraPath() const {
    return pathOf(folder_, QString::fromLatin1(kSceltaOraName));
}

}  // namespace tavrel::settings
