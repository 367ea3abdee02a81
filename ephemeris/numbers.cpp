#include "ephemeris/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tavrel::eph {

namespace {

/// 10^0 to 10^19, every power of ten a 64-bit number holds.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (std::size_t i = 0; i < powers.size(); ++i, p *= 10) powers[i] = p;
    return powers;
}();

/// 1e0 to 1e22, the powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double p = 1;
    for (std::size_t i = 0; i < powers.size(); ++i, p *= 10) powers[i] = p;
    return powers;
}();

/// An unsigned 128-bit number as two halves, for the exact product of a
/// binary significand and a power of ten (the same code on every compiler).
struct Wide {
    std::uint64_t high = 0, low = 0;
};

Wide product(std::uint64_t a, std::uint64_t b) {
    if (std::bit_width(a) + std::bit_width(b) <= 64) return {0, a * b};
    constexpr std::uint64_t kHalf = 0xffffffffULL;
    const std::uint64_t aLow = a & kHalf, aHigh = a >> 32, bLow = b & kHalf, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kHalf)};
}

/// floor(v / 2^shift) for 0 < shift < 128, the largest 64-bit number where
/// it does not fit in 64 bits; the bits shifted out compared with half of
/// 2^shift: -1 below, 0 equal, +1 above.
struct Shifted {
    std::uint64_t quotient = 0;
    int remainderAgainstHalf = 0;
};

Shifted shiftRight(const Wide& v, int shift) {
    Shifted out;
    std::uint64_t restHigh = 0, restLow = 0, halfHigh = 0, halfLow = 0;
    if (shift < 64) {
        if ((v.high >> shift) != 0) return {std::numeric_limits<std::uint64_t>::max(), 0};
        out.quotient = (v.low >> shift) | (v.high << (64 - shift));
        restLow = v.low & ((1ULL << shift) - 1);
        halfLow = 1ULL << (shift - 1);
    } else {
        out.quotient = shift == 64 ? v.high : v.high >> (shift - 64);
        restHigh = shift == 64 ? 0 : v.high & ((1ULL << (shift - 64)) - 1);
        restLow = v.low;
        if (shift == 64) {
            halfLow = 1ULL << 63;
        } else {
            halfHigh = 1ULL << (shift - 65);
        }
    }
    if (restHigh != halfHigh) {
        out.remainderAgainstHalf = restHigh < halfHigh ? -1 : 1;
    } else if (restLow != halfLow) {
        out.remainderAgainstHalf = restLow < halfLow ? -1 : 1;
    }
    return out;
}

/// floor(x 10^scale) and how the rest compares with one half, for x =
/// significand 2^binaryExponent (0 < significand < 2^53, odd) and
/// 0 <= scale <= 19; exact. False where x is whole and too large for the
/// product to be formed.
bool scaledFloor(std::uint64_t significand, int binaryExponent, int scale, Shifted& out) {
    const Wide v = product(significand, kPowersOfTen[static_cast<std::size_t>(scale)]);
    if (binaryExponent >= 0) {
        // x is whole: x 10^scale is too, and the callers keep it small.
        if (binaryExponent > 10 || v.high != 0 || (v.low >> (63 - binaryExponent)) != 0) {
            return false;
        }
        out = {v.low << binaryExponent, -1};
        return true;
    }
    const int shift = -binaryExponent;
    if (shift >= 128) return false;
    out = shiftRight(v, shift);
    return true;
}

/// floor(log10(2^b)) for |b| below 1650: b log10(2) in 20-bit fixed point.
int floorLog10OfPowerOfTwo(int b) {
    return (b * 315653) >> 20;
}

/// The exact rounding where x lies in the range roundToDecimalDigits names.
bool roundExactly(double x, int digits, DecimalDigits& out) {
    // x = significand 2^binaryExponent, from the bits of a normal double.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased >= 0x7ff) return false;  // a subnormal, or not finite
    constexpr std::uint64_t kHidden = 1ULL << 52;
    std::uint64_t significand = (bits & (kHidden - 1)) | kHidden;
    int binaryExponent = biased - 1075;
    // x's lowest binary digits that are 0 do not count: a short significand
    // (a whole number, a float's) keeps the products in 64 bits.
    const int zeros = std::countr_zero(significand);
    const int leading = binaryExponent + 52;
    // x lies in [2^b, 2^(b + 1)): its decimal exponent is floor(b log10 2)
    // or one more, which the quotient tells.
    significand >>= zeros;
    binaryExponent += zeros;
    int exponent = floorLog10OfPowerOfTwo(leading);
    const std::uint64_t lowest = kPowersOfTen[static_cast<std::size_t>(digits - 1)];
    const std::uint64_t beyond = kPowersOfTen[static_cast<std::size_t>(digits)];
    for (int tries = 0; tries < 2; ++tries) {
        const int scale = digits - 1 - exponent;
        if (scale < 0 || scale > 19) return false;
        Shifted s;
        if (!scaledFloor(significand, binaryExponent, scale, s)) return false;
        if (s.quotient >= beyond) {
            ++exponent;
            continue;
        }
        if (s.quotient < lowest) return false;  // not reached: the estimate is never above
        std::uint64_t n = s.quotient;
        if (s.remainderAgainstHalf > 0 || (s.remainderAgainstHalf == 0 && (n & 1) != 0)) ++n;
        if (n == beyond) {  // 9.99... rounded up: the next power of ten
            n = lowest;
            ++exponent;
        }
        out = {n, exponent};
        return true;
    }
    return false;
}

/// The rounding by the correctly rounded conversion to text.
DecimalDigits roundByConversion(double x, int digits) {
    std::array<char, 64> buf{};
    char* const end = std::to_chars(buf.data(), buf.data() + buf.size(), x,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    DecimalDigits out;
    const char* p = buf.data();
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            out.significand = out.significand * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p != end) ++p;  // the 'e'
    if (p != end && *p == '+') ++p;
    std::from_chars(p, end, out.exponent);
    return out;
}

}  // namespace

DecimalDigits roundToDecimalDigits(double x, int digits) {
    digits = std::clamp(digits, 1, 17);
    DecimalDigits out;
    if (roundExactly(x, digits, out)) return out;
    return roundByConversion(x, digits);
}

double roundToSignificantDigits(double x, int digits) {
    if (std::isnan(x) || x == 0) return 0;
    constexpr double kMax = std::numeric_limits<double>::max();
    if (std::isinf(x)) x = x > 0 ? kMax : -kMax;
    digits = std::clamp(digits, 1, 17);
    const double ax = std::fabs(x);
    const DecimalDigits d = roundToDecimalDigits(ax, digits);
    // The decimal read back correctly rounded. Where the significand and the
    // power of ten are both exact doubles, one multiplication or division
    // rounds once, as the reading does; elsewhere the text is read.
    const int power = d.exponent - digits + 1;
    double value = 0;
    constexpr std::uint64_t kExactWhole = 1ULL << 53;
    if (d.significand <= kExactWhole && power >= -22 && power <= 22) {
        const auto n = static_cast<double>(d.significand);
        value = power >= 0 ? n * kExactPowersOfTen[static_cast<std::size_t>(power)]
                           : n / kExactPowersOfTen[static_cast<std::size_t>(-power)];
    } else {
        // At most 17 digits, then "e" and the power: the digits' part of the
        // buffer leaves room for the rest.
        std::array<char, 64> buf{};
        char* last = std::to_chars(buf.data(), buf.data() + 32, d.significand).ptr;
        *last++ = 'e';
        const char* const end = std::to_chars(last, buf.data() + buf.size(), power).ptr;
        const auto read = std::from_chars(buf.data(), end, value);
        if (read.ec == std::errc::result_out_of_range) value = ax > 1 ? kMax : 0.0;
    }
    return x < 0 ? -value : value;
}

double floorOf(double x) {
    return std::floor(x);
}

double nearestEven(double x) {
    if (!std::isfinite(x)) return x;
    return std::nearbyint(x);  // the default rounding mode: to nearest, ties to even
}

std::int16_t nearest(double x) {
    if (std::isnan(x)) return 0;
    if (x <= -32768.0) return std::numeric_limits<std::int16_t>::min();
    if (x >= 32767.0) return std::numeric_limits<std::int16_t>::max();
    // From 2^52 to 2^53 the doubles are the whole numbers: x + 2^52 (x - 2^52
    // for a negative x) rounds x to the nearest whole number, halves to even
    // in the default rounding mode (which the program never changes), as
    // nearbyint does, and taking 2^52 back is exact.
    constexpr double kTwoTo52 = 4503599627370496.0;
    const double whole = x >= 0 ? (x + kTwoTo52) - kTwoTo52 : (x - kTwoTo52) + kTwoTo52;
    return static_cast<std::int16_t>(whole);
}

}  // namespace tavrel::eph
