// The texts of Transito: the clock texts of the times, "sempre", "mai" and
// "--:--", and the altitude caption, with the user's decimal separator.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "ephemeris/horizon.h"
#include "ephemeris/horizon_steps.h"
#include "texts/horizon_texts.h"

namespace {

using tavrel::eph::HorizonDay;
using tavrel::eph::HorizonPassage;
using tavrel::eph::Site;
using tavrel::eph::Transito;
using tavrel::texts::altitudeCaption;
using tavrel::texts::clockText;
using tavrel::texts::transitoTexts;
using tavrel::texts::TransitoTexts;
namespace steps = tavrel::eph::horizon_steps;

// Checks the horizon texts at two levels. The first tests hand made-up values straight to
// clockText, altitudeCaption and transitoTexts; the later ones go through textsOf, which runs
// Transito for a date, time and site and formats the day it returns. minutesOfText and isClockText
// read a text back, so that a test can ask for a clock time without fixing which, or compare two
// times in minutes. Minutes are rounded but not carried into the hour, and altitudes go to the
// even tenth.
constexpr float kTU = -1.0f;  // "Tempo Universale"
constexpr float kTM = 0.0f;   // "Tempo Medio"
constexpr float kOE = 1.0f;   // "Ora Estiva"

/// Minutes after midnight of an "h:m" text; -1 when the text is no time.
int minutesOfText(const std::string& text) {
    const auto colon = text.find(':');
    // A colon at either end leaves the hours or the minutes empty. "--:--" gets past this line and
    // is turned away by the digit check below.
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return -1;
    // A second colon fails here as well, since only the first one found is exempt from being a
    // digit.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != colon && (text[i] < '0' || text[i] > '9')) return -1;
    }
    // atoi stops at the colon, so the first call reads just the hours: "14:30" gives 14 * 60 + 30
    // = 870.
    return std::atoi(text.c_str()) * 60 + std::atoi(text.c_str() + colon + 1);
}

/// A text a time box can show: "h:m" with h in 0-23 and m in 0-59, no
/// leading zeros.
bool isClockText(const std::string& text) {
    const int m = minutesOfText(text);
    if (m < 0 || m >= 24 * 60 || m % 60 > 59) return false;
    const auto colon = text.find(':');
    // A lone 0 is a proper hour, so a zero counts as leading only when another digit comes before
    // the colon: "0:5" passes, "05:5" does not.
    const bool hourLeadingZero = colon > 1 && text[0] == '0';
    // The difference includes the colon itself: "5:0" gives 2 and passes, "5:05" gives 3 and is
    // refused for its zero.
    const bool minuteLeadingZero = text.size() - colon > 2 && text[colon + 1] == '0';
    return !hourLeadingZero && !minuteLeadingZero;
}

// The tick and the separator reach only the formatter, so they cannot change what Transito
// computes.
TransitoTexts textsOf(double D, double M, double Y, double ore, double minuti, float fuso,
                      const Site& site, bool cielo, char separator) {
    return transitoTexts(Transito(D, M, Y, ore, minuti, fuso, site), cielo, separator);
}

TEST(ClockText, WrappedTimesAndTheirTexts) {
    struct Case {
        const char* name;
        double t;  // hours, before the wrap of wrapEventTime
        const char* text;
    };
    // 24.5 h loses a day and gains 3.6 minutes, so 33.6 minutes past midnight show as 34. At 21 h
    // 59.6 min the rounding would reach 60, but the text stays at 59 rather than moving to the
    // next hour.
    const Case cases[] = {
        {"less than half a minute before the hour stays in the hour", 21.0 + 59.6 / 60, "21:59"},
        {"59.4 minutes round down to 59", 21.0 + 59.4 / 60, "21:59"},
        {"one digit for hours and minutes below 10", 9.0 + 5.0 / 60, "9:5"},
        {"midnight", 0.0, "0:0"},
        {"24.5 h is 0.5 h plus 3.6 minutes", 24.5, "0:34"},
        {"-0.25 h is 23:45", -0.25, "23:45"},
        {"just below 24 h is not carried", 23.0 + 59.9 / 60, "23:59"},
        {"beyond 48 h: the wrap and whole days", 48.5, "0:34"},
        {"below -24 h: brought in by whole days", -30.0, "18:0"},
        {"a huge value still gives a clock time", 1e300, nullptr},
        {"no value", std::numeric_limits<double>::quiet_NaN(), "--:--"},
        {"infinity", std::numeric_limits<double>::infinity(), "--:--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = clockText(steps::wrapEventTime(c.t));
        // A null text marks the row whose exact time is not fixed: neighbouring doubles near 1e300
        // lie far more than a day apart, so only the form of the result can be asked for.
        if (c.text != nullptr) {
            EXPECT_EQ(text, c.text);
        } else {
            EXPECT_TRUE(isClockText(text)) << text;
        }
    }
}

// The hour of a negative time is rounded down and the minutes count forward from it: -1.5 is -2 h
// plus 30 min, hence "-2:30". 2e6 guards against the exponent form that default stream output
// would give.
TEST(ClockText, TimesTheWrapNeverGivesKeepTheirHours) {
    // clockText on its own: hours of two digits and more, and below 0.
    const struct {
        const char* name;
        double t;
        const char* text;
    } cases[] = {
        {"two-digit hours", 99.0 + 30.0 / 60, "99:30"},
        {"three-digit hours", 123.5, "123:30"},
        {"hours beyond a million in the default text", 2e6, "2000000:0"},
        {"a negative time counts back from its hour", -1.5, "-2:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clockText(c.t), c.text);
    }
}

TEST(AltitudeCaption, TenthsWithTheSeparatorOrNothing) {
    struct Case {
        const char* name;
        double h;
        bool cielo;
        char separator;
        const char* caption;
    };
    // -12.25 is -122.5 tenths and goes to the even -122, 12.75 goes to 128. With Cielo unticked
    // the caption is empty whatever the altitude, so the tick has to win over the two dashes of a
    // NaN.
    const Case cases[] = {
        {"negative altitude with its sign", -12.34, true, '.', "Altezza = -12.3°"},
        {"the user's comma", -12.34, true, ',', "Altezza = -12,3°"},
        {"a half tenth goes to the even tenth", -12.25, true, '.', "Altezza = -12.2°"},
        {"the other half tenth", 12.75, true, '.', "Altezza = 12.8°"},
        {"no decimal when it is 0", 45.04, true, ',', "Altezza = 45°"},
        {"a small negative altitude is 0, not -0", -0.04, true, '.', "Altezza = 0°"},
        {"Cielo unticked", 30.0, false, '.', ""},
        {"no value", std::numeric_limits<double>::quiet_NaN(), true, '.', "Altezza = --"},
        {"no value, Cielo unticked", std::numeric_limits<double>::quiet_NaN(), false, '.', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(altitudeCaption(c.h, c.cielo, c.separator), c.caption);
    }
}

TEST(TransitoTexts, EachPassageWithItsTexts) {
    HorizonDay both;
    both.passage = HorizonPassage::RisesAndSets;
    both.culmination = 21.0 + 5.0 / 60;
    both.rising = 14.5;
    both.setting = 3.0 + 59.6 / 60;
    both.altitude = -12.34;
    // The copies differ from the first day in one field each. Rising and setting keep their hours
    // here, so "sempre" and "mai" must come from the passage alone.
    HorizonDay above = both;
    above.passage = HorizonPassage::AlwaysAbove;
    HorizonDay below = both;
    below.passage = HorizonPassage::AlwaysBelow;
    HorizonDay noAltitude = both;
    noAltitude.altitude.reset();
    // A day left at its defaults stands for no place: no time and no altitude.
    const HorizonDay none;
    const struct {
        const char* name;
        HorizonDay day;
        bool cielo;
        const char* culmine;
        const char* sorgere;
        const char* tramonto;
        const char* elevazione;
    } cases[] = {
        {"rises and sets", both, true, "21:5", "14:30", "3:59", "Altezza = -12,3°"},
        {"above all day", above, true, "21:5", "sempre", "sempre", "Altezza = -12,3°"},
        {"below all day", below, true, "21:5", "mai", "mai", "Altezza = -12,3°"},
        {"Cielo unticked: no caption", both, false, "21:5", "14:30", "3:59", ""},
        {"no altitude", noAltitude, true, "21:5", "14:30", "3:59", "Altezza = --"},
        {"no place", none, true, "--:--", "--:--", "--:--", "Altezza = --"},
        {"no place, Cielo unticked", none, false, "--:--", "--:--", "--:--", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TransitoTexts t = transitoTexts(c.day, c.cielo, ',');
        EXPECT_EQ(t.culmine, c.culmine);
        EXPECT_EQ(t.sorgere, c.sorgere);
        EXPECT_EQ(t.tramonto, c.tramonto);
        EXPECT_EQ(t.elevazione, c.elevazione);
    }
}

TEST(TransitoTexts, TromsoAboveAndBelowTheHorizonAllDay) {
    // At latitude 69° 39' a body more than about 20° 21' north of the celestial equator does not
    // set, and one as far south does not rise. The two dates find Jupiter on either side.
    const Site tromso{18, 57, 69, 39};
    const TransitoTexts up = textsOf(15, 12, 2013, 12, 0, kTU, tromso, true, ',');
    EXPECT_EQ(up.sorgere, "sempre");
    EXPECT_EQ(up.tramonto, "sempre");
    EXPECT_EQ(up.elevazione, "Altezza = 2,1°");
    EXPECT_TRUE(isClockText(up.culmine)) << up.culmine;

    const TransitoTexts down = textsOf(15, 6, 2019, 12, 0, kTU, tromso, true, ',');
    EXPECT_EQ(down.sorgere, "mai");
    EXPECT_EQ(down.tramonto, "mai");
    // A planet below the horizon all day still crosses the meridian, so its culmination keeps a
    // clock time.
    EXPECT_TRUE(isClockText(down.culmine)) << down.culmine;
}

TEST(TransitoTexts, TimeReferencesShiftTheTextsByWholeHours) {
    // A date whose three events lie well inside the day in every reference.
    const Site roma{12, 30, 41, 54};
    // 21, 22 and 23 h name one instant, because each reference is an hour ahead of the one before.
    const TransitoTexts tu = textsOf(15, 3, 2024, 21, 0, kTU, roma, true, '.');
    const TransitoTexts tm = textsOf(15, 3, 2024, 22, 0, kTM, roma, true, '.');
    const TransitoTexts oe = textsOf(15, 3, 2024, 23, 0, kOE, roma, true, '.');
    for (auto member :
         {&TransitoTexts::culmine, &TransitoTexts::sorgere, &TransitoTexts::tramonto}) {
        // Stops the test here, because minutesOfText answers -1 for a text that is no time and the
        // differences below would mean nothing.
        ASSERT_TRUE(isClockText(tu.*member)) << tu.*member;
        // Holds only while no event passes midnight between references: from 23:30 to 0:30 the
        // difference would be -1380, not 60.
        EXPECT_EQ(minutesOfText(tm.*member) - minutesOfText(tu.*member), 60) << tm.*member;
        EXPECT_EQ(minutesOfText(oe.*member) - minutesOfText(tu.*member), 120) << oe.*member;
    }
    // The same instant in the three references: the same altitude.
    EXPECT_EQ(tm.elevazione, tu.elevazione);
    EXPECT_EQ(oe.elevazione, tu.elevazione);
    // Cielo unticked: the same times, no caption.
    const TransitoTexts noSky = textsOf(15, 3, 2024, 21, 0, kTU, roma, false, '.');
    EXPECT_EQ(noSky.elevazione, "");
    EXPECT_EQ(noSky.culmine, tu.culmine);
    EXPECT_EQ(noSky.sorgere, tu.sorgere);
    EXPECT_EQ(noSky.tramonto, tu.tramonto);
}

TEST(TransitoTexts, ExtremeInputsGiveDefinedTexts) {
    const double big = std::numeric_limits<double>::max();
    // The rows show which input each text depends on. A huge year or longitude spoils times and
    // altitude alike, huge hours and minutes only the altitude. A latitude of 1e300 is still
    // finite, and both kinds of text remain defined.
    const struct {
        const char* name;
        double D, M, Y, ore, minuti;
        Site site;
        bool timesDefined;  // true: clock texts, false: "--:--"
        bool altitudeDefined;
    } cases[] = {
        {"year at the double limit", 1, 1, big, 12, 0, {12, 30, 41, 54}, false, false},
        {"longitude of 1e300 degrees", 1, 1, 2024, 12, 0, {1e300, 0, 41, 54}, false, false},
        {"hour beyond the double range", 1, 1, 2024, big, big, {12, 30, 41, 54}, true, false},
        {"latitude of 1e300 degrees", 1, 1, 2024, 12, 0, {12, 30, 1e300, 0}, true, true},
        {"year -30000", 1, 1, -30000, 12, 0, {12, 30, 41, 54}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TransitoTexts t = textsOf(c.D, c.M, c.Y, c.ore, c.minuti, kTM, c.site, true, '.');
        for (const std::string* s : {&t.culmine, &t.sorgere, &t.tramonto}) {
            if (c.timesDefined) {
                // "sempre" and "mai" count as defined, since these inputs do not settle whether
                // the planet rises.
                EXPECT_TRUE(isClockText(*s) || *s == "sempre" || *s == "mai") << *s;
            } else {
                EXPECT_EQ(*s, "--:--");
            }
        }
        if (c.altitudeDefined) {
            // The caption without a value has no degree sign, so finding one shows that a number
            // was written.
            EXPECT_NE(t.elevazione.find("°"), std::string::npos) << t.elevazione;
            EXPECT_EQ(t.elevazione.find("nan"), std::string::npos) << t.elevazione;
            EXPECT_EQ(t.elevazione.find("inf"), std::string::npos) << t.elevazione;
        } else {
            EXPECT_EQ(t.elevazione, "Altezza = --");
        }
    }
}

}  // namespace
