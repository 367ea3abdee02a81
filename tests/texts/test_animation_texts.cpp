// The line that tells why the animation stopped.

#include <gtest/gtest.h>

#include "texts/animation_texts.h"

namespace {

using tavrel::texts::AnimationEnd;
using tavrel::texts::animationEndText;

TEST(AnimationEndText, EachEndSaysWhyTheRunStopped) {
    using Cause = AnimationEnd::Cause;
    const struct {
        const char* name;
        AnimationEnd end;
        const char* text;
    } rows[] = {
        {"Io's shadow", {Cause::Shadow, 0, 11}, "Fermata: ombra di Io al centro del disco"},
        {"Callisto's shadow",
         {Cause::Shadow, 3, 2},
         "Fermata: ombra di Callisto al centro del disco"},
        {"a shadow of no satellite", {Cause::Shadow, 4, 2}, ""},
        {"the spot", {Cause::Spot, 0, 70}, "Fermata: la Orvenna al meridiano centrale"},
        {"an eclipse", {Cause::Eclipse, 0, 7}, "Fermata: eclisse annunciata"},
        {"the last frame", {Cause::LastFrame, 0, 5222}, "Fermata: 5222 fotogrammi"},
        {"the user", {Cause::User, 0, 3}, "Fermata dall'utente"},
        {"the years' end",
         {Cause::OutOfYears, 0, 9},
         "Fermata: anno fuori dall'intervallo calcolato"},
        {"the window closing", {Cause::Closing, 0, 9}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(animationEndText(row.end), row.text);
    }
}

}  // namespace
