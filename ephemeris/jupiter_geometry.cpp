#include "ephemeris/jupiter_geometry.h"

#include <erfa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "ephemeris/angles.h"
#include "ephemeris/vsop87_jupiter.h"

namespace tavrel::eph {

namespace {

constexpr double kDegreesPerRadian = 180 / kPi;
constexpr double kAuKm = 149597870.7;
/// Light time for one astronomical unit, days.
constexpr double kLightDaysPerAu = 499.004783836 / 86400;
/// Jupiter radii of the theory E5 and of the IAU in one astronomical unit.
constexpr double kE5RadiiPerAu = kAuKm / kE5JupiterRadiusKm;
/// E5's lengths in IAU radii, and IAU radii in one astronomical unit.
constexpr double kE5ToIauRadii = kE5JupiterRadiusKm / kJupiterRadiusKm;
constexpr double kIauRadiiPerAu = kAuKm / kJupiterRadiusKm;
/// Jupiter's spheroid written |v|^2 + kOblateness (v . pole)^2 = 1, v in
/// equatorial radii: kOblateness = 1 / polar ratio^2 - 1.
constexpr double kOblateness = 1 / (kJupiterPolarRatio * kJupiterPolarRatio) - 1;
/// Light time across one radius of the theory, days.
constexpr double kLightDaysPerE5Radius = kLightDaysPerAu / kE5RadiiPerAu;
/// Light-time iterations: each divides the error by about 10^4.
constexpr int kLightTimeIterations = 3;

/// ERFA's J2000 equatorial vector to the ecliptic of the date.
EclipticVector toEcliptic(double rm[3][3], const std::array<double, 3>& v) {
    double p[3] = {v[0], v[1], v[2]}, q[3];
    eraRxp(rm, p, q);
    return {q[0], q[1], q[2]};
}

/// The outline's equation at an offset: negative inside, zero on it.
double outlineMargin(double X, double Y, double polar) {
    const double y = Y / polar;
    return X * X + y * y - 1;
}

/// The margin of a test that holds inside the outline on one side of the
/// planet (`near` side: depth < 0, or the far one): the outline's margin
/// there, and no less than 1 on the other side, where the depth changes
/// sign only far from the disk.
double sidedMargin(double outline, double depth, bool near) {
    return (near ? depth < 0 : depth > 0) ? outline : std::fmax(outline, 1.0);
}

}  // namespace

double outlinePolarRadius(double declinationDeg) {
    const double s = std::sin(declinationDeg / kDegreesPerRadian);
    const double c = std::cos(declinationDeg / kDegreesPerRadian);
    return std::sqrt(kJupiterPolarRatio * kJupiterPolarRatio * c * c + s * s);
}

bool inPreciseRange(double jdTT) {
    return std::isfinite(jdTT) && std::fabs(jdTT - kJ2000) <= kPreciseMaxDaysFromJ2000;
}

std::optional<JupiterPlaces> jupiterPlaces(double jdTT) {
    if (!inPreciseRange(jdTT)) return std::nullopt;
    // Two-part dates keep the fraction of the day exact.
    const double whole = std::floor(jdTT);
    const double part = jdTT - whole;
    double pvh[2][3], pvb[2][3];
    eraEpv00(whole, part, pvh, pvb);  // status 1 outside 1900-2100 only warns
    double rm[3][3];
    eraEcm06(whole, part, rm);
    const EclipticVector earth = toEcliptic(rm, {pvh[0][0], pvh[0][1], pvh[0][2]});

    JupiterPlaces out;
    HeliocentricState jupiter;
    for (int i = 0; i <= kLightTimeIterations; ++i) {
        jupiter = vsop87Jupiter(whole + (part - out.lightTime));
        out.heliocentric = toEcliptic(rm, jupiter.position);
        out.geocentric = out.heliocentric - earth;
        if (i < kLightTimeIterations) out.lightTime = length(out.geocentric) * kLightDaysPerAu;
    }
    out.velocity = toEcliptic(rm, jupiter.velocity);
    return out;
}

namespace {

/// Whether every node of a table from firstJD, `count` nodes `step` apart,
/// lies inside the range.
bool nodesInRange(double firstJD, std::size_t count, double step) {
    return inPreciseRange(firstJD) &&
           inPreciseRange(firstJD + static_cast<double>(count - 1) * step);
}

/// A table's nodes from `from`, enough to reach `to` and `extra` more.
std::size_t nodesFor(double from, double to, double step, std::size_t extra) {
    return static_cast<std::size_t>(std::ceil((to - from) / step)) + 1 + extra;
}

/// Jupiter's heliocentric place and velocity at jdTT from the table, J2000
/// equator: four-point Lagrange about the node at or before jdTT.
PlacesTable::Jupiter jupiterAt(const PlacesTable& table, double jdTT) {
    const double x = (jdTT - table.jupiterFirstJD) / kPlacesStepDays;
    const double last = static_cast<double>(table.jupiter.size()) - 3;
    const double k = std::fmin(std::fmax(std::floor(x), 1.0), last);
    const auto i = static_cast<std::size_t>(k);
    const double u = x - k;  // 0..1 between node k and k+1
    // Lagrange weights for the nodes at -1, 0, 1, 2.
    const double w[4] = {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
                         -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
    PlacesTable::Jupiter out;
    for (std::size_t j = 0; j < 4; ++j) {
        const PlacesTable::Jupiter& node = table.jupiter[i - 1 + j];
        for (std::size_t c = 0; c < 3; ++c) {
            out.position[c] += w[j] * node.position[c];
            out.velocity[c] += w[j] * node.velocity[c];
        }
    }
    return out;
}

/// The Earth's heliocentric place (J2000 equator) and the matrix to the
/// ecliptic of the date at jdTT from the table.
struct EarthAt {
    EquatorialVector position{};
    std::array<EquatorialVector, 3> toEcliptic{};
};
EarthAt earthAt(const PlacesTable& table, double jdTT) {
    // The three nodes centred on the nearest, at s = -1, 0, 1.
    const double x = (jdTT - table.earthFirstJD) / kEarthStepDays;
    const double last = static_cast<double>(table.earth.size()) - 2;
    const double k = std::fmin(std::fmax(std::round(x), 1.0), last);
    const auto i = static_cast<std::size_t>(k);
    const double s = x - k;
    // The Lagrange basis of the three nodes and, for Hermite's quintic,
    // the weights of the places (H) and of the velocities (K, per unit of
    // s): H_j = L_j^2 (1 - 2 L_j'(s_j) (s - s_j)), K_j = L_j^2 (s - s_j).
    const double L[3] = {s * (s - 1) / 2, 1 - s * s, s * (s + 1) / 2};
    const double H[3] = {L[0] * L[0] * (1 + 3 * (s + 1)), L[1] * L[1],
                         L[2] * L[2] * (1 - 3 * (s - 1))};
    const double K[3] = {L[0] * L[0] * (s + 1), L[1] * L[1] * s, L[2] * L[2] * (s - 1)};
    EarthAt out;
    for (std::size_t j = 0; j < 3; ++j) {
        const PlacesTable::Earth& node = table.earth[i - 1 + j];
        for (std::size_t c = 0; c < 3; ++c) {
            out.position[c] += H[j] * node.position[c] + K[j] * kEarthStepDays * node.velocity[c];
            for (std::size_t r = 0; r < 3; ++r)
                out.toEcliptic[r][c] += L[j] * node.toEcliptic[r][c];
        }
    }
    return out;
}

EclipticVector rotate(const std::array<EquatorialVector, 3>& m, const EquatorialVector& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

}  // namespace

std::optional<PlacesTable> tabulatePlaces(double fromTT, double toTT) {
    if (!(fromTT <= toTT) || !inPreciseRange(fromTT) || !inPreciseRange(toTT)) return std::nullopt;
    PlacesTable table;
    // The Earth from fromTT to toTT or past it, three nodes at least.
    table.earthFirstJD = fromTT;
    const std::size_t earthCount =
        std::max<std::size_t>(nodesFor(fromTT, toTT, kEarthStepDays, 0), 3);
    // Jupiter from two steps before fromTT, for the light time (under an
    // hour) and the four nodes about any instant, to two steps after toTT.
    table.jupiterFirstJD = fromTT - 2 * kPlacesStepDays;
    const std::size_t jupiterCount = nodesFor(table.jupiterFirstJD, toTT, kPlacesStepDays, 2);
    if (!nodesInRange(table.earthFirstJD, earthCount, kEarthStepDays) ||
        !nodesInRange(table.jupiterFirstJD, jupiterCount, kPlacesStepDays))
        return std::nullopt;
    table.earth.reserve(earthCount);
    for (std::size_t n = 0; n < earthCount; ++n) {
        const double jd = table.earthFirstJD + static_cast<double>(n) * kEarthStepDays;
        const double whole = std::floor(jd);
        double pvh[2][3], pvb[2][3], rm[3][3];
        eraEpv00(whole, jd - whole, pvh, pvb);  // status 1 outside 1900-2100 only warns
        eraEcm06(whole, jd - whole, rm);
        PlacesTable::Earth node;
        for (std::size_t c = 0; c < 3; ++c) {
            node.position[c] = pvh[0][c];
            node.velocity[c] = pvh[1][c];
            for (std::size_t r = 0; r < 3; ++r) node.toEcliptic[r][c] = rm[r][c];
        }
        table.earth.push_back(node);
    }
    table.jupiter.reserve(jupiterCount);
    for (std::size_t n = 0; n < jupiterCount; ++n) {
        const double jd = table.jupiterFirstJD + static_cast<double>(n) * kPlacesStepDays;
        const HeliocentricState jupiter = vsop87Jupiter(jd);
        table.jupiter.push_back({jupiter.position, jupiter.velocity});
    }
    return table;
}

JupiterPlaces interpolatePlaces(const PlacesTable& table, double jdTT) {
    const EarthAt earth = earthAt(table, jdTT);
    // The light time iterated as jupiterPlaces iterates it.
    JupiterPlaces out;
    PlacesTable::Jupiter jupiter;
    EquatorialVector geocentric{};
    for (int i = 0; i <= kLightTimeIterations; ++i) {
        jupiter = jupiterAt(table, jdTT - out.lightTime);
        for (std::size_t c = 0; c < 3; ++c) geocentric[c] = jupiter.position[c] - earth.position[c];
        if (i < kLightTimeIterations)
            out.lightTime =
                std::sqrt(geocentric[0] * geocentric[0] + geocentric[1] * geocentric[1] +
                          geocentric[2] * geocentric[2]) *
                kLightDaysPerAu;
    }
    out.geocentric = rotate(earth.toEcliptic, geocentric);
    out.heliocentric = rotate(earth.toEcliptic, jupiter.position);
    out.velocity = rotate(earth.toEcliptic, jupiter.velocity);
    return out;
}

EclipticVector eclipticOfDate(double jdTT, double x, double y, double z) {
    double rm[3][3];
    eraEcm06(std::floor(jdTT), jdTT - std::floor(jdTT), rm);
    return toEcliptic(rm, {x, y, z});
}

Viewpoint viewpointOf(const EclipticVector& v) {
    Viewpoint out;
    out.distance = length(v);
    out.longitude = std::atan2(v.y, v.x) * kDegreesPerRadian;
    out.latitude = std::atan2(v.z, std::hypot(v.x, v.y)) * kDegreesPerRadian;
    return out;
}

namespace {

/// The ray from `source` through `satellite` against the spheroid, in the
/// units and frame of shadowPoint.
struct Meeting {
    /// Where the ray first meets the planet beyond the satellite, if it does.
    std::optional<EclipticVector> point;
    /// b^2 - a c of the meeting, about 2 (1 - the ray's least distance from
    /// the centre) near the limb: positive while the ray enters the planet;
    /// +1 where the satellite is not between the source and the planet.
    double discriminant = 1;
};

Meeting meetSpheroid(const EclipticVector& source, const EclipticVector& satellite,
                     const EclipticVector& pole) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double distance = length(satellite - source);
    if (!(distance > 0) || !std::isfinite(distance)) return {std::nullopt, nan};
    const EclipticVector ray = (1 / distance) * (satellite - source);
    // The points satellite + t ray on the spheroid: a t^2 + 2 b t + c = 0.
    const double sp = dot(satellite, pole), rp = dot(ray, pole);
    const double a = 1 + kOblateness * rp * rp;
    const double b = dot(satellite, ray) + kOblateness * sp * rp;
    const double c = dot(satellite, satellite) + kOblateness * sp * sp - 1;
    const double discriminant = b * b - a * c;
    if (!std::isfinite(discriminant)) return {std::nullopt, nan};
    // Outside the planet (c > 0) the two roots have one sign: positive,
    // the planet ahead along the ray, when b < 0.
    if (!(c > 0) || !(b < 0)) return {std::nullopt, -1};
    if (!(discriminant > 0)) return {std::nullopt, discriminant};
    // The nearer root, written without the difference of close numbers.
    const double t = c / (-b + std::sqrt(discriminant));
    return {satellite + t * ray, discriminant};
}

/// The cosine of the target's zenith distance at a point of the surface:
/// positive when the target is above the tangent plane there.
double elevationCosine(const EclipticVector& surface, const EclipticVector& target,
                       const EclipticVector& pole) {
    // The spheroid's outward normal: the gradient of its equation.
    const EclipticVector normal = surface + (kOblateness * dot(surface, pole)) * pole;
    const EclipticVector toTarget = target - surface;
    return dot(normal, toTarget) / (length(normal) * length(toTarget));
}

}  // namespace

std::optional<EclipticVector> shadowPoint(const EclipticVector& sun,
                                          const EclipticVector& satellite,
                                          const EclipticVector& pole) {
    return meetSpheroid(sun, satellite, pole).point;
}

double sightMargin(const EclipticVector& source, const EclipticVector& satellite,
                   const EclipticVector& target, const EclipticVector& pole) {
    const Meeting m = meetSpheroid(source, satellite, pole);
    if (!m.point) return -m.discriminant;
    const double elevation = elevationCosine(*m.point, target, pole);
    if (!std::isfinite(elevation)) return std::numeric_limits<double>::quiet_NaN();
    // Inside the limb the discriminant is positive: the larger of the two
    // is the elevation's, and at the limb it goes to whichever is larger.
    return std::fmax(-m.discriminant, -elevation);
}

bool facesViewer(const EclipticVector& surface, const EclipticVector& viewer,
                 const EclipticVector& pole) {
    return elevationCosine(surface, viewer, pole) > 0;
}

SatelliteScene satelliteScene(double jdTT, const JupiterPlaces& places, bool withShadowsSeen) {
    const GalileanPositions e5 = galileanE5(jdTT - places.lightTime);
    const Viewpoint earth = viewpointOf(places.geocentric);
    const Viewpoint sun = viewpointOf(places.heliocentric);
    const EclipticVector jupiterVelocity = kE5RadiiPerAu * places.velocity;  // E5 radii a day
    // The Sun and the Earth from Jupiter, IAU radii.
    const EclipticVector sunFromJupiter = -kIauRadiiPerAu * places.heliocentric;
    const EclipticVector earthFromJupiter = -kIauRadiiPerAu * places.geocentric;

    // First the offsets as they stand at Jupiter's instant, for the depths
    // Z (Earth) and Zs (Sun) that set each satellite's light-time shift.
    const SkyOffsets fromEarth0 = projectToSky(e5.satellite, e5.pole, earth);
    const SkyOffsets fromSun0 = projectToSky(e5.satellite, e5.pole, sun);
    std::array<EclipticVector, 4> seen{}, casting{}, inShadow{};
    for (std::size_t i = 0; i < 4; ++i) {
        const EclipticVector& s = e5.satellite[i];
        const EclipticVector orbital = e5.meanMotion[i] * cross(e5.pole, s);
        // Seen from the Earth Z radii of light later than Jupiter's centre,
        // and Jupiter's own motion over that time (planetary aberration).
        const double dtEarth = -fromEarth0.Z[i] * kLightDaysPerE5Radius;
        // Light between the satellite and the planet along the Sun's ray.
        const double dtSun = fromSun0.Z[i] * kLightDaysPerE5Radius;
        seen[i] = s + dtEarth * (orbital + jupiterVelocity);
        // The shadow on the disk now was cast -Zs radii of light ago.
        casting[i] = s + dtSun * (orbital + jupiterVelocity);
        // The satellite as the Earth sees it, in the shadow the planet cast
        // Zs radii of light earlier.
        inShadow[i] = s + dtEarth * orbital + dtSun * jupiterVelocity;
    }
    const SkyOffsets fromEarth = projectToSky(seen, e5.pole, earth);
    const SkyOffsets shadows = projectToSky(casting, e5.pole, sun);
    const SkyOffsets eclipsed = projectToSky(inShadow, e5.pole, sun);

    // The shadows' points on the planet, seen from the Earth as the
    // satellites are (in E5's radii for projectToSky).
    std::array<EclipticVector, 4> shadowPoints{};
    std::array<bool, 4> hasPoint{};
    for (std::size_t i = 0; i < 4 && withShadowsSeen; ++i) {
        const auto point = shadowPoint(sunFromJupiter, kE5ToIauRadii * casting[i], e5.pole);
        hasPoint[i] = point.has_value();
        if (point) shadowPoints[i] = (1 / kE5ToIauRadii) * *point;
    }
    const SkyOffsets shadowsSeen =
        withShadowsSeen ? projectToSky(shadowPoints, e5.pole, earth) : SkyOffsets{};

    SatelliteScene out;
    out.earthDeclination = fromEarth.declination;
    out.sunDeclination = shadows.declination;
    const double earthPolar = outlinePolarRadius(out.earthDeclination);
    const double sunPolar = outlinePolarRadius(out.sunDeclination);
    for (std::size_t i = 0; i < 4; ++i) {
        SatelliteView& v = out.satellite[i];
        v.X = fromEarth.X[i] * kE5ToIauRadii;
        v.Y = fromEarth.Y[i] * kE5ToIauRadii;
        v.Z = fromEarth.Z[i] * kE5ToIauRadii;
        v.Xs = shadows.X[i] * kE5ToIauRadii;
        v.Ys = shadows.Y[i] * kE5ToIauRadii;
        v.Zs = shadows.Z[i] * kE5ToIauRadii;
        const double onDisk = outlineMargin(v.X, v.Y, earthPolar);
        // In front of the disk as it is lit: the line from the Earth
        // through the satellite's centre meets the planet where the Sun is
        // up, as the published tables time transits.
        v.transitMargin =
            sightMargin(earthFromJupiter, kE5ToIauRadii * seen[i], sunFromJupiter, e5.pole);
        v.occultationMargin = sidedMargin(onDisk, v.Z, false);
        v.shadowTransitMargin =
            sightMargin(sunFromJupiter, kE5ToIauRadii * casting[i], earthFromJupiter, e5.pole);
        // In the shadow the rays from the Sun's centre tangent to the
        // disk cast: the projection from the Sun's centre puts it inside
        // the outline.
        const double xe = eclipsed.X[i] * kE5ToIauRadii, ye = eclipsed.Y[i] * kE5ToIauRadii;
        v.eclipseMargin = sidedMargin(outlineMargin(xe, ye, sunPolar), eclipsed.Z[i], false);
        v.transit = v.transitMargin < 0;
        v.occultation = v.occultationMargin < 0;
        v.shadowTransit = v.shadowTransitMargin < 0;
        v.eclipse = v.eclipseMargin < 0;
        v.onDisk = {v.X, v.Y / earthPolar};
        v.shadowOnDisk = {v.Xs, v.Ys / sunPolar};
        v.inShadow = {xe, ye / sunPolar};
        v.hasShadowPoint = hasPoint[i];
        const double nan = std::numeric_limits<double>::quiet_NaN();
        v.shadowSeenX = hasPoint[i] ? shadowsSeen.X[i] * kE5ToIauRadii : nan;
        v.shadowSeenY = hasPoint[i] ? shadowsSeen.Y[i] * kE5ToIauRadii : nan;
    }
    return out;
}

}  // namespace tavrel::eph
