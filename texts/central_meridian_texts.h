#pragma once
// The text of `MC`: the central meridian (ephemeris/central_meridian.h).

#include <string>

namespace tavrel::texts {

/// The `MC` text, CM to one decimal: the fold of CM above 360
/// (foldCentralMeridian), nearest(10 CM) with halves to the even neighbour
/// (175.85 gives "175.8", 245.55 gives "245.6"), divided by 10 in single
/// precision, default single-precision text with the user's decimal
/// separator. A NaN gives "0".
std::string mcText(double CM, char decimalSeparator);

}  // namespace tavrel::texts
