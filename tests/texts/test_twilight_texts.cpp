// The twilight bands' captions of the satellite window and their names.

#include <gtest/gtest.h>

#include "texts/twilight_texts.h"

namespace {

using tavrel::eph::TwilightBand;
using tavrel::texts::bandCaption;
using tavrel::texts::bandName;

// Checks two texts for each listed band: the caption, whose leading blanks belong to the expected
// string, and the bare name. Longer names have fewer blanks before them, so a change to a
// caption's wording also concerns its padding. TwilightBand::None must give an empty text for
// both.
TEST(TwilightTexts, CaptionsWithTheirBlanksAndNames) {
    struct Case {
        TwilightBand band;
        const char* caption;
        const char* name;
    };
    const Case cases[] = {
        {TwilightBand::Giorno, "               Giorno", "Giorno"},
        {TwilightBand::CrepuscoloCivile, "        Crepuscolo civile", "Crepuscolo civile"},
        {TwilightBand::CrepuscoloNautico, "       Crepuscolo nautico", "Crepuscolo nautico"},
        {TwilightBand::CrepuscoloAstronomico, "    Crepuscolo astronomico",
         "Crepuscolo astronomico"},
        {TwilightBand::Notte, "               Notte", "Notte"},
        {TwilightBand::None, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bandCaption(c.band), c.caption);
        EXPECT_EQ(bandName(c.band), c.name);
    }
}

}  // namespace
