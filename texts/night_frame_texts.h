#pragma once
// The row texts of the night's frame (ephemeris/night_frame.h), in the
// night's table's style ("Io: inizio transito"): Jupiter by its name in the
// program, "Tavrel", and the Sun's crossings by the twilight each bounds.

#include <string>

#include "ephemeris/night_frame.h"
#include "texts/catalogue.h"

namespace tavrel::texts {

/// "Tavrel sorge", "Tavrel culmina", "Tavrel tramonta"; "Sole a -6°: fine
/// crepuscolo civile", "Sole a -12°: fine crepuscolo nautico", "Sole a
/// -18°: fine crepuscolo astronomico" in the evening, "Sole a -18°: inizio
/// crepuscolo astronomico", "Sole a -12°: inizio crepuscolo nautico", "Sole
/// a -6°: inizio crepuscolo civile" in the morning.
/// In the language of `words` (context "frmEventi").
std::string nightFrameText(eph::NightFrameKind kind, const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
