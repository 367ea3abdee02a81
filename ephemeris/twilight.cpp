#include "ephemeris/twilight.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/horizon_steps.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/site.h"
#include "ephemeris/time_reference.h"

namespace tavrel::eph {

using namespace horizon_steps;

namespace {

/// The Sun's place at 0h UT of a date, which the time of day leaves alone,
/// with the sines and cosines the altitude takes of it and of the
/// site's latitude.
struct SunPlace {
    double T = 0;      ///< Julian centuries from 1900
    double alpha = 0;  ///< right ascension, degrees
    SineCosine delta;  ///< of the declination
    SineCosine phi;    ///< of the latitude
};

SunPlace sunPlace(double JD, double phi) {
    SunPlace out;
    out.phi = sineCosine(phi);
    // Julian centuries from 1900.
    const double T = (JD - 2415020) / 36525;
    const double T2 = T * T;
    const double T3 = T2 * T;
    out.T = T;
    // The mean longitude and the mean anomaly, not reduced.
    const double L = 279.69668 + 36000.76892 * T + 0.0003025 * T2;
    const double Ms = toRadians(358.47583 + 35999.04975 * T - 0.00015 * T2 - 0.0000033 * T3);
    // The longitude of the Moon's node, for the apparent longitude.
    const double node = 259.18 - 1934.142 * T;
    // The equation of the centre.
    const double C = (1.91946 - 0.004789 * T - 0.000014 * T2) * std::sin(Ms) +
                     (0.020094 - 0.0001 * T) * std::sin(2 * Ms) + 0.000293 * std::sin(3 * Ms);
    // The apparent longitude.
    const double lambda = toRadians(L + C - 0.00569 - 0.00479 * std::sin(toRadians(node)));
    // The obliquity of the date.
    const double eps = toRadians(23.452294 - 0.0130125 * T - 0.00000164 * T2 + 0.000000503 * T3);
    // The right ascension (degrees) and the declination (radians).
    out.alpha = toDegrees(quadrantAngle(std::cos(eps) * std::sin(lambda), std::cos(lambda)));
    out.delta = sineCosine(angleOfSine(std::sin(eps) * std::sin(lambda)));
    return out;
}

}  // namespace

double Sole(double D, double M, double Y, double ore, double minuti, const Site& site, float fuso) {
    // The site's latitude in radians.
    const double phi = toRadians(siteLatitude(site));
    // The Julian Day of 0h UT of the civil date.
    const double JD = GiornoGiuliano(D, M, Y);
    // The Sun's place of the date.
    const SunPlace sun = sunPlace(JD, phi);
    // The sidereal time at the instant; the UT hour may be negative.
    const double ut = universalHour(ore + minuti / 60, fuso);
    const double theta = siderealDegrees(sun.T, ut);
    // The hour angle, the site added part by part (docs/numerics.md,
    // "The site in degrees").
    const double H = subtract360Once(plusSiteLongitudeByParts(theta, site) - sun.alpha);
    // The altitude.
    const double h = altitudeDegrees(sun.phi, sun.delta, H);
    return std::isfinite(h) ? h : kNoSunAltitude;
}

TwilightBand twilightBand(double h) {
    if (h > -0.8) return TwilightBand::Giorno;
    if (-6.8 < h && h < -0.8) return TwilightBand::CrepuscoloCivile;
    if (-12.8 < h && h < -6.8) return TwilightBand::CrepuscoloNautico;
    if (-18.8 < h && h < -12.8) return TwilightBand::CrepuscoloAstronomico;
    if (h < -18.8) return TwilightBand::Notte;
    return TwilightBand::None;  // exactly on a threshold, or no value
}

Rgb bandColour(TwilightBand band) {
    switch (band) {
        case TwilightBand::Giorno:
            return {192, 192, 255};
        case TwilightBand::CrepuscoloCivile:
            return {128, 128, 255};
        case TwilightBand::CrepuscoloNautico:
            return {0, 0, 255};
        case TwilightBand::CrepuscoloAstronomico:
            return {0, 0, 192};
        case TwilightBand::Notte:
            return {0, 0, 128};
        case TwilightBand::None:
            break;
    }
    return {0, 0, 0};
}

}  // namespace tavrel::eph
