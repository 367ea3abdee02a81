#include "ephemeris/horizon.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/horizon_steps.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/time_reference.h"

namespace tavrel::eph {

namespace horizon_steps {

namespace {

/// The loops that add half turns never need more than a few in the centuries
/// the mean elements describe; a thousand is reached only far beyond.
constexpr int kMaxHalfTurns = 1000;

/// atan(num / den) in radians, with the limit of atan where den is 0.
double atanOfRatio(double num, double den) {
    if (den == 0) {
        if (num == 0) return 0;
        const bool positive = (num > 0) == !std::signbit(den);
        return positive ? kAtanLimit : -kAtanLimit;
    }
    return std::atan(num / den);
}

}  // namespace

double subtract360Once(double x) {
    return x >= 360 ? x - 360 : x;
}

bool addHalfTurnsToward(double target, double& angle) {
    for (int turns = 0;; ++turns) {
        const double gap = target - angle;
        if (!std::isfinite(gap)) return false;
        if (std::fabs(gap) < kHalfPiTenDigits) return true;
        // Adding pi only moves the angle further above a target below it.
        if (gap < 0 || turns == kMaxHalfTurns) return false;
        angle = angle + kPiTenDigits;
    }
}

Anomalies anomalyRule(double Ma, double e) {
    Anomalies out;
    if (!std::isfinite(Ma) || !(std::fabs(e) < 1)) return out;
    const double m = toRadians(Ma);
    out.E = atanOfRatio(std::sin(m), std::cos(m) - e);
    if (!addHalfTurnsToward(m, out.E)) return out;
    out.v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(out.E / 2));
    if (!addHalfTurnsToward(out.E, out.v)) return out;
    out.valid = true;
    return out;
}

double adjustDayFraction(double m) {
    if (m > 0) return m - std::floor(m);
    if (m < 0) return (m + 1) - nearest(m);
    return m;
}

double interpolate3(double y1, double y2, double y3, double n) {
    const double a = y2 - y1;
    const double b = y3 - y2;
    const double c = y1 + y3 - 2 * y2;
    return y2 + (n / 2) * (a + b + n * c);
}

std::array<double, 3> continuousRightAscensions(double alpha1, double alpha2, double alpha3) {
    auto near2 = [alpha2](double a) {
        if (a - alpha2 > 180) return a - 360;
        if (a - alpha2 < -180) return a + 360;
        return a;
    };
    return {near2(alpha1), alpha2, near2(alpha3)};
}

double risingHourAngle(double c) {
    if (c == 0) return 90;
    if (c == -1) return 180;
    double H0 = toDegrees(std::atan(std::sqrt(1 - c * c) / c));
    if (H0 < 0) H0 = H0 + 180;
    return H0;
}

double correctionStep(double h, double delta, double phiRadians, double H) {
    const double den =
        360 * std::cos(toRadians(delta)) * std::cos(phiRadians) * std::sin(toRadians(H));
    if (den == 0) return 0;
    return (h + 0.5667) / den;
}

double eventHours(double m, float z) {
    return hoursAheadOfUniversalTime(z) + 24 * m;
}

double wrapEventTime(double t) {
    if (t >= 24) t = t - 24 + 3.6 / 60;
    if (t < 0) t = t + 24;
    if (std::isfinite(t) && !(t >= 0 && t < 24)) {
        t = t - 24 * std::floor(t / 24);
        if (!(t >= 0 && t < 24)) t = 0;  // rounding at magnitudes where hours lose meaning
    }
    return t;
}

double siderealDegrees(double T, double ut) {
    double theta = 6.6460656 + 2400.051262 * T + 0.00002581 * T * T + 1.002737908 * ut;
    theta = 15 * (theta - 24 * std::floor(theta / 24));
    return theta;
}

}  // namespace horizon_steps

using namespace horizon_steps;

namespace {

/// The heliocentric places of the Earth
/// and of Jupiter, and their distance, shared by the horizon and the diameter.
struct SolarSystemPlace {
    double T = 0;             ///< Julian centuries from 1900
    double sunLongitude = 0;  ///< the Sun's true longitude, radians, not reduced
    double R = 0;             ///< Sun-Earth, AU
    double r = 0;             ///< Sun-Jupiter, AU
    double b = 0;             ///< Jupiter's heliocentric latitude, radians
    double l = 0;             ///< Jupiter's heliocentric longitude, radians
    double Delta = 0;         ///< Earth-Jupiter, AU
    bool valid = false;
};

SolarSystemPlace solarSystemPlace(double JD) {
    SolarSystemPlace p;
    if (!std::isfinite(JD)) return p;

    // Julian centuries from 1900 January 0.5.
    const double T = (JD - 2415020) / 36525;
    const double T2 = T * T;
    const double T3 = T2 * T;
    p.T = T;

    // The Sun.
    const double e = 0.01675104 - 0.0000418 * T - 0.000000126 * T2;
    const double L = reduce360(279.69668 + 36000.76892 * T + 0.0003025 * T2);
    const double Ms = reduce360(358.47583 + 35999.04975 * T - 0.00015 * T2 - 0.0000033 * T3);
    const Anomalies sun = anomalyRule(Ms, e);
    if (!sun.valid) return p;
    p.sunLongitude = toRadians(L) + sun.v - toRadians(Ms);
    p.R = 1.0000002 * (1 - e * std::cos(sun.E));

    // Jupiter.
    const double Lj = reduce360(238.049257 + 3036.301986 * T + 0.0003347 * T2 - 0.00000165 * T3);
    const double Mj = reduce360(225.32833 + 3034.69202 * T - 0.000722 * T2);
    const double i = toRadians(1.308736 - 0.0056961 * T + 0.0000039 * T2);
    const double ej = 0.04833475 + 0.00016418 * T - 0.0000004676 * T2 - 0.0000000017 * T3;
    const double node = 99.443414 + 1.01053 * T + 0.00035222 * T2 - 0.00000851 * T3;
    const Anomalies jup = anomalyRule(Mj, ej);
    if (!jup.valid) return p;
    double u = toRadians(Lj) + jup.v - toRadians(Mj) - toRadians(node);
    if (u < 0) u = u + kTwoPiTenDigits;
    p.b = angleOfSine(std::sin(u) * std::sin(i));
    p.r = 5.202561 * (1 - ej * std::cos(jup.E));
    double w = std::atan(std::cos(i) * std::tan(u));
    if (!addHalfTurnsToward(u, w)) return p;
    p.l = toRadians(node) + w;

    // The distance from the Earth.
    p.Delta = std::sqrt(p.r * p.r + p.R * p.R +
                        2 * p.r * p.R * std::cos(p.b) * std::cos(p.l - p.sunLongitude));
    p.valid = p.Delta > 0 && std::isfinite(p.Delta) && std::isfinite(p.R);
    return p;
}

/// The sidereal time and Jupiter's geocentric place from the heliocentric
/// places.
JupiterHorizonPlace horizonPlaceOf(const SolarSystemPlace& p) {
    JupiterHorizonPlace out;
    out.T = p.T;
    out.R = p.R;
    out.Delta = p.Delta;
    if (!p.valid) return out;

    // The sidereal time at Greenwich at 0h UT.
    out.theta0 = siderealDegrees(p.T, 0);

    // The geocentric ecliptic coordinates.
    const double cosB = std::cos(p.b);
    const double beta = angleOfSine(std::sin(p.b) * p.r / p.Delta);
    const double y = p.r * cosB * std::sin(p.l - p.sunLongitude);
    const double x = p.R + p.r * cosB * std::cos(p.l - p.sunLongitude);
    const double lambda = p.sunLongitude + quadrantAngle(y, x);

    // The equatorial coordinates with the fixed obliquity.
    const double eps = 73.63670473472757 / 180;
    const double sinEps = std::sin(eps);
    const double cosEps = std::cos(eps);
    const double sinLambda = std::sin(lambda);
    out.alpha =
        toDegrees(quadrantAngle(sinLambda * cosEps - sinEps * std::tan(beta), std::cos(lambda)));
    out.delta =
        toDegrees(angleOfSine(std::sin(beta) * cosEps + std::cos(beta) * sinEps * sinLambda));
    out.valid = std::isfinite(out.theta0) && std::isfinite(out.alpha) && std::isfinite(out.delta);
    return out;
}

/// Jupiter's place for one Julian Day, and whether the heliocentric places
/// gave a distance:
/// what the diameter and the three days of the horizon ask of a date.
struct DayPlace {
    JupiterHorizonPlace place;
    bool distanceValid = false;
};

/// The place of the Julian Day JD.
DayPlace dayPlace(double JD) {
    const SolarSystemPlace p = solarSystemPlace(JD);
    return DayPlace{horizonPlaceOf(p), p.valid};
}

HorizonDate horizonOfJulianDay(double JD, double lambdaS, double phiDeg, float fuso) {
    HorizonDate out;
    out.lambdaS = lambdaS;
    out.fuso = fuso;
    const double z = static_cast<double>(fuso);

    // Jupiter's place on the day, the day before and the day after.
    const DayPlace day = dayPlace(JD);
    if (day.distanceValid) out.jupiterDistance = day.place.Delta;
    const JupiterHorizonPlace p2 = day.place;
    const JupiterHorizonPlace p1 = dayPlace(JD - 1).place;
    const JupiterHorizonPlace p3 = dayPlace(JD + 1).place;
    if (!p1.valid || !p2.valid || !p3.valid || !std::isfinite(lambdaS) || !std::isfinite(phiDeg) ||
        !std::isfinite(z)) {
        return out;  // no place: no time, no altitude
    }
    const double phi = toRadians(phiDeg);
    const double theta0 = p2.theta0;
    out.T = p2.T;
    // The places at a day fraction, interpolated over the three days.
    const std::array<double, 3> ra = continuousRightAscensions(p1.alpha, p2.alpha, p3.alpha);
    auto alphaAt = [&ra](double n) { return reduce360(interpolate3(ra[0], ra[1], ra[2], n)); };
    auto deltaAt = [&](double n) { return interpolate3(p1.delta, p2.delta, p3.delta, n); };

    // The hour angle at rising; |cos H0| > 1 means no rising or setting.
    // Where cos phi cos delta is exactly 0 the sign of the numerator alone
    // tells which of the two whole-day cases holds.
    const double num =
        std::sin(toRadians(kRisingAltitude)) - std::sin(phi) * std::sin(toRadians(p2.delta));
    const double den = std::cos(phi) * std::cos(toRadians(p2.delta));
    const double cosH0 = den != 0 ? num / den : (num < 0 ? -2.0 : 2.0);
    const bool alwaysAbove = cosH0 < -1;
    const bool alwaysBelow = cosH0 > 1;
    const bool risesAndSets = !alwaysAbove && !alwaysBelow;
    const double H0 = risesAndSets ? risingHourAngle(cosH0) : 0.0;

    // The first estimates as fractions of the UT day.
    double m0 = (p2.alpha - lambdaS - theta0) / 360;
    double m1 = m0 - H0 / 360;
    double m2 = m0 + H0 / 360;
    m0 = adjustDayFraction(m0);
    m1 = adjustDayFraction(m1);
    m2 = adjustDayFraction(m2);

    // The sidereal times at the estimates.
    const double S0 = subtract360Once(theta0 + 360.985647 * m0);
    const double S1 = subtract360Once(theta0 + 360.985647 * m1);
    const double S2 = subtract360Once(theta0 + 360.985647 * m2);

    // The culmination. Without a setting the altitude uses this place.
    const double alphaCulm = alphaAt(m0);
    out.alphaAlt = alphaCulm;
    double deltaAlt = deltaAt(m0);
    m0 = m0 - subtract360Once(S0 + lambdaS - alphaCulm) / 360;

    // The rising, then the setting, with one correction each.
    if (risesAndSets) {
        auto correct = [&](double m, double S, double& alpha, double& delta) {
            alpha = alphaAt(m);
            delta = deltaAt(m);
            const double H = subtract360Once(S + lambdaS - alpha);
            const double h = altitudeDegrees(phi, toRadians(delta), H);
            return m + correctionStep(h, delta, phi, H);
        };
        double alphaRise = 0, deltaRise = 0;
        m1 = correct(m1, S1, alphaRise, deltaRise);
        m2 = correct(m2, S2, out.alphaAlt, deltaAlt);
    }
    out.deltaAlt = sineCosine(toRadians(deltaAlt));
    out.phi = sineCosine(phi);

    // The clock times. A site longitude of astronomical size (1e300)
    // overflows the interpolation and leaves no time at all.
    if (!std::isfinite(m0) || !std::isfinite(m1) || !std::isfinite(m2)) return out;
    out.day.culmination = wrapEventTime(eventHours(m0, fuso));
    if (risesAndSets) {
        out.day.passage = HorizonPassage::RisesAndSets;
        out.day.rising = wrapEventTime(eventHours(m1, fuso));
        out.day.setting = wrapEventTime(eventHours(m2, fuso));
    } else {
        out.day.passage = alwaysAbove ? HorizonPassage::AlwaysAbove : HorizonPassage::AlwaysBelow;
    }
    return out;
}

}  // namespace

std::optional<double> jupiterDistance(double JD) {
    const DayPlace p = dayPlace(JD);
    if (!p.distanceValid) return std::nullopt;
    return p.place.Delta;
}

JupiterHorizonPlace jupiterHorizonPlace(double JD) {
    return horizonPlaceOf(solarSystemPlace(JD));
}

HorizonDate horizonOfDate(double D, double M, double Y, float fuso, const Site& site) {
    // The Julian Day of 0h UT of the civil date, then the passage and the
    // times the date, the site and the reference give.
    return horizonOfJulianDay(GiornoGiuliano(D, M, Y), siteLongitude(site), siteLatitude(site),
                              fuso);
}

HorizonDay Transito(double D, double M, double Y, double ore, double minuti, float fuso,
                    const Site& site) {
    return horizonAt(horizonOfDate(D, M, Y, fuso, site), ore, minuti);
}

HorizonDay horizonAt(const HorizonDate& date, double ore, double minuti) {
    HorizonDay out = date.day;
    if (out.passage == HorizonPassage::NoPlace) return out;

    // The altitude at the time in the time boxes.
    const double ut = universalHour(ore + minuti / 60, date.fuso);
    const double theta = siderealDegrees(date.T, ut);
    const double H = subtract360Once(theta + date.lambdaS - date.alphaAlt);
    const double h = altitudeDegrees(date.phi, date.deltaAlt, H);
    if (std::isfinite(h)) out.altitude = h;
    return out;
}

}  // namespace tavrel::eph
