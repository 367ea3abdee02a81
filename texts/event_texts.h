#pragma once
// The texts of the night's events (ephemeris/events.h): each row of the
// table as the events window shows it, and the calendar of the observable
// events that the window exports (ephemeris/events_ical.h writes it).

#include <string>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/events_ical.h"

namespace tavrel::texts {

/// The event's text: "<satellite>: inizio|fine transito|eclisse|occultazione",
/// "Ombra di <satellite>: inizio|fine transito", or "Orvenna al meridiano
/// centrale" for the spot (satellite and begins are then not read).
/// Satellite names: "Io", "Europa", "Ganimede", "Callisto". An index outside
/// 0..3 gives "".
std::string eventText(eph::EventKind kind, int satellite, bool begins);

/// The date and time texts of an event: "d/m/yyyy" and "h:m" without leading
/// zeros ("7/1/2016", "0:5"); a date part that is not finite is "0".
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
std::string skyText(eph::TwilightBand band);

/// The identity of a row's event in a calendar, whatever its instant:
/// "transito-io-inizio", "ombra-europa-fine", "orvenna" for the spot.
std::string calendarIdentity(const eph::EventRow& row);

/// The calendar's product identifier, "-//Tavrel//Eventi della notte//IT".
inline constexpr const char* kCalendarProductId = "-//Tavrel//Eventi della notte//IT";

/// The calendar of the observable rows, in their order: SUMMARY the event's
/// text, DESCRIPTION Jupiter's altitude and the sky (with the user's decimal
/// separator) and, for a combination, a note; the UID from the event's
/// instant and calendarIdentity, so a second export updates the same
/// entries. Rows whose instant has no calendar form are left out; empty text
/// when no row could be written. `stamp`: the export's UTC time (see
/// eph::calendarOf).
eph::EventsCalendar eventsCalendar(const std::vector<eph::EventRow>& rows,
                                   const eph::UtcInstant& stamp, char decimalSeparator);

}  // namespace tavrel::texts
