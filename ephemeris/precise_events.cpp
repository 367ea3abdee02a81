#include "ephemeris/precise_events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <tuple>

#include "ephemeris/angles.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/jupiter_geometry.h"

namespace tavrel::eph {

namespace {

constexpr double kSecondsPerDay = 86400;
// testsOf and the indices in hidingTest follow this order, so a reordering must change all three
// together.
constexpr std::array<EventKind, 4> kKinds = {EventKind::Transit, EventKind::ShadowTransit,
                                             EventKind::Eclipse, EventKind::Occultation};

/// The four tests of one satellite, in the order of kKinds, and their
/// margins (negative exactly when the test holds).
bool testOf(const SatelliteView& v, std::size_t kind) {
    const std::array<bool, 4> tests = {v.transit, v.shadowTransit, v.eclipse, v.occultation};
    return tests[kind];
}
double marginOf(const SatelliteView& v, std::size_t kind) {
    const std::array<double, 4> margins = {v.transitMargin, v.shadowTransitMargin, v.eclipseMargin,
                                           v.occultationMargin};
    return margins[kind];
}

/// The satellites' mean distances from Jupiter, radii, and their mean
/// motions, degrees a day (E5's): over a stretch of time a satellite's
/// offset on the sky departs from the chord between its ends by at most the
/// sagitta of its orbit's arc, a (n t)^2 / 8.
constexpr std::array<double, 4> kOrbitRadii = {5.905, 9.397, 14.99, 26.36};
constexpr std::array<double, 4> kMeanMotionDegreesPerDay = {203.488955790, 101.374724735,
                                                            50.317609207, 21.571071177};
/// The sagitta's bound over a stretch of `seconds`, in units of the outline
/// (over the least polar ratio), twice over for the light-time shifts and
/// the viewers' motion, which bend the path by far less.
double departureFromChord(std::size_t sat, double seconds) {
    const double angle = kMeanMotionDegreesPerDay[sat] * kPi / 180 * seconds / kSecondsPerDay;
    return 2 * kOrbitRadii[sat] * angle * angle / 8 / kJupiterPolarRatio;
}
/// How far inside the outline a test's boundary can lie, in its units: the
/// terminator, 1 - cos 12 degrees at the largest phase angle (0.022), with
/// room for the flattening, for the transit and the shadow transit; the
/// outline itself for the eclipse and the occultation.
constexpr std::array<double, 4> kBoundaryDepth = {0.03, 0.03, 0, 0};

/// Whether test `kind` of satellite `sat`, the same at two samples
/// `seconds` apart, could have changed and changed back in between: whether
/// the satellite's path (within departureFromChord of the chord between its
/// offsets) can reach the band inside the outline where the test changes,
/// on the side of the planet where it can hold.
bool mayChangeUnseen(const SatelliteView& a, const SatelliteView& b, std::size_t sat,
                     std::size_t kind, double seconds) {
    const EventKind k = kKinds[kind];
    const double depthA = k == EventKind::Transit || k == EventKind::Occultation ? a.Z : a.Zs;
    const double depthB = k == EventKind::Transit || k == EventKind::Occultation ? b.Z : b.Zs;
    const bool near = k == EventKind::Transit || k == EventKind::ShadowTransit;
    if (near ? !(depthA < 0 || depthB < 0) : !(depthA > 0 || depthB > 0)) return false;
    const auto offsetOf = [&](const SatelliteView& v) {
        if (k == EventKind::ShadowTransit) return v.shadowOnDisk;
        if (k == EventKind::Eclipse) return v.inShadow;
        return v.onDisk;
    };
    const std::array<double, 2> pa = offsetOf(a), pb = offsetOf(b);
    // The chord's point nearest the centre, and its ends' distances.
    const double dx = pb[0] - pa[0], dy = pb[1] - pa[1];
    const double chord2 = dx * dx + dy * dy;
    const double s =
        chord2 > 0 ? std::fmin(std::fmax(-(pa[0] * dx + pa[1] * dy) / chord2, 0.0), 1.0) : 0.0;
    const double nearest = std::hypot(pa[0] + s * dx, pa[1] + s * dy);
    const double farthest = std::fmax(std::hypot(pa[0], pa[1]), std::hypot(pb[0], pb[1]));
    const double slack = departureFromChord(sat, seconds);
    return nearest - 1 - slack <= 0 && farthest - 1 + slack >= -kBoundaryDepth[kind];
}

/// The sky at one instant of the span.
struct Sample {
    double seconds = 0;  ///< after the start of the span
    SatelliteScene scene;
};

/// The sky seen at `seconds` after the start of the span.
class Sky {
  public:
    Sky(const PlacesTable& table, double ttStart) : table_(table), ttStart_(ttStart) {}

    Sample at(double seconds) const {
        const double jdTT = ttStart_ + seconds / kSecondsPerDay;
        return {seconds, satelliteScene(jdTT, interpolatePlaces(table_, jdTT))};
    }

  private:
    // Held by reference: the table must outlive the Sky, as the local in preciseEvents does.
    const PlacesTable& table_;
    double ttStart_;
};

/// The instant in (lo, hi] at which test `kind` of satellite `sat` takes the
/// value it has at hi, to within kPreciseToleranceSeconds after it, and the
/// sky there: regula falsi on the test's margin, with the Illinois
/// modification (the stale end's value halved), which keeps the root
/// bracketed and converges in a handful of steps on the near-linear margins.
Sample refine(const Sky& sky, Sample lo, Sample hi, std::size_t sat, std::size_t kind) {
    // The bracket closes to half the tolerance, so that the end returned
    // lies less than that after the change.
    constexpr double kClose = kPreciseToleranceSeconds / 2;
    // Past this many steps (a handful suffice on a margin) the bracket is
    // halved instead, so that any function ends in at most some twenty more.
    constexpr int kFalsiSteps = 30;
    double fLo = marginOf(lo.scene.satellite[sat], kind);
    double fHi = marginOf(hi.scene.satellite[sat], kind);
    int moved = 0;  // the end the last step moved: +1 hi, -1 lo
    for (int step = 1; hi.seconds - lo.seconds > kClose; ++step) {
        double t = step <= kFalsiSteps ? (lo.seconds * fHi - hi.seconds * fLo) / (fHi - fLo)
                                       : 0.5 * (lo.seconds + hi.seconds);
        // Never closer to an end than a quarter of the closing width, so
        // that the bracket closes from both sides.
        const double guard = kClose / 4;
        if (!(t > lo.seconds + guard)) t = lo.seconds + guard;
        if (!(t < hi.seconds - guard)) t = hi.seconds - guard;
        const Sample m = sky.at(t);
        const double f = marginOf(m.scene.satellite[sat], kind);
        if (testOf(m.scene.satellite[sat], kind) == testOf(hi.scene.satellite[sat], kind)) {
            hi = m;
            fHi = f;
            if (moved > 0) fLo /= 2;  // lo stale twice in a row
            moved = 1;
        } else {
            lo = m;
            fLo = f;
            if (moved < 0) fHi /= 2;
            moved = -1;
        }
    }
    return hi;
}

/// The other test that hides a satellite: the eclipse for an occultation
/// and the occultation for an eclipse (index in kKinds), or none.
int hidingTest(std::size_t kind) {
    if (kKinds[kind] == EventKind::Occultation) return 2;
    if (kKinds[kind] == EventKind::Eclipse) return 3;
    return -1;
}

/// Finds the contacts between two samples of the sky.
class ContactSearch {
  public:
    ContactSearch(const Sky& sky, double jdUTStart, std::vector<PreciseEvent>& events)
        : sky_(sky), jdUTStart_(jdUTStart), events_(events) {}

    /// The contacts in (a, b]. A test that differs at the two ends changed
    /// there, once: its contact is refined. Where a test that is the same at
    /// both ends may have changed twice in between (mayChangeUnseen) the
    /// stretch is halved, down to kPreciseStepSeconds.
    void between(const Sample& a, const Sample& b) {
        bool split = false;
        for (std::size_t sat = 0; sat < 4; ++sat) {
            const SatelliteView& va = a.scene.satellite[sat];
            const SatelliteView& vb = b.scene.satellite[sat];
            for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
                split = split || (testOf(va, kind) == testOf(vb, kind) &&
                                  mayChangeUnseen(va, vb, sat, kind, b.seconds - a.seconds));
            }
        }
        if (split && b.seconds - a.seconds > kPreciseStepSeconds) {
            const Sample mid = sky_.at(0.5 * (a.seconds + b.seconds));
            between(a, mid);
            between(mid, b);
            return;
        }
        for (std::size_t sat = 0; sat < 4; ++sat) {
            for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
                if (testOf(a.scene.satellite[sat], kind) != testOf(b.scene.satellite[sat], kind))
                    add(refine(sky_, a, b, sat, kind), sat, kind);
            }
        }
    }

  private:
    void add(const Sample& at, std::size_t sat, std::size_t kind) {
        const SatelliteView& v = at.scene.satellite[sat];
        PreciseEvent e;
        e.jdUT = jdUTStart_ + at.seconds / kSecondsPerDay;
        e.kind = kKinds[kind];
        e.satellite = static_cast<int>(sat);
        e.begins = testOf(v, kind);
        const int other = hidingTest(kind);
        e.hidden = other >= 0 && testOf(v, static_cast<std::size_t>(other));
        events_.push_back(e);
    }

    const Sky& sky_;
    double jdUTStart_;
    std::vector<PreciseEvent>& events_;
};

}  // namespace

bool preciseNightInYears(double jdUT) {
    return jdUT >= GiornoGiuliano(1, 1, kPreciseFirstYear) &&
           jdUT < GiornoGiuliano(1, 1, kPreciseLastYear + 1);
}

namespace {

bool validSpan(double jdUTStart, int nights, double deltaTSeconds) {
    return std::isfinite(jdUTStart) && std::isfinite(deltaTSeconds) && nights >= 1 &&
           nights <= kPreciseMaxNights;
}

/// The span's start in dynamical time, Julian Day TT.
double spanStartTT(double jdUTStart, double deltaTSeconds) {
    return jdUTStart + deltaTSeconds / kSecondsPerDay;
}

}  // namespace

std::optional<PlacesTable> precisePlaces(double jdUTStart, int nights, double deltaTSeconds) {
    if (!validSpan(jdUTStart, nights, deltaTSeconds)) return std::nullopt;
    const double ttStart = spanStartTT(jdUTStart, deltaTSeconds);
    return tabulatePlaces(ttStart, ttStart + nights);
}

PreciseEvents preciseEvents(double jdUTStart, int nights, double deltaTSeconds) {
    PreciseEvents out;
    if (!validSpan(jdUTStart, nights, deltaTSeconds)) {
        out.status = PreciseStatus::InvalidInput;
        return out;
    }
    const auto table = precisePlaces(jdUTStart, nights, deltaTSeconds);
    if (!table) {
        out.status = PreciseStatus::OutOfRange;
        return out;
    }
    return preciseEvents(*table, jdUTStart, nights, deltaTSeconds);
}

PreciseEvents preciseEvents(const PlacesTable& places, double jdUTStart, int nights,
                            double deltaTSeconds) {
    PreciseEvents out;
    if (!validSpan(jdUTStart, nights, deltaTSeconds)) {
        out.status = PreciseStatus::InvalidInput;
        return out;
    }
    const Sky sky(places, spanStartTT(jdUTStart, deltaTSeconds));

    const int steps = nights * static_cast<int>(kSecondsPerDay / kPreciseScanSeconds);
    ContactSearch search(sky, jdUTStart, out.events);
    Sample before = sky.at(0);
    for (int k = 1; k <= steps; ++k) {
        const Sample now = sky.at(k * kPreciseScanSeconds);
        search.between(before, now);
        before = now;
    }
    std::sort(out.events.begin(), out.events.end(),
              [](const PreciseEvent& a, const PreciseEvent& b) {
                  return std::make_tuple(a.jdUT, a.satellite, static_cast<int>(a.kind), a.begins) <
                         std::make_tuple(b.jdUT, b.satellite, static_cast<int>(b.kind), b.begins);
              });
    return out;
}

}  // namespace tavrel::eph
