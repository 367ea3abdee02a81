#pragma once
// The settings files in the settings folder (the program's working
// directory): "Imp.txt" (Impostazioni), "Colore.txt" (ColoreScelto) and
// "IOra.txt" (SceltaOra), which the first run creates, and "Vista.txt"
// (Vista) and "Deriva.txt" (DerivaOrvenna), which exist only once the user
// has chosen a view or saved a measured position of the spot. Every use
// opens, reads or writes and closes the file; nothing is cached, so what one
// window writes is what the next reader sees.
//
// The record texts and their reading are settings_records.h's. Only the
// first kReadLimit bytes of a file are read, so a huge file costs nothing;
// items beyond them read 0.
//
// Names: the three names are matched without regard to letter case
// ("IMP.TXT" is "Imp.txt"); when several spellings exist the exact one wins.
// Writers always write the exact name and then remove any other spelling, so
// one file remains.
//
// Writing: ui::writeFileAtomically, so a crash or a full disk never leaves
// half a record and never loses the previous one; a read-only file, a link
// to nothing or a loop of links is not replaced, a link to a file is written
// through. A file that already holds the record is not written at all: the
// same items, each a number equal to the one that would be written, read as
// the readers read them, whatever its line ends ("1\n" holds the record
// "1\r\n"). Storing again what was just read (the start selecting the
// stored time reference, the colour dialog marking the stored option) writes
// nothing, and a folder that can be read but not written stays quiet.
//
// Faults are values: a read reports Missing, Unreadable or Damaged with one
// Italian message naming the file; a write reports ok = false with its
// message. A directory, a pipe or a device in a file's place is unreadable and
// cannot be written. A file that was read but holds fewer items than the
// reader takes (an empty or cut-off file) or an item that does not begin with
// a number (garbage, binary bytes, an empty item between commas) is Damaged:
// its items are still returned, the missing and non-numeric ones as 0, so the
// program keeps working and the user learns why the values are wrong.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "settings/settings_records.h"

namespace tavrel::settings {

/// How a read went. A missing or damaged item reads 0 in every case.
enum class ReadStatus {
    Ok,          ///< the file was read and holds every item asked, each a number
    Missing,     ///< no such file under any spelling of its name
    Unreadable,  ///< exists but cannot be read (a directory, no permission, not a plain file)
    Damaged,     ///< read, but short of items or with an item that is not a number
};

template <typename T>
struct ReadResult {
    T value{};
    ReadStatus status = ReadStatus::Ok;
    QString message;  ///< an Italian message for the user when status is not Ok
};

struct WriteResult {
    bool ok = true;
    QString message;  ///< an Italian message for the user when not ok
    QString cause;    ///< the cause alone when not ok ("disco pieno", ui::FileProblem)
};

/// Bytes read from the start of a settings file; a record needs well under
/// a hundred.
inline constexpr qint64 kReadLimit = 4096;

/// The exact names the writers use.
inline constexpr char kImpostazioniName[] = "Imp.txt";
inline constexpr char kColoreName[] = "Colore.txt";
inline constexpr char kSceltaOraName[] = "IOra.txt";
inline constexpr char kVistaName[] = "Vista.txt";
inline constexpr char kDerivaName[] = "Deriva.txt";
inline constexpr char kEventiName[] = "Eventi.txt";
/// The most nights "Eventi.txt" may hold (the events window's span).
inline constexpr int kEventiMaxNotti = 31;

class SettingsFolder {
  public:
    /// `folder`: where the three files live (the program passes its working
    /// directory, tests a temporary folder).
    explicit SettingsFolder(const QDir& folder);

    /// All six items of "Imp.txt". The main window at load uses items 1-5.
    ReadResult<Impostazioni> readImpostazioni() const;
    /// All four items of "Colore.txt". The views use items 1-3.
    ReadResult<ColoreScelto> readColore() const;
    /// The single number of "IOra.txt" (1 summer time, 0 mean time; any other
    /// value is returned as read).
    ReadResult<double> readSceltaOra() const;

    /// Both items of "Vista.txt". A missing file is the designed view
    /// (Diritta, no night vision) and no fault: status Missing, no message.
    /// A file that cannot be read, or whose items are not an orientation 0, 1
    /// or 2 and a night vision 0 or 1, gives the designed view with one
    /// message; the file is left as it is.
    ReadResult<Vista> readVista() const;
    /// The events window's choices of "Eventi.txt". A missing file is the
    /// designed choice (one night, every event, the precise theory) and no
    /// fault: status Missing, no message. A file that cannot be read, or
    /// whose items are not a whole number of nights from 1 to
    /// kEventiMaxNotti and two ticks 0 or 1 (and a third, the frame's, 0
    /// or 1 when there), gives the designed choice with
    /// one message; the file is left as it is.
    ReadResult<SceltaEventi> readEventi() const;
    /// The measured position of "Deriva.txt". A missing file is no
    /// measurement and no fault: no value, status Missing, no message. A file
    /// that cannot be read, is short of its five items, holds an item that is
    /// not a number or a date that does not exist (31/2/2024, month 13, a
    /// fraction of a day) gives no value and one message; the file is left as
    /// it is.
    ReadResult<std::optional<DerivaOrvenna>> readDeriva() const;

    WriteResult writeImpostazioni(const Impostazioni& record) const;
    WriteResult writeColore(const ColoreScelto& record) const;
    WriteResult writeSceltaOra(int value) const;
    WriteResult writeVista(const Vista& record) const;
    WriteResult writeEventi(const SceltaEventi& record) const;
    /// Written only by the observer dialog's "Salva".
    WriteResult writeDeriva(const DerivaOrvenna& record) const;
    /// No measured position any more: "Deriva.txt" removed, under every
    /// spelling of its name (a link is removed, not what it points to). A
    /// file that is not there is nothing to do; one that cannot be removed
    /// gives ok = false and "Impossibile eliminare il file Deriva.txt:" with
    /// the cause. Done only by the observer dialog's "Salva".
    WriteResult removeDeriva() const;

    /// The observer dialog's "Salva", all or nothing: "Imp.txt" with `site`
    /// and "Deriva.txt" with `measured`, or removed when there is none. Each
    /// file that would change is checked first (ui::writeProblem: what stands
    /// there, its folder, the room on the disk; a removal, the folder); when
    /// any is refused, nothing is written and the message names every file
    /// refused, each with its cause, then "Nulla è stato salvato.". A write
    /// that fails all the same puts back what was written before it.
    WriteResult writeObserver(const Impostazioni& site,
                              const std::optional<DerivaOrvenna>& measured) const;

    /// Creates each file that is missing under every spelling of its name
    /// with its first-run contents (settings_defaults.h); a file that exists,
    /// even a short, damaged or unreadable one, is left untouched.
    /// `summerTimeNow` chooses "IOra.txt": true when the clock is on summer
    /// time (QDateTime::isDaylightTime of the local time now).
    ///
    /// A file that cannot be created (a full disk, a folder that refuses) has
    /// its first-run record held in memory for the rest of the run, so that
    /// the program computes with the built-in site, spot and Delta T rather
    /// than with zeros: while the file is missing its readers read that
    /// record, quietly; a write keeps its record there too, whether the file
    /// could be written or not, and writes nothing when the file is missing
    /// and the record held is the same. On failure one message says which
    /// files could not be created, where and why: "Impossibile creare i file
    /// Imp.txt, Colore.txt e IOra.txt nella cartella /home/anna: disco
    /// pieno." Every copy of this folder shares the records held.
    WriteResult createMissing(bool summerTimeNow) const;

    /// What the file of exact name `name` (one of the five) holds now, its
    /// first kReadLimit bytes under whichever spelling is found; none when
    /// there is no such file or it cannot be read. A window keeps it when it
    /// reads the file, to see before it saves whether another program
    /// changed the file meanwhile.
    std::optional<QByteArray> bytesOf(const char* name) const;

    /// The path of each file: the existing spelling found, else the exact name.
    QString impostazioniPath() const;
    QString colorePath() const;
    QString sceltaOraPath() const;
    QString vistaPath() const;
    QString derivaPath() const;

    const QDir& folder() const { return folder_; }

  private:
    /// The records held in memory for files that could not be created, by
    /// exact name.
    using HeldRecords = std::map<QString, QByteArray>;

    QDir folder_;
    std::shared_ptr<HeldRecords> held_ = std::make_shared<HeldRecords>();
};

}  // namespace tavrel::settings
