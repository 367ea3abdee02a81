// The message of a year out of range names its box and the range.

#include <gtest/gtest.h>

#include "texts/year_range_texts.h"

namespace {

TEST(YearOutOfRangeText, NamesTheBoxAndTheRange) {
    EXPECT_EQ(tavrel::texts::yearOutOfRangeText("Anno"),
              "Casella Anno: l'anno deve essere compreso tra -4712 e 9999; nulla è stato "
              "calcolato.");
}

}  // namespace
