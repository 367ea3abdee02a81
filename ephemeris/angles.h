#pragma once
// Angles: the values of π the formulas take, degrees and radians, the
// reductions to one turn, the arcsine written through the arc tangent, the
// quadrant rules of the arc tangent and the altitude above the horizon.
//
// Each formula of the ephemeris keeps the value of π it has always taken and
// the order of its operations, so that its results stay the same to the last
// digit: the texts the windows show depend on those digits at the rounding
// ties. Degrees in every interface, radians inside trigonometry.

#include <cmath>
#include <limits>

namespace tavrel::eph {

/// π to ten digits, as the satellite theory, the horizon, the Sun, the spot
/// geometry and the spot's ellipse take it (not the double nearest π).
inline constexpr double kPiTenDigits = 3.141592654;
/// 2π and π/2 to ten digits, as the quadrant rule and the horizon's loops
/// write them.
inline constexpr double kTwoPiTenDigits = 6.283185308;
inline constexpr double kHalfPiTenDigits = 1.570796327;
/// π to nine digits, as the series of Jupiter's place and of its pole take it
/// (central_meridian.h).
inline constexpr double kPiNineDigits = 3.14159265;
/// π to three digits, as the planet view's sky rows and latitude grid take it.
inline constexpr double kPiThreeDigits = 3.14;
/// Degrees in a radian to three digits, as the satellite theory's half-width
/// over the disk takes it.
inline constexpr double kDegreesPerRadianThreeDigits = 57.3;
/// The double nearest π, as the precise theory and its geometry take it.
inline constexpr double kPi = 3.14159265358979323846;
/// The value the arc tangent approaches at +infinity: the double nearest
/// π/2 (1.5707963267948966), the limit taken where a quotient has no value.
inline constexpr double kAtanLimit = 1.5707963267948966;

/// Degrees to radians: degrees * pi / 180, in that order, with the given π.
constexpr double toRadians(double degrees, double pi = kPiTenDigits) {
    return degrees * pi / 180;
}
/// Radians to degrees: radians * 180 / pi, in that order, with the given π.
constexpr double toDegrees(double radians, double pi = kPiTenDigits) {
    return radians * 180 / pi;
}

/// x - 360 floor(x / 360): [0, 360) for finite x of ordinary size. Rounding
/// can give 360 for a tiny negative x, and any value for a huge one (the
/// horizon's mean elements take it so).
inline double reduce360(double x) {
    return x - 360 * std::floor(x / 360);
}

/// The exact remainder of x by 360, in [0, 360): fmod(x, 360), plus 360
/// when negative, and 0 where that addition rounds to 360 (a tiny negative
/// x). A NaN or an infinity gives NaN. The precise theory's reduction.
double remainderDegrees(double x);

/// reduceDegrees where reduce360(x) gave r outside [0, 360): the exact
/// remainder, out of line, so that the common case stays short where it is
/// inlined.
double reduceDegreesExactly(double x, double r);

/// reduce360, brought into [0, 360) where rounding leaves it outside: the
/// exact remainder fmod(x, 360) is then taken (a tiny negative x gives 0, a
/// huge x its true remainder). -10 gives 350; a NaN stays NaN. The satellite
/// theory's reduction.
inline double reduceDegrees(double x) {
    const double r = reduce360(x);
    if (r >= 0 && r < 360) return r;
    return reduceDegreesExactly(x, r);
}

/// x / 360, less its floor, times 360: [0, 360] for finite x, as the pole of
/// Jupiter and the central meridian reduce their angles (the division first,
/// so its rounding differs from reduce360's).
inline double reduce360ByTurns(double x) {
    x = x / 360;
    x = x - std::floor(x);
    return x * 360;
}

/// The angle whose sine is s, radians, written as atan(s / sqrt(1 - s^2)).
/// Where |s| >= 1 (a body at the pole of the frame, or rounding a hair
/// beyond 1) the quotient has no value and the limit ±kAtanLimit is taken
/// with the sign of s. A NaN stays NaN, so the callers' finiteness checks
/// see it.
inline double angleOfSine(double s) {
    const double c2 = 1 - s * s;
    if (!(c2 > 0)) {  // |s| >= 1, or a NaN
        if (std::isnan(s)) return s;
        return s >= 0 ? kAtanLimit : -kAtanLimit;
    }
    return std::atan(s / std::sqrt(c2));
}

/// The quadrant rule of the horizon and of the Sun, q(y, x): an angle in
/// [0, 2π) with the ten-digit π: atan(y/x), + π when x < 0, + 2π when x > 0
/// and y < 0. Where x or y is exactly 0 the limiting angle is taken, as
/// atan2 gives it, with the ten-digit values: (y 0, x > 0) 0, (y > 0, x 0)
/// π/2, (y 0, x < 0) π, (y < 0, x 0) 3π/2, and (0, 0) 0. A NaN argument
/// gives NaN (the callers check finiteness).
inline double quadrantAngle(double y, double x) {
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

/// The quadrant rule of Jupiter's position series: atan(num/den), plus π
/// (nine digits) when den < 0. Radians. When den is exactly 0 the quotient
/// has no value; the limiting angle is taken as atan2 gives it: ±π/2 for
/// num ≠ 0 (the sign of num), 0 for 0/+0 and π for 0/-0.
inline double arcTangentQuadrant(double num, double den) {
    if (den == 0) return std::atan2(num, den);
    double q = std::atan(num / den);
    if (den < 0) q = q + kPiNineDigits;
    return q;
}

/// The sine and the cosine of an angle, for a formula that takes them more
/// than once.
struct SineCosine {
    double sin = 0, cos = 0;
};
inline SineCosine sineCosine(double radians) {
    return {std::sin(radians), std::cos(radians)};
}

/// altitudeDegrees from the sines and cosines of the latitude and the
/// declination: the same products and sum in the same order, so the same
/// bits.
inline double altitudeDegrees(const SineCosine& phi, const SineCosine& delta,
                              double hourAngleDegrees) {
    const double sinh =
        phi.sin * delta.sin + phi.cos * delta.cos * std::cos(toRadians(hourAngleDegrees));
    return toDegrees(angleOfSine(sinh));
}

/// The altitude above the horizon, degrees, of a body at declination delta
/// (radians) and hour angle H (degrees) for a site at latitude phi
/// (radians): sin h = sin phi sin delta + cos phi cos delta cos H, then h
/// through angleOfSine, with the ten-digit π. No refraction, no parallax.
/// A NaN anywhere gives NaN.
inline double altitudeDegrees(double phiRadians, double deltaRadians, double hourAngleDegrees) {
    return altitudeDegrees(sineCosine(phiRadians), sineCosine(deltaRadians), hourAngleDegrees);
}

}  // namespace tavrel::eph
