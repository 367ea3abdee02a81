#include "settings/settings_files.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime_surface/atomic_write.h"
#include "runtime_surface/file_faults.h"
#include "runtime_surface/shown_text.h"
#include "texts/file_texts.h"
#include "texts/number_texts.h"
#include "texts/settings_texts.h"

namespace tavrel::settings {

namespace {

// A text of texts/ as the toolkit's string.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A marked text in the program's language.
QString qs(texts::Text text) {
    return runtime_surface::shown(text);
}

QString readFailure(const QString& name, const QString& reason) {
    return qs(texts::cannotReadFileText(name.toStdString(), reason.toStdString(),
                                        runtime_surface::shownLanguage()));
}

// The message of a file that was read and is damaged: what is wrong with
// it, then what the program does instead.
QString damagedMessage(const QString& name, const QString& reason, const QString& instead) {
    return qs(texts::damagedFileText(name.toStdString(), reason.toStdString(),
                                     instead.toStdString(), runtime_surface::shownLanguage()));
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
    const ParsedRecord<T> parsed = parse(raw.bytes);             // empty on failure: all 0
    ReadResult<T> result{parsed.value, raw.status, std::move(raw.message)};
    if (raw.status == ReadStatus::Ok && !parsed.whole()) {
        result.status = ReadStatus::Damaged;
        result.message = damagedMessage(name, damageReason(parsed.found, parsed.wanted),
                                        qs(texts::kMissingItemsReadZero));
    }
    return result;
}

// A whole number from first to last.
bool isWholeIn(double value, double first, double last) {
    return value >= first && value <= last && std::floor(value) == value;
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                                  std::filesystem::path(b.toStdU16String()), ec);
    return !ec && same;
}

// Whether the plain file at `path` (or the file a link there leads to)
// already holds the record `record` (a record text as the writers make it):
// every item of it there, each a number equal to the record's, whatever the
// line ends, blanks or byte order mark the file has, read as the readers
// read it (readItemsInto). What follows the record's last item on its line
// is ignored, as the readers ignore it; an item more is another record (the
// frame's tick after the three first choices of "Eventi.txt").
bool holdsRecord(const QString& path, const QByteArray& record) {
    if (!QFileInfo(path).isFile()) return false;  // nothing, or a pipe that would block
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError) return false;
    const auto items = static_cast<std::size_t>(record.count(',')) + 1;
    std::vector<double> wanted(items);
    // One slot more: a file with an item beyond the record's ("7,1,0,1"
    // for "7,1,0") does not hold it.
    std::vector<double> held(items + 1);
    readItemsInto(record, wanted);
    const ItemsFound found = readItemsInto(bytes, held);
    held.pop_back();
    return found.count == items && found.firstNotNumber == 0 && held == wanted;
}

// The other spellings of the name that are different plain files: a write
// removes them.
QStringList straysOf(const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QStringList strays;
    for (const QString& other : spellingsOf(folder, name)) {
        const QString otherPath = folder.filePath(other);
        if (other != name && QFileInfo(otherPath).isFile() && !QFileInfo(otherPath).isSymLink() &&
            !sameFile(otherPath, path))
            strays.append(otherPath);
    }
    return strays;
}

// Whether writeFile(folder, held, name, record) would write anything.
bool wouldWrite(const QDir& folder, const std::map<QString, QByteArray>& held, const QString& name,
                const QByteArray& record) {
    if (const auto kept = held.find(name);
        kept != held.end() && kept->second == record && spellingsOf(folder, name).isEmpty())
        return false;
    return !straysOf(folder, name).isEmpty() || !holdsRecord(folder.filePath(name), record);
}

// The whole content of the plain file at `path` as it is now, to put back;
// none when there is no such file or it is too large to be a record.
std::optional<QByteArray> contentOf(const QString& path) {
    constexpr qint64 kLargestKept = 16 * kReadLimit;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestKept) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

// Steps: the other spellings of the name that are different plain files (a
// write removes them); nothing to do when the file already holds the record
// (by its items, not its bytes) and no such spelling exists, so that the
// start and the colour dialog, which store again what they have just read,
// never write (and stay quiet in a folder that may be read but not written,
// whatever line ends its files were saved with); else the record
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
    const QStringList strays = straysOf(folder, name);
    if (strays.isEmpty() && holdsRecord(path, record)) return {};
    const ui::FileWriteResult written = ui::writeFileAtomically(path, record);
    if (!written.ok) return WriteResult{false, written.message, written.problem.cause};
    for (const QString& stray : strays)
        QFile::remove(stray);  // a leftover spelling is harmless: readers prefer ours
    return {};
}

}  // namespace

SettingsFolder::SettingsFolder(const QDir& folder) : folder_(folder) {}

ReadResult<Impostazioni> SettingsFolder::readImpostazioni() const {
    const QString name = QString::fromLatin1(kImpostazioniName);
    ReadResult<Impostazioni> result =
        readFile<Impostazioni>(folder_, *held_, name, parseImpostazioni);
    // A Delta T no instant can have: told as what it is, and read as 0.
    if (result.status == ReadStatus::Ok && !(std::fabs(result.value.deltaT) <= kMaxDeltaTSeconds)) {
        result.status = ReadStatus::Damaged;
        result.message =
            damagedMessage(name,
                           qs(texts::impossibleDeltaTReason(result.value.deltaT, kMaxDeltaTSeconds,
                                                            runtime_surface::shownLanguage())),
                           qs(texts::kDeltaTReadZero));
        result.value.deltaT = 0;
    }
    return result;
}

ReadResult<ColoreScelto> SettingsFolder::readColore() const {
    return readFile<ColoreScelto>(folder_, *held_, QString::fromLatin1(kColoreName), parseColore);
}

ReadResult<double> SettingsFolder::readSceltaOra() const {
    return readFile<double>(folder_, *held_, QString::fromLatin1(kSceltaOraName), parseSceltaOra);
}

ReadResult<Vista> SettingsFolder::readVista() const {
    const QString name = QString::fromLatin1(kVistaName);
    const RawRead raw = readPrefix(folder_, name);
    ReadResult<Vista> result;
    result.status = raw.status;
    if (raw.status == ReadStatus::Missing) return result;  // the designed view
    if (raw.status != ReadStatus::Ok) {
        result.message = raw.message;
        return result;
    }
    const ParsedRecord<std::array<double, 2>> parsed = parseVista(raw.bytes);
    const auto& [orientamento, notte] = parsed.value;
    QString reason;
    if (!parsed.whole()) {
        reason = damageReason(parsed.found, parsed.wanted);
    } else if (!isWholeIn(orientamento, 0, 2)) {
        reason = qs(texts::kVistaOrientationReason);
    } else if (!isWholeIn(notte, 0, 1)) {
        reason = qs(texts::kVistaNightReason);
    }
    if (!reason.isEmpty()) {
        result.status = ReadStatus::Damaged;
        result.message = damagedMessage(name, reason, qs(texts::kVistaDesigned));
        return result;
    }
    result.value = Vista{static_cast<int>(orientamento), notte == 1};
    return result;
}

ReadResult<SceltaEventi> SettingsFolder::readEventi() const {
    const QString name = QString::fromLatin1(kEventiName);
    const RawRead raw = readPrefix(folder_, name);
    ReadResult<SceltaEventi> result;
    result.status = raw.status;
    if (raw.status == ReadStatus::Missing) return result;  // the designed choice
    if (raw.status != ReadStatus::Ok) {
        result.message = raw.message;
        return result;
    }
    const ParsedRecord<std::array<double, 4>> parsed = parseEventi(raw.bytes);
    const auto& [notti, solo, precisa, cornice] = parsed.value;
    QString reason;
    if (!parsed.whole()) {
        reason = damageReason(parsed.found, parsed.wanted);
    } else if (!isWholeIn(notti, 1, kEventiMaxNotti)) {
        reason = qs(texts::eventiNightsReason(kEventiMaxNotti, runtime_surface::shownLanguage()));
    } else if (!isWholeIn(solo, 0, 1)) {
        reason = qs(texts::kEventiOnlyObservableReason);
    } else if (!isWholeIn(precisa, 0, 1)) {
        reason = qs(texts::kEventiPreciseReason);
    } else if (!isWholeIn(cornice, 0, 1)) {
        reason = qs(texts::kEventiFrameReason);
    }
    if (!reason.isEmpty()) {
        result.status = ReadStatus::Damaged;
        result.message = damagedMessage(name, reason, qs(texts::kEventiDesigned));
        return result;
    }
    result.value = SceltaEventi{static_cast<int>(notti), solo == 1, precisa == 1, cornice == 1};
    return result;
}

ReadResult<std::optional<DerivaOrvenna>> SettingsFolder::readDeriva() const {
    const QString name = QString::fromLatin1(kDerivaName);
    const RawRead raw = readPrefix(folder_, name);
    ReadResult<std::optional<DerivaOrvenna>> result;
    result.status = raw.status;
    if (raw.status == ReadStatus::Missing) return result;  // no measurement
    if (raw.status != ReadStatus::Ok) {
        result.message = raw.message;
        return result;
    }
    const ParsedRecord<DerivaOrvenna> parsed = parseDeriva(raw.bytes);
    const DerivaOrvenna& m = parsed.value;
    QString reason;
    if (!parsed.whole()) {
        reason = damageReason(parsed.found, parsed.wanted);
    } else if (!isWholeIn(m.giorno, 1, 31) || !isWholeIn(m.mese, 1, 12) ||
               !isWholeIn(m.anno, 1, 9999) ||
               !QDate::isValid(static_cast<int>(m.anno), static_cast<int>(m.mese),
                               static_cast<int>(m.giorno))) {
        reason = qs(texts::nonexistentDateReason(m.giorno, m.mese, m.anno,
                                                 runtime_surface::shownLanguage()));
    } else if (!(std::fabs(m.deriva) <= kMaxDriftDegreesPerMonth)) {
        reason = qs(texts::implausibleDriftReason(m.deriva, kMaxDriftDegreesPerMonth,
                                                  runtime_surface::shownLanguage()));
    }
    if (!reason.isEmpty()) {
        result.status = ReadStatus::Damaged;
        result.message = damagedMessage(name, reason, qs(texts::kMeasurementNotUsed));
        return result;
    }
    result.value = m;
    return result;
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

WriteResult SettingsFolder::writeVista(const Vista& record) const {
    return writeFile(folder_, *held_, QString::fromLatin1(kVistaName), vistaRecord(record));
}

WriteResult SettingsFolder::writeEventi(const SceltaEventi& record) const {
    return writeFile(folder_, *held_, QString::fromLatin1(kEventiName), eventiRecord(record));
}

WriteResult SettingsFolder::writeDeriva(const DerivaOrvenna& record) const {
    return writeFile(folder_, *held_, QString::fromLatin1(kDerivaName), derivaRecord(record));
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

QString SettingsFolder::vistaPath() const {
    return pathOf(folder_, QString::fromLatin1(kVistaName));
}

WriteResult SettingsFolder::removeDeriva() const {
    const QString name = QString::fromLatin1(kDerivaName);
    for (const QString& spelling : spellingsOf(folder_, name)) {
        QFile file(folder_.filePath(spelling));
        if (file.remove()) continue;
        const int systemError = errno;
        const ui::FileProblem problem =
            ui::fileProblem(file.fileName(), ui::FileAccess::Write, file.error(), systemError);
        return WriteResult{
            false,
            qs(texts::cannotRemoveFileText(name.toStdString(), problem.reason.toStdString(),
                                           runtime_surface::shownLanguage())),
            problem.cause};
    }
    return {};
}

WriteResult SettingsFolder::writeObserver(const Impostazioni& site,
                                          const std::optional<DerivaOrvenna>& measured) const {
    const QString impName = QString::fromLatin1(kImpostazioniName);
    const QString derivaName = QString::fromLatin1(kDerivaName);
    const QString nothingSaved = QLatin1Char(' ') + qs(texts::kNothingSaved);
    const QByteArray imp = impostazioniRecord(site);
    const QByteArray deriva = measured ? derivaRecord(*measured) : QByteArray();

    // Every file that would change checked before any is written.
    QStringList refused;
    QString firstCause;
    const auto refuse = [&refused, &firstCause](bool removal, const QString& name,
                                                const ui::FileProblem& problem) {
        const std::string reason = problem.reason.toStdString();
        refused << qs(removal ? texts::cannotRemoveFileText(name.toStdString(), reason,
                                                            runtime_surface::shownLanguage())
                              : texts::cannotWriteFileText(name.toStdString(), reason,
                                                           runtime_surface::shownLanguage()));
        if (firstCause.isEmpty()) firstCause = problem.cause;
    };
    const bool impChanges = wouldWrite(folder_, *held_, impName, imp);
    if (impChanges) {
        const ui::FileProblem problem = ui::writeProblem(folder_.filePath(impName), imp.size());
        if (problem.fault != ui::FileFault::None) refuse(false, impName, problem);
    }
    if (measured && wouldWrite(folder_, *held_, derivaName, deriva)) {
        const ui::FileProblem problem =
            ui::writeProblem(folder_.filePath(derivaName), deriva.size());
        if (problem.fault != ui::FileFault::None) refuse(false, derivaName, problem);
    } else if (!measured && !spellingsOf(folder_, derivaName).isEmpty() &&
               !QFileInfo(folder_.absolutePath()).isWritable()) {
        // A name is removed from its folder, which must allow it.
        refuse(
            true, derivaName,
            ui::fileProblem(derivaPath(), ui::FileAccess::Write, QFileDevice::RemoveError, EACCES));
    }
    if (!refused.isEmpty())
        return WriteResult{false, refused.join(QLatin1Char(' ')) + nothingSaved, firstCause};

    // Then each in turn; a failure of the second puts the first back.
    const bool impExisted = QFileInfo::exists(impostazioniPath());
    const std::optional<QByteArray> impBefore =
        impChanges ? contentOf(impostazioniPath()) : std::nullopt;
    const QString impWritten = folder_.filePath(impName);
    const WriteResult first = writeImpostazioni(site);
    if (!first.ok) return WriteResult{false, first.message + nothingSaved, first.cause};
    const WriteResult second = measured ? writeDeriva(*measured) : removeDeriva();
    if (second.ok) return {};
    bool putBack = !impChanges;
    if (impChanges && impBefore) {
        putBack = ui::writeFileAtomically(impWritten, *impBefore).ok;
    } else if (impChanges && !impExisted) {
        putBack = QFile::remove(impWritten);
    }
    return WriteResult{false, second.message + (putBack ? nothingSaved : QString()), second.cause};
}

std::optional<QByteArray> SettingsFolder::bytesOf(const char* name) const {
    RawRead raw = readPrefix(folder_, QString::fromLatin1(name));
    if (raw.status != ReadStatus::Ok) return std::nullopt;
    return std::move(raw.bytes);
}

QString SettingsFolder::derivaPath() const {
    return pathOf(folder_, QString::fromLatin1(kDerivaName));
}

}  // namespace tavrel::settings
