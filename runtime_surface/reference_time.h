#pragma once
// An instant as the clock of one of the program's time references reads it:
// Universal Time ("Tempo Universale"), Central European mean time, UT + 1
// ("Tempo Medio"), or Central European summer time, UT + 2 ("Ora Estiva"),
// whatever the computer's own time zone.

#include <QDateTime>

#include "instant/local_clock.h"

namespace tavrel::ui {

/// The reading of the reference `fuso` (hours from Central European mean
/// time: -1 Universal Time, 0 mean time, +1 summer time, as the main window
/// holds it) at the instant `instant` (in UTC, local time or any zone): the instant plus
/// 1 + fuso hours, returned in UTC so that its date and time are the
/// reference's clock reading, the date carried over midnight, month and year
/// ends. An invalid instant gives an invalid reading.
QDateTime referenceClock(const QDateTime& instant, float fuso);

/// The reading of the local clock of `zone` ("Ora locale") at the instant
/// `instant`: the instant plus the zone's offset from Universal Time then
/// (referenceClock with the zone's reference offset at that instant),
/// returned in UTC as above.
QDateTime localClock(const QDateTime& instant, const instant::TimeZone& zone);

}  // namespace tavrel::ui
