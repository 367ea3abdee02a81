#include "ephemeris/rare_sights.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "ephemeris/angles.h"
#include "ephemeris/central_meridian.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/jupiter_geometry.h"

namespace tavrel::eph {

namespace {

constexpr double kSecondsPerDay = 86400;
/// The span is searched from a day before to a day after, so that a sight
/// in progress at either end is whole (none lasts a day).
constexpr double kPadDays = 1;
/// The stretch of time one table of places covers, days.
constexpr double kTableDays = 1;
/// How often the caller hears of the progress, days of the span.
constexpr double kProgressDays = 10;

/// The four tests of a satellite and the fifth, its shadow over the spot.
enum Test : std::size_t { Transit, Occultation, ShadowTransit, Eclipse, OverSpot, kTests };

/// The satellites' mean distances from Jupiter, radii, and mean motions,
/// degrees a day (E5's); their greatest speed on the sky, radii a day, with
/// a tenth to spare for the eccentricities, the light-time shifts and the
/// viewers' motion (a few thousandths).
constexpr std::array<double, 4> kOrbitRadii = {5.905, 9.397, 14.99, 26.36};
constexpr std::array<double, 4> kMeanMotionDegreesPerDay = {203.488955790, 101.374724735,
                                                            50.317609207, 21.571071177};
/// "Without satellites" as J. Meeus counts a satellite hidden behind the
/// disk or in the shadow (Astronomical Algorithms, 2nd ed., 1998, ch. 44,
/// the test that follows the satellites' apparent coordinates): its centre
/// inside X^2 + (kMeeusYFactor Y)^2 = 1, X and Y in the satellite theory's
/// unit of length (kE5JupiterRadiusKm, 71 398 km), seen from the Earth for
/// the occultation and from the Sun for the eclipse. That circle is a
/// little smaller than the outline of jupiter_geometry.h (IAU radius 71 492
/// km, polar ratio 0.9351 at the viewer's declination), and on a grazing
/// passage of Callisto the difference is minutes (the lists' README).
constexpr double kMeeusYFactor = 1.071374;
/// IAU radii in one radius of the theory.
constexpr double kTheoryRadiusInIauRadii = kE5JupiterRadiusKm / kJupiterRadiusKm;

/// Meeus's test as a margin, negative exactly when it holds: X, Y the
/// offsets from Jupiter's centre (IAU radii), depth the distance beyond
/// the planet from the viewer (radii; the test holds only beyond it).
double meeusHiddenMargin(double X, double Y, double depth) {
    const double x = X / kTheoryRadiusInIauRadii;
    const double y = kMeeusYFactor * Y / kTheoryRadiusInIauRadii;
    const double margin = x * x + y * y - 1;
    // Sunward or earthward the depth changes sign only far from the disk:
    // no less than 1 there, continuous for the root finder.
    return depth > 0 ? margin : std::fmax(margin, 1.0);
}

/// The Y of the satellite in Jupiter's shadow seen from the Sun, IAU radii:
/// SatelliteView::inShadow gives it over the outline's polar semi-axis at
/// the Sun's jovicentric declination (jupiter_geometry.h).
double shadowY(const SatelliteView& v, double sunDeclinationDeg) {
    return v.inShadow[1] * outlinePolarRadius(sunDeclinationDeg);
}

double speedRadiiPerDay(std::size_t sat) {
    return 1.1 * kOrbitRadii[sat] * kMeanMotionDegreesPerDay[sat] * kPi / 180;
}
/// The spot's greatest speed across the disk, radii a day: 121 / 126 of a
/// radius times System II's rotation (870.27 degrees a day), doubled for
/// the shadow's foreshortened motion near the limb.
constexpr double kSpotSpeedRadiiPerDay = 2 * (121.0 / 126) * 870.27 * kPi / 180;
/// Where the views draw the spot, taken to equatorial radii: the planet
/// view puts the ellipse's centre 133 + 121 cos(theta) across and 175 down
/// (cos theta is SpotGeometry::offset), the disk's centre at (134, 129),
/// its equatorial radius 126.
constexpr double kViewRadius = 126;
constexpr double kViewSpotTrackHalfWidth = 121;
constexpr double kViewSpotDown = 175 - 129;
constexpr double kViewSpotLeft = 134 - 133;
/// Each test holds inside the outline of its offsets (in units of the
/// outline, transits on the lit part of it); this much outside it is room
/// for the light-time and perspective differences between the tests'
/// offsets and their exact boundaries.
constexpr double kOutlineSlack = 1.02;

/// The spot's place on the disk as the views draw it, radii.
struct SpotPlace {
    double X = 0, Y = 0;
    double facing = 0;  ///< sin theta: positive on the hemisphere turned to the Earth
};

/// The sky at one dynamical instant.
struct Sample {
    double tt = 0;
    SatelliteScene scene;
    std::array<std::array<bool, kTests>, 4> holds{};
    std::array<std::array<double, kTests>, 4> margin{};
    /// A lower bound of each satellite's distance from the region where its
    /// test holds, radii (0 inside it); for OverSpot, the shadow's distance
    /// from the circle about the spot.
    std::array<std::array<double, kTests>, 4> distance{};
};

double utOfTT(double tt) {
    const double first = espenakMeeusDeltaTForJulianDay(tt);
    return tt - espenakMeeusDeltaTForJulianDay(tt - first / kSecondsPerDay) / kSecondsPerDay;
}
double ttOfUT(double ut) {
    return ut + espenakMeeusDeltaTForJulianDay(ut) / kSecondsPerDay;
}

/// The distance, a lower bound in radii, of an offset in units of the
/// outline (onDisk, shadowOnDisk, inShadow) and a depth beyond the region's
/// side (positive: on the wrong side of the planet) from the region: the
/// outline's units stretch lengths along the axis by at most 1 / the polar
/// ratio.
double regionDistance(const std::array<double, 2>& offset, double wrongSide) {
    const double across = std::fmax(std::hypot(offset[0], offset[1]) - kOutlineSlack, 0.0);
    return kJupiterPolarRatio * std::hypot(across, std::fmax(wrongSide, 0.0));
}

/// The sky, with one table of the planets' places at a time.
class Sky {
  public:
    Sky(const RareSearch& search, bool withSpot) : search_(search), withSpot_(withSpot) {
        if (search.spotDrift) {
            const SpotMeasurement& m = *search.spotDrift;
            measuredUT_ = GiornoGiuliano(m.day, m.month, m.year);
        }
    }

    /// The sky at tt from the table, made afresh when tt is outside it.
    /// False when the places are out of range.
    bool tabulated(double tt, Sample& out) {
        if (!table_ || tt < table_->earthFirstJD || tt > tableEnd_) {
            // From a step before, for the contacts of the step that ends
            // at tt.
            constexpr double kBefore = kRareScanSeconds / kSecondsPerDay;
            table_ = tabulatePlaces(tt - kBefore, tt + kTableDays);
            tableEnd_ = tt + kTableDays;
            if (!table_) return false;
        }
        fill(tt, interpolatePlaces(*table_, tt), out);
        return true;
    }
    /// The sky at tt from ERFA directly, for an instant far from the table.
    bool direct(double tt, Sample& out) {
        const auto places = jupiterPlaces(tt);
        if (!places) return false;
        fill(tt, *places, out);
        return true;
    }

  private:
    SpotPlace spotAt(double tt) const {
        double longitude = search_.spotLongitude;
        if (search_.spotDrift) {
            const auto drifted = driftedLongitude(*search_.spotDrift, utOfTT(tt) - measuredUT_);
            longitude = drifted ? *drifted : std::numeric_limits<double>::quiet_NaN();
        }
        const double d = tt - kJ2000;
        const SpotGeometry g = spotGeometry(centralMeridian(d, jupiterPlace(d)), longitude);
        return {(kViewSpotTrackHalfWidth * g.offset - kViewSpotLeft) / kViewRadius,
                -kViewSpotDown / kViewRadius, std::sin(g.theta * kPi / 180)};
    }

    void fill(double tt, const JupiterPlaces& places, Sample& out) const {
        out.tt = tt;
        out.scene = satelliteScene(tt, places, withSpot_);
        const SpotPlace spot = withSpot_ ? spotAt(tt) : SpotPlace{};
        for (std::size_t i = 0; i < 4; ++i) {
            const SatelliteView& v = out.scene.satellite[i];
            auto& holds = out.holds[i];
            auto& margin = out.margin[i];
            auto& distance = out.distance[i];
            // Transits and shadows as the night's table times them; behind
            // the disk and in the shadow by Meeus's test, as the lists of
            // the decades count them.
            margin[Transit] = v.transitMargin;
            margin[Occultation] = meeusHiddenMargin(v.X, v.Y, v.Z);
            margin[ShadowTransit] = v.shadowTransitMargin;
            margin[Eclipse] =
                meeusHiddenMargin(v.inShadow[0], shadowY(v, out.scene.sunDeclination), v.Zs);
            holds[Transit] = v.transit;
            holds[Occultation] = margin[Occultation] < 0;
            holds[ShadowTransit] = v.shadowTransit;
            holds[Eclipse] = margin[Eclipse] < 0;
            distance[Transit] = v.transit ? 0 : regionDistance(v.onDisk, v.Z);
            // Meeus's circle lies inside the outline: the distance to the
            // outline's region is no more than the distance to his.
            distance[Occultation] = holds[Occultation] ? 0 : regionDistance(v.onDisk, -v.Z);
            distance[ShadowTransit] = v.shadowTransit ? 0 : regionDistance(v.shadowOnDisk, v.Zs);
            distance[Eclipse] = holds[Eclipse] ? 0 : regionDistance(v.inShadow, -v.Zs);
            // Over the spot: the shadow on the disk, the spot facing the
            // Earth, the shadow's centre within the stated distance of it.
            const double apart = v.hasShadowPoint && withSpot_
                                     ? std::hypot(v.shadowSeenX - spot.X, v.shadowSeenY - spot.Y)
                                     : 10.0;
            const double fromCircle = apart - kShadowOverSpotRadii;
            holds[OverSpot] = v.shadowTransit && spot.facing > 0 && fromCircle < 0;
            margin[OverSpot] =
                std::fmax(std::fmax(v.shadowTransitMargin, -spot.facing), fromCircle);
            // Off the disk, the shadow is at least as far from the spot
            // as from the disk.
            distance[OverSpot] =
                v.shadowTransit ? std::fmax(fromCircle, 0.0) : distance[ShadowTransit];
        }
    }

    const RareSearch& search_;
    bool withSpot_;
    double measuredUT_ = 0;
    std::optional<PlacesTable> table_;
    double tableEnd_ = 0;
};

/// One change of one test.
struct Contact {
    double tt = 0;
    std::size_t satellite = 0;
    std::size_t test = 0;
    bool begins = false;
};

/// The sights open at a moment and the sweep that opens and closes them.
class Sweep {
  public:
    Sweep(const RareSearch& search, const RareCallbacks& callbacks)
        : search_(search), callbacks_(callbacks) {}

    /// The tests' states at the first sample: sights already in progress
    /// began before the span and are not reported.
    void start(const Sample& s) {
        holds_ = s.holds;
        for (std::size_t kind = 0; kind < 4; ++kind) {
            for (std::size_t sat = 0; sat < 4; ++sat) {
                const bool on = holdsNow(kind, sat);
                open_[kind][sat] = {on, std::numeric_limits<double>::quiet_NaN(), {}};
            }
        }
    }

    /// Applies the contacts (in time order), then the states of the sample
    /// that ends the step, at its instant.
    void apply(std::vector<Contact>& contacts, const Sample& end) {
        std::sort(contacts.begin(), contacts.end(),
                  [](const Contact& a, const Contact& b) { return a.tt < b.tt; });
        for (const Contact& c : contacts) {
            holds_[c.satellite][c.test] = c.begins;
            update(c.tt);
        }
        holds_ = end.holds;
        update(end.tt);
    }

  private:
    struct Open {
        bool on = false;
        double startTT = 0;  ///< NaN: in progress at the first sample
        std::array<bool, 4> satellites{};
    };

    int shadowsOnDisk() const {
        int n = 0;
        for (const auto& h : holds_) n += h[ShadowTransit] ? 1 : 0;
        return n;
    }
    bool allHidden() const {
        return std::all_of(holds_.begin(), holds_.end(), [](const auto& h) {
            return h[Transit] || h[Occultation] || h[Eclipse];
        });
    }
    /// Whether sight `kind` holds now: for ShadowOverSpot, that of
    /// satellite `sat` (the others use slot 0).
    bool holdsNow(std::size_t kind, std::size_t sat) const {
        switch (static_cast<RareKind>(kind)) {
            case RareKind::DoubleShadowTransit:
                return sat == 0 && shadowsOnDisk() >= 2;
            case RareKind::TripleShadowTransit:
                return sat == 0 && shadowsOnDisk() >= 3;
            case RareKind::NoSatellites:
                return sat == 0 && allHidden();
            case RareKind::ShadowOverSpot:
                return holds_[sat][OverSpot];
        }
        return false;
    }

    void update(double tt) {
        for (std::size_t kind = 0; kind < 4; ++kind) {
            if (!search_.kinds[kind]) continue;
            for (std::size_t sat = 0; sat < 4; ++sat) {
                Open& o = open_[kind][sat];
                const bool on = holdsNow(kind, sat);
                if (on && !o.on) o = {true, tt, {}};
                if (o.on) note(kind, sat, o);
                if (!on && o.on) {
                    o.on = false;
                    close(kind, o, tt);
                }
            }
        }
    }
    void note(std::size_t kind, std::size_t sat, Open& o) const {
        for (std::size_t i = 0; i < 4; ++i) {
            const bool involved = static_cast<RareKind>(kind) == RareKind::ShadowOverSpot
                                      ? i == sat
                                      : static_cast<RareKind>(kind) == RareKind::NoSatellites ||
                                            holds_[i][ShadowTransit];
            o.satellites[i] = o.satellites[i] || involved;
        }
    }
    void close(std::size_t kind, const Open& o, double endTT) const {
        if (std::isnan(o.startTT) || !callbacks_.sight) return;
        RareSight s;
        s.kind = static_cast<RareKind>(kind);
        s.satellites = o.satellites;
        s.startUT = utOfTT(o.startTT);
        if (!(s.startUT >= search_.fromUT && s.startUT < search_.toUT)) return;
        s.endUT = utOfTT(endTT);
        const double middleTT = 0.5 * (o.startTT + endTT);
        s.middleUT = utOfTT(middleTT);
        s.durationMinutes = (endTT - o.startTT) * 1440;
        s.deltaTSeconds = (middleTT - s.middleUT) * kSecondsPerDay;
        callbacks_.sight(s);
    }

    const RareSearch& search_;
    const RareCallbacks& callbacks_;
    std::array<std::array<bool, kTests>, 4> holds_{};
    std::array<std::array<Open, 4>, 4> open_{};
};

/// The instant in (lo, hi] at which test `test` of satellite `sat` takes the
/// value it has at hi, within kRareToleranceSeconds: false position on the
/// test's margin with the Illinois modification, halving past kFalsiSteps.
double refine(Sky& sky, Sample lo, Sample hi, std::size_t sat, std::size_t test) {
    constexpr double kClose = kRareToleranceSeconds / kSecondsPerDay;
    constexpr int kFalsiSteps = 30;
    double fLo = lo.margin[sat][test], fHi = hi.margin[sat][test];
    const bool target = hi.holds[sat][test];
    int moved = 0;
    Sample m;
    for (int step = 1; hi.tt - lo.tt > kClose; ++step) {
        double t = step <= kFalsiSteps && std::isfinite(fLo) && std::isfinite(fHi) && fHi != fLo
                       ? (lo.tt * fHi - hi.tt * fLo) / (fHi - fLo)
                       : 0.5 * (lo.tt + hi.tt);
        const double guard = kClose / 4;
        if (!(t > lo.tt + guard)) t = lo.tt + guard;
        if (!(t < hi.tt - guard)) t = hi.tt - guard;
        if (!sky.tabulated(t, m)) break;
        if (m.holds[sat][test] == target) {
            hi = m;
            fHi = m.margin[sat][test];
            if (moved > 0) fLo /= 2;
            moved = 1;
        } else {
            lo = m;
            fLo = m.margin[sat][test];
            if (moved < 0) fHi /= 2;
            moved = -1;
        }
    }
    return hi.tt;
}

/// Whether test `test` of satellite `sat`, not holding at either end of a
/// step of `days`, could have begun and ended in between: whether its path,
/// at its greatest speed, can reach the test's region from both ends.
bool mayChangeUnseen(const Sample& a, const Sample& b, std::size_t sat, std::size_t test,
                     double days) {
    if (a.holds[sat][test] || b.holds[sat][test]) return false;
    if (test == OverSpot) {
        // Without the shadow on the disk at either end, the shadow
        // transit's own test answers.
        if (!a.holds[sat][ShadowTransit] && !b.holds[sat][ShadowTransit]) return false;
        return a.distance[sat][test] + b.distance[sat][test] <=
               (speedRadiiPerDay(sat) + kSpotSpeedRadiiPerDay) * days;
    }
    return a.distance[sat][test] + b.distance[sat][test] <= speedRadiiPerDay(sat) * days;
}

/// The scan of a span.
class Scan {
  public:
    Scan(const RareSearch& search, const RareCallbacks& callbacks)
        : search_(search),
          callbacks_(callbacks),
          withSpot_(search.kinds[static_cast<std::size_t>(RareKind::ShadowOverSpot)]),
          sky_(search, withSpot_),
          sweep_(search, callbacks) {}

    RareStatus run(double ttFrom, double ttTo) {
        Sample now;
        if (!sky_.tabulated(ttFrom, now)) return RareStatus::OutOfRange;
        sweep_.start(now);
        bool nowTabulated = true;
        double nextProgress = ttFrom;
        constexpr double kStepDays = kRareScanSeconds / kSecondsPerDay;
        while (now.tt < ttTo) {
            if (now.tt >= nextProgress) {
                nextProgress += kProgressDays;
                if (callbacks_.proceed && !callbacks_.proceed((now.tt - ttFrom) / (ttTo - ttFrom)))
                    return RareStatus::Stopped;
            }
            const double jump = jumpDays(now);
            if (jump > kStepDays) {
                // Nothing asked for can begin before now + jump: no test's
                // change there matters, and the states are read afresh.
                Sample landing;
                if (!sky_.direct(std::fmin(now.tt + jump, ttTo), landing))
                    return RareStatus::OutOfRange;
                std::vector<Contact> none;
                sweep_.apply(none, landing);
                now = landing;
                nowTabulated = false;
                continue;
            }
            // A landing's sky, from ERFA directly, is taken again from the
            // table the step's refinements read.
            if (!nowTabulated && !sky_.tabulated(now.tt, now)) return RareStatus::OutOfRange;
            Sample next;
            if (!sky_.tabulated(now.tt + kStepDays, next)) return RareStatus::OutOfRange;
            contacts_.clear();
            between(now, next);
            sweep_.apply(contacts_, next);
            now = next;
            nowTabulated = true;
        }
        return RareStatus::Ok;
    }

  private:
    /// How far ahead nothing asked for can begin, days: for each kind, the
    /// k-th soonest of the satellites' earliest times to reach their tests'
    /// regions (a sight of k satellites cannot begin before it).
    double jumpDays(const Sample& s) const {
        std::array<double, 4> shadow{}, hidden{};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& d = s.distance[i];
            const double v = speedRadiiPerDay(i);
            shadow[i] = d[ShadowTransit] / v;
            hidden[i] = std::fmin(std::fmin(d[Transit], d[Occultation]), d[Eclipse]) / v;
        }
        std::sort(shadow.begin(), shadow.end());
        std::sort(hidden.begin(), hidden.end());
        double jump = std::numeric_limits<double>::infinity();
        const auto asked = [&](RareKind k) { return search_.kinds[static_cast<std::size_t>(k)]; };
        if (asked(RareKind::DoubleShadowTransit)) jump = std::fmin(jump, shadow[1]);
        if (asked(RareKind::TripleShadowTransit)) jump = std::fmin(jump, shadow[2]);
        if (asked(RareKind::NoSatellites)) jump = std::fmin(jump, hidden[3]);
        if (asked(RareKind::ShadowOverSpot)) jump = std::fmin(jump, shadow[0]);
        return jump;
    }

    /// The contacts in (a, b], halving where a test could have begun and
    /// ended unseen, down to kRareShortestSeconds.
    void between(const Sample& a, const Sample& b) {
        const double days = b.tt - a.tt;
        const std::size_t tests = withSpot_ ? kTests : OverSpot;
        bool split = false;
        for (std::size_t sat = 0; sat < 4 && !split; ++sat) {
            for (std::size_t test = 0; test < tests && !split; ++test)
                split = mayChangeUnseen(a, b, sat, test, days);
        }
        if (split && days * kSecondsPerDay > kRareShortestSeconds) {
            Sample mid;
            if (sky_.tabulated(0.5 * (a.tt + b.tt), mid)) {
                between(a, mid);
                between(mid, b);
                return;
            }
        }
        for (std::size_t sat = 0; sat < 4; ++sat) {
            for (std::size_t test = 0; test < tests; ++test) {
                if (a.holds[sat][test] != b.holds[sat][test])
                    contacts_.push_back(
                        {refine(sky_, a, b, sat, test), sat, test, b.holds[sat][test]});
            }
        }
    }

    const RareSearch& search_;
    const RareCallbacks& callbacks_;
    bool withSpot_;
    Sky sky_;
    Sweep sweep_;
    std::vector<Contact> contacts_;
};

bool finiteSearch(const RareSearch& s) {
    if (!std::isfinite(s.fromUT) || !std::isfinite(s.toUT) || !(s.fromUT < s.toUT)) return false;
    if (std::none_of(s.kinds.begin(), s.kinds.end(), [](bool k) { return k; })) return false;
    if (!s.kinds[static_cast<std::size_t>(RareKind::ShadowOverSpot)]) return true;
    if (!std::isfinite(s.spotLongitude)) return false;
    if (!s.spotDrift) return true;
    const SpotMeasurement& m = *s.spotDrift;
    return std::isfinite(m.day) && std::isfinite(m.month) && std::isfinite(m.year) &&
           std::isfinite(m.longitude) && std::isfinite(m.driftPerMonth);
}

}  // namespace

RareStatus findRareSights(const RareSearch& search, const RareCallbacks& callbacks) {
    if (!finiteSearch(search)) return RareStatus::InvalidInput;
    const double ttFrom = ttOfUT(search.fromUT - kPadDays);
    const double ttTo = ttOfUT(search.toUT + kPadDays);
    if (!inPreciseRange(ttFrom) || !inPreciseRange(ttTo + kTableDays))
        return RareStatus::OutOfRange;
    Scan scan(search, callbacks);
    return scan.run(ttFrom, ttTo);
}

YearSpan spanOfYears(int firstYear, int lastYear) {
    return {GiornoGiuliano(1, 1, firstYear),
            GiornoGiuliano(1, 1, static_cast<double>(lastYear) + 1)};
}

}  // namespace tavrel::eph
