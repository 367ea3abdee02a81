#pragma once
// The texts of the satellites' mutual events (ephemeris/mutual_events.h) in
// the style of the night's table: "Io occulta Europa: inizio", "Io occulta
// Europa: massimo, calo del 38 %", "Ombra di Io su Europa: fine"; in the
// language of `words` (the table's under "frmEventi", the calendar's
// description under "iCalendar").

#include <string>

#include "ephemeris/mutual_events.h"
#include "texts/catalogue.h"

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
                            double drop, const Catalogue& words = designedItalian());

/// The whole event as a calendar's entry names it: "Io occulta Europa",
/// "Ombra di Io su Europa"; "" where mutualEventText gives "".
std::string mutualStretchText(eph::MutualKind kind, int actor, int target,
                              const Catalogue& words = designedItalian());

/// A whole event with the light lost at its maximum, as a list of the
/// season's events names it: "Europa occulta Ganimede, calo del 32 %"
/// (without the drop where it is not finite); "" where mutualEventText
/// gives "".
std::string mutualSightText(eph::MutualKind kind, int actor, int target, double drop,
                            const Catalogue& words = designedItalian());

/// What the night's theory line adds where the views' theory leaves out
/// the mutual events the precise one lists: "; fenomeni mutui dei satelliti
/// solo con la teoria precisa".
std::string mutualOnlyPreciseNote(const Catalogue& words = designedItalian());

/// A calendar entry's description of a mutual event: its maximum and the
/// light lost then, at the clock time `maximumTime` ("h:mm") of the
/// reference `reference`, before the start's and end's description
/// (`contacts`): "Massimo alle ore 21:03 (Tempo Universale), calo del 38
/// %. Inizio (osservabile): ...". A drop that is not finite is left out.
std::string mutualCalendarDescription(double drop, const std::string& maximumTime,
                                      const std::string& reference, const std::string& contacts,
                                      const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
