#include "ephemeris/events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "ephemeris/angles.h"
#include "ephemeris/central_meridian.h"
#include "ephemeris/horizon.h"
#include "ephemeris/horizon_steps.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/jupiter_geometry.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/precise_events.h"
#include "ephemeris/satellites.h"
#include "ephemeris/site.h"
#include "ephemeris/tempom.h"
#include "ephemeris/time_reference.h"

namespace tavrel::eph {

namespace {

using horizon_steps::interpolate3;
using horizon_steps::siderealDegrees;
using horizon_steps::subtract360Once;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// The stepping of the theory and the length of the night, seconds.
constexpr int kStepSeconds = 60;
constexpr int kNightSeconds = 86400;
/// Civil noon, hours: the clock time from which the night's instants are
/// counted.
constexpr double kNoonHour = 12;
/// The four satellite tests, in the order of EventKind.
constexpr int kSatelliteKinds = 4;

std::size_t slot(int i) {
    return static_cast<std::size_t>(i);
}
std::size_t slot(EventKind kind) {
    return static_cast<std::size_t>(kind);
}

/// The four tests of every satellite at one instant.
struct Snapshot {
    std::array<std::array<bool, kEventSatellites>, kSatelliteKinds> on{};  ///< [kind][satellite]
    bool test(EventKind kind, int satellite) const { return on[slot(kind)][slot(satellite)]; }
};

/// The night: the request and the evaluation of the tests at a second.
class Night {
  public:
    explicit Night(const NightRequest& request) : r_(request) {}

    const NightRequest& request() const { return r_; }

    /// The views' tests at s seconds after noon (s may lie outside the
    /// night).
    Snapshot at(int s) const {
        Snapshot snap;
        const double minutes = minutesAfterCivilNoon(s);
        // The satellites as the planet view computes them: De to 15
        // significant digits, as its box gives it back.
        const JupiterForSatellites jup =
            PosizioniJupiter(r_.day, r_.month, r_.year, kNoonHour, minutes, r_.fuso);
        const double deUsed = deUsedFifteenDigits(jup.De);
        const SatelliteSet sat = PosizioniSatelliti(jup, deUsed);
        const ShadowSet shadow = shadowOffsets(jup, sat, deUsed);
        for (std::size_t i = 0; i < kEventSatellites; ++i) {
            const double u = sat.u[i], X = sat.X[i], Y = sat.Y[i];
            snap.on[slot(EventKind::Transit)][i] = inTransit(u, X, Y);
            snap.on[slot(EventKind::ShadowTransit)][i] =
                shadowOnDisk(u, shadow.Xs[i], shadow.Ys[i]);
            snap.on[slot(EventKind::Eclipse)][i] = eclipsed(u, X, Y, sat.w[i], jup.psi);
            snap.on[slot(EventKind::Occultation)][i] = occulted(u, X, Y);
        }
        return snap;
    }

    /// The spot's angle theta at s seconds after noon, as the planet view
    /// places it: dynamical time, the central meridian to two decimals and
    /// folded as the `MC` step folds it.
    double theta(int s) const {
        const GiornoJ2000 jd = GiornoGiulianoJ2000(r_.day, r_.month, r_.year, kNoonHour,
                                                   minutesAfterCivilNoon(s), r_.fuso, r_.deltaT);
        const double CM = foldCentralMeridian(centralMeridian(jd.d, jupiterPlace(jd.d)));
        return spotGeometry(CM, r_.spotLongitude).theta;
    }

    /// The UT Julian Day of s seconds after noon, as the satellite theory
    /// forms it.
    double jdAt(int s) const { return nightJulianDay(r_, s); }

  private:
    /// The clock's minutes from the date's civil noon to s seconds after the
    /// night's noon (s / 60 exactly for a night from civil noon).
    double minutesAfterCivilNoon(int s) const {
        return (r_.noonMinute - kCivilNoonMinute) + s / 60.0;
    }

    NightRequest r_;
};

/// The first second in (lo, hi] at which `test` holds, given that it does not
/// hold at lo and holds at hi.
template <typename Test>
int firstSecond(int lo, int hi, const Test& test) {
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (test(mid)) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return hi;
}

/// The spot passes the central meridian between two samples of theta: from
/// above 90 to 90 or below, without the jump from 0 to 360 at the right limb.
bool spotCrosses(double thetaBefore, double thetaAfter) {
    return !spotPastMeridian(thetaBefore) && spotPastMeridian(thetaAfter) &&
           thetaBefore - thetaAfter < 180;
}

struct Found {
    int second;
    EventKind kind;
    int satellite;
    bool begins;
    /// The instant, Julian Day UT, where it is known more finely than the
    /// second (the precise theory's contacts); NaN: the second's.
    double jdUT = kNaN;
};

/// Every change of a satellite test of the views' theory in (0, 86400].
void findSatelliteChanges(const Night& night, std::vector<Found>& found) {
    Snapshot before = night.at(0);
    for (int lo = 0; lo < kNightSeconds; lo += kStepSeconds) {
        const int hi = lo + kStepSeconds;
        const Snapshot after = night.at(hi);
        for (int k = 0; k < kSatelliteKinds; ++k) {
            const auto kind = static_cast<EventKind>(k);
            for (int i = 0; i < kEventSatellites; ++i) {
                const bool now = after.test(kind, i);
                if (now == before.test(kind, i)) continue;
                const int s =
                    firstSecond(lo, hi, [&](int t) { return night.at(t).test(kind, i) == now; });
                found.push_back({s, kind, i, now});
            }
        }
        before = after;
    }
}

/// The stepping of the spot's search, seconds. The spot's angle theta falls
/// with System II's rotation, 360 degrees in 9 h 55 min 40.6 s, 72.5 degrees
/// in two hours; its passage (theta down through 90) and its jump from 0 to
/// 360 at the right limb are 90 degrees apart. So a step holds at most one
/// change of spotPastMeridian, and finds every passage a scan minute by
/// minute would.
constexpr int kSpotStepSeconds = 2 * 3600;
static_assert(kNightSeconds % kSpotStepSeconds == 0, "the steps tile the night");

/// The first second in (lo, hi] at which the spot is past the meridian,
/// given that it is not at lo and is at hi, theta falling through the step
/// from thetaLo to thetaHi. Theta falls almost uniformly (the light time
/// changes by seconds a day, the rounding of the central meridian is half a
/// second of rotation): the straight line through the two ends meets 90
/// within a second or two of the passage, and the search steps from there
/// to the first second past it.
int spotPassageSecond(const Night& night, int lo, double thetaLo, int hi, double thetaHi) {
    const auto past = [&night](int t) { return spotPastMeridian(night.theta(t)); };
    const double fraction = (thetaLo - kSpotOnMeridianTheta) / (thetaLo - thetaHi);
    int s = std::clamp(lo + static_cast<int>(std::ceil(fraction * (hi - lo))), lo + 1, hi);
    if (past(s)) {
        while (s - 1 > lo && past(s - 1)) --s;
    } else {
        while (s < hi && !past(s)) ++s;
    }
    return s;
}

/// Every passage of the spot across the central meridian in (0, 86400].
void findSpotPassages(const Night& night, std::vector<Found>& found) {
    double before = night.theta(0);
    for (int lo = 0; lo < kNightSeconds; lo += kSpotStepSeconds) {
        const int hi = lo + kSpotStepSeconds;
        const double after = night.theta(hi);
        if (spotCrosses(before, after)) {
            const int s = spotPassageSecond(night, lo, before, hi, after);
            found.push_back({s, EventKind::SpotOnMeridian, kNoSatellite, false});
        }
        before = after;
    }
}

/// Drops the pairs where the satellite passes from the planet's shadow to
/// behind the disk, or from behind the disk into the shadow, within a second:
/// it stays hidden and the observer sees neither change.
void dropHiddenHandovers(std::vector<Found>& found) {
    std::vector<bool> drop(found.size(), false);
    for (std::size_t a = 0; a < found.size(); ++a) {
        for (std::size_t b = 0; b < found.size(); ++b) {
            const Found& x = found[a];
            const Found& y = found[b];
            if (drop[a] || drop[b] || x.satellite != y.satellite) continue;
            // x ends, y starts: eclipse -> occultation or occultation -> eclipse.
            const bool handover =
                (x.kind == EventKind::Eclipse && y.kind == EventKind::Occultation) ||
                (x.kind == EventKind::Occultation && y.kind == EventKind::Eclipse);
            if (handover && !x.begins && y.begins && std::abs(x.second - y.second) <= 1) {
                drop[a] = drop[b] = true;
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t a = 0; a < found.size(); ++a) {
        if (!drop[a]) found[kept++] = found[a];
    }
    found.resize(kept);
}

/// The latest start of a night, minutes after midnight of its date: mean
/// noon at 180° W on the summer time clock.
constexpr int kLastNoonMinute = 26 * 60;

bool finiteRequest(const NightRequest& r) {
    for (double v :
         {r.day, r.month, r.year, static_cast<double>(r.fuso), r.site.longGradi, r.site.longPrimi,
          r.site.latGradi, r.site.latPrimi, r.spotLongitude, r.deltaT}) {
        if (!std::isfinite(v)) return false;
    }
    return r.noonMinute >= 0 && r.noonMinute <= kLastNoonMinute;
}

/// The civil date `dayOffset` days after the night's date, in the request's
/// reference, read at its noon (far from a change of date).
DateTimeBoxes civilDate(const NightRequest& r, int dayOffset) {
    const double hourUT = universalHour(kNoonHour, r.fuso);
    double month = r.month, year = r.year;
    return TEMPOM(0, r.day + dayOffset + hourUT / 24, month, year, hourUT, 0, r.fuso,
                  referenceOffsetDays(r.fuso));
}

}  // namespace

int nightStartMinute(const Site& site, float fuso) {
    const double longitude = siteLongitude(site);
    if (!std::isfinite(longitude) || !std::isfinite(fuso)) return kCivilNoonMinute;
    // The longitude in -180..180, and the site's mean noon in Universal Time.
    const double east = longitude - 360 * std::floor((longitude + 180) / 360);
    const double noonUT = kNoonHour - east / 15;
    // The reference's clock runs 1 + fuso hours ahead of Universal Time, its
    // standard time an hour less in summer time.
    constexpr float kSummerTime = 1;
    const double ahead = hoursAheadOfUniversalTime(fuso);
    const double standardAhead = fuso == kSummerTime ? ahead - 1 : ahead;
    if (std::fabs(noonUT + standardAhead - kNoonHour) <= 1) return kCivilNoonMinute;
    const double minute = std::floor((noonUT + ahead) * 60 + 0.5);
    return static_cast<int>(std::clamp(minute, 0.0, static_cast<double>(kLastNoonMinute)));
}

EventClock eventClock(const NightRequest& request, int secondsAfterNoon) {
    const int seconds = std::clamp(secondsAfterNoon, 0, kNightSeconds);
    // Minutes from the night's noon, half a minute up; then minutes from the
    // date's midnight, which pass 1440 after midnight.
    const int minutes = (seconds + 30) / 60 + std::clamp(request.noonMinute, 0, kLastNoonMinute);
    const int ofDay = minutes % 1440;
    const DateTimeBoxes date = civilDate(request, minutes / 1440);
    return EventClock{date.giorno, date.mese, date.anno, ofDay / 60, ofDay % 60};
}

double jupiterAltitudeAt(double jdUT, const Site& site) {
    const double lambdaS = siteLongitude(site);
    const double phi = toRadians(siteLatitude(site));
    if (!std::isfinite(jdUT) || !std::isfinite(lambdaS) || !std::isfinite(phi)) return kNaN;
    // The place for the instant itself; the sidereal time of the instant,
    // counted from 0h UT of its date.
    const JupiterHorizonPlace place = jupiterHorizonPlace(jdUT);
    if (!place.valid) return kNaN;
    const double jd0 = std::floor(jdUT - 0.5) + 0.5;
    const double T0 = (jd0 - 2415020) / 36525;
    const double theta = siderealDegrees(T0, (jdUT - jd0) * 24);
    const double H = subtract360Once(theta + lambdaS - place.alpha);
    const double h = altitudeDegrees(phi, toRadians(place.delta), H);
    return std::isfinite(h) ? h : kNaN;
}

double sunAltitudeAt(double jdUT, const Site& site) {
    if (!std::isfinite(jdUT) || !std::isfinite(siteLongitude(site)) ||
        !std::isfinite(siteLatitude(site))) {
        return kNaN;
    }
    // Sole takes a civil date and a clock time; in Universal Time (fuso -1)
    // the clock time is the UT hour. A day number counted from a fixed month
    // names any date: GiornoGiuliano adds the day number as it is.
    constexpr float kUniversalTime = -1.0f;
    constexpr double kMonth = 3, kYear = 2000;  // March: no January/February shift
    const double jd0 = std::floor(jdUT - 0.5) + 0.5;
    const double day = jd0 - GiornoGiuliano(0, kMonth, kYear);
    const double hours = (jdUT - jd0) * 24;
    // The same instant with the Sun's place of 0h of the day before, the day
    // and the day after.
    const double h1 = Sole(day - 1, kMonth, kYear, hours + 24, 0, site, kUniversalTime);
    const double h2 = Sole(day, kMonth, kYear, hours, 0, site, kUniversalTime);
    const double h3 = Sole(day + 1, kMonth, kYear, hours - 24, 0, site, kUniversalTime);
    const double h = interpolate3(h1, h2, h3, hours / 24);
    return std::isfinite(h) ? h : kNaN;
}

bool observableAltitudes(double jupiterAltitude, double sunAltitude) {
    return jupiterAltitude > kObservableJupiterAbove && sunAltitude < kObservableSunBelow;
}

double nightJulianDay(const NightRequest& request, int secondsAfterNoon) {
    const double minutesAfterCivilNoon =
        (request.noonMinute - kCivilNoonMinute) + secondsAfterNoon / 60.0;
    return GiornoGiuliano(request.day, request.month, request.year,
                          universalHour(kNoonHour, request.fuso), minutesAfterCivilNoon);
}

void markRowAt(EventRow& row, double jdUT, const Site& site) {
    row.jupiterAltitude = jupiterAltitudeAt(jdUT, site);
    row.sunAltitude = sunAltitudeAt(jdUT, site);
    row.band = twilightBand(row.sunAltitude);
    row.observable = observableAltitudes(row.jupiterAltitude, row.sunAltitude);
}

namespace {

/// The rows of the changes found, sorted: at the same second by satellite
/// (the spot last), then in the order of EventKind, ends before starts.
/// `shadowsAt(f)`: how many shadows are on the disk at the change f.
template <typename ShadowCount>
std::vector<EventRow> rowsOf(const Night& night, std::vector<Found> found,
                             const ShadowCount& shadowsAt) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        const auto key = [](const Found& f) {
            const int satellite = f.satellite == kNoSatellite ? kEventSatellites : f.satellite;
            return std::make_tuple(f.second, satellite, static_cast<int>(f.kind), f.begins);
        };
        return key(a) < key(b);
    });
    const Site& site = night.request().site;
    std::vector<EventRow> rows;
    rows.reserve(found.size());
    for (const Found& f : found) {
        EventRow row;
        row.secondsAfterNoon = f.second;
        row.jdUT = std::isnan(f.jdUT) ? night.jdAt(f.second) : f.jdUT;
        row.kind = f.kind;
        row.satellite = f.satellite;
        row.begins = f.begins;
        markRowAt(row, row.jdUT, site);
        row.combination = combination(shadowsAt(f), spotNearMeridian(night.theta(f.second)));
        rows.push_back(row);
    }
    return rows;
}

/// The views' theory: the shadows on the disk at the second of the change
/// and at the second before, so a transit's own start and end count.
std::vector<EventRow> viewsRows(const Night& night, std::vector<Found> found) {
    findSatelliteChanges(night, found);
    dropHiddenHandovers(found);
    return rowsOf(night, std::move(found), [&night](const Found& f) {
        const Snapshot now = night.at(f.second);
        const Snapshot previous = night.at(f.second - 1);
        int shadows = 0;
        for (int i = 0; i < kEventSatellites; ++i) {
            if (now.test(EventKind::ShadowTransit, i) || previous.test(EventKind::ShadowTransit, i))
                ++shadows;
        }
        return shadows;
    });
}

/// Seconds by which a contact's instant, recovered from its Julian Day, may
/// fall short of the instant found (the rounding of a Julian Day near
/// 2.5e6 is some 5e-5 s).
constexpr double kContactSlackSeconds = 1e-3;

/// The precise theory: its contacts the observer sees, each at the first
/// whole second at or after it, and the shadows on the disk by the same
/// theory at that second and the second before (the contact's own shadow
/// counting at its start and end).
NightTable preciseRows(const Night& night, std::vector<Found> found) {
    NightTable table;
    const double jd0 = night.jdAt(0);
    const double deltaTDays = night.request().deltaT / kNightSeconds;
    if (!preciseNightInYears(jd0)) {
        table.status = std::isfinite(jd0) ? NightStatus::OutOfRange : NightStatus::InvalidInput;
        return table;
    }
    // One table of the planets' places for the contacts and for the shadows
    // at the rows' seconds, all of which lie in the night (0 to 86400 s).
    const double deltaT = night.request().deltaT;
    const std::optional<PlacesTable> places = precisePlaces(jd0, 1, deltaT);
    if (!places) {
        table.status = NightStatus::OutOfRange;
        return table;
    }
    const PreciseEvents contacts = preciseEvents(*places, jd0, 1, deltaT);
    if (contacts.status != PreciseStatus::Ok) {
        table.status = contacts.status == PreciseStatus::OutOfRange ? NightStatus::OutOfRange
                                                                    : NightStatus::InvalidInput;
        return table;
    }
    for (const PreciseEvent& e : contacts.events) {
        if (e.hidden) continue;
        const double seconds = (e.jdUT - jd0) * kNightSeconds;
        const int s = std::clamp(static_cast<int>(std::ceil(seconds - kContactSlackSeconds)), 1,
                                 kNightSeconds);
        found.push_back({s, e.kind, e.satellite, e.begins, e.jdUT});
    }
    const auto shadowsOnDisk = [&](int s) {
        std::array<bool, kEventSatellites> on{};
        const double jdTT = night.jdAt(s) + deltaTDays;
        const SatelliteScene scene = satelliteScene(jdTT, interpolatePlaces(*places, jdTT));
        for (std::size_t i = 0; i < on.size(); ++i) on[i] = scene.satellite[i].shadowTransit;
        return on;
    };
    table.rows = rowsOf(night, std::move(found), [&](const Found& f) {
        const auto now = shadowsOnDisk(f.second);
        const auto previous = shadowsOnDisk(f.second - 1);
        int shadows = 0;
        for (int i = 0; i < kEventSatellites; ++i) {
            const bool own = f.kind == EventKind::ShadowTransit && f.satellite == i;
            if (now[slot(i)] || previous[slot(i)] || own) ++shadows;
        }
        return shadows;
    });
    return table;
}

}  // namespace

std::vector<EventRow> nightEvents(const NightRequest& request) {
    return nightEvents(request, SatelliteTheory::Views).rows;
}

NightTable nightEvents(const NightRequest& request, SatelliteTheory theory) {
    NightTable table;
    const Night night(request);
    if (!finiteRequest(request) || !std::isfinite(night.jdAt(0)) ||
        !std::isfinite(night.jdAt(kNightSeconds))) {
        table.status = NightStatus::InvalidInput;
        return table;
    }
    std::vector<Found> found;
    findSpotPassages(night, found);
    if (theory == SatelliteTheory::Precise) return preciseRows(night, std::move(found));
    table.rows = viewsRows(night, std::move(found));
    return table;
}

}  // namespace tavrel::eph
