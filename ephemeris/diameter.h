#pragma once
// DIAMETRO: Jupiter's apparent equatorial diameter at 0h UT of the civil date.
// The Earth-Jupiter distance is that of the horizon routine's low-precision
// place (jupiterDistance, steps 1, 2, 4-6), pi the decimal 3.141592654.

#include <string>

namespace tavrel::eph {

/// Seconds of arc: 196.94 / Delta, Delta in AU at 0h UT of D/M/Y (box
/// values; the time of day, the reference and the site play no part).
/// 0 when the date gives no finite place (see jupiterDistance).
double apparentDiameter(double D, double M, double Y);

/// The text of a diameter in seconds of arc: nearest(10 d)/10 in single
/// precision, shortest text with the given separator ("45.2", "45" for
/// 45.04; a half tenth goes to the even tenth). kNoDiameter for 0, a negative
/// value or one that is not a number.
std::string diameterText(double arcsec, char decimalSeparator);

/// What `DiametroA` shows where the date gives no diameter.
inline constexpr const char* kNoDiameter = "--";

/// The `DiametroA` text for the date D/M/Y: diameterText(apparentDiameter).
std::string diametroText(double D, double M, double Y, char decimalSeparator);

}  // namespace tavrel::eph
