#pragma once
// The texts of the twilight bands (ephemeris/twilight.h).

#include <string_view>

#include "ephemeris/twilight.h"

namespace tavrel::texts {

/// The band's caption of the satellite window's `Visibilità` label, with its
/// leading blanks ("               Giorno"); empty for None.
std::string_view bandCaption(eph::TwilightBand band);

/// The band's name without the blanks ("Giorno", "Crepuscolo civile");
/// empty for None.
std::string_view bandName(eph::TwilightBand band);

}  // namespace tavrel::texts
