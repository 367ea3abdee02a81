// DIAMETRO: Jupiter's apparent equatorial diameter at 0h UT of the date.

#include <gtest/gtest.h>

#include <limits>

#include "ephemeris/diameter.h"
#include "ephemeris/horizon.h"

namespace {

using tavrel::eph::apparentDiameter;

TEST(Diameter, PlausibleThroughTheSynodicPeriod) {
    struct Case {
        const char* name;
        double D, M, Y;
        double arcsec;     // reference
        double tolerance;  // arcsec
    };
    // Opposition of 2022 September 26, the closest since 1963: 49.9" (Sky &
    // Telescope, "Jupiter's exceptionally close opposition", 2022); conjunction of 2023 April 11:
    // libnova 0.16 (VSOP87 distance) 33.06"; opposition of 2023 November 3: libnova 49.44".
    const Case cases[] = {
        {"opposition 2022-09-26", 26, 9, 2022, 49.9, 0.3},
        {"conjunction 2023-04-11", 11, 4, 2023, 33.06, 0.3},
        {"opposition 2023-11-03", 3, 11, 2023, 49.44, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arcsec = apparentDiameter(c.D, c.M, c.Y);
        ASSERT_TRUE(arcsec.has_value());
        EXPECT_NEAR(*arcsec, c.arcsec, c.tolerance);
    }
}

TEST(Diameter, FollowsTheDateNumberAsTheBoxesCarryIt) {
    // Day 32 of January is 1 February; day 0 of March the last of February.
    EXPECT_EQ(apparentDiameter(32, 1, 2024), apparentDiameter(1, 2, 2024));
    EXPECT_EQ(apparentDiameter(0, 3, 2024), apparentDiameter(29, 2, 2024));
    // Near quadrature the distance changes quickly: consecutive days differ.
    EXPECT_NE(apparentDiameter(1, 2, 2024), apparentDiameter(2, 2, 2024));
}

TEST(Diameter, DatesWithoutAPlaceHaveNoValue) {
    const double big = std::numeric_limits<double>::max();
    for (double year : {big, -big, 1e6}) {
        SCOPED_TRACE(year);
        EXPECT_FALSE(apparentDiameter(1, 1, year).has_value());
    }
    EXPECT_FALSE(apparentDiameter(big, 1, 2024).has_value());
}

TEST(Diameter, TheDatesHorizonKeepsTheDistanceOfTheDiameter) {
    // The distance kept with a date's horizon gives the diameter of the date,
    // whatever the site and the reference, even where the site gives no
    // horizon at all, and no diameter where the date has no place.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double D, M, Y;
        tavrel::eph::Site site;
    } cases[] = {
        {"Rome, an opposition", 26, 9, 2022, {12, 30, 41, 54}},
        {"Tromso, a conjunction", 11, 4, 2023, {18, 57, 69, 39}},
        {"a site with no longitude", 3, 11, 2023, {nan, 0, 45, 0}},
        {"a date with no place", 1, 1, 1e6, {12, 30, 41, 54}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const float fuso : {-1.0f, 0.0f, 1.0f}) {
            const auto date = tavrel::eph::horizonOfDate(c.D, c.M, c.Y, fuso, c.site);
            EXPECT_EQ(tavrel::eph::apparentDiameterAtDistance(date.jupiterDistance),
                      apparentDiameter(c.D, c.M, c.Y));
        }
    }
}

}  // namespace
