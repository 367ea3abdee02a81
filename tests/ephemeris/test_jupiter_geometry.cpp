// Jupiter's places (ERFA's Earth, VSOP87's Jupiter) against
// astronomy-engine's, the tabulated places against the direct ones, the
// range of dates, and where a satellite's shadow meets the planet and
// whether the Earth sees it there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/jupiter_geometry.h"

namespace {

using tavrel::eph::eclipticOfDate;
using tavrel::eph::EclipticVector;
using tavrel::eph::facesViewer;
using tavrel::eph::interpolatePlaces;
using tavrel::eph::jupiterPlaces;
using tavrel::eph::kJ2000;
using tavrel::eph::kPreciseMaxDaysFromJ2000;
using tavrel::eph::shadowPoint;
using tavrel::eph::sightMargin;
using tavrel::eph::tabulatePlaces;

constexpr double kArcsecondsPerRadian = 206264.806;

double angleBetween(const EclipticVector& a, const EclipticVector& b) {
    const double c[3] = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double d = a.x * b.x + a.y * b.y + a.z * b.z;
    return std::atan2(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), d) * kArcsecondsPerRadian;
}

struct PlanetRow {
    double jd = 0;
    EclipticVector geocentric, heliocentric;
};

std::vector<PlanetRow> readPlanets() {
    std::ifstream in(std::string(TAVREL_TEST_DATA_DIR) + "/precise/planets.txt");
    std::vector<PlanetRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        double jd, gx, gy, gz, hx, hy, hz;
        s >> jd >> gx >> gy >> gz >> hx >> hy >> hz;
        if (!s) continue;
        rows.push_back({jd, eclipticOfDate(jd, gx, gy, gz), eclipticOfDate(jd, hx, hy, hz)});
    }
    return rows;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

TEST(JupiterPlaces, AgreeWithAstronomyEngineOver1990To2040) {
    // astronomy-engine's VSOP87 places (planets.txt, every 20 days) against
    // eraEpv00's Earth and the same cut VSOP87 for Jupiter
    // (vsop87_jupiter.h), both with the light time, seen from the Earth's
    // centre: the series written out right and turned into the same frame,
    // and the two Earths. What matters for the satellites is the direction: an error of
    // e radians in the line of sight moves a satellite Z radii deep by Z e
    // radii against the disk; in the Sun's direction, the shadows likewise.
    const auto rows = readPlanets();
    ASSERT_GT(rows.size(), 900u);
    std::vector<double> geo, helio, distance;
    for (const PlanetRow& row : rows) {
        const auto p = jupiterPlaces(row.jd);
        ASSERT_TRUE(p) << row.jd;
        geo.push_back(angleBetween(p->geocentric, row.geocentric));
        helio.push_back(angleBetween(p->heliocentric, row.heliocentric));
        distance.push_back(std::fabs(length(p->geocentric) - length(row.geocentric)) * 149597870.7);
    }
    std::printf(
        "Here - astronomy-engine, 1990-2040 (%zu instants): line of sight from the "
        "Earth median %.1f\" 95%% %.1f\" max %.1f\"; from the Sun median %.1f\" 95%% "
        "%.1f\" max %.1f\"; distance max %.0f km\n",
        rows.size(), percentile(geo, 0.5), percentile(geo, 0.95), percentile(geo, 1),
        percentile(helio, 0.5), percentile(helio, 0.95), percentile(helio, 1),
        percentile(distance, 1));
    // Measured: from the Earth median 0.2", 95 % 0.4", max 0.7" (the two
    // Earths and the light time); from the Sun 0.0" (the same series, so
    // what is left is the frame's and the interpolation's); distance within
    // 1 800 km. With eraPlan94's Jupiter they were 15.8", 35.4", 53.3" from
    // the Earth, 16.1", 34.9", 45.8" from the Sun, 100 000 km: the error that
    // moved the slow mutual events by minutes (data/mutual/README.md). A
    // frame or time-scale slip, or a term written wrong, would cost arc
    // seconds or more.
    EXPECT_LT(percentile(geo, 0.5), 0.5);
    EXPECT_LT(percentile(geo, 1), 1.5);
    EXPECT_LT(percentile(helio, 1), 0.1);
    EXPECT_LT(percentile(distance, 1), 3000);
}

TEST(JupiterPlaces, TabulatedPlacesFollowTheDirectOnes) {
    // A month's table, read between its nodes: within a metre (a
    // satellite moves by that in a tenth of a millisecond).
    constexpr double kFrom = 2457389.3, kTo = kFrom + 31;
    const auto table = tabulatePlaces(kFrom, kTo);
    ASSERT_TRUE(table);
    std::vector<double> instants = {kFrom, kTo};
    for (double jd = kFrom; jd <= kTo; jd += 0.3791) instants.push_back(jd);
    // A table of one instant serves that instant.
    const auto single = tabulatePlaces(kTo, kTo);
    ASSERT_TRUE(single);
    EXPECT_NEAR(interpolatePlaces(*single, kTo).lightTime, jupiterPlaces(kTo)->lightTime, 1e-9);
    for (double jd : instants) {
        const auto direct = jupiterPlaces(jd);
        ASSERT_TRUE(direct);
        const auto read = interpolatePlaces(*table, jd);
        const EclipticVector d{read.geocentric.x - direct->geocentric.x,
                               read.geocentric.y - direct->geocentric.y,
                               read.geocentric.z - direct->geocentric.z};
        const EclipticVector h{read.heliocentric.x - direct->heliocentric.x,
                               read.heliocentric.y - direct->heliocentric.y,
                               read.heliocentric.z - direct->heliocentric.z};
        EXPECT_LT(length(d) * 1.496e11, 1.0) << jd;
        EXPECT_LT(length(h) * 1.496e11, 1.0) << jd;
        EXPECT_NEAR(read.lightTime, direct->lightTime, 1e-9) << jd;
    }
}

TEST(JupiterPlaces, GivesNothingOutsideItsYears) {
    const double first = kJ2000 - kPreciseMaxDaysFromJ2000;
    const double last = kJ2000 + kPreciseMaxDaysFromJ2000;
    struct Case {
        const char* name;
        double jd;
        bool placed;
    };
    const Case cases[] = {
        {"the first instant, about 1000 January", first, true},
        {"the last, about 3000 January", last, true},
        {"a second before the first", first - 1.0 / 86400, false},
        {"a second after the last", last + 1.0 / 86400, false},
        {"year 9999", 5373484.5, false},
        {"year -4000", 260423.5, false},
        {"the calendar reform, 1582 October 15", 2299160.5, true},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
        {"infinity", std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jupiterPlaces(c.jd).has_value(), c.placed) << c.name;
    }
    // A table must lie wholly inside, with its spare node.
    EXPECT_FALSE(tabulatePlaces(last - 1, last));
    EXPECT_TRUE(tabulatePlaces(last - 2, last - 1));
    EXPECT_FALSE(tabulatePlaces(kJ2000 + 1, kJ2000));
}

constexpr double kPolar = tavrel::eph::kJupiterPolarRatio;

/// v turned by `degrees` about the x axis.
EclipticVector turnedAboutX(const EclipticVector& v, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180;
    return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}

TEST(ShadowPoint, IsWhereTheRayFromTheSunThroughTheSatelliteMeetsTheSpheroid) {
    // Rays along +x in a frame whose pole is +z (and the same turned 30
    // degrees about the ray, the pole with it): where they meet the
    // spheroid x^2 + y^2 + (z / 0.9351)^2 = 1 first, worked by hand.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const EclipticVector north{0, 0, 1};
    struct Case {
        const char* name;
        EclipticVector sun, satellite;
        std::optional<EclipticVector> point;
    };
    const Case cases[] = {
        {"a ray in the equator's plane",
         {-1e4, 0.6, 0},
         {-6, 0.6, 0},
         EclipticVector{-0.8, 0.6, 0}},
        {"a ray at 0.6 of the polar radius",
         {-1e4, 0, 0.6 * kPolar},
         {-6, 0, 0.6 * kPolar},
         EclipticVector{-0.8, 0, 0.6 * kPolar}},
        {"a ray north of the flattened pole, which a sphere would stop",
         {-1e4, 0, 0.95},
         {-6, 0, 0.95},
         std::nullopt},
        {"a ray passing beside the equator", {-1e4, 1.01, 0}, {-6, 1.01, 0}, std::nullopt},
        {"the satellite beyond the planet from the Sun", {-1e4, 0.6, 0}, {6, 0.6, 0}, std::nullopt},
        {"the satellite inside the planet", {-1e4, 0, 0}, {-0.5, 0, 0}, std::nullopt},
        {"the satellite at the Sun", {-1e4, 0, 0}, {-1e4, 0, 0}, std::nullopt},
        {"a satellite not a number", {-1e4, 0, 0}, {nan, 0, 0}, std::nullopt},
        {"the Sun at infinity",
         {-std::numeric_limits<double>::infinity(), 0, 0},
         {-6, 0, 0},
         std::nullopt},
    };
    for (const double tilt : {0.0, 30.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tilt > 0 ? ", the pole tilted" : ""));
            const auto point =
                shadowPoint(turnedAboutX(c.sun, tilt), turnedAboutX(c.satellite, tilt),
                            turnedAboutX(north, tilt));
            ASSERT_EQ(point.has_value(), c.point.has_value());
            if (!point) continue;
            const EclipticVector expected = turnedAboutX(*c.point, tilt);
            EXPECT_NEAR(point->x, expected.x, 1e-9);
            EXPECT_NEAR(point->y, expected.y, 1e-9);
            EXPECT_NEAR(point->z, expected.z, 1e-9);
        }
    }
    // A pole not a number gives none.
    EXPECT_FALSE(shadowPoint({-1e4, 0, 0}, {-6, 0, 0}, {nan, 0, 0}));
}

TEST(ShadowPoint, IsOnTheDiskWhereTheEarthSeesItFromItsSide) {
    // The Sun far along -x, the Earth 10 degrees round towards +y (a phase
    // angle near the largest Jupiter shows): on the +y side the Earth sees
    // past the terminator, which lies on its disk; on the -y side the lit
    // planet runs on behind the limb the Earth sees. Satellites sunward at
    // (-6, y, z), the shadow's point some y radii from the Sun's line.
    constexpr double kPhase = 10 * 3.14159265358979323846 / 180;
    const EclipticVector north{0, 0, 1};
    const EclipticVector sun{-1e4, 0, 0};
    const EclipticVector earth{-8e3 * std::cos(kPhase), 8e3 * std::sin(kPhase), 0};
    struct Case {
        const char* name;
        double y, z;
        bool seen;
    };
    const Case cases[] = {
        {"the shadow on the centre of the disk", 0, 0, true},
        {"near the lit limb, 76 degrees from the Sun's point", -0.97, 0, true},
        {"lit, 82 degrees round, behind the limb the Earth sees", -0.99, 0, false},
        {"82 degrees round the other way, inside the terminator", 0.99, 0, true},
        {"past the terminator, no shadow", 1.01, 0, false},
        {"near the pole, seen", 0, 0.9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto point = shadowPoint(sun, {-6, c.y, c.z}, north);
        EXPECT_EQ(point && facesViewer(*point, earth, north), c.seen);
    }

    // On the flattened planet the limb is where the viewer's line grazes the
    // spheroid, not the sphere through the point: a point at 0.6 of the
    // polar radius seen from slightly above the plane square to its radius
    // is hidden, and seen from a little higher.
    const EclipticVector point{-0.8, 0, 0.6 * kPolar};
    const EclipticVector squareToRadius{-0.6 * kPolar, 0, -0.8};
    const auto viewer = [&](double up) {
        return EclipticVector{1e4 * (squareToRadius.x + up * point.x), 0,
                              1e4 * (squareToRadius.z + up * point.z)};
    };
    EXPECT_FALSE(facesViewer(point, viewer(0.05), north));
    EXPECT_TRUE(facesViewer(point, viewer(0.15), north));
    EXPECT_FALSE(facesViewer(point, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, north));
}

TEST(SightMargin, IsNegativeWhereTheTestHoldsAndCrossesZeroAtItsEdges) {
    // The Sun far along -x, the Earth 10 degrees round towards +y, and
    // satellites 6 radii out in Jupiter's equator towards one of
    // them, at an offset p across its line of sight (in the equator, to its
    // right). From the Earth the terminator lies 1 - cos 10 degrees inside
    // the limb, at p = -cos 10 degrees: the sliver beyond it is dark. From
    // the Sun the limb the Earth sees lies likewise at p = +cos 10 degrees:
    // a shadow beyond it falls where the Earth does not see it.
    constexpr double kPhase = 10 * 3.14159265358979323846 / 180;
    const double edge = std::cos(kPhase);
    const EclipticVector north{0, 0, 1};
    // Far enough that the lines of sight are parallel to within 1e-7.
    const EclipticVector sun{-1e8, 0, 0};
    const EclipticVector earth{-8e7 * std::cos(kPhase), 8e7 * std::sin(kPhase), 0};
    const auto satellite = [](const EclipticVector& viewer, double p) {
        const double n = length(viewer);
        const EclipticVector toward{viewer.x / n, viewer.y / n, 0};
        return EclipticVector{6 * toward.x - p * toward.y, 6 * toward.y + p * toward.x, 0};
    };
    const auto transit = [&](double p) {
        return sightMargin(earth, satellite(earth, p), sun, north);
    };
    const auto shadow = [&](double p) { return sightMargin(sun, satellite(sun, p), earth, north); };
    struct Case {
        const char* name;
        double p;
        bool transit, shadow;
    };
    const Case cases[] = {
        {"before the centre", 0, true, true},
        {"inside the terminator, inside the limb the Earth sees", -0.98, true, true},
        {"the transit over the dark sliver, the shadow near the limb", -0.99, false, true},
        {"beside the planet", -1.01, false, false},
        {"inside the limb, inside the limb the Earth sees", 0.98, true, true},
        {"the transit near the lit limb, the shadow behind the limb", 0.99, true, false},
        {"beside the planet, the other side", 1.01, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(transit(c.p) < 0, c.transit);
        EXPECT_EQ(shadow(c.p) < 0, c.shadow);
    }
    // At each edge the margin changes sign and is small on either side:
    // a root finder's function.
    struct Edge {
        const char* name;
        bool ofTransit;
        double p;
    };
    const Edge edges[] = {
        {"a transit at the terminator", true, -edge},
        {"a transit at the lit limb", true, 1},
        {"a shadow at the limb the Earth sees", false, edge},
        {"a shadow at the limb the Sun sees", false, -1},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        const auto margin = [&](double p) { return e.ofTransit ? transit(p) : shadow(p); };
        const double a = margin(e.p - 1e-4), b = margin(e.p + 1e-4);
        EXPECT_LT(a * b, 0);
        EXPECT_LT(std::fabs(a), 0.01);
        EXPECT_LT(std::fabs(b), 0.01);
    }
    // A satellite not a number has no margin.
    EXPECT_TRUE(std::isnan(
        sightMargin(earth, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, sun, north)));
}

}  // namespace
