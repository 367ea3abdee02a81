// The settings readers on a real file holding any bytes (each name a link to
// it): a plain file is read (Ok or Damaged, never unreadable), every item is
// finite and equals the reading of the file's first bytes, the status says
// exactly whether the record is whole, and the message is one short text
// naming the file. The view and the measured position are Ok only with
// values they accept, and otherwise the designed view and no measurement.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings/settings_files.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace tavrel::settings;

template <std::size_t N>
void checkRead(ReadStatus status, const QString& message, const std::array<double, N>& items,
               const QByteArray& content, const char* name) {
    std::array<double, N> expected{};
    const ItemsFound found = readItemsInto(content.left(kReadLimit), expected);
    for (std::size_t i = 0; i < N; ++i) {
        if (!std::isfinite(items[i]) || items[i] != expected[i]) std::abort();
    }
    const bool whole = found.count == N && found.firstNotNumber == 0;
    if (status != (whole ? ReadStatus::Ok : ReadStatus::Damaged)) std::abort();
    if (whole != message.isEmpty()) std::abort();
    if (!whole) {
        // Short, finite, naming the file (the folder is not the cause).
        tavrel::fuzz::checkShownText(message.toStdString(), 160);
        if (!message.contains(QString::fromLatin1(name))) std::abort();
    }
}

// One file holds the input; the three names are links to it, made once, so
// each input costs one write.
const QDir& settingsDir() {
    static QTemporaryDir dir;
    static const QDir folder = [] {
        if (!dir.isValid()) std::abort();
        const QDir d(dir.path());
        for (const char* name :
             {kImpostazioniName, kColoreName, kSceltaOraName, kVistaName, kDerivaName}) {
            if (!QFile::link(QStringLiteral("content"), d.filePath(QString::fromLatin1(name))))
                std::abort();
        }
        return d;
    }();
    return folder;
}

/// Imp.txt: its six items as read, or, for a Delta T no instant can have, a
/// Delta T fault with the other five items read and Delta T 0.
void checkImpostazioni(const SettingsFolder& folder, const QByteArray& content) {
    const auto imp = folder.readImpostazioni();
    const auto& i = imp.value;
    std::array<double, 6> asRead{};
    const ItemsFound impFound = readItemsInto(content.left(kReadLimit), asRead);
    const bool impWhole = impFound.count == 6 && impFound.firstNotNumber == 0;
    if (impWhole && !(std::fabs(asRead[5]) <= kMaxDeltaTSeconds)) {
        // A Delta T no instant can have: Damaged, told as a Delta T, read 0.
        if (imp.status != ReadStatus::Damaged || i.deltaT != 0.0) std::abort();
        if (!imp.message.contains(QStringLiteral("Delta T"))) std::abort();
        tavrel::fuzz::checkShownText(imp.message.toStdString(), 160);
        checkRead<5>(ReadStatus::Ok, QString(),
                     {i.orvenna, i.longGradi, i.longPrimi, i.latGradi, i.latPrimi}, content,
                     kImpostazioniName);
    } else {
        checkRead<6>(imp.status, imp.message,
                     {i.orvenna, i.longGradi, i.longPrimi, i.latGradi, i.latPrimi, i.deltaT},
                     content, kImpostazioniName);
    }
}

/// Vista.txt: a known orientation, or the defaults with a short message.
void checkVista(const SettingsFolder& folder) {
    const auto vista = folder.readVista();
    const bool vistaOk = vista.status == ReadStatus::Ok;
    if (!vistaOk && vista.status != ReadStatus::Damaged) std::abort();
    if (vistaOk != vista.message.isEmpty()) std::abort();
    if (vista.value.orientamento < 0 || vista.value.orientamento > 2) std::abort();
    if (!vistaOk) {
        if (vista.value.orientamento != 0 || vista.value.notte) std::abort();
        tavrel::fuzz::checkShownText(vista.message.toStdString(), 160);
    }
}

/// Deriva.txt: a finite measurement with a plausible drift, or none with a
/// short message.
void checkDeriva(const SettingsFolder& folder) {
    const auto deriva = folder.readDeriva();
    const bool derivaOk = deriva.status == ReadStatus::Ok;
    if (!derivaOk && deriva.status != ReadStatus::Damaged) std::abort();
    if (derivaOk != deriva.value.has_value() || derivaOk != deriva.message.isEmpty()) std::abort();
    if (derivaOk &&
        (!std::isfinite(deriva.value->longitudine) || !std::isfinite(deriva.value->deriva)))
        std::abort();
    if (derivaOk && !(std::fabs(deriva.value->deriva) <= kMaxDriftDegreesPerMonth)) std::abort();
    if (!derivaOk) tavrel::fuzz::checkShownText(deriva.message.toStdString(), 200);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QDir& dir = settingsDir();
    const SettingsFolder folder{dir};
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(dir.filePath(QStringLiteral("content")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    if (file.write(content) != content.size()) std::abort();
    file.close();
    checkImpostazioni(folder, content);
    const auto colore = folder.readColore();
    const auto& c = colore.value;
    checkRead<4>(colore.status, colore.message, {c.r, c.g, c.b, c.opzione}, content, kColoreName);
    const auto ora = folder.readSceltaOra();
    checkRead<1>(ora.status, ora.message, {ora.value}, content, kSceltaOraName);
    checkVista(folder);
    checkDeriva(folder);
    return 0;
}
