// The numeric roundings: to significant digits, floor and nearest with halves
// to even.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ephemeris/numbers.h"

namespace {

using tavrel::eph::floorOf;
using tavrel::eph::nearest;
using tavrel::eph::nearestEven;
using tavrel::eph::roundToSignificantDigits;

TEST(RoundToSignificantDigits, GivesTheDoubleOfTheRoundedDecimal) {
    // The expected values are the decimals written out: the double nearest
    // each, as a compiler reads the literal.
    constexpr double kMax = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        double x;
        int digits;
        double value;
    } cases[] = {
        {"a third to 15 digits", 1.0 / 3, 15, 0.333333333333333},
        {"a De to 15 digits", -2.4584597192188213, 15, -2.45845971921882},
        {"binary noise dropped", 0.1 + 0.2, 15, 0.3},
        {"a float's 2.35 to 7 digits", static_cast<double>(2.35f), 7, 2.35},
        {"rounding carries into the next power of ten", 9.9999999999999996, 15, 10},
        {"2.355 lies below the tie in binary", 2.355, 3, 2.35},
        {"2.345 lies above it", 2.345, 3, 2.35},
        {"large", 123456789012345678.0, 15, 1.23456789012346e17},
        {"negative zero is zero", -0.0, 15, 0},
        {"not a number is 0", std::nan(""), 15, 0},
        {"infinity is the largest double", HUGE_VAL, 15, kMax},
        {"the largest double rounds beyond the range", -kMax, 15, -kMax},
        {"the smallest subnormal to one digit", std::numeric_limits<double>::denorm_min(), 1,
         5e-324},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roundToSignificantDigits(c.x, c.digits), c.value);
    }
    EXPECT_FALSE(std::signbit(roundToSignificantDigits(-0.0, 15)));
}

TEST(FloorAndNearest, FloorTowardMinusInfinity) {
    EXPECT_EQ(floorOf(2.7), 2);
    EXPECT_EQ(floorOf(-2.1), -3);
    EXPECT_EQ(floorOf(-0.5), -1);
    EXPECT_EQ(floorOf(5), 5);
    EXPECT_TRUE(std::isinf(floorOf(HUGE_VAL)));
    EXPECT_TRUE(std::isnan(floorOf(std::nan(""))));
}

TEST(FloorAndNearest, NearestSendsHalvesToTheEvenNeighbour) {
    const struct {
        double x;
        std::int16_t n;
    } cases[] = {
        {0.5, 0},          {1.5, 2},          {2.5, 2},       {-0.5, 0},          {-1.5, -2},
        {-2.5, -2},        {2.4999999, 2},    {2.5000001, 3}, {1758.5, 1758},     {2455.5, 2456},
        {32767.4, 32767},  {32767.5, 32767},  {40000, 32767}, {-32768.4, -32768}, {-1e300, -32768},
        {HUGE_VAL, 32767}, {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(nearest(c.x), c.n) << c.x;

    EXPECT_EQ(nearestEven(2.5), 2);
    EXPECT_EQ(nearestEven(3.5), 4);
    EXPECT_EQ(nearestEven(-4.5), -4);
    EXPECT_EQ(nearestEven(1e10 + 0.5), 1e10);
    EXPECT_TRUE(std::isnan(nearestEven(std::nan(""))));
}

}  // namespace
