#pragma once
// The three settings files in the settings folder (the program's working
// directory): "Imp.txt" (Impostazioni), "Colore.txt" (ColoreScelto) and
// "IOra.txt" (SceltaOra). Every use opens, reads or writes and closes the
// file; nothing is cached, so what one window writes is what the next reader
// sees.
//
// Text form written: the items on one line, separated by single commas, no
// spaces, ended by CR LF (0D 0A) and nothing else. Reals are written with "."
// whatever the locale, up to 15 significant digits, no trailing zeros and no
// point for whole values (texts::textOfDouble with '.'); magnitudes outside
// [1e-5, 1e15) take the exponent form "1.5E-07", which the readers accept.
//
// Reading: items are taken in order from the start of the file; a comma ends
// an item, so does a line end (CR, LF or CR LF) after an item that holds
// something other than blanks; a line end straight after a comma or another
// line end adds no item, so blank lines and a comma at the end of a line do
// not shift the items. Blanks and tabs around an item are skipped; the item is
// read by texts::leadingNumber ("." the only decimal point); a missing or
// non-numeric item reads 0; whatever follows the items a reader needs is
// ignored. A UTF-8 byte order mark at the start is skipped (editors add it).
// Only the first kReadLimit bytes of a file are read, so a huge file costs
// nothing; items beyond them read 0.
//
// Names: the three names are matched without regard to letter case
// ("IMP.TXT" is "Imp.txt"); when several spellings exist the exact one wins.
// Writers always write the exact name and then remove any other spelling, so
// one file remains.
//
// Writing: QSaveFile writes a temporary file in the same folder and renames
// it over the old file, so a crash or a full disk never leaves half a record
// and never loses the previous one. An existing file that is read-only is not
// replaced.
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
#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <array>
#include <cstddef>
#include <span>

namespace tavrel::settings {

/// "Imp.txt": the spot's System II longitude (degrees), the observer's
/// longitude degrees and minutes (east positive), latitude degrees and
/// minutes (north positive), Delta T (seconds, ET - UT). Degrees and minutes
/// each carry the coordinate's sign and are simply added: 3°30' W is -3, -30.
struct Impostazioni {
    double orvenna = 0;
    double longGradi = 0;
    double longPrimi = 0;
    double latGradi = 0;
    double latPrimi = 0;
    double deltaT = 0;
};

/// "Colore.txt": red, green, blue (0..255) and the number of the option
/// (1..15) of the spot colour dialog that wrote them. Written as whole numbers.
struct ColoreScelto {
    double r = 0, g = 0, b = 0, opzione = 0;
};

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
};

/// Bytes read from the start of a settings file; a record needs well under
/// a hundred.
inline constexpr qint64 kReadLimit = 4096;

/// The exact names the writers use.
inline constexpr char kImpostazioniName[] = "Imp.txt";
inline constexpr char kColoreName[] = "Colore.txt";
inline constexpr char kSceltaOraName[] = "IOra.txt";

class SettingsFolder {
  public:
    /// `folder`: where the three files live (the program passes its working
    /// directory, tests a temporary folder).
    explicit SettingsFolder(QDir folder);

    /// All six items of "Imp.txt". The main window at load uses items 1-5.
    ReadResult<Impostazioni> readImpostazioni() const;
    /// All four items of "Colore.txt". The views use items 1-3.
    ReadResult<ColoreScelto> readColore() const;
    /// The single number of "IOra.txt" (1 summer time, 0 mean time; any other
    /// value is returned as read).
    ReadResult<double> readSceltaOra() const;

    WriteResult writeImpostazioni(const Impostazioni& record) const;
    WriteResult writeColore(const ColoreScelto& record) const;
    WriteResult writeSceltaOra(int value) const;

    /// Creates each file that is missing under every spelling of its name
    /// with its first-run contents (settings_defaults.h); a file that exists,
    /// even a short, damaged or unreadable one, is left untouched.
    /// `summerTimeNow` chooses "IOra.txt": true when the clock is on summer
    /// time (QDateTime::isDaylightTime of the local time now). On failure the
    /// message names every file that could not be created.
    WriteResult createMissing(bool summerTimeNow) const;

    /// The path of each file: the existing spelling found, else the exact name.
    QString impostazioniPath() const;
    QString colorePath() const;
    QString sceltaOraPath() const;

    const QDir& folder() const { return folder_; }

  private:
    QDir folder_;
};

/// The text forms, byte for byte, CR LF included.
/// impostazioniRecord(65, 12, 30, 45, 0, 64) is "65,12,30,45,0,64\r\n".
QByteArray impostazioniRecord(const Impostazioni& record);
/// Each item rounded to a whole number (halves to even): "255,0,0,1\r\n".
QByteArray coloreRecord(const ColoreScelto& record);
/// "0\r\n", "1\r\n".
QByteArray sceltaOraRecord(int value);

/// What readItemsInto found: how many of the items asked the text holds
/// (an empty item between commas counts), and the first of them, counted
/// from 1, that does not begin with a number (0 when each does).
struct ItemsFound {
    std::size_t count = 0;
    std::size_t firstNotNumber = 0;
};

/// Reads the first out.size() items of a record text into `out` by the rules
/// above; items the text lacks are 0.
ItemsFound readItemsInto(QByteArrayView text, std::span<double> out);

/// The first N items of a record text (see readItemsInto).
template <std::size_t N>
std::array<double, N> readItems(QByteArrayView text) {
    std::array<double, N> items{};
    readItemsInto(text, items);
    return items;
}

}  // namespace tavrel::settings
