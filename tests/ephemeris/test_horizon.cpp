// Transito: Jupiter's rising, culmination and setting, and its altitude.
//
// The reference times and altitudes below were computed independently with
// libnova 0.16 (VSOP87 planetary theory, positions precessed to the date):
// the altitude of Jupiter scanned every 30 s through the civil day, rising and
// setting where it passes the standard altitude -0.5667 deg, culmination at
// its highest. The method here is the classical low-precision one, good to a
// few minutes within a century or so of 2000.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/angles.h"
#include "ephemeris/horizon.h"
#include "ephemeris/horizon_steps.h"
#include "ephemeris/julian_day.h"

namespace {

using tavrel::eph::GiornoGiuliano;
using tavrel::eph::HorizonDay;
using tavrel::eph::HorizonPassage;
using tavrel::eph::jupiterHorizonPlace;
using tavrel::eph::Site;
using tavrel::eph::Transito;
namespace steps = tavrel::eph::horizon_steps;

constexpr float kTU = -1.0f;  // "Tempo Universale"
constexpr float kTM = 0.0f;   // "Tempo Medio"
constexpr float kOE = 1.0f;   // "Ora Estiva"

/// Signed difference of two clock times in minutes, wrapped to [-720, 720).
double clockDifference(double a, double b) {
    double d = std::fmod(a - b, 1440.0);
    if (d < -720) d += 1440;
    if (d >= 720) d -= 1440;
    return d;
}

/// Signed difference of two angles in degrees, wrapped to [-180, 180).
double angleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d < -180) d += 360;
    if (d >= 180) d -= 360;
    return d;
}

/// A clock time a time box can show, hours: in [0, 24).
bool isClockTime(double hours) {
    return hours >= 0 && hours < 24;
}

/// Minutes after midnight of a clock time in hours.
double minutesOf(double hours) {
    return hours * 60;
}

// ---------------------------------------------------------------------------
// The small steps.

TEST(HorizonSteps, DayFractionAdjustment) {
    struct Case {
        const char* name;
        double m, adjusted;
    };
    const Case cases[] = {
        {"between -1 and -0.5 becomes m + 2", -0.7, 1.3},
        {"between -0.5 and 0 becomes m + 1", -0.3, 0.7},
        {"-0.5 takes nearest 0 (half to even)", -0.5, 0.5},
        {"below -1 by the nearest integer", -1.6, 1.4},
        {"positive keeps its fraction", 1.75, 0.75},
        {"in [0, 1) unchanged", 0.4, 0.4},
        {"zero is neither positive nor negative", 0.0, 0.0},
        {"a whole positive day becomes 0", 2.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(steps::adjustDayFraction(c.m), c.adjusted, 1e-12);
    }
    // Steps 12-16 then work with 1.3: the UT clock time 31.2 h becomes 7.2 h
    // plus 3.6 minutes (7:16), where 0.3 would have given 7.2 h (7:12).
    EXPECT_NEAR(steps::wrapEventTime(steps::eventHours(steps::adjustDayFraction(-0.7), kTU)),
                7.2 + 3.6 / 60, 1e-12);
}

TEST(HorizonSteps, SiteDegreesAndMinutesKeepTheirSigns) {
    struct Case {
        const char* name;
        Site site;
        double longitude, latitude;
    };
    const Case cases[] = {
        {"-5 and -30 is 5.5 west", {-5, -30, 45, 0}, -5.5, 45},
        {"-5 and 30 is 4.5 west", {-5, 30, 45, 0}, -4.5, 45},
        {"east and north", {12, 30, 41, 54}, 12.5, 41.9},
        {"-40 and 30 is 39.5 south", {0, 0, -40, 30}, 0, -39.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(tavrel::eph::siteLongitude(c.site), c.longitude, 1e-12);
        EXPECT_NEAR(tavrel::eph::siteLatitude(c.site), c.latitude, 1e-12);
    }
    // The Sun's hour angle adds the degrees and then the minutes: with
    // 12° 29.9' to 10.1 that rounds differently from adding the site's
    // longitude at once.
    const Site site{12, 29.9, 0, 0};
    EXPECT_EQ(tavrel::eph::plusSiteLongitudeByParts(10.1, site), 22.598333333333336);
    EXPECT_NE(10.1 + tavrel::eph::siteLongitude(site), 22.598333333333336);
}

TEST(HorizonSteps, RisingHourAngleTakesTheLimitingAngles) {
    // H0 = arccos(cos H0) in degrees; the decimal pi makes degrees differ
    // from the true ones by about 1e-8.
    struct HourAngleCase {
        const char* name;
        double cosH0, H0;
    };
    const HourAngleCase hourAngles[] = {
        {"cos H0 = 0: 90, not a division by zero", 0.0, 90},
        {"cos H0 = -0", -0.0, 90},
        {"cos H0 = -1: 180, not atan(-0) = 0", -1.0, 180},
        {"cos H0 = 1", 1.0, 0},
        {"cos H0 = 0.5", 0.5, 60},
        {"cos H0 = -0.5", -0.5, 120},
    };
    for (const HourAngleCase& c : hourAngles) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(steps::risingHourAngle(c.cosH0), c.H0, 1e-6);
    }
}

TEST(HorizonSteps, AnomalyRuleSolvesKeplerToSecondOrder) {
    // E - e sin E = M holds to order e^2 for the one-step solution, and v is
    // the true anomaly of E: cos v = (cos E - e)/(1 - e cos E) and
    // sin v = sqrt(1 - e^2) sin E/(1 - e cos E), in the half turn of E. The
    // half turns added are the decimal pi, 4e-10 short of the true one.
    constexpr double kHalfTurnSlack = 1e-9;
    for (double e : {0.0, 0.01675, 0.04833}) {
        for (double Ma : {0.0, 1.0, 89.0, 90.0, 179.0, 181.0, 270.0, 359.5}) {
            SCOPED_TRACE(testing::Message() << "e " << e << ", M " << Ma);
            const steps::Anomalies a = steps::anomalyRule(Ma, e);
            ASSERT_TRUE(a.valid);
            const double m = tavrel::eph::toRadians(Ma);
            EXPECT_NEAR(a.E - e * std::sin(a.E), m, e * e + kHalfTurnSlack);
            EXPECT_LT(std::fabs(a.v - a.E), 2.5 * e + kHalfTurnSlack);
            const double q = 1 - e * std::cos(a.E);
            EXPECT_NEAR(std::cos(a.v), (std::cos(a.E) - e) / q, kHalfTurnSlack);
            EXPECT_NEAR(std::sin(a.v), std::sqrt(1 - e * e) * std::sin(a.E) / q, kHalfTurnSlack);
        }
    }
    struct Invalid {
        const char* name;
        double Ma, e;
    };
    const Invalid invalid[] = {
        {"eccentricity 1", 10, 1.0},
        {"eccentricity above 1", 10, 1.5},
        {"eccentricity -1", 10, -1.0},
        {"mean anomaly not a number", std::numeric_limits<double>::quiet_NaN(), 0.05},
        {"mean anomaly far below the start", -1e6, 0.05},
        {"mean anomaly beyond a thousand half turns", 1e6, 0.05},
    };
    for (const Invalid& c : invalid) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(steps::anomalyRule(c.Ma, c.e).valid);
    }
}

TEST(HorizonSteps, InterpolationAndContinuousRightAscensions) {
    // Three points fix a parabola: the interpolation reproduces it anywhere.
    auto parabola = [](double n) { return 2.5 * n * n - 1.25 * n + 7; };
    for (double n : {-0.5, 0.0, 0.37, 1.0, 1.3}) {
        EXPECT_NEAR(steps::interpolate3(parabola(-1), parabola(0), parabola(1), n), parabola(n),
                    1e-12);
    }

    struct Case {
        const char* name;
        double a1, a2, a3;
        double c1, c3;
    };
    const Case cases[] = {
        {"ordinary day unchanged", 10.0, 11.0, 12.0, 10.0, 12.0},
        {"passing 0 after the day", 359.7, 359.9, 0.1, 359.7, 360.1},
        {"passing 0 before the day", 359.9, 0.1, 0.3, -0.1, 0.3},
        {"retrograde through 0", 0.2, 0.07, 359.95, 0.2, -0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ra = steps::continuousRightAscensions(c.a1, c.a2, c.a3);
        EXPECT_NEAR(ra[0], c.c1, 1e-12);
        EXPECT_EQ(ra[1], c.a2);
        EXPECT_NEAR(ra[2], c.c3, 1e-12);
    }
}

TEST(HorizonSteps, CorrectionWithoutValueIsNoCorrection) {
    const double phi = tavrel::eph::toRadians(45);
    EXPECT_EQ(steps::correctionStep(-0.2, 10, phi, 0.0), 0.0);  // sin H = 0
    EXPECT_EQ(steps::correctionStep(-0.2, 10, phi, -0.0), 0.0);
    // A small altitude error over a large hour angle is a small correction,
    // later when Jupiter is still below the standard altitude while rising.
    const double rising = steps::correctionStep(-0.6667, 10, phi, -80);
    EXPECT_GT(rising, 0.0);
    EXPECT_LT(rising, 1.0 / 1440);
}

// ---------------------------------------------------------------------------
// Jupiter's place and the whole routine against the independent reference.

TEST(HorizonPlace, AgreesWithVsop87) {
    struct Case {
        const char* name;
        double D, M, Y;
        double alpha, delta, Delta;  // libnova: degrees of date, AU
    };
    const Case cases[] = {
        {"1900 January 1", 1, 1, 1900, 239.177, -19.601, 6.1131},
        {"2022 September 26, opposition", 26, 9, 2022, 4.132, 0.023, 3.9526},
        {"2024 March 15", 15, 3, 2024, 41.688, 15.174, 5.5963},
        {"2050 January 1", 1, 1, 2050, 124.035, 20.227, 4.3112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = jupiterHorizonPlace(GiornoGiuliano(c.D, c.M, c.Y));
        ASSERT_TRUE(p.valid);
        EXPECT_NEAR(angleDifference(p.alpha, c.alpha), 0.0, 0.25);
        EXPECT_NEAR(p.delta, c.delta, 0.1);
        EXPECT_NEAR(p.Delta, c.Delta, 0.01);
        EXPECT_GE(p.alpha, 0.0);
        EXPECT_LT(p.alpha, 360.0);
    }
}

struct ReferenceDay {
    const char* name;
    double D, M, Y;
    Site site;
    float fuso;
    double ore;              // time box hour, for the altitude
    double culm, rise, set;  // reference clock times, minutes; -1: no event
    double altitude;         // reference altitude at ore:00, degrees
};

// libnova 0.16 references (see the top of the file), in the clock of the
// selected reference.
const ReferenceDay kReferenceDays[] = {
    {"Roma, 2024-03-15, TU",
     15,
     3,
     2024,
     {12, 30, 41, 54},
     kTU,
     21,
     14 * 60 + 22.5,
     7 * 60 + 24.0,
     21 * 60 + 21.5,
     3.19},
    {"Milano, 2023-12-07, TU",
     7,
     12,
     2023,
     {9, 11, 45, 28},
     kTU,
     22,
     20 * 60 + 36.5,
     13 * 60 + 42.5,
     3 * 60 + 35.0,
     52.48},
    {"Roma, opposition 2022-09-26, TM",
     26,
     9,
     2022,
     {12, 30, 41, 54},
     kTM,
     23,
     0 * 60 + 7.5,
     18 * 60 + 1.5,
     6 * 60 + 10.0,
     45.71},
    {"Berlino, 2024-08-20, OE",
     20,
     8,
     2024,
     {13, 24, 52, 31},
     kOE,
     5,
     8 * 60 + 16.0,
     0 * 60 + 4.5,
     16 * 60 + 28.5,
     41.92},
    {"London, minutes west, 2023-10-10, TU",
     10,
     10,
     2023,
     {0, -8, 51, 30},
     kTU,
     23,
     1 * 60 + 33.0,
     18 * 60 + 10.0,
     8 * 60 + 52.0,
     42.51},
    {"Madrid, degrees and minutes west, 2021-08-20, TU",
     20,
     8,
     2021,
     {-3, -42, 40, 25},
     kTU,
     2,
     0 * 60 + 20.0,
     19 * 60 + 1.0,
     5 * 60 + 35.0,
     31.23},
    {"Boise, culmination past midnight, 1995-10-01, TM",
     1,
     10,
     1995,
     {-115, 0, 45, 0},
     kTM,
     1,
     0 * 60 + 38.5,
     20 * 60 + 6.0,
     5 * 60 + 8.5,
     23.22},
    {"Tromso, always above the horizon, 2013-12-15, TU",
     15,
     12,
     2013,
     {18, 57, 69, 39},
     kTU,
     12,
     0 * 60 + 28.0,
     -1,
     -1,
     2.05},
    {"Tromso, never above the horizon, 2019-06-15, TU",
     15,
     6,
     2019,
     {18, 57, 69, 39},
     kTU,
     12,
     22 * 60 + 20.0,
     -1,
     -1,
     -40.53},
};

TEST(Transito, AgreesWithReferenceTimesAndAltitudes) {
    // These days agree within 2 minutes and 0.1 degree; over 1950-2050 at
    // random sites the times stay within about 6 minutes of the reference.
    constexpr double kMinutes = 2.0;
    constexpr double kDegrees = 0.1;
    for (const ReferenceDay& r : kReferenceDays) {
        SCOPED_TRACE(r.name);
        const HorizonDay t = Transito(r.D, r.M, r.Y, r.ore, 0, r.fuso, r.site);
        ASSERT_NE(t.passage, HorizonPassage::NoPlace);
        ASSERT_TRUE(isClockTime(t.culmination)) << t.culmination;
        EXPECT_NEAR(clockDifference(minutesOf(t.culmination), r.culm), 0.0, kMinutes);
        if (r.rise >= 0) {
            ASSERT_EQ(t.passage, HorizonPassage::RisesAndSets);
            ASSERT_TRUE(isClockTime(t.rising)) << t.rising;
            ASSERT_TRUE(isClockTime(t.setting)) << t.setting;
            EXPECT_NEAR(clockDifference(minutesOf(t.rising), r.rise), 0.0, kMinutes);
            EXPECT_NEAR(clockDifference(minutesOf(t.setting), r.set), 0.0, kMinutes);
        } else {
            EXPECT_NE(t.passage, HorizonPassage::RisesAndSets);
        }
        ASSERT_TRUE(t.altitude.has_value());
        EXPECT_NEAR(*t.altitude, r.altitude, kDegrees);
    }
}

TEST(Transito, WholeDayAboveOrBelowTheHorizon) {
    const Site tromso{18, 57, 69, 39};
    const HorizonDay up = Transito(15, 12, 2013, 12, 0, kTU, tromso);
    EXPECT_EQ(up.passage, HorizonPassage::AlwaysAbove);
    ASSERT_TRUE(up.altitude.has_value());
    EXPECT_NEAR(*up.altitude, 2.05, 0.1);  // the reference's, at the culmination's place

    const HorizonDay down = Transito(15, 6, 2019, 12, 0, kTU, tromso);
    EXPECT_EQ(down.passage, HorizonPassage::AlwaysBelow);
    EXPECT_TRUE(isClockTime(down.culmination)) << down.culmination;

    // At the pole itself cos(phi) is not exactly 0 with the decimal pi, but
    // the results stay defined there and beyond.
    for (double lat : {90.0, -90.0, 89.9999, 120.0}) {
        SCOPED_TRACE(lat);
        const HorizonDay t = Transito(15, 12, 2013, 12, 0, kTU, {0, 0, lat, 0});
        ASSERT_NE(t.passage, HorizonPassage::NoPlace);
        EXPECT_TRUE(isClockTime(t.culmination)) << t.culmination;
        if (t.passage == HorizonPassage::RisesAndSets) {
            EXPECT_TRUE(isClockTime(t.rising)) << t.rising;
        }
        EXPECT_TRUE(t.altitude.has_value());
    }
}

TEST(Transito, TimeReferencesShiftTheTimesByWholeHours) {
    // A date whose three events lie well inside the day in every reference.
    const Site roma{12, 30, 41, 54};
    const HorizonDay tu = Transito(15, 3, 2024, 21, 0, kTU, roma);
    const HorizonDay tm = Transito(15, 3, 2024, 22, 0, kTM, roma);
    const HorizonDay oe = Transito(15, 3, 2024, 23, 0, kOE, roma);
    for (auto member : {&HorizonDay::culmination, &HorizonDay::rising, &HorizonDay::setting}) {
        EXPECT_NEAR(tm.*member - tu.*member, 1, 1e-9) << tm.*member;
        EXPECT_NEAR(oe.*member - tu.*member, 2, 1e-9) << oe.*member;
    }
    // The same instant in the three references: the same altitude.
    ASSERT_TRUE(tu.altitude && tm.altitude && oe.altitude);
    EXPECT_EQ(*tm.altitude, *tu.altitude);
    EXPECT_EQ(*oe.altitude, *tu.altitude);
}

TEST(Transito, SiteDegreesAndMinutesKeepTheirSigns) {
    const HorizonDay west55 = Transito(15, 3, 2024, 21, 0, kTU, {-5, -30, 45, 0});
    const HorizonDay same = Transito(15, 3, 2024, 21, 0, kTU, {-5.5, 0, 45, 0});
    const HorizonDay west45 = Transito(15, 3, 2024, 21, 0, kTU, {-5, 30, 45, 0});
    EXPECT_EQ(west55.culmination, same.culmination);
    EXPECT_EQ(west55.altitude, same.altitude);
    // One degree further west culminates four minutes later.
    EXPECT_NEAR(minutesOf(west55.culmination) - minutesOf(west45.culmination), 4.0, 1.0);
}

// Jupiter's right ascension passes 0 between the day before and the day
// after: 2022 May 8/9 going east, 2010 September 14/15 retrograde (found with
// jupiterHorizonPlace). The times of these days follow those of their
// neighbours by the day-to-day drift (3-5 minutes earlier each day here).
class TransitoAcrossZeroRightAscension : public testing::Test {
  protected:
    static constexpr Site kRoma{12, 30, 41, 54};

    static void expectSmoothWeek(double firstDay, double M, double Y) {
        double previous[3] = {-1, -1, -1};
        for (double D = firstDay; D < firstDay + 6; ++D) {
            SCOPED_TRACE(testing::Message() << D << "/" << M << "/" << Y);
            const HorizonDay t = Transito(D, M, Y, 12, 0, kTU, kRoma);
            ASSERT_EQ(t.passage, HorizonPassage::RisesAndSets);
            const double times[3] = {t.culmination, t.rising, t.setting};
            for (int k = 0; k < 3; ++k) {
                ASSERT_TRUE(isClockTime(times[k])) << times[k];
                const double now = minutesOf(times[k]);
                if (previous[k] >= 0) {
                    EXPECT_NEAR(clockDifference(now, previous[k]), -4.0, 2.0) << times[k];
                }
                previous[k] = now;
            }
        }
    }
};

TEST_F(TransitoAcrossZeroRightAscension, TheCrossingDaysAreNotTheOddOnesOut) {
    const auto before = jupiterHorizonPlace(GiornoGiuliano(7, 5, 2022));
    const auto after = jupiterHorizonPlace(GiornoGiuliano(9, 5, 2022));
    ASSERT_GT(before.alpha, 359.0);  // the fixture straddles the passage
    ASSERT_LT(after.alpha, 1.0);
    expectSmoothWeek(6, 5, 2022);
    expectSmoothWeek(12, 9, 2010);
}

TEST_F(TransitoAcrossZeroRightAscension, MatchesTheReferenceOnTheCrossingDays) {
    struct Case {
        const char* name;
        double D, M, Y;
        double culm, rise, set;  // libnova, UT minutes
    };
    const Case cases[] = {
        {"2022-05-08", 8, 5, 2022, 8 * 60 + 5.5, 2 * 60 + 7.5, 14 * 60 + 3.5},
        {"2022-05-09", 9, 5, 2022, 8 * 60 + 2.0, 2 * 60 + 4.0, 14 * 60 + 0.5},
        {"2010-09-14, retrograde", 14, 9, 2010, 23 * 60 + 34.5, 17 * 60 + 39.0, 5 * 60 + 35.0},
        {"2010-09-15, retrograde", 15, 9, 2010, 23 * 60 + 30.0, 17 * 60 + 35.0, 5 * 60 + 30.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HorizonDay t = Transito(c.D, c.M, c.Y, 12, 0, kTU, kRoma);
        EXPECT_NEAR(clockDifference(minutesOf(t.culmination), c.culm), 0.0, 4.0) << t.culmination;
        EXPECT_NEAR(clockDifference(minutesOf(t.rising), c.rise), 0.0, 4.0) << t.rising;
        EXPECT_NEAR(clockDifference(minutesOf(t.setting), c.set), 0.0, 4.0) << t.setting;
    }
}

TEST(Transito, ExtremeInputsGiveDefinedResults) {
    const double big = std::numeric_limits<double>::max();
    struct Case {
        const char* name;
        double D, M, Y, ore, minuti;
        Site site;
        bool timesDefined;  // false: no place
        bool altitudeDefined;
    };
    const Case cases[] = {
        {"year at the double limit", 1, 1, big, 12, 0, {12, 30, 41, 54}, false, false},
        {"day at the double limit", big, 1, 2024, 12, 0, {12, 30, 41, 54}, false, false},
        {"a million years on: eccentricity beyond 1",
         1,
         1,
         1e6,
         12,
         0,
         {12, 30, 41, 54},
         false,
         false},
        {"longitude beyond the double range", 1, 1, 2024, 12, 0, {big, big, 41, 54}, false, false},
        {"latitude beyond the double range", 1, 1, 2024, 12, 0, {12, 30, big, big}, false, false},
        {"hour beyond the double range", 1, 1, 2024, big, big, {12, 30, 41, 54}, true, false},
        {"a year 1e9 hours box", 1, 1, 2024, 1e9, 0, {12, 30, 41, 54}, true, true},
        {"longitude of a million degrees", 1, 1, 2024, 12, 0, {1e6, 0, 41, 54}, true, true},
        {"longitude of 1e300 degrees", 1, 1, 2024, 12, 0, {1e300, 0, 41, 54}, false, false},
        {"latitude of 1e300 degrees", 1, 1, 2024, 12, 0, {12, 30, 1e300, 0}, true, true},
        {"all zero boxes", 0, 0, 0, 0, 0, {0, 0, 0, 0}, true, true},
        {"year -30000", 1, 1, -30000, 12, 0, {12, 30, 41, 54}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HorizonDay t = Transito(c.D, c.M, c.Y, c.ore, c.minuti, kTM, c.site);
        EXPECT_EQ(t.passage != HorizonPassage::NoPlace, c.timesDefined);
        if (c.timesDefined) {
            EXPECT_TRUE(isClockTime(t.culmination)) << t.culmination;
            if (t.passage == HorizonPassage::RisesAndSets) {
                EXPECT_TRUE(isClockTime(t.rising)) << t.rising;
                EXPECT_TRUE(isClockTime(t.setting)) << t.setting;
            }
        }
        EXPECT_EQ(t.altitude.has_value(), c.altitudeDefined);
        if (t.altitude) {
            EXPECT_TRUE(std::isfinite(*t.altitude));
        }
    }
}

}  // namespace
