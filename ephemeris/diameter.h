#pragma once
// DIAMETRO: Jupiter's apparent equatorial diameter at 0h UT of the civil date.

#include <string>

namespace tavrel::eph {

/// Seconds of arc: 196.94 / Delta, Delta from the horizon routine's steps
/// 1, 2, 4-6 for 0h UT of D/M/Y (box values).
double apparentDiameter(double D, double M, double Y);

/// The `DiametroA` text: nearest(10 d)/10 in single precision, shortest text.
std::string diametroText(double D, double M, double Y, char decimalSeparator);

}  // namespace tavrel::eph
