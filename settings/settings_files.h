#pragma once
// The three settings files in the settings folder (the working directory):
// "Imp.txt" (Impostazioni), "Colore.txt" (ColoreScelto), "IOra.txt"
// (SceltaOra). Every use opens, reads or writes and closes the file; nothing
// is cached. Text form: the items on one line separated by single commas,
// no spaces, ended by CR LF; reals with "." whatever the locale, up to 15
// significant digits. Writers replace the file atomically.

#include <QDir>
#include <QString>
#include <array>

namespace tavrel::settings {

/// "Imp.txt": the spot's System II longitude (degrees), the observer's
/// longitude degrees and minutes (east positive), latitude degrees and
/// minutes (north positive), Delta T (seconds, ET - UT).
struct Impostazioni {
    double orvenna = 0;
    double longGradi = 0;
    double longPrimi = 0;
    double latGradi = 0;
    double latPrimi = 0;
    double deltaT = 0;
};

/// "Colore.txt": red, green, blue (0..255) and the number of the option
/// (1..15) of the spot colour dialog that wrote them.
struct ColoreScelto {
    double r = 0, g = 0, b = 0, opzione = 0;
};

/// How a read went. A missing or damaged item reads 0 in every case.
enum class ReadStatus {
    Ok,          ///< the file was read
    Missing,     ///< no such file
    Unreadable,  ///< exists but cannot be read (a directory, no permission)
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

class SettingsFolder {
public:
    explicit SettingsFolder(QDir folder);

    ReadResult<Impostazioni> readImpostazioni() const;
    ReadResult<ColoreScelto> readColore() const;
    /// The single number of "IOra.txt" (1 summer time, 0 mean time).
    ReadResult<double> readSceltaOra() const;

    WriteResult writeImpostazioni(const Impostazioni& record) const;
    WriteResult writeColore(const ColoreScelto& record) const;
    WriteResult writeSceltaOra(int value) const;

    /// Creates each missing file with its first-run contents (see
    /// settings_defaults.h); files that exist are left untouched.
    /// `summerTimeNow` chooses "IOra.txt": 1 when the clock is on summer time.
    WriteResult createMissing(bool summerTimeNow) const;

    QString impostazioniPath() const;
    QString colorePath() const;
    QString sceltaOraPath() const;

private:
    QDir folder_;
};

/// The text forms, byte for byte, CR LF included.
QByteArray impostazioniRecord(const Impostazioni& record);
QByteArray coloreRecord(const ColoreScelto& record);
QByteArray sceltaOraRecord(int value);

/// Items of a record text: an item ends at a comma or a line end; blanks and
/// tabs around it are skipped; each is read as its leading number ("." the
/// only decimal point); missing items read 0.
template <std::size_t N>
std::array<double, N> readItems(const QByteArray& text);

}  // namespace tavrel::settings
