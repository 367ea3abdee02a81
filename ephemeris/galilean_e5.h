#pragma once
// The four Galilean satellites by J. H. Lieske's theory E5 (Astron.
// Astrophys. Suppl. 129, 205, 1998), as J. Meeus gives it in "Astronomical
// Algorithms", 2nd ed. (1998), chapter 44, "more accurate method": the mean
// longitudes, perijoves and nodes, the periodic terms in longitude, latitude
// and radius vector, and the rotations from Jupiter's equator to the ecliptic
// and to the sky. The coefficients in galilean_e5.cpp are those of the
// book's tables, typed in the book's order.
//
// Time scale: Dynamical Time (TT; TDB differs by less than 2 ms), Julian Day.
// Lengths: Jupiter equatorial radii of the theory, kE5JupiterRadiusKm.
// Angles: degrees in the interface.
//
// Range: the series are finite for any finite date; the theory was fitted to
// observations of the last three centuries and its errors grow slowly away
// from them. The callers (jupiter_geometry.h) limit the dates to their own
// range.

#include <array>
#include <cmath>

namespace tavrel::eph {

/// Jupiter's equatorial radius in the theory's unit of length, km (Meeus's
/// 2095 radii to the astronomical unit).
inline constexpr double kE5JupiterRadiusKm = 71398;

/// A vector in the mean ecliptic and equinox of the date.
struct EclipticVector {
    double x = 0, y = 0, z = 0;
};

inline EclipticVector operator+(const EclipticVector& a, const EclipticVector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline EclipticVector operator-(const EclipticVector& a, const EclipticVector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline EclipticVector operator*(double k, const EclipticVector& a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline double dot(const EclipticVector& a, const EclipticVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double length(const EclipticVector& a) {
    return std::sqrt(dot(a, a));
}
inline EclipticVector cross(const EclipticVector& a, const EclipticVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Jovicentric places of the satellites at one instant.
struct GalileanPositions {
    /// Io, Europa, Ganymede, Callisto: rectangular coordinates, Jupiter
    /// radii (kE5JupiterRadiusKm), mean ecliptic and equinox of the date.
    std::array<EclipticVector, 4> satellite{};
    /// Unit vector of Jupiter's north pole in the same frame (Meeus's
    /// fictitious fifth satellite).
    EclipticVector pole{};
    /// Mean motions of the satellites' longitudes, radians per day: with the
    /// pole they give the orbital velocity pole x satellite x meanMotion to
    /// within the eccentricities (at most 1 %), used for light-time shifts of
    /// a few seconds.
    std::array<double, 4> meanMotion{};
};

/// The satellites' jovicentric places at the dynamical instant jdTT, which
/// is the instant at Jupiter: an observer who sees them at T passes
/// jdTT = T - light time (Meeus: t = JDE - 2443000.5 - tau).
/// Non-finite input gives non-finite output.
GalileanPositions galileanE5(double jdTT);

/// The direction and distance of Jupiter from a viewer (the Earth, or the
/// Sun for the shadows), mean ecliptic and equinox of the date.
struct Viewpoint {
    double longitude = 0;  ///< of Jupiter seen from the viewer, degrees
    double latitude = 0;   ///< degrees
    double distance = 0;   ///< viewer to Jupiter, astronomical units (> 0)
};

/// Apparent offsets of the satellites from Jupiter's centre for a viewer,
/// Jupiter radii (kE5JupiterRadiusKm): X along Jupiter's equator, positive
/// to the west; Y along the projected axis, positive to the north; Z along
/// the line of sight, positive away from the viewer (behind the planet).
struct SkyOffsets {
    std::array<double, 4> X{}, Y{}, Z{};
    /// Jupiter-centred declination of the viewer above Jupiter's equator,
    /// degrees (De for the Earth, Ds for the Sun).
    double declination = 0;
};

/// Offsets seen from the viewer of the four jovicentric vectors `at`
/// (Jupiter radii, ecliptic of the date) with the pole of `pole`: Meeus's
/// rotation to the viewer's sky and his perspective factor
/// W = distance / (distance + Z / 2095), no light-time correction.
SkyOffsets projectToSky(const std::array<EclipticVector, 4>& at, const EclipticVector& pole,
                        const Viewpoint& viewer);

/// Meeus's X, Y, Z for the viewer: the places of galileanE5, each satellite
/// moved along its orbit by its own light time relative to Jupiter's (Z
/// radii of light; Meeus's correction by the constants K), then
/// projectToSky. With the Earth as viewer and jdTT the instant at Jupiter,
/// these are the book's coordinates of example 44.b.
SkyOffsets meeusSkyOffsets(const GalileanPositions& positions, const Viewpoint& viewer);

}  // namespace tavrel::eph
