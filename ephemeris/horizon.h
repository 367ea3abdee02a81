#pragma once
// Transito: Jupiter's rising, culmination and setting at the observer's site
// for the civil date, and its altitude at the time in the time boxes.
// Classical low-precision method: mean elements as polynomials in Julian
// centuries from 1900, three consecutive days at 0h UT, three-point
// interpolation and one correction step. pi is the decimal 3.141592654.

#include <string>

#include "ephemeris/site.h"

namespace tavrel::eph {

/// Steps 1-8 for one Julian Day (0h UT): Jupiter's geocentric place.
struct JupiterHorizonPlace {
    double T = 0;        ///< Julian centuries from 1900
    double theta0 = 0;   ///< sidereal time at Greenwich at 0h UT, degrees [0, 360)
    double R = 0;        ///< Sun-Earth, AU
    double Delta = 0;    ///< Earth-Jupiter, AU
    double alpha = 0;    ///< right ascension, degrees [0, 360)
    double delta = 0;    ///< declination, degrees
};
JupiterHorizonPlace jupiterHorizonPlace(double JD);

/// Quadrant rule q(y, x): an angle in [0, 2 pi) (pi = 3.141592654). Where x or
/// y is exactly 0 the limiting angle is taken, as atan2 gives it.
double quadrantAngle(double y, double x);

/// What Transito writes, in its order: `Culmine`, `Sorgere`, `Tramonto` and
/// the caption of `Elevazione` ("Altezza = -12.3°", or "" when `Cielo` is not
/// ticked). Times are "h:m" with no leading zeros in the selected reference.
struct TransitoTexts {
    std::string culmine, sorgere, tramonto, elevazione;
    bool circumpolar = false;   ///< Jupiter above the horizon all day
    bool neverRises = false;    ///< Jupiter below the horizon all day
    double altitude = 0;        ///< degrees, at the time in the time boxes
};

/// D, M, Y: date box values; ore, minuti: time box values (altitude only);
/// fuso: the reference offset (-1, 0, +1); cielo: the `Cielo` tick.
TransitoTexts Transito(double D, double M, double Y, double ore, double minuti, float fuso,
                       bool cielo, const Site& site, char decimalSeparator);

}  // namespace tavrel::eph
