#pragma once
// An iCalendar file (RFC 5545) of events at instants, for the user's
// calendar program: the UTC form of an instant, the escaping and folding of
// content lines and the calendar itself. The events' texts are given by the
// caller (texts/event_texts.h makes them for the night's observable events).
// Pure: text in, text out, no clock, no files.

#include <string>
#include <string_view>
#include <vector>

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

/// A TEXT value escaped for iCalendar: backslash, semicolon and comma get a
/// backslash, a line end (LF, CR or CR LF) becomes "\n", other control
/// characters are dropped (TEXT may not hold them). UTF-8 is kept as it is.
std::string icalEscape(std::string_view text);

/// One content line, folded: at most 75 octets a line (CR LF not counted),
/// each continuation line begun by one blank, never inside a UTF-8
/// character; ends with CR LF.
std::string icalFold(std::string_view line);

/// One event of a calendar.
struct CalendarEntry {
    /// The event's instant, Julian Day in Universal Time.
    double jdUT = 0;
    /// What makes the event itself, whatever its instant ("transito-io-inizio"):
    /// with the instant it gives the event's UID, so a second export of the
    /// same event updates the same entry.
    std::string identity;
    /// The event's text and its longer description, as plain text (escaped
    /// here).
    std::string summary, description;
};

/// A calendar and how many events it holds.
struct EventsCalendar {
    /// The whole file, CR LF line ends; empty when no event could be
    /// written, since a calendar must hold at least one.
    std::string text;
    int events = 0;
};

/// A VCALENDAR (VERSION 2.0, PRODID `productId`) with one VEVENT for each
/// entry, in their order: UID "<instant>-<identity>@tavrel", DTSTAMP the
/// moment of the export, DTSTART the event's instant in UTC, no end (an event
/// of no duration), SUMMARY and DESCRIPTION the entry's texts, TRANSP
/// TRANSPARENT, so the entries do not mark the user busy. Entries whose
/// instant is not valid (utcOfJulianDay) are left out. `stamp`: the export's
/// UTC time; when it is not valid each event's own instant stands in for it.
EventsCalendar calendarOf(const std::vector<CalendarEntry>& entries, const UtcInstant& stamp,
                          std::string_view productId);

}  // namespace tavrel::eph
