// The rare sights: every triple shadow transit and every interval of
// Jupiter without satellites of J. Meeus's lists for 1900-2100 (Dynamical
// Time, to the minute; tests/ephemeris/data/rare/README.md), double shadow
// transits and shadows over the spot against a plain minute-by-minute
// evaluation of the same tests, and the inputs that give no sights.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "ephemeris/angles.h"
#include "ephemeris/central_meridian.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/jupiter_geometry.h"
#include "ephemeris/rare_sights.h"

namespace {

using tavrel::eph::RareKind;
using tavrel::eph::RareSight;
using tavrel::eph::RareStatus;

constexpr double kMinutesPerDay = 1440;

/// A published instant: the civil date (Gregorian) and the time, TT.
struct Published {
    int year, month, day, hour, minute;
    double jdTT() const {
        return tavrel::eph::GiornoGiuliano(day, month, year) +
               (hour * 60.0 + minute) / kMinutesPerDay;
    }
};

double ttOf(const RareSight& s, double ut) {
    return ut + s.deltaTSeconds / 86400;
}

std::string nameOf(const Published& p) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", p.year, p.month, p.day, p.hour,
                  p.minute);
    return text;
}

/// The search of 1900-2100 for the two kinds the lists give, made once.
const std::vector<RareSight>& sights1900To2100() {
    static const std::vector<RareSight> found = [] {
        std::vector<RareSight> out;
        tavrel::eph::RareSearch search;
        const auto span = tavrel::eph::spanOfYears(1900, 2100);
        search.fromUT = span.fromUT;
        search.toUT = span.toUT;
        search.kinds[static_cast<std::size_t>(RareKind::TripleShadowTransit)] = true;
        search.kinds[static_cast<std::size_t>(RareKind::NoSatellites)] = true;
        tavrel::eph::RareCallbacks callbacks;
        callbacks.sight = [&](const RareSight& s) { out.push_back(s); };
        EXPECT_EQ(tavrel::eph::findRareSights(search, callbacks), RareStatus::Ok);
        return out;
    }();
    return found;
}

std::vector<RareSight> ofKind(RareKind kind) {
    std::vector<RareSight> out;
    for (const RareSight& s : sights1900To2100())
        if (s.kind == kind) out.push_back(s);
    return out;
}

/// Meeus's triple shadow transits, their mid-times (TT) and the three
/// satellites (Io, Europa, Ganymede, Callisto).
struct TripleRow {
    Published middle;
    std::array<bool, 4> satellites;
};
constexpr std::array<bool, 4> kIEC = {true, true, false, true};
constexpr std::array<bool, 4> kIGC = {true, false, true, true};
constexpr std::array<bool, 4> kEGC = {false, true, true, true};
const std::vector<TripleRow> kMeeusTriples = {
    {{1901, 12, 30, 6, 12}, kIGC}, {{1908, 5, 16, 11, 2}, kIGC},  {{1909, 7, 25, 20, 29}, kIEC},
    {{1915, 7, 29, 10, 23}, kIGC}, {{1919, 3, 14, 8, 40}, kIEC},  {{1938, 6, 1, 14, 6}, kIEC},
    {{1949, 2, 23, 19, 38}, kIEC}, {{1949, 12, 5, 17, 37}, kIGC}, {{1956, 4, 21, 22, 0}, kIGC},
    {{1966, 6, 28, 7, 16}, kEGC},  {{1967, 2, 17, 19, 39}, kIEC}, {{1974, 5, 1, 18, 10}, kIEC},
    {{1985, 1, 23, 23, 3}, kIEC},  {{1997, 1, 30, 6, 16}, kIEC},  {{1997, 11, 11, 4, 42}, kIGC},
    {{2004, 3, 28, 8, 10}, kIGC},  {{2013, 10, 12, 5, 5}, kIEC},  {{2014, 6, 3, 18, 57}, kEGC},
    {{2015, 1, 24, 6, 41}, kIEC},  {{2032, 3, 20, 12, 0}, kIGC},  {{2032, 12, 30, 10, 29}, kIEC},
    {{2038, 8, 5, 17, 46}, kIGC},  {{2045, 1, 5, 17, 29}, kIEC},  {{2045, 10, 17, 15, 57}, kIGC},
    {{2061, 9, 17, 16, 32}, kIEC}, {{2062, 5, 10, 5, 53}, kEGC},  {{2062, 12, 30, 17, 42}, kIEC},
    {{2073, 9, 23, 23, 45}, kIEC}, {{2080, 2, 24, 23, 14}, kIGC}, {{2080, 12, 5, 21, 49}, kIEC},
    {{2091, 8, 31, 2, 29}, kIEC},  {{2092, 12, 12, 5, 9}, kIEC},
};

TEST(RareSights, FindEveryTripleShadowTransitOfMeeusListWithinAMinute) {
    // The list is rounded to the minute: half a minute of it, and half a
    // minute of the theory's own error at the middle of the interval.
    constexpr double kToleranceMinutes = 1.0;
    const std::vector<RareSight> triples = ofKind(RareKind::TripleShadowTransit);
    for (const TripleRow& row : kMeeusTriples) {
        SCOPED_TRACE(nameOf(row.middle));
        const double published = row.middle.jdTT();
        const auto nearest = std::min_element(
            triples.begin(), triples.end(), [&](const RareSight& a, const RareSight& b) {
                return std::fabs(ttOf(a, a.middleUT) - published) <
                       std::fabs(ttOf(b, b.middleUT) - published);
            });
        ASSERT_NE(nearest, triples.end());
        EXPECT_NEAR((ttOf(*nearest, nearest->middleUT) - published) * kMinutesPerDay, 0,
                    kToleranceMinutes);
        EXPECT_EQ(nearest->satellites, row.satellites);
    }
    // And none that the list does not have.
    EXPECT_EQ(triples.size(), kMeeusTriples.size());
}

/// Meeus's intervals of Jupiter without satellites (TT). Each limit within
/// 2 minutes, the grazing passages of Callisto too (1942 July 10, 2019
/// November 9: 3.4 to 4 minutes off by the outline of the night's table,
/// within 1.3 by Meeus's own test of a hidden satellite; README).
struct IntervalRow {
    Published start;
    int endHour, endMinute;  // the same day; 24:22 is 0:22 of the next
};
const std::vector<IntervalRow> kMeeusIntervals = {
    {{1907, 10, 3, 19, 49}, 19, 59},  {{1913, 10, 22, 5, 0}, 5, 29},
    {{1914, 5, 11, 5, 41}, 6, 58},    {{1919, 3, 5, 9, 58}, 10, 59},
    {{1931, 2, 14, 20, 51}, 23, 5},   {{1932, 5, 4, 3, 25}, 4, 20},
    {{1932, 11, 21, 2, 13}, 2, 51},   {{1939, 7, 17, 4, 11}, 5, 2},
    {{1942, 7, 10, 13, 45}, 14, 31},  {{1943, 9, 27, 20, 13}, 20, 59},
    {{1949, 3, 4, 17, 11}, 17, 20},   {{1949, 9, 21, 9, 53}, 9, 53},
    {{1961, 9, 27, 15, 59}, 17, 30},  {{1962, 4, 16, 17, 52}, 17, 53},
    {{1966, 6, 28, 6, 10}, 6, 41},    {{1980, 4, 9, 13, 12}, 14, 16},
    {{1980, 4, 9, 14, 36}, 15, 28},   {{1990, 6, 15, 22, 48}, 24, 22},
    {{1991, 1, 2, 20, 44}, 21, 54},   {{1997, 8, 27, 21, 38}, 21, 55},
    {{2001, 11, 8, 16, 28}, 16, 43},  {{2008, 5, 22, 3, 51}, 4, 10},
    {{2009, 9, 3, 4, 44}, 6, 30},     {{2019, 11, 9, 12, 17}, 12, 56},
    {{2020, 5, 28, 11, 18}, 13, 12},  {{2021, 8, 15, 15, 40}, 15, 48},
    {{2033, 7, 28, 3, 8}, 5, 1},      {{2038, 5, 22, 9, 10}, 10, 49},
    {{2038, 12, 9, 8, 20}, 10, 36},   {{2049, 10, 15, 3, 47}, 4, 1},
    {{2050, 5, 28, 17, 23}, 18, 34},  {{2056, 4, 27, 15, 21}, 16, 22},
    {{2057, 7, 15, 22, 55}, 24, 6},   {{2061, 3, 16, 18, 48}, 18, 56},
    {{2067, 10, 15, 22, 45}, 24, 34}, {{2068, 5, 3, 23, 31}, 24, 41},
    {{2073, 2, 26, 3, 3}, 3, 57},     {{2080, 11, 26, 23, 12}, 24, 12},
    {{2082, 2, 14, 6, 32}, 8, 0},     {{2085, 2, 7, 14, 36}, 15, 24},
    {{2086, 4, 27, 19, 49}, 21, 12},  {{2086, 11, 14, 19, 18}, 21, 22},
    {{2097, 1, 20, 2, 29}, 2, 56},    {{2097, 2, 13, 22, 21}, 23, 42},
    {{2098, 5, 4, 3, 27}, 5, 10},
};

TEST(RareSights, FindEveryIntervalWithoutSatellitesOfMeeusList) {
    constexpr double kToleranceMinutes = 2.0;
    std::vector<RareSight> intervals = ofKind(RareKind::NoSatellites);
    for (const IntervalRow& row : kMeeusIntervals) {
        SCOPED_TRACE(nameOf(row.start));
        const double start = row.start.jdTT();
        const double end =
            tavrel::eph::GiornoGiuliano(row.start.day, row.start.month, row.start.year) +
            (row.endHour * 60.0 + row.endMinute) / kMinutesPerDay;
        const auto nearest = std::min_element(intervals.begin(), intervals.end(),
                                              [&](const RareSight& a, const RareSight& b) {
                                                  return std::fabs(ttOf(a, a.startUT) - start) <
                                                         std::fabs(ttOf(b, b.startUT) - start);
                                              });
        ASSERT_NE(nearest, intervals.end());
        EXPECT_NEAR((ttOf(*nearest, nearest->startUT) - start) * kMinutesPerDay, 0,
                    kToleranceMinutes);
        EXPECT_NEAR((ttOf(*nearest, nearest->endUT) - end) * kMinutesPerDay, 0, kToleranceMinutes);
        EXPECT_EQ(nearest->satellites, (std::array<bool, 4>{true, true, true, true}));
        intervals.erase(nearest);
    }
    // One more than the list: 2085 February 7, 15:41-15:45 TT, four
    // minutes from Ganymede's eclipse to the end of Callisto's transit,
    // within the theory's error for the two.
    ASSERT_EQ(intervals.size(), 1u);
    const Published extra{2085, 2, 7, 15, 41};
    EXPECT_NEAR((ttOf(intervals[0], intervals[0].startUT) - extra.jdTT()) * kMinutesPerDay, 0, 1);
    EXPECT_LT(intervals[0].durationMinutes, 5);
}

/// A sight seen by a plain evaluation every minute: its first and last
/// minute, TT, and the satellites.
struct Plain {
    double first = 0, last = 0;
    std::array<bool, 4> satellites{};
};

/// Every stretch of minutes in [fromTT, toTT] at which `holds` of the
/// scene is true for some satellite set (empty: not holding), with the
/// stretches that touch the ends left out.
template <typename Holds>
std::vector<Plain> minuteByMinute(double fromTT, double toTT, Holds holds) {
    const auto table = tavrel::eph::tabulatePlaces(fromTT, toTT);
    EXPECT_TRUE(table.has_value());
    std::vector<Plain> out;
    bool open = false;
    Plain current;
    const int minutes = static_cast<int>((toTT - fromTT) * kMinutesPerDay);
    for (int m = 0; m <= minutes; ++m) {
        const double tt = fromTT + m / kMinutesPerDay;
        const auto scene =
            tavrel::eph::satelliteScene(tt, tavrel::eph::interpolatePlaces(*table, tt), true);
        const std::array<bool, 4> on = holds(tt, scene);
        const bool any = std::any_of(on.begin(), on.end(), [](bool b) { return b; });
        if (any && !open) current = {tt, tt, {}};
        if (any) {
            current.last = tt;
            for (std::size_t i = 0; i < 4; ++i)
                current.satellites[i] = current.satellites[i] || on[i];
        }
        if (!any && open && current.first > fromTT) out.push_back(current);
        open = any;
    }
    return out;
}

std::vector<RareSight> search(double fromTT, double toTT, RareKind kind, double spotLongitude) {
    tavrel::eph::RareSearch s;
    // The span in UT: the search reports the sights starting in it.
    s.fromUT = fromTT - tavrel::eph::espenakMeeusDeltaTForJulianDay(fromTT) / 86400;
    s.toUT = toTT - tavrel::eph::espenakMeeusDeltaTForJulianDay(toTT) / 86400;
    s.kinds[static_cast<std::size_t>(kind)] = true;
    s.spotLongitude = spotLongitude;
    std::vector<RareSight> out;
    tavrel::eph::RareCallbacks callbacks;
    callbacks.sight = [&](const RareSight& r) { out.push_back(r); };
    EXPECT_EQ(tavrel::eph::findRareSights(s, callbacks), RareStatus::Ok);
    return out;
}

/// Each plain stretch has a sight that starts within a minute before its
/// first minute and ends within a minute after its last (and the search's
/// refinement, a second, to spare), with the same satellites, and there
/// are no others.
void expectSameSights(const std::vector<Plain>& plain, std::vector<RareSight> found) {
    constexpr double kMinute = 1 / kMinutesPerDay;
    constexpr double kSlack = 1 / 86400.0;
    for (const Plain& p : plain) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const RareSight& s) {
            const double start = ttOf(s, s.startUT), end = ttOf(s, s.endUT);
            return start <= p.first + kSlack && start > p.first - kMinute - kSlack &&
                   end >= p.last - kSlack && end < p.last + kMinute + kSlack;
        });
        ASSERT_NE(match, found.end()) << "plain stretch from JD " << p.first << " TT";
        EXPECT_EQ(match->satellites, p.satellites);
        found.erase(match);
    }
    // What is left is shorter than a minute, between two of the plain
    // samples.
    for (const RareSight& s : found) EXPECT_LT(s.durationMinutes, 1) << s.startUT;
}

TEST(RareSights, DoubleShadowTransitsAreThoseOfAMinuteByMinuteCount) {
    // January to March 2015: Io with Europa, with Callisto, and the triple
    // of January 24 (a double too).
    const double from = tavrel::eph::GiornoGiuliano(1, 1, 2015), to = from + 90;
    const auto plain = minuteByMinute(from, to, [](double, const tavrel::eph::SatelliteScene& s) {
        std::array<bool, 4> on{};
        int n = 0;
        for (std::size_t i = 0; i < 4; ++i) n += s.satellite[i].shadowTransit ? 1 : 0;
        for (std::size_t i = 0; i < 4; ++i) on[i] = n >= 2 && s.satellite[i].shadowTransit;
        return on;
    });
    EXPECT_GE(plain.size(), 10u);
    expectSameSights(plain, search(from, to, RareKind::DoubleShadowTransit, 0));
}

TEST(RareSights, ShadowsOverTheSpotAreThoseOfAMinuteByMinuteTest) {
    // Early 1990, Europa's shadows far enough south to cross a spot at
    // System II longitude 50.
    constexpr double kLongitude = 50;
    const double from = tavrel::eph::GiornoGiuliano(10, 1, 1990), to = from + 50;
    const auto plain =
        minuteByMinute(from, to, [](double tt, const tavrel::eph::SatelliteScene& s) {
            const double d = tt - tavrel::eph::kJ2000;
            const auto g = tavrel::eph::spotGeometry(
                tavrel::eph::centralMeridian(d, tavrel::eph::jupiterPlace(d)), kLongitude);
            // Where the views draw the spot, in equatorial radii.
            const double x = (121 * g.offset - 1) / 126, y = -46.0 / 126;
            std::array<bool, 4> on{};
            for (std::size_t i = 0; i < 4; ++i) {
                const auto& v = s.satellite[i];
                on[i] = v.shadowTransit && std::sin(g.theta * tavrel::eph::kPi / 180) > 0 &&
                        std::hypot(v.shadowSeenX - x, v.shadowSeenY - y) <
                            tavrel::eph::kShadowOverSpotRadii;
            }
            return on;
        });
    EXPECT_GE(plain.size(), 3u);
    expectSameSights(plain, search(from, to, RareKind::ShadowOverSpot, kLongitude));
}

TEST(RareSights, ShadowOverTheSpotFollowsTheMeasuredDrift) {
    // A drift that carries the spot by 180 degrees over the span moves the
    // sights: a measured position replaces the fixed longitude.
    tavrel::eph::RareSearch s;
    s.fromUT = tavrel::eph::GiornoGiuliano(10, 1, 1990);
    s.toUT = s.fromUT + 50;
    s.kinds[static_cast<std::size_t>(RareKind::ShadowOverSpot)] = true;
    s.spotLongitude = 50;
    std::vector<double> fixed, drifting;
    tavrel::eph::RareCallbacks callbacks;
    callbacks.sight = [&](const RareSight& r) { fixed.push_back(r.startUT); };
    ASSERT_EQ(tavrel::eph::findRareSights(s, callbacks), RareStatus::Ok);
    s.spotDrift = tavrel::eph::SpotMeasurement{10, 1, 1990, 50, 100};
    callbacks.sight = [&](const RareSight& r) { drifting.push_back(r.startUT); };
    ASSERT_EQ(tavrel::eph::findRareSights(s, callbacks), RareStatus::Ok);
    ASSERT_FALSE(fixed.empty());
    // Days after the measurement the spot has moved: other sights.
    EXPECT_NE(fixed, drifting);
}

TEST(RareSights, ASightBelongsToTheSpanItStartsIn) {
    // The triple of 2015 January 24 (about 06:26-06:51 UT): a span that
    // ends a minute after it starts has it whole, ending past the span; a
    // span that starts a minute after it has begun has none of it.
    const double day = tavrel::eph::GiornoGiuliano(24, 1, 2015);
    const auto triples = [](double fromUT, double toUT) {
        tavrel::eph::RareSearch s;
        s.fromUT = fromUT;
        s.toUT = toUT;
        s.kinds[static_cast<std::size_t>(RareKind::TripleShadowTransit)] = true;
        std::vector<RareSight> out;
        tavrel::eph::RareCallbacks callbacks;
        callbacks.sight = [&](const RareSight& r) { out.push_back(r); };
        EXPECT_EQ(tavrel::eph::findRareSights(s, callbacks), RareStatus::Ok);
        return out;
    };
    const std::vector<RareSight> whole = triples(day - 2, day + 2);
    ASSERT_EQ(whole.size(), 1u);
    const RareSight& t = whole[0];
    const std::vector<RareSight> endingSoon = triples(day - 2, t.startUT + 1 / kMinutesPerDay);
    ASSERT_EQ(endingSoon.size(), 1u);
    EXPECT_NEAR((endingSoon[0].endUT - t.endUT) * 86400, 0, 1);
    EXPECT_GT(endingSoon[0].endUT, t.startUT + 1 / kMinutesPerDay);
    EXPECT_TRUE(triples(t.startUT + 1 / kMinutesPerDay, day + 2).empty());
}

TEST(RareSights, InputsThatGiveNoSights) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto span2015 = tavrel::eph::spanOfYears(2015, 2015);
    struct Row {
        const char* name;
        double fromUT, toUT;
        int kind;  // -1: none asked for
        double spotLongitude;
        RareStatus expected;
    };
    const Row rows[] = {
        {"start not finite", nan, span2015.toUT, 1, 0, RareStatus::InvalidInput},
        {"end infinite", span2015.fromUT, std::numeric_limits<double>::infinity(), 1, 0,
         RareStatus::InvalidInput},
        {"empty span", span2015.toUT, span2015.fromUT, 1, 0, RareStatus::InvalidInput},
        {"no kind", span2015.fromUT, span2015.toUT, -1, 0, RareStatus::InvalidInput},
        {"spot longitude not finite", span2015.fromUT, span2015.toUT, 3, nan,
         RareStatus::InvalidInput},
        {"before the year 1000", tavrel::eph::spanOfYears(999, 999).fromUT,
         tavrel::eph::spanOfYears(1000, 1000).toUT, 1, 0, RareStatus::OutOfRange},
        {"past the year 3000", tavrel::eph::spanOfYears(3000, 3000).fromUT,
         tavrel::eph::spanOfYears(3000, 3000).toUT, 1, 0, RareStatus::OutOfRange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tavrel::eph::RareSearch s;
        s.fromUT = row.fromUT;
        s.toUT = row.toUT;
        if (row.kind >= 0) s.kinds[static_cast<std::size_t>(row.kind)] = true;
        s.spotLongitude = row.spotLongitude;
        int sights = 0;
        tavrel::eph::RareCallbacks callbacks;
        callbacks.sight = [&](const RareSight&) { ++sights; };
        EXPECT_EQ(tavrel::eph::findRareSights(s, callbacks), row.expected);
        EXPECT_EQ(sights, 0);
    }
}

TEST(RareSights, TheWholeRangeIsAcceptedAndTheCallerCanStop) {
    // 1000 to 2999, every kind: in range; the caller stops it at once.
    tavrel::eph::RareSearch s;
    const auto span = tavrel::eph::spanOfYears(1000, 2999);
    s.fromUT = span.fromUT;
    s.toUT = span.toUT;
    s.kinds = {true, true, true, true};
    int asked = 0;
    tavrel::eph::RareCallbacks callbacks;
    callbacks.proceed = [&](double done) {
        EXPECT_GE(done, 0);
        EXPECT_LT(done, 1);
        return ++asked < 3;
    };
    EXPECT_EQ(tavrel::eph::findRareSights(s, callbacks), RareStatus::Stopped);
    EXPECT_EQ(asked, 3);
}

}  // namespace
