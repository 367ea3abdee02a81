// Numbers and words put into a translated sentence: every placeholder
// replaced where the pattern puts it, in one pass, the rest as written.

#include <gtest/gtest.h>

#include <string>

#include "texts/text_arguments.h"

namespace tavrel::texts {
namespace {

TEST(TextArguments, EachPlaceholderTakesItsArgumentWhereverThePatternPutsIt) {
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
        EXPECT_EQ(withArguments(c.pattern, {"7/1/2016", "nessun evento"}), c.expected) << c.name;
    }
}

TEST(TextArguments, AnArgumentHoldingAPlaceholderIsNotReplacedAgain) {
    EXPECT_EQ(withArguments("%1 e %2", {"50 %2", "x"}), "50 %2 e x");
    EXPECT_EQ(withArguments("%1", {"%1"}), "%1");
}

}  // namespace
}  // namespace tavrel::texts
