#pragma once
// The texts of the satellites' mutual events (ephemeris/mutual_events.h) in
// the style of the night's table: "Io occulta Europa: inizio", "Io occulta
// Europa: massimo, calo del 38 %", "Ombra di Io su Europa: fine".

#include <string>

#include "ephemeris/mutual_events.h"

namespace tavrel::texts {

/// The moment of a mutual event a row shows.
enum class MutualPhase { Start, Maximum, End };

/// "<actor> occulta <target>: inizio|massimo, calo del N %|fine" for an
/// occultation, "Ombra di <actor> su <target>: ..." for an eclipse; the
/// names as satelliteName writes them ("Ganimede"). At the maximum, the
/// light lost (0..1) in whole per cent, halves away from zero ("calo del 38
/// %"); a drop that is not finite is left out ("...: massimo"). "" for an
/// index outside 0..3 or a satellite paired with itself.
std::string mutualEventText(eph::MutualKind kind, int actor, int target, MutualPhase phase,
                            double drop);

}  // namespace tavrel::texts
