#pragma once
// Transito: Jupiter's rising, culmination and setting at the observer's site
// for the civil date, and its altitude at the time in the time boxes.
// Classical low-precision method: mean elements of the Sun and of Jupiter as
// polynomials in Julian centuries from 1900 (JD 2415020), one step of
// Kepler's equation, geocentric ecliptic and equatorial coordinates at 0h UT
// of three consecutive days, three-point interpolation and one correction
// step; no perturbations, nutation, aberration, light time or Delta T.
// pi is the decimal 3.141592654 (angles.h). The small steps are in
// horizon_steps.h.

#include <string>

#include "ephemeris/site.h"

namespace tavrel::eph {

/// Steps 1-8 for one Julian Day (0h UT): Jupiter's geocentric place.
struct JupiterHorizonPlace {
    double T = 0;       ///< Julian centuries from 1900
    double theta0 = 0;  ///< sidereal time at Greenwich at 0h UT, degrees [0, 360)
    double R = 0;       ///< Sun-Earth, AU
    double Delta = 0;   ///< Earth-Jupiter, AU
    double alpha = 0;   ///< right ascension, degrees [0, 360)
    double delta = 0;   ///< declination, degrees
    /// False when the date gives no finite place: JD not finite, an
    /// eccentricity of 1 or more (dates tens of thousands of years away), a
    /// loop of the anomaly rule or of the heliocentric longitude that would
    /// never end, or a zero distance. The other members are then unspecified.
    bool valid = false;
};
/// Steps 2-8 for the Julian Day JD (UT, 0h of a date).
JupiterHorizonPlace jupiterHorizonPlace(double JD);

/// Steps 2 and 4-6 alone, the same computation as above: the Earth-Jupiter
/// distance in AU at the Julian Day JD (UT); 0 when the date gives no finite
/// place (see JupiterHorizonPlace::valid).
double jupiterDistance(double JD);

/// What Transito writes, in its order: `Culmine`, `Sorgere`, `Tramonto` and
/// the caption of `Elevazione` ("Altezza = -12.3°", or "" when `Cielo` is not
/// ticked). Times are "h:m" with no leading zeros in the selected reference.
/// When Jupiter stays above the horizon all day `Sorgere` and `Tramonto` read
/// "sempre" (always above the horizon); when it stays below, "mai" (never
/// above it); the culmination and the altitude are still given, the altitude
/// then with the place interpolated at the culmination. When the date or the
/// site give no finite position (see JupiterHorizonPlace::valid, a site
/// value beyond the double range, or a longitude so far beyond +/-180 degrees,
/// some 1e150 and more, that the interpolation overflows) every time reads
/// "--:--" and the caption
/// (when `Cielo` is ticked) "Altezza = --"; an hour or minutes box beyond the
/// double range gives that caption alone.
struct TransitoTexts {
    std::string culmine, sorgere, tramonto, elevazione;
    bool circumpolar = false;  ///< Jupiter above the horizon all day
    bool neverRises = false;   ///< Jupiter below the horizon all day
    double altitude = 0;       ///< degrees, at the time in the time boxes; 0 when it has no value
    bool valid = false;        ///< the three times have values (false: "--:--")
};

/// D, M, Y: date box values; ore, minuti: time box values (altitude only);
/// fuso: the reference offset (-1, 0, +1); cielo: the `Cielo` tick;
/// decimalSeparator: the user's, for the altitude.
/// Right ascensions passing 360/0 between the day before and the day after
/// are made continuous before the interpolation, so the times stay right on
/// those days.
TransitoTexts Transito(double D, double M, double Y, double ore, double minuti, float fuso,
                       bool cielo, const Site& site, char decimalSeparator);

}  // namespace tavrel::eph
