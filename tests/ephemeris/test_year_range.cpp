// The years the computations accept: from -4712 to 9999, finite.

#include <gtest/gtest.h>

#include <limits>

#include "ephemeris/year_range.h"

namespace {

using tavrel::eph::yearInRange;

TEST(YearRange, TakesTheYearsOfJulianDayZeroToFourDigitsAndNothingElse) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double year;
        bool computed;
    };
    // NaN fails every ordered comparison, so a check that only rejects years below or above the
    // limits would let it through; the year has to be shown to lie inside them.
    const Row rows[] = {
        {"the first year, of Julian Day 0", -4712, true},
        {"the last year of four digits", 9999, true},
        {"a year of today", 2023, true},
        {"the calendar reform", 1582, true},
        {"year 0", 0, true},
        {"a year before Julian Day 0", -4713, false},
        {"a year of five digits", 10000, false},
        {"a fraction past the last year", 9999.5, false},
        {"a fraction before the first year", -4712.5, false},
        {"the largest box value", 1e308, false},
        {"minus the largest box value", -1e308, false},
        {"infinity", kInf, false},
        {"minus infinity", -kInf, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Row& r : rows) {
        // A failed row does not stop the loop.
        EXPECT_EQ(yearInRange(r.year), r.computed) << r.name;
    }
}

}  // namespace
