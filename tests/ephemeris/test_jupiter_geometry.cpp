// Jupiter's places from ERFA against astronomy-engine's, the tabulated places
// against the direct ones, and the range of dates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/jupiter_geometry.h"

namespace {

using tavrel::eph::eclipticOfDate;
using tavrel::eph::EclipticVector;
using tavrel::eph::interpolatePlaces;
using tavrel::eph::jupiterPlaces;
using tavrel::eph::kJ2000;
using tavrel::eph::kPreciseMaxDaysFromJ2000;
using tavrel::eph::tabulatePlaces;

constexpr double kArcsecondsPerRadian = 206264.806;

double angleBetween(const EclipticVector& a, const EclipticVector& b) {
    const double c[3] = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double d = a.x * b.x + a.y * b.y + a.z * b.z;
    return std::atan2(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), d) * kArcsecondsPerRadian;
}

double length(const EclipticVector& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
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

TEST(JupiterPlaces, ErfaAgreesWithAstronomyEngineOver1990To2040) {
    // astronomy-engine's VSOP87 places (planets.txt, every 20 days) against
    // eraEpv00 + eraPlan94, both with the light time, seen from the Earth's
    // centre. What matters for the satellites is the direction: an error of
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
        "ERFA - astronomy-engine, 1990-2040 (%zu instants): line of sight from the "
        "Earth median %.1f\" 95%% %.1f\" max %.1f\"; from the Sun median %.1f\" 95%% "
        "%.1f\" max %.1f\"; distance max %.0f km\n",
        rows.size(), percentile(geo, 0.5), percentile(geo, 0.95), percentile(geo, 1),
        percentile(helio, 0.5), percentile(helio, 0.95), percentile(helio, 1),
        percentile(distance, 1));
    // Measured: from the Earth median 15.8", 95 % 35.4", max 53.3"; from the
    // Sun 16.1", 34.9", 45.8"; distance within 100 000 km. eraPlan94's
    // Jupiter is nearly all of it (its documented accuracy is some tens of
    // arc seconds); eraEpv00's Earth is good to 0.01". At the 95 % figure a
    // contact moves by Z e / v: some 4 s for Io, 8 s for Europa, 17 s for
    // Ganymede, 40 s for Callisto. The bounds keep a little room above the
    // measured figures; a frame or time-scale slip would cost arc minutes.
    EXPECT_LT(percentile(geo, 0.5), 20);
    EXPECT_LT(percentile(geo, 1), 60);
    EXPECT_LT(percentile(helio, 0.5), 20);
    EXPECT_LT(percentile(helio, 1), 60);
    EXPECT_LT(percentile(distance, 1), 120000);
}

TEST(JupiterPlaces, TabulatedPlacesFollowTheDirectOnes) {
    // A month's table, read between its nodes: within a few metres (a
    // satellite moves by that in a millisecond).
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
        EXPECT_LT(length(d) * 1.496e11, 5.0) << jd;
        EXPECT_LT(length(h) * 1.496e11, 5.0) << jd;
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

}  // namespace
