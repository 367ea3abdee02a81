/*
 * Gathers the rare sights of one year from two searches into one list ordered by start.
 * sightsOfYear runs the mutual events month by month, then appends what otherSightsOfYear finds
 * for the other kinds; mutualSight and otherSight bring both results to the same RareSight, with
 * its start, maximum and end marked for the site. The instants stay in UT throughout, and clockOf
 * turns one into a date and time on the chosen clock when a text needs it.
 */
#include "rare_events/rare_sights.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"

namespace tavrel::rare {

namespace {

constexpr int kMonths = 12;
constexpr double kSecondsPerDay = 86400;

/// A sight's instant marked at the site.
eph::EventRow marked(double jdUT, const eph::Site& site) {
    eph::EventRow row;
    row.jdUT = jdUT;
    eph::markRowAt(row, jdUT, site);
    return row;
}

RareSight mutualSight(const eph::MutualEvent& e, double deltaT, const eph::Site& site) {
    RareSight s;
    s.kind = RareKind::Mutual;
    s.mutual = e;
    s.startJD = e.firstContact;
    s.peakJD = e.maximum;
    s.endJD = e.lastContact;
    s.start = marked(s.startJD, site);
    s.peak = marked(s.peakJD, site);
    s.end = marked(s.endJD, site);
    s.deltaT = deltaT;
    // Only these three instants are tested, not the time between them.
    s.observable = s.start.observable || s.peak.observable || s.end.observable;
    return s;
}

/// The search's kind of each of the window's other kinds.
eph::RareKind searchKind(RareKind kind) {
    // Mutual has no counterpart in this search and would come out as ShadowOverSpot, so it must
    // not be passed; otherSightsOfYear passes just the other four.
    switch (kind) {
        case RareKind::DoubleShadow:
            return eph::RareKind::DoubleShadowTransit;
        case RareKind::TripleShadow:
            return eph::RareKind::TripleShadowTransit;
        case RareKind::NoSatellites:
            return eph::RareKind::NoSatellites;
        case RareKind::ShadowOnSpot:
        case RareKind::Mutual:
            break;
    }
    return eph::RareKind::ShadowOverSpot;
}

// Never gives Mutual, which the texts and the calendar rely on: any other kind tells them to read
// the sight's other member instead of mutual.
RareKind windowKind(eph::RareKind kind) {
    switch (kind) {
        case eph::RareKind::DoubleShadowTransit:
            return RareKind::DoubleShadow;
        case eph::RareKind::TripleShadowTransit:
            return RareKind::TripleShadow;
        case eph::RareKind::NoSatellites:
            return RareKind::NoSatellites;
        case eph::RareKind::ShadowOverSpot:
            break;
    }
    return RareKind::ShadowOnSpot;
}

RareSight otherSight(const eph::RareSight& e, const eph::Site& site) {
    RareSight s;
    s.kind = windowKind(e.kind);
    s.other = e;
    s.startJD = e.startUT;
    s.peakJD = e.middleUT;
    s.endJD = e.endUT;
    s.start = marked(s.startJD, site);
    s.peak = marked(s.peakJD, site);
    s.end = marked(s.endJD, site);
    s.deltaT = e.deltaTSeconds;
    s.observable = s.start.observable || s.peak.observable || s.end.observable;
    return s;
}

}  // namespace

bool searchable(RareKind /*kind*/) {
    return true;
}

double deltaTOfYear(int year) {
    return eph::espenakMeeusDeltaT(year + 0.5);
}

std::vector<RareSight> sightsOfYear(int year, const eph::Site& site, const RareKinds& kinds,
                                    const RareSpot& spot) {
    std::vector<RareSight> out;
    if (year < kRareFirstYear || year > kRareLastYear) return out;
    if (kinds[static_cast<std::size_t>(RareKind::Mutual)]) {
        // Month by month, each with the Delta T of its middle: the events
        // with their maximum in the month.
        for (int m = 1; m <= kMonths; ++m) {
            // The arguments are day, month, year. December ends on 1 January of the next year,
            // there being no month 13 to ask for.
            const double from = eph::GiornoGiuliano(1, m, year);
            const double to = m == kMonths ? eph::GiornoGiuliano(1, 1, year + 1)
                                           : eph::GiornoGiuliano(1, m + 1, year);
            // The middle of month m as a decimal year: January 2026 is 2026 + 0.5 / 12 = 2026.042,
            // December 2026.958.
            const double deltaT = eph::espenakMeeusDeltaT(year + (m - 0.5) / kMonths);
            const eph::MutualEvents found = eph::mutualEvents(from, to, deltaT);
            // A month the search does not answer is passed over, and the other months still count.
            if (found.status != eph::MutualStatus::Ok) continue;
            for (const eph::MutualEvent& e : found.events)
                out.push_back(mutualSight(e, deltaT, site));
        }
    }
    const std::vector<RareSight> others = otherSightsOfYear(year, site, kinds, spot);
    out.insert(out.end(), others.begin(), others.end());
    // The mutual events come month by month according to their maximum, while the list goes by
    // start. Being stable, the sort keeps a mutual event before another kind that starts at the
    // same instant.
    std::stable_sort(out.begin(), out.end(),
                     [](const RareSight& a, const RareSight& b) { return a.startJD < b.startJD; });
    return out;
}

std::vector<RareSight> otherSightsOfYear(int year, const eph::Site& site, const RareKinds& kinds,
                                         const RareSpot& spot) {
    std::vector<RareSight> out;
    if (year < kRareFirstYear || year > kRareLastYear) return out;
    eph::RareSearch search;
    bool any = false;
    for (const RareKind kind : {RareKind::DoubleShadow, RareKind::TripleShadow,
                                RareKind::NoSatellites, RareKind::ShadowOnSpot}) {
        const bool asked = kinds[static_cast<std::size_t>(kind)];
        // kinds is indexed by the window's RareKind and search.kinds by the search's own enum, so
        // the position has to go through searchKind.
        search.kinds[static_cast<std::size_t>(searchKind(kind))] = asked;
        any = any || asked;
    }
    if (!any) return out;
    const eph::YearSpan span = eph::spanOfYears(year, year);
    search.fromUT = span.fromUT;
    search.toUT = span.toUT;
    search.spotLongitude = spot.longitude;
    search.spotDrift = spot.drift;
    eph::RareCallbacks callbacks;
    // Fills out while the search runs, so a search that fails may leave sights there; the empty
    // return below drops them.
    callbacks.sight = [&out, &site](const eph::RareSight& e) {
        out.push_back(otherSight(e, site));
    };
    // The first and last years, whose day beyond lies outside the theory,
    // give nothing rather than part of a year.
    if (eph::findRareSights(search, callbacks) != eph::RareStatus::Ok) return {};
    std::stable_sort(out.begin(), out.end(),
                     [](const RareSight& a, const RareSight& b) { return a.startJD < b.startJD; });
    return out;
}

eph::EventClock clockOf(double jdUT, const instant::ClockReference& reference) {
    const float fuso = reference.at(jdUT);
    if (!std::isfinite(jdUT) || !std::isfinite(fuso)) {
        eph::EventClock none;
        none.day = none.month = none.year = std::nan("");
        return none;
    }
    // A night of the reference's clock from its civil noon, whose day number
    // the date boxes carry over the months: the night that holds the instant.
    const double year = std::floor(eph::decimalYearOf(jdUT));
    eph::NightRequest r;
    r.day = 1;
    r.month = 1;
    r.year = year;
    r.fuso = fuso;
    r.noonMinute = eph::kCivilNoonMinute;
    // Counts from the noon of 1 January. An instant 10.3 days later gives 11 - 1 = 10, so day 11
    // and 25920 seconds; one 0.2 days earlier gives -1, so day 0 and 69120 seconds. An instant
    // exactly on a noon belongs to the night that ends there, at second 86400.
    const double days = std::ceil(jdUT - eph::nightJulianDay(r, 0)) - 1;
    r.day += days;
    const double seconds = (jdUT - eph::nightJulianDay(r, 0)) * kSecondsPerDay;
    return eph::eventClock(r, static_cast<int>(std::clamp(std::lround(seconds), 0L,
                                                          static_cast<long>(kSecondsPerDay))));
}

}  // namespace tavrel::rare
