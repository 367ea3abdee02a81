#include "events_cli/phenomena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "calendar/calendar_file.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/event_pairs.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/mutual_events.h"
#include "ephemeris/precise_events.h"
#include "ephemeris/rare_sights.h"
#include "events_cli/language.h"
#include "texts/filled_text.h"

namespace tavrel::cli {

namespace {

/// Why a span beyond the years of the precise theory has no answer.
constexpr texts::Text kBeyondThePreciseTheory = TAVREL_TEXT(
    "tavrel-events", "la teoria precisa non arriva a queste date (anni dal 1000 al 3000 circa)");

/// The reference of the nights: Universal Time (fuso -1).
constexpr float kUniversalTime = -1.0F;

PhenomenonKind phenomenonKindOf(eph::EventKind kind) {
    switch (kind) {
        case eph::EventKind::Transit:
            return PhenomenonKind::Transit;
        case eph::EventKind::ShadowTransit:
            return PhenomenonKind::ShadowTransit;
        case eph::EventKind::Eclipse:
            return PhenomenonKind::Eclipse;
        case eph::EventKind::Occultation:
            return PhenomenonKind::Occultation;
        case eph::EventKind::SpotOnMeridian:
            return PhenomenonKind::SpotTransit;
    }
    return PhenomenonKind::SpotTransit;
}

/// The table's rows joined into phenomena (eph::endsOfStarts), in the
/// order of their first instant.
std::vector<Phenomenon> joined(const std::vector<eph::EventRow>& rows, double deltaT) {
    std::vector<const eph::EventRow*> pointers;
    pointers.reserve(rows.size());
    for (const eph::EventRow& row : rows) pointers.push_back(&row);
    const std::vector<int> ends = eph::endsOfStarts(pointers);
    std::vector<bool> closing(rows.size(), false);
    for (const int end : ends) {
        if (end >= 0) closing.at(static_cast<std::size_t>(end)) = true;
    }
    std::vector<Phenomenon> out;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const eph::EventRow& row = rows[k];
        if (closing[k]) continue;  // joined to its start
        Phenomenon p;
        p.kind = phenomenonKindOf(row.kind);
        p.deltaT = deltaT;
        p.observable = row.observable;
        if (row.kind == eph::EventKind::SpotOnMeridian) {
            p.instant = row.jdUT;
            out.push_back(std::move(p));
            continue;
        }
        p.satellites = {row.satellite};
        (row.begins ? p.start : p.end) = row.jdUT;
        if (ends[k] >= 0) {
            const eph::EventRow& last = rows.at(static_cast<std::size_t>(ends[k]));
            p.end = last.jdUT;
            p.observable = p.observable || last.observable;
        }
        out.push_back(std::move(p));
    }
    return out;
}

bool observableAt(double jdUT, const eph::Site& site) {
    return eph::observableAltitudes(eph::jupiterAltitudeAt(jdUT, site),
                                    eph::sunAltitudeAt(jdUT, site));
}

Phenomenon phenomenonOf(const eph::MutualEvent& e, double deltaT, const eph::Site& site) {
    Phenomenon p;
    p.kind = e.kind == eph::MutualKind::Occultation ? PhenomenonKind::MutualOccultation
                                                    : PhenomenonKind::MutualEclipse;
    p.satellites = {e.actor, e.target};
    p.start = e.firstContact;
    p.end = e.lastContact;
    if (e.hasUmbra) {
        p.umbraStart = e.umbraFirstContact;
        p.umbraEnd = e.umbraLastContact;
    }
    p.peak = e.maximum;
    p.deltaT = deltaT;
    p.drop = e.drop;
    p.observable = observableAt(e.firstContact, site) || observableAt(e.maximum, site) ||
                   observableAt(e.lastContact, site);
    return p;
}

PhenomenonKind phenomenonKindOf(eph::RareKind kind) {
    switch (kind) {
        case eph::RareKind::DoubleShadowTransit:
            return PhenomenonKind::DoubleShadow;
        case eph::RareKind::TripleShadowTransit:
            return PhenomenonKind::TripleShadow;
        case eph::RareKind::NoSatellites:
            return PhenomenonKind::NoSatellites;
        case eph::RareKind::ShadowOverSpot:
            return PhenomenonKind::ShadowOnSpot;
    }
    return PhenomenonKind::NoSatellites;
}

Phenomenon phenomenonOf(const eph::RareSight& sight, const eph::Site& site) {
    Phenomenon p;
    p.kind = phenomenonKindOf(sight.kind);
    for (std::size_t s = 0; s < sight.satellites.size(); ++s) {
        if (sight.satellites.at(s)) p.satellites.push_back(static_cast<int>(s));
    }
    p.start = sight.startUT;
    p.end = sight.endUT;
    if (sight.kind != eph::RareKind::NoSatellites) p.peak = sight.middleUT;
    p.deltaT = sight.deltaTSeconds;
    p.observable = observableAt(sight.startUT, site) || observableAt(sight.endUT, site) ||
                   (p.peak && observableAt(*p.peak, site));
    return p;
}

PhenomenonKind phenomenonKindOf(eph::NightFrameKind kind) {
    switch (kind) {
        case eph::NightFrameKind::JupiterRises:
            return PhenomenonKind::Rise;
        case eph::NightFrameKind::JupiterCulminates:
            return PhenomenonKind::Culmination;
        case eph::NightFrameKind::JupiterSets:
            return PhenomenonKind::Set;
        default:
            return PhenomenonKind::Twilight;
    }
}

/// The instants of the night's frame in time order, each marked at the
/// site as the table's rows are.
std::vector<Phenomenon> frameOf(const eph::NightRequest& request, double deltaT) {
    std::vector<Phenomenon> out;
    const eph::NightFrame frame = eph::nightFrame(request);
    for (int i = 0; i < eph::kNightFrameKinds; ++i) {
        const auto kind = static_cast<eph::NightFrameKind>(i);
        const std::optional<eph::NightFrameTime>& t = frame.at(kind);
        if (!t) continue;
        Phenomenon p;
        p.kind = phenomenonKindOf(kind);
        p.frame = kind;
        p.instant = t->jdUT;
        p.deltaT = deltaT;
        p.observable = observableAt(t->jdUT, request.site);
        out.push_back(std::move(p));
    }
    std::stable_sort(out.begin(), out.end(), [](const Phenomenon& a, const Phenomenon& b) {
        return *a.instant < *b.instant;
    });
    return out;
}

/// The frame's instants merged among the phenomena by their first instant,
/// after those of the same instant; neither list's own order moves.
std::vector<Phenomenon> withFrame(const std::vector<Phenomenon>& phenomena,
                                  const std::vector<Phenomenon>& frame) {
    std::vector<Phenomenon> out;
    out.reserve(phenomena.size() + frame.size());
    std::size_t f = 0;
    for (const Phenomenon& p : phenomena) {
        for (; f < frame.size() && frame[f].firstInstant() < p.firstInstant(); ++f)
            out.push_back(frame[f]);
        out.push_back(p);
    }
    out.insert(out.end(), frame.begin() + static_cast<std::ptrdiff_t>(f), frame.end());
    return out;
}

}  // namespace

double Phenomenon::firstInstant() const {
    for (const std::optional<double>& t : {start, instant, peak, end}) {
        if (t) return *t;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

eph::Site siteOf(double longitude, double latitude) {
    eph::Site site;
    site.longGradi = longitude;
    site.latGradi = latitude;
    return site;
}

double julianDayOf(int year, int month, int day) {
    return eph::GiornoGiuliano(day, month, year);
}

PhenomenaResult nightPhenomena(int year, int month, int day, int nights, const SpanRequest& span) {
    const eph::Site site = siteOf(span.longitude, span.latitude);
    const double firstDay = julianDayOf(year, month, day);
    std::vector<eph::EventRow> rows;
    std::vector<Phenomenon> frames;
    for (int n = 0; n < nights; ++n) {
        // The date of the n-th night, read at its noon so that the rounding
        // to the second never moves it.
        constexpr double kHalfDay = 0.5;
        const calendar::UtcInstant date = calendar::utcOfJulianDay(firstDay + n + kHalfDay);
        eph::NightRequest request;
        request.day = date.day;
        request.month = date.month;
        request.year = date.year;
        request.fuso = kUniversalTime;
        request.noonMinute = eph::nightStartMinute(site, kUniversalTime);
        request.site = site;
        request.spotLongitude = span.spotLongitude;
        request.deltaT = span.deltaT;
        eph::NightTable table = eph::nightEvents(request, span.theory);
        if (table.status == eph::NightStatus::OutOfRange) {
            return {
                texts::filledText(said(TAVREL_TEXT("tavrel-events",
                                                   "la teoria precisa non arriva a questa notte "
                                                   "(anni dal %1 al %2)")),
                                  {std::to_string(eph::kPreciseFirstYear),
                                   std::to_string(eph::kPreciseLastYear)}),
                {}};
        }
        if (table.status != eph::NightStatus::Ok)
            return {said(TAVREL_TEXT("tavrel-events", "la notte non si può calcolare")), {}};
        rows.insert(rows.end(), table.rows.begin(), table.rows.end());
        const std::vector<Phenomenon> frame = frameOf(request, span.deltaT);
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return {{}, withFrame(joined(rows, span.deltaT), frames)};
}

PhenomenaResult mutualPhenomena(double jdUTFrom, double jdUTTo, const SpanRequest& span) {
    const eph::Site site = siteOf(span.longitude, span.latitude);
    PhenomenaResult result;
    for (double from = jdUTFrom; from < jdUTTo; from += kMutualStretchDays) {
        const double to = std::min(from + kMutualStretchDays, jdUTTo);
        const double deltaT = span.deltaTSource == DeltaTSource::Model
                                  ? eph::espenakMeeusDeltaTForJulianDay(0.5 * (from + to))
                                  : span.deltaT;
        // Each stretch looks a little beyond its ends: with the model, the
        // next stretch's Delta T moves an event at the seam by a fraction
        // of a second, which must neither list it twice nor lose it.
        const eph::MutualEvents events =
            eph::mutualEvents(from - kMutualSeamDays, to + kMutualSeamDays, deltaT);
        if (events.status == eph::MutualStatus::OutOfRange) {
            return {said(kBeyondThePreciseTheory), {}};
        }
        if (events.status != eph::MutualStatus::Ok) {
            return {said(TAVREL_TEXT("tavrel-events",
                                     "gli eventi mutui di queste date non si possono calcolare")),
                    {}};
        }
        for (const eph::MutualEvent& e : events.events) {
            if (e.maximum <= jdUTFrom || e.maximum > jdUTTo) continue;
            const auto same = [&e](const Phenomenon& p) {
                return p.satellites == std::vector<int>{e.actor, e.target} &&
                       (p.kind == PhenomenonKind::MutualOccultation) ==
                           (e.kind == eph::MutualKind::Occultation) &&
                       std::fabs(*p.peak - e.maximum) < kMutualSeamDays;
            };
            // Listed by the stretch before, at the seam: among the last
            // rows, those within the seam's reach.
            bool listed = false;
            for (auto r = result.rows.rbegin();
                 r != result.rows.rend() && *r->peak > from - 2 * kMutualSeamDays; ++r) {
                listed = listed || same(*r);
            }
            if (listed) continue;
            result.rows.push_back(phenomenonOf(e, deltaT, site));
        }
    }
    return result;
}

PhenomenaResult rareSightPhenomena(double jdUTFrom, double jdUTTo, const std::array<bool, 4>& kinds,
                                   const SpanRequest& span) {
    const eph::Site site = siteOf(span.longitude, span.latitude);
    eph::RareSearch search;
    search.fromUT = jdUTFrom;
    search.toUT = jdUTTo;
    search.kinds = kinds;
    search.spotLongitude = span.spotLongitude;
    if (span.spotSource == SpotSource::Drift) search.spotDrift = span.spotDrift;
    PhenomenaResult result;
    eph::RareCallbacks callbacks;
    callbacks.sight = [&result, &site](const eph::RareSight& sight) {
        result.rows.push_back(phenomenonOf(sight, site));
    };
    switch (eph::findRareSights(search, callbacks)) {
        case eph::RareStatus::Ok:
            return result;
        case eph::RareStatus::OutOfRange:
            return {said(kBeyondThePreciseTheory), {}};
        case eph::RareStatus::InvalidInput:
        case eph::RareStatus::Stopped:
            break;
    }
    return {said(TAVREL_TEXT("tavrel-events",
                             "i fenomeni rari di queste date non si possono calcolare")),
            {}};
}

}  // namespace tavrel::cli
