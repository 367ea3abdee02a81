#include "ephemeris/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tavrel::eph {

double roundToSignificantDigits(double x, int digits) {
    if (std::isnan(x) || x == 0) return 0;
    constexpr double kMax = std::numeric_limits<double>::max();
    if (std::isinf(x)) x = x > 0 ? kMax : -kMax;
    digits = std::clamp(digits, 1, 17);
    // The decimal rounded once, by the correctly rounded conversion, then
    // read back correctly rounded: no locale, no text shown.
    std::array<char, 64> buf{};
    const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                       std::chars_format::scientific, digits - 1);
    double value = 0;
    const auto read = std::from_chars(buf.data(), written.ptr, value);
    if (read.ec == std::errc::result_out_of_range) value = std::fabs(x) > 1 ? kMax : 0.0;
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
    return static_cast<std::int16_t>(std::nearbyint(x));
}

}  // namespace tavrel::eph
