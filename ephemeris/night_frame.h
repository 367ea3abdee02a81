#pragma once
// The night's frame: the instants that frame an observing night at a site,
// from the night's noon to 24 hours later (events.h: NightRequest and
// nightStartMinute): Jupiter's rising, culmination and setting, and the
// Sun crossing -6, -12 and -18 degrees in the evening and in the morning.
//
// The altitudes are the views' own: Jupiter's by the rising routine's
// low-precision model (horizon.h) through jupiterAltitudeAt, the Sun's by
// the twilight routine's model (twilight.h) through sunAltitudeAt (both
// events.h). Jupiter rises and sets where its altitude crosses the standard
// altitude of rising h0 = -0.5667 degrees (horizon_steps.h), as Transito
// takes it; it culminates where its altitude is greatest. The Sun's
// crossings are of its centre's geometric altitude, without refraction.
//
// Method: each altitude is sampled every kNightFrameStepSeconds over the
// night; a sign change of (altitude - threshold) between two samples is
// refined by false position with the Illinois modification, a rise to a
// fall of Jupiter's altitude by golden-section search, each to
// kNightFrameToleranceSeconds. A crossing that comes and goes between two
// samples (a grazing passage of less than the step) is not seen. Where a
// thing happens twice in the 24 hours (a culmination a few minutes after
// the noon and again before the next), the first is given. Time scale:
// Universal Time, Julian Days.

#include <optional>

#include "ephemeris/events.h"

namespace tavrel::eph {

/// The sampling step and the tolerance of the refinement, seconds.
inline constexpr int kNightFrameStepSeconds = 600;
inline constexpr double kNightFrameToleranceSeconds = 0.05;

/// The Sun's altitudes that bound the twilights, degrees: civil, nautical,
/// astronomical.
inline constexpr double kCivilTwilightSun = -6;
inline constexpr double kNauticalTwilightSun = -12;
inline constexpr double kAstronomicalTwilightSun = -18;

/// One instant of the frame.
struct NightFrameTime {
    double jdUT = 0;           ///< the instant found, Julian Day (UT)
    int secondsAfterNoon = 0;  ///< that instant from the night's noon, to the nearest second
};

/// The kinds of the frame's instants, in the order NightFrame lists them.
enum class NightFrameKind {
    JupiterRises,
    JupiterCulminates,
    JupiterSets,
    SunDownTo6,  ///< evening: the Sun going down through -6 degrees
    SunDownTo12,
    SunDownTo18,
    SunUpTo18,  ///< morning: the Sun coming up through -18 degrees
    SunUpTo12,
    SunUpTo6
};
inline constexpr int kNightFrameKinds = 9;

/// The frame of one night; none where the night has no such instant (the
/// polar day and night, a Sun that never goes down to -18 degrees in a
/// summer night at 55 degrees of latitude, Jupiter always above or always
/// below the horizon).
struct NightFrame {
    std::optional<NightFrameTime> jupiterRises, jupiterCulminates, jupiterSets;
    std::optional<NightFrameTime> sunDownTo6, sunDownTo12, sunDownTo18;
    std::optional<NightFrameTime> sunUpTo18, sunUpTo12, sunUpTo6;

    /// The instant of a kind.
    const std::optional<NightFrameTime>& at(NightFrameKind kind) const;
};

/// The UT Julian Day of the night's noon: its date's clock at noonMinute in
/// the request's reference. Not finite when the request has a value that is
/// not.
double nightNoonJulianDay(const NightRequest& request);

/// The frame of the night of `request` (its date, reference, noonMinute and
/// site; the spot and Delta T play no part), each instant after the noon
/// and at most 24 hours after it. A request with a value that is not finite
/// gives an empty frame.
NightFrame nightFrame(const NightRequest& request);

}  // namespace tavrel::eph
