#pragma once
// Posizioni: the low-accuracy theory of the four Galilean satellites
// (J. Meeus, Astronomical Formulae for Calculators), epoch 1900 January 0.5
// (JD 2415020), Universal Time. Angles in degrees, reduced by reduceDegrees;
// sines and cosines take a * 3.141592654 / 180 (toRadians, angles.h), the
// ten-digit π the theory has always used.
//
// The callers run PosizioniJupiter (Jupiter and the Earth) and finish with
// PosizioniSatelliti (the satellites, in equatorial radii) or, to draw,
// satellitesInDrawingUnits, using "De used", the value the `De` box
// gives back: De to 15 significant digits for the planet view and the
// printout (deUsedFifteenDigits), the two-decimal display value for the
// satellite diagram (deUsedTwoDecimals).
//
// Accuracy: against Meeus's worked example (Astronomical Algorithms, example
// 44.a) the offsets agree to 0.03 equatorial radii, and the mid-times of
// shadow transits, eclipses and occultations predicted by the IMCCE fall
// within a few minutes of where this theory puts them.
//
// Inputs out of range: a date whose Julian Day is not finite or beyond about
// 1e305 days (a year box of 1e308) gives NaN results; every visibility
// comparison of the callers is then false (nothing drawn, no eclipse) and
// the De box shows such a De as "0". Callers must not convert a NaN offset
// to an integer. Any smaller Julian Day gives finite results, and reduced
// angles stay in [0, 360).

#include <array>

namespace tavrel::eph {

/// Jupiter and the Earth for the satellites. Independent of De used.
struct JupiterForSatellites {
    double JD = 0;  ///< Julian Day, UT
    double d = 0;   ///< JD - 2415020
    double V = 0, M = 0, N = 0, J = 0, A = 0, B = 0, K = 0;
    double R = 0;       ///< Sun-Earth, AU
    double r = 0;       ///< Sun-Jupiter, AU
    double Delta = 0;   ///< Earth-Jupiter, AU
    double psi = 0;     ///< phase angle, signed, degrees
    double lambda = 0;  ///< heliocentric longitude, [0, 360)
    double Ds = 0;      ///< jovicentric declination of the Sun
    double De = 0;      ///< jovicentric declination of the Earth
};

/// Jupiter and the Earth for the box values of the date and time and the reference
/// offset fuso (hours relative to Central European mean time, -1, 0 or +1).
/// The UT hour hour - 1 - fuso and the minutes enter the Julian Day directly
/// (GiornoGiuliano with the time of day, Gregorian calendar always); the month
/// shift for January and February works on copies.
JupiterForSatellites PosizioniJupiter(double day, double month, double year, double hour,
                                      double minute, float fuso);

/// The satellites, each in the order Io, Europa, Ganymede, Callisto,
/// in the unit of length of the function that gives them: the equatorial
/// radius (PosizioniSatelliti) or a drawing's unit (satellitesInDrawingUnits).
struct SatelliteSet {
    std::array<double, 4> u{};  ///< orbit angles after correction, [0, 360); 0 nearest the Earth
    std::array<double, 4> r{};  ///< orbit radii
    std::array<double, 4> X{};  ///< offset along the equator, west positive
    std::array<double, 4> Y{};  ///< offset across it, north positive
    std::array<double, 4> w{};  ///< half-width in orbit angle over the disk's width (0 if none)
    double G = 0, H = 0;        ///< the perturbation arguments of the orbit angles
};

/// The satellites in equatorial radii, with the De (degrees) with which the
/// vertical offsets are computed: what the event search and the predicates
/// of phenomena.h take. w is 0 when |Y| >= 1 (the satellite passes wholly
/// above or below the disk).
SatelliteSet PosizioniSatelliti(const JupiterForSatellites& jup, double deUsed);

/// The satellites for a drawing of `drawingUnitsPerRadius` units to the
/// equatorial radius (the planet view 126, the satellite strip 5): the
/// radii are multiplied by the drawing's scale before the offsets are
/// formed, so a drawing places each satellite on the bits it has always
/// been drawn at (docs/numerics.md, "The drawing's scale"). w is 0 when
/// |Y| >= drawingUnitsPerRadius.
SatelliteSet satellitesInDrawingUnits(const JupiterForSatellites& jup, double drawingUnitsPerRadius,
                                      double deUsed);

/// One instant's satellites as a drawing takes them, from one run of the
/// theory with one De used: in equatorial radii for the states it asks
/// (phenomena.h) and in its units for where it draws them.
struct DrawnSatellites {
    SatelliteSet inRadii;         ///< PosizioniSatelliti
    SatelliteSet inDrawingUnits;  ///< satellitesInDrawingUnits
};
DrawnSatellites satellitesToDraw(const JupiterForSatellites& jup, double drawingUnitsPerRadius,
                                 double deUsed);

/// Shadow offsets on the disk, Xs = sin(u - psi) r and Ys = Y (the same Y as
/// the satellite's own, with cos u), in the unit of `sat`.
struct ShadowSet {
    std::array<double, 4> Xs{};
    std::array<double, 4> Ys{};
};
ShadowSet shadowOffsets(const JupiterForSatellites& jup, const SatelliteSet& sat, double deUsed);

/// The De display rule: the box's number times 100, nearest with ties to
/// even (nearest(), so within the 16-bit range: a box beyond ±327.67 shows
/// ±327.67 and a NaN 0), divided by 100 in single precision.
float deDisplayValue(double deBoxValue);

/// De used by the planet view, the printout and the night's events: De to
/// 15 significant digits, the value its default text in the `De` box reads
/// back as in either decimal separator (a NaN De is written "0" and gives 0).
double deUsedFifteenDigits(double De);

/// De used by the satellite diagram: the display value of the 15-digit De
/// (deDisplayValue) to 7 significant digits, the value its two-decimal text
/// in the `De` box reads back as in either decimal separator.
double deUsedTwoDecimals(double De);

}  // namespace tavrel::eph
