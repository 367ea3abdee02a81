#pragma once
// Jupiter and its satellites as the Earth and the Sun see them, for the
// precise satellite events (precise_events.h).
//
// The Earth's place comes from ERFA, the IAU SOFA routines kept by the
// astropy project: eraEpv00 (heliocentric, BCRS axes); Jupiter's from the
// cut VSOP87 series of vsop87_jupiter.h (heliocentric, J2000 mean equator),
// not from ERFA's eraPlan94, whose tens of arc seconds move the slow mutual
// events by minutes. Both are turned into the mean ecliptic and equinox of
// the date with eraEcm06 (IAU 2006 precession). Jupiter is taken where it was when the light
// left it (light time iterated to the microsecond); the satellites by E5
// (galilean_e5.h) at that instant, each moved by its own light time.
//
// Seen from the Earth: a satellite's centre inside Jupiter's oblate disk
// (polar/equatorial radius kJupiterPolarRatio, the disk's outline at the
// Earth's jovicentric declination) is occulted when farther than Jupiter's
// centre. Nearer, it is in transit while it stands before the disk as it is
// lit: the line from the Earth through its centre meets the planet where the
// Sun is up. The published tables time transits so (tests/ephemeris/data/
// precise/README.md): on the side of the disk that Jupiter's phase leaves
// dark the satellite's centre enters or leaves at the terminator, up to
// 0.02 radii inside the limb, a minute or two from the geometric contact.
//
// The shadow: a satellite's shadow is on the disk (shadow transit) while
// the ray from the Sun's centre through the satellite's centre meets
// Jupiter's surface (the same spheroid) at a point of the hemisphere facing
// the Earth, so that the Earth sees the shadow's centre on the disk and not
// hidden behind the limb. The lit hemisphere and the one the Earth sees are
// apart by the phase angle (up to 12 degrees): on one side the lit planet
// runs on behind the limb, and there the shadow arrives or leaves where its
// centre crosses the limb; on the other the Earth sees past the terminator,
// and there the shadow arrives or leaves where its centre crosses it, the
// edge of the lit disk the Earth sees.
//
// Seen from the Sun: the satellite is eclipsed when its centre,
// beyond Jupiter, is inside the shadow cone of the rays from the Sun's
// centre tangent to the disk. That cone runs between the umbra and the
// penumbra (the satellite there receives about half the sunlight) and is
// the shadow of the published phenomena tables: the umbra proper, narrowed
// by the Sun's width, would make Ganymede's eclipses some three minutes
// shorter than the IMCCE lists them.
//
// Light time: the satellites are moved by the light time between them and
// the planet. The satellite casting a shadow is taken when its shadow left
// it, by the light time along the Sun's ray from the satellite to the plane
// of Jupiter's centre (the radius or less on to the shadow's point, under a
// quarter of a second, is left out), and the shadow's point is seen with
// Jupiter's light time (the light time across the planet, likewise, left
// out); the planet casting the shadow on a satellite is taken when the
// light passed it.
//
// Time scale: Dynamical Time (TT, taken for TDB: they differ by less than
// 2 ms). Lengths in Jupiter equatorial radii (kJupiterRadiusKm) unless said.
//
// Range: instants within kPreciseMaxDaysFromJ2000 of J2000 (about the years
// 1000 to 3000); outside it, or for a non-finite
// instant, there is no result. eraEpv00 is fitted to 1900-2100 and stays
// close (a few arc seconds) over the wider range.

#include <array>
#include <optional>
#include <vector>

#include "ephemeris/galilean_e5.h"

namespace tavrel::eph {

/// Jupiter's equatorial radius (1 bar, IAU), km.
inline constexpr double kJupiterRadiusKm = 71492;
/// Jupiter's polar radius over its equatorial radius.
inline constexpr double kJupiterPolarRatio = 0.9351;
/// J2000.0, Julian Day TT, and the half-width of the range of dates, days
/// (1000 Julian years).
inline constexpr double kJ2000 = 2451545.0;
inline constexpr double kPreciseMaxDaysFromJ2000 = 365250;

/// Whether the dynamical instant jdTT is finite and inside the range.
bool inPreciseRange(double jdTT);

/// Jupiter's place for an observer on the Earth at the dynamical instant
/// jdTT: astronomical units and days, mean ecliptic and equinox of the date.
struct JupiterPlaces {
    double lightTime = 0;           ///< Earth-Jupiter light time, days
    EclipticVector geocentric{};    ///< Jupiter at jdTT - lightTime minus the Earth at jdTT
    EclipticVector heliocentric{};  ///< Jupiter at jdTT - lightTime, from the Sun
    EclipticVector velocity{};      ///< Jupiter's heliocentric velocity then, AU/day
};

/// The places at jdTT (eraEpv00's Earth, vsop87Jupiter's Jupiter); none
/// outside the range.
std::optional<JupiterPlaces> jupiterPlaces(double jdTT);

/// jupiterPlaces tabulated over a stretch of time and read in between, so
/// that a night's hundreds of instants cost a few calls of the series: the Earth
/// (eraEpv00, the costly series) every kEarthStepDays with its velocity,
/// read by the quintic through the places and velocities of three nodes
/// (within a few millimetres); Jupiter (vsop87Jupiter) every kPlacesStepDays,
/// read by four-point Lagrange (within a metre, light time taken as
/// jupiterPlaces takes it); the precession matrix of eraEcm06 at the Earth's
/// nodes, read by the parabola through three.
inline constexpr double kPlacesStepDays = 0.25;
inline constexpr double kEarthStepDays = 0.5;
/// A vector of ERFA's frame, the J2000 mean equator and equinox.
using EquatorialVector = std::array<double, 3>;
struct PlacesTable {
    struct Earth {
        EquatorialVector position{}, velocity{};       ///< heliocentric, AU, AU/day
        std::array<EquatorialVector, 3> toEcliptic{};  ///< the matrix to the ecliptic of the date
    };
    struct Jupiter {
        EquatorialVector position{}, velocity{};  ///< heliocentric, AU, AU/day
    };
    double earthFirstJD = 0;       ///< TT of earth[0]
    std::vector<Earth> earth;      ///< every kEarthStepDays from earthFirstJD
    double jupiterFirstJD = 0;     ///< TT of jupiter[0]
    std::vector<Jupiter> jupiter;  ///< every kPlacesStepDays from jupiterFirstJD
};
/// A table covering [fromTT, toTT], Jupiter's with two nodes to spare on
/// either side; none when part of it is outside the range or fromTT > toTT.
std::optional<PlacesTable> tabulatePlaces(double fromTT, double toTT);
/// The places at jdTT, which must lie in the stretch the table was made for.
JupiterPlaces interpolatePlaces(const PlacesTable& table, double jdTT);

/// A vector of the J2000 mean equator and equinox (ERFA's frame, and
/// astronomy-engine's) in the mean ecliptic and equinox of the dynamical
/// date jdTT (eraEcm06). Non-finite for a non-finite date.
EclipticVector eclipticOfDate(double jdTT, double x, double y, double z);

/// Ecliptic longitude, latitude (degrees) and length of a vector pointing
/// from a viewer to Jupiter.
Viewpoint viewpointOf(const EclipticVector& viewerToJupiter);

/// Where the ray from the Sun's centre through a satellite's centre first
/// meets Jupiter's surface, the spheroid of equatorial radius 1 and polar
/// radius kJupiterPolarRatio: the centre of the satellite's shadow on the
/// planet. Jovicentric vectors in Jupiter equatorial radii in any one frame,
/// `pole` the unit vector of Jupiter's north pole in it. None when the ray
/// misses the planet (or grazes it), when the satellite is beyond the planet
/// from the Sun or inside it, or for input that is not finite.
std::optional<EclipticVector> shadowPoint(const EclipticVector& sun,
                                          const EclipticVector& satellite,
                                          const EclipticVector& pole);

/// Whether a point of Jupiter's surface lies on the hemisphere facing a
/// viewer (the outward normal there has the viewer above its tangent
/// plane), i.e. the viewer sees it inside the disk's outline and not behind
/// the limb. Units and frame as for shadowPoint.
bool facesViewer(const EclipticVector& surface, const EclipticVector& viewer,
                 const EclipticVector& pole);

/// How far the ray from `source` through a satellite's centre is from
/// meeting Jupiter at a point whose outward normal has `target` above its
/// tangent plane: negative exactly when shadowPoint(source, satellite, pole)
/// is a point that facesViewer(point, target, pole); a number that changes
/// sign continuously where the ray crosses the limb as the source sees it or
/// where the point crosses the target's horizon, for a root finder. Units,
/// frame and the cases of no point as for shadowPoint (NaN for input that is
/// not finite). From the Sun to the Earth: a shadow transit; from the Earth
/// to the Sun: a transit in front of the disk as it is lit.
double sightMargin(const EclipticVector& source, const EclipticVector& satellite,
                   const EclipticVector& target, const EclipticVector& pole);

/// One satellite seen from the Earth and from the Sun.
struct SatelliteView {
    /// Apparent offset from Jupiter's centre seen from the Earth (X west,
    /// Y north along Jupiter's axis, Z away from the Earth), Jupiter radii.
    double X = 0, Y = 0, Z = 0;
    /// The satellite casting its shadow seen from the Sun: offset of the
    /// ray from the Sun's centre through the satellite at Jupiter's distance
    /// (X, Y as above, from the Sun) and the satellite's distance beyond
    /// Jupiter along the Sun's ray (negative: sunward).
    double Xs = 0, Ys = 0, Zs = 0;
    bool transit = false;        ///< in front of the disk, over its lit part
    bool occultation = false;    ///< behind it
    bool shadowTransit = false;  ///< its shadow's centre on the disk the Earth sees
    bool eclipse = false;        ///< in Jupiter's shadow
    /// The four tests as numbers, each negative exactly when its test holds
    /// and continuous where it changes sign (a root finder's functions):
    /// sightMargin for the transit and the shadow transit, the outline's
    /// equation x^2 + (y / polar)^2 - 1 for the occultation and the eclipse.
    double transitMargin = 1, occultationMargin = 1, shadowTransitMargin = 1, eclipseMargin = 1;
    /// Offsets in units of the outline (X, and Y over the outline's polar
    /// semi-axis), inside it where shorter than 1: the satellite seen from
    /// the Earth (where a transit or an occultation can hold), its shadow's
    /// ray seen from the Sun (Xs, Ys: a shadow transit) and the satellite in
    /// Jupiter's shadow seen from the Sun (an eclipse).
    std::array<double, 2> onDisk{}, shadowOnDisk{}, inShadow{};
    /// The centre of the shadow on the planet (shadowPoint) as the Earth
    /// sees it: its offset from Jupiter's centre (X west, Y north along the
    /// axis), Jupiter radii; hasShadowPoint false (and the two NaN) when the
    /// Sun's ray through the satellite misses the planet (or they were not
    /// asked for: satelliteScene).
    bool hasShadowPoint = false;
    double shadowSeenX = 0, shadowSeenY = 0;
};

/// The polar semi-axis of Jupiter's outline, the oblate disk seen from a
/// jovicentric declination in degrees: equatorial radii, from the polar
/// ratio at 0 to 1 at the poles. The Y offsets of SatelliteView are over it.
double outlinePolarRadius(double declinationDeg);

/// The four satellites at the dynamical instant jdTT (an observer's time)
/// with Jupiter's places for that instant; the shadows' points as the Earth
/// sees them (hasShadowPoint, shadowSeenX, shadowSeenY) only when asked for
/// (withShadowsSeen), at some four per cent more of the scene's cost.
/// Without them hasShadowPoint is false and the two are NaN.
struct SatelliteScene {
    std::array<SatelliteView, 4> satellite{};
    double earthDeclination = 0;  ///< De: the Earth's jovicentric declination, degrees
    double sunDeclination = 0;    ///< Ds, degrees
};
SatelliteScene satelliteScene(double jdTT, const JupiterPlaces& places,
                              bool withShadowsSeen = false);

}  // namespace tavrel::eph
