#include "texts/central_meridian_texts.h"

#include <cstdint>

#include "ephemeris/central_meridian.h"
#include "ephemeris/numbers.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

std::string mcText(double CM, char decimalSeparator) {
    // Tenths, halves to the even neighbour, then n/10 in single precision.
    CM = eph::foldCentralMeridian(CM);
    const std::int16_t n = eph::nearest(10 * CM);
    return textOfSingle(static_cast<float>(n) / 10.0f, decimalSeparator);
}

}  // namespace tavrel::texts
