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

/// The years a calendar file holds: libical writes the years 1 to 3000 and
/// turns every later one into its null time ("00000000T000000"), a file
/// that would say nothing of when an event happens.
inline constexpr int kFirstCalendarYear = 1;
inline constexpr int kLastCalendarYear = 3000;

/// A Universal Time instant as a calendar date and clock time, proleptic
/// Gregorian calendar (the calendar iCalendar uses for every date).
struct UtcInstant {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    /// False when the instant has no such form: a Julian Day that is not
    /// finite or outside the years 1 to 9999 of four digits (a calendar
    /// holds fewer: calendarHolds).
    bool valid = false;
};

/// The UT Julian Day jdUT rounded to the nearest second (half a second up)
/// as a date and time. Follows the Fliegel and Van Flandern integer inverse
/// of the Julian Day number, Gregorian for every date.
UtcInstant utcOfJulianDay(double jdUT);

/// Whether a calendar file can hold `t`: a valid instant in the years
/// kFirstCalendarYear to kLastCalendarYear.
bool calendarHolds(const UtcInstant& t);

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
    /// written (a calendar must hold at least one), when an entry falls in
    /// years the file cannot hold, or when the calendar did not pass
    /// libical's check.
    std::string text;
    int events = 0;
    /// The entries whose start or end lies outside the years a calendar
    /// holds (calendarHolds); when any, the calendar is refused whole: no
    /// text, no events, for a file that held only some of the events asked
    /// for would not say what the window shows.
    int beyondCalendarYears = 0;
};

/// A VCALENDAR (VERSION 2.0, PRODID `productId`, CALSCALE GREGORIAN) with
/// one VEVENT for each entry, in their order: UID, DTSTAMP the moment of the
/// export, DTSTART and (for a stretch) DTEND in UTC, SUMMARY, DESCRIPTION,
/// LOCATION (when given) and TRANSP TRANSPARENT, so the entries do not mark
/// the user busy. Entries whose start or end is not a finite Julian Day, or
/// that end before they start, are left out; one whose start or end lies
/// outside the years a calendar holds refuses the whole calendar
/// (beyondCalendarYears). Every time written is read back from libical's
/// property and must be the instant given, so that no other limit of the
/// format passes unseen. `stamp`: the export's UTC time; when a calendar
/// cannot hold it each event's own start stands in for it.
///
/// `zone`, an IANA name of the system's tzdata ("America/New_York"): the
/// observer's local clock. DTSTART and DTEND are then that zone's local
/// times with TZID=`zone`, and the calendar holds the zone's VTIMEZONE (from
/// libical's reading of the system's tzdata, its TZID the name itself);
/// DTSTAMP stays in UTC. A zone libical does not know gives no text. Empty
/// (the default): every time in UTC, as above.
CalendarText calendarText(const std::vector<CalendarEntry>& entries, const UtcInstant& stamp,
                          std::string_view productId, std::string_view zone = {});

}  // namespace tavrel::calendar
