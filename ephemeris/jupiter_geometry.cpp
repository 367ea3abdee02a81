#include "ephemeris/jupiter_geometry.h"

#include <erfa.h>

#include <cmath>
#include <cstddef>

#include "ephemeris/angles.h"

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
/// ERFA's number of Jupiter.
constexpr int kErfaJupiter = 5;
/// Light-time iterations: each divides the error by about 10^4.
constexpr int kLightTimeIterations = 3;

/// ERFA's J2000 equatorial vector to the ecliptic of the date.
EclipticVector toEcliptic(double rm[3][3], double p[3]) {
    double q[3];
    eraRxp(rm, p, q);
    return {q[0], q[1], q[2]};
}

/// The outline of the oblate disk seen from a jovicentric declination:
/// its polar semi-axis, equatorial radii.
double outlinePolarRadius(double declinationDeg) {
    const double s = std::sin(declinationDeg / kDegreesPerRadian);
    const double c = std::cos(declinationDeg / kDegreesPerRadian);
    return std::sqrt(kJupiterPolarRatio * kJupiterPolarRatio * c * c + s * s);
}

bool insideOutline(double X, double Y, double polar) {
    const double y = Y / polar;
    return X * X + y * y < 1;
}

}  // namespace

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
    const EclipticVector earth = toEcliptic(rm, pvh[0]);

    JupiterPlaces out;
    double pv[2][3];
    for (int i = 0; i <= kLightTimeIterations; ++i) {
        if (eraPlan94(whole, part - out.lightTime, kErfaJupiter, pv) < 0) return std::nullopt;
        out.heliocentric = toEcliptic(rm, pv[0]);
        out.geocentric = out.heliocentric - earth;
        if (i < kLightTimeIterations) out.lightTime = length(out.geocentric) * kLightDaysPerAu;
    }
    out.velocity = toEcliptic(rm, pv[1]);
    return out;
}

std::optional<PlacesTable> tabulatePlaces(double fromTT, double toTT) {
    if (!(fromTT <= toTT)) return std::nullopt;
    PlacesTable table;
    table.firstJD = fromTT - kPlacesStepDays;
    // Nodes from a step before fromTT to two steps after toTT: the four
    // around any instant of the stretch.
    const auto count = static_cast<std::size_t>(std::ceil((toTT - fromTT) / kPlacesStepDays)) + 4;
    if (!inPreciseRange(table.firstJD) ||
        !inPreciseRange(table.firstJD + static_cast<double>(count - 1) * kPlacesStepDays))
        return std::nullopt;
    table.nodes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto p = jupiterPlaces(table.firstJD + static_cast<double>(i) * kPlacesStepDays);
        if (!p) return std::nullopt;
        table.nodes.push_back(*p);
    }
    return table;
}

JupiterPlaces interpolatePlaces(const PlacesTable& table, double jdTT) {
    // The four nodes around jdTT: k-1, k, k+1, k+2 with node k at or before.
    const double x = (jdTT - table.firstJD) / kPlacesStepDays;
    const double last = static_cast<double>(table.nodes.size()) - 3;
    const double k = std::fmin(std::fmax(std::floor(x), 1.0), last);
    const auto i = static_cast<std::size_t>(k);
    const double u = x - k;  // 0..1 between node k and k+1
    // Lagrange weights for the nodes at -1, 0, 1, 2.
    const double w[4] = {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
                         -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
    JupiterPlaces out;
    const auto mix = [&](EclipticVector JupiterPlaces::*member) {
        EclipticVector v;
        for (std::size_t j = 0; j < 4; ++j) v = v + w[j] * (table.nodes[i - 1 + j].*member);
        return v;
    };
    out.geocentric = mix(&JupiterPlaces::geocentric);
    out.heliocentric = mix(&JupiterPlaces::heliocentric);
    out.velocity = mix(&JupiterPlaces::velocity);
    for (std::size_t j = 0; j < 4; ++j) out.lightTime += w[j] * table.nodes[i - 1 + j].lightTime;
    return out;
}

EclipticVector eclipticOfDate(double jdTT, double x, double y, double z) {
    double rm[3][3];
    eraEcm06(std::floor(jdTT), jdTT - std::floor(jdTT), rm);
    double p[3] = {x, y, z};
    return toEcliptic(rm, p);
}

Viewpoint viewpointOf(const EclipticVector& v) {
    Viewpoint out;
    out.distance = length(v);
    out.longitude = std::atan2(v.y, v.x) * kDegreesPerRadian;
    out.latitude = std::atan2(v.z, std::hypot(v.x, v.y)) * kDegreesPerRadian;
    return out;
}

std::optional<EclipticVector> shadowPoint(const EclipticVector& sun,
                                          const EclipticVector& satellite,
                                          const EclipticVector& pole) {
    const double distance = length(satellite - sun);
    if (!(distance > 0) || !std::isfinite(distance)) return std::nullopt;
    const EclipticVector ray = (1 / distance) * (satellite - sun);
    // The points satellite + t ray on the spheroid: a t^2 + 2 b t + c = 0.
    const double sp = dot(satellite, pole), rp = dot(ray, pole);
    const double a = 1 + kOblateness * rp * rp;
    const double b = dot(satellite, ray) + kOblateness * sp * rp;
    const double c = dot(satellite, satellite) + kOblateness * sp * sp - 1;
    // Outside the planet (c > 0) the two roots have one sign: positive,
    // the planet ahead along the ray, when b < 0.
    const double discriminant = b * b - a * c;
    if (!(c > 0) || !(b < 0) || !(discriminant > 0)) return std::nullopt;
    // The nearer root, written without the difference of close numbers.
    const double t = c / (-b + std::sqrt(discriminant));
    return satellite + t * ray;
}

bool facesViewer(const EclipticVector& surface, const EclipticVector& viewer,
                 const EclipticVector& pole) {
    // The spheroid's outward normal: the gradient of its equation.
    const EclipticVector normal = surface + (kOblateness * dot(surface, pole)) * pole;
    return dot(normal, viewer - surface) > 0;
}

SatelliteScene satelliteScene(double jdTT, const JupiterPlaces& places) {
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
        const bool onDisk = insideOutline(v.X, v.Y, earthPolar);
        v.transit = onDisk && v.Z < 0;
        v.occultation = onDisk && v.Z > 0;
        const auto shadow = shadowPoint(sunFromJupiter, kE5ToIauRadii * casting[i], e5.pole);
        v.shadowTransit = shadow && facesViewer(*shadow, earthFromJupiter, e5.pole);
        // In the shadow the rays from the Sun's centre tangent to the
        // disk cast: the projection from the Sun's centre puts it inside
        // the outline.
        v.eclipse = eclipsed.Z[i] > 0 && insideOutline(eclipsed.X[i] * kE5ToIauRadii,
                                                       eclipsed.Y[i] * kE5ToIauRadii, sunPolar);
    }
    return out;
}

}  // namespace tavrel::eph
