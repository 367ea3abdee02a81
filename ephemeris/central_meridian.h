#pragma once
// Jupiter's geocentric position (low-precision series with arguments in
// revolutions) and the longitude of the central meridian in System II,
// corrected for light time; the place of the Great Red Spot on the disk.
// Time scale: dynamical days d since J2000.0 (GiornoGiulianoJ2000).

#include <string>

namespace tavrel::eph {

/// Jupiter's place, steps 1-6 (radians and astronomical units).
struct JupiterPlace {
    double T = 0;        ///< Julian centuries from 1900
    double lambda = 0;   ///< geocentric ecliptic longitude
    double beta = 0;     ///< geocentric ecliptic latitude
    double Delta = 0;    ///< Earth-Jupiter distance, AU
    double alpha = 0;    ///< right ascension
    double delta = 0;    ///< declination
    double lambdaSun = 0;  ///< the Sun's true longitude
    double R = 0;        ///< Sun-Earth distance, AU
};

/// Position of Jupiter at d dynamical days from J2000.0 (steps 1-6).
JupiterPlace jupiterPlace(double d);

/// Central meridian, System II, degrees in [0, 360], rounded to two decimals
/// (steps 7-9). A raw value just below 360 can round to 360.00.
double centralMeridian(double d, const JupiterPlace& place);

/// Step 10's fold: CM - 360 when CM > 360 (exactly 360 stays).
double foldCentralMeridian(double CM);

/// Step 10: the `MC` text, CM to one decimal: nearest(10 CM) halves to even,
/// divided by 10 in single precision, default single-precision text.
std::string mcText(double CM, char decimalSeparator);

/// Step 11: where the spot of System II longitude L lies for a CM.
struct SpotGeometry {
    double theta = 0;  ///< degrees; 90 on the central meridian, 180 left limb, 0 right limb
    double asp = 0;    ///< aspect of the spot's ellipse, 0.53/|sin theta|
    double xs = 0;     ///< horizontal offset on the planet view, 121 cos theta
    double xd = 0;     ///< horizontal offset on the satellite strip, 5 cos theta
};
SpotGeometry spotGeometry(double CM, double L);

}  // namespace tavrel::eph
