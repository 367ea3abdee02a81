// The rare sights of a year as the window "Eventi rari" lists them: the
// mutual events of 2026 agree with the night's table, each with the Delta
// T of its own month; their lines on the reference's clock, the calendar's
// entries of the observable ones and the numbered pages; instants on the
// clocks of the three references, the Julian calendar before 1582
// included.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"
#include "night_events/events_model.h"
#include "night_events/events_page.h"
#include "rare_events/rare_output.h"
#include "rare_events/rare_table.h"
#include "tests/support/test_application.h"
#include "texts/event_texts.h"

namespace tavrel::rare {
namespace {

constexpr double kSecondsPerDay = 86400;
const eph::Site kSite{12, 30, 45, 0};
constexpr RareKinds kMutualOnly = {true, false, false, false, false};

const std::vector<RareSight>& year2026() {
    static const std::vector<RareSight> sights = sightsOfYear(2026, kSite, kMutualOnly);
    return sights;
}

/// The sight that starts on the clock of UT at `start` ("6/12/2026 21:55").
const RareSight* sightStarting(const char* start) {
    for (const RareSight& s : year2026()) {
        if (instantText(s.startJD, -1) == QString::fromUtf8(start)) return &s;
    }
    return nullptr;
}

TEST(RareSights, AYearsMutualEventsAgreeWithTheNightsTable) {
    const std::vector<RareSight>& sights = year2026();
    ASSERT_FALSE(sights.empty());
    EXPECT_TRUE(std::is_sorted(
        sights.begin(), sights.end(),
        [](const RareSight& a, const RareSight& b) { return a.startJD < b.startJD; }));
    const RareSight* s = sightStarting("6/12/2026 21:55");
    ASSERT_NE(s, nullptr);
    // December's Delta T, from the model: not Imp.txt's number.
    EXPECT_DOUBLE_EQ(s->deltaT, eph::espenakMeeusDeltaT(2026 + 11.5 / 12));
    // The night's table with the same Delta T lists the same contacts.
    eph::NightRequest night;
    night.day = 6;
    night.month = 12;
    night.year = 2026;
    night.fuso = -1;
    night.site = kSite;
    night.deltaT = s->deltaT;
    const std::vector<planet::MutualRow> rows = planet::nightMutualRows(night);
    const auto same = std::find_if(rows.begin(), rows.end(), [&](const planet::MutualRow& r) {
        return r.phase == texts::MutualPhase::Start &&
               std::fabs(r.at.jdUT - s->startJD) * kSecondsPerDay < 1;
    });
    ASSERT_NE(same, rows.end());
    EXPECT_NEAR(same->event.lastContact, s->endJD, 1 / kSecondsPerDay);
    EXPECT_NEAR(same->event.maximum, s->peakJD, 1 / kSecondsPerDay);
    EXPECT_EQ(same->at.observable, s->start.observable);
    // The season's first sight, months earlier, takes its own month's
    // Delta T, below December's.
    const RareSight& first = sights.front();
    const double month = clockOf(first.peakJD, -1).month;
    EXPECT_LT(month, 12);
    EXPECT_DOUBLE_EQ(first.deltaT, eph::espenakMeeusDeltaT(2026 + (month - 0.5) / 12));
    EXPECT_LT(first.deltaT, s->deltaT);
}

TEST(RareSights, NothingOutsideTheYearsOrWithNothingTicked) {
    const struct {
        const char* name;
        int year;
        RareKinds kinds;
    } cases[] = {
        {"before the theory's years", kRareFirstYear - 1, kMutualOnly},
        {"after them", kRareLastYear + 1, kMutualOnly},
        {"nothing ticked", 2026, RareKinds{}},
        {"the other kinds, before the theory's years", kRareFirstYear - 1,
         RareKinds{false, true, true, true, true}},
        {"the other kinds, after them", kRareLastYear + 1,
         RareKinds{false, true, true, true, true}},
    };
    for (const auto& c : cases) EXPECT_TRUE(sightsOfYear(c.year, kSite, c.kinds).empty()) << c.name;
    for (int k = 0; k < kRareKinds; ++k) EXPECT_TRUE(searchable(static_cast<RareKind>(k))) << k;
}

// 2015 January 24: the shadows of Io, Europa and Callisto on the disk from
// 6:26 to 6:54 UT (tests/ephemeris/data/rare/README.md), the only triple
// shadow transit of the year; with it on the disk the doubles that hold it.
TEST(RareSights, TheTripleShadowTransitOf2015WithItsTimesTextAndCalendar) {
    constexpr RareKinds kShadows = {false, true, true, false, false};
    const std::vector<RareSight> sights = sightsOfYear(2015, kSite, kShadows);
    std::vector<const RareSight*> triples;
    for (const RareSight& s : sights) {
        if (s.kind == RareKind::TripleShadow) triples.push_back(&s);
    }
    ASSERT_EQ(triples.size(), 1U);
    const RareSight& t = *triples.front();
    constexpr double kMinute = 1.0 / 1440;
    // The middle, 6:40 UT, within the minute of the published list; the
    // press's ends are whole minutes of other predictions.
    EXPECT_NEAR(t.peakJD, eph::GiornoGiuliano(24, 1, 2015, 6, 40), kMinute);
    EXPECT_NEAR(t.peakJD, (t.startJD + t.endJD) / 2, 1e-9);
    EXPECT_NEAR(t.startJD, eph::GiornoGiuliano(24, 1, 2015, 6, 26), 2.5 * kMinute);
    EXPECT_NEAR(t.endJD, eph::GiornoGiuliano(24, 1, 2015, 6, 54), 2.5 * kMinute);
    EXPECT_NEAR(t.deltaT, eph::espenakMeeusDeltaT(eph::decimalYearOf(t.peakJD)), 0.01);
    EXPECT_EQ(sightText(t), QStringLiteral("Ombre di Io, Europa e Callisto: triplo transito"));
    // A double shadow transit holds the triple one.
    EXPECT_TRUE(std::any_of(sights.begin(), sights.end(), [&](const RareSight& s) {
        return s.kind == RareKind::DoubleShadow && s.startJD <= t.startJD && s.endJD >= t.endJD;
    }));
    // In the calendar when observable, by its middle's UT minute.
    RareSight shown = t;
    shown.observable = true;
    const std::vector<calendar::CalendarEntry> entries =
        rareCalendarEntries({shown}, kSite, -1, '.');
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].uid.rfind("raro-tripla-ombra-io-europa-callisto-2015012406", 0), 0U)
        << entries[0].uid;
    EXPECT_TRUE(entries[0].uid.ends_with("-12e30-45n0@tavrel")) << entries[0].uid;
    EXPECT_EQ(entries[0].summary, "Ombre di Io, Europa e Callisto: triplo transito");
}

// A shadow over the spot depends on where the spot is: the measured
// position carried by its drift rather than Imp.txt's longitude.
TEST(RareSights, AShadowOverTheSpotFollowsTheSpotsSource) {
    constexpr RareKinds kSpot = {false, false, false, false, true};
    RareSpot fixed;
    fixed.longitude = 0;
    RareSpot drifting = fixed;
    drifting.drift = eph::SpotMeasurement{1, 1, 2024, 180, 0};
    const std::vector<RareSight> a = sightsOfYear(2024, kSite, kSpot, fixed);
    const std::vector<RareSight> b = sightsOfYear(2024, kSite, kSpot, drifting);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(std::all_of(a.begin(), a.end(),
                            [](const RareSight& s) { return s.kind == RareKind::ShadowOnSpot; }));
    EXPECT_GT(std::fabs(a.front().startJD - b.front().startJD), 1.0 / 24);
    EXPECT_EQ(sightText(a.front()).left(9), QStringLiteral("Ombra di "));
}

TEST(RareSights, InstantsOnTheClockOfEachReference) {
    const struct {
        const char* name;
        double jdUT;
        float fuso;
        const char* text;
    } cases[] = {
        {"Universal Time", eph::GiornoGiuliano(6, 12, 2026, 22, 31), -1, "6/12/2026 22:31"},
        {"mean time, an hour ahead", eph::GiornoGiuliano(6, 12, 2026, 22, 31), 0,
         "6/12/2026 23:31"},
        {"summer time, past midnight", eph::GiornoGiuliano(6, 12, 2026, 22, 31), 1,
         "7/12/2026 0:31"},
        {"into the new year", eph::GiornoGiuliano(31, 12, 2026, 23, 50), 0, "1/1/2027 0:50"},
        {"just after the year began", eph::GiornoGiuliano(1, 1, 2027, 0, 10), -1, "1/1/2027 0:10"},
        {"a minute rounded up", eph::GiornoGiuliano(6, 12, 2026, 22, 31.5), -1, "6/12/2026 22:32"},
        {"the Julian calendar of 1500", eph::GiornoGiuliano(1, 3, 1500, 18, 0), -1,
         "1/3/1500 18:00"},
        {"the last year", eph::GiornoGiuliano(31, 12, 3000, 12, 0), -1, "31/12/3000 12:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(instantText(c.jdUT, c.fuso).toStdString(), c.text) << c.name;
    EXPECT_FALSE(std::isfinite(clockOf(std::nan(""), -1).day));
}

TEST(RareSights, LinesShowTheSightsOnTheReferencesClock) {
    const std::vector<RareLine> lines = rareLines(year2026(), -1);
    ASSERT_EQ(lines.size(), year2026().size());
    const struct {
        const char* name;
        std::array<const char*, kRareColumns> cells;
        bool observable;
    } cases[] = {
        {"Io's shadow on Ganymede in daylight",
         {"6/12/2026 12:42", "6/12/2026 12:48", "Ombra di Io su Ganimede, calo del 18 %", "6 min"},
         false},
        {"Europa occulting Ganymede at night",
         {"6/12/2026 21:55", "6/12/2026 23:12", "Europa occulta Ganimede, calo del 32 %",
          "1 h 17 min"},
         true},
    };
    for (const auto& c : cases) {
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const RareLine& l) {
            return l.cells[kInizio] == QString::fromUtf8(c.cells[kInizio]);
        });
        ASSERT_NE(line, lines.end()) << c.name;
        for (int k = 0; k < kRareColumns; ++k) {
            EXPECT_EQ(line->cells[static_cast<std::size_t>(k)].toStdString(),
                      c.cells[static_cast<std::size_t>(k)])
                << c.name << ", column " << k;
        }
        EXPECT_EQ(line->observable, c.observable) << c.name;
    }
    const std::vector<RareLine> observable = rareLines(year2026(), -1, true);
    EXPECT_LT(observable.size(), lines.size());
    EXPECT_TRUE(std::all_of(observable.begin(), observable.end(),
                            [](const RareLine& l) { return l.observable; }));
}

TEST(RareSights, TheCalendarHasTheObservableSightsEachOverItsInterval) {
    const std::vector<calendar::CalendarEntry> entries =
        rareCalendarEntries(year2026(), kSite, -1, '.');
    const auto observable = std::count_if(year2026().begin(), year2026().end(),
                                          [](const RareSight& s) { return s.observable; });
    EXPECT_EQ(static_cast<long>(entries.size()), static_cast<long>(observable));
    const RareSight* s = sightStarting("6/12/2026 21:55");
    ASSERT_NE(s, nullptr);
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
        return e.uid == "mutuo-occulta-europa-ganimede-202612062230-12e30-45n0@tavrel";
    });
    ASSERT_NE(entry, entries.end());
    EXPECT_DOUBLE_EQ(entry->startJD, s->startJD);
    EXPECT_DOUBLE_EQ(entry->endJD, s->endJD);
    EXPECT_EQ(entry->summary, "Europa occulta Ganimede");
    EXPECT_EQ(entry->description,
              "Massimo alle ore 22:31 (Tempo Universale), calo del 32 %. Inizio (osservabile): "
              "altezza di Tavrel 7.6°, cielo Notte. Fine (osservabile): altezza di Tavrel 21.2°, "
              "cielo Notte.");
    EXPECT_EQ(entry->location, "12° 30' E, 45° 0' N");
    // The maximum on the clock of mean time, as the table shows it.
    const auto inMeanTime = rareCalendarEntries(year2026(), kSite, 0, '.');
    const auto same = std::find_if(inMeanTime.begin(), inMeanTime.end(),
                                   [&](const auto& e) { return e.uid == entry->uid; });
    ASSERT_NE(same, inMeanTime.end());
    EXPECT_EQ(same->description.rfind("Massimo alle ore 23:31 (Tempo Medio)", 0), 0U);
}

TEST(RareSights, PagesNumberedAndMarked) {
    test::application();
    RarePrintout printout;
    printout.title = QStringLiteral("Eventi rari nel 2026");
    printout.lines = rareLines(year2026(), -1);
    const int pages = rarePageCount(printout, planet::kA4Aspect);
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(rarePage(printout, pages, planet::kA4Aspect).isNull());
    EXPECT_TRUE(rarePage(printout, -1, planet::kA4Aspect).isNull());
    // A page not a number tall is an A4 one.
    EXPECT_EQ(rarePageCount(printout, std::nan("")), pages);
    // The observable lines in the table's dark green, somewhere in the year.
    bool green = false;
    for (int n = 0; n < pages && !green; ++n) {
        const QImage page = rarePage(printout, n, planet::kA4Aspect);
        for (int y = 0; y < page.height() && !green; y += 2) {
            for (int x = 0; x < page.width() && !green; ++x)
                green = page.pixelColor(x, y) == planet::kObservableText;
        }
    }
    EXPECT_TRUE(green);
    printout.lines.clear();
    EXPECT_EQ(rarePageCount(printout, planet::kA4Aspect), 1);
}

}  // namespace
}  // namespace tavrel::rare
