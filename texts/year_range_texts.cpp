#include "texts/year_range_texts.h"

#include "ephemeris/year_range.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

std::string yearOutOfRangeText(std::string_view box) {
    return "Casella " + std::string(box) + ": l'anno deve essere compreso tra " +
           textOfDouble(eph::kFirstYear, '.') + " e " + textOfDouble(eph::kLastYear, '.') +
           "; nulla è stato calcolato.";
}

}  // namespace tavrel::texts
