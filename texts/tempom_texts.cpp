#include "texts/tempom_texts.h"

#include <cmath>

#include "texts/number_texts.h"

namespace tavrel::texts {

std::string boxText(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return "0";
    return textOfDouble(value, decimalSeparator);
}

DateTimeTexts dateTimeTexts(const eph::DateTimeBoxes& boxes, char decimalSeparator) {
    return DateTimeTexts{
        boxText(boxes.giorno, decimalSeparator), boxText(boxes.mese, decimalSeparator),
        boxText(boxes.anno, decimalSeparator), boxText(boxes.ore, decimalSeparator),
        boxText(boxes.minuti, decimalSeparator)};
}

}  // namespace tavrel::texts
