#pragma once
// The text of `MC`: the central meridian (ephemeris/central_meridian.h), and
// the line that gives it in Systems I and III.

#include <string>

#include "texts/catalogue.h"

namespace tavrel::texts {

/// The `MC` text, CM to one decimal: the fold of CM above 360
/// (foldCentralMeridian), nearest(10 CM) with halves to the even neighbour
/// (175.85 gives "175.8", 245.55 gives "245.6"), divided by 10 in single
/// precision, default single-precision text with the user's decimal
/// separator. A NaN gives "0".
std::string mcText(double CM, char decimalSeparator);

/// Degrees of [0, 360) to a tenth, the tenth always written ("111.0"),
/// halves to the even tenth, the user's decimal separator; a value that
/// rounds to 360.0 is "0.0".
std::string longitudeTenthsText(double degrees, char decimalSeparator);

/// The central meridian in Systems I and III (degrees, [0, 360)) in one line,
/// each to a tenth with the tenth always written (halves to the even tenth;
/// a value that rounds to 360.0 is 0.0) and the user's decimal separator:
/// "Meridiano centrale nel sistema I 267,7° e nel sistema III 349,7°".
/// Empty when either is not a number. In the language of `words` (the
/// context "Orvenna").
std::string systemsIAndIIIText(double systemI, double systemIII, char decimalSeparator,
                               const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
