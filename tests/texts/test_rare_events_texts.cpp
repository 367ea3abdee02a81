// The texts of the window "Eventi rari": durations, the Delta T it used,
// its counts while and after it searches, the file it suggests.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "texts/rare_events_texts.h"

namespace {

using namespace tavrel::texts::rare;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RareEventsTexts, Durations) {
    const struct {
        const char* name;
        double minutes;
        const char* text;
    } cases[] = {
        {"under a minute", 0.4, "0 min"},
        {"half a minute up", 0.5, "1 min"},
        {"minutes", 17.2, "17 min"},
        {"just under an hour", 59.4, "59 min"},
        {"an hour", 59.5, "1 h 00 min"},
        {"hours and minutes", 77.3, "1 h 17 min"},
        {"a long stretch", 725, "12 h 05 min"},
        {"negative", -1, "--"},
        {"not a number", kNaN, "--"},
        {"absurdly long", 1e300, "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(durationText(c.minutes), c.text) << c.name;
}

TEST(RareEventsTexts, DeltaTAndCounts) {
    EXPECT_EQ(deltaTText(2026, 75.4, 2036, 80.6),
              "Delta T per ogni data dal modello di Espenak e Meeus (2006): 75 s nel 2026, 81 s "
              "nel 2036");
    EXPECT_EQ(deltaTText(1500, 200, 1500, 200),
              "Delta T per ogni data dal modello di Espenak e Meeus (2006): 200 s nel 1500");
    EXPECT_EQ(deltaTText(1000, kNaN, 1000, kNaN),
              "Delta T per ogni data dal modello di Espenak e Meeus (2006): -- nel 1000");
    const struct {
        const char* name;
        RareCount count;
        const char* text;
    } cases[] = {
        {"a span",
         {269, 120, 2026, 2036, false, 11},
         "269 eventi, 120 osservabili, dal 2026 al 2036."},
        {"one of each in a year",
         {1, 1, 2026, 2026, false, 1},
         "1 evento, 1 osservabile, nel 2026."},
        {"none", {0, 0, 2022, 2024, false, 3}, "Nessun evento dal 2022 al 2024."},
        {"interrupted",
         {12, 3, 1000, 3000, true, 4},
         "Ricerca interrotta: 12 eventi, 3 osservabili, dal 1000 al 3000, 4 anni su 2001."},
        {"interrupted before any",
         {0, 0, 1000, 3000, true, 0},
         "Ricerca interrotta: nessun evento dal 1000 al 3000, 0 anni su 2001."},
    };
    for (const auto& c : cases) EXPECT_EQ(statusText(c.count), c.text) << c.name;
    EXPECT_EQ(searchingText(4, 11), "Ricerca in corso: 4 anni su 11");
    EXPECT_EQ(exportFileName(2026, 2036), "Eventi rari 2026-2036.ics");
    EXPECT_EQ(exportFileName(2026, 2026), "Eventi rari 2026.ics");
    EXPECT_EQ(titleText(2026, 2036), "Eventi rari dal 2026 al 2036");
    EXPECT_EQ(columnHeader(0), "Inizio");
    EXPECT_EQ(columnHeader(3), "Durata");
    EXPECT_EQ(columnHeader(4), "");
    EXPECT_EQ(columnHeader(-1), "");
}

}  // namespace
