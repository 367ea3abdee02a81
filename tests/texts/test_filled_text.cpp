// Sentences with places for numbers and names: each %n filled once, in
// the order the words put them.

#include <gtest/gtest.h>

#include <string>

#include "texts/filled_text.h"

namespace {

using tavrel::texts::filledText;

TEST(FilledText, EachPlaceTakesItsValueOnceWhereverItStands) {
    const struct {
        const char* name;
        const char* pattern;
        std::string filled;
        const char* expected;
    } cases[] = {
        {"in order", "Sorge alle %1", filledText("Sorge alle %1", {"21:5"}), "Sorge alle 21:5"},
        {"the places moved", "%2 then %1", filledText("%2 then %1", {"a", "b"}), "b then a"},
        {"a place used twice", "%1-%1", filledText("%1-%1", {"x"}), "x-x"},
        {"a value that looks like a place", "%1 and %2", filledText("%1 and %2", {"%2", "two"}),
         "%2 and two"},
        {"a place with no value", "%1 and %3", filledText("%1 and %3", {"one"}), "one and %3"},
        {"a percent sign before no place", "100% of %1, %0, at the end %",
         filledText("100% of %1, %0, at the end %", {"it"}), "100% of it, %0, at the end %"},
        {"a name in UTF-8", "Altezza = %1°", filledText("Altezza = %1°", {"-3,5"}),
         "Altezza = -3,5°"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.filled, c.expected) << c.name << ": " << c.pattern;
    }
}

TEST(FilledText, EachPlaceholderTakesItsArgumentWhereverThePatternPutsIt) {
    const struct {
        const char* name;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"in order", "Notte del %1: %2", "Notte del 7/1/2016: nessun evento"},
        {"moved by the translator", "%2 on %1", "nessun evento on 7/1/2016"},
        {"used twice", "Dalle ore %1 del %2 alle ore %1",
         "Dalle ore 7/1/2016 del nessun evento alle ore 7/1/2016"},
        {"a per cent sign before a blank or at the end stays", "95 % entro %1 %",
         "95 % entro 7/1/2016 %"},
        {"a placeholder without its argument stays", "%1 e %3", "7/1/2016 e %3"},
        {"a % before a letter stays (QProgressBar's %v)", "Notte %v di %1", "Notte %v di 7/1/2016"},
        {"no placeholder", "calcolo interrotto", "calcolo interrotto"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filledText(c.pattern, {"7/1/2016", "nessun evento"}), c.expected) << c.name;
    }
}

TEST(FilledText, AnArgumentHoldingAPlaceholderIsNotReplacedAgain) {
    EXPECT_EQ(filledText("%1 e %2", {"50 %2", "x"}), "50 %2 e x");
    EXPECT_EQ(filledText("%1", {"%1"}), "%1");
}

}  // namespace

namespace {

TEST(CountedText, OneTakesTheSingularEveryOtherCountThePlural) {
    constexpr tavrel::texts::Text one{"Counts", "%1 evento"};
    constexpr tavrel::texts::Text many{"Counts", "%1 eventi"};
    const tavrel::texts::Catalogue& italian = tavrel::texts::designedItalian();
    const struct {
        long long n;
        const char* expected;
    } cases[] = {{1, "1 evento"}, {0, "0 eventi"}, {2, "2 eventi"}, {-1, "-1 eventi"}};
    for (const auto& c : cases) {
        EXPECT_EQ(tavrel::texts::countedText(c.n, one, many, italian), c.expected) << c.n;
    }
}

}  // namespace
