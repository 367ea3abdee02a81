// The night's events: the times of known phenomena against the IMCCE's
// predictions, each row against what the planet view shows at its second and
// the second before, the order and pairing of the rows, the noon boundaries,
// the time references, the eclipse/occultation handover, the civil date and
// time of an event, the altitudes and twilight at the event's instant, and
// the flags.
//
// The fixture nights were found by scanning the satellite theory minute by
// minute over 2016 for the phenomena named; the expected times below are
// those the theory gives.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "ephemeris/events.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/satellites.h"
#include "ephemeris/time_reference.h"
#include "ephemeris/twilight.h"
#include "tests/ephemeris/imcce_january_2016.h"

namespace {

using tavrel::eph::EventClock;
using tavrel::eph::eventClock;
using tavrel::eph::EventKind;
using tavrel::eph::EventRow;
using tavrel::eph::jupiterAltitudeAt;
using tavrel::eph::kNoSatellite;
using tavrel::eph::nightEvents;
using tavrel::eph::NightRequest;
using tavrel::eph::NightStatus;
using tavrel::eph::SatelliteTheory;
using tavrel::eph::Site;
using tavrel::eph::sunAltitudeAt;
using tavrel::eph::TwilightBand;

constexpr float kTU = -1.0f;
constexpr float kTM = 0.0f;
constexpr float kOE = 1.0f;
constexpr Site kRoma{12, 30, 41, 54};
constexpr Site kNewYork{-74, 0, 40, 42};
constexpr double kSpot = 20;
constexpr double kDeltaT = 68;
constexpr int kNight = 86400;

NightRequest night(double D, double M, double Y, float fuso = kTU, double spot = kSpot) {
    NightRequest r;
    r.day = D;
    r.month = M;
    r.year = Y;
    r.fuso = fuso;
    r.site = kRoma;
    r.spotLongitude = spot;
    r.deltaT = kDeltaT;
    return r;
}

// ---------------------------------------------------------------------------
// What the planet view shows at a number of seconds after the night's noon:
// the theory run as it runs it (in radii, De to 15 digits) and the states it
// draws by (phenomena.h).

struct Shown {
    std::array<bool, 4> transit{}, shadow{}, eclipse{}, occultation{};
    double theta = 0;  // the spot's angle as the planet view has it
};

Shown shownAt(const NightRequest& r, double seconds) {
    Shown out;
    const double minutes = seconds / 60;
    const auto jup = tavrel::eph::PosizioniJupiter(r.day, r.month, r.year, 12, minutes, r.fuso);
    const double deUsed = tavrel::eph::deUsedFifteenDigits(jup.De);
    const auto sat = tavrel::eph::PosizioniSatelliti(jup, deUsed);
    const auto sh = tavrel::eph::shadowOffsets(jup, sat, deUsed);
    for (std::size_t i = 0; i < 4; ++i) {
        const double u = sat.u[i], X = sat.X[i], Y = sat.Y[i];
        out.transit[i] = tavrel::eph::inTransit(u, X, Y);
        out.shadow[i] = tavrel::eph::shadowOnDisk(u, sh.Xs[i], sh.Ys[i]);
        out.eclipse[i] = tavrel::eph::eclipsed(u, X, Y, sat.w[i], jup.psi);
        out.occultation[i] = tavrel::eph::occulted(u, X, Y);
    }
    const auto jd =
        tavrel::eph::GiornoGiulianoJ2000(r.day, r.month, r.year, 12, minutes, r.fuso, r.deltaT);
    const double CM = tavrel::eph::foldCentralMeridian(
        tavrel::eph::centralMeridian(jd.d, tavrel::eph::jupiterPlace(jd.d)));
    out.theta = tavrel::eph::spotGeometry(CM, r.spotLongitude).theta;
    return out;
}

bool shownState(const Shown& d, EventKind kind, int satellite) {
    const auto i = static_cast<std::size_t>(satellite);
    switch (kind) {
        case EventKind::Transit:
            return d.transit[i];
        case EventKind::ShadowTransit:
            return d.shadow[i];
        case EventKind::Eclipse:
            return d.eclipse[i];
        case EventKind::Occultation:
            return d.occultation[i];
        case EventKind::SpotOnMeridian:
            break;
    }
    return false;
}

/// What happens at a row: its kind, satellite and phase.
struct Event {
    EventKind kind;
    int satellite;
    bool begins;
    friend bool operator==(const Event&, const Event&) = default;
};
constexpr int kIo = 0, kEuropa = 1, kGanimede = 2;
constexpr Event kSpotPassage{EventKind::SpotOnMeridian, kNoSatellite, false};
Event starts(EventKind kind, int satellite) {
    return {kind, satellite, true};
}
Event ends(EventKind kind, int satellite) {
    return {kind, satellite, false};
}
Event eventOf(const EventRow& row) {
    return {row.kind, row.satellite, row.begins};
}

std::vector<const EventRow*> rowsOf(const std::vector<EventRow>& rows, const Event& e) {
    std::vector<const EventRow*> found;
    for (const EventRow& row : rows) {
        if (eventOf(row) == e) found.push_back(&row);
    }
    return found;
}

const EventRow* onlyRow(const std::vector<EventRow>& rows, const Event& e) {
    const auto found = rowsOf(rows, e);
    EXPECT_EQ(found.size(), 1u) << static_cast<int>(e.kind) << " " << e.satellite << " "
                                << e.begins;
    return found.size() == 1 ? found.front() : nullptr;
}

/// A row in the trace of a failure: its second, kind, satellite and phase.
std::string traceOf(const EventRow& row) {
    return std::to_string(row.secondsAfterNoon) + " s: kind " +
           std::to_string(static_cast<int>(row.kind)) + ", satellite " +
           std::to_string(row.satellite) + (row.begins ? ", start" : ", end");
}

// ---------------------------------------------------------------------------

TEST(NightEvents, FindsKnownPhenomenaAtTheirMinute) {
    // The times the theory gives (civil = UT here), and where published the
    // IMCCE's prediction ("Phenomena of Jupiter's Moons, January 2016", Sky &
    // Telescope) with the theory's own error as tolerance.
    struct Case {
        const char* name;
        double D;  // of January 2016, the night's date
        Event event;
        EventClock clock;           // civil date and time, to the minute
        int imcceMinutesAfterNoon;  // -1: no published time
        int toleranceMinutes;
    };
    const auto january = [](double D, int h, int m) { return EventClock{D, 1, 2016, h, m}; };
    using K = EventKind;
    const Case cases[] = {
        {"Io's shadow enters (I.Sh.I 20:25)", 7, starts(K::ShadowTransit, kIo), january(7, 20, 27),
         8 * 60 + 25, 5},
        {"Io's shadow leaves (I.Sh.E 22:40)", 7, ends(K::ShadowTransit, kIo), january(7, 22, 42),
         10 * 60 + 40, 5},
        {"Io enters the disk", 7, starts(K::Transit, kIo), january(7, 21, 34), -1, 0},
        {"Europa disappears into the shadow", 1, starts(K::Eclipse, kEuropa), january(2, 5, 37), -1,
         0},
        {"Europa reappears from behind the disk", 1, ends(K::Occultation, kEuropa),
         january(2, 10, 42), -1, 0},
        {"Ganymede disappears (III.Ec.D 14:12)", 1, starts(K::Eclipse, kGanimede),
         january(1, 14, 23), 2 * 60 + 12, 15},
        {"Ganymede reappears from the shadow (III.Ec.R 17:39)", 1, ends(K::Eclipse, kGanimede),
         january(1, 17, 37), 5 * 60 + 39, 15},
        {"Ganymede goes behind the disk (III.Oc.D 19:06)", 1, starts(K::Occultation, kGanimede),
         january(1, 19, 9), 7 * 60 + 6, 15},
        {"Ganymede comes out (III.Oc.R 22:19)", 1, ends(K::Occultation, kGanimede),
         january(1, 22, 23), 10 * 60 + 19, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NightRequest r = night(c.D, 1, 2016);
        const auto rows = nightEvents(r);
        const EventRow* row = onlyRow(rows, c.event);
        if (!row) continue;
        EXPECT_EQ(eventClock(r, row->secondsAfterNoon), c.clock);
        if (c.imcceMinutesAfterNoon >= 0) {
            EXPECT_NEAR(row->secondsAfterNoon / 60.0, c.imcceMinutesAfterNoon, c.toleranceMinutes);
        }
    }
}

TEST(NightEvents, EachRowIsTheFirstSecondOfWhatThePlanetViewShows) {
    // At the row's second the planet view shows the new state (a transit
    // begun, a shadow gone...), at the second before the old one; nights
    // holding every kind of event in the three references.
    const NightRequest nights[] = {night(7, 1, 2016), night(1, 1, 2016, kTM),
                                   night(22, 2, 2016, kOE), night(10, 3, 2016),
                                   night(15, 8, 2023, kTM)};
    std::set<std::pair<int, int>> kinds;  // (kind, begins) seen
    for (const NightRequest& r : nights) {
        SCOPED_TRACE(testing::Message() << r.day << "/" << r.month << "/" << r.year);
        for (const EventRow& row : nightEvents(r)) {
            if (row.kind == EventKind::SpotOnMeridian) continue;
            SCOPED_TRACE(traceOf(row));
            const int s = row.secondsAfterNoon;
            EXPECT_EQ(shownState(shownAt(r, s), row.kind, row.satellite), row.begins);
            EXPECT_NE(shownState(shownAt(r, s - 1), row.kind, row.satellite), row.begins);
            kinds.insert({static_cast<int>(row.kind), row.begins ? 1 : 0});
        }
    }
    EXPECT_EQ(kinds.size(), 8u);  // every kind's start and end was checked
}

TEST(NightEvents, SpotPassagesAgreeWithThePlanetViewToTheSecond) {
    // The planet view's theta at the second found is 90 or less and at the
    // second before above 90; consecutive passages are one System II rotation
    // apart (9h 55m 40.6s, light time changing by seconds in a day).
    const NightRequest nights[] = {night(7, 1, 2016), night(22, 2, 2016, kTM, 200.25),
                                   night(15, 8, 2023, kOE, 359.99), night(3, 11, 1987, kTU, 0)};
    for (const NightRequest& r : nights) {
        SCOPED_TRACE(testing::Message()
                     << r.day << "/" << r.month << "/" << r.year << " L " << r.spotLongitude);
        std::vector<int> passages;
        for (const EventRow& row : nightEvents(r)) {
            if (row.kind != EventKind::SpotOnMeridian) continue;
            EXPECT_EQ(row.satellite, kNoSatellite);
            EXPECT_FALSE(row.begins);
            EXPECT_LE(shownAt(r, row.secondsAfterNoon).theta, 90);
            EXPECT_GT(shownAt(r, row.secondsAfterNoon - 1).theta, 90);
            // A minute either side the spot is clearly off the meridian.
            EXPECT_GT(shownAt(r, row.secondsAfterNoon - 60).theta, 90.5);
            EXPECT_LT(shownAt(r, row.secondsAfterNoon + 60).theta, 89.5);
            passages.push_back(row.secondsAfterNoon);
        }
        ASSERT_GE(passages.size(), 2u);
        for (std::size_t i = 1; i < passages.size(); ++i) {
            EXPECT_NEAR(passages[i] - passages[i - 1], 35740.6, 15);
        }
    }
}

TEST(NightEvents, SpotPassagesAreEveryOneAMinuteByMinuteScanFinds) {
    // The planet view's theta read every minute of the night, each fall
    // through 90 (not the jump from 0 to 360 at the right limb) then read
    // second by second: the seconds are the rows', none missed or added.
    // Nights from 1987 to 2031, every clock, the spot's longitude on and
    // near the folds of the central meridian.
    const auto theta = [](const NightRequest& r, int seconds) {
        const auto jd = tavrel::eph::GiornoGiulianoJ2000(r.day, r.month, r.year, 12, seconds / 60.0,
                                                         r.fuso, r.deltaT);
        const double CM = tavrel::eph::foldCentralMeridian(
            tavrel::eph::centralMeridian(jd.d, tavrel::eph::jupiterPlace(jd.d)));
        return tavrel::eph::spotGeometry(CM, r.spotLongitude).theta;
    };
    const auto scanned = [&](const NightRequest& r) {
        std::vector<int> passages;
        for (int lo = 0; lo < kNight; lo += 60) {
            const double before = theta(r, lo), after = theta(r, lo + 60);
            if (before <= 90 || after > 90 || before - after >= 180) continue;
            int s = lo + 1;
            while (theta(r, s) > 90) ++s;
            passages.push_back(s);
        }
        return passages;
    };
    const float clocks[] = {kTU, kTM, kOE};
    const double longitudes[] = {0, 20, 90.5, 200.25, 359.99, 360};
    int nights = 0;
    for (int k = 0; k < 36; ++k) {
        const NightRequest r = night(1 + 467 * k, 1, 1987, clocks[k % 3], longitudes[k % 6]);
        SCOPED_TRACE(testing::Message() << "night " << k << " L " << r.spotLongitude);
        std::vector<int> rows;
        for (const EventRow& row : nightEvents(r))
            if (row.kind == EventKind::SpotOnMeridian) rows.push_back(row.secondsAfterNoon);
        EXPECT_EQ(rows, scanned(r));
        nights += rows.empty() ? 0 : 1;
    }
    EXPECT_EQ(nights, 36);
}

TEST(NightEvents, RowsAreSortedDistinctAndPaired) {
    const NightRequest nights[] = {night(1, 1, 2016),        night(22, 2, 2016, kTM),
                                   night(10, 3, 2016, kOE),  night(15, 8, 2023),
                                   night(31, 12, 1999, kTM), night(29, 2, 2024, kOE)};
    for (const NightRequest& r : nights) {
        SCOPED_TRACE(testing::Message() << r.day << "/" << r.month << "/" << r.year);
        const auto rows = nightEvents(r);
        ASSERT_FALSE(rows.empty());
        const double noon = tavrel::eph::GiornoGiuliano(r.day, r.month, r.year,
                                                        tavrel::eph::universalHour(12, r.fuso), 0);
        std::set<std::tuple<int, int, bool, int>> seen;
        // The last start (true) or end (false) of each test of each satellite.
        std::array<std::array<int, 4>, 4> last{};  // 0 none, 1 start, 2 end
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const EventRow& row = rows[n];
            SCOPED_TRACE(traceOf(row));
            EXPECT_GE(row.secondsAfterNoon, 1);
            EXPECT_LE(row.secondsAfterNoon, kNight);
            EXPECT_NEAR(row.jdUT, noon + row.secondsAfterNoon / 86400.0, 1e-8);
            if (n > 0) {
                EXPECT_LE(rows[n - 1].secondsAfterNoon, row.secondsAfterNoon);
            }
            EXPECT_TRUE(seen.insert({static_cast<int>(row.kind), row.satellite, row.begins,
                                     row.secondsAfterNoon})
                            .second)
                << "listed twice";
            if (row.kind == EventKind::SpotOnMeridian) continue;
            // A satellite of the theory.
            ASSERT_GE(row.satellite, 0);
            ASSERT_LT(row.satellite, tavrel::eph::kEventSatellites);
            // Starts and ends alternate: a start is never followed by another
            // start, and an end comes after its start.
            int& previous =
                last[static_cast<std::size_t>(row.kind)][static_cast<std::size_t>(row.satellite)];
            EXPECT_NE(previous, row.begins ? 1 : 2);
            previous = row.begins ? 1 : 2;
        }
    }
}

TEST(NightEvents, NoonIsExcludedAtTheStartAndIncludedAtTheEnd) {
    // A spot longitude equal to the planet view's central meridian at an
    // instant puts a passage exactly there: theta is 90 at that second and
    // above 90 the second before.
    const NightRequest base = night(7, 1, 2016);
    const auto meridianAt = [&](double seconds) {
        const auto jd = tavrel::eph::GiornoGiulianoJ2000(base.day, base.month, base.year, 12,
                                                         seconds / 60, base.fuso, base.deltaT);
        return tavrel::eph::foldCentralMeridian(
            tavrel::eph::centralMeridian(jd.d, tavrel::eph::jupiterPlace(jd.d)));
    };
    const auto spotRows = [](const NightRequest& r) {
        std::vector<EventRow> spot;
        for (const EventRow& row : nightEvents(r))
            if (row.kind == EventKind::SpotOnMeridian) spot.push_back(row);
        return spot;
    };

    // A passage at noon itself belongs to the night before, as its last row.
    NightRequest atNoon = base;
    atNoon.spotLongitude = meridianAt(0);
    const auto tonight = spotRows(atNoon);
    ASSERT_FALSE(tonight.empty());
    EXPECT_GT(tonight.front().secondsAfterNoon, 3600);
    NightRequest nightBefore = atNoon;
    nightBefore.day = base.day - 1;
    const auto before = spotRows(nightBefore);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back().secondsAfterNoon, kNight);
    EXPECT_EQ(eventClock(nightBefore, before.back().secondsAfterNoon),
              (EventClock{7, 1, 2016, 12, 0}));

    // One second after noon is in the night.
    NightRequest justAfter = base;
    justAfter.spotLongitude = meridianAt(1);
    const auto after = spotRows(justAfter);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().secondsAfterNoon, 1);
    EXPECT_EQ(eventClock(justAfter, after.front().secondsAfterNoon),
              (EventClock{7, 1, 2016, 12, 0}));
}

TEST(NightEvents, TheThreeReferencesShiftTheClock) {
    // One instant, in each reference: mean time one hour after UT, summer
    // time two; the night of each reference starts at its own noon.
    struct Case {
        const char* name;
        Event event;
        EventClock tu, tm, oe;
    };
    const Case cases[] = {
        {"Io's shadow enters",
         starts(EventKind::ShadowTransit, kIo),
         {7, 1, 2016, 20, 27},
         {7, 1, 2016, 21, 27},
         {7, 1, 2016, 22, 27}},
        {"Io leaves the disk",
         ends(EventKind::Transit, kIo),
         {7, 1, 2016, 23, 49},
         {8, 1, 2016, 0, 49},
         {8, 1, 2016, 1, 49}},
    };
    const NightRequest nightTU = night(7, 1, 2016, kTU);
    const NightRequest nightTM = night(7, 1, 2016, kTM);
    const NightRequest nightOE = night(7, 1, 2016, kOE);
    const auto tu = nightEvents(nightTU);
    const auto tm = nightEvents(nightTM);
    const auto oe = nightEvents(nightOE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventRow* a = onlyRow(tu, c.event);
        const EventRow* b = onlyRow(tm, c.event);
        const EventRow* d = onlyRow(oe, c.event);
        if (!a || !b || !d) continue;
        EXPECT_EQ(eventClock(nightTU, a->secondsAfterNoon), c.tu);
        EXPECT_EQ(eventClock(nightTM, b->secondsAfterNoon), c.tm);
        EXPECT_EQ(eventClock(nightOE, d->secondsAfterNoon), c.oe);
        EXPECT_NEAR(b->jdUT, a->jdUT, 1e-9);
        EXPECT_NEAR(d->jdUT, a->jdUT, 1e-9);
        EXPECT_EQ(b->secondsAfterNoon, a->secondsAfterNoon + 3600);
        EXPECT_EQ(d->secondsAfterNoon, a->secondsAfterNoon + 7200);
    }
    // Every event of the UT night that lies inside the summer-time night too
    // is in it, at the same instant.
    for (const EventRow& row : tu) {
        if (row.secondsAfterNoon > kNight - 7200) continue;
        bool found = false;
        for (const EventRow& other : oe)
            found = found ||
                    (eventOf(other) == eventOf(row) && std::fabs(other.jdUT - row.jdUT) < 1e-9);
        EXPECT_TRUE(found) << traceOf(row);
    }
}

TEST(NightStart, IsTheSitesMeanNoonOutsideItsOwnTimeZone) {
    // Mean solar time is Universal Time plus longitude / 15 hours: a site's
    // mean noon is at 12h - longitude / 15 UT, here on the clock of each
    // reference (UT, UT + 1 for mean time, UT + 2 for summer time). Within
    // an hour of the noon of the reference's standard time (UT, or mean
    // time for both Central European references) civil noon stands.
    struct Case {
        const char* name;
        Site site;
        float fuso;
        int minute;
    };
    const Case cases[] = {
        {"Rome, UT: mean noon 11:10 UT", {12, 29, 41, 54}, kTU, 720},
        {"Rome, mean time: 12:10", {12, 29, 41, 54}, kTM, 720},
        {"Rome, summer time: 13:10, an hour ahead of its zone", {12, 29, 41, 54}, kOE, 720},
        {"Greenwich, mean time: exactly an hour off", {0, 0, 51, 29}, kTM, 720},
        {"Lisbon 9°8' W, mean time: 13:37", {-9, -8, 38, 43}, kTM, 13 * 60 + 37},
        {"New York 74° W, mean time: 17:56", kNewYork, kTM, 17 * 60 + 56},
        {"New York, UT: 16:56", kNewYork, kTU, 16 * 60 + 56},
        {"New York, summer time: 18:56", kNewYork, kOE, 18 * 60 + 56},
        {"Tokyo 139°45' E, mean time: 3:41", {139, 45, 35, 41}, kTM, 3 * 60 + 41},
        {"Sydney 151°12' E, mean time: 2:55", {151, 12, -33, -52}, kTM, 2 * 60 + 55},
        {"Honolulu 157°52' W, summer time: 0:31 on the next date's clock",
         {-157, -52, 21, 18},
         kOE,
         24 * 60 + 31},
        {"200° E is 160° W: 22:40 UT", {200, 0, 0, 0}, kTU, 22 * 60 + 40},
        {"a longitude that is not a number", {std::nan(""), 0, 0, 0}, kTM, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tavrel::eph::nightStartMinute(c.site, c.fuso), c.minute);
    }
}

TEST(NightEvents, ANightFromTheSitesNoonHoldsTheEventsOfItsHours) {
    // New York's night in mean time, from 17:56 of 7 January 2016: every
    // event the two nights from civil noon list in its hours, at the same
    // second, with the same altitudes and marks; and its clock starts there.
    NightRequest shifted = night(7, 1, 2016, kTM);
    shifted.site = kNewYork;
    shifted.noonMinute = 17 * 60 + 56;
    NightRequest first = shifted, second = shifted;
    first.noonMinute = second.noonMinute = tavrel::eph::kCivilNoonMinute;
    second.day += 1;
    const int offset = (shifted.noonMinute - tavrel::eph::kCivilNoonMinute) * 60;

    std::vector<EventRow> expected;
    for (EventRow row : nightEvents(first)) {
        if (row.secondsAfterNoon <= offset) continue;
        row.secondsAfterNoon -= offset;
        expected.push_back(row);
    }
    for (EventRow row : nightEvents(second)) {
        if (row.secondsAfterNoon > offset) continue;
        row.secondsAfterNoon += kNight - offset;
        expected.push_back(row);
    }
    const std::vector<EventRow> rows = nightEvents(shifted);
    ASSERT_EQ(rows.size(), expected.size());
    ASSERT_GT(rows.size(), 5U);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(traceOf(rows[k]));
        EXPECT_EQ(eventOf(rows[k]), eventOf(expected[k]));
        EXPECT_EQ(rows[k].secondsAfterNoon, expected[k].secondsAfterNoon);
        EXPECT_NEAR(rows[k].jdUT, expected[k].jdUT, 1e-9);
        EXPECT_NEAR(rows[k].jupiterAltitude, expected[k].jupiterAltitude, 1e-6);
        EXPECT_EQ(rows[k].observable, expected[k].observable);
        EXPECT_EQ(rows[k].combination, expected[k].combination);
    }
    EXPECT_EQ(eventClock(shifted, 0), (EventClock{7, 1, 2016, 17, 56}));
    EXPECT_EQ(eventClock(shifted, kNight), (EventClock{8, 1, 2016, 17, 56}));
    // A start past midnight is on the next date's clock.
    shifted.noonMinute = 24 * 60 + 31;
    EXPECT_EQ(eventClock(shifted, 0), (EventClock{8, 1, 2016, 0, 31}));
}

TEST(NightEvents, AHandoverBetweenShadowAndDiskListsOnlyWhatTheObserverSees) {
    // Io passes from Jupiter's shadow behind the disk (before opposition,
    // January 2016) or from behind the disk into the shadow (after it, March
    // 2016) within one second: it is hidden throughout, so only its
    // disappearance and its reappearance are listed.
    struct Case {
        const char* name;
        NightRequest r;
        Event disappears;
        Event reappears;
        Event hiddenEnd;
        Event hiddenStart;
    };
    const Case cases[] = {
        {"eclipse into occultation", night(1, 1, 2016), starts(EventKind::Eclipse, kIo),
         ends(EventKind::Occultation, kIo), ends(EventKind::Eclipse, kIo),
         starts(EventKind::Occultation, kIo)},
        {"occultation into eclipse", night(10, 3, 2016), starts(EventKind::Occultation, kIo),
         ends(EventKind::Eclipse, kIo), ends(EventKind::Occultation, kIo),
         starts(EventKind::Eclipse, kIo)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The precise theory's table lists the same two.
        const auto precise = nightEvents(c.r, SatelliteTheory::Precise).rows;
        const EventRow* preciseGone = onlyRow(precise, c.disappears);
        const EventRow* preciseBack = onlyRow(precise, c.reappears);
        EXPECT_TRUE(rowsOf(precise, c.hiddenEnd).empty());
        EXPECT_TRUE(rowsOf(precise, c.hiddenStart).empty());
        if (preciseGone && preciseBack) {
            EXPECT_LT(preciseGone->secondsAfterNoon, preciseBack->secondsAfterNoon);
        }

        const auto rows = nightEvents(c.r);
        const EventRow* gone = onlyRow(rows, c.disappears);
        const EventRow* back = onlyRow(rows, c.reappears);
        EXPECT_TRUE(rowsOf(rows, c.hiddenEnd).empty());
        EXPECT_TRUE(rowsOf(rows, c.hiddenStart).empty());
        if (!gone || !back) continue;
        ASSERT_LT(gone->secondsAfterNoon, back->secondsAfterNoon);
        // As the views show it: hidden (eclipsed or occulted) all the while, and
        // both states seen, so there is a handover in between.
        bool eclipsed = false, occulted = false;
        for (int s = gone->secondsAfterNoon; s < back->secondsAfterNoon; s += 10) {
            const Shown d = shownAt(c.r, s);
            EXPECT_TRUE(d.eclipse[0] || d.occultation[0]) << s;
            eclipsed = eclipsed || d.eclipse[0];
            occulted = occulted || d.occultation[0];
        }
        EXPECT_TRUE(eclipsed && occulted);
    }
    // Ganymede, far enough out, leaves the shadow in full view and goes
    // behind the disk later: all four rows stay.
    const auto rows = nightEvents(night(1, 1, 2016));
    for (const Event& e :
         {starts(EventKind::Eclipse, kGanimede), ends(EventKind::Eclipse, kGanimede),
          starts(EventKind::Occultation, kGanimede), ends(EventKind::Occultation, kGanimede)}) {
        EXPECT_EQ(rowsOf(rows, e).size(), 1u) << static_cast<int>(e.kind) << " " << e.begins;
    }
}

TEST(EventAltitudes, TheSunFollowsTheInstant) {
    // Reference: the Astronomical Almanac's low-precision Sun (0.01 degree
    // over 1950-2050) with its mean sidereal time, computed independently.
    // The twilight routine's place of 0h UT would be off by half a degree
    // or more at these hours.
    struct Case {
        const char* name;
        double jdUT;
        Site site;
        double almanac;
    };
    const Case cases[] = {
        {"Roma, 2016 January 7, 22h UT", 2457395.416667, kRoma, -64.773},
        {"Roma, 2024 June 21, 19:30 UT, twilight", 2460483.3125, kRoma, -6.965},
        {"New York, 2024 March 15, 23h UT, sunset", 2460385.458333, kNewYork, -0.195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(sunAltitudeAt(c.jdUT, c.site), c.almanac, 0.02);
    }
    // At 0h UT the twilight routine's own place is the place of the instant.
    EXPECT_DOUBLE_EQ(sunAltitudeAt(2457394.5, kRoma),
                     tavrel::eph::Sole(7, 1, 2016, 0, 0, kRoma, kTU));
}

TEST(EventAltitudes, JupiterMeetsTheHorizonAtTheMainWindowsRisingAndSetting) {
    // The main window's rising and setting (h0 = -0.5667 degrees) and
    // culmination, with Jupiter's place for the instant and the sidereal time
    // of the instant; the rising routine's single correction leaves errors
    // of a minute or so, up to 0.2 degree of altitude.
    const double dates[][3] = {{7, 1, 2016}, {22, 2, 2016}, {15, 8, 2023}, {1, 6, 2030}};
    for (const auto& date : dates) {
        SCOPED_TRACE(testing::Message() << date[0] << "/" << date[1] << "/" << date[2]);
        const auto t = tavrel::eph::Transito(date[0], date[1], date[2], 0, 0, kTU, kRoma);
        ASSERT_EQ(t.passage, tavrel::eph::HorizonPassage::RisesAndSets);
        const double jd0 = tavrel::eph::GiornoGiuliano(date[0], date[1], date[2]);
        const auto at = [jd0](double hours) { return jd0 + hours / 24; };
        EXPECT_NEAR(jupiterAltitudeAt(at(t.rising), kRoma), -0.5667, 0.3) << t.rising;
        EXPECT_NEAR(jupiterAltitudeAt(at(t.setting), kRoma), -0.5667, 0.3) << t.setting;
        const double top = jupiterAltitudeAt(at(t.culmination), kRoma);
        EXPECT_GT(top, jupiterAltitudeAt(at(t.culmination) - 0.02, kRoma));
        EXPECT_GT(top, jupiterAltitudeAt(at(t.culmination) + 0.02, kRoma));
    }
}

TEST(NightEvents, RowsCarryAltitudesAndTwilightOfTheirInstant) {
    struct Case {
        const char* name;
        Event event;
        NightRequest r;
        TwilightBand band;
        bool observable;
    };
    const Case cases[] = {
        {"Io's shadow enters", starts(EventKind::ShadowTransit, kIo), night(7, 1, 2016),
         TwilightBand::Notte, false},
        {"Io enters the disk", starts(EventKind::Transit, kIo), night(7, 1, 2016),
         TwilightBand::Notte, true},
        // The Sun half a degree below the horizon is still day (above -0.8).
        {"Europa's shadow leaves", ends(EventKind::ShadowTransit, kEuropa), night(7, 1, 2016),
         TwilightBand::Giorno, false},
        {"Europa disappears into the shadow", starts(EventKind::Eclipse, kEuropa),
         night(1, 1, 2016), TwilightBand::CrepuscoloNautico, true},
        {"Europa's shadow enters", starts(EventKind::ShadowTransit, kEuropa), night(22, 2, 2016),
         TwilightBand::CrepuscoloAstronomico, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = nightEvents(c.r);
        const EventRow* row = onlyRow(rows, c.event);
        if (!row) continue;
        EXPECT_DOUBLE_EQ(row->sunAltitude, sunAltitudeAt(row->jdUT, c.r.site));
        EXPECT_DOUBLE_EQ(row->jupiterAltitude, jupiterAltitudeAt(row->jdUT, c.r.site));
        EXPECT_EQ(row->band, c.band);
        EXPECT_EQ(row->observable, c.observable)
            << "Jupiter " << row->jupiterAltitude << " Sun " << row->sunAltitude;
        EXPECT_EQ(row->observable, row->jupiterAltitude > 0 && row->sunAltitude < -6);
    }
}

TEST(NightEvents, FlagsCombinationsOfShadowsAndTheSpot) {
    // 22 February 2016: Io's shadow enters while Europa's is still on the
    // disk, and the spot crosses the meridian a minute later. 2-3 February:
    // the spot crosses with Io's shadow on the disk and Io enters two minutes
    // later, the spot still within 2.5 degrees. 9 March 2016: Io's and
    // Ganymede's shadows overlap by seven minutes, far from the spot.
    struct Case {
        const char* name;
        NightRequest r;
        Event event;
        int occurrence;
        int shadows;    // on the disk at the row's second or the second before
        bool spotNear;  // the spot within 2.5 degrees of the meridian
        bool combination;
    };
    const Case cases[] = {
        {"Europa's shadow alone", night(22, 2, 2016), starts(EventKind::ShadowTransit, kEuropa), 0,
         1, false, false},
        {"Io's shadow joins Europa's", night(22, 2, 2016), starts(EventKind::ShadowTransit, kIo), 0,
         2, true, true},
        {"Europa's shadow leaves, Io's on", night(22, 2, 2016),
         ends(EventKind::ShadowTransit, kEuropa), 0, 2, true, true},
        {"spot on the meridian with Io's shadow", night(22, 2, 2016), kSpotPassage, 0, 1, true,
         true},
        {"Io's shadow alone, spot far", night(22, 2, 2016), ends(EventKind::ShadowTransit, kIo), 0,
         1, false, false},
        {"spot passes with Io's shadow on", night(2, 2, 2016), kSpotPassage, 2, 1, true, true},
        {"Io enters, spot within 2.5 degrees", night(2, 2, 2016), starts(EventKind::Transit, kIo),
         0, 1, true, true},
        {"a spot passage without shadows", night(2, 2, 2016), kSpotPassage, 0, 0, true, false},
        {"Ganymede's shadow leaves, Io's on, spot far", night(9, 3, 2016),
         ends(EventKind::ShadowTransit, kGanimede), 0, 2, false, true},
        {"Io leaves the disk, its shadow alone on it", night(9, 3, 2016),
         ends(EventKind::Transit, kIo), 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = nightEvents(c.r);
        const auto found = rowsOf(rows, c.event);
        ASSERT_GT(found.size(), static_cast<std::size_t>(c.occurrence));
        const EventRow& row = *found[static_cast<std::size_t>(c.occurrence)];
        EXPECT_EQ(row.combination, c.combination) << traceOf(row);
        // What the planet view shows then, as the case says.
        const Shown now = shownAt(c.r, row.secondsAfterNoon);
        const Shown before = shownAt(c.r, row.secondsAfterNoon - 1);
        int shadows = 0;
        for (std::size_t i = 0; i < 4; ++i) shadows += (now.shadow[i] || before.shadow[i]) ? 1 : 0;
        EXPECT_EQ(shadows, c.shadows);
        EXPECT_EQ(tavrel::eph::spotNearMeridian(now.theta), c.spotNear) << now.theta;
    }
}

TEST(NightEvents, RequestsWithoutAValueGiveAnEmptyTable) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    using Setter = void (*)(NightRequest&, double);
    const std::pair<const char*, Setter> fields[] = {
        {"day", [](NightRequest& q, double v) { q.day = v; }},
        {"month", [](NightRequest& q, double v) { q.month = v; }},
        {"year", [](NightRequest& q, double v) { q.year = v; }},
        {"longitude", [](NightRequest& q, double v) { q.site.longGradi = v; }},
        {"latitude minutes", [](NightRequest& q, double v) { q.site.latPrimi = v; }},
        {"spot longitude", [](NightRequest& q, double v) { q.spotLongitude = v; }},
        {"Delta T", [](NightRequest& q, double v) { q.deltaT = v; }},
        {"reference", [](NightRequest& q, double v) { q.fuso = static_cast<float>(v); }},
    };
    for (const auto& [name, set] : fields) {
        for (double bad : {nan, inf}) {
            NightRequest broken = night(7, 1, 2016);
            set(broken, bad);
            EXPECT_TRUE(nightEvents(broken).empty()) << name << " " << bad;
        }
    }
    // A year whose Julian Day overflows; a night begun before its date or
    // after the latest noon of any site.
    EXPECT_TRUE(nightEvents(night(1, 1, 1e308)).empty());
    for (const int minute : {-1, 26 * 60 + 1}) {
        NightRequest r = night(7, 1, 2016);
        r.noonMinute = minute;
        EXPECT_TRUE(nightEvents(r).empty()) << minute;
    }
    EXPECT_TRUE(std::isnan(jupiterAltitudeAt(nan, kRoma)));
    EXPECT_TRUE(std::isnan(sunAltitudeAt(inf, kRoma)));
}

TEST(NightEvents, FarDatesGiveFiniteRows) {
    // Far outside the centuries the theory describes the rows mean nothing,
    // but every one is in the night, names a satellite or the spot, and has
    // a clock time.
    for (double year : {-4000.0, 1e6, 1e300}) {
        SCOPED_TRACE(year);
        const NightRequest r = night(7, 1, year);
        for (const EventRow& row : nightEvents(r)) {
            EXPECT_GE(row.secondsAfterNoon, 1);
            EXPECT_LE(row.secondsAfterNoon, kNight);
            if (row.kind == EventKind::SpotOnMeridian) {
                EXPECT_EQ(row.satellite, kNoSatellite);
            } else {
                EXPECT_GE(row.satellite, 0);
                EXPECT_LT(row.satellite, tavrel::eph::kEventSatellites);
            }
            const EventClock clock = eventClock(r, row.secondsAfterNoon);
            EXPECT_TRUE(clock.hour >= 0 && clock.hour < 24 && clock.minute >= 0 &&
                        clock.minute < 60);
        }
    }
}

// ---------------------------------------------------------------------------
// The same table with the satellites' events by the precise theory.

/// The phenomenon's rows of the table.
EventKind kindOf(tavrel::test::Phenomenon p) {
    using tavrel::test::Phenomenon;
    switch (p) {
        case Phenomenon::ShadowTransit:
            return EventKind::ShadowTransit;
        case Phenomenon::Transit:
            return EventKind::Transit;
        case Phenomenon::Eclipse:
            return EventKind::Eclipse;
        case Phenomenon::Occultation:
            break;
    }
    return EventKind::Occultation;
}

TEST(PreciseNight, ShowsThePublishedPhenomenaNearTheirMinute) {
    // Every contact of the IMCCE's January 2016 table (Universal Time to the
    // minute) in the night from civil noon UT that holds it: within a
    // minute and a half (the published minute's half and the theory's one).
    // The views' theory misses some contacts by 25 minutes.
    double worstViews = 0;
    for (const tavrel::test::PublishedPhenomenon& p : tavrel::test::kImcceJanuary2016) {
        for (const bool begins : {true, false}) {
            SCOPED_TRACE(std::string(p.name) + (begins ? " start" : " end"));
            const double minute = p.day * 1440 + (begins ? p.start : p.end);  // from 0 January
            const double date = std::floor((minute - 720) / 1440);
            const NightRequest r = night(date, 1, 2016);
            const double published = minute - (date * 1440 + 720);  // minutes after the noon
            const Event e{kindOf(p.kind), static_cast<int>(p.satellite), begins};
            const auto preciseRows = nightEvents(r, SatelliteTheory::Precise).rows;
            const auto viewsRows = nightEvents(r);
            const EventRow* precise = onlyRow(preciseRows, e);
            const EventRow* views = onlyRow(viewsRows, e);
            if (!precise || !views) continue;
            EXPECT_NEAR(precise->secondsAfterNoon / 60.0, published, 1.5);
            worstViews =
                std::max(worstViews, std::fabs(views->secondsAfterNoon / 60.0 - published));
        }
    }
    EXPECT_GT(worstViews, 20);
}

TEST(PreciseNight, MarksTheTripleShadowTransitOf24January2015) {
    // Io's, Europa's and Callisto's shadows on the disk together from 6:28
    // to 6:52 UT (Sky & Telescope, January 2015): by the precise theory
    // every row from the third shadow's arrival to the first one's departure
    // is a combination, and one shadow alone with the spot far is not.
    const NightRequest r = night(23, 1, 2015);
    const auto rows = nightEvents(r, SatelliteTheory::Precise).rows;
    const EventRow* third = onlyRow(rows, starts(EventKind::ShadowTransit, kEuropa));
    const EventRow* first = onlyRow(rows, ends(EventKind::ShadowTransit, kIo));
    const EventRow* alone = onlyRow(rows, ends(EventKind::ShadowTransit, kEuropa));
    ASSERT_TRUE(third && first && alone);
    EXPECT_NEAR(third->secondsAfterNoon / 60.0, (18 * 60 + 28), 1);
    EXPECT_NEAR(first->secondsAfterNoon / 60.0, (18 * 60 + 52), 1);
    for (const EventRow& row : rows) {
        if (row.secondsAfterNoon >= third->secondsAfterNoon &&
            row.secondsAfterNoon <= first->secondsAfterNoon) {
            EXPECT_TRUE(row.combination) << traceOf(row);
        }
    }
    EXPECT_FALSE(alone->combination);
}

TEST(PreciseNight, KeepsTheSpotsPassagesAndTheTablesOrder) {
    // The spot's passages are the views' to the second; every satellite
    // contact lies within the views' worst error (20 minutes) of the same
    // contact by the views' theory, inside the night, in order, each start
    // followed by its end.
    for (const NightRequest& r :
         {night(7, 1, 2016), night(1, 1, 2016, kTM), night(15, 8, 2023, kOE)}) {
        const auto views = nightEvents(r);
        const auto table = nightEvents(r, SatelliteTheory::Precise);
        ASSERT_EQ(table.status, NightStatus::Ok);
        ASSERT_FALSE(table.rows.empty());
        EXPECT_EQ(rowsOf(table.rows, kSpotPassage).size(), rowsOf(views, kSpotPassage).size());
        for (std::size_t k = 0; k < table.rows.size(); ++k) {
            const EventRow& row = table.rows[k];
            SCOPED_TRACE(traceOf(row));
            EXPECT_GE(row.secondsAfterNoon, 1);
            EXPECT_LE(row.secondsAfterNoon, kNight);
            if (k > 0) {
                EXPECT_GE(row.secondsAfterNoon, table.rows[k - 1].secondsAfterNoon);
            }
            // The contact's own instant, within the second before its row's.
            const double jd0 = tavrel::eph::GiornoGiuliano(
                r.day, r.month, r.year, tavrel::eph::universalHour(12, r.fuso), 0);
            const double seconds = (row.jdUT - jd0) * kNight;
            EXPECT_GT(seconds, row.secondsAfterNoon - 1 - 1e-3);
            EXPECT_LE(seconds, row.secondsAfterNoon + 1e-3);
            int nearest = kNight;
            for (const EventRow* same : rowsOf(views, eventOf(row))) {
                nearest =
                    std::min(nearest, std::abs(same->secondsAfterNoon - row.secondsAfterNoon));
            }
            if (row.kind == EventKind::SpotOnMeridian) {
                EXPECT_EQ(nearest, 0);
            } else if (nearest < kNight) {
                EXPECT_LE(nearest, 20 * 60);
            }
        }
    }
}

TEST(PreciseNight, NightsWithoutAnAnswerSaySoAndNeverHang) {
    // Outside the theory's years: no rows and the status says why; values
    // that are not finite: invalid; the nights across the calendar reform
    // of October 1582 like any other.
    struct Case {
        const char* name;
        NightRequest r;
        NightStatus status;
    };
    NightRequest noDeltaT = night(7, 1, 2016);
    noDeltaT.deltaT = std::nan("");
    const Case cases[] = {
        {"the year 500", night(7, 1, 500), NightStatus::OutOfRange},
        {"the year 3500", night(7, 1, 3500), NightStatus::OutOfRange},
        {"the year 9999", night(31, 12, 9999), NightStatus::OutOfRange},
        {"the year -4000", night(1, 1, -4000), NightStatus::OutOfRange},
        {"a year whose Julian Day overflows", night(1, 1, 1e308), NightStatus::InvalidInput},
        {"Delta T not a number", noDeltaT, NightStatus::InvalidInput},
        {"the last night before the reform", night(3, 10, 1582), NightStatus::Ok},
        {"across the reform's days", night(10, 10, 1582), NightStatus::Ok},
        {"the first day of the reform", night(15, 10, 1582), NightStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = nightEvents(c.r, SatelliteTheory::Precise);
        EXPECT_EQ(table.status, c.status);
        EXPECT_EQ(table.rows.empty(), c.status != NightStatus::Ok);
    }
}

}  // namespace
