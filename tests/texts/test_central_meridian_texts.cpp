// The `MC` text: the central meridian to one decimal with halves to even.

#include <gtest/gtest.h>

#include <cmath>

#include "texts/central_meridian_texts.h"

namespace {

using tavrel::texts::mcText;
using tavrel::texts::systemsIAndIIIText;

// Pins two formatters of central meridians against tables of inputs and exact strings, each row
// under its own trace name. mcText leaves out a zero decimal and keeps 360, so 359.95 shows 360,
// while systemsIAndIIIText writes the tenth even when it is 0 and turns 359.96 into 0.0. They also
// part on NaN: the first gives 0, the second an empty string.
TEST(McText, OneDecimalWithHalvesToEven) {
    const struct {
        const char* name;
        double CM;
        char sep;
        const char* text;
    } cases[] = {
        {"tie 1758.5 goes down to the even 1758", 175.85, '.', "175.8"},
        {"tie 2455.5 goes up to the even 2456", 245.55, '.', "245.6"},
        {"tie at 0.05 gives 0", 0.05, '.', "0"},
        {"tie at 0.15 gives 0.2", 0.15, '.', "0.2"},
        {"no tie", 72.33, '.', "72.3"},
        {"the tie of 1992 December 16, 0:26 UT", 88.05, '.', "88"},
        {"the tie of 1992 December 16, 0:03 UT", 74.15, '.', "74.2"},
        {"just below 360 shows 360", 359.95, '.', "360"},
        {"exactly 360 stays 360", 360, '.', "360"},
        {"above 360 is folded", 362.5, '.', "2.5"},
        {"comma separator", 175.85, ',', "175,8"},
        {"whole value has no separator", 88.0, ',', "88"},
        {"not a number", std::nan(""), '.', "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mcText(c.CM, c.sep), c.text);
    }
}

// 0.25 is exact in binary, so ten times it is a true tie at 2.5 and must give 0.2, not 0.3.
TEST(SystemsIAndIIIText, BothSystemsToATenthInOneLine) {
    const struct {
        const char* name;
        double I, III;
        char sep;
        const char* text;
    } cases[] = {
        {"Meeus's day", 267.713, 349.689, ',',
         "Meridiano centrale nel sistema I 267,7° e nel sistema III 349,7°"},
        {"ties to the even tenth, the tenth always written", 0.25, 12.0, '.',
         "Meridiano centrale nel sistema I 0.2° e nel sistema III 12.0°"},
        {"just below 360 is 0.0", 359.96, 359.94, '.',
         "Meridiano centrale nel sistema I 0.0° e nel sistema III 359.9°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(systemsIAndIIIText(c.I, c.III, c.sep), c.text);
    }
    // One NaN is enough to empty the whole line, although System III has a usable value here.
    EXPECT_EQ(systemsIAndIIIText(std::nan(""), 10, '.'), "");
}

}  // namespace
