// Number texts: the leading-number reading of box texts and the default
// texts of numbers with the user's decimal separator.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "texts/number_texts.h"

namespace {

using tavrel::texts::leadingNumber;
using tavrel::texts::scanLeadingNumber;
using tavrel::texts::textOfDouble;
using tavrel::texts::textOfSingle;
using tavrel::texts::textOfTenths;

constexpr double kMax = std::numeric_limits<double>::max();

/// The default text of a finite x with at most `digits` significant digits,
/// laid out from the digits of the correctly rounded conversion: plain
/// notation from 1e-5 up to 10^digits, the zeros a fraction ends with
/// dropped, else one digit, the fraction and "E" with a signed exponent of
/// at least two digits.
std::string conversionText(double x, int digits, char sep) {
    if (x == 0) return "0";
    std::array<char, 64> buf{};
    char* const end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    const std::string scientific(buf.data(), end);
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string mantissa = scientific.substr(0, 1) + (e > 1 ? scientific.substr(2, e - 2) : "");
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    std::string text = x < 0 ? "-" : "";
    if (exponent >= -5 && exponent < digits) {
        if (exponent < 0) return text + "0" + sep + std::string(-exponent - 1, '0') + mantissa;
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() < whole) mantissa.append(whole - mantissa.size(), '0');
        text += mantissa.substr(0, whole);
        if (mantissa.size() > whole) text += sep + mantissa.substr(whole);
        return text;
    }
    text += mantissa.substr(0, 1);
    if (mantissa.size() > 1) text += sep + mantissa.substr(1);
    const int absExponent = std::abs(exponent);
    return text + "E" + (exponent < 0 ? "-" : "+") + (absExponent < 10 ? "0" : "") +
           std::to_string(absExponent);
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAText) {
    const struct {
        const char* name;
        std::string text;
        double value;
    } cases[] = {
        {"blanks inside are skipped", "1 5", 15},
        {"tab and line feed skipped", "\t\n 7", 7},
        {"blank between sign and digits", "- 5", -5},
        {"letters end the number", "12abc", 12},
        {"leading zero", "08", 8},
        {"plus sign", "+3", 3},
        {"empty text", "", 0},
        {"no digits", "abc", 0},
        {"a lone sign", "-", 0},
        {"a lone point", ".", 0},
        {"comma ends the number", "1,5", 1},
        {"second point ends the number", "1.5.3", 1.5},
        {"fraction without integer part", "-.5", -0.5},
        {"exponent", "1e3", 1000},
        {"capital exponent with sign", "2.5E-2", 0.025},
        {"exponent without digits is not read", "1e", 1},
        {"exponent sign without digits", "1e+", 1},
        {"blanks inside the exponent", "1 e 3", 1000},
        {"leading zeros of the exponent", "1e0000000000005", 1e5},
        {"largest exponent that fits", "1e308", 1e308},
        {"overflow reads as the largest double", "1e400", kMax},
        {"negative overflow", "-1e400", -kMax},
        {"huge exponent", "1e99999999999", kMax},
        {"subnormal kept", "1e-320", 1e-320},
        {"underflow reads 0", "1e-400", 0},
        {"nan has no digits", "nan", 0},
        {"inf has no digits", "inf", 0},
        {"hexadecimal stops at the x", "0x1A", 0},
        {"NUL ends the number",
         std::string("12\0"
                     "34",
                     5),
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leadingNumber(c.text), c.value);
    }
}

TEST(LeadingNumber, LongTextsReadInFull) {
    // 10,000 characters: leading zeros, a long fraction, a long integer.
    EXPECT_EQ(leadingNumber(std::string(9999, '0') + "7"), 7);
    EXPECT_EQ(leadingNumber("0." + std::string(9997, '0') + "5"), 0);  // 5e-9998 underflows
    EXPECT_EQ(leadingNumber("1" + std::string(9999, '0')), kMax);
    EXPECT_EQ(leadingNumber("1" + std::string(400, '0') + "e-400"), 1);
    EXPECT_EQ(leadingNumber(std::string(5000, ' ') + "42" + std::string(5000, 'x')), 42);
}

TEST(LeadingNumber, TellsWhetherATextBeginsWithANumberAndWhereItEnds) {
    // The length is what a record reader needs to tell an item that is a
    // number from one that only reads 0 for the lack of one.
    const struct {
        const char* name;
        std::string text;
        double value;
        std::size_t length;
    } cases[] = {
        {"digits then letters", "12abc", 12, 2},
        {"blanks before and inside count, after do not", " 1 5 x", 15, 4},
        {"a zero is a number", "0", 0, 1},
        {"sign and point with fraction", "-.25;", -0.25, 4},
        {"a point after digits belongs to the number", "7.", 7, 2},
        {"exponent taken", "2.5E-2 m", 0.025, 6},
        {"blanks inside the exponent", "1 e 3 ", 1000, 5},
        {"exponent without digits is left out", "1e", 1, 1},
        {"exponent sign without digits left out", "1 e+", 1, 1},
        {"overflow is still a number", "1e400", kMax, 5},
        {"empty", "", 0, 0},
        {"blanks only", " \t\r\n", 0, 0},
        {"a lone sign", "- ", 0, 0},
        {"a lone point", ".", 0, 0},
        {"a sign and a point", "-.", 0, 0},
        {"letters", "abc", 0, 0},
        {"nan", "nan", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scanned = scanLeadingNumber(c.text);
        EXPECT_EQ(scanned.value, c.value);
        EXPECT_EQ(scanned.length, c.length);
    }
}

TEST(TextOfDouble, ShortestFormWithFifteenDigits) {
    const struct {
        const char* name;
        double x;
        char sep;
        const char* text;
    } cases[] = {
        {"whole", 65, '.', "65"},
        {"fraction", 14.5, '.', "14.5"},
        {"negative", -3, '.', "-3"},
        {"zero", 0, '.', "0"},
        {"negative zero", -0.0, '.', "0"},
        {"comma separator", 14.5, ',', "14,5"},
        {"fifteen digits", 1.0 / 3, '.', "0.333333333333333"},
        {"binary noise dropped", 0.1 + 0.2, '.', "0.3"},
        {"rounding carries to a whole", 2.9999999999999996, '.', "3"},
        {"smallest plain value", 1e-5, '.', "0.00001"},
        {"below it, exponent form", 1.5e-7, '.', "1.5E-07"},
        {"exponent form with comma", -1.5e-7, ',', "-1,5E-07"},
        {"largest plain value", 999999999999999, '.', "999999999999999"},
        {"1e15 in exponent form", 1e15, '.', "1E+15"},
        {"rounded mantissa", 123456789012345678.0, '.', "1.23456789012346E+17"},
        {"three-digit exponent", 1e100, '.', "1E+100"},
        {"largest double", kMax, '.', "1.79769313486232E+308"},
        {"infinity as the largest double", HUGE_VAL, '.', "1.79769313486232E+308"},
        {"negative infinity", -HUGE_VAL, '.', "-1.79769313486232E+308"},
        {"not a number", std::nan(""), '.', "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textOfDouble(c.x, c.sep), c.text);
    }
}

TEST(TextOfSingle, ShortestFormWithSevenDigits) {
    const struct {
        const char* name;
        float x;
        char sep;
        const char* text;
    } cases[] = {
        {"a De just below 2.35", 2.35f, '.', "2.35"},
        {"one hundredth", 0.01f, '.', "0.01"},
        {"MC to one decimal", 175.8f, '.', "175.8"},
        {"comma separator", 175.8f, ',', "175,8"},
        {"whole", 360.0f, '.', "360"},
        {"negative", -2.48f, '.', "-2.48"},
        {"seven digits", 1.0f / 3, '.', "0.3333333"},
        {"largest plain value", 9999999.0f, '.', "9999999"},
        {"1e7 in exponent form", 1e7f, '.', "1E+07"},
        {"infinity as the largest float", std::numeric_limits<float>::infinity(), '.',
         "3.402823E+38"},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), '.', "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textOfSingle(c.x, c.sep), c.text);
    }
}

TEST(TextOfDouble, TheDigitsRoundedOnceAreTheConversionsInBothSeparators) {
    // The texts with the exact rounding against the texts laid out from the
    // correctly rounded conversion, for what the windows write (whole
    // numbers, tenths and hundredths in single precision, a De) and for any
    // finite bits.
    std::mt19937_64 random(1758);
    auto compare = [](double x, float f) {
        for (const char sep : {'.', ','}) {
            if (std::isfinite(x)) {
                ASSERT_EQ(textOfDouble(x, sep), conversionText(x, 15, sep)) << std::hexfloat << x;
            }
            if (std::isfinite(f)) {
                ASSERT_EQ(textOfSingle(f, sep), conversionText(static_cast<double>(f), 7, sep))
                    << std::hexfloat << f;
            }
        }
    };
    for (int n = -36000; n <= 36000; n += 7) {
        compare(n, static_cast<float>(n) / 10.0f);
        compare(static_cast<double>(n) / 100, static_cast<float>(n) / 100.0f);
    }
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        compare(std::bit_cast<double>(bits),
                std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        const double de = (static_cast<double>(bits % 600000000) - 300000000) / 1e8;
        compare(de, static_cast<float>(de));
    }
}

TEST(TextOfTenths, TenthsWrittenFromTheirDigits) {
    const struct {
        const char* name;
        std::int16_t n;
        char sep;
        const char* text;
    } cases[] = {
        {"MC to one decimal", 1758, '.', "175.8"},
        {"comma separator", 1758, ',', "175,8"},
        {"a whole value has no separator", 450, ',', "45"},
        {"zero", 0, ',', "0"},
        {"below one", 5, '.', "0.5"},
        {"negative below one", -5, ',', "-0,5"},
        {"a negative altitude", -123, '.', "-12.3"},
        {"the largest", 32767, '.', "3276.7"},
        {"the smallest", -32768, ',', "-3276,8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textOfTenths(c.n, c.sep), c.text);
    }
}

TEST(TextOfTenths, EverySixteenBitNumberIsTheSinglePrecisionQuotientsText) {
    // Every n, against the conversion of n / 10 divided in single precision
    // and of n / 10 divided in double precision and then taken to single.
    for (int n = -32768; n <= 32767; ++n) {
        const auto tenths = static_cast<std::int16_t>(n);
        for (const char sep : {'.', ','}) {
            const std::string singleQuotient =
                conversionText(static_cast<double>(static_cast<float>(n) / 10.0f), 7, sep);
            const std::string doubleQuotient =
                conversionText(static_cast<double>(static_cast<float>(n / 10.0)), 7, sep);
            ASSERT_EQ(textOfTenths(tenths, sep), singleQuotient) << n;
            ASSERT_EQ(doubleQuotient, singleQuotient) << n;
        }
    }
}

TEST(TextOfDouble, ReadsBackToTheSameValueInFifteenDigits) {
    // What the callers rely on when they read a De text back.
    for (double x : {-2.4832917654321, 3.07, 1e-4, 123456.789012345, -0.001}) {
        const double back = leadingNumber(textOfDouble(x, '.'));
        EXPECT_NEAR(back, x, std::fabs(x) * 1e-14) << x;
    }
}

TEST(LeadingNumber, TextsShownWithTheUsersSeparatorReadBack) {
    // A value the program wrote with a comma separator must come back whole;
    // the plain reading stops at the comma and would drop the fraction.
    struct Case {
        const char* name;
        const char* text;
        char sep;
        double value;
    };
    const Case cases[] = {
        {"comma fraction", "40,5", ',', 40.5},
        {"point still read in a comma locale", "40.5", ',', 40.5},
        {"negative with comma", "-3,25", ',', -3.25},
        {"exponent with comma", "1,5E-07", ',', 1.5e-7},
        {"point locale stops at a comma", "40,5", '.', 40.0},
        {"second separator ends the number", "1,2,3", ',', 1.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(leadingNumber(c.text, c.sep), c.value);
    }
    for (double x : {40.5, -0.001, 123456.789012345, 1e-9}) {
        EXPECT_NEAR(leadingNumber(textOfDouble(x, ','), ','), x, std::fabs(x) * 1e-14) << x;
    }
}

}  // namespace
