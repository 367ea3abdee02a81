// The mutual events of the Galilean satellites by the precise theory: their
// contacts against published predictions, the kinds, contacts and light
// lost of a whole season, the target's place against the night's precise
// events, the overlap of two disks, and the inputs that give no events.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/mutual_events.h"
#include "ephemeris/precise_events.h"

namespace {

using tavrel::eph::coveredFraction;
using tavrel::eph::eclipsedFraction;
using tavrel::eph::espenakMeeusDeltaTForJulianDay;
using tavrel::eph::GiornoGiuliano;
using tavrel::eph::kSunRadiusKm;
using tavrel::eph::MutualEvent;
using tavrel::eph::mutualEvents;
using tavrel::eph::MutualKind;
using tavrel::eph::MutualStatus;
using tavrel::eph::MutualType;
using tavrel::eph::TargetPlace;

constexpr double kMinutesPerDay = 1440;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kIo = 0, kEuropa = 1, kGanymede = 2, kCallisto = 3;
/// Events longer than this are slow: their contacts are held to 4 minutes.
constexpr double kSlowMinutes = 30;

/// The events of the day D/M/Y (UT) and the next, with the polynomial
/// Delta T of the date.
std::vector<MutualEvent> eventsAround(int D, int M, int Y) {
    const double from = GiornoGiuliano(D, M, Y);
    const auto r = mutualEvents(from, from + 2, espenakMeeusDeltaTForJulianDay(from));
    EXPECT_EQ(r.status, MutualStatus::Ok);
    return r.events;
}

/// Which instant of an event a published time stands for.
enum class Contact { First, Last, Middle, UmbraFirst, UmbraLast };

double instantOf(const MutualEvent& e, Contact c) {
    switch (c) {
        case Contact::First:
            return e.firstContact;
        case Contact::Last:
            return e.lastContact;
        case Contact::Middle:
            return e.maximum;
        case Contact::UmbraFirst:
            return e.umbraFirstContact;
        case Contact::UmbraLast:
            break;
    }
    return e.umbraLastContact;
}

// Published predictions, Universal Time; tests/ephemeris/data/mutual/README.md
// says where each comes from. The Astronomical Almanac's table gives the
// tenth of a minute and an end placed as far after the middle as the start
// is before it, so its start and its middle (the mean of start and end) are
// compared; the others give whole minutes. The tolerance: 0.5 minute for
// the tenths, 1.5 minutes for whole minutes, 4.5 minutes for the slow double approach of
// Europa and Io of 2014 December 12-13, which the list splits in two: the list to the
// second (ContactsMatchAPublishedListToTheSecond) has that one event from 23:13:09 to
// 02:19:32, 4.2 and 4.5 minutes inside this list's 23:09 and 02:24.
TEST(MutualEvents, ContactsMatchPublishedPredictions) {
    const struct {
        const char* name;
        int D, M, Y;  // the day the search starts (UT)
        MutualKind kind;
        int actor, target;
        Contact contact;
        int dayOffset;  // the published instant's day after D
        double hour, minute, tolerance;
    } cases[] = {
        {"AA 2010: Europa occults Io, Jan 1, start", 1, 1, 2010, MutualKind::Occultation, kEuropa,
         kIo, Contact::First, 0, 18, 24.7, 0.5},
        {"AA 2010: Europa occults Io, Jan 1, middle", 1, 1, 2010, MutualKind::Occultation, kEuropa,
         kIo, Contact::Middle, 0, 18, 26.15, 0.5},
        {"AA 2010: Europa occults Io, Mar 17, start", 17, 3, 2010, MutualKind::Occultation, kEuropa,
         kIo, Contact::First, 0, 22, 39.7, 0.5},
        {"AA 2010: Europa occults Io, Mar 17, middle", 17, 3, 2010, MutualKind::Occultation,
         kEuropa, kIo, Contact::Middle, 0, 23, 0.8, 0.5},
        {"AA 2010: Europa occults Io, Mar 28, start", 28, 3, 2010, MutualKind::Occultation, kEuropa,
         kIo, Contact::First, 0, 8, 43.4, 0.5},
        {"AA 2010: Europa occults Io, Mar 28, middle", 28, 3, 2010, MutualKind::Occultation,
         kEuropa, kIo, Contact::Middle, 0, 9, 0.3, 0.5},
        {"AA 2010: Europa occults Io, Mar 31 (1), start", 31, 3, 2010, MutualKind::Occultation,
         kEuropa, kIo, Contact::First, 0, 16, 48.1, 0.5},
        {"AA 2010: Europa occults Io, Mar 31 (1), middle", 31, 3, 2010, MutualKind::Occultation,
         kEuropa, kIo, Contact::Middle, 0, 17, 3.95, 0.5},
        {"AA 2010: Europa occults Io, Mar 31 (2), start", 31, 3, 2010, MutualKind::Occultation,
         kEuropa, kIo, Contact::First, 0, 19, 25.8, 0.5},
        {"AA 2010: Europa occults Io, Mar 31 (2), middle", 31, 3, 2010, MutualKind::Occultation,
         kEuropa, kIo, Contact::Middle, 0, 19, 59.6, 0.5},
        {"S&T 2003: Europa occults Ganymede, Feb 3, start", 3, 2, 2003, MutualKind::Occultation,
         kEuropa, kGanymede, Contact::First, 0, 23, 25, 1.5},
        {"S&T 2003: Europa occults Ganymede, Feb 3, end", 3, 2, 2003, MutualKind::Occultation,
         kEuropa, kGanymede, Contact::Last, 0, 23, 37, 1.5},
        {"S&T 2003: Europa eclipses Ganymede, Feb 3, umbra in", 3, 2, 2003, MutualKind::Eclipse,
         kEuropa, kGanymede, Contact::UmbraFirst, 0, 23, 35, 1.5},
        {"S&T 2003: Europa eclipses Ganymede, Feb 3, umbra out", 3, 2, 2003, MutualKind::Eclipse,
         kEuropa, kGanymede, Contact::UmbraLast, 0, 23, 45, 1.5},
        {"2014: Ganymede occults Io, Dec 6, start", 6, 12, 2014, MutualKind::Occultation, kGanymede,
         kIo, Contact::First, 0, 22, 11, 1.5},
        {"2014: Ganymede occults Io, Dec 6, end", 6, 12, 2014, MutualKind::Occultation, kGanymede,
         kIo, Contact::Last, 0, 22, 19, 1.5},
        {"2014: Europa occults Io, Dec 12-13, start", 12, 12, 2014, MutualKind::Occultation,
         kEuropa, kIo, Contact::First, 0, 23, 9, 4.5},
        {"2014: Europa occults Io, Dec 12-13, end", 12, 12, 2014, MutualKind::Occultation, kEuropa,
         kIo, Contact::Last, 1, 2, 24, 4.5},
        {"2014: Callisto eclipses Io, Dec 21, start", 21, 12, 2014, MutualKind::Eclipse, kCallisto,
         kIo, Contact::First, 0, 3, 13, 1.5},
        {"2014: Callisto eclipses Io, Dec 21, middle", 21, 12, 2014, MutualKind::Eclipse, kCallisto,
         kIo, Contact::Middle, 0, 3, 22, 1.5},
        {"2014: Callisto eclipses Io, Dec 21, end", 21, 12, 2014, MutualKind::Eclipse, kCallisto,
         kIo, Contact::Last, 0, 3, 32, 1.5},
        {"2014: Europa eclipses Ganymede, Dec 24, start", 24, 12, 2014, MutualKind::Eclipse,
         kEuropa, kGanymede, Contact::First, 0, 6, 24, 1.5},
        {"2014: Europa eclipses Ganymede, Dec 24, middle", 24, 12, 2014, MutualKind::Eclipse,
         kEuropa, kGanymede, Contact::Middle, 0, 6, 34, 1.5},
        {"2014: Europa eclipses Ganymede, Dec 24, end", 24, 12, 2014, MutualKind::Eclipse, kEuropa,
         kGanymede, Contact::Last, 0, 6, 45, 1.5},
        {"2021: Io eclipses Europa, May 9, umbra in", 9, 5, 2021, MutualKind::Eclipse, kIo, kEuropa,
         Contact::UmbraFirst, 0, 16, 34, 1.5},
        {"2021: Io eclipses Europa, May 9, umbra out", 9, 5, 2021, MutualKind::Eclipse, kIo,
         kEuropa, Contact::UmbraLast, 0, 16, 38, 1.5},
        {"2014: Europa occults Io, Dec 30, start", 30, 12, 2014, MutualKind::Occultation, kEuropa,
         kIo, Contact::First, 0, 21, 38, 1.5},
        {"2014: Europa occults Io, Dec 30, end", 30, 12, 2014, MutualKind::Occultation, kEuropa,
         kIo, Contact::Last, 0, 21, 49, 1.5},
    };
    for (const auto& c : cases) {
        const double published = GiornoGiuliano(c.D + c.dayOffset, c.M, c.Y, c.hour, c.minute);
        // The event of the pair and kind nearest the published instant.
        std::optional<MutualEvent> best;
        for (const MutualEvent& e : eventsAround(c.D, c.M, c.Y)) {
            if (e.kind != c.kind || e.actor != c.actor || e.target != c.target) continue;
            if (!best || std::fabs(e.maximum - published) < std::fabs(best->maximum - published))
                best = e;
        }
        ASSERT_TRUE(best.has_value()) << c.name;
        const double minutes = (instantOf(*best, c.contact) - published) * kMinutesPerDay;
        EXPECT_NEAR(minutes, 0, c.tolerance) << c.name;
        std::printf("%s: %+.2f min\n", c.name, minutes);
    }
}

/// One event of the published list to the second (data/mutual/baa_2014.txt).
struct PublishedEvent {
    std::string line;  // as written, for the messages
    MutualKind kind = MutualKind::Occultation;
    int actor = 0, target = 0;
    double start = 0, end = 0;  // Julian Days UT
    MutualType type = MutualType::Partial;
    double magnitude = kNaN;  // per cent of the target's diameter, NaN where none
};

std::vector<PublishedEvent> readPublished2014() {
    std::ifstream in(std::string(TAVREL_TEST_DATA_DIR) + "/mutual/baa_2014.txt");
    std::vector<PublishedEvent> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int Y = 0, M = 0, D = 0, h1 = 0, m1 = 0, s1 = 0, h2 = 0, m2 = 0, s2 = 0;
        char actor = 0, kind = 0, target = 0, type = 0;
        char magnitude[8] = {};
        if (std::sscanf(line.c_str(), "%d-%d-%d %c%c%c %d:%d:%d %d:%d:%d %c %7s", &Y, &M, &D,
                        &actor, &kind, &target, &h1, &m1, &s1, &h2, &m2, &s2, &type,
                        magnitude) != 14) {
            ADD_FAILURE() << "unreadable line: " << line;
            continue;
        }
        PublishedEvent e;
        e.line = line;
        e.kind = kind == 'o' ? MutualKind::Occultation : MutualKind::Eclipse;
        e.actor = actor - '1';
        e.target = target - '1';
        e.start = GiornoGiuliano(D, M, Y, h1, m1 + s1 / 60.0);
        e.end = GiornoGiuliano(D, M, Y, h2, m2 + s2 / 60.0);
        if (e.end < e.start) e.end += 1;  // past midnight
        e.type = type == 'A' ? MutualType::Annular
                             : (type == 'T' ? MutualType::Total : MutualType::Partial);
        if (magnitude[0] != '-') e.magnitude = std::atof(magnitude);
        out.push_back(e);
    }
    return out;
}

// A published list to the second (data/mutual/README.md): the occultations
// and umbral eclipses of September to 13 December 2014, 52 events, 24 of
// them with Callisto, 8 slow (longer than half an hour; one of them the
// double approach of Europa and Io, one event of three hours). Each contact within
// 1.5 minutes, a slow event's within 4; all the contacts within 0.5 minute
// median and 1.5 at 95 %; the same kind at maximum (partial, annular,
// total), and an occultation's magnitude (the part of the target's
// diameter covered) within 2 points of the published whole per cent.
TEST(MutualEvents, ContactsMatchAPublishedListToTheSecond) {
    const auto published = readPublished2014();
    ASSERT_EQ(published.size(), 52U);
    const double from = GiornoGiuliano(1, 9, 2014);
    const auto ours =
        mutualEvents(from, GiornoGiuliano(31, 12, 2014), espenakMeeusDeltaTForJulianDay(from));
    ASSERT_EQ(ours.status, MutualStatus::Ok);
    std::vector<double> errors;
    for (const PublishedEvent& p : published) {
        SCOPED_TRACE(p.line);
        const double middle = 0.5 * (p.start + p.end);
        const MutualEvent* best = nullptr;
        for (const MutualEvent& e : ours.events) {
            if (e.kind != p.kind || e.actor != p.actor || e.target != p.target) continue;
            if (!best || std::fabs(e.maximum - middle) < std::fabs(best->maximum - middle))
                best = &e;
        }
        ASSERT_NE(best, nullptr);
        const bool occultation = p.kind == MutualKind::Occultation;
        ASSERT_TRUE(occultation || best->hasUmbra);
        const double start = occultation ? best->firstContact : best->umbraFirstContact;
        const double end = occultation ? best->lastContact : best->umbraLastContact;
        const double tolerance = p.end - p.start > kSlowMinutes / kMinutesPerDay ? 4 : 1.5;
        const double early = (start - p.start) * kMinutesPerDay;
        const double late = (end - p.end) * kMinutesPerDay;
        EXPECT_NEAR(early, 0, tolerance);
        EXPECT_NEAR(late, 0, tolerance);
        errors.push_back(std::fabs(early));
        errors.push_back(std::fabs(late));
        EXPECT_EQ(best->type, p.type);
        if (occultation && std::isfinite(p.magnitude)) {
            // The part of the target's diameter along the line of the
            // centres that the actor's disk covers (all of the actor's
            // diameter in an annular event).
            const double r = tavrel::eph::kSatelliteRadiusKm[static_cast<std::size_t>(p.target)];
            const double ra = best->contactDistanceKm - r, s = best->leastSeparationKm;
            const double magnitude = 100 * (std::min(s + ra, r) - std::max(s - ra, -r)) / (2 * r);
            EXPECT_NEAR(magnitude, p.magnitude, 2);
        }
    }
    std::sort(errors.begin(), errors.end());
    const auto at = [&](double q) {
        return errors[static_cast<std::size_t>(q * static_cast<double>(errors.size() - 1))];
    };
    EXPECT_LE(at(0.5), 0.5);
    EXPECT_LE(at(0.95), 1.5);
    std::printf("%zu contacts: median %.2f, 95 %% %.2f, max %.2f min\n", errors.size(), at(0.5),
                at(0.95), errors.back());
}

// The Astronomical Almanac's DL is the drop of the pair's combined light:
// Io's light lost times Io's share of the light of Io and Europa, from
// their magnitudes V(1,0) -1.68 and -1.41 (the Almanac's physical data of
// the satellites). Its two digits allow 0.02 with the share's uncertainty.
TEST(MutualEvents, LightLostMatchesThePublishedDrops) {
    const double ioShare = 1 / (1 + std::pow(10.0, -0.4 * (-1.41 - -1.68)));
    const struct {
        const char* name;
        int D, M;
        double hour, minute, published;
    } cases[] = {
        {"Jan 1", 1, 1, 18, 26.15, 0.06},      {"Mar 17", 17, 3, 23, 0.8, 0.28},
        {"Mar 28", 28, 3, 9, 0.3, 0.38},       {"Mar 31 (1)", 31, 3, 17, 3.95, 0.07},
        {"Mar 31 (2)", 31, 3, 19, 59.6, 0.30},
    };
    for (const auto& c : cases) {
        const double middle = GiornoGiuliano(c.D, c.M, 2010, c.hour, c.minute);
        std::optional<MutualEvent> found;
        for (const MutualEvent& e : eventsAround(c.D, c.M, 2010))
            if (e.kind == MutualKind::Occultation && e.actor == kEuropa && e.target == kIo &&
                std::fabs(e.maximum - middle) < 10 / kMinutesPerDay)
                found = e;
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_NEAR(found->drop * ioShare, c.published, 0.02) << c.name;
    }
}

/// One event of events.txt, made by generate.js with astronomy-engine;
/// instants as Julian Days TT.
struct ReferenceEvent {
    MutualKind kind = MutualKind::Occultation;
    int actor = 0, target = 0;
    double first = 0, last = 0, maximum = 0;
    double depthKm = 0;  // the contact distance less the least separation
    bool hasUmbra = false;
    double umbraFirst = 0, umbraLast = 0;
};
struct ReferenceSpan {
    double from = 0, to = 0;  // Julian Days TT
    std::vector<ReferenceEvent> events;
};

std::vector<ReferenceSpan> readReference() {
    constexpr double secondsPerDay = 86400;
    std::ifstream in(std::string(TAVREL_TEST_DATA_DIR) + "/mutual/events.txt");
    std::vector<ReferenceSpan> spans;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string code;
        s >> code;
        if (code == "span") {
            ReferenceSpan span;
            s >> span.from >> span.to;
            spans.push_back(span);
            continue;
        }
        if (spans.empty()) continue;
        const double t0 = spans.back().from;
        ReferenceEvent e;
        double first = 0, last = 0, maximum = 0, separation = 0, reach = 0, u1 = 0, u2 = 0;
        s >> e.actor >> e.target >> first >> last >> maximum >> separation >> reach;
        if (!s) continue;
        e.kind = code == "O" ? MutualKind::Occultation : MutualKind::Eclipse;
        e.first = t0 + first / secondsPerDay;
        e.last = t0 + last / secondsPerDay;
        e.maximum = t0 + maximum / secondsPerDay;
        e.depthKm = reach - separation;
        if (s >> u1 >> u2) {
            e.hasUmbra = true;
            e.umbraFirst = t0 + u1 / secondsPerDay;
            e.umbraLast = t0 + u2 / secondsPerDay;
        }
        spans.back().events.push_back(e);
    }
    return spans;
}

struct Spread {
    double median = 0, p95 = 0, max = 0;
};
Spread spreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) {
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    return {at(0.5), at(0.95), v.back()};
}

/// Shallower events may be missed by either theory, and shorter umbral
/// phases; a counterpart has its maximum within kMatchDays.
constexpr double kGrazeKm = 500;
constexpr double kGrazeDays = 5.0 / kMinutesPerDay;
constexpr double kMatchDays = 30.0 / kMinutesPerDay;
constexpr double kSlowDays = 30.0 / kMinutesPerDay;

/// Absolute errors in minutes: [group][0 occultation contacts, 1 umbral
/// contacts, 2 penumbral contacts], the groups Io with Europa, Ganymede or
/// Callisto, and the slow events.
using Errors = std::array<std::array<std::vector<double>, 3>, 3>;

/// Ours of the reference event's kind and pair with the nearest maximum
/// within kMatchDays.
std::optional<std::size_t> counterpart(const std::vector<MutualEvent>& ours,
                                       const ReferenceEvent& r) {
    std::optional<std::size_t> best;
    double nearest = kMatchDays;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const MutualEvent& e = ours[i];
        if (e.kind != r.kind || e.actor != r.actor || e.target != r.target) continue;
        if (std::fabs(e.maximum - r.maximum) < nearest) {
            nearest = std::fabs(e.maximum - r.maximum);
            best = i;
        }
    }
    return best;
}

void addErrors(Errors& errors, const MutualEvent& e, const ReferenceEvent& r) {
    const bool innerPair = r.actor < kGanymede && r.target < kGanymede;
    const std::size_t group = innerPair ? 0 : (r.last - r.first > kSlowDays ? 2 : 1);
    const std::size_t contacts = r.kind == MutualKind::Occultation ? 0 : 2;
    errors[group][contacts].push_back(std::fabs(e.firstContact - r.first) * kMinutesPerDay);
    errors[group][contacts].push_back(std::fabs(e.lastContact - r.last) * kMinutesPerDay);
    if (e.hasUmbra && r.hasUmbra) {
        errors[group][1].push_back(std::fabs(e.umbraFirstContact - r.umbraFirst) * kMinutesPerDay);
        errors[group][1].push_back(std::fabs(e.umbraLastContact - r.umbraLast) * kMinutesPerDay);
    } else if (e.hasUmbra) {
        EXPECT_LT(e.umbraLastContact - e.umbraFirstContact, kGrazeDays);
    } else if (r.hasUmbra) {
        EXPECT_LT(r.umbraLast - r.umbraFirst, kGrazeDays);
    }
}

// Against astronomy-engine's Jupiter-moon model (L1.2, a different theory)
// with the same definitions, over the 2014-2015 season and the winter of
// 2026-2027 (tests/ephemeris/data/mutual/README.md): every event of either
// whose least separation falls short of the contact distance by 500 km or
// more (what the two theories' places may differ by) has a counterpart in
// the other, and so has every umbral phase of five minutes or more; the
// contacts' absolute errors in minutes stay within the bounds of the
// three groups the README gives the spread of: Io with Europa; Ganymede or
// Callisto in events of up to half an hour; and the slow ones, longer than
// half an hour (there the reference's own error, up to 0.011 Jupiter radii,
// moves a contact by minutes).
TEST(MutualEvents, ContactsMatchAstronomyEngineWithTheSameDefinitions) {
    const auto spans = readReference();
    ASSERT_EQ(spans.size(), 2U);
    Errors errors;
    std::size_t compared = 0;
    for (const ReferenceSpan& span : spans) {
        // Delta T 0: Universal Time read as the reference's dynamical time.
        const auto ours = mutualEvents(span.from, span.to, 0);
        ASSERT_EQ(ours.status, MutualStatus::Ok);
        std::vector<bool> matched(ours.events.size(), false);
        for (const ReferenceEvent& r : span.events) {
            SCOPED_TRACE(testing::Message() << "reference event at JD TT " << r.maximum);
            const auto i = counterpart(ours.events, r);
            if (!i) {
                EXPECT_LT(r.depthKm, kGrazeKm);
                continue;
            }
            matched[*i] = true;
            ++compared;
            addErrors(errors, ours.events[*i], r);
        }
        for (std::size_t i = 0; i < ours.events.size(); ++i) {
            if (matched[i]) continue;
            const MutualEvent& e = ours.events[i];
            EXPECT_LT(e.contactDistanceKm - e.leastSeparationKm, kGrazeKm)
                << "an event of ours at JD " << e.maximum;
        }
    }
    EXPECT_GT(compared, 500U);
    // Bounds: median, 95 %, max (minutes), a little above what was measured.
    const struct {
        const char* name;
        std::size_t group, contacts;
        Spread bound;
    } bounds[] = {
        {"Io and Europa, occultations", 0, 0, {0.2, 0.4, 1.5}},
        {"Io and Europa, umbral contacts", 0, 1, {0.2, 0.4, 1.0}},
        {"Io and Europa, penumbral contacts", 0, 2, {0.2, 0.4, 1.0}},
        {"Ganymede or Callisto, occultations", 1, 0, {0.3, 1.2, 7.5}},
        {"Ganymede or Callisto, umbral contacts", 1, 1, {0.35, 1.8, 4.0}},
        {"Ganymede or Callisto, penumbral contacts", 1, 2, {0.4, 1.8, 3.6}},
        {"slow events, occultations", 2, 0, {2.0, 5.0, 6.5}},
        {"slow events, umbral contacts", 2, 1, {1.2, 6.0, 9.5}},
    };
    for (const auto& b : bounds) {
        const Spread s = spreadOf(errors[b.group][b.contacts]);
        EXPECT_FALSE(errors[b.group][b.contacts].empty()) << b.name;
        EXPECT_LE(s.median, b.bound.median) << b.name;
        EXPECT_LE(s.p95, b.bound.p95) << b.name;
        EXPECT_LE(s.max, b.bound.max) << b.name;
        std::printf("%s: %zu contacts, median %.2f, 95 %% %.2f, max %.2f min\n", b.name,
                    errors[b.group][b.contacts].size(), s.median, s.p95, s.max);
    }
}

/// The 2014-2015 season, November to July, with the polynomial Delta T.
const std::vector<MutualEvent>& season2014() {
    static const std::vector<MutualEvent> events = [] {
        const double from = GiornoGiuliano(1, 11, 2014), to = GiornoGiuliano(1, 8, 2015);
        const auto r = mutualEvents(from, to, espenakMeeusDeltaTForJulianDay(from));
        EXPECT_EQ(r.status, MutualStatus::Ok);
        return r.events;
    }();
    return events;
}

// Every event of a season keeps the order of its contacts, its kind agrees
// with its contacts and its light lost, and the list is sorted.
TEST(MutualEvents, EverySeasonEventIsConsistent) {
    const auto& events = season2014();
    ASSERT_GT(events.size(), 300U);  // some 400 to 500 in a season
    int totals = 0, annulars = 0, penumbrals = 0;
    for (const MutualEvent& e : events) {
        SCOPED_TRACE(testing::Message() << "event at JD " << e.maximum);
        EXPECT_NE(e.actor, e.target);
        EXPECT_LT(e.firstContact, e.maximum);
        EXPECT_LT(e.maximum, e.lastContact);
        EXPECT_LT(e.lastContact - e.firstContact, 0.5);  // no event lasts half a day
        EXPECT_GE(e.drop, 0);
        EXPECT_LE(e.drop, 1);
        EXPECT_GE(e.leastSeparationKm, 0);
        EXPECT_TRUE(std::isfinite(e.targetDistance));
        if (e.kind == MutualKind::Occultation) {
            EXPECT_FALSE(e.hasUmbra);
            EXPECT_NE(e.type, MutualType::Penumbral);
            EXPECT_GT(e.drop, 0);
        } else {
            // Umbral contacts inside the penumbra's, exactly when the
            // umbra touches.
            EXPECT_EQ(e.hasUmbra, e.type != MutualType::Penumbral);
            if (e.hasUmbra) {
                EXPECT_LT(e.firstContact, e.umbraFirstContact);
                EXPECT_LT(e.umbraFirstContact, e.maximum);
                EXPECT_LT(e.maximum, e.umbraLastContact);
                EXPECT_LT(e.umbraLastContact, e.lastContact);
            }
        }
        if (e.type == MutualType::Total) {
            ++totals;
            EXPECT_NEAR(e.drop, 1, 1e-9);
        }
        if (e.type == MutualType::Annular) ++annulars;
        if (e.type == MutualType::Penumbral) {
            ++penumbrals;
            EXPECT_LT(e.drop, 0.5);
        }
    }
    EXPECT_GT(totals, 0);
    EXPECT_GT(annulars, 0);
    EXPECT_GT(penumbrals, 0);
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const auto& a, const auto& b) { return a.maximum < b.maximum; }));
}

// The target's place at the maximum is the night's precise table's: behind
// the disk inside one of its occultations, in the shadow inside one of its
// eclipses, in front inside one of its transits.
TEST(MutualEvents, TargetsPlaceAgreesWithTheNightsPreciseEvents) {
    using tavrel::eph::EventKind;
    const double from = GiornoGiuliano(1, 12, 2014);
    const double deltaT = espenakMeeusDeltaTForJulianDay(from);
    const auto nights = tavrel::eph::preciseEvents(from, 31, deltaT);
    ASSERT_EQ(nights.status, tavrel::eph::PreciseStatus::Ok);
    // Whether satellite s is inside a stretch of `kind` at jd.
    const auto inside = [&](int s, EventKind kind, double jd) {
        bool in = false;
        for (const auto& e : nights.events) {
            if (e.satellite != s || e.kind != kind) continue;
            if (e.jdUT > jd) return in;
            in = e.begins;
        }
        return false;
    };
    const auto r = mutualEvents(from + 0.5, from + 30.5, deltaT);
    ASSERT_EQ(r.status, MutualStatus::Ok);
    int placed = 0;
    for (const MutualEvent& e : r.events) {
        SCOPED_TRACE(testing::Message() << "event at JD " << e.maximum);
        EXPECT_EQ(e.place == TargetPlace::BehindDisk,
                  inside(e.target, EventKind::Occultation, e.maximum));
        if (e.place != TargetPlace::BehindDisk) {
            EXPECT_EQ(e.place == TargetPlace::InJupiterShadow,
                      inside(e.target, EventKind::Eclipse, e.maximum));
        }
        if (e.place == TargetPlace::InFrontOfDisk) {
            EXPECT_TRUE(inside(e.target, EventKind::Transit, e.maximum));
            EXPECT_LT(e.targetDistance, 1.0);
        }
        if (e.place != TargetPlace::Clear) ++placed;
    }
    EXPECT_GT(placed, 0);
}

TEST(MutualEvents, NoEventsOutsideASeason) {
    // 2012: the Earth and the Sun some 3 degrees from the satellites' plane.
    const double from = GiornoGiuliano(1, 6, 2012);
    const auto r = mutualEvents(from, from + 60, 67);
    EXPECT_EQ(r.status, MutualStatus::Ok);
    EXPECT_TRUE(r.events.empty());
}

TEST(MutualEvents, InputsWithoutAResult) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double jd = GiornoGiuliano(1, 1, 2015);
    const struct {
        const char* name;
        double from, to, deltaT;
        MutualStatus status;
    } cases[] = {
        {"start not a number", kNaN, jd, 0, MutualStatus::InvalidInput},
        {"end infinite", jd, inf, 0, MutualStatus::InvalidInput},
        {"Delta T not a number", jd, jd + 1, kNaN, MutualStatus::InvalidInput},
        {"empty span", jd, jd, 0, MutualStatus::InvalidInput},
        {"reversed span", jd + 1, jd, 0, MutualStatus::InvalidInput},
        {"longer than ten years", jd, jd + 3661, 0, MutualStatus::InvalidInput},
        {"the year 900", jd - 1115 * 365.25, jd - 1115 * 365.25 + 30, 0, MutualStatus::OutOfRange},
        {"the year 3100", jd + 1085 * 365.25, jd + 1085 * 365.25 + 30, 0, MutualStatus::OutOfRange},
    };
    for (const auto& c : cases) {
        const auto r = mutualEvents(c.from, c.to, c.deltaT);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_TRUE(r.events.empty()) << c.name;
    }
}

TEST(CoveredFraction, UniformDisks) {
    // Two equal disks a radius apart overlap by 2/3 - sqrt(3)/(2 pi) of each.
    const double lensOfEqualDisks = 2.0 / 3 - std::sqrt(3.0) / (2 * 3.14159265358979323846);
    const struct {
        const char* name;
        double target, cover, separation, fraction;
    } cases[] = {
        {"apart", 1, 1, 2.5, 0},
        {"touching from outside", 1, 1, 2, 0},
        {"a bigger cover centred", 1, 2, 0, 1},
        {"a bigger cover touching from inside", 1, 2, 1, 1},
        {"a smaller cover inside", 2, 1, 0.5, 0.25},
        {"equal disks a radius apart", 1, 1, 1, lensOfEqualDisks},
        {"the separation's sign does not matter", 1, 1, -1, lensOfEqualDisks},
        {"a zero radius", 0, 1, 0, 0},
        {"a separation not a number", 1, 1, kNaN, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(coveredFraction(c.target, c.cover, c.separation), c.fraction, 1e-12) << c.name;
    // Continuous across the inner contact: a cover sliding out of the disk.
    EXPECT_NEAR(coveredFraction(2, 1, 1 - 1e-9), coveredFraction(2, 1, 1 + 1e-9), 1e-6);
}

/// The sunlight lost at one point `x` km from the shadow's axis, written
/// from the angular disks of the Sun and of the actor seen from there.
double lostAtPoint(double x, double actor, double behind, double sunDistance) {
    const double sun = kSunRadiusKm / (sunDistance + behind);
    const double apart = std::atan(x / behind) - std::atan(x / (sunDistance + behind));
    return coveredFraction(sun, actor / behind, apart);
}

/// The same mean over the target's disk by a square grid of n by n.
double gridMean(double target, double separation, double actor, double behind, double sunDistance,
                int n) {
    double sum = 0;
    int inside = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double u = (2 * (i + 0.5) / n - 1) * target, v = (2 * (j + 0.5) / n - 1) * target;
            if (u * u + v * v > target * target) continue;
            ++inside;
            sum += lostAtPoint(std::hypot(separation + u, v), actor, behind, sunDistance);
        }
    }
    return sum / inside;
}

// Io's shadow on Europa, Io 7.8e8 km from the Sun: at 1e6 km behind it the
// umbra's radius is some 932 km and the penumbra's 2716; at 3e6 km the
// shadow is past the umbra's apex (the antumbra, 847 km).
TEST(EclipsedFraction, UniformSunOverAUniformDisk) {
    constexpr double io = 1821.6, europa = 1560.8, sun = 7.8e8;
    const struct {
        const char* name;
        double target, separation, behind, fraction, tolerance;
    } cases[] = {
        {"outside the penumbra", europa, 2716 + europa + 10, 1e6, 0, 0},
        {"a small disk in the umbra", 100, 500, 1e6, 1, 1e-12},
        {"a small disk on the antumbra's axis: the Sun's annulus", 1, 0, 3e6,
         std::pow((io / 3e6) / (kSunRadiusKm / (sun + 3e6)), 2), 1e-4},
        {"a small disk in the penumbra: the point's value", 1, 1800, 1e6,
         lostAtPoint(1800, io, 1e6, sun), 1e-4},
        {"Europa half in the penumbra", europa, 2716, 1e6,
         gridMean(europa, 2716, io, 1e6, sun, 400), 2e-3},
        {"Europa over the umbra's edge", europa, 1200, 1e6,
         gridMean(europa, 1200, io, 1e6, sun, 400), 2e-3},
        {"Europa centred on the antumbra", europa, 0, 3e6, gridMean(europa, 0, io, 3e6, sun, 400),
         2e-3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(eclipsedFraction(c.target, io, c.separation, c.behind, sun), c.fraction,
                    c.tolerance)
            << c.name;
}

TEST(EclipsedFraction, NothingLostWithoutAShadow) {
    const struct {
        const char* name;
        double target, actor, separation, behind, sunDistance;
    } cases[] = {
        {"the target sunward of the actor", 1560.8, 1821.6, 0, -1e6, 7.8e8},
        {"a zero radius", 0, 1821.6, 0, 1e6, 7.8e8},
        {"a separation not a number", 1560.8, 1821.6, kNaN, 1e6, 7.8e8},
        {"an infinite distance", 1560.8, 1821.6, 0, 1e6, std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eclipsedFraction(c.target, c.actor, c.separation, c.behind, c.sunDistance), 0)
            << c.name;
}

}  // namespace
