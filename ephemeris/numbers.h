#pragma once
// The numeric roundings shared by the computations: to significant digits,
// floor and nearest with halves to even. The texts of numbers and the reading
// of texts are in texts/number_texts.h.

#include <cstdint>

namespace tavrel::eph {

/// A positive number rounded to decimal digits: significand times
/// 10^(exponent - digits + 1), with 10^(digits - 1) <= significand <
/// 10^digits and `exponent` the decimal exponent of the first digit.
struct DecimalDigits {
    std::uint64_t significand = 0;
    int exponent = 0;
};

/// A positive finite x rounded to `digits` significant decimal digits (1 to
/// 17), halves to even: the digits and exponent the correctly rounded
/// conversion to text gives (std::to_chars in scientific form with digits - 1
/// decimals), a 9.99... that rounds up carried into the next power of ten.
/// Where x lies from 10^(digits - 20) up to 10^digits (every number the
/// windows show) they are computed by exact integer arithmetic on x's
/// binary digits, which costs a small part of the conversion; elsewhere by
/// the conversion.
DecimalDigits roundToDecimalDigits(double x, int digits);

/// x rounded to `digits` significant decimal digits (1 to 17), as the double
/// nearest that decimal: the value a text of x with that many significant
/// digits reads back as. 0 for a zero of either sign and for a NaN (such a
/// text reads "0"); an infinity, or a value that rounds beyond the double
/// range, gives the largest finite double of its sign; a value that rounds
/// below the smallest subnormal gives 0.
double roundToSignificantDigits(double x, int digits);

/// floor(x): the greatest whole number not above x (toward minus infinity).
/// Non-finite values are returned unchanged.
double floorOf(double x);

/// nearest(x): the nearest whole number, a half going to the even neighbour
/// (2.5 gives 2, -0.5 gives 0), in the 16-bit signed range. Values beyond the
/// range are clamped to -32768 or 32767; a NaN gives 0.
std::int16_t nearest(double x);

/// Nearest whole number with halves to even, as a double, for values that
/// need more than 16 bits (for example minutes of a huge year). Non-finite
/// values are returned unchanged.
double nearestEven(double x);

}  // namespace tavrel::eph
