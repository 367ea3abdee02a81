#pragma once
// The records of the settings files as text, apart from any file:
// bytes in, items and what was found out; a record in, its bytes out. The
// file access is settings_files.h's.
//
// Text form written: the items on one line, separated by single commas, no
// spaces, ended by CR LF (0D 0A) and nothing else. Reals are written with "."
// whatever the locale, up to 15 significant digits, no trailing zeros and no
// point for whole values (texts::textOfDouble with '.'); magnitudes outside
// [1e-5, 1e15) take the exponent form "1.5E-07", which the readers accept.
//
// Reading: items are taken in order from the start of the text; a comma ends
// an item, so does a line end (CR, LF or CR LF) after an item that holds
// something other than blanks; a line end straight after a comma or another
// line end adds no item, so blank lines and a comma at the end of a line do
// not shift the items. Blanks and tabs around an item are skipped; the item is
// read by texts::leadingNumber ("." the only decimal point); a missing or
// non-numeric item reads 0; whatever follows the items a reader needs is
// ignored. A UTF-8 byte order mark at the start is skipped (editors add it).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstddef>
#include <span>

#include "ephemeris/spot_drift.h"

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

/// "Vista.txt": how the planet view and the satellite strip are turned, as
/// the telescope shows the planet (0 "Diritta", north up; 1 "Capovolta",
/// turned by 180 degrees; 2 "Speculare", east and west swapped), and night
/// vision (0 off, 1 on). Written as whole numbers, "1,0\r\n".
struct Vista {
    int orientamento = 0;
    bool notte = false;
};

/// "Eventi.txt": the choices of the night's events window, so that it opens
/// as the user left it: how many nights it shows (1 to 31), whether it shows
/// only the observable events (0 or 1), whether its times are the precise
/// theory's (0 or 1) and whether it shows the night's frame, Jupiter's rise,
/// culmination and set and the twilights (0 or 1). Written as whole numbers,
/// "7,1,0,1\r\n"; with the frame unticked the fourth item is left out,
/// "7,1,0\r\n", the file of the three first choices alone, which reads as
/// the frame unticked. Without the file: one night, every event, the precise
/// theory, no frame.
struct SceltaEventi {
    int notti = 1;
    bool soloOsservabili = false;
    bool precisa = true;
    bool cornice = false;
    bool operator==(const SceltaEventi&) const = default;
};

/// "Deriva.txt": a measured position of the Great Red Spot, written by the
/// observer dialog: the date of the measurement (day, month and year of the
/// Gregorian calendar), the System II longitude measured that day (degrees)
/// and the spot's drift (degrees a month, positive when the longitude
/// grows), "15,3,2024,105.5,1.25\r\n".
struct DerivaOrvenna {
    double giorno = 0, mese = 0, anno = 0;
    double longitudine = 0;
    double deriva = 0;
};

/// The largest drift of the spot taken as plausible, degrees of System II
/// longitude a month, either way. The Great Red Spot has drifted by well
/// under 3 degrees a month over its observed history; a drift beyond 10 is
/// a typing or file fault, refused by the observer dialog and by the reader
/// of "Deriva.txt" rather than carried into the views.
inline constexpr double kMaxDriftDegreesPerMonth = 10;

/// The largest Delta T taken as possible, seconds, either way: the
/// long-term parabola of Morrison and Stephenson (32 s per century squared
/// from 1820) stays under 250,000 s over the years -4712 to 9999 the
/// program computes; a Delta T beyond 1,000,000 s (more than 11 days) is a
/// fault of "Imp.txt", told as such and read as 0.
inline constexpr double kMaxDeltaTSeconds = 1e6;

/// The measured position as the ephemeris takes it (ephemeris/spot_drift.h):
/// the main window, the observer dialog and the night's events carry it to
/// their dates with eph::driftedLongitudeOn and eph::measurementAgeDays.
eph::SpotMeasurement spotMeasurement(const DerivaOrvenna& record);

/// The text forms, byte for byte, CR LF included.
/// impostazioniRecord(65, 12, 30, 45, 0, 64) is "65,12,30,45,0,64\r\n".
QByteArray impostazioniRecord(const Impostazioni& record);
/// Each item rounded to a whole number (halves to even): "255,0,0,1\r\n".
QByteArray coloreRecord(const ColoreScelto& record);
/// "0\r\n", "1\r\n".
QByteArray sceltaOraRecord(int value);
/// "2,1\r\n": the orientation, then 1 for night vision, 0 without.
QByteArray vistaRecord(const Vista& record);
QByteArray eventiRecord(const SceltaEventi& record);
/// Day, month, year, longitude and drift as reals: "15,3,2024,105.5,1.25\r\n".
QByteArray derivaRecord(const DerivaOrvenna& record);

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

/// A record read from a text: its items (the missing and non-numeric ones 0)
/// and what the text held of the `wanted` items.
template <typename T>
struct ParsedRecord {
    T value{};
    ItemsFound found;
    std::size_t wanted = 0;
    /// Every item wanted is there and begins with a number.
    bool whole() const { return found.count == wanted && found.firstNotNumber == 0; }
};

/// All six items of "Imp.txt".
ParsedRecord<Impostazioni> parseImpostazioni(QByteArrayView text);
/// All four items of "Colore.txt".
ParsedRecord<ColoreScelto> parseColore(QByteArrayView text);
/// The single number of "IOra.txt", as read (1 summer time, 0 mean time).
ParsedRecord<double> parseSceltaOra(QByteArrayView text);
/// Both items of "Vista.txt" as read, before the check of their values
/// (SettingsFolder::readVista).
ParsedRecord<std::array<double, 2>> parseVista(QByteArrayView text);
/// The items of "Eventi.txt" as read, before the check of their values
/// (SettingsFolder::readEventi): three wanted, or four when the text holds a
/// fourth; a fourth not there reads 0.
ParsedRecord<std::array<double, 4>> parseEventi(QByteArrayView text);
/// All five items of "Deriva.txt", before the check of the date.
ParsedRecord<DerivaOrvenna> parseDeriva(QByteArrayView text);

/// What is wrong with a record that is not whole, in Italian, to follow
/// "Il file Imp.txt è danneggiato: ": the first item that is not a number
/// ("il valore n. 2 non è un numero"), else how many items it lacks
/// ("contiene solo 2 dei 4 valori attesi").
QString damageReason(const ItemsFound& found, std::size_t wanted);

}  // namespace tavrel::settings
