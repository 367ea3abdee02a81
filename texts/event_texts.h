#pragma once
// The texts of the night's events (ephemeris/events.h): each row of the
// table as the events window shows it, the theory the times come from, and
// the texts of the calendar entries the window exports. The table's texts
// are filed under the context "frmEventi", the calendar's under
// "iCalendar"; each function gives them in the language of `words`.

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/spot_drift.h"
#include "texts/catalogue.h"

namespace tavrel::texts {

/// The event's text: "<satellite>: inizio|fine transito|eclisse|occultazione",
/// "Ombra di <satellite>: inizio|fine transito", or "Orvenna al meridiano
/// centrale" for the spot (satellite and begins are then not read).
/// Satellite names as satelliteName writes them (satellite_texts.h). An
/// index outside 0..3 gives "".
/// The words in `words`' language (the designed Italian by default).
std::string eventText(eph::EventKind kind, int satellite, bool begins,
                      const Catalogue& words = designedItalian());

/// The date and time texts of an event: "d/m/yyyy" without leading zeros
/// and "h:mm", the minutes in two digits as a timetable writes them
/// ("7/1/2016", "0:05", "16:01"); a date part that is not finite is "0".
struct EventClockTexts {
    std::string data, ora;
};
EventClockTexts eventClockTexts(const eph::EventClock& clock);
/// The same for the instant secondsAfterNoon (0 to 86400) after the night's
/// noon (eph::eventClock).
EventClockTexts eventClockTexts(const eph::NightRequest& request, int secondsAfterNoon);

/// Jupiter's altitude as the table shows it: degrees to one decimal, halves
/// to the even tenth, the user's decimal separator and the degree sign
/// ("12.3°", "-0.4°", "45.0°"); "--" for an altitude that is not a number
/// (the models gave no place). A value that rounds to zero is "0.0°".
std::string eventAltitudeText(double degrees, char decimalSeparator);

/// The sky column: the twilight band's name ("Notte"), "--" for no band.
std::string skyText(eph::TwilightBand band, const Catalogue& words = designedItalian());

/// The theory the times come from and its measured accuracy, in one line:
/// "Orari della teoria precisa (E5 di Lieske): errore mediano Io 0.1 min,
/// Europa 0.3, Ganimede 0.4, Callisto 1.1; 95 % entro 0.2, 0.9, 1.6, 2.7"
/// (eph::kPreciseMedianErrorMinutes...), "Orari della teoria delle viste
/// (Meeus, bassa precisione): ..." (eph::kViewsMedianErrorMinutes...);
/// minutes to one decimal with the user's separator.
std::string theoryText(eph::SatelliteTheory theory, char decimalSeparator,
                       const Catalogue& words = designedItalian());

/// The spot's longitude the nights take from its measured position, in one
/// line: "Longitudine della Orvenna dalla deriva: 107.2° (misurata 105.5° il
/// 15/3/2024, deriva 1.25° al mese)", for a span "...: da 107.2° la prima
/// notte a 108.7° l'ultima (...)" (`last` given); the longitudes to a
/// tenth, the measurement as it is kept, the user's decimal separator.
std::string spotDriftText(const eph::SpotMeasurement& measurement, double first,
                          std::optional<double> last, char decimalSeparator,
                          const Catalogue& words = designedItalian());

/// The central meridian in Systems I and III at an instant of the night
/// (systemsIAndIIIText) and that instant on the table's clock: "Meridiano
/// centrale nel sistema I 267.7° e nel sistema III 349.7° alle ore 0:00 del
/// 16/12/1992" (minutes always in two digits); "" when either meridian is not
/// a number.
std::string nightSystemsText(double systemI, double systemIII, const eph::EventClock& at,
                             char decimalSeparator, const Catalogue& words = designedItalian());

/// A calendar entry's text for a whole phenomenon, from its start to its
/// end: "Io: transito", "Ombra di Io: transito", "Io: eclisse", "Io:
/// occultazione"; "" for the spot or an index outside 0..3.
std::string eventStretchText(eph::EventKind kind, int satellite,
                             const Catalogue& words = designedItalian());

/// A calendar entry's description of an event at an instant: "Altezza di
/// Tavrel: 32,1°. Cielo: Notte." and, for a combination, " Combinazione: due
/// ombre sul disco, o un'ombra sul disco con la Orvenna al meridiano
/// centrale."
std::string calendarDescription(const eph::EventRow& row, char decimalSeparator,
                                const Catalogue& words = designedItalian());

/// A calendar entry's description of a whole phenomenon: "Inizio
/// (osservabile): altezza di Tavrel 32,1°, cielo Notte. Fine: altezza di
/// Tavrel -2,0°, cielo Giorno." ("(osservabile)" after each observable
/// end), and the combination's sentence when either end is one.
std::string calendarStretchDescription(const eph::EventRow& start, const eph::EventRow& end,
                                       char decimalSeparator,
                                       const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
