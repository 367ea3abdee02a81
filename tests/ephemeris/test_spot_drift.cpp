// The spot's drift carried from a measured position to another date, and the
// age of the measurement.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/spot_drift.h"

namespace {

using tavrel::eph::driftedLongitude;
using tavrel::eph::driftedLongitudeOn;
using tavrel::eph::measurementAgeDays;
using tavrel::eph::measurementStale;
using tavrel::eph::SpotMeasurement;

struct Date {
    double day, month, year;
};

// The rows cover the calendar count in both directions and the reduction to one turn. A date
// before the measurement gives negative days, so the drift is undone: 31 days back at 1.5 takes
// 100 to 98.472.
TEST(SpotDrift, CarriesTheLongitudeAcrossMonthsAndYears) {
    // Expected values by hand: L0 + drift * days / 30.436875 (the mean
    // Gregorian month), days counted on the calendar.
    const struct {
        const char* name;
        // Day, month and year of the measurement, then its longitude in degrees and its drift in
        // degrees per mean month.
        SpotMeasurement measured;
        Date on;
        // Already reduced to one turn: over four centuries 10 + 4800 = 4810, less 13 turns of 360,
        // leaves 130.
        double longitude;  // degrees, to 0.001
    } cases[] = {
        {"the day of the measurement", {15, 3, 2024, 100, 1.5}, {15, 3, 2024}, 100},
        {"92 days later", {15, 3, 2024, 100, 1.5}, {15, 6, 2024}, 104.534},
        {"a year later, 365 days", {15, 3, 2024, 100, 1.5}, {15, 3, 2025}, 117.988},
        {"four years, 1461 days", {1, 1, 2020, 200, -2}, {1, 1, 2024}, 103.998},
        {"before the measurement, 31 days", {15, 3, 2024, 100, 1.5}, {13, 2, 2024}, 98.472},
        {"four centuries are 4800 months exactly", {1, 1, 2000, 10, 1}, {1, 1, 2400}, 130},
        {"up to just below 360, 90 days", {1, 1, 2024, 355, 1.5}, {31, 3, 2024}, 359.435},
        {"wraps at 360", {1, 1, 2024, 355, 2}, {2, 4, 2024}, 1.045},
        {"wraps below 0", {1, 1, 2024, 3, -1.5}, {2, 3, 2024}, 359.994},
        {"a longitude outside 0..360 is reduced", {1, 1, 2024, 725, 0}, {1, 6, 2024}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto L = driftedLongitudeOn(c.measured, c.on.day, c.on.month, c.on.year);
        // Must come before the dereferences below, since reading an empty optional is undefined. A
        // failure here ends the whole test, so later rows do not run.
        ASSERT_TRUE(L.has_value());
        // Half a unit of the third decimal, the precision of the table.
        EXPECT_NEAR(*L, c.longitude, 0.0005);
        EXPECT_GE(*L, 0);
        // 360 itself is excluded: a full turn has to read 0.
        EXPECT_LT(*L, 360);
    }
}

TEST(SpotDrift, AMeasurementIsStaleAfterSixtyDaysEitherWay) {
    // Measured on 1 January 2024: 29 February is day 59 (a leap year),
    // 1 March day 60, 2 March day 61; and the same distances before a
    // measurement of 1 March.
    const SpotMeasurement january{1, 1, 2024, 100, 1};
    const SpotMeasurement march{1, 3, 2024, 100, 1};
    const struct {
        const char* name;
        SpotMeasurement measured;
        Date shown;
        // Signed: the shown date minus the measured one, so negative when the date shown comes
        // first.
        double age;
        bool stale;
    } cases[] = {
        {"59 days", january, {29, 2, 2024}, 59, false},
        {"60 days", january, {1, 3, 2024}, 60, false},
        {"61 days", january, {2, 3, 2024}, 61, true},
        {"60 days before", march, {1, 1, 2024}, -60, false},
        {"61 days before", march, {31, 12, 2023}, -61, true},
        {"the next year", january, {1, 1, 2025}, 366, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto age = measurementAgeDays(c.measured, c.shown.day, c.shown.month, c.shown.year);
        ASSERT_TRUE(age.has_value());
        // Exact comparison is sound because whole day counts of this size are exact in a double.
        EXPECT_EQ(*age, c.age);
        // The limit applies to the size of the age and is itself still fresh: 60 and -60 pass, 61
        // and -61 are stale.
        EXPECT_EQ(measurementStale(*age), c.stale);
    }
}

TEST(SpotDrift, InputsThatAreNotNumbersGiveNoValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    EXPECT_FALSE(driftedLongitude({1, 1, 2024, nan, 1}, 10).has_value());
    // Both inputs are finite here, but the largest double times about 32855 months overflows, so
    // the result has to be checked as well as the inputs.
    EXPECT_FALSE(driftedLongitude({1, 1, 2024, 100, huge}, 1e6).has_value());
    EXPECT_FALSE(driftedLongitudeOn({nan, 1, 2024, 100, 1}, 1, 1, 2024).has_value());
    EXPECT_FALSE(measurementAgeDays({1, 1, 2024, 100, 1}, 1, 1, nan).has_value());
    // A NaN age counts as not stale, so false alone does not show that a measurement is recent.
    EXPECT_FALSE(measurementStale(nan));
}

}  // namespace
