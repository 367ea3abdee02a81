#pragma once
// The rare sights of Jupiter's satellites over a span of years, by the
// precise theory of the night's precise table (jupiter_geometry.h: Lieske's
// E5, the Earth's and Jupiter's places from ERFA, transits on the disk as it
// is lit, shadows on the hemisphere the Earth sees, the cone of Jupiter's
// shadow):
// - a double shadow transit: two or more shadows on the disk at once;
// - a triple shadow transit: three or more shadows on the disk at once;
// - Jupiter without satellites: each of the four in transit, occulted or
//   eclipsed, all at once;
// - a shadow over the Great Red Spot: a shadow on the disk whose centre,
//   as the Earth sees it, is within kShadowOverSpotRadii of the spot's
//   centre, the spot on the hemisphere turned to the Earth.
// Each sight is an interval: its start and end are contacts of the tests of
// jupiter_geometry.h (a shadow's centre on the disk, a satellite's centre in
// front of the lit disk) and of J. Meeus's test of a satellite hidden behind
// the disk or in the shadow (Astronomical Algorithms, 2nd ed., ch. 44): its
// centre inside X^2 + (1.071374 Y)^2 = 1 in the satellite theory's radius
// of 71 398 km, seen from the Earth or from the Sun, as the published lists
// of Jupiter without satellites count it.
//
// The spot stands where the views draw it (central_meridian.h): the
// central meridian in System II of the views' series (jupiterPlace,
// centralMeridian) at the dynamical date, the angle theta of spotGeometry
// for the spot's longitude, the centre of the drawn ellipse (133 + xs, 175)
// on the disk of centre (134, 129) and equatorial radius 126: X = (xs - 1)
// / 126 radii west, Y = -46 / 126 radii (south). The spot's longitude is
// given, or carried from a measured position by its drift (spot_drift.h) to
// each instant. The views' series for Jupiter's place is made for a few
// centuries about 1900; far from them the spot's place is as uncertain as
// its longitude, which no one can foretell years ahead anyway.
//
// "Over the spot": kShadowOverSpotRadii, 0.07 equatorial radii (5000 km),
// is half the north-south extent of the Great Red Spot over the last
// decades (10 000 to 12 000 km) and the vertical semi-axis of the spot the
// views draw (0.53 x 17.5 / 126 = 0.074 radii): a shadow's centre this near
// the spot's centre lies on the oval, whose east-west semi-axis is longer.
//
// Time scales: the span and the sights in Universal Time (Julian Days); the
// theory runs in Dynamical Time, TT = UT + Delta T with the polynomials of
// Espenak and Meeus for each date (delta_t.h), not a settings' value.
//
// Method: the four tests of each satellite (transit, occultation, shadow
// transit, eclipse) are evaluated every kRareScanSeconds while a sight
// could be near; a change is refined by false position (Illinois) on the
// test's continuous margin, to kRareToleranceSeconds; the sights are the
// intervals the sweep of those contacts gives. Whole stretches are skipped
// where no sight asked for can happen: a sight that needs k of the four
// satellites (k shadows on the disk, or the four satellites hidden or in
// front) cannot begin before the k-th of them can reach the region its
// test holds in, at the satellite's greatest speed (rareJumpDays). A test
// that begins and ends within kRareShortestSeconds (a grazing passage) is
// not seen.
//
// Cost, measured with an optimised build (-O2) on the development machine
// (one sincos call 9.2 ns): 1900-2100 for triple shadow transits and
// Jupiter without satellites 3.5 s, some 380 million sincos calls' time;
// the same for 1000-1200 and 2800-3000; all four kinds over 1900-2100
// 25 s (the double shadow transits and the spot are not skipped as far:
// a pair of shadows, or one, is near far more often).
//
// Accuracy against J. Meeus's lists for 1900-2100 (tests/ephemeris/data/
// rare/README.md): every triple shadow transit found, its middle within
// 0.7 minutes; every interval without satellites found, its limits within
// 1.3 minutes (median 0.3), the grazing passages of Callisto too, by
// Meeus's test (by the outline of the night's table three of Callisto's
// contacts were 3.4 to 4.0 minutes off); one interval more, of four
// minutes (2085 February 7).
//
// Memory: a sight is handed to the caller's callback as soon as it ends;
// the search keeps one table of places (two days) and a few samples, the
// same for a span of a year as of two centuries.
//
// Range: the span, a day on either side, within the precise theory's years
// (inPreciseRange: about 1000 to 3000) and Delta T's (up to 3000.0).

#include <array>
#include <functional>
#include <optional>

#include "ephemeris/spot_drift.h"

namespace tavrel::eph {

/// The distance from the spot's centre a shadow's centre is over the spot
/// within, Jupiter equatorial radii (see above).
inline constexpr double kShadowOverSpotRadii = 0.07;
/// The scan's step while a sight could be near, the shortest test it is sure
/// to see, and the refinement of the contacts, seconds.
inline constexpr double kRareScanSeconds = 1200;
inline constexpr double kRareShortestSeconds = 60;
inline constexpr double kRareToleranceSeconds = 0.5;

enum class RareKind {
    DoubleShadowTransit,  ///< two or more shadows on the disk
    TripleShadowTransit,  ///< three or more
    NoSatellites,         ///< all four in front of the disk, behind it or eclipsed
    ShadowOverSpot        ///< one satellite's shadow over the Great Red Spot
};

/// One sight.
struct RareSight {
    RareKind kind = RareKind::DoubleShadowTransit;
    /// The satellites it involves (0 Io .. 3 Callisto): those whose shadows
    /// are on the disk at some time in it (shadow transits), all four
    /// (without satellites), the one whose shadow is over the spot.
    std::array<bool, 4> satellites{};
    double startUT = 0, endUT = 0;  ///< Julian Days UT
    double middleUT = 0;            ///< halfway, Julian Day UT
    double durationMinutes = 0;
    double deltaTSeconds = 0;  ///< Delta T at the middle, as used
};

enum class RareStatus {
    Ok,            ///< every sight of the span was handed on (possibly none)
    InvalidInput,  ///< a value not finite, an empty span, no kind asked for
    OutOfRange,    ///< part of the span outside the theory's years
    Stopped        ///< the caller's progress callback asked to stop
};

/// What to look for.
struct RareSearch {
    double fromUT = 0, toUT = 0;  ///< the span, Julian Days UT: sights starting in [fromUT, toUT)
    std::array<bool, 4> kinds{};  ///< indexed by RareKind
    /// The spot's System II longitude, degrees, for ShadowOverSpot; with a
    /// measured position, that position carried by its drift instead.
    double spotLongitude = 0;
    std::optional<SpotMeasurement> spotDrift;
};

/// The caller's side: each sight as it ends, in order of their ends, and,
/// now and then, the fraction of the span done (false stops the search).
struct RareCallbacks {
    std::function<void(const RareSight&)> sight;
    std::function<bool(double fractionDone)> proceed;
};

/// Searches the span for the kinds asked for.
RareStatus findRareSights(const RareSearch& search, const RareCallbacks& callbacks);

/// The Julian Days UT of 0h of January 1 of firstYear and of the year after
/// lastYear (Gregorian), the span of those whole years.
struct YearSpan {
    double fromUT = 0, toUT = 0;
};
YearSpan spanOfYears(int firstYear, int lastYear);

}  // namespace tavrel::eph
