// The numeric roundings: to significant digits, floor and nearest with halves
// to even.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "ephemeris/numbers.h"

namespace {

using tavrel::eph::DecimalDigits;
using tavrel::eph::floorOf;
using tavrel::eph::nearest;
using tavrel::eph::nearestEven;
using tavrel::eph::roundToDecimalDigits;
using tavrel::eph::roundToSignificantDigits;

/// The text of a positive x with `digits` significant digits as the
/// correctly rounded conversion writes it: "d.ddde+XX".
std::string conversionText(double x, int digits) {
    std::array<char, 64> buf{};
    char* const end = std::to_chars(buf.data(), buf.data() + buf.size(), x,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    return std::string(buf.data(), end);
}

/// The rounding as the correctly rounded conversion to text gives it: the
/// digits and the exponent of conversionText.
DecimalDigits plainDigits(double x, int digits) {
    const std::string text = conversionText(x, digits);
    DecimalDigits out;
    std::size_t i = 0;
    for (; text[i] != 'e'; ++i)
        if (text[i] != '.') {
            out.significand = out.significand * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    out.exponent = std::stoi(text.substr(i + 1));
    return out;
}

/// The value the text of x with `digits` significant digits reads back as,
/// the largest double where it reads beyond the range.
double plainValue(double x, int digits) {
    const std::string text = conversionText(std::fabs(x), digits);
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        value = std::fabs(x) > 1 ? std::numeric_limits<double>::max() : 0.0;
    }
    return x < 0 ? -value : value;
}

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

TEST(RoundToDecimalDigits, HalvesGoToTheEvenDigitAndNinesCarry) {
    // Each x is exact in binary, so a tie is a tie; the digits and exponent
    // are those of the decimal written in the name.
    const struct {
        const char* name;
        double x;
        int digits;
        std::uint64_t significand;
        int exponent;
    } cases[] = {
        {"2.5 to 1 digit is 2", 2.5, 1, 2, 0},
        {"3.5 to 1 digit is 4", 3.5, 1, 4, 0},
        {"0.125 to 2 digits is 0.12", 0.125, 2, 12, -1},
        {"0.375 to 2 digits is 0.38", 0.375, 2, 38, -1},
        {"9.5 to 1 digit carries to 10", 9.5, 1, 1, 1},
        {"999999.5 to 6 digits carries to 1e6", 999999.5, 6, 100000, 6},
        {"a whole number", 2022, 15, 202200000000000, 3},
        {"a float's tenth", static_cast<double>(175.8f), 7, 1758000, 2},
        {"a De", 2.4584597192188213, 15, 245845971921882, 0},
        {"the lowest number of the exact range, 1e-5", 1e-5, 15, 100000000000000, -5},
        {"just below 1e15, the range's top", 999999999999999.875, 15, 100000000000000, 15},
        {"a number below the range", 1.5e-7, 15, 150000000000000, -7},
        {"a number above it", 1.5e300, 15, 150000000000000, 300},
        {"a subnormal", std::numeric_limits<double>::denorm_min(), 3, 494, -324},
        {"the largest double", std::numeric_limits<double>::max(), 17, 17976931348623157, 308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecimalDigits d = roundToDecimalDigits(c.x, c.digits);
        EXPECT_EQ(d.significand, c.significand);
        EXPECT_EQ(d.exponent, c.exponent);
        const DecimalDigits plain = plainDigits(c.x, c.digits);
        EXPECT_EQ(plain.significand, c.significand);
        EXPECT_EQ(plain.exponent, c.exponent);
    }
}

TEST(RoundToDecimalDigits, TheExactRoundingIsTheConversionsForAnyNumber) {
    // Numbers of every kind the windows show and beyond: any bits, short
    // decimals, halves of the last place (ties in decimal but not in
    // binary), powers of ten and their neighbours, floats.
    std::mt19937_64 random(20221);
    std::vector<double> numbers;
    for (int i = 0; i < 4000; ++i) {
        const double any = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(any) && any > 0) numbers.push_back(any);
        const double decimal = static_cast<double>(random() % 100000000 + 1) /
                               std::pow(10.0, static_cast<double>(random() % 12));
        numbers.push_back(decimal);
        numbers.push_back((static_cast<double>(random() % 20000) + 0.5) / 1000);
        const double power = std::pow(10.0, static_cast<double>(random() % 44) - 22);
        numbers.push_back(power);
        numbers.push_back(std::nextafter(power, 0.0));
        numbers.push_back(std::nextafter(power, HUGE_VAL));
        numbers.push_back(static_cast<double>(std::fabs(std::bit_cast<float>(
            static_cast<std::uint32_t>(random() % 0x7f000000U + 0x00800000U)))));
    }
    for (const double x : numbers) {
        for (const int digits : {1, 2, 7, 15, 16, 17}) {
            const DecimalDigits d = roundToDecimalDigits(x, digits);
            const DecimalDigits plain = plainDigits(x, digits);
            ASSERT_EQ(d.significand, plain.significand) << x << " to " << digits;
            ASSERT_EQ(d.exponent, plain.exponent) << x << " to " << digits;
            const double value = roundToSignificantDigits(x, digits);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(value),
                      std::bit_cast<std::uint64_t>(plainValue(x, digits)))
                << x << " to " << digits;
        }
    }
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

    // Every quarter of the range, and the doubles either side of each half.
    for (int quarters = -4 * 32768; quarters <= 4 * 32767; ++quarters) {
        const double x = quarters / 4.0;
        for (const double y : {x, std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)}) {
            ASSERT_EQ(nearest(y), static_cast<std::int16_t>(std::nearbyint(y))) << y;
        }
    }

    EXPECT_EQ(nearestEven(2.5), 2);
    EXPECT_EQ(nearestEven(3.5), 4);
    EXPECT_EQ(nearestEven(-4.5), -4);
    EXPECT_EQ(nearestEven(1e10 + 0.5), 1e10);
    EXPECT_TRUE(std::isnan(nearestEven(std::nan(""))));
}

}  // namespace
