/*
 * Finds when each satellite's tests flip by walking the span in fixed steps and bisecting the
 * steps where a value differs. preciseEvents checks its input, tabulates the places once in
 * Dynamical Time and wraps the table in a Sky, which turns seconds from the start into sixteen
 * booleans. Neighbouring samples are compared, refine narrows each difference, and the sorted
 * contacts go out in Universal Time.
 */
#include "ephemeris/precise_events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "ephemeris/jupiter_geometry.h"

namespace tavrel::eph {

namespace {

constexpr double kSecondsPerDay = 86400;
// testsOf and the indices in hidingTest follow this order, so a reordering must change all three
// together.
constexpr std::array<EventKind, 4> kKinds = {EventKind::Transit, EventKind::ShadowTransit,
                                             EventKind::Eclipse, EventKind::Occultation};

/// The four tests of one satellite, in the order of kKinds.
using Tests = std::array<bool, 4>;
using SceneTests = std::array<Tests, 4>;

Tests testsOf(const SatelliteView& v) {
    return {v.transit, v.shadowTransit, v.eclipse, v.occultation};
}

/// The sky seen at `seconds` after the start of the span.
class Sky {
  public:
    Sky(const PlacesTable& table, double ttStart) : table_(table), ttStart_(ttStart) {}

    SceneTests at(double seconds) const {
        const double jdTT = ttStart_ + seconds / kSecondsPerDay;
        const SatelliteScene scene = satelliteScene(jdTT, interpolatePlaces(table_, jdTT));
        SceneTests out{};
        for (std::size_t i = 0; i < 4; ++i) out[i] = testsOf(scene.satellite[i]);
        return out;
    }

  private:
    // Held by reference: the table must outlive the Sky, as the local in preciseEvents does.
    const PlacesTable& table_;
    double ttStart_;
};

/// The first instant in (lo, hi] at which test `kind` of satellite `sat` has
/// the value it has at hi, to kPreciseToleranceSeconds; the tests there.
std::pair<double, SceneTests> refine(const Sky& sky, double lo, double hi, const SceneTests& atHi,
                                     std::size_t sat, std::size_t kind) {
    const bool after = atHi[sat][kind];
    SceneTests tests = atHi;
    // The test has its old value at lo and its new one at hi, so a change stays between them. A 60
    // s step takes 13 halvings: 60 / 8192 is about 0.007 s, below the 0.01 s tolerance.
    while (hi - lo > kPreciseToleranceSeconds) {
        const double mid = 0.5 * (lo + hi);
        const SceneTests m = sky.at(mid);
        if (m[sat][kind] == after) {
            hi = mid;
            tests = m;
        } else {
            lo = mid;
        }
    }
    return {hi, tests};
}

/// The other test that hides a satellite: the eclipse for an occultation
/// and the occultation for an eclipse (index in kKinds), or none.
int hidingTest(std::size_t kind) {
    if (kKinds[kind] == EventKind::Occultation) return 2;
    if (kKinds[kind] == EventKind::Eclipse) return 3;
    return -1;
}

}  // namespace

PreciseEvents preciseEvents(double jdUTStart, int nights, double deltaTSeconds) {
    PreciseEvents out;
    if (!std::isfinite(jdUTStart) || !std::isfinite(deltaTSeconds) || nights < 1 ||
        nights > kPreciseMaxNights) {
        out.status = PreciseStatus::InvalidInput;
        return out;
    }
    const double ttStart = jdUTStart + deltaTSeconds / kSecondsPerDay;
    const double ttEnd = ttStart + nights;
    const auto table = tabulatePlaces(ttStart, ttEnd);
    if (!table) {
        out.status = PreciseStatus::OutOfRange;
        return out;
    }
    const Sky sky(*table, ttStart);

    // 86400 / 60 gives 1440 steps a night; the cast truncates, so a step that does not divide the
    // day would leave the end of the span unsampled.
    const int steps = nights * static_cast<int>(kSecondsPerDay / kPreciseStepSeconds);
    SceneTests before = sky.at(0);
    for (int k = 1; k <= steps; ++k) {
        const double lo = (k - 1) * kPreciseStepSeconds, hi = k * kPreciseStepSeconds;
        const SceneTests now = sky.at(hi);
        for (std::size_t sat = 0; sat < 4; ++sat) {
            for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
                if (before[sat][kind] == now[sat][kind]) continue;
                const auto [seconds, tests] = refine(sky, lo, hi, now, sat, kind);
                PreciseEvent e;
                // Delta T is constant over the span, so the offset in seconds is the same in
                // either time scale.
                e.jdUT = jdUTStart + seconds / kSecondsPerDay;
                e.kind = kKinds[kind];
                e.satellite = static_cast<int>(sat);
                e.begins = now[sat][kind];
                const int other = hidingTest(kind);
                // Read at the contact, not at the step's end: if an occultation begins at second
                // 10 and the eclipse ends at second 40, now already says not eclipsed, yet the
                // contact was hidden.
                e.hidden = other >= 0 && tests[sat][static_cast<std::size_t>(other)];
                out.events.push_back(e);
            }
        }
        before = now;
    }
    // Contacts found within one step arrive by satellite and kind, not by time.
    std::sort(out.events.begin(), out.events.end(),
              [](const PreciseEvent& a, const PreciseEvent& b) {
                  return std::make_tuple(a.jdUT, a.satellite, static_cast<int>(a.kind), a.begins) <
                         std::make_tuple(b.jdUT, b.satellite, static_cast<int>(b.kind), b.begins);
              });
    return out;
}

}  // namespace tavrel::eph
