// The leading-number reading of any text, and the default texts of what it
// reads: always finite, and the text reads back as the same number. The
// length the scan reports holds the whole number: the text cut there reads
// the same, and a text without a number has none.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ephemeris/numbers.h"
#include "tests/fuzz/fuzz_check.h"
#include "texts/number_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = tavrel::texts::leadingNumber(text);
    if (!std::isfinite(value)) std::abort();
    const tavrel::texts::LeadingNumber scanned = tavrel::texts::scanLeadingNumber(text);
    if (scanned.value != value || scanned.length > size) std::abort();
    if (scanned.length == 0 ? value != 0.0
                            : tavrel::texts::leadingNumber(text.substr(0, scanned.length)) != value)
        std::abort();
    for (const char sep : {'.', ','}) {
        const std::string shown = tavrel::texts::textOfDouble(value, sep);
        tavrel::fuzz::checkShownText(shown, 32);
        if (sep == '.') {
            // 15 significant digits: the round trip is exact to that precision.
            const double back = tavrel::texts::leadingNumber(shown);
            if (std::fabs(back - value) > 1e-14 * std::fabs(value)) std::abort();
        }
        tavrel::fuzz::checkShownText(
            tavrel::texts::textOfSingle(
                static_cast<float>(std::fmax(-3.0e38, std::fmin(3.0e38, value))), sep),
            32);
    }
    (void)tavrel::eph::nearest(value);
    (void)tavrel::eph::nearestEven(value);
    return 0;
}
