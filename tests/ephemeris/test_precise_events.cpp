// The precise theory's satellite events: their accuracy against
// astronomy-engine's Jupiter-moon model over 1990-2040 (with today's theory
// measured the same way), the IMCCE's published phenomena, the span of
// nights, the order and pairing of the contacts, the hidden contacts, and
// the inputs that give no events.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/jupiter_geometry.h"
#include "ephemeris/precise_events.h"

namespace {

using tavrel::eph::EventKind;
using tavrel::eph::PreciseEvent;
using tavrel::eph::preciseEvents;
using tavrel::eph::PreciseStatus;

constexpr double kSecondsPerDay = 86400;
constexpr const char* kSatelliteNames[4] = {"Io", "Europa", "Ganymede", "Callisto"};
constexpr const char* kKindNames[4] = {"transit", "shadow transit", "eclipse", "occultation"};

int kindIndex(EventKind kind) {
    switch (kind) {
        case EventKind::Transit:
            return 0;
        case EventKind::ShadowTransit:
            return 1;
        case EventKind::Eclipse:
            return 2;
        case EventKind::Occultation:
            return 3;
        case EventKind::SpotOnMeridian:
            break;
    }
    return -1;
}

/// A contact by any theory, on the dynamical time scale.
struct Contact {
    int satellite = 0;
    int kind = 0;  // kindIndex
    bool begins = false;
    double jdTT = 0;
};

struct ReferenceNight {
    double start = 0;   // JD TT of the night's noon
    double deltaT = 0;  // TT - UT, seconds, as astronomy-engine has it
    std::vector<Contact> contacts;
};

/// events.txt, made by generate.js with astronomy-engine.
std::vector<ReferenceNight> readReference() {
    std::ifstream in(std::string(TAVREL_TEST_DATA_DIR) + "/precise/events.txt");
    std::vector<ReferenceNight> nights;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string code;
        s >> code;
        if (code == "night") {
            ReferenceNight n;
            s >> n.start >> n.deltaT;
            nights.push_back(n);
            continue;
        }
        double seconds = 0;
        s >> seconds;
        if (!s || code.size() != 3 || nights.empty()) continue;
        const std::string kinds = "TSEO";
        nights.back().contacts.push_back({code[0] - '0', static_cast<int>(kinds.find(code[1])),
                                          code[2] == 'b',
                                          nights.back().start + seconds / kSecondsPerDay});
    }
    return nights;
}

std::vector<Contact> preciseContacts(const ReferenceNight& night) {
    // Delta T 0: Universal Time read as the reference's dynamical time.
    const auto result = preciseEvents(night.start, 1, 0);
    EXPECT_EQ(result.status, PreciseStatus::Ok);
    std::vector<Contact> out;
    for (const PreciseEvent& e : result.events)
        out.push_back({e.satellite, kindIndex(e.kind), e.begins, e.jdUT});
    return out;
}

std::vector<Contact> todaysContacts(const ReferenceNight& night) {
    // The views' theory in Universal Time from noon UT of the date whose
    // noon TT starts the night; its UT times put on the reference's scale.
    // The table takes box values, whose days carry over past the month's
    // end: the night is day N of January 2000.
    tavrel::eph::NightRequest r;
    r.day = night.start - (tavrel::eph::GiornoGiuliano(0, 1, 2000) + 0.5);
    r.month = 1;
    r.year = 2000;
    r.fuso = -1;
    r.deltaT = night.deltaT;
    std::vector<Contact> out;
    for (const auto& row : tavrel::eph::nightEvents(r)) {
        if (row.kind == EventKind::SpotOnMeridian) continue;
        out.push_back({row.satellite, kindIndex(row.kind), row.begins,
                       row.jdUT + night.deltaT / kSecondsPerDay});
    }
    return out;
}

/// Errors in minutes (theory minus reference) per satellite and kind, and
/// the reference contacts the theory has no counterpart for.
struct Comparison {
    std::array<std::array<std::vector<double>, 4>, 4> minutes;  // [satellite][kind]
    std::array<int, 4> unmatched{};
    std::array<int, 4> unmatchedLong{};  // of contacts lasting over 10 minutes
    std::array<int, 4> compared{};
};

/// Contacts within this of a night's ends are left out (the windows of the
/// two theories differ by Delta T there); a counterpart must lie within the
/// second figure.
constexpr double kEdgeMinutes = 20;
constexpr double kMatchMinutes = 20;

/// The theory's nearest counterpart of a reference contact (the same
/// satellite, kind and end), minutes from it; infinite when there is none.
double nearestCounterpartMinutes(const std::vector<Contact>& found, const Contact& ref) {
    double best = std::numeric_limits<double>::infinity();
    for (const Contact& c : found) {
        if (c.satellite != ref.satellite || c.kind != ref.kind || c.begins != ref.begins) continue;
        const double d = (c.jdTT - ref.jdTT) * 1440;
        if (std::fabs(d) < std::fabs(best)) best = d;
    }
    return best;
}

/// How long the reference's phenomenon lasts, minutes, where both its
/// contacts fall in the night; infinite otherwise.
double durationMinutes(const std::vector<Contact>& contacts, const Contact& ref) {
    double duration = std::numeric_limits<double>::infinity();
    for (const Contact& other : contacts) {
        if (other.satellite == ref.satellite && other.kind == ref.kind &&
            other.begins != ref.begins)
            duration = std::min(duration, std::fabs(other.jdTT - ref.jdTT) * 1440);
    }
    return duration;
}

template <typename Theory>
Comparison compare(const std::vector<ReferenceNight>& nights, Theory theory) {
    Comparison out;
    for (const ReferenceNight& night : nights) {
        const std::vector<Contact> found = theory(night);
        for (const Contact& ref : night.contacts) {
            const double fromStart = (ref.jdTT - night.start) * 1440;
            if (fromStart < kEdgeMinutes || fromStart > 1440 - kEdgeMinutes) continue;
            const auto s = static_cast<std::size_t>(ref.satellite);
            ++out.compared[s];
            const double best = nearestCounterpartMinutes(found, ref);
            if (std::fabs(best) <= kMatchMinutes) {
                out.minutes[s][static_cast<std::size_t>(ref.kind)].push_back(best);
                continue;
            }
            ++out.unmatched[s];
            if (durationMinutes(night.contacts, ref) > 10) ++out.unmatchedLong[s];
        }
    }
    return out;
}

struct Figures {
    double median = 0, p95 = 0, max = 0;
    std::size_t count = 0;
};

Figures figuresOf(std::vector<double> minutes) {
    Figures f;
    f.count = minutes.size();
    if (minutes.empty()) return f;
    for (double& m : minutes) m = std::fabs(m);
    std::sort(minutes.begin(), minutes.end());
    const auto at = [&](double p) {
        return minutes[static_cast<std::size_t>(std::ceil(p * static_cast<double>(f.count)) - 1)];
    };
    f.median = at(0.5);
    f.p95 = at(0.95);
    f.max = minutes.back();
    return f;
}

Figures satelliteFigures(const Comparison& c, std::size_t s) {
    std::vector<double> all;
    for (const auto& k : c.minutes[s]) all.insert(all.end(), k.begin(), k.end());
    return figuresOf(all);
}

void printFigures(const char* title, const Comparison& c) {
    std::printf("%s: |error| in minutes against astronomy-engine, 1990-2040\n", title);
    for (std::size_t s = 0; s < 4; ++s) {
        const Figures f = satelliteFigures(c, s);
        std::printf(
            "  %-9s all            n %4zu median %5.2f 95%% %5.2f max %6.2f  unmatched %d "
            "(%d lasting over 10 min) of %d\n",
            kSatelliteNames[s], f.count, f.median, f.p95, f.max, c.unmatched[s], c.unmatchedLong[s],
            c.compared[s]);
        for (std::size_t k = 0; k < 4; ++k) {
            const Figures g = figuresOf(c.minutes[s][k]);
            if (g.count == 0) continue;
            std::printf("  %-9s %-14s n %4zu median %5.2f 95%% %5.2f max %6.2f\n", "",
                        kKindNames[k], g.count, g.median, g.p95, g.max);
        }
    }
}

TEST(PreciseEvents, MatchAstronomyEngineOver1990To2040) {
    // astronomy-engine's Jupiter-moon model (the IMCCE's L1.2, within 0.004
    // to 0.011 Jupiter radii of the JPL ephemerides) and VSOP87 planets,
    // with the same definitions of the contacts (generate.js, events.txt:
    // 480 nights drawn over 1990-2040).
    const auto nights = readReference();
    ASSERT_GE(nights.size(), 480u);
    const Comparison precise = compare(nights, preciseContacts);
    printFigures("Precise theory", precise);
    struct Goal {
        double median, p95;
    };
    const Goal goals[4] = {{0.5, 1}, {0.5, 1}, {1, 2}, {2, 4}};
    for (std::size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(kSatelliteNames[s]);
        const Figures f = satelliteFigures(precise, s);
        EXPECT_GT(f.count, 100u);
        EXPECT_LE(f.median, goals[s].median);
        EXPECT_LE(f.p95, goals[s].p95);
        // Every phenomenon that lasts is found; only grazing ones, minutes
        // long, can fall on either side of the limb in one theory alone.
        EXPECT_EQ(precise.unmatchedLong[s], 0);
        EXPECT_LE(precise.unmatched[s], precise.compared[s] / 100 + 1);
    }
}

TEST(PreciseEvents, AreCloserToTheReferenceThanTheViewsTheory) {
    // Today's table (the low-accuracy theory in Universal Time) measured the
    // same way, for comparison: the precise theory's median is the smaller
    // for every satellite.
    const auto nights = readReference();
    ASSERT_FALSE(nights.empty());
    const Comparison today = compare(nights, todaysContacts);
    const Comparison precise = compare(nights, preciseContacts);
    printFigures("Low-accuracy theory of the views", today);
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_LT(satelliteFigures(precise, s).median, satelliteFigures(today, s).median)
            << kSatelliteNames[s];
    }
}

TEST(PreciseEvents, ReproduceThePublishedPhenomenaOfJanuary2016) {
    // "Phenomena of Jupiter's Moons, January 2016", Sky & Telescope,
    // predictions by the IMCCE (Paris Observatory), Universal Time to the
    // minute; Delta T 68 s. Within one minute. The shadows' arrivals before
    // opposition are where the shadow comes round the limb the Earth sees,
    // a minute or two after it first touches the lit planet behind it. The
    // transits' ends within half a minute: they end on the side of the disk
    // the phase leaves dark, where the satellite leaves the lit disk at the
    // terminator, 0.9 minutes before it reaches the geometric limb. (II.Tr.I
    // comes 0.52 minutes before the published minute, which stands for any
    // instant within half a minute of it.)
    struct Case {
        const char* name;
        int day, hour, minute;
        int satellite;
        EventKind kind;
        bool begins;
        double withinMinutes;
    };
    const Case cases[] = {
        {"I.Sh.I 2 Jan", 2, 13, 1, 0, EventKind::ShadowTransit, true, 1},
        {"I.Sh.I 7 Jan", 7, 20, 25, 0, EventKind::ShadowTransit, true, 1},
        {"I.Sh.E 7 Jan", 7, 22, 40, 0, EventKind::ShadowTransit, false, 1},
        {"II.Sh.I", 3, 23, 48, 1, EventKind::ShadowTransit, true, 1},
        {"III.Sh.I", 5, 4, 13, 2, EventKind::ShadowTransit, true, 1},
        {"III.Sh.E", 5, 7, 36, 2, EventKind::ShadowTransit, false, 1},
        {"III.Ec.D", 1, 14, 12, 2, EventKind::Eclipse, true, 1},
        {"III.Ec.R", 1, 17, 39, 2, EventKind::Eclipse, false, 1},
        {"III.Oc.D", 1, 19, 6, 2, EventKind::Occultation, true, 1},
        {"III.Oc.R", 1, 22, 19, 2, EventKind::Occultation, false, 1},
        {"I.Tr.I, the lit limb", 2, 14, 10, 0, EventKind::Transit, true, 1},
        {"I.Tr.E, the terminator", 2, 16, 24, 0, EventKind::Transit, false, 0.5},
        {"II.Tr.I, the lit limb", 4, 2, 10, 1, EventKind::Transit, true, 1},
        {"II.Tr.E, the terminator", 4, 4, 54, 1, EventKind::Transit, false, 0.5},
    };
    constexpr double kJanuary1Noon = 2457389.0;  // 2016 January 1, 12h UT
    constexpr double kDeltaT = 68;
    const auto result = preciseEvents(kJanuary1Noon, 7, kDeltaT);
    ASSERT_EQ(result.status, PreciseStatus::Ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double published =
            kJanuary1Noon - 0.5 + (c.day - 1) + (c.hour * 60 + c.minute) / 1440.0;
        const PreciseEvent* best = nullptr;
        for (const PreciseEvent& e : result.events) {
            if (e.satellite == c.satellite && e.kind == c.kind && e.begins == c.begins &&
                (!best || std::fabs(e.jdUT - published) < std::fabs(best->jdUT - published)))
                best = &e;
        }
        ASSERT_NE(best, nullptr);
        EXPECT_NEAR((best->jdUT - published) * 1440, 0, c.withinMinutes);
        EXPECT_FALSE(best->hidden);
    }
}

/// The four tests of the four satellites: [satellite][transit, shadow
/// transit, eclipse, occultation].
using PlainTests = std::array<std::array<bool, 4>, 4>;

/// Test j of satellite s bisected to 0.01 s between two seconds of a span
/// where it differs, as a contact of the span that starts at jdUTStart.
template <typename Sky>
PreciseEvent bisected(const Sky& at, double lo, double hi, const PlainTests& now, std::size_t s,
                      std::size_t j, double jdUTStart) {
    constexpr EventKind kinds[4] = {EventKind::Transit, EventKind::ShadowTransit,
                                    EventKind::Eclipse, EventKind::Occultation};
    PlainTests atHi = now;
    while (hi - lo > 0.01) {
        const double mid = 0.5 * (lo + hi);
        const PlainTests m = at(mid);
        if (m[s][j] == now[s][j]) {
            hi = mid;
            atHi = m;
        } else {
            lo = mid;
        }
    }
    PreciseEvent e;
    e.jdUT = jdUTStart + hi / kSecondsPerDay;
    e.kind = kinds[j];
    e.satellite = static_cast<int>(s);
    e.begins = now[s][j];
    e.hidden = (j == 3 && atHi[s][2]) || (j == 2 && atHi[s][3]);
    return e;
}

/// The contacts found the plain way, for comparison: the four tests of the
/// four satellites every minute, each change bisected to 0.01 s, the
/// hidden contacts marked by the other test at the refined instant.
std::vector<PreciseEvent> minuteByMinute(double jdUTStart, int nights, double deltaTSeconds) {
    const double ttStart = jdUTStart + deltaTSeconds / kSecondsPerDay;
    const auto table = tavrel::eph::tabulatePlaces(ttStart, ttStart + nights);
    EXPECT_TRUE(table);
    if (!table) return {};
    const auto at = [&](double seconds) {
        const double jdTT = ttStart + seconds / kSecondsPerDay;
        const auto scene =
            tavrel::eph::satelliteScene(jdTT, tavrel::eph::interpolatePlaces(*table, jdTT));
        PlainTests out{};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& v = scene.satellite[i];
            out[i] = {v.transit, v.shadowTransit, v.eclipse, v.occultation};
        }
        return out;
    };
    std::vector<PreciseEvent> out;
    PlainTests before = at(0);
    for (int k = 1; k <= nights * 1440; ++k) {
        const PlainTests now = at(k * 60.0);
        for (std::size_t s = 0; s < 4; ++s) {
            for (std::size_t j = 0; j < 4; ++j) {
                if (before[s][j] != now[s][j])
                    out.push_back(bisected(at, (k - 1) * 60.0, k * 60.0, now, s, j, jdUTStart));
            }
        }
        before = now;
    }
    std::sort(out.begin(), out.end(),
              [](const PreciseEvent& a, const PreciseEvent& b) { return a.jdUT < b.jdUT; });
    return out;
}

TEST(PreciseEvents, FindEveryContactTheMinuteByMinuteSearchFinds) {
    // The coarse scan with its root finder against the plain search of
    // every minute, contact for contact, within 0.01 s: a week of 2016, the
    // night of a shadow transit of Callisto only 12 minutes long (shorter
    // than a step of the scan) and one of 21 minutes, and three nights of
    // Galileo's January 1610.
    struct Case {
        const char* name;
        double start;
        int nights;
        double deltaT;
    };
    const Case cases[] = {
        {"2016 January 1-8", 2457389.0, 7, 68},
        {"Callisto's shadow for 12 minutes, 2025 May 20", 2460816.0, 1, 69},
        {"Callisto's shadow for 21 minutes, 2013 July 20", 2456493.0, 1, 67},
        {"1610 January 7-10", 2309107.0, 3, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fast = preciseEvents(c.start, c.nights, c.deltaT);
        ASSERT_EQ(fast.status, PreciseStatus::Ok);
        const auto plain = minuteByMinute(c.start, c.nights, c.deltaT);
        ASSERT_EQ(fast.events.size(), plain.size());
        ASSERT_FALSE(plain.empty());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(fast.events[i].satellite, plain[i].satellite) << i;
            EXPECT_EQ(fast.events[i].kind, plain[i].kind) << i;
            EXPECT_EQ(fast.events[i].begins, plain[i].begins) << i;
            EXPECT_EQ(fast.events[i].hidden, plain[i].hidden) << i;
            EXPECT_NEAR((fast.events[i].jdUT - plain[i].jdUT) * kSecondsPerDay, 0, 0.01) << i;
        }
    }
}

TEST(PreciseEvents, ContactsAreOrderedPairedAndInsideTheSpan) {
    // Two months of 2016 and one of 1610 (Galileo's January, before the
    // reform and years from the test data), in spans of 31 nights.
    for (double start : {2457389.0, 2457419.0, 2309106.0}) {
        SCOPED_TRACE(start);
        const auto result = preciseEvents(start, 31, 68);
        ASSERT_EQ(result.status, PreciseStatus::Ok);
        ASSERT_GT(result.events.size(), 150u);
        std::map<std::pair<int, int>, bool> inside;  // (satellite, kind) -> begun
        for (std::size_t n = 0; n < result.events.size(); ++n) {
            const PreciseEvent& e = result.events[n];
            EXPECT_GT(e.jdUT, start);
            EXPECT_LE(e.jdUT, start + 31);
            if (n > 0) {
                EXPECT_LE(result.events[n - 1].jdUT, e.jdUT);
            }
            const auto key = std::make_pair(e.satellite, kindIndex(e.kind));
            const auto it = inside.find(key);
            // Starts and ends alternate for each satellite and phenomenon.
            if (it != inside.end()) {
                EXPECT_NE(it->second, e.begins) << e.satellite << " " << kindIndex(e.kind);
            }
            inside[key] = e.begins;
        }
        // Io goes round in 1.77 days: each of its four phenomena begins
        // about 17 times a month, unless the season hides some.
        int ioTransits = 0;
        for (const PreciseEvent& e : result.events)
            ioTransits += e.satellite == 0 && e.kind == EventKind::Transit && e.begins;
        EXPECT_GE(ioTransits, 17);
        EXPECT_LE(ioTransits, 18);
    }
}

TEST(PreciseEvents, ASpanIsItsNightsOneAfterTheOther) {
    // Three nights at once, across the calendar reform of 1582 October
    // 4/15, give the contacts of the three nights computed apart.
    constexpr double kStart = 2299159.0;  // 1582 October 3 (Julian), noon
    const auto span = preciseEvents(kStart, 3, 120);
    ASSERT_EQ(span.status, PreciseStatus::Ok);
    std::vector<PreciseEvent> apart;
    for (int n = 0; n < 3; ++n) {
        const auto night = preciseEvents(kStart + n, 1, 120);
        ASSERT_EQ(night.status, PreciseStatus::Ok);
        apart.insert(apart.end(), night.events.begin(), night.events.end());
    }
    ASSERT_EQ(span.events.size(), apart.size());
    ASSERT_GT(span.events.size(), 8u);
    for (std::size_t i = 0; i < apart.size(); ++i) {
        EXPECT_EQ(span.events[i].satellite, apart[i].satellite);
        EXPECT_EQ(span.events[i].kind, apart[i].kind);
        EXPECT_EQ(span.events[i].begins, apart[i].begins);
        EXPECT_EQ(span.events[i].hidden, apart[i].hidden);
        EXPECT_NEAR((span.events[i].jdUT - apart[i].jdUT) * kSecondsPerDay, 0, 0.02);
    }
}

TEST(PreciseEvents, MarkTheContactsTheObserverCannotSee) {
    // Before opposition (March 2016) the shadow lies west of the planet:
    // Io and Europa vanish into it and come out from behind the disk. Their
    // occultations begin in the dark and their eclipses end behind the disk:
    // those contacts are hidden, the others seen. Ganymede, farther out,
    // leaves the shadow before it goes behind: all four seen.
    const auto result = preciseEvents(2457389.0, 3, 68);
    ASSERT_EQ(result.status, PreciseStatus::Ok);
    int checked = 0;
    for (const PreciseEvent& e : result.events) {
        if (e.kind != EventKind::Eclipse && e.kind != EventKind::Occultation) continue;
        const bool hidden = e.satellite < 2 && ((e.kind == EventKind::Occultation && e.begins) ||
                                                (e.kind == EventKind::Eclipse && !e.begins));
        EXPECT_EQ(e.hidden, hidden) << e.satellite << " " << kindIndex(e.kind) << " " << e.begins;
        ++checked;
    }
    EXPECT_GE(checked, 12);
}

TEST(PreciseEvents, InputsWithoutAnswerGiveAStatusAndNoEvents) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double last = tavrel::eph::kJ2000 + tavrel::eph::kPreciseMaxDaysFromJ2000;
    struct Case {
        const char* name;
        double start;
        int nights;
        double deltaT;
        PreciseStatus status;
    };
    const Case cases[] = {
        {"start not a number", nan, 1, 68, PreciseStatus::InvalidInput},
        {"start infinite", -inf, 1, 68, PreciseStatus::InvalidInput},
        {"Delta T not a number", 2457389.0, 1, nan, PreciseStatus::InvalidInput},
        {"Delta T infinite", 2457389.0, 1, inf, PreciseStatus::InvalidInput},
        {"no nights", 2457389.0, 0, 68, PreciseStatus::InvalidInput},
        {"32 nights", 2457389.0, 32, 68, PreciseStatus::InvalidInput},
        {"year 9999", 5373484.0, 1, 68, PreciseStatus::OutOfRange},
        {"year -4000", 260423.0, 1, 68, PreciseStatus::OutOfRange},
        {"a span running past the last year", last - 10, 31, 68, PreciseStatus::OutOfRange},
        {"Delta T of a year taking the span out", last - 40, 1, 3.2e7, PreciseStatus::OutOfRange},
        {"a huge Julian Day", 1e300, 1, 68, PreciseStatus::OutOfRange},
    };
    for (const Case& c : cases) {
        const auto result = preciseEvents(c.start, c.nights, c.deltaT);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_TRUE(result.events.empty()) << c.name;
    }
    // The last whole month inside the range is given.
    EXPECT_EQ(preciseEvents(last - 33, 31, 68).status, PreciseStatus::Ok);
}

}  // namespace

// The years the precise theory says it covers are the years it computes:
// every night from 1/1/1000 to 31/12/2999 (the program's calendar), none of
// the days its tables reach beyond them (19/12/999 to 8/1/3000).
TEST(PreciseYears, TheNightsOfTheYearsSaidAndNoOthers) {
    using tavrel::eph::NightRequest;
    using tavrel::eph::NightStatus;
    using tavrel::eph::SatelliteTheory;
    const struct {
        const char* name;
        double day, month, year;
        NightStatus status;
    } rows[] = {
        {"the last night before the years", 31, 12, 999, NightStatus::OutOfRange},
        {"the first night of the years", 1, 1, 1000, NightStatus::Ok},
        {"the last night of the years", 31, 12, 2999, NightStatus::Ok},
        {"the first night after them, which the tables still reach", 1, 1, 3000,
         NightStatus::OutOfRange},
    };
    for (const auto& r : rows) {
        NightRequest request;
        request.day = r.day;
        request.month = r.month;
        request.year = r.year;
        request.deltaT = 0;
        const auto table = tavrel::eph::nightEvents(request, SatelliteTheory::Precise);
        EXPECT_EQ(table.status, r.status) << r.name;
        EXPECT_EQ(tavrel::eph::preciseNightInYears(
                      tavrel::eph::GiornoGiuliano(r.day, r.month, r.year, 12, 0)),
                  r.status == NightStatus::Ok)
            << r.name;
    }
    EXPECT_FALSE(tavrel::eph::preciseNightInYears(std::numeric_limits<double>::quiet_NaN()));
}
