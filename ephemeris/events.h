#pragma once
// The night's events at the observer's site: over the 24 hours after the
// night's noon (civil noon of a date, or the site's mean noon:
// nightStartMinute), the starts and ends of each Galilean satellite's transit
// over the disk, of its shadow's transit, of its eclipse and of its
// occultation, and each passage of the Great Red Spot ("Orvenna") across the
// central meridian, sorted by time.
//
// The events are those the views show, so the table never contradicts them:
// each state is the predicate of phenomena.h that the views ask,
//  - the satellites by the low-accuracy theory of satellites.h (Meeus,
//    Universal Time) in equatorial radii, with De used as the planet view
//    uses it (De to 15 significant digits, not the diagram's two decimals);
//  - transit: inTransit, the satellite on the near half of its orbit
//    (0 <= u < 90 or 270 < u <= 360) and inside the disk's circle,
//    X^2 + Y^2 < 1;
//  - shadow transit: shadowOnDisk, the same u tests, with the shadow's point
//    (Xs, Ys) inside that circle, where the planet view draws it on the disk;
//  - occultation: occulted, the strip diagram's hidden test,
//    X^2 + Y^2 < 1 and 90 < u < 270;
//  - eclipse: eclipsed, the strip diagram's shadow test, |Y| < 1,
//    X^2 + Y^2 > 1 and 180 + psi - w < u < 180 + psi + w;
//  - the spot on the central meridian: the planet view's angle theta of the
//    spot (central_meridian.h, dynamical time with Delta T, the central
//    meridian rounded to two decimals as the planet view rounds it) passing
//    down through 90 (spotPastMeridian). The crossing is refined on that
//    rounded value, so the instant is the first second at which the planet
//    view itself has theta <= 90.
//
// Each test is evaluated at whole seconds from noon: the theory is stepped a
// minute at a time and each change is refined by bisection to the first
// second at which the new state holds. A state that changes and changes back
// within one minute (a grazing passage of less than a minute) is not seen.
// The spot's theta is stepped two hours at a time: it falls 72.5 degrees in
// that time and passes 90 once a rotation, so the steps find the same
// passages as minutes would, and the same first seconds.
//
// The same table can take the satellites' events from the precise theory
// instead (SatelliteTheory::Precise, precise_events.h: Lieske's E5 with
// ERFA's planets, contacts of the centres with the oblate disk and the
// shadow cone, in dynamical time with Delta T), far closer to the sky than
// the views: each contact the observer sees at the first whole second at or
// after it. The spot's passages, the altitudes, the sky and the marks are
// found as above; a combination counts the shadows on the disk by the
// theory that gave the table.

#include <array>
#include <vector>

#include "ephemeris/site.h"
#include "ephemeris/twilight.h"

namespace tavrel::eph {

/// What happens at an event.
enum class EventKind {
    Transit,        ///< the satellite over the disk
    ShadowTransit,  ///< its shadow on the disk
    Eclipse,        ///< the satellite in Jupiter's shadow, off the disk
    Occultation,    ///< the satellite behind the disk
    SpotOnMeridian  ///< the spot on the central meridian
};

/// The satellites in the order of the theory.
inline constexpr int kEventSatellites = 4;
/// The satellite index of a spot row.
inline constexpr int kNoSatellite = -1;

/// Observable: Jupiter above this altitude and the Sun below the other,
/// degrees.
inline constexpr double kObservableJupiterAbove = 0;
inline constexpr double kObservableSunBelow = -6;

/// The table's observability at an instant from the two altitudes (degrees,
/// jupiterAltitudeAt and sunAltitudeAt): Jupiter above
/// kObservableJupiterAbove and the Sun below kObservableSunBelow; false
/// when either is not a number.
bool observableAltitudes(double jupiterAltitude, double sunAltitude);

/// One row of the table, as numbers (its texts: texts/event_texts.h).
struct EventRow {
    /// The event's instant, Julian Day in Universal Time (a whole second
    /// after noon), for an export to calendars.
    double jdUT = 0;
    /// Seconds from the night's noon (NightRequest::noonMinute) to the
    /// event, 1 to 86400.
    int secondsAfterNoon = 0;
    EventKind kind = EventKind::SpotOnMeridian;
    int satellite = kNoSatellite;  ///< 0 Io ... 3 Callisto, kNoSatellite for the spot
    bool begins = false;           ///< a start (true) or an end; false for the spot
    /// Geometric altitudes at the site at the event's instant, degrees
    /// (jupiterAltitudeAt, sunAltitudeAt); NaN where the models give no place.
    double jupiterAltitude = 0, sunAltitude = 0;
    /// The twilight band of the Sun's altitude.
    TwilightBand band = TwilightBand::None;
    /// Jupiter above the horizon (altitude > 0) and the Sun below -6 degrees.
    bool observable = false;
    /// Two shadows on the disk at once, or a shadow on the disk while the spot
    /// is within 2.5 degrees of the central meridian (87.5 <= theta <= 92.5,
    /// the animation's window): phenomena.h's combination. A shadow counts
    /// as on the disk at the instant its transit starts or ends.
    bool combination = false;
};

/// Civil noon, minutes after midnight.
inline constexpr int kCivilNoonMinute = 720;

/// What the table is computed for.
struct NightRequest {
    /// Civil date of the night (box values: whole day, month, year; January
    /// and February handled as the boxes are).
    double day = 0, month = 0, year = 0;
    /// The time reference, hours relative to Central European mean time:
    /// -1 Universal Time, 0 mean time, +1 summer time.
    float fuso = 0;
    /// When the night begins: minutes after midnight of its date on the
    /// reference's clock, whole minutes from 0 to 1560 (past 1439 the night
    /// begins on the next date's clock); civil noon unless a window asks
    /// for the site's own (nightStartMinute).
    int noonMinute = kCivilNoonMinute;
    Site site;
    /// The spot's System II longitude, degrees, as the planet view reads it.
    double spotLongitude = 0;
    /// Delta T, seconds (dynamical minus Universal Time), for the spot.
    double deltaT = 0;
};

/// The observer's night: the minute at which the night of a date begins on
/// the clock of the reference `fuso`, for a site at the longitude of `site`.
/// A night runs from the site's mean solar noon (12h - longitude/15 in
/// Universal Time, the longitude east positive and taken into -180..180) to
/// the next, so that the dark hours of any site fall within one night,
/// whatever the reference. Where the reference is the site's own time zone
/// its civil noon stands for it, as the table has always begun: when the
/// site's mean noon lies within one hour of 12h on the clock of the
/// reference's standard time (Universal Time, or Central European mean time
/// for both mean and summer time), the night begins at 12h of the
/// reference (kCivilNoonMinute). Otherwise at the site's mean noon on the
/// reference's clock, rounded to the minute: New York (74° W) in mean time
/// at 17:56, Tokyo (139° 45' E) at 3:41. A site or a reference that is not
/// finite gives kCivilNoonMinute.
int nightStartMinute(const Site& site, float fuso);

/// The events from the night's noon (excluded) to 24 hours later
/// (included), sorted by time; at the same second by satellite (the spot
/// last), then in the order of EventKind, ends before starts. Where an
/// eclipse runs into an occultation, or an occultation into an eclipse,
/// within one second, the satellite stays hidden: neither of those two rows
/// is listed, only the disappearance and the reappearance. A request with a
/// value that is not finite, or a date whose noon has no finite Julian Day,
/// gives an empty table.
std::vector<EventRow> nightEvents(const NightRequest& request);

/// Which theory gives the satellites' events.
enum class SatelliteTheory {
    Views,   ///< the low-accuracy theory the planet view and the strip show
    Precise  ///< the precise theory (precise_events.h)
};

/// The views' theory measured the same way as the precise one
/// (precise_events.h, against astronomy-engine over 1990-2040; the test
/// data's README), minutes of absolute error: the median and the 95th
/// percentile for Io, Europa, Ganymede and Callisto.
inline constexpr std::array<double, 4> kViewsMedianErrorMinutes = {2.26, 2.26, 5.53, 5.94};
inline constexpr std::array<double, 4> kViews95ErrorMinutes = {3.47, 6.43, 15.18, 16.99};

/// Whether a night's table could be computed.
enum class NightStatus {
    Ok,            ///< the rows are listed (possibly none)
    InvalidInput,  ///< a value not finite, or a date whose noon has no finite Julian Day
    OutOfRange     ///< the precise theory does not reach the night (about the years 1000 to 3000)
};

/// A night's rows and whether it could be computed (no rows unless Ok).
struct NightTable {
    NightStatus status = NightStatus::Ok;
    std::vector<EventRow> rows;
};

/// The night's events as nightEvents lists them, the satellites' by
/// `theory`. With SatelliteTheory::Views the rows are nightEvents(request)'s.
/// With SatelliteTheory::Precise the precise theory's contacts that the
/// observer sees (an occultation that begins or ends while the satellite is
/// eclipsed, or an eclipse while it is behind the disk, is left out, as
/// published tables leave it out), each at the first whole second at or
/// after the contact, jdUT the contact's own instant; a night outside the
/// theory's years has status OutOfRange and no rows.
NightTable nightEvents(const NightRequest& request, SatelliteTheory theory);

/// The civil date and clock time of the instant secondsAfterNoon (0 to
/// 86400) after the night's noon (noonMinute), in the request's reference: the minutes
/// rounded to the nearest, half a minute up. An instant that rounds to
/// midnight or past it belongs to the next date. The date is whole numbers
/// as the date boxes hold them (not finite where the calendar has no value);
/// the hour is 0 to 23 and the minute 0 to 59.
struct EventClock {
    double day = 0, month = 0, year = 0;
    int hour = 0, minute = 0;
    friend bool operator==(const EventClock&, const EventClock&) = default;
};
EventClock eventClock(const NightRequest& request, int secondsAfterNoon);

/// The Universal Time Julian Day of secondsAfterNoon after the night's noon
/// (noonMinute), as the satellite theory forms it from the request's date
/// and reference; NaN where the calendar has no value.
double nightJulianDay(const NightRequest& request, int secondsAfterNoon);

/// The marks of a row at its instant jdUT at the site: Jupiter's and the
/// Sun's altitudes, the twilight band and whether it is observable (Jupiter
/// above kObservableJupiterAbove, the Sun below kObservableSunBelow), as
/// every row of the night takes them; the other fields left as they are.
void markRowAt(EventRow& row, double jdUT, const Site& site);

/// Jupiter's geometric altitude above the horizon of the site, degrees, at
/// the UT instant jdUT: its right ascension and declination by the rising
/// routine's low-precision model (horizon.h) for the instant itself, the
/// sidereal time of the instant. No refraction, no parallax. NaN when the
/// model gives no place (dates tens of thousands of years away) or an input
/// is not finite.
double jupiterAltitudeAt(double jdUT, const Site& site);

/// The Sun's geometric altitude above the horizon of the site, degrees, at
/// the UT instant jdUT, by the twilight routine's Sun model (twilight.h).
/// That routine takes the Sun's place at 0h UT of a date; here the altitude
/// of the instant is computed with the place of 0h of the day before, of the
/// day and of the day after, and interpolated to the instant over those
/// three days (three-point interpolation), so it follows the Sun's motion
/// through the day (exact at 0h UT, within about 0.001 degree elsewhere).
/// NaN when an input is not finite.
double sunAltitudeAt(double jdUT, const Site& site);

}  // namespace tavrel::eph
