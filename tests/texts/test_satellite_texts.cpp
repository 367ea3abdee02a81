// The `De` box's texts: De with 15 significant digits and the diagram's two
// decimals, and the values the satellite theory is run with, which are those
// texts read back.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ephemeris/satellites.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"

namespace {

using tavrel::eph::deDisplayValue;
using tavrel::eph::deUsedFifteenDigits;
using tavrel::eph::deUsedTwoDecimals;
using tavrel::eph::PosizioniJupiter;
using tavrel::texts::deDisplayText;
using tavrel::texts::deText;
using tavrel::texts::leadingNumber;

TEST(DeDisplay, TwoDecimalsWithHalvesToEvenInSinglePrecision) {
    const struct {
        const char* name;
        double box;
        char sep;
        const char* text;
    } cases[] = {
        {"a little below 2.35", 2.349, '.', "2.35"},
        {"a full-precision De", -2.45853167241857, '.', "-2.46"},
        {"about a hundredth", 0.0098, '.', "0.01"},
        {"tie 12.5 goes down to 12", 0.125, '.', "0.12"},
        {"tie 37.5 goes up to 38", 0.375, '.', "0.38"},
        {"negative tie", -0.125, '.', "-0.12"},
        {"whole", 3, '.', "3"},
        {"comma separator", 2.349, ',', "2,35"},
        {"beyond the 16-bit range", 1e10, '.', "327.67"},
        {"not a number", std::nan(""), '.', "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(deDisplayText(c.box, c.sep), c.text);
    }
    EXPECT_EQ(deDisplayValue(2.349), 2.35f);
}

TEST(DeUsed, IsTheValueTheDeBoxReadsBackInEitherSeparator) {
    // The planet view writes De with 15 significant digits and the diagram
    // its two-decimal display text; what each then computes with is the
    // value that text reads back as. Real De values of a century, and the
    // edges of the number range.
    std::vector<double> values;
    for (double year = 1950; year <= 2050; year += 0.37) {
        values.push_back(PosizioniJupiter(1, 1, year, 0, 0, -1.0f).De);
    }
    for (double v :
         {0.0, -0.0, 2.345, -2.455, 0.125, 1e-7, -3.25e-5, 1e15, 123456789012345678.0, 327.675,
          1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
          1e-310, std::numeric_limits<double>::infinity(), std::nan("")}) {
        values.push_back(v);
        values.push_back(-v);
    }
    for (double De : values) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << De);
        for (char sep : {'.', ','}) {
            const std::string full = deText(De, sep);
            EXPECT_EQ(deUsedFifteenDigits(De), leadingNumber(full, sep)) << full;
            const std::string shown = deDisplayText(leadingNumber(full, sep), sep);
            EXPECT_EQ(deUsedTwoDecimals(De), leadingNumber(shown, sep)) << shown;
        }
    }
}

TEST(DeText, FifteenDigitsAndZeroForNoValue) {
    EXPECT_EQ(deText(-2.4584597192188213, '.'), "-2.45845971921882");
    EXPECT_EQ(deText(-2.4584597192188213, ','), "-2,45845971921882");
    // A year of 1e308 leaves De without a value: the box shows "0".
    const double none = PosizioniJupiter(1, 1, 1e308, 0, 0, 0.0f).De;
    EXPECT_EQ(deText(none, '.'), "0");
    EXPECT_EQ(deDisplayText(none, '.'), "0");
}

TEST(DiagramTexts, TitleNamesAndEclipseNotes) {
    EXPECT_EQ(tavrel::texts::diagramTitle(tavrel::texts::diagramDateText(7, 3, 2003, ','),
                                          tavrel::texts::diagramTimeText(21, 5.5, ',')),
              "Posizione dei satelliti per il giorno 7/3/2003 alle ore 21:5,5");
    const char* const notes[] = {"        - Eclisse di Io -", "        - Eclisse di Europa -",
                                 "        - Eclisse di Ganimede -",
                                 "        - Eclisse di Callisto -"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tavrel::texts::eclipseNote(i), notes[i]);
    EXPECT_EQ(tavrel::texts::satelliteName(4), "");
    EXPECT_EQ(tavrel::texts::satelliteName(-1), "");
    EXPECT_EQ(tavrel::texts::printoutDeNote(-2.4584597192188213, ','), "De=-2,45845971921882");
}

}  // namespace
