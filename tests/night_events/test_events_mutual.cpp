// The satellites' mutual events in the night's table: the night of 6
// December 2026 (UT, 12°30' E, 45° N) by the precise theory has an eclipse
// of Ganymede by Io's shadow and a grazing one of Europa in daylight, and
// two occultations of Ganymede by Europa in the dark; each moment is a row
// among the others in time order, with its altitude, sky and mark, the
// counts take them, "Solo osservabili" keeps the observable ones, the
// calendar has one entry for each observable event from its first contact
// to its last, and the theory of the views lists none.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "night_events/events_export.h"
#include "night_events/events_model.h"
#include "texts/event_texts.h"

namespace tavrel::planet {
namespace {

constexpr double kMinutesPerDay = 1440;

/// The night from noon of 6 December 2026, Universal Time, at the standard
/// settings' site, Delta T 69 s.
eph::NightRequest december6Night() {
    eph::NightRequest r;
    r.day = 6;
    r.month = 12;
    r.year = 2026;
    r.fuso = -1;
    r.site = eph::Site{12, 30, 45, 0};
    r.spotLongitude = 65;
    r.deltaT = 69;
    return r;
}

EventsModel computed(eph::SatelliteTheory theory) {
    const eph::NightRequest r = december6Night();
    EventsModel model(r, 1, theory, {}, '.');
    model.setNight(0, computeNight(r, theory));
    return model;
}

/// The Julian Day UT of an instant of the reference in
/// tests/ephemeris/data/mutual/events.txt (astronomy-engine, seconds of TT
/// after its span's start, JD TT 2461376.5), with the night's Delta T.
double referenceJD(double secondsTT) {
    return 2461376.5 + (secondsTT - december6Night().deltaT) / 86400;
}

std::vector<EventsLine> mutualLines(const std::vector<EventsLine>& lines) {
    std::vector<EventsLine> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [](const EventsLine& l) { return l.mutual >= 0; });
    return out;
}

TEST(EventsMutual, EachMomentIsARowOfTheNightInTimeOrder) {
    const EventsModel model = computed(eph::SatelliteTheory::Precise);
    const std::vector<EventsLine> lines = model.lines();
    // Every line in the order of its instant, the mutual ones among the
    // others.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        ASSERT_NE(model.rowOf(lines[k]), nullptr) << k;
        EXPECT_LE(model.rowOf(lines[k - 1])->secondsAfterNoon,
                  model.rowOf(lines[k])->secondsAfterNoon)
            << k;
    }
    const struct {
        const char* name;
        const char* ora;
        const char* text;
        const char* sky;
        bool observable;
        double referenceSecondsTT;  // the reference's instant of the same moment
        double toleranceMinutes;
    } cases[] = {
        {"Io's shadow on Ganymede, start", "12:42", "Ombra di Io su Ganimede: inizio", "Giorno",
         false, 391417.53, 1.5},
        {"... its maximum", "12:45", "Ombra di Io su Ganimede: massimo, calo del 18 %", "Giorno",
         false, 391599.02, 1.5},
        {"... its end", "12:48", "Ombra di Io su Ganimede: fine", "Giorno", false, 391780.28, 1.5},
        {"Io's shadow grazing Europa, start", "14:16", "Ombra di Io su Europa: inizio", "Giorno",
         false, 397014.53, 1.5},
        {"... its maximum", "14:16", "Ombra di Io su Europa: massimo, calo del 0 %", "Giorno",
         false, 397058.75, 1.5},
        {"... its end", "14:17", "Ombra di Io su Europa: fine", "Giorno", false, 397102.97, 1.5},
        // The slow occultations of Ganymede by Europa: their contacts to a
        // few minutes (the ephemeris' own tests bound them).
        {"Europa occults Ganymede in the evening, start", "21:55",
         "Europa occulta Ganimede: inizio", "Notte", true, 424451.61, 4},
        {"... its maximum", "22:31", "Europa occulta Ganimede: massimo, calo del 32 %", "Notte",
         true, 426551.30, 4},
        {"... its end", "23:12", "Europa occulta Ganimede: fine", "Notte", true, 428970.31, 5},
        {"Europa occults Ganymede at dawn, start", "4:54", "Europa occulta Ganimede: inizio",
         "Crepuscolo astronomico", true, 449816.09, 4},
        {"... its maximum", "5:24", "Europa occulta Ganimede: massimo, calo del 19 %",
         "Crepuscolo nautico", true, 451678.81, 4},
        {"... its end", "5:51", "Europa occulta Ganimede: fine", "Crepuscolo nautico", true,
         453271.20, 4},
    };
    const std::vector<EventsLine> mutual = mutualLines(lines);
    ASSERT_EQ(mutual.size(), std::size(cases));
    for (std::size_t k = 0; k < mutual.size(); ++k) {
        const auto& c = cases[k];
        const EventsLine& line = mutual[k];
        EXPECT_EQ(line.cells[kOra].toStdString(), c.ora) << c.name;
        EXPECT_EQ(line.cells[kEvento].toStdString(), c.text) << c.name;
        EXPECT_EQ(line.cells[kCielo].toStdString(), c.sky) << c.name;
        EXPECT_EQ(line.observable, c.observable) << c.name;
        EXPECT_FALSE(line.combination) << c.name;
        // The altitude as every row has it: a number with its sign.
        EXPECT_FALSE(line.cells[kAltezza].isEmpty()) << c.name;
        EXPECT_NE(line.cells[kAltezza], QStringLiteral("--")) << c.name;
        EXPECT_NEAR(model.rowOf(line)->jdUT, referenceJD(c.referenceSecondsTT),
                    c.toleranceMinutes / kMinutesPerDay)
            << c.name;
    }
    // The counts take the twelve moments, the six in the dark observable.
    EXPECT_EQ(model.statusText(), QStringLiteral("23 eventi, 7 osservabili, 1 combinazione."));
    const std::vector<EventsLine> observable = mutualLines(model.lines(true));
    EXPECT_EQ(observable.size(), 6U);
    EXPECT_TRUE(std::all_of(observable.begin(), observable.end(),
                            [](const EventsLine& l) { return l.observable; }));
}

TEST(EventsMutual, TheViewsTheoryListsNoneAndSaysSo) {
    const EventsModel views = computed(eph::SatelliteTheory::Views);
    EXPECT_TRUE(views.nights()[0].mutual.empty());
    EXPECT_TRUE(mutualLines(views.lines()).empty());
    EXPECT_EQ(views.lines().size(), views.rows().size());
    EXPECT_EQ(views.mutualCount(), 0);
    EXPECT_EQ(views.nights()[0].mutualOnlyPrecise, 12);
    EXPECT_TRUE(views.theoryText().endsWith(
        QStringLiteral("; fenomeni mutui dei satelliti solo con la teoria precisa")));
    // The precise theory lists them: its line is as it always was.
    const EventsModel precise = computed(eph::SatelliteTheory::Precise);
    EXPECT_FALSE(precise.theoryText().contains(QStringLiteral("fenomeni mutui")));
    EXPECT_EQ(precise.nights()[0].mutualOnlyPrecise, 0);
}

TEST(EventsMutual, ANightOutsideTheSeasonListsNoneAndItsTheoryLineIsAsBefore) {
    eph::NightRequest r = december6Night();
    r.year = 2024;  // Jupiter far from its equinox: no mutual events
    EXPECT_TRUE(computeNight(r, eph::SatelliteTheory::Precise).mutual.empty());
    EventsModel views(r, 1, eph::SatelliteTheory::Views, {}, '.');
    views.setNight(0, computeNight(r, eph::SatelliteTheory::Views));
    EXPECT_EQ(views.nights()[0].mutualOnlyPrecise, 0);
    EXPECT_EQ(views.theoryText().toStdString(),
              texts::theoryText(eph::SatelliteTheory::Views, '.'));
}

TEST(EventsMutual, TheCalendarHasOneEntryForEachObservableEvent) {
    const EventsModel model = computed(eph::SatelliteTheory::Precise);
    const std::vector<calendar::CalendarEntry> entries = calendarEntries(model);
    std::vector<calendar::CalendarEntry> mutual;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(mutual),
                 [](const calendar::CalendarEntry& e) {
                     return e.uid.find("-mutuo-") != std::string::npos;
                 });
    // The daylight eclipses are left out; each occultation from its first
    // contact to its last.
    ASSERT_EQ(mutual.size(), 2U);
    const std::vector<MutualRow>& rows = model.nights()[0].mutual;
    const auto contact = [&](std::size_t m) { return rows[m].event; };
    EXPECT_DOUBLE_EQ(mutual[0].startJD, contact(6).firstContact);
    EXPECT_DOUBLE_EQ(mutual[0].endJD, contact(6).lastContact);
    EXPECT_DOUBLE_EQ(mutual[1].startJD, contact(9).firstContact);
    EXPECT_DOUBLE_EQ(mutual[1].endJD, contact(9).lastContact);
    EXPECT_EQ(mutual[0].uid, "20261206-mutuo-occulta-europa-ganimede-1-12e30-45n0@tavrel");
    EXPECT_EQ(mutual[1].uid, "20261206-mutuo-occulta-europa-ganimede-2-12e30-45n0@tavrel");
    EXPECT_EQ(mutual[0].summary, "Europa occulta Ganimede");
    EXPECT_EQ(mutual[0].description,
              "Massimo alle ore 22:31 (Tempo Universale), calo del 32 %. Inizio (osservabile): "
              "altezza di Tavrel 7.6°, cielo Notte. Fine (osservabile): altezza di Tavrel 21.2°, "
              "cielo Notte.");
    EXPECT_EQ(mutual[1].description,
              "Massimo alle ore 5:24 (Tempo Universale), calo del 19 %. Inizio (osservabile): "
              "altezza di Tavrel 56.6°, cielo Crepuscolo astronomico. Fine (osservabile): altezza "
              "di Tavrel 51.0°, cielo Crepuscolo nautico.");
    EXPECT_EQ(mutual[0].location, "12° 30' E, 45° 0' N");
    // Every entry in the order of its start.
    EXPECT_TRUE(
        std::is_sorted(entries.begin(), entries.end(),
                       [](const calendar::CalendarEntry& a, const calendar::CalendarEntry& b) {
                           return a.startJD < b.startJD;
                       }));
}

}  // namespace
}  // namespace tavrel::planet
