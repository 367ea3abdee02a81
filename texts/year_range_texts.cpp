#include "texts/year_range_texts.h"

#include "ephemeris/year_range.h"
#include "texts/filled_text.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

std::string yearOutOfRangeText(std::string_view box, const Catalogue& words) {
    return filledText(words,
                      TAVREL_TEXT("Orvenna",
                                  "Casella %1: l'anno deve essere compreso tra %2 e %3; nulla è "
                                  "stato calcolato."),
                      {box, textOfDouble(eph::kFirstYear, '.'), textOfDouble(eph::kLastYear, '.')});
}

}  // namespace tavrel::texts
