#pragma once
// The Galilean satellites' events over a span of nights by the precise
// theory: each satellite's transit, shadow transit, eclipse and occultation,
// begun and ended, as contacts of the satellite's centre (for the shadow,
// of the shadow's centre) with the geometry of jupiter_geometry.h: Lieske's
// E5 (galilean_e5.h), the Earth's and Jupiter's places from ERFA, light
// time, the oblate disk seen from the Earth, the shadow's point on the
// spheroid on the hemisphere the Earth sees, the cone of Jupiter's shadow.
//
// Time scales: the span and the events in Universal Time (Julian Day); the
// theory runs in Dynamical Time TT = UT + deltaT, with the observer's Delta T
// in seconds (the settings' value).
//
// Method: the four tests of the four satellites are evaluated every
// kPreciseScanSeconds across the span; where a test could have begun and
// ended between two samples (the satellite's path, within its orbit's
// sagitta of the chord between them, reaches the band where the test
// changes) the stretch is halved, down to kPreciseStepSeconds; each change
// is refined by regula falsi (Illinois) on the test's continuous margin
// (SatelliteView) to kPreciseToleranceSeconds. A state that begins and ends
// within kPreciseStepSeconds (a grazing passage) is not seen.
//
// Transits are timed on the disk as it is lit, as the published tables time
// them (jupiter_geometry.h).
//
// Accuracy, measured over 1990-2040 against astronomy-engine's high-
// precision Jupiter-moon model with the same definitions (480 nights,
// tests/ephemeris/data/precise/README.md), |error| median / 95 % / max in
// minutes: Io 0.08 / 0.24 / 0.36, Europa 0.29 / 0.89 / 1.45, Ganymede
// 0.42 / 1.59 / 2.35, Callisto 1.09 / 2.72 / 4.34; the contacts of the
// IMCCE's published phenomena of January 2016 within 0.8 minutes of their
// published minute (the transits' within 0.5), Callisto's within 1.2.
//
// Range: the dynamical instants of the whole span must lie within about the
// years 1000 to 3000 (inPreciseRange); a span outside gives the status
// OutOfRange and no events. Julian Days run on across the calendar reform of
// 1582, so a span across it is like any other.

#include <array>
#include <optional>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/jupiter_geometry.h"

namespace tavrel::eph {

/// The accuracy measured above, minutes of absolute error: the median and
/// the 95th percentile for Io, Europa, Ganymede and Callisto.
inline constexpr std::array<double, 4> kPreciseMedianErrorMinutes = {0.08, 0.29, 0.42, 1.09};
inline constexpr std::array<double, 4> kPrecise95ErrorMinutes = {0.24, 0.89, 1.59, 2.72};

/// The scan's step, the finest step it halves to where a phenomenon could
/// begin and end unseen, and the refinement of the contacts, seconds.
inline constexpr double kPreciseScanSeconds = 1200;
inline constexpr double kPreciseStepSeconds = 60;
inline constexpr double kPreciseToleranceSeconds = 0.01;
/// The longest span, nights of 24 hours.
inline constexpr int kPreciseMaxNights = 31;

/// The whole years whose every night the precise theory computes, by the
/// program's calendar (Julian before the reform of 1582): 1000 to 2999. Its
/// tables of Jupiter and the Earth reach from JD 2086295 to 2816795 (TT,
/// J2000 +/- 1000 Julian years), 19/12/999 to 8/1/3000:
/// the nights between those days and the whole years are not computed, so
/// that the years said are the years computed.
inline constexpr int kPreciseFirstYear = 1000;
inline constexpr int kPreciseLastYear = 2999;
/// Whether a night starting at Julian Day jdUT (UT) lies in the precise
/// theory's years; false for a value that is not finite.
bool preciseNightInYears(double jdUT);

/// One contact.
struct PreciseEvent {
    double jdUT = 0;                      ///< the instant, Julian Day UT
    EventKind kind = EventKind::Transit;  ///< Transit, ShadowTransit, Eclipse or Occultation
    int satellite = 0;                    ///< 0 Io, 1 Europa, 2 Ganymede, 3 Callisto
    bool begins = false;                  ///< the start (true) or the end
    /// Nothing changes for the observer: an occultation that begins or
    /// ends while the satellite is eclipsed, or an eclipse that begins or
    /// ends while it is behind the disk. Published tables leave these out.
    bool hidden = false;
};

enum class PreciseStatus {
    Ok,            ///< the events are listed (possibly none)
    InvalidInput,  ///< a value not finite, or a number of nights outside 1..kPreciseMaxNights
    OutOfRange     ///< part of the span outside the theory's years
};

struct PreciseEvents {
    PreciseStatus status = PreciseStatus::Ok;
    /// Sorted by time; at the same instant by satellite, then in the order
    /// of EventKind, ends before starts.
    std::vector<PreciseEvent> events;
};

/// The events after jdUTStart (excluded) up to jdUTStart + nights days
/// (included), with Delta T in seconds (TT - UT). A window calls it with
/// the Julian Day of its first night's civil noon in UT.
PreciseEvents preciseEvents(double jdUTStart, int nights, double deltaTSeconds);

/// The places of Jupiter and the Earth the same events are found on, in
/// dynamical time from jdUTStart + Delta T to `nights` days later; none for
/// a value not finite, a number of nights outside 1..kPreciseMaxNights or a
/// span partly outside the tables' range.
std::optional<PlacesTable> precisePlaces(double jdUTStart, int nights, double deltaTSeconds);
/// The same events found on `places`, which precisePlaces made for the same
/// three values: a caller that also reads the planets at the span's own
/// instants (the shadows on the disk at each contact) tabulates them once.
PreciseEvents preciseEvents(const PlacesTable& places, double jdUTStart, int nights,
                            double deltaTSeconds);

}  // namespace tavrel::eph
