#include "ephemeris/angles.h"

#include <limits>

namespace tavrel::eph {

double reduceDegrees(double x) {
    const double r = reduce360(x);
    if (r >= 0 && r < 360) return r;
    if (!std::isfinite(x)) return r;  // NaN stays NaN
    // A tiny negative x rounds to 360 above; a huge x leaves a remainder that
    // the multiple of 360 no longer represents. The exact remainder instead.
    double e = std::fmod(x, 360.0);
    if (e < 0) e = e + 360;
    if (e >= 360) e = 0;
    return e;
}

double quadrantAngle(double y, double x) {
    if (std::isnan(y) || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
    // The four written cases.
    if (x > 0 && y > 0) return std::atan(y / x);
    if (x < 0 && y > 0) return std::atan(y / x) + kPiTenDigits;
    if (x > 0 && y < 0) return std::atan(y / x) + kTwoPiTenDigits;
    if (x < 0 && y < 0) return std::atan(y / x) + kPiTenDigits;
    // On an axis: the limiting angle.
    if (y == 0) return x < 0 ? kPiTenDigits : 0.0;
    return y > 0 ? kHalfPiTenDigits : kPiTenDigits + kHalfPiTenDigits;  // x == 0
}

double arcTangentQuadrant(double num, double den) {
    if (den == 0) return std::atan2(num, den);
    double q = std::atan(num / den);
    if (den < 0) q = q + kPiNineDigits;
    return q;
}

}  // namespace tavrel::eph
