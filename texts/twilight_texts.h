#pragma once
// The texts of the twilight bands (ephemeris/twilight.h).

#include <string>
#include <string_view>

#include "ephemeris/twilight.h"
#include "texts/catalogue.h"

namespace tavrel::texts {

/// The band's caption of the satellite window's `Visibilità` label, with its
/// leading blanks ("               Giorno"); empty for None.
std::string_view bandCaption(eph::TwilightBand band);

/// The band's name without the blanks ("Giorno", "Crepuscolo civile");
/// empty for None.
std::string_view bandName(eph::TwilightBand band);

/// The same two in the language of `words` (the context "Orvenna"): the
/// caption as its translation lays it out, the name without its blanks.
std::string bandCaption(eph::TwilightBand band, const Catalogue& words);
std::string bandName(eph::TwilightBand band, const Catalogue& words);

}  // namespace tavrel::texts
