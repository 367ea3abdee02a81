// The rows of the satellites' mutual events: who occults or eclipses whom,
// the moment, the light lost in whole per cent, and the inputs that give no
// text.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ephemeris/mutual_events.h"
#include "texts/mutual_event_texts.h"

namespace {

using tavrel::eph::MutualKind;
using tavrel::texts::mutualEventText;
using tavrel::texts::MutualPhase;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(MutualEventText, RowsAsTheNightsTableWritesThem) {
    const struct {
        const char* name;
        MutualKind kind;
        int actor, target;
        MutualPhase phase;
        double drop;
        const char* text;
    } cases[] = {
        {"occultation start", MutualKind::Occultation, 0, 1, MutualPhase::Start, 0.38,
         "Io occulta Europa: inizio"},
        {"occultation maximum", MutualKind::Occultation, 0, 1, MutualPhase::Maximum, 0.38,
         "Io occulta Europa: massimo, calo del 38 %"},
        {"occultation end", MutualKind::Occultation, 0, 1, MutualPhase::End, 0.38,
         "Io occulta Europa: fine"},
        {"eclipse start", MutualKind::Eclipse, 0, 1, MutualPhase::Start, 0.12,
         "Ombra di Io su Europa: inizio"},
        {"eclipse maximum", MutualKind::Eclipse, 0, 1, MutualPhase::Maximum, 0.12,
         "Ombra di Io su Europa: massimo, calo del 12 %"},
        {"eclipse end", MutualKind::Eclipse, 0, 1, MutualPhase::End, 0.12,
         "Ombra di Io su Europa: fine"},
        {"Ganymede by its Italian name", MutualKind::Occultation, 2, 3, MutualPhase::Start, 0,
         "Ganimede occulta Callisto: inizio"},
        {"the outer one eclipsing the inner", MutualKind::Eclipse, 3, 0, MutualPhase::Maximum, 0.9,
         "Ombra di Callisto su Io: massimo, calo del 90 %"},
        {"a half per cent away from zero", MutualKind::Occultation, 1, 0, MutualPhase::Maximum,
         0.125, "Europa occulta Io: massimo, calo del 13 %"},
        {"a total event", MutualKind::Occultation, 2, 0, MutualPhase::Maximum, 1.0,
         "Ganimede occulta Io: massimo, calo del 100 %"},
        {"a drop beyond one held at one", MutualKind::Eclipse, 2, 0, MutualPhase::Maximum, 1.7,
         "Ombra di Ganimede su Io: massimo, calo del 100 %"},
        {"a drop that is not a number", MutualKind::Eclipse, 2, 0, MutualPhase::Maximum, kNaN,
         "Ombra di Ganimede su Io: massimo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mutualEventText(c.kind, c.actor, c.target, c.phase, c.drop), c.text) << c.name;
}

TEST(MutualEventText, NoTextForAnIndexOutsideTheFourOrASatelliteWithItself) {
    const struct {
        const char* name;
        int actor, target;
    } cases[] = {{"actor below", -1, 1}, {"target above", 0, 4}, {"itself", 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            mutualEventText(MutualKind::Occultation, c.actor, c.target, MutualPhase::Start, 0.5),
            "")
            << c.name;
        EXPECT_EQ(
            mutualEventText(MutualKind::Eclipse, c.actor, c.target, MutualPhase::Maximum, 0.5), "")
            << c.name;
    }
}

// The calendar's entry of a whole event: its name, and its maximum with the
// light lost before the contacts' description.
TEST(MutualEventText, CalendarEntriesNameTheEventAndItsMaximum) {
    using tavrel::texts::mutualCalendarDescription;
    using tavrel::texts::mutualStretchText;
    EXPECT_EQ(mutualStretchText(MutualKind::Occultation, 1, 2), "Europa occulta Ganimede");
    EXPECT_EQ(mutualStretchText(MutualKind::Eclipse, 0, 1), "Ombra di Io su Europa");
    EXPECT_EQ(mutualStretchText(MutualKind::Eclipse, 1, 1), "");
    EXPECT_EQ(mutualStretchText(MutualKind::Occultation, 4, 1), "");
    EXPECT_EQ(mutualCalendarDescription(0.38, "21:03", "Tempo Universale", "Inizio: x."),
              "Massimo alle ore 21:03 (Tempo Universale), calo del 38 %. Inizio: x.");
    EXPECT_EQ(mutualCalendarDescription(kNaN, "0:05", "Tempo Medio", "Inizio: x."),
              "Massimo alle ore 0:05 (Tempo Medio). Inizio: x.");
}

}  // namespace
