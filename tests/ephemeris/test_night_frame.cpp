// The night's frame: Jupiter's rising, culmination and setting and the Sun
// at -6, -12 and -18 degrees, against the views' own rules (Transito's
// times, the altitudes of the views' models on either side of each
// crossing), their order, and the nights that lack some of them (polar day
// and night, a northern summer night, Jupiter circumpolar or never up).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "ephemeris/events.h"
#include "ephemeris/horizon.h"
#include "ephemeris/night_frame.h"
#include "ephemeris/site.h"

namespace {

using tavrel::eph::NightFrame;
using tavrel::eph::NightFrameKind;
using tavrel::eph::NightFrameTime;
using tavrel::eph::NightRequest;
using tavrel::eph::Site;

constexpr float kUniversalTime = -1.0F;
constexpr double kSecondsPerDay = 86400;

/// A night from civil noon in Universal Time.
NightRequest nightAt(double day, double month, double year, const Site& site) {
    NightRequest r;
    r.day = day;
    r.month = month;
    r.year = year;
    r.fuso = kUniversalTime;
    r.site = site;
    return r;
}

const Site kRome{12, 30, 41, 54};

constexpr std::array<NightFrameKind, 9> kAllKinds = {
    NightFrameKind::JupiterRises, NightFrameKind::JupiterCulminates, NightFrameKind::JupiterSets,
    NightFrameKind::SunDownTo6,   NightFrameKind::SunDownTo12,       NightFrameKind::SunDownTo18,
    NightFrameKind::SunUpTo18,    NightFrameKind::SunUpTo12,         NightFrameKind::SunUpTo6};

TEST(NightFrame, ARomanWinterNightHasEveryInstantInTheTwilightsOrder) {
    const NightRequest night = nightAt(4, 1, 2027, kRome);
    const NightFrame frame = tavrel::eph::nightFrame(night);
    const double noon = tavrel::eph::nightNoonJulianDay(night);
    for (const NightFrameKind kind : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_TRUE(frame.at(kind).has_value());
        const NightFrameTime& t = *frame.at(kind);
        EXPECT_GT(t.secondsAfterNoon, 0);
        EXPECT_LE(t.secondsAfterNoon, 86400);
        EXPECT_NEAR((t.jdUT - noon) * kSecondsPerDay, t.secondsAfterNoon, 0.5);
    }
    // Evening down through -6, -12, -18; morning up through -18, -12, -6.
    const int order[] = {frame.sunDownTo6->secondsAfterNoon,  frame.sunDownTo12->secondsAfterNoon,
                         frame.sunDownTo18->secondsAfterNoon, frame.sunUpTo18->secondsAfterNoon,
                         frame.sunUpTo12->secondsAfterNoon,   frame.sunUpTo6->secondsAfterNoon};
    for (std::size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
    // In Rome in January civil twilight ends about 40 minutes after sunset
    // (16:50 CET): -6 degrees near 16:30 UT, -18 near 17:45 UT.
    EXPECT_NEAR(frame.sunDownTo6->secondsAfterNoon / 3600.0, 4.5, 0.25);
    EXPECT_NEAR(frame.sunDownTo18->secondsAfterNoon / 3600.0, 5.75, 0.25);
}

TEST(NightFrame, EachSunCrossingIsWhereTheTwilightModelCrossesItsAltitude) {
    // The Sun's altitude of the views' model a minute before and after each
    // crossing lies on either side of the threshold, and within a few
    // hundredths of a degree of it at the instant found.
    const struct {
        const char* name;
        NightFrameKind kind;
        double threshold;
        bool down;
    } rows[] = {{"evening -6", NightFrameKind::SunDownTo6, -6, true},
                {"evening -12", NightFrameKind::SunDownTo12, -12, true},
                {"evening -18", NightFrameKind::SunDownTo18, -18, true},
                {"morning -18", NightFrameKind::SunUpTo18, -18, false},
                {"morning -12", NightFrameKind::SunUpTo12, -12, false},
                {"morning -6", NightFrameKind::SunUpTo6, -6, false}};
    const NightRequest night = nightAt(20, 9, 2026, Site{-74, 0, 40, 42});  // New York
    const NightFrame frame = tavrel::eph::nightFrame(night);
    const double minute = 60 / kSecondsPerDay;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(frame.at(row.kind).has_value());
        const double jd = frame.at(row.kind)->jdUT;
        const double before = tavrel::eph::sunAltitudeAt(jd - minute, night.site);
        const double after = tavrel::eph::sunAltitudeAt(jd + minute, night.site);
        EXPECT_NEAR(tavrel::eph::sunAltitudeAt(jd, night.site), row.threshold, 1e-3);
        EXPECT_EQ(before > row.threshold, row.down);
        EXPECT_EQ(after < row.threshold, row.down);
    }
}

TEST(NightFrame, JupitersInstantsAgreeWithTransitoOfTheirDate) {
    // Transito refines its interpolated estimates by one step; the crossing
    // of its own model found here agrees with it to a couple of minutes.
    const struct {
        const char* name;
        double day, month, year;
        Site site;
    } nights[] = {{"Rome, January 2027", 4, 1, 2027, kRome},
                  {"New York, March 2026", 15, 3, 2026, Site{-74, 0, 40, 42}},
                  {"Sydney, August 2025", 10, 8, 2025, Site{151, 12, -33, -52}}};
    for (const auto& n : nights) {
        SCOPED_TRACE(n.name);
        const NightRequest night = nightAt(n.day, n.month, n.year, n.site);
        const NightFrame frame = tavrel::eph::nightFrame(night);
        const std::array<NightFrameKind, 3> kinds = {NightFrameKind::JupiterRises,
                                                     NightFrameKind::JupiterCulminates,
                                                     NightFrameKind::JupiterSets};
        for (const NightFrameKind kind : kinds) {
            SCOPED_TRACE(static_cast<int>(kind));
            ASSERT_TRUE(frame.at(kind).has_value());
            const tavrel::eph::EventClock clock =
                tavrel::eph::eventClock(night, frame.at(kind)->secondsAfterNoon);
            const tavrel::eph::HorizonDay day = tavrel::eph::Transito(
                clock.day, clock.month, clock.year, 0, 0, kUniversalTime, n.site);
            ASSERT_EQ(day.passage, tavrel::eph::HorizonPassage::RisesAndSets);
            const double transito = kind == NightFrameKind::JupiterRises  ? day.rising
                                    : kind == NightFrameKind::JupiterSets ? day.setting
                                                                          : day.culmination;
            const double found = clock.hour + clock.minute / 60.0;
            double gap = std::fabs(found - transito);
            if (gap > 12) gap = 24 - gap;
            EXPECT_LT(gap * 60, 3.0) << "found " << found << " Transito " << transito;
        }
    }
}

TEST(NightFrame, NightsWithoutSomeInstantsLeaveThemOut) {
    const struct {
        const char* name;
        double day, month, year;
        Site site;
        std::array<bool, 9> present;  ///< in the order of kAllKinds
    } rows[] = {
        // Jupiter at declination +22 degrees is circumpolar at 89 N: it
        // culminates, never rises or sets; and the polar night's Sun stays
        // near -22 degrees, crossing none of the twilights' altitudes.
        {"89 N in January 2026",
         10,
         1,
         2026,
         Site{15, 0, 89, 0},
         {false, true, false, false, false, false, false, false, false}},
        // ... and never comes up at 89 S: its highest point is below the
        // horizon, so it culminates unseen; the Sun of the polar day stays
        // near +22 degrees.
        {"89 S in January 2026",
         10,
         1,
         2026,
         Site{15, 0, -89, 0},
         {false, true, false, false, false, false, false, false, false}},
        // A Danish midsummer night: the Sun goes down to -6 but not to -12.
        {"Copenhagen at midsummer",
         21,
         6,
         2026,
         Site{12, 34, 55, 41},
         {true, true, true, true, false, false, false, false, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const NightFrame frame =
            tavrel::eph::nightFrame(nightAt(row.day, row.month, row.year, row.site));
        for (std::size_t i = 0; i < kAllKinds.size(); ++i) {
            EXPECT_EQ(frame.at(kAllKinds[i]).has_value(), row.present[i]) << "kind " << i;
        }
    }
}

TEST(NightFrame, ARequestThatIsNotFiniteGivesAnEmptyFrame) {
    const double nan = std::nan("");
    NightRequest bad[] = {nightAt(nan, 1, 2027, kRome), nightAt(4, 1, 2027, Site{nan, 0, 45, 0}),
                          nightAt(4, 1, 2027, Site{12, 0, HUGE_VAL, 0})};
    for (const NightRequest& night : bad) {
        const NightFrame frame = tavrel::eph::nightFrame(night);
        for (const NightFrameKind kind : kAllKinds) EXPECT_FALSE(frame.at(kind).has_value());
    }
}

}  // namespace
