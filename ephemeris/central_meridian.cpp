#include "ephemeris/central_meridian.h"

#include <cmath>

#include "ephemeris/angles.h"

namespace tavrel::eph {

namespace {

// π as the position and pole computations take it (nine digits), and the
// factors they convert with.
constexpr double kTwoPi = 2 * kPiNineDigits;
constexpr double kDegToRad = kPiNineDigits / 180;
constexpr double kRadToDeg = 180 / kPiNineDigits;

// Seconds of arc per radian, as the series use it.
constexpr double kArcsecPerRadian = 206265;

// A mean argument in revolutions, reduced to one turn and turned into radians.
double revolutionsToRadians(double x) {
    return (x - std::floor(x)) * kTwoPi;
}

}  // namespace

JupiterPlace jupiterPlace(double d) {
    JupiterPlace p;
    // Julian centuries from 1900.
    const double T = d / 36525 + 1;
    p.T = T;
    // The mean arguments in revolutions, then radians.
    const double Ls = revolutionsToRadians(0.779072 + 0.00273790931 * d);
    const double g = revolutionsToRadians(0.993126 + 0.0027377785 * d);
    const double L5 = revolutionsToRadians(0.089608 + 0.00023080893 * d);
    const double g5 = revolutionsToRadians(0.056531 + 0.00023080893 * d);
    const double g6 = revolutionsToRadians(0.882987 + 9.294371e-05 * d);
    // The Sun: true longitude and distance.
    const double S =
        6910 * std::sin(g) + 72 * std::sin(2 * g) - 17 * T * std::sin(g) - 7 * std::cos(g - g5);
    p.R = 1.00014 - 0.01675 * std::cos(g) - 0.00014 * std::cos(2 * g);
    p.lambdaSun = Ls + S / kArcsecPerRadian;
    // Jupiter, heliocentric (P and Q in seconds of arc).
    const double P = 19934 * std::sin(g5) + 5023 * T + 2511 + 1093 * std::cos(2 * g5 - 5 * g6) +
                     601 * std::sin(2 * g5) - 479 * std::sin(2 * g5 - 5 * g6) -
                     185 * std::sin(2 * g5 - 2 * g6) + 137 * std::sin(3 * g5 - 5 * g6) -
                     131 * std::sin(g5 - 2 * g6);
    const double Q = -4692 * std::cos(g5) + 259 * std::sin(g5) + 227 - 227 * std::cos(2 * g5) +
                     30 * T * std::sin(g5);
    const double r = 5.20883 - 0.25122 * std::cos(g5) - 0.00604 * std::cos(2 * g5) +
                     0.0026 * std::cos(2 * g5 - 2 * g6) - 0.0017 * std::cos(3 * g5 - 5 * g6) -
                     0.00106 * std::sin(2 * g5 - 2 * g6) - 0.00091 * T * std::sin(g5) -
                     0.00084 * T * std::cos(g5);
    const double l = L5 + P / kArcsecPerRadian;
    const double b = Q / kArcsecPerRadian;
    // The geocentric ecliptic longitude, distance and latitude.
    const double y = r * std::cos(b) * std::sin(l - p.lambdaSun);
    const double x = r * std::cos(b) * std::cos(l - p.lambdaSun) + p.R;
    p.lambda = arcTangentQuadrant(y, x) + p.lambdaSun;
    const double z = r * std::sin(b);
    p.Delta = std::sqrt(x * x + y * y + z * z);
    p.beta = angleOfSine(z / p.Delta);
    // Equatorial, with the obliquity of the date.
    const double eps = (84428 - 47 * T) / kArcsecPerRadian;
    const double a = std::sin(p.lambda) * std::cos(eps) - std::tan(p.beta) * std::sin(eps);
    const double c = std::cos(p.lambda);
    p.alpha = arcTangentQuadrant(a, c);
    const double v =
        std::sin(p.beta) * std::cos(eps) + std::cos(p.beta) * std::sin(eps) * std::sin(p.lambda);
    p.delta = angleOfSine(v);
    return p;
}

namespace {

/// A system of longitudes: W = W0 + rate d (degrees, d in days), the IAU's
/// prime meridian at J2000.0 and the rotation rate.
struct RotationSystem {
    double W0;
    double rate;
};
constexpr RotationSystem kSystemI{67.1, 877.900};
constexpr RotationSystem kSystemII{43.3, 870.27};
constexpr RotationSystem kSystemIII{284.95, 870.5360000};

/// The central meridian in `system`, before the rounding: W - ξ reduced to
/// [0, 360] (reduce360ByTurns, docs/numerics.md, "Four reductions to one turn").
double rotatedMeridian(double d, const JupiterPlace& place, const RotationSystem& system) {
    // Centuries from J2000; the pole of Jupiter of the date.
    const double T = place.T - 1;
    const double alpha0 = reduce360ByTurns(268.05 + 0.107 * T) * kDegToRad;
    const double delta0 = reduce360ByTurns(64.49 + (-0.015) * T) * kDegToRad;
    // The angle ξ (degrees) of the planet's prime direction seen from the Earth.
    const double X = std::cos(place.delta) * std::sin(alpha0 - place.alpha);
    const double Y = std::sin(delta0) * std::cos(place.delta) * std::cos(alpha0 - place.alpha) -
                     std::cos(delta0) * std::sin(place.delta);
    double xi = 0;
    if (X == 0) {
        xi = kRadToDeg * std::atan2(Y, X);
    } else {
        xi = kRadToDeg * std::atan(Y / X);
        if (X < 0) xi = xi + 180;
    }
    // The rotation, light time 0.0057755 days per AU.
    const double W = system.W0 + system.rate * (d - 0.0057755 * place.Delta) + 1.291 * T;
    return reduce360ByTurns(W - xi);
}

}  // namespace

double centralMeridian(double d, const JupiterPlace& place) {
    // Two decimals, half up (docs/numerics.md, "Values as shown").
    const double CM = rotatedMeridian(d, place, kSystemII);
    return std::floor(100 * CM + 0.5) / 100;
}

double centralMeridianSystemI(double d, const JupiterPlace& place) {
    const double CM = rotatedMeridian(d, place, kSystemI);
    return CM == 360 ? 0.0 : CM;  // a value a hair below a whole turn is 0
}

double centralMeridianSystemIII(double d, const JupiterPlace& place) {
    const double CM = rotatedMeridian(d, place, kSystemIII);
    return CM == 360 ? 0.0 : CM;
}

double foldCentralMeridian(double CM) {
    if (CM > 360) CM = CM - 360;
    return CM;
}

SpotGeometry spotGeometry(double CM, double L) {
    SpotGeometry s;
    // θ = 90 when the spot is on the central meridian.
    double theta = 180 - ((CM - L) + 90);
    if (theta == 0) theta = 0.000001;
    if (theta < 0) theta = theta + 360;
    // θ = -360 (CM - L = 450) lands on 0 here: the same replacement keeps the
    // division below finite.
    if (theta == 0) theta = 0.000001;
    // The sine and the cosine of one angle from one call, unless the fold
    // below changes the angle the cosine takes.
    const SineCosine unfolded = sineCosine(toRadians(theta));
    s.asp = 0.53 / std::fabs(unfolded.sin);
    double cosine = unfolded.cos;
    if (theta > 360) {
        theta = theta - 360;
        cosine = std::cos(toRadians(theta));
    }
    s.theta = theta;
    s.offset = cosine;
    if (!std::isfinite(s.asp) || !std::isfinite(s.offset)) {
        // A CM that is not a number, or a spot longitude so large that θ·π
        // overflows: the spot is placed as on the right limb, where it is not
        // drawn.
        s = spotGeometry(90, 0);
    }
    return s;
}

}  // namespace tavrel::eph
