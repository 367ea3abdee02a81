#include "settings/settings_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tavrel::settings {

namespace {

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

// Reads the file `name` and parses its record with `parse`; a record that
// is not whole is Damaged.
template <typename T, typename Parse>
ReadResult<T> readFile(const QDir& folder, const QString& name, Parse parse) {
    RawRead raw = readPrefix(folder, name);
    const ParsedRecord<T> parsed = parse(raw.bytes);  // empty on failure: all 0
    ReadResult<T> result{parsed.value, raw.status, std::move(raw.message)};
    if (raw.status == ReadStatus::Ok && !parsed.whole()) {
        result.status = ReadStatus::Damaged;
        result.message = QStringLiteral(
                             "Il file %1 è danneggiato: %2; i valori mancanti o non numerici "
                             "valgono 0.")
                             .arg(name, damageReason(parsed.found, parsed.wanted)) +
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

}  // namespace

SettingsFolder::SettingsFolder(QDir folder) : folder_(std::move(folder)) {}

ReadResult<Impostazioni> SettingsFolder::readImpostazioni() const {
    return readFile<Impostazioni>(folder_, QString::fromLatin1(kImpostazioniName),
                                  parseImpostazioni);
}

ReadResult<ColoreScelto> SettingsFolder::readColore() const {
    return readFile<ColoreScelto>(folder_, QString::fromLatin1(kColoreName), parseColore);
}

ReadResult<double> SettingsFolder::readSceltaOra() const {
    return readFile<double>(folder_, QString::fromLatin1(kSceltaOraName), parseSceltaOra);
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
