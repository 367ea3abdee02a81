#pragma once
// The calendar "Esporta" writes for the night's events (events_model.h): the
// observable events as iCalendar entries (texts/event_texts.h), stamped with
// the moment of the export.

#include <QDateTime>

#include "ephemeris/events_ical.h"
#include "planet_view/events_model.h"

namespace tavrel::planet {

/// The calendar of the model's observable rows, in their order; `now` is
/// the moment of the export (any time zone; written in UTC, and left to
/// each event's own instant when it is not valid or outside the years 1 to
/// 9999).
eph::EventsCalendar eventsCalendar(const EventsModel& model, const QDateTime& now);

}  // namespace tavrel::planet
