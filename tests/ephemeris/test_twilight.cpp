// Sole: the Sun's altitude at the site, and the twilight bands.
//
// Reference altitudes were computed independently with libnova 0.16 (VSOP87
// Sun precessed to the date, mean sidereal time at the instant): the Sun's
// place taken at 0h UT of the civil date, as Sole takes it, and the sidereal
// time of the instant itself.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/twilight.h"

namespace {

using tavrel::eph::bandColour;
using tavrel::eph::kNoSunAltitude;
using tavrel::eph::Rgb;
using tavrel::eph::Site;
using tavrel::eph::Sole;
using tavrel::eph::TwilightBand;
using tavrel::eph::twilightBand;

constexpr float kTU = -1.0f;
constexpr float kTM = 0.0f;
constexpr float kOE = 1.0f;

constexpr Site kRoma{12, 30, 41, 54};
constexpr Site kNewYork{-74, 0, 40, 42};

TEST(Sole, AgreesWithReferenceAltitudes) {
    struct Case {
        const char* name;
        double D, M, Y, ore, minuti;
        Site site;
        float fuso;
        double altitude;  // libnova, Sun at 0h UT of the date, degrees
    };
    const Case cases[] = {
        {"Roma, solstice, local noon: high", 21, 6, 2024, 12, 10, kRoma, kTM, 71.527},
        {"Roma, solstice, afternoon", 21, 6, 2024, 13, 0, kRoma, kTM, 68.784},
        {"Roma, solstice, 1:00 TM: below the horizon", 21, 6, 2024, 1, 0, kRoma, kTM, -23.721},
        {"Roma, winter, 0:30 TM: deep night", 15, 1, 2024, 0, 30, kRoma, kTM, -69.219},
        {"Roma, equinox, 15:00 TM", 21, 3, 2024, 15, 0, kRoma, kTM, 34.289},
        {"Roma, equinox, 15:00 TU", 21, 3, 2024, 15, 0, kRoma, kTU, 24.631},
        {"New York, 18:30 TU", 15, 3, 2024, 18, 30, kNewYork, kTU, 42.788},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Sole(c.D, c.M, c.Y, c.ore, c.minuti, c.site, c.fuso), c.altitude, 0.05);
    }
}

TEST(Sole, TheReferenceOffsetMovesTheInstant) {
    // Summer time is two hours ahead of Universal Time: the same clock time
    // is two hours earlier in UT, and the same instant gives the same value.
    const double oeAtNoon = Sole(21, 3, 2024, 12, 0, kRoma, kOE);
    EXPECT_EQ(oeAtNoon, Sole(21, 3, 2024, 10, 0, kRoma, kTU));
    EXPECT_EQ(oeAtNoon, Sole(21, 3, 2024, 11, 0, kRoma, kTM));
    // In the afternoon the Sun sinks: two hours earlier it stood higher.
    EXPECT_GT(Sole(21, 3, 2024, 15, 0, kRoma, kOE), Sole(21, 3, 2024, 15, 0, kRoma, kTU));
}

TEST(Sole, EarlyHoursUseTheSiderealTimeOfTheDayBefore) {
    // 00:30 TM on 15 January is 23:30 UT of the 14th: the sidereal time of that
    // instant with the Sun's place of 0h UT on the 15th. New York, where the
    // Sun is then sinking through twilight and the altitude is sensitive.
    const double early = Sole(15, 1, 2024, 0, 30, kNewYork, kTM);
    EXPECT_NEAR(early, -18.229, 0.05);  // libnova, Sun of the 15th at 14th 23:30 UT
    // Neither the Sun of the 14th at that instant nor 23:30 UT of the 15th.
    EXPECT_GT(std::fabs(early - Sole(14, 1, 2024, 23, 30, kNewYork, kTU)), 0.5);
    EXPECT_GT(std::fabs(early - Sole(15, 1, 2024, 23, 30, kNewYork, kTU)), 0.5);
}

TEST(Sole, SouthernSiteMinutesKeepTheirSign) {
    // -40 degrees and 30 minutes is 39.5 degrees south.
    const Site entered{18, 0, -40, 30};
    const Site meant{18, 0, -39.5, 0};
    const Site further{18, 0, -40.5, 0};
    const double h = Sole(21, 6, 2024, 12, 0, entered, kTU);
    EXPECT_EQ(h, Sole(21, 6, 2024, 12, 0, meant, kTU));
    EXPECT_NE(h, Sole(21, 6, 2024, 12, 0, further, kTU));
}

TEST(Sole, ExtremeInputsGiveAFiniteAltitude) {
    const double big = std::numeric_limits<double>::max();
    struct Case {
        const char* name;
        double D, M, Y, ore, minuti;
        Site site;
        bool defined;  // false: kNoSunAltitude
    };
    const Case cases[] = {
        {"year at the double limit", 1, 1, big, 12, 0, kRoma, false},
        {"hour at the double limit", 1, 1, 2024, big, big, kRoma, false},
        {"longitude beyond the double range", 1, 1, 2024, 12, 0, {big, big, 41, 54}, false},
        {"a year of a million", 1, 1, 1e6, 12, 0, kRoma, true},
        {"hour box of 1e9", 1, 1, 2024, 1e9, 0, kRoma, true},
        {"latitude of 90 degrees", 21, 6, 2024, 12, 0, {0, 0, 90, 0}, true},
        {"latitude of 1e300 degrees", 21, 6, 2024, 12, 0, {0, 0, 1e300, 0}, true},
        {"all zero boxes", 0, 0, 0, 0, 0, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double h = Sole(c.D, c.M, c.Y, c.ore, c.minuti, c.site, kTM);
        ASSERT_TRUE(std::isfinite(h));
        EXPECT_GE(h, -90.0);
        EXPECT_LE(h, 90.0);
        if (!c.defined) {
            EXPECT_EQ(h, kNoSunAltitude);
            EXPECT_EQ(twilightBand(h), TwilightBand::None);  // the sky is left as it was
        }
    }
}

TEST(TwilightBands, ThresholdsAreStrict) {
    struct Case {
        double h;
        TwilightBand band;
    };
    const Case cases[] = {
        {90.0, TwilightBand::Giorno},
        {-0.79, TwilightBand::Giorno},
        {-0.8, TwilightBand::None},
        {-0.81, TwilightBand::CrepuscoloCivile},
        {-6.79, TwilightBand::CrepuscoloCivile},
        {-6.8, TwilightBand::None},
        {-6.81, TwilightBand::CrepuscoloNautico},
        {-12.79, TwilightBand::CrepuscoloNautico},
        {-12.8, TwilightBand::None},
        {-12.81, TwilightBand::CrepuscoloAstronomico},
        {-18.79, TwilightBand::CrepuscoloAstronomico},
        {-18.8, TwilightBand::None},
        {-18.81, TwilightBand::Notte},
        {-90.0, TwilightBand::Notte},
        {std::numeric_limits<double>::quiet_NaN(), TwilightBand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(twilightBand(c.h), c.band);
    }
}

TEST(TwilightBands, Colours) {
    const struct {
        TwilightBand band;
        Rgb colour;
    } cases[] = {
        {TwilightBand::Giorno, {192, 192, 255}},
        {TwilightBand::CrepuscoloCivile, {128, 128, 255}},
        {TwilightBand::CrepuscoloNautico, {0, 0, 255}},
        {TwilightBand::CrepuscoloAstronomico, {0, 0, 192}},
        {TwilightBand::Notte, {0, 0, 128}},
        {TwilightBand::None, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.band));
        EXPECT_EQ(bandColour(c.band), c.colour);
    }
}

}  // namespace
