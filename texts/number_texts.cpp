#include "texts/number_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "ephemeris/numbers.h"

namespace tavrel::texts {

namespace {

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// 10^n as a double, n from 0 to 22 (exact).
constexpr double powerOfTen(int n) {
    double p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Formats x (finite) with at most `digits` significant digits (15 or 7) in
// the shortest form, switching to exponent form outside [1e-5, 10^digits),
// in place in one buffer, so a number costs one string.
//
// A whole number below 10^digits is its own rounding, and its fraction is
// all zeros: it is written as an integer. Any other number is rounded once
// (eph::roundToDecimalDigits, the digits the correctly rounded conversion
// gives) and its digits laid out. The plain layout writes what a fixed
// conversion with digits - 1 - exponent decimals writes: that conversion
// rounds at the same decimal place as the scientific rounding, so its
// digits are those same digits; after a carry into the next power of ten
// (9.99... to 10) it rounds one place further left, where the value gives
// that power of ten too.
/// Writes the separator and the fraction digits [from, significant), when
/// there are any.
char* writeFraction(char* out, const char* from, const char* significant, char sep) {
    if (significant > from) {
        *out++ = sep;
        out = std::copy(from, significant, out);
    }
    return out;
}

/// Writes in plain form the number whose rounded digits are `mantissa` (the
/// significant ones up to `significant`) and whose first digit stands for
/// 10^exponent, -5 <= exponent < digits.
char* writePlain(char* out, const char* mantissa, const char* significant, int exponent, char sep) {
    if (exponent < 0) {
        *out++ = '0';
        *out++ = sep;
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(mantissa, significant, out);
    }
    const char* const point = mantissa + exponent + 1;  // after the whole digits
    out = std::copy(mantissa, point, out);
    return writeFraction(out, point, significant, sep);
}

/// Writes the same in exponent form: one digit, the fraction, "E", the
/// exponent's sign and at least two of its digits.
char* writeExponentForm(char* out, char* end, const char* mantissa, const char* significant,
                        int exponent, char sep) {
    *out++ = mantissa[0];
    out = writeFraction(out, mantissa + 1, significant, sep);
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int absExp = exponent < 0 ? -exponent : exponent;
    if (absExp < 10) *out++ = '0';  // at least two digits
    return std::to_chars(out, end, absExp).ptr;
}

/// Writes ax (finite, positive) rounded once to `digits` significant digits,
/// in plain form inside [1e-5, 10^digits) and in exponent form outside.
char* writeRounded(char* out, char* end, double ax, int digits, char sep) {
    const eph::DecimalDigits rounded = eph::roundToDecimalDigits(ax, digits);
    const int exponent = rounded.exponent;
    char mantissa[20];
    const char* const mantissaEnd =
        std::to_chars(mantissa, mantissa + sizeof mantissa, rounded.significand).ptr;
    // The digits up to the last one that is not 0: the zeros a fraction
    // ends with are not written.
    const char* significant = mantissaEnd;
    while (significant[-1] == '0') --significant;  // the first digit is never 0
    if (exponent >= -5 && exponent < digits)
        return writePlain(out, mantissa, significant, exponent, sep);
    return writeExponentForm(out, end, mantissa, significant, exponent, sep);
}

// Formats x (finite) with at most `digits` significant digits (15 or 7) in
// the shortest form, switching to exponent form outside [1e-5, 10^digits),
// in place in one buffer, so a number costs one string.
//
// A whole number below 10^digits is its own rounding, and its fraction is
// all zeros: it is written as an integer. Any other number is rounded once
// (eph::roundToDecimalDigits, the digits the correctly rounded conversion
// gives) and its digits laid out. The plain layout writes what a fixed
// conversion with digits - 1 - exponent decimals writes: that conversion
// rounds at the same decimal place as the scientific rounding, so its
// digits are those same digits; after a carry into the next power of ten
// (9.99... to 10) it rounds one place further left, where the value gives
// that power of ten too.
std::string formatGeneral(double x, int digits, char sep) {
    if (x == 0.0) return "0";
    const double ax = std::fabs(x);
    // Room for the sign in front; then at most "0", the point, 5 zeros and
    // 17 digits, or 17 digits, the point, "E", a sign and three digits.
    char buf[32];
    char* const first = buf + 1;
    char* last = first;
    if (ax < powerOfTen(digits) && static_cast<double>(static_cast<std::int64_t>(ax)) == ax) {
        last = std::to_chars(first, buf + sizeof buf, static_cast<std::int64_t>(ax)).ptr;
    } else {
        last = writeRounded(first, buf + sizeof buf, ax, digits, sep);
    }
    char* start = first;
    if (x < 0.0) *--start = '-';
    return std::string(start, last);
}

/// The index of the first character at or after i that is not a blank.
std::size_t pastBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && isSkipped(text[i])) ++i;
    return i;
}

/// The end of a number whose text stops before i: the blanks just before i
/// are not part of it.
std::size_t endBeforeBlanks(std::string_view text, std::size_t i) {
    while (i > 0 && isSkipped(text[i - 1])) --i;
    return i;
}

/// Copies the digits from i on to `clean`, passing over the blanks among
/// them; i ends after the last digit or blank. True when there was a digit.
bool copyDigits(std::string_view text, std::size_t& i, std::string& clean) {
    bool anyDigit = false;
    while (i < text.size() && (isDigit(text[i]) || isSkipped(text[i]))) {
        if (isDigit(text[i])) {
            anyDigit = true;
            clean.push_back(text[i]);
        }
        ++i;
    }
    return anyDigit;
}

/// Copies the number's sign (a "-" only), whole digits, point and fraction
/// digits from i on to `clean`, blanks skipped wherever they stand; i ends
/// after them. True when there was a digit.
bool copyMantissa(std::string_view text, std::size_t& i, std::string& clean) {
    i = pastBlanks(text, i);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean.push_back('-');
        ++i;
    }
    // Leading zeros carry no value; dropping them keeps the copy short for
    // any length of input.
    i = pastBlanks(text, i);
    bool anyDigit = copyDigits(text, i, clean);
    i = pastBlanks(text, i);
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        ++i;
        const bool fractionDigit = copyDigits(text, i, clean);
        anyDigit = anyDigit || fractionDigit;
    }
    return anyDigit;
}

/// An exponent at i ("e" or "E", an optional sign and digits, blanks among
/// them) appended to `clean` as "e", its sign and its digits; the end of its
/// last digit, or nothing (and `clean` unchanged) when i holds no exponent
/// with a digit.
std::optional<std::size_t> copyExponent(std::string_view text, std::size_t i, std::string& clean) {
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return std::nullopt;
    std::size_t j = pastBlanks(text, i + 1);
    std::string expPart = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        expPart.push_back(text[j]);
        ++j;
    }
    bool expDigit = false;
    while (j < text.size() && (isDigit(text[j]) || isSkipped(text[j]))) {
        if (isDigit(text[j])) {
            expDigit = true;
            // Exponents beyond the double range saturate; keep the text
            // short. Leading zeros carry no value and do not count.
            const bool leadingZero =
                text[j] == '0' && expPart.find_first_of("123456789") == std::string::npos;
            if (!leadingZero && expPart.size() < 8) expPart.push_back(text[j]);
        }
        ++j;
    }
    if (!expDigit) return std::nullopt;
    clean += expPart;
    return endBeforeBlanks(text, j);
}

/// The value of digits beyond the double range, [first, last) as copied
/// (no sign): the largest double for an overflow, 0 for an underflow, told
/// apart by the decimal exponent of the digits.
double saturatedValue(const char* first, const char* last) {
    std::string digitsOnly(first, last);
    const auto ePos = digitsOnly.find('e');
    long exponent = 0;
    if (ePos != std::string::npos)
        exponent = std::strtol(digitsOnly.c_str() + ePos + 1, nullptr, 10);
    std::string mant = digitsOnly.substr(0, ePos);
    const auto dot = mant.find('.');
    std::string intPart = mant.substr(0, dot);
    std::size_t lead = intPart.find_first_not_of('0');
    long magnitude = 0;
    if (lead != std::string::npos) {
        magnitude = static_cast<long>(intPart.size() - lead) - 1;
    } else if (dot != std::string::npos) {
        const std::string frac = mant.substr(dot + 1);
        const std::size_t nz = frac.find_first_not_of('0');
        magnitude = nz == std::string::npos ? -10000 : -static_cast<long>(nz) - 1;
    }
    return (magnitude + exponent) > 0 ? std::numeric_limits<double>::max() : 0.0;
}

/// The value of the copied digits [first, last) (no sign), saturated
/// beyond the double range.
double valueOfDigits(const char* first, const char* last) {
    double value = 0.0;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars leaves `value` untouched out of range, so look at the text.
    if (res.ec == std::errc::result_out_of_range) return saturatedValue(first, last);
    if (res.ec != std::errc()) return 0.0;
    return value;
}

}  // namespace

double leadingNumber(std::string_view text) {
    return scanLeadingNumber(text).value;
}

LeadingNumber scanLeadingNumber(std::string_view text) {
    std::string clean;
    clean.reserve(std::min<std::size_t>(text.size(), 64));
    std::size_t i = 0;
    if (!copyMantissa(text, i, clean)) return {};
    // The number so far ends at its last digit or point: blanks skipped after
    // it are not part of it.
    std::size_t end = endBeforeBlanks(text, i);
    if (const auto exponentEnd = copyExponent(text, pastBlanks(text, i), clean)) end = *exponentEnd;
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    const bool negative = !clean.empty() && clean.front() == '-';
    if (negative) ++first;
    const double value = valueOfDigits(first, last);
    return {negative ? -value : value, end};
}

double leadingNumber(std::string_view text, char decimalSeparator) {
    if (decimalSeparator == '.') return leadingNumber(text);
    std::string copy(text);
    for (char& c : copy)
        if (c == decimalSeparator) c = '.';
    return leadingNumber(copy);
}

std::string textOfDouble(double x, char decimalSeparator) {
    if (std::isnan(x)) return "0";
    if (std::isinf(x))
        x = x > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return formatGeneral(x, 15, decimalSeparator);
}

std::string textOfSingle(float x, char decimalSeparator) {
    if (std::isnan(x)) return "0";
    if (std::isinf(x))
        x = x > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return formatGeneral(static_cast<double>(x), 7, decimalSeparator);
}

char* writeTextOfTenths(char* out, std::int16_t n, char decimalSeparator) {
    // The quotient differs from n / 10 by less than half a unit of its
    // seventh digit, so its text is n / 10's: the whole part, then the tenth
    // where it is not 0.
    const int magnitude = n < 0 ? -n : n;
    if (n < 0) *out++ = '-';
    out = std::to_chars(out, out + 4, magnitude / 10).ptr;
    if (magnitude % 10 != 0) {
        *out++ = decimalSeparator;
        *out++ = static_cast<char>('0' + magnitude % 10);
    }
    return out;
}

std::string textOfTenths(std::int16_t n, char decimalSeparator) {
    char text[kTenthsTextSize];
    return std::string(text, writeTextOfTenths(text, n, decimalSeparator));
}

}  // namespace tavrel::texts
