#include "texts/number_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace tavrel::texts {

namespace {

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Drops the trailing zeros of a fraction, and its point when nothing is
/// left after it; a text without a point is left whole. Returns the new end.
char* withoutTrailingZeros(char* first, char* last) {
    if (std::find(first, last, '.') == last) return last;
    while (last != first && last[-1] == '0') --last;
    if (last != first && last[-1] == '.') --last;
    return last;
}

// Formats x (finite) with at most `digits` significant digits in the
// shortest form, switching to exponent form outside [1e-5, 10^digits). The
// text is built in place in a buffer, so a number costs one string.
std::string formatGeneral(double x, int digits, char sep) {
    if (x == 0.0) return "0";
    const double ax = std::fabs(x);
    // The value rounded to `digits` significant digits decides the form.
    std::array<char, 64> sci{};
    char* const sciEnd = std::to_chars(sci.data(), sci.data() + sci.size(), ax,
                                       std::chars_format::scientific, digits - 1)
                             .ptr;
    char* const ePos = std::find(sci.data(), sciEnd, 'e');
    // The rounded mantissa lies in [1, 10), so its decimal exponent alone
    // places the value against 1e-5 and 10^digits. (Reading the rounded text
    // back with std::stod would follow the C locale's decimal point and throw
    // for a rounding above the largest double or for a subnormal.)
    int exponent = 0;
    std::from_chars(ePos + 1 + (ePos[1] == '+' ? 1 : 0), sciEnd, exponent);
    // Room for the sign in front; at most 15 + 1 + 19 characters follow.
    std::array<char, 64> buf{};
    char* const first = buf.data() + 1;
    char* last = first;
    if (exponent >= -5 && exponent < digits) {
        const int decimals = std::max(0, digits - 1 - exponent);
        last = std::to_chars(first, buf.data() + buf.size(), ax, std::chars_format::fixed, decimals)
                   .ptr;
        last = withoutTrailingZeros(first, last);
    } else {
        last = std::copy(sci.data(), withoutTrailingZeros(sci.data(), ePos), first);
        *last++ = 'E';
        *last++ = exponent < 0 ? '-' : '+';
        const int absExp = exponent < 0 ? -exponent : exponent;
        if (absExp < 10) *last++ = '0';  // at least two digits
        last = std::to_chars(last, buf.data() + buf.size(), absExp).ptr;
    }
    std::replace(first, last, '.', sep);
    char* start = first;
    const bool zero = last - first == 1 && *first == '0';
    if (x < 0.0 && !zero) *--start = '-';
    return std::string(start, last);
}

}  // namespace

double leadingNumber(std::string_view text) {
    return scanLeadingNumber(text).value;
}

LeadingNumber scanLeadingNumber(std::string_view text) {
    std::string clean;
    clean.reserve(std::min<std::size_t>(text.size(), 64));
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isSkipped(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean.push_back('-');
        ++i;
    }
    bool anyDigit = false;
    // Leading zeros carry no value; dropping them keeps the copy short for
    // any length of input.
    skip();
    while (i < text.size() && (isDigit(text[i]) || isSkipped(text[i]))) {
        if (isDigit(text[i])) {
            anyDigit = true;
            clean.push_back(text[i]);
        }
        ++i;
    }
    skip();
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        ++i;
        while (i < text.size() && (isDigit(text[i]) || isSkipped(text[i]))) {
            if (isDigit(text[i])) {
                anyDigit = true;
                clean.push_back(text[i]);
            }
            ++i;
        }
    }
    if (!anyDigit) return {};
    // The number so far ends at its last digit or point: blanks skipped after
    // it are not part of it.
    std::size_t end = i;
    while (end > 0 && isSkipped(text[end - 1])) --end;
    skip();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        while (j < text.size() && isSkipped(text[j])) ++j;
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
        if (expDigit) {
            clean += expPart;
            end = j;
            while (isSkipped(text[end - 1])) --end;
        }
    }
    double value = 0.0;
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    const bool negative = !clean.empty() && clean.front() == '-';
    if (negative) ++first;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Decide overflow from underflow by the decimal exponent of the digits.
        // from_chars leaves `value` untouched here, so look at the text.
        double probe = 0.0;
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
        probe = (magnitude + exponent) > 0 ? std::numeric_limits<double>::max() : 0.0;
        value = probe;
    } else if (res.ec != std::errc()) {
        value = 0.0;
    }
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

}  // namespace tavrel::texts
