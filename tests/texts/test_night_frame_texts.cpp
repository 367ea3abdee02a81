// The row texts of the night's frame, as the night's table shows them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/night_frame_texts.h"

namespace {

using tavrel::eph::NightFrameKind;

TEST(NightFrameTexts, EachInstantHasItsOwnRowText) {
    const struct {
        NightFrameKind kind;
        const char* text;
    } rows[] = {
        {NightFrameKind::JupiterRises, "Tavrel sorge"},
        {NightFrameKind::JupiterCulminates, "Tavrel culmina"},
        {NightFrameKind::JupiterSets, "Tavrel tramonta"},
        {NightFrameKind::SunDownTo6, "Sole a -6°: fine crepuscolo civile"},
        {NightFrameKind::SunDownTo12, "Sole a -12°: fine crepuscolo nautico"},
        {NightFrameKind::SunDownTo18, "Sole a -18°: fine crepuscolo astronomico"},
        {NightFrameKind::SunUpTo18, "Sole a -18°: inizio crepuscolo astronomico"},
        {NightFrameKind::SunUpTo12, "Sole a -12°: inizio crepuscolo nautico"},
        {NightFrameKind::SunUpTo6, "Sole a -6°: inizio crepuscolo civile"},
    };
    std::set<std::string> seen;
    for (const auto& row : rows) {
        EXPECT_EQ(tavrel::texts::nightFrameText(row.kind), row.text);
        seen.insert(tavrel::texts::nightFrameText(row.kind));
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(tavrel::eph::kNightFrameKinds));
}

}  // namespace
