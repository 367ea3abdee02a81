#pragma once
// The rare sights of a span of years at the observer's site, as the window
// "Eventi rari" lists them: the satellites' mutual events
// (ephemeris/mutual_events.h) and the double and triple shadow transits,
// Jupiter without satellites and a shadow over the spot
// (ephemeris/rare_sights.h, called from otherSightsOfYear alone).
//
// Time scales: every instant a Julian Day in Universal Time; the theory
// runs in Dynamical Time with Delta T from the model of Espenak and Meeus
// (ephemeris/delta_t.h) at the middle of each month searched, never
// Imp.txt's one number, which holds for the years around it alone.
// Range: the years kRareFirstYear to kRareLastYear (the precise theory's).

#include <array>
#include <optional>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/mutual_events.h"
#include "ephemeris/rare_sights.h"
#include "ephemeris/spot_drift.h"
#include "instant/local_clock.h"

namespace tavrel::rare {

inline constexpr int kRareFirstYear = 1000;
inline constexpr int kRareLastYear = 3000;
/// The span a window opens with: this year and the next ten.
inline constexpr int kDefaultFollowingYears = 10;

/// The kinds of sight, in the order the window lists them.
enum class RareKind { Mutual, DoubleShadow, TripleShadow, NoSatellites, ShadowOnSpot };
inline constexpr int kRareKinds = 5;

/// Which kinds to look for, by RareKind.
using RareKinds = std::array<bool, kRareKinds>;

/// One sight: its interval, its maximum (a mutual event's least separation)
/// and the marks of each at the site as the night's table marks its rows
/// (eph::markRowAt: Jupiter's and the Sun's altitudes, the sky, observable).
struct RareSight {
    RareKind kind = RareKind::Mutual;
    eph::MutualEvent mutual;  ///< for RareKind::Mutual
    eph::RareSight other;     ///< for the other kinds; its middle is peakJD
    double startJD = 0, peakJD = 0, endJD = 0;
    eph::EventRow start, peak, end;
    /// Delta T used, seconds (TT - UT).
    double deltaT = 0;
    /// Observable at the site at its start, its maximum or its end.
    bool observable = false;
};

/// Whether a kind is searched (each of them now).
bool searchable(RareKind kind);

/// Where the spot stands for RareKind::ShadowOnSpot: Imp.txt's System II
/// longitude, degrees, or a measured position carried by its drift.
struct RareSpot {
    double longitude = 0;
    std::optional<eph::SpotMeasurement> drift;
};

/// The sights of the year (UT, 1 January 0h to the next) of the kinds ticked,
/// sorted by their start; none for a year outside the range or not reached
/// by the theory (the first days of 1000).
std::vector<RareSight> sightsOfYear(int year, const eph::Site& site, const RareKinds& kinds,
                                    const RareSpot& spot = {});

/// The sights of the kinds other than the mutual events starting in the
/// year (UT), Delta T by the model for each date: the one place the rare
/// sights' search (eph::findRareSights) is called from. None for a year
/// outside the range.
std::vector<RareSight> otherSightsOfYear(int year, const eph::Site& site, const RareKinds& kinds,
                                         const RareSpot& spot = {});

/// Delta T in seconds the search takes for the middle of the year.
double deltaTOfYear(int year);

/// The civil date and clock time, to the minute, of the UT instant jdUT on
/// the clock of the reference (-1 UT, 0 mean time, +1 summer time, or the
/// local clock, on its zone's offset at that instant), the calendar the
/// date boxes use.
eph::EventClock clockOf(double jdUT, const instant::ClockReference& reference);

}  // namespace tavrel::rare
