#include "ephemeris/satellites.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/time_reference.h"

namespace tavrel::eph {

namespace {

// The theory's sines and cosines of angles in degrees, with the ten-digit π.
double sinDeg(double a) {
    return std::sin(toRadians(a));
}
double cosDeg(double a) {
    return std::cos(toRadians(a));
}

/// Jupiter and the Earth for a Julian Day (UT).
JupiterForSatellites jupiterForSatellites(double JD) {
    JupiterForSatellites j;
    j.JD = JD;
    // Days from 1900 January 0.5.
    j.d = j.JD - 2415020;
    const double d = j.d;
    // The mean arguments.
    j.V = reduceDegrees(134.63 + 0.00111587 * d);
    j.M = reduceDegrees(358.476 + 0.9856003 * d);
    j.N = reduceDegrees(225.328 + 0.0830853 * d + 0.33 * sinDeg(j.V));
    j.J = reduceDegrees(221.647 + 0.9025179 * d - 0.33 * sinDeg(j.V));
    // The equations of the centre of the Earth and of Jupiter.
    j.A = 1.916 * sinDeg(j.M) + 0.02 * sinDeg(j.M * 2);
    j.B = 5.552 * sinDeg(j.N) + 0.167 * sinDeg(j.N * 2);
    // K, not reduced: only its sine and cosine are used.
    j.K = j.J + j.A - j.B;
    // The distances, astronomical units.
    j.R = 1.00014 - 0.01672 * cosDeg(j.M) - 0.00014 * cosDeg(j.M * 2);
    j.r = 5.20867 - 0.25192 * cosDeg(j.N) - 0.0061 * cosDeg(j.N * 2);
    j.Delta = std::sqrt(j.R * j.R + j.r * j.r - cosDeg(j.K) * (j.R * (j.r * 2)));
    // The phase angle as an arcsine, keeping the sign of sin K.
    j.psi = toDegrees(angleOfSine(sinDeg(j.K) * j.R / j.Delta));
    // The heliocentric longitude and the jovicentric declinations.
    j.lambda = reduceDegrees(238.05 + 0.083091 * d + 0.33 * sinDeg(j.V) + j.B);
    j.Ds = 3.07 * sinDeg(j.lambda + 44.5);
    j.De = j.Ds - 2.15 * sinDeg(j.psi) * cosDeg(j.lambda + 24) -
           sinDeg(j.lambda - 99.4) * ((j.r / j.Delta - 1) * 1.31);
    return j;
}

/// The orbit angles, radii and perturbations and the sines and cosines that
/// the offsets take
/// (the shadows take the cosines again): everything of the satellites that
/// depends on the instant alone, not on the scale or on De used.
struct Orbits {
    std::array<double, 4> u{};       ///< orbit angles after correction
    std::array<double, 4> radius{};  ///< orbit radii in equatorial radii
    std::array<double, 4> sinU{};    ///< sin u
    std::array<double, 4> cosU{};    ///< cos u
    double G = 0, H = 0;
};

Orbits orbitsOf(const JupiterForSatellites& jup) {
    Orbits o;
    auto& u = o.u;
    // The orbit angles from the point nearest the Earth, light time included.
    const double t = jup.d - jup.Delta / 173;
    u[0] = reduceDegrees(84.5506 + 203.405863 * t + jup.psi - jup.B);
    u[1] = reduceDegrees(41.5015 + 101.2916323 * t + jup.psi - jup.B);
    u[2] = reduceDegrees(109.977 + 50.2345169 * t + jup.psi - jup.B);
    u[3] = reduceDegrees(176.3586 + 21.4879802 * t + jup.psi - jup.B);
    o.G = reduceDegrees(187.3 + 50.310674 * t);
    o.H = reduceDegrees(311.1 + 21.569229 * t);
    // The orbit radii from the uncorrected angles (the scale comes later).
    o.radius[0] = 5.9061 - 0.0244 * cosDeg((u[0] - u[1]) * 2);
    o.radius[1] = 9.3972 - 0.0889 * cosDeg((u[1] - u[2]) * 2);
    o.radius[2] = 14.9894 - 0.0227 * cosDeg(o.G);
    o.radius[3] = 26.3649 - 0.1944 * cosDeg(o.H);
    // The mutual perturbations, each from angles no correction has changed.
    const double c0 = 0.472 * sinDeg((u[0] - u[1]) * 2);
    const double c1 = 1.073 * sinDeg((u[1] - u[2]) * 2);
    const double c2 = 0.174 * sinDeg(o.G);
    const double c3 = 0.845 * sinDeg(o.H);
    u[0] = reduceDegrees(u[0] + c0);
    u[1] = reduceDegrees(u[1] + c1);
    u[2] = reduceDegrees(u[2] + c2);
    u[3] = reduceDegrees(u[3] + c3);
    for (std::size_t i = 0; i < 4; ++i) {
        // One angle in a local: the sine and the cosine then come from one
        // call of the C library.
        const double a = toRadians(u[i]);
        o.sinU[i] = std::sin(a);
        o.cosU[i] = std::cos(a);
    }
    return o;
}

/// The satellites from their orbits at S units to the radius, with the sine
/// of De used.
SatelliteSet satellitesOf(const Orbits& o, double S, double sinDe) {
    SatelliteSet out;
    out.u = o.u;
    out.G = o.G;
    out.H = o.H;
    for (std::size_t i = 0; i < 4; ++i) {
        // The radii in the drawing's unit, multiplied before the offsets are
        // formed (docs/numerics.md, "The drawing's scale").
        out.r[i] = o.radius[i] * S;
        // The apparent offsets: X west positive, Y north positive.
        out.X[i] = o.sinU[i] * out.r[i];
        out.Y[i] = sinDe * (o.cosU[i] * (-out.r[i]));
        // The half-width in orbit angle over the disk's width.
        if (std::fabs(out.Y[i]) < S) {
            out.w[i] =
                std::sqrt(S * S - out.Y[i] * out.Y[i]) * kDegreesPerRadianThreeDigits / out.r[i];
        } else {
            out.w[i] = 0;
        }
    }
    return out;
}

}  // namespace

JupiterForSatellites PosizioniJupiter(double day, double month, double year, double hour,
                                      double minute, float fuso) {
    // The UT hour and the Julian Day with the time of day (Gregorian
    // calendar, the month shift on GiornoGiuliano's own copies).
    const double h = universalHour(hour, fuso);
    return jupiterForSatellites(GiornoGiuliano(day, month, year, h, minute));
}

SatelliteSet satellitesInDrawingUnits(const JupiterForSatellites& jup, double drawingUnitsPerRadius,
                                      double deUsed) {
    return satellitesOf(orbitsOf(jup), drawingUnitsPerRadius, sinDeg(deUsed));
}

DrawnSatellites satellitesToDraw(const JupiterForSatellites& jup, double drawingUnitsPerRadius,
                                 double deUsed) {
    const Orbits o = orbitsOf(jup);
    const double sinDe = sinDeg(deUsed);
    return {satellitesOf(o, 1, sinDe), satellitesOf(o, drawingUnitsPerRadius, sinDe)};
}

SatelliteSet PosizioniSatelliti(const JupiterForSatellites& jup, double deUsed) {
    // One unit to the radius: the multiplications by the scale are exact.
    return satellitesInDrawingUnits(jup, 1, deUsed);
}

ShadowSet shadowOffsets(const JupiterForSatellites& jup, const SatelliteSet& sat, double deUsed) {
    ShadowSet s;
    const double sinDe = sinDeg(deUsed);
    for (std::size_t i = 0; i < 4; ++i) {
        const double sinShadow = sinDeg(sat.u[i] - jup.psi);
        const double cosU = cosDeg(sat.u[i]);
        s.Xs[i] = sinShadow * sat.r[i];
        s.Ys[i] = sinDe * (cosU * (-sat.r[i]));
    }
    return s;
}

float deDisplayValue(double deBoxValue) {
    // nearest() holds the 16-bit range: a De box beyond ±327.67 (only a hand
    // edit can put one there) shows ±327.67; a NaN shows 0.
    return static_cast<float>(nearest(deBoxValue * 100)) / 100.0f;
}

double deUsedFifteenDigits(double De) {
    return roundToSignificantDigits(De, 15);
}

double deUsedTwoDecimals(double De) {
    return roundToSignificantDigits(static_cast<double>(deDisplayValue(deUsedFifteenDigits(De))),
                                    7);
}

}  // namespace tavrel::eph
