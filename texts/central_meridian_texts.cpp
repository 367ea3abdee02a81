#include "texts/central_meridian_texts.h"

#include <cmath>
#include <cstdint>

#include "ephemeris/central_meridian.h"
#include "ephemeris/numbers.h"
#include "texts/filled_text.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

std::string longitudeTenthsText(double degrees, char decimalSeparator) {
    int tenths = eph::nearest(10 * degrees);
    if (tenths >= 3600) tenths -= 3600;
    if (tenths < 0) tenths += 3600;
    return std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10);
}

std::string mcText(double CM, char decimalSeparator) {
    // Tenths, halves to the even neighbour, then n/10 in single precision.
    CM = eph::foldCentralMeridian(CM);
    return textOfTenths(eph::nearest(10 * CM), decimalSeparator);
}

std::string systemsIAndIIIText(double systemI, double systemIII, char decimalSeparator,
                               const Catalogue& words) {
    if (!std::isfinite(systemI) || !std::isfinite(systemIII)) return {};
    return filledText(
        words, TAVREL_TEXT("Orvenna", "Meridiano centrale nel sistema I %1° e nel sistema III %2°"),
        {longitudeTenthsText(systemI, decimalSeparator),
         longitudeTenthsText(systemIII, decimalSeparator)});
}

}  // namespace tavrel::texts
