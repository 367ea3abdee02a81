#pragma once
// The night's events as texts outside the table: the altitude column's text
// and an iCalendar file (RFC 5545) of the observable events, for the user's
// calendar program. Pure: text in, text out, no clock, no files.

#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/events.h"

namespace tavrel::eph {

/// A Universal Time instant as a calendar date and clock time, proleptic
/// Gregorian calendar (the calendar iCalendar uses for every date).
struct UtcInstant {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    /// False when the instant has no such form: a Julian Day that is not
    /// finite or outside the years 1 to 9999 that the text form can write.
    bool valid = false;
};

/// The UT Julian Day jdUT rounded to the nearest second (half a second up)
/// as a date and time. Follows the Fliegel and Van Flandern integer inverse
/// of the Julian Day number, Gregorian for every date.
UtcInstant utcOfJulianDay(double jdUT);

/// The iCalendar UTC form "yyyymmddThhmmssZ" ("20160107T202712Z"); empty for
/// an instant that is not valid.
std::string icalUtcText(const UtcInstant& instant);

/// Jupiter's altitude as the table shows it: degrees to one decimal, halves
/// to the even tenth, the user's decimal separator and the degree sign
/// ("12.3°", "-0.4°", "45.0°"); "--" for an altitude that is not a number
/// (the models gave no place). A value that rounds to zero is "0.0°".
std::string eventAltitudeText(double degrees, char decimalSeparator);

/// A TEXT value escaped for iCalendar: backslash, semicolon and comma get a
/// backslash, a line end (LF, CR or CR LF) becomes "\n", other control
/// characters are dropped (TEXT may not hold them). UTF-8 is kept as it is.
std::string icalEscape(std::string_view text);

/// One content line, folded: at most 75 octets a line (CR LF not counted),
/// each continuation line begun by one blank, never inside a UTF-8
/// character; ends with CR LF.
std::string icalFold(std::string_view line);

/// The calendar of the observable rows and how many events it holds.
struct EventsCalendar {
    /// The whole file, CR LF line ends; empty when no event could be
    /// written, since a calendar must hold at least one.
    std::string text;
    int events = 0;
};

/// A VCALENDAR (VERSION 2.0) with one VEVENT for each observable row, in the
/// rows' order: UID stable for the event (its UTC second, kind, satellite and
/// phase, so a second export updates the same entries), DTSTAMP the moment
/// of the export, DTSTART the event's instant in UTC, no end (an event of no
/// duration), SUMMARY the event's text, DESCRIPTION Jupiter's altitude and
/// the sky (with the user's decimal separator) and, for a combination, a
/// note; TRANSP TRANSPARENT, so the entries do not mark the user busy. Rows
/// whose instant is not valid are left out. `stamp`: the export's UTC time;
/// when it is not valid each event's own instant stands in for it.
EventsCalendar eventsCalendar(const std::vector<EventRow>& rows, const UtcInstant& stamp,
                              char decimalSeparator);

}  // namespace tavrel::eph
