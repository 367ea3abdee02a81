#pragma once
// The message of a year that cannot be computed (ephemeris/year_range.h).

#include <string>
#include <string_view>

#include "texts/catalogue.h"

namespace tavrel::texts {

/// "Casella <box>: l'anno deve essere compreso tra -4712 e 9999; nulla è
/// stato calcolato." `box` names the box whose year is out of range, as
/// the window labels it ("Anno"), in the language of `words` (the context
/// "Orvenna").
std::string yearOutOfRangeText(std::string_view box, const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
