// Delta T by the polynomials of Espenak and Meeus: the values the NASA
// eclipse pages publish beside them, the joins of the pieces, the range and
// the dates as Julian Days.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/delta_t.h"

namespace {

using tavrel::eph::decimalYearOf;
using tavrel::eph::espenakMeeusDeltaT;
using tavrel::eph::espenakMeeusDeltaTForJulianDay;

// The values of Delta T, seconds, that the NASA eclipse pages tabulate
// beside the polynomials ("Delta T", tables 1 and 2 of the Five Millennium
// Canon, eclipse.gsfc.nasa.gov/SEhelp/deltaT.html): before 1950 the
// historical values of Morrison and Stephenson (2004), rounded as the
// table rounds them; from 1955 on the measured values. The tolerance is the
// table's rounding or the polynomials' stated fit, whichever is larger (the
// source: the -500 to +500 piece within 4 s of table 1).
TEST(EspenakMeeusDeltaT, MatchesThePublishedTableValues) {
    const struct {
        const char* name;
        double year, published, tolerance;
    } cases[] = {
        {"-500 (table 1, changed to 17203.7 by the source)", -500, 17203.7, 4},
        {"0 (table 1)", 0, 10580, 4},
        {"500 (table 1)", 500, 5710, 4},
        {"1000 (table 1)", 1000, 1570, 5},
        {"1500 (table 1)", 1500, 200, 5},
        {"1600 (table 1)", 1600, 120, 1},
        {"1700 (table 1)", 1700, 9, 1},
        {"1800 (table 1)", 1800, 14, 1},
        {"1900 (table 1)", 1900, -3, 1},
        {"1950 (table 1)", 1950, 29, 0.5},
        {"1970 (table 2, measured)", 1970, 40.2, 0.5},
        {"1990 (table 2, measured)", 1990, 56.9, 0.2},
        {"2000 (table 2, measured)", 2000, 63.8, 0.2},
        {"2005 (table 2, measured)", 2005, 64.7, 0.2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(espenakMeeusDeltaT(c.year), c.published, c.tolerance) << c.name;
}

// Each piece takes over where the one before leaves off, within the small
// jumps the source leaves (the largest, at 1600, a quarter of a second).
TEST(EspenakMeeusDeltaT, PiecesJoinAtTheirBoundaries) {
    const double joins[] = {-500, 500,  1600, 1700, 1800, 1860, 1900,
                            1920, 1941, 1961, 1986, 2005, 2050, 2150};
    constexpr double before = 1e-9, jump = 0.5;
    for (const double y : joins)
        EXPECT_NEAR(espenakMeeusDeltaT(y - before), espenakMeeusDeltaT(y), jump) << y;
}

TEST(EspenakMeeusDeltaT, NoValueOutsideTheRangeOrForNonFiniteInput) {
    const double none[] = {-1999.5, 3000.5, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
    for (const double y : none) EXPECT_TRUE(std::isnan(espenakMeeusDeltaT(y))) << y;
    EXPECT_TRUE(std::isfinite(espenakMeeusDeltaT(-1999)));
    EXPECT_TRUE(std::isfinite(espenakMeeusDeltaT(3000)));
    // The long-term parabola at both ends: -20 + 32 u^2, u from 1820.
    EXPECT_NEAR(espenakMeeusDeltaT(3000), -20 + 32 * 11.8 * 11.8, 1e-6);
    EXPECT_NEAR(espenakMeeusDeltaT(-1999), -20 + 32 * 38.19 * 38.19, 1e-6);
}

TEST(EspenakMeeusDeltaT, JulianDaysGoThroughTheDecimalYear) {
    // 2000 January 1, 0h is 2000.0; 2016 January 7, 0h about 2016.02.
    EXPECT_DOUBLE_EQ(decimalYearOf(2451544.5), 2000.0);
    EXPECT_NEAR(decimalYearOf(2457394.5), 2016.016, 0.001);
    EXPECT_DOUBLE_EQ(espenakMeeusDeltaTForJulianDay(2451544.5), espenakMeeusDeltaT(2000.0));
    EXPECT_TRUE(
        std::isnan(espenakMeeusDeltaTForJulianDay(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
