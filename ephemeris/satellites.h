#pragma once
// Posizioni: the low-accuracy theory of the four Galilean satellites
// (J. Meeus, Astronomical Formulae for Calculators), epoch 1900 January 0.5
// (JD 2415020), Universal Time. Angles in degrees; sines and cosines take
// a * 3.141592654 / 180.

#include <array>
#include <string>

namespace tavrel::eph {

/// Steps 1-18: Jupiter and the Earth. Independent of the scale and of De used.
struct JupiterForSatellites {
    double JD = 0;      ///< Julian Day, UT
    double d = 0;       ///< JD - 2415020
    double V = 0, M = 0, N = 0, J = 0, A = 0, B = 0, K = 0;
    double R = 0;       ///< Sun-Earth, AU
    double r = 0;       ///< Sun-Jupiter, AU
    double Delta = 0;   ///< Earth-Jupiter, AU
    double psi = 0;     ///< phase angle, signed, degrees
    double lambda = 0;  ///< heliocentric longitude, [0, 360)
    double Ds = 0;      ///< jovicentric declination of the Sun
    double De = 0;      ///< jovicentric declination of the Earth
};

/// Steps 1-18 for the box values of the date and time and the reference.
JupiterForSatellites PosizioniJupiter(double day, double month, double year, double hour,
                                      double minute, float fuso);

/// Steps 19-23, per satellite in the order Io, Europa, Ganymede, Callisto.
struct SatelliteSet {
    std::array<double, 4> u{};  ///< orbit angles after correction, [0, 360); 0 nearest the Earth
    std::array<double, 4> r{};  ///< orbit radii times S
    std::array<double, 4> X{};  ///< offset along the equator, west positive, drawing units
    std::array<double, 4> Y{};  ///< offset across it, north positive, drawing units
    std::array<double, 4> w{};  ///< half-width in orbit angle over the disk's width (0 if none)
    double G = 0, H = 0;        ///< the perturbation arguments of step 19
};

/// Steps 19-23 with the scale S (drawing units per equatorial radius) and the
/// De with which the vertical offsets are computed.
SatelliteSet PosizioniSatellites(const JupiterForSatellites& jup, double S, double deUsed);

/// Shadow offsets on the disk, Xs = sin(u - psi) r and Ys = Y (the same Y as
/// the satellite's own), drawing units.
struct ShadowSet {
    std::array<double, 4> Xs{};
    std::array<double, 4> Ys{};
};
ShadowSet shadowOffsets(const JupiterForSatellites& jup, const SatelliteSet& sat, double deUsed);

/// The De display rule: the box's number times 100, nearest with ties to
/// even, divided by 100 in single precision.
float deDisplayValue(double deBoxValue);
/// The same as its default single-precision text ("2.35").
std::string deDisplayText(double deBoxValue, char decimalSeparator);

/// Reduction of an angle to [0, 360): x - 360 floor(x / 360).
double reduceDegrees(double x);

}  // namespace tavrel::eph
