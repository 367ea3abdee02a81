#pragma once
// The phenomena of a span as rows: each transit, shadow transit,
// occultation and eclipse of a satellite from its start to its end, each
// passage of the spot across the central meridian, each mutual event of
// the satellites, with its instants in Universal Time (Julian Days) and
// whether the site sees it.
//
// The nights' rows are the night's table (ephemeris/events.h) joined into
// phenomena by the pairing of ephemeris/event_pairs.h, the calendar
// export's: a start and the end that closes it make one; a phenomenon that the span's first noon or
// last noon cuts keeps only the side inside the span. The mutual events are those of
// ephemeris/mutual_events.h.
//
// The rare sights (double and triple shadow transits, Jupiter without
// satellites, a shadow over the spot) are those of ephemeris/rare_sights.h,
// each with its start and end; the shadow transits and the shadow over the
// spot with their middle as the peak (the instant the published lists of
// triple transits give), Jupiter without satellites without one (its
// limits are what those lists give).
//
// The nights also list their frame (ephemeris/night_frame.h): Jupiter's
// rise, culmination and set and the Sun at -6, -12 and -18 degrees in the
// evening and the morning, each an instant.
//
// Observable: a phenomenon is observable when any of its contacts (start,
// end, maximum) or its instant is, by the table's rule at the site
// (eph::observableAltitudes).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/night_frame.h"
#include "ephemeris/site.h"
#include "ephemeris/spot_drift.h"

namespace tavrel::cli {

enum class PhenomenonKind {
    Transit,
    ShadowTransit,
    Occultation,
    Eclipse,
    SpotTransit,
    MutualOccultation,
    MutualEclipse,
    DoubleShadow,
    TripleShadow,
    NoSatellites,
    ShadowOnSpot,
    Rise,
    Culmination,
    Set,
    Twilight
};

struct Phenomenon {
    PhenomenonKind kind = PhenomenonKind::Transit;
    /// 0 Io ... 3 Callisto; a mutual event's actor first, then its target;
    /// none for the spot.
    std::vector<int> satellites;
    /// Julian Days UT. An interval has start and end (either may be missing
    /// when the span cuts it); a mutual event's start and end are its first
    /// and last contact (an eclipse's with the penumbra), its umbral
    /// contacts umbraStart and umbraEnd, its maximum peak; the spot's
    /// passage is an instant.
    std::optional<double> start, end, umbraStart, umbraEnd, peak, instant;
    /// Delta T used, seconds (TT - UT).
    double deltaT = 0;
    /// A mutual event's fraction of the target's light lost, 0..1.
    std::optional<double> drop;
    bool observable = false;
    /// An instant of the night's frame: which (Rise, Culmination, Set and
    /// the Twilight's six crossings); none for the other kinds.
    std::optional<eph::NightFrameKind> frame;

    /// The first of its instants, the order of the rows.
    double firstInstant() const;
};

/// Where Delta T came from.
enum class DeltaTSource { Given, Settings, Model };

/// Where the spot's longitude came from: --spot, Imp.txt, or the measured
/// position of Deriva.txt carried by its drift to each instant.
enum class SpotSource { Given, Settings, Drift };

/// What a span is computed for.
struct SpanRequest {
    /// Decimal degrees, east and north positive.
    double longitude = 0, latitude = 0;
    double spotLongitude = 0;
    SpotSource spotSource = SpotSource::Settings;
    /// SpotSource::Drift: the measured position.
    std::optional<eph::SpotMeasurement> spotDrift;
    /// The answer's header says where the spot's longitude came from (the
    /// shadow over the spot is searched).
    bool spotSaid = false;
    /// Delta T, seconds; for the Model source not read (the model's value
    /// for each date is taken).
    double deltaT = 0;
    DeltaTSource deltaTSource = DeltaTSource::Settings;
    eph::SatelliteTheory theory = eph::SatelliteTheory::Precise;
};

/// The site of decimal degrees.
eph::Site siteOf(double longitude, double latitude);

struct PhenomenaResult {
    /// Empty when the rows were computed; otherwise why not.
    std::string error;
    std::vector<Phenomenon> rows;
};

/// The phenomena of `nights` nights from the night of year-month-day: each
/// night from the site's noon in Universal Time (eph::nightStartMinute with
/// the reference UT) to the next.
PhenomenaResult nightPhenomena(int year, int month, int day, int nights, const SpanRequest& span);

/// The mutual events whose maximum lies after jdUTFrom up to jdUTTo, Julian
/// Days UT, any length: computed a stretch of kMutualStretchDays at a time,
/// with Delta T given, or with the model's (ephemeris/delta_t.h) at the
/// middle of each stretch; each stretch looks kMutualSeamDays beyond its
/// ends, and an event at a seam is listed once, by the first stretch that
/// finds it.
PhenomenaResult mutualPhenomena(double jdUTFrom, double jdUTTo, const SpanRequest& span);

/// The rare sights asked for (indexed by eph::RareKind) that start in
/// [jdUTFrom, jdUTTo), Julian Days UT: one search of the span for all of
/// them (eph::findRareSights), Delta T from the model for each date, the
/// spot from `span` (its longitude, or the measured position carried by its
/// drift).
PhenomenaResult rareSightPhenomena(double jdUTFrom, double jdUTTo, const std::array<bool, 4>& kinds,
                                   const SpanRequest& span);

/// The stretch the mutual events are computed in, days: Delta T changes
/// by far less than its own uncertainty over it.
inline constexpr double kMutualStretchDays = 30;
/// How far each stretch looks beyond its ends, days (an hour): far more
/// than Delta T changes over a stretch, far less than the time between two
/// events of the same pair.
inline constexpr double kMutualSeamDays = 1.0 / 24;

/// The Julian Day of 0h UT of a civil date (Gregorian).
double julianDayOf(int year, int month, int day);

}  // namespace tavrel::cli
