#include "settings/settings_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "ephemeris/numbers.h"
#include "texts/number_texts.h"

namespace tavrel::settings {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether texts::leadingNumber finds a number at the start of `item` (rather
// than reading 0 for the lack of one): blanks anywhere, an optional sign,
// then a digit before or after an optional ".".
bool beginsWithNumber(std::string_view item) {
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < item.size() && (isBlank(item[i]) || isLineEnd(item[i]))) ++i;
    };
    const auto digits = [&] {
        bool any = false;
        while (i < item.size() && (isDigit(item[i]) || isBlank(item[i]) || isLineEnd(item[i]))) {
            any = any || isDigit(item[i]);
            ++i;
        }
        return any;
    };
    skip();
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
    bool any = digits();
    if (i < item.size() && item[i] == '.') {
        ++i;
        any = digits() || any;
    }
    return any;
}

// What is wrong with a record that was read: the first item that is not a
// number, else how many items it lacks.
QString damageReason(const ItemsFound& found, std::size_t wanted) {
    if (found.firstNotNumber != 0) {
        return wanted == 1
                   ? QStringLiteral("il valore non è un numero")
                   : QStringLiteral("il valore n. %1 non è un numero").arg(found.firstNotNumber);
    }
    if (found.count == 0) {
        return wanted == 1
                   ? QStringLiteral("non contiene nessun valore")
                   : QStringLiteral("non contiene nessuno dei %1 valori attesi").arg(wanted);
    }
    return found.count == 1 ? QStringLiteral("contiene un solo valore dei %1 attesi").arg(wanted)
                            : QStringLiteral("contiene solo %1 dei %2 valori attesi")
                                  .arg(found.count)
                                  .arg(wanted);
}

QString folderLine(const QDir& folder) {
    return QStringLiteral("\nCartella: %1").arg(QDir::toNativeSeparators(folder.absolutePath()));
}

QString readFailure(const QString& name, const QString& reason, const QDir& folder) {
    return QStringLiteral("Impossibile leggere il file %1: %2.").arg(name, reason) +
           folderLine(folder);
}

QString writeFailure(const QString& name, const QString& reason, const QDir& folder) {
    return QStringLiteral("Impossibile scrivere il file %1: %2.").arg(name, reason) +
           folderLine(folder);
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
// (a directory, or a pipe that would block); read at most kReadLimit bytes.
RawRead readPrefix(const QDir& folder, const QString& name) {
    RawRead raw;
    const QStringList found = spellingsOf(folder, name);
    if (found.isEmpty()) {
        raw.status = ReadStatus::Missing;
        raw.message = readFailure(name, QStringLiteral("il file non esiste"), folder);
        return raw;
    }
    const QString path = folder.filePath(found.front());
    const QFileInfo info(path);
    raw.status = ReadStatus::Unreadable;
    if (info.isDir()) {
        raw.message = readFailure(name, QStringLiteral("al suo posto c'è una cartella"), folder);
        return raw;
    }
    if (!info.exists()) {
        raw.message =
            readFailure(name, QStringLiteral("è un collegamento a un file che non esiste"), folder);
        return raw;
    }
    if (!info.isFile()) {
        raw.message = readFailure(name, QStringLiteral("non è un file di testo ordinario"), folder);
        return raw;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        raw.message =
            readFailure(name,
                        file.error() == QFileDevice::PermissionsError || !info.isReadable()
                            ? QStringLiteral("accesso negato")
                            : QStringLiteral("apertura non riuscita"),
                        folder);
        return raw;
    }
    raw.bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError) {
        raw.bytes.clear();
        raw.message = readFailure(name, QStringLiteral("lettura non riuscita"), folder);
        return raw;
    }
    raw.status = ReadStatus::Ok;
    return raw;
}

template <std::size_t N>
ReadResult<std::array<double, N>> readFile(const QDir& folder, const QString& name) {
    RawRead raw = readPrefix(folder, name);
    ReadResult<std::array<double, N>> result;
    result.status = raw.status;
    result.message = std::move(raw.message);
    const ItemsFound found = readItemsInto(raw.bytes, result.value);  // empty on failure: all 0
    if (raw.status == ReadStatus::Ok && (found.count < N || found.firstNotNumber != 0)) {
        result.status = ReadStatus::Damaged;
        result.message = QStringLiteral(
                             "Il file %1 è danneggiato: %2; i valori mancanti o non numerici "
                             "valgono 0.")
                             .arg(name, damageReason(found, N)) +
                         folderLine(folder);
    }
    return result;
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                                  std::filesystem::path(b.toStdU16String()), ec);
    return !ec && same;
}

QString writeReason(const QSaveFile& file, const QDir& folder, const QString& path) {
    const QFileInfo target(path);
    if (!folder.exists()) return QStringLiteral("la cartella non esiste");
    if (target.isDir()) return QStringLiteral("al suo posto c'è una cartella");
    if (target.exists() && !target.isFile())
        return QStringLiteral("al suo posto c'è qualcosa che non è un file ordinario");
    if (target.exists() && !target.isWritable()) return QStringLiteral("il file è di sola lettura");
    switch (file.error()) {
        case QFileDevice::OpenError:
        case QFileDevice::PermissionsError:
            return QStringLiteral("impossibile creare un file nella cartella (accesso negato?)");
        case QFileDevice::RenameError:
            return QStringLiteral("impossibile sostituire il file esistente");
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError:
            return QStringLiteral("scrittura non riuscita (disco pieno?)");
        default:
            return QStringLiteral("operazione non riuscita");
    }
}

// Steps: write the record to a temporary in the same folder and rename it
// over the file (QSaveFile, never a direct write); on success remove every
// other spelling of the name that is a different plain file.
WriteResult writeFile(const QDir& folder, const QString& name, const QByteArray& record) {
    WriteResult result;
    const QString path = folder.filePath(name);
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile() && !QFileInfo(path).isDir()) {
        // A pipe, socket or device someone put in the file's place is left alone.
        result.ok = false;
        result.message = writeFailure(
            name, QStringLiteral("al suo posto c'è qualcosa che non è un file ordinario"), folder);
        return result;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, and flushed and checked before commit: QSaveFile only
    // remembers errors seen by write(), so a buffered write failing at close
    // (a full disk) would otherwise be renamed over the old file truncated.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok) ok = file.write(record) == record.size();
    if (ok) ok = file.flush() && file.error() == QFileDevice::NoError;
    if (ok) {
        ok = file.commit();
    } else if (file.isOpen()) {
        file.cancelWriting();
        file.commit();  // discards the temporary
    }
    if (!ok) {
        result.ok = false;
        result.message = writeFailure(name, writeReason(file, folder, path), folder);
        return result;
    }
    const QStringList spellings = spellingsOf(folder, name);
    for (const QString& other : spellings) {
        if (other == name) continue;
        const QString otherPath = folder.filePath(other);
        if (QFileInfo(otherPath).isFile() && !QFileInfo(otherPath).isSymLink() &&
            !sameFile(otherPath, path))
            QFile::remove(otherPath);  // a leftover spelling is harmless: readers prefer ours
    }
    return result;
}

void appendItem(QByteArray& out, double value) {
    out += QByteArray::fromStdString(texts::textOfDouble(value, '.'));
}

}  // namespace

ItemsFound readItemsInto(QByteArrayView text, std::span<double> out) {
    ItemsFound found;
    for (double& item : out) item = 0;
    std::string_view rest(text.data(), static_cast<std::size_t>(text.size()));
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);

    std::size_t index = 0;
    std::size_t begin = 0;  // start of the current item in `rest`
    bool hasContent = false;
    for (std::size_t i = 0; i <= rest.size() && index < out.size(); ++i) {
        const bool atEnd = i == rest.size();
        const char c = atEnd ? '\n' : rest[i];
        if (c == ',' || (isLineEnd(c) && hasContent)) {
            const std::string_view item = rest.substr(begin, i - begin);
            if (found.firstNotNumber == 0 && !beginsWithNumber(item))
                found.firstNotNumber = index + 1;
            out[index++] = texts::leadingNumber(item);
            begin = i + 1;
            hasContent = false;
        } else if (isLineEnd(c)) {
            begin = i + 1;  // a line end right after a separator adds no item
        } else if (!isBlank(c)) {
            hasContent = true;
        }
    }
    found.count = index;
    return found;
}

QByteArray impostazioniRecord(const Impostazioni& record) {
    QByteArray out;
    appendItem(out, record.orvenna);
    out += ',';
    appendItem(out, record.longGradi);
    out += ',';
    appendItem(out, record.longPrimi);
    out += ',';
    appendItem(out, record.latGradi);
    out += ',';
    appendItem(out, record.latPrimi);
    out += ',';
    appendItem(out, record.deltaT);
    out += "\r\n";
    return out;
}

QByteArray coloreRecord(const ColoreScelto& record) {
    QByteArray out;
    appendItem(out, eph::nearestEven(record.r));
    out += ',';
    appendItem(out, eph::nearestEven(record.g));
    out += ',';
    appendItem(out, eph::nearestEven(record.b));
    out += ',';
    appendItem(out, eph::nearestEven(record.opzione));
    out += "\r\n";
    return out;
}

QByteArray sceltaOraRecord(int value) {
    return QByteArray::number(value) + "\r\n";
}

SettingsFolder::SettingsFolder(QDir folder) : folder_(std::move(folder)) {}

ReadResult<Impostazioni> SettingsFolder::readImpostazioni() const {
    const auto raw = readFile<6>(folder_, QString::fromLatin1(kImpostazioniName));
    ReadResult<Impostazioni> result;
    result.status = raw.status;
    result.message = raw.message;
    const auto& v = raw.value;
    result.value = Impostazioni{v[0], v[1], v[2], v[3], v[4], v[5]};
    return result;
}

ReadResult<ColoreScelto> SettingsFolder::readColore() const {
    const auto raw = readFile<4>(folder_, QString::fromLatin1(kColoreName));
    ReadResult<ColoreScelto> result;
    result.status = raw.status;
    result.message = raw.message;
    const auto& v = raw.value;
    result.value = ColoreScelto{v[0], v[1], v[2], v[3]};
    return result;
}

ReadResult<double> SettingsFolder::readSceltaOra() const {
    const auto raw = readFile<1>(folder_, QString::fromLatin1(kSceltaOraName));
    ReadResult<double> result;
    result.status = raw.status;
    result.message = raw.message;
    result.value = raw.value[0];
    return result;
}

WriteResult SettingsFolder::writeImpostazioni(const Impostazioni& record) const {
    return writeFile(folder_, QString::fromLatin1(kImpostazioniName), impostazioniRecord(record));
}

WriteResult SettingsFolder::writeColore(const ColoreScelto& record) const {
    return writeFile(folder_, QString::fromLatin1(kColoreName), coloreRecord(record));
}

WriteResult SettingsFolder::writeSceltaOra(int value) const {
    return writeFile(folder_, QString::fromLatin1(kSceltaOraName), sceltaOraRecord(value));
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
