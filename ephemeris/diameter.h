#pragma once
// DIAMETRO: Jupiter's apparent equatorial diameter at 0h UT of the civil date.
// The Earth-Jupiter distance is that of the horizon routine's low-precision
// place (jupiterDistance, the heliocentric part), pi the decimal 3.141592654. Its
// text: texts/diameter_texts.h.

#include <optional>

namespace tavrel::eph {

/// Seconds of arc: 196.94 / Delta, Delta in AU at 0h UT of D/M/Y (box
/// values; the time of day, the reference and the site play no part).
/// None when the date gives no finite place (see jupiterDistance).
std::optional<double> apparentDiameter(double D, double M, double Y);

/// The same from the date's Earth-Jupiter distance in AU (for one kept with
/// the date's horizon, HorizonDate::jupiterDistance): 196.94 / Delta.
std::optional<double> apparentDiameterAtDistance(std::optional<double> Delta);

}  // namespace tavrel::eph
