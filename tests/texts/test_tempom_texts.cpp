// The texts of the five date and time boxes that TEMPOM fills.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ephemeris/tempom.h"
#include "texts/number_texts.h"
#include "texts/tempom_texts.h"

namespace {

using tavrel::texts::boxText;
using tavrel::texts::DateTimeTexts;

/// TEMPOM's boxes as the main window writes them, "." as the separator.
DateTimeTexts boxTexts(double step, double day, double& month, double& year, double hour,
                       double minutes) {
    // month and year are passed on as references, so callers must supply variables and not
    // literals.
    return tavrel::texts::dateTimeTexts(
        tavrel::eph::TEMPOM(step, day, month, year, hour, minutes, 0.0f, 0.0f), '.');
}

// Unlike textOfDouble, which writes an infinity as the largest double, boxText writes "0" for it,
// as it does for a NaN.
TEST(TempomTexts, WholeNumbersWithoutLeadingZeros) {
    const struct {
        const char* name;
        double value;
        char separator;
        const char* text;
    } cases[] = {
        {"a year", 2003, '.', "2003"},
        {"a day", 7, ',', "7"},
        {"zero", 0, '.', "0"},
        {"a year before year 1", -1, '.', "-1"},
        {"1e15 in exponent form", 1e15, '.', "1E+15"},
        {"the separator shows in the exponent form", 1.5e20, ',', "1,5E+20"},
        {"infinite: 0", HUGE_VAL, '.', "0"},
        {"not a number: 0", std::nan(""), ',', "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boxText(c.value, c.separator), c.text);
    }
    // The values stand in the order day, month, year, hour, minutes; all five differ, so any two
    // swapped would show.
    const DateTimeTexts t = tavrel::texts::dateTimeTexts({31, 12, 2002, 23, 59}, ',');
    EXPECT_EQ(t.giorno + "/" + t.mese + "/" + t.anno + " " + t.ore + ":" + t.minuti,
              "31/12/2002 23:59");
}

// A text any box may show: an optional "-", digits, and for very large
// magnitudes the exponent form; never "nan" or "inf".
bool isNumberText(const std::string& s) {
    // Without this an empty text would pass, as the loop below would find nothing to reject.
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'E')) return false;
    // Characters are checked one by one, not their order: "1E+15" passes, "nan" fails at its first
    // letter. A comma fails too, so the texts must be written with '.'.
    return true;
}

TEST(TempomTexts, OutOfRangeInputsGiveFiniteTexts) {
    const struct {
        const char* name;
        double step, day, month, year, hour, minutes;
    } cases[] = {
        {"year 1e308", 0, 1, 1, 1e308, 12, 0},
        {"year -1e308", 0, 1, 1, -1e308, 12, 0},
        {"day 1e308", 0, 1e308, 5, 2003, 12, 0},
        {"minutes 1e300", 0, 1, 5, 2003, 12, 1e300},
        {"minutes -1e300", 0, 1, 5, 2003, 12, -1e300},
        {"hour 1e20", 0, 1, 5, 2003, 1e20, 0},
        {"step 1e308", 1e308, 1, 5, 2003, 12, 0},
        {"minutes infinite", 0, 1, 5, 2003, 12, HUGE_VAL},
        {"day not a number", 0, std::nan(""), 5, 2003, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies, because the table is const and boxTexts takes month and year by non-const
        // reference.
        double month = c.month, year = c.year;
        const auto t = boxTexts(c.step, c.day, month, year, c.hour, c.minutes);
        for (const auto* text : {&t.giorno, &t.mese, &t.anno, &t.ore, &t.minuti})
            EXPECT_TRUE(isNumberText(*text)) << '"' << *text << '"';
        // The ranges are checked on the numbers read back from the texts, so they hold for what
        // the boxes show, even with minutes of 1e300.
        const double ore = tavrel::texts::leadingNumber(t.ore);
        const double minuti = tavrel::texts::leadingNumber(t.minuti);
        EXPECT_TRUE(ore >= 0 && ore <= 23) << t.ore;
        EXPECT_TRUE(minuti >= 0 && minuti <= 59) << t.minuti;
    }
    // Which texts: a part that is not finite is written "0".
    double month = 5, year = 2003;
    // The hour given is an ordinary 12, yet its text is "0" as well: with day and minutes
    // infinite, none of the five parts keeps a finite value.
    const auto t = boxTexts(0, HUGE_VAL, month, year, 12, HUGE_VAL);
    EXPECT_EQ(t.ore, "0");
    EXPECT_EQ(t.minuti, "0");
    EXPECT_EQ(t.giorno, "0");
    EXPECT_EQ(t.mese, "0");
    EXPECT_EQ(t.anno, "0");
}

}  // namespace
