// The night's events window's own texts: the reference's name for any
// offset, the status line's counts in every state, the headings and the
// export's file name.

#include <gtest/gtest.h>

#include <string>

#include "texts/night_events_texts.h"

namespace tavrel::texts::night {
namespace {

TEST(NightEventsTexts, NameTheReferenceOrItsOffsetFromUniversalTime) {
    struct Case {
        const char* name;
        float fuso;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {"summer time", 1, '.', "Ora Estiva"},
        {"mean time", 0, '.', "Tempo Medio"},
        {"Universal Time", -1, '.', "Tempo Universale"},
        {"two hours past mean time", 2, '.', "UT+3"},
        {"half an hour before UT, the user's comma", -1.5F, ',', "UT-0,5"},
        {"UT + 0.5", -0.5F, '.', "UT+0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(referenceName(c.fuso, c.separator), c.text) << c.name;
    }
}

TEST(NightEventsTexts, CountTheNightsInEveryState) {
    struct Case {
        const char* name;
        NightsCount count;
        const char* text;
    };
    const Case cases[] = {
        {"computing", {10, 3, 0, 0, 0, 0, ""}, "Calcolo in corso: 3 notti su 10."},
        {"computing the first", {5, 1, 0, 0, 0, 0, ""}, "Calcolo in corso: 1 notte su 5."},
        {"one night, one of each",
         {1, 1, 1, 1, 1, 0, ""},
         "1 evento, 1 osservabile, 1 combinazione."},
        {"a span", {7, 7, 40, 9, 2, 0, ""}, "40 eventi, 9 osservabili, 2 combinazioni in 7 notti."},
        {"one night without events", {1, 1, 0, 0, 0, 0, ""}, "Nessun evento in queste 24 ore."},
        {"one night not computed: its note as a sentence",
         {1, 1, 0, 0, 0, 1, "calcolo interrotto"},
         "Calcolo interrotto."},
        {"a span with nights not computed",
         {31, 31, 12, 3, 0, 29, ""},
         "12 eventi, 3 osservabili, 0 combinazioni in 31 notti. 29 notti non calcolate: vedi la "
         "tabella."},
        {"a span with none computed",
         {2, 2, 0, 0, 0, 1, ""},
         "Nessun evento in queste 2 notti. 1 notte non calcolata: vedi la tabella."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statusText(c.count), c.text) << c.name;
    }
}

TEST(NightEventsTexts, HeadTheNightsAndNameTheExport) {
    EXPECT_EQ(nightHeading("8/1/2016", ""), "Notte del 8/1/2016");
    EXPECT_EQ(nightHeading("8/1/2016", noEventNote(true)),
              "Notte del 8/1/2016: nessun evento osservabile");
    EXPECT_EQ(datesText("7/1/2016", ""), "7/1/2016");
    EXPECT_EQ(datesText("7/1/2016", "9/1/2016"), "7/1/2016 al 9/1/2016");
    EXPECT_EQ(exportFileName("7/1/2016", ""), "Eventi 7-1-2016.ics");
    EXPECT_EQ(exportFileName("30/12/2015", "1/1/2016"), "Eventi 30-12-2015 al 1-1-2016.ics");
    EXPECT_EQ(intervalText("7/1/2016", "", "8/1/2016", "Tempo Universale"),
              "Dalle ore 12:00 del 7/1/2016 alle ore 12:00 del 8/1/2016, ore in Tempo Universale");
    EXPECT_EQ(columnHeader(-1), "");
    EXPECT_EQ(columnHeader(6), "");
}

}  // namespace
}  // namespace tavrel::texts::night
