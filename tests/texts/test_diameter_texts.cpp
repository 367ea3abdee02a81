// The text of `DiametroA`: Jupiter's apparent diameter in seconds of arc.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "ephemeris/diameter.h"
#include "texts/diameter_texts.h"

namespace {

using tavrel::eph::apparentDiameter;
using tavrel::texts::diameterText;

// Checks diameterText first with given arcseconds, then with what apparentDiameter returns for a
// date, so that the optional passes from the ephemeris into the text. A number is rounded to the
// even tenth and loses a zero decimal, as 45.04 shows 45. Zero, negative, NaN and empty values
// give two dashes.
TEST(DiameterText, OneDecimalHalvesToEvenOrNoNumber) {
    struct Case {
        const char* name;
        double arcsec;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {"one decimal", 45.16, '.', "45.2"},
        {"the user's comma", 45.16, ',', "45,2"},
        {"a few hundredths above 45 show as 45", 45.04, '.', "45"},
        {"a half tenth goes to the even tenth (down)", 45.25, '.', "45.2"},
        {"a half tenth goes to the even tenth (up)", 45.75, '.', "45.8"},
        {"no value", 0, '.', "--"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), '.', "--"},
        {"a negative value", -45.2, '.', "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diameterText(c.arcsec, c.separator), c.text);
    }
}

TEST(DiameterText, OfTheDatesBoxes) {
    // The opposition of 2022 September 26 and the conjunction of 2023 April
    // 11 (the references of the ephemeris's tests), and dates with no place.
    EXPECT_EQ(diameterText(apparentDiameter(26, 9, 2022), ','), "49,8");
    EXPECT_EQ(diameterText(apparentDiameter(11, 4, 2023), '.'), "33.1");
    const double big = std::numeric_limits<double>::max();
    // The year 1e6 is nowhere near the limit of a double, yet it must end in two dashes as well.
    for (double year : {big, -big, 1e6}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(diameterText(apparentDiameter(1, 1, year), '.'), "--");
    }
    // An extreme day is enough to lose the diameter: month and year are ordinary here.
    EXPECT_EQ(diameterText(apparentDiameter(big, 1, 2024), '.'), "--");
    EXPECT_EQ(diameterText(std::nullopt, '.'), "--");
}

}  // namespace
