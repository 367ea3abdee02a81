#pragma once
// An iCalendar file (RFC 5545) of events, for the user's calendar program,
// written with libical: each event at an instant or over a stretch of time,
// in Universal Time. libical escapes the texts, folds the lines at 75 octets
// (never inside a UTF-8 character), ends them with CR LF and checks the
// calendar against the standard's rules before it is given out. Pure: text
// in, text out, no clock, no files.

#include <string>
#include <string_view>
#include <vector>

namespace tavrel::calendar {

/// A Universal Time instant as a calendar date and clock time, proleptic
/// Gregorian calendar (the calendar iCalendar uses for every date).
struct UtcInstant {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    /// False when the instant has no such form: a Julian Day that is not
    /// finite or outside the years 1 to 9999 that the file can hold.
    bool valid = false;
};

/// The UT Julian Day jdUT rounded to the nearest second (half a second up)
/// as a date and time. Follows the Fliegel and Van Flandern integer inverse
/// of the Julian Day number, Gregorian for every date.
UtcInstant utcOfJulianDay(double jdUT);

/// One event of a calendar.
struct CalendarEntry {
    /// The start, Julian Day in Universal Time.
    double startJD = 0;
    /// The end, Julian Day UT, not before the start; NaN for an event at an
    /// instant (no DTEND: it lasts no time).
    double endJD = 0;
    /// The event's identity, the same in every export of the same event, so
    /// that a calendar program updates its entry instead of adding another.
    std::string uid;
    /// The event's text, its longer description and where it is seen, as
    /// plain text (UTF-8; escaped by the writer).
    std::string summary, description, location;
};

/// A calendar and how many events it holds.
struct CalendarText {
    /// The whole file, CR LF line ends; empty when no event could be
    /// written (a calendar must hold at least one) or the calendar did not
    /// pass libical's check.
    std::string text;
    int events = 0;
};

/// A VCALENDAR (VERSION 2.0, PRODID `productId`, CALSCALE GREGORIAN) with
/// one VEVENT for each entry, in their order: UID, DTSTAMP the moment of the
/// export, DTSTART and (for a stretch) DTEND in UTC, SUMMARY, DESCRIPTION,
/// LOCATION (when given) and TRANSP TRANSPARENT, so the entries do not mark
/// the user busy. Entries whose start or end has no calendar form
/// (utcOfJulianDay), or that end before they start, are left out. `stamp`:
/// the export's UTC time; when it is not valid each event's own start
/// stands in for it.
CalendarText calendarText(const std::vector<CalendarEntry>& entries, const UtcInstant& stamp,
                          std::string_view productId);

}  // namespace tavrel::calendar
