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

}  // namespace
