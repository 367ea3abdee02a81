#pragma once
// The calendar "Esporta" writes for the night's events (events_model.h): the
// observable events of every night of the model as iCalendar entries
// (calendar/calendar_file.h), stamped with the moment of the export.
//  - A transit, shadow transit, eclipse or occultation whose start and end
//    both lie in the model's nights is one entry from its start to its end
//    ("Io: transito"), exported when either end is observable.
//  - A start or an end whose other half lies outside the nights (or was
//    left out as hidden), and each passage of the spot, is an event at an
//    instant ("Io: inizio transito", "Orvenna al meridiano centrale"): an
//    entry kInstantEntryMinutes long from that instant, since calendars
//    show an entry without an end as nothing.
//  - LOCATION is the site in words ("12° 30' E, 45° 0' N").
//  - The UID names the night (its date), the event, its order among the
//    night's events of the same kind and the site: "20160107-ombra-io-1-
//    12e30-45n0@tavrel" for the night's first shadow transit of Io at
//    12° 30' E, 45° 0' N, "20160107-orvenna-2-12e30-45n0@tavrel" for its
//    second passage of the spot. An export made again after the spot's
//    longitude, Delta T or the theory changed updates the same entries;
//    exports of two sites coexist in one calendar.

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

#include "calendar/calendar_file.h"
#include "night_events/events_model.h"

class QWidget;

namespace tavrel::ui {
class FileChooser;
}

namespace tavrel::planet {

/// The length of the entry of an event at an instant, minutes: the table's
/// times are to the minute.
inline constexpr double kInstantEntryMinutes = 1;

/// The calendar's product identifier.
inline constexpr const char* kCalendarProductId = "-//Tavrel//Eventi della notte//IT";

/// The site as a calendar entry's UID ends: "12e30-45n0" for "12° 30' E,
/// 45° 0' N" (siteInWords in the designed Italian, "o" for west, whatever
/// the language shown: an export made again in another language updates
/// the same entries).
std::string calendarSiteKey(const eph::Site& site);

/// The entries of the model's observable events, in the order of their
/// starts; `withFrame` (the window's "Sorgere, culmine e crepuscoli"
/// ticked) adds each night's frame, every instant of it as a short entry.
std::vector<calendar::CalendarEntry> calendarEntries(const EventsModel& model,
                                                     bool withFrame = false);

/// The moment of an export as a calendar's stamp: `now` (any time zone) in
/// UTC; not valid when `now` is not, or outside the years 1 to 9999.
calendar::UtcInstant calendarStamp(const QDateTime& now);

/// The calendar of calendarEntries; `now` is the moment of the export (any
/// time zone; written in UTC, and left to each event's own start when it is
/// not one a calendar holds, calendar::calendarHolds).
calendar::CalendarText eventsCalendar(const EventsModel& model, const QDateTime& now,
                                      bool withFrame = false);

/// What became of a calendar the user was asked to save: the status line's
/// text of its success ("4 eventi osservabili esportati in <name>."), or the
/// message of its failure by its cause; both empty when the user cancelled.
struct CalendarSaved {
    QString status;
    QString failure;
};
/// Asks `files` where to save `calendar` (the dialog titled `title`,
/// `suggested` the name offered, ".ics" added) and writes it there through
/// the one atomic write: whole, or not at all with the old file left as it
/// was.
CalendarSaved saveCalendar(QWidget* parent, ui::FileChooser& files, const QString& title,
                           const QString& suggested, const calendar::CalendarText& calendar);

}  // namespace tavrel::planet
