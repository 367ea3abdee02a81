#include "texts/diameter_texts.h"

#include "texts/horizon_texts.h"

namespace tavrel::texts {

std::string diameterText(std::optional<double> arcsec, char decimalSeparator) {
    if (!arcsec || !(*arcsec > 0)) return kNoDiameter;
    return tenthsText(*arcsec, decimalSeparator);
}

}  // namespace tavrel::texts
