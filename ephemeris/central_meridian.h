#pragma once
// Jupiter's geocentric position (low-precision series with arguments in
// revolutions) and the longitude of the central meridian in System II,
// corrected for light time; the place of the Great Red Spot on the disk. The
// central meridian in Systems I and III by the same geometry.
// Time scale: dynamical days d since J2000.0 (GiornoGiulianoJ2000).
//
// π is taken to nine digits (kPiNineDigits, angles.h) in the position and pole
// computations and to ten (kPiTenDigits) in the spot geometry, as the routine
// has always done; the texts shown depend on those last digits at the
// rounding ties. The quadrant rule of the position steps is
// arcTangentQuadrant (angles.h).

namespace tavrel::eph {

/// Jupiter's place (radians and astronomical units).
struct JupiterPlace {
    double T = 0;          ///< Julian centuries from 1900
    double lambda = 0;     ///< geocentric ecliptic longitude (not reduced)
    double beta = 0;       ///< geocentric ecliptic latitude
    double Delta = 0;      ///< Earth-Jupiter distance, AU
    double alpha = 0;      ///< right ascension (in (-π/2, 3π/2), not reduced)
    double delta = 0;      ///< declination
    double lambdaSun = 0;  ///< the Sun's true longitude
    double R = 0;          ///< Sun-Earth distance, AU
};

/// Position of Jupiter at d dynamical days from J2000.0. Valid as
/// the series are, a few centuries around 1900. Results stay finite for |d|
/// up to about 1e150 days; far beyond, Delta overflows to infinity.
JupiterPlace jupiterPlace(double d);

/// Central meridian, System II, degrees in [0, 360], rounded to two decimals
/// (the pole, the angle ξ and the rotation), for the same d the place was computed for. A raw value
/// just below 360 can round to 360.00. When X of the angle ξ is exactly 0, ξ is (180/π) atan2(Y,
/// X), the limit of atan(Y/X) plus 180 for X < 0 from either side. A d that is not finite, or so
/// large that the rotation angle overflows, gives a NaN, which the `MC` text
/// (texts/central_meridian_texts.h) writes "0" and spotGeometry places where the spot is not drawn.
double centralMeridian(double d, const JupiterPlace& place);

/// Central meridian in System I (the equatorial zones) and System III (the
/// radio period of the magnetic field), degrees in [0, 360), not rounded, for
/// the same d the place was computed for. The IAU rotations W = 67.1 +
/// 877.900 d (System I) and W = 284.95 + 870.5360000 d (System III), with
/// System II's light time (d - 0.0057755 Delta), its angle ξ and its
/// term 1.291 T (centuries from J2000) that carries the rotation from the
/// J2000 node of Jupiter's equator to the node of the date, which the place of
/// the date and the pole of the date measure from. Against Astronomy Engine's
/// IAU rotation of System III in the J2000 frame with its VSOP87 place they
/// agree within 0.15 degrees from 1950 to 2050, the error of System II's
/// place (tests/ephemeris/data/README.md). A d that is not finite gives a
/// NaN, as centralMeridian does.
double centralMeridianSystemI(double d, const JupiterPlace& place);
double centralMeridianSystemIII(double d, const JupiterPlace& place);

/// The fold of the central meridian: CM - 360 when CM > 360 (exactly 360
/// stays).
double foldCentralMeridian(double CM);

/// Where the spot of System II longitude L lies for a CM.
struct SpotGeometry {
    double theta = 0;  ///< degrees; 90 on the central meridian, 180 left limb, 0 right limb
    double asp = 0;    ///< aspect of the spot's ellipse, 0.53/|sin theta|
    /// cos theta: the offset from the central meridian towards the west limb
    /// (right on the views), in half-widths of the track the spot moves
    /// along, 1 on the west limb and -1 on the east; a drawing multiplies it
    /// by its own track's half-width.
    double offset = 0;
};

/// The spot's place (CM and L in degrees). θ = 180 - ((CM - L) + 90), 0 replaced by
/// 0.000001, negatives raised by 360; asp from that θ; then one fold of θ
/// above 360. θ is 0 also when CM - L is exactly 450 (the +360 lands on it);
/// it is replaced by 0.000001 there too, so asp stays finite. A NaN CM, or a
/// spot longitude so large (beyond about 1e306) that θ·π overflows, gives the
/// right-limb geometry of θ = 0.000001, where the spot is not drawn. Every
/// result is finite.
SpotGeometry spotGeometry(double CM, double L);

}  // namespace tavrel::eph
