#include "ephemeris/mutual_events.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "ephemeris/angles.h"
#include "ephemeris/galilean_e5.h"
#include "ephemeris/jupiter_geometry.h"

namespace tavrel::eph {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kAuKm = 149597870.7;
/// Light time for one astronomical unit, days, and for one km.
constexpr double kLightDaysPerAu = 499.004783836 / 86400;
constexpr double kLightDaysPerKm = kLightDaysPerAu / kAuKm;
/// The span's margin on either side for the places table, days: room for
/// the contacts of an event whose maximum lies near an end.
constexpr double kSpanMarginDays = 1;
/// The steps a contact is bracketed by from the maximum, days (5 minutes,
/// shorter than any gap between two approaches of one pair), and the
/// longest half-duration looked for (half a day: the slowest grazing events
/// last a few hours).
constexpr double kContactStepDays = 5.0 / 1440;
constexpr int kMaxHalfDurationSteps = 144;
/// Iterations of the golden-section search and of the root finder: far
/// more than the tolerance needs (about 24 and 10).
constexpr int kMaxIterations = 100;
/// Rings of the eclipse's light integral (Simpson's rule, even).
constexpr int kLightRings = 400;

constexpr std::array<std::array<int, 2>, 6> kPairs = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

/// The satellites at one instant of the observer, km, mean ecliptic and
/// equinox of the date.
struct Bodies {
    std::array<EclipticVector, 4> geocentric{};    ///< each when its light left it
    std::array<EclipticVector, 4> heliocentric{};  ///< the same instants, from the Sun
    EclipticVector jupiterHeliocentric{};          ///< Jupiter when its light left it
    std::array<EclipticVector, 4> jovicentric{};   ///< E5 at Jupiter's instant, km
    std::array<EclipticVector, 4> velocity{};      ///< km a day, with Jupiter's motion
    std::array<double, 4> lightShift{};            ///< each one's time from Jupiter's, days
    EclipticVector sunDirection{};                 ///< unit, Sun to Jupiter
};

/// The geometry of one pair for one kind at one instant.
struct PairGeometry {
    int actor = 0, target = 0;
    /// The target's offset from the actor's line of sight (occultation) or
    /// from the shadow's axis (eclipse), km, perpendicular to it.
    EclipticVector offset{};
    double targetRadius = 0;
    /// The actor's radius at the target's distance (occultation) or the
    /// penumbra's radius there (eclipse), km.
    double outerRadius = 0;
    /// The umbra's radius there, km (negative: the antumbra); 0 for an
    /// occultation.
    double umbraRadius = 0;
    /// The distances for the eclipse's light: the Sun's from the actor and
    /// the target's behind the actor, km.
    double sunDistance = 0, behind = 0;

    double separation() const { return length(offset); }
};

class Sky {
  public:
    Sky(const PlacesTable& table, double deltaTDays) : table_(table), deltaTDays_(deltaTDays) {}

    double ttOf(double jdUT) const { return jdUT + deltaTDays_; }

    Bodies bodiesAt(double jdUT) const {
        const double jdTT = ttOf(jdUT);
        const JupiterPlaces places = interpolatePlaces(table_, jdTT);
        const GalileanPositions e5 = galileanE5(jdTT - places.lightTime);
        const EclipticVector jupiterVelocity = kAuKm * places.velocity;  // km a day
        const EclipticVector toJupiter = (1 / length(places.geocentric)) * places.geocentric;
        Bodies b;
        b.jupiterHeliocentric = kAuKm * places.heliocentric;
        b.sunDirection = (1 / length(places.heliocentric)) * places.heliocentric;
        const EclipticVector jupiterGeocentric = kAuKm * places.geocentric;
        for (std::size_t i = 0; i < 4; ++i) {
            const EclipticVector s = kE5JupiterRadiusKm * e5.satellite[i];
            b.jovicentric[i] = s;
            b.velocity[i] = e5.meanMotion[i] * cross(e5.pole, s) + jupiterVelocity;
            // Farther than Jupiter's centre: its light left earlier.
            b.lightShift[i] = -dot(s, toJupiter) * kLightDaysPerKm;
            const EclipticVector seen = s + b.lightShift[i] * b.velocity[i];
            b.geocentric[i] = jupiterGeocentric + seen;
            b.heliocentric[i] = b.jupiterHeliocentric + seen;
        }
        return b;
    }

    SatelliteView viewAt(double jdUT, int satellite) const {
        const double jdTT = ttOf(jdUT);
        return satelliteScene(jdTT, interpolatePlaces(table_, jdTT))
            .satellite[static_cast<std::size_t>(satellite)];
    }

  private:
    const PlacesTable& table_;
    double deltaTDays_;
};

PairGeometry occultation(const Bodies& b, int first, int second) {
    const auto i = static_cast<std::size_t>(first), j = static_cast<std::size_t>(second);
    // The nearer one is the actor.
    const bool firstNearer = length(b.geocentric[i]) < length(b.geocentric[j]);
    PairGeometry g;
    g.actor = firstNearer ? first : second;
    g.target = firstNearer ? second : first;
    const EclipticVector& pa = b.geocentric[static_cast<std::size_t>(g.actor)];
    const EclipticVector& pt = b.geocentric[static_cast<std::size_t>(g.target)];
    const double targetDistance = length(pt);
    const EclipticVector toTarget = (1 / targetDistance) * pt;
    // The actor's direction carried to the target's distance along the
    // target's line of sight.
    const double scale = targetDistance / dot(pa, toTarget);
    g.offset = scale * pa - pt;
    g.targetRadius = kSatelliteRadiusKm[static_cast<std::size_t>(g.target)];
    g.outerRadius = scale * kSatelliteRadiusKm[static_cast<std::size_t>(g.actor)];
    return g;
}

PairGeometry eclipse(const Bodies& b, int first, int second) {
    const auto i = static_cast<std::size_t>(first), j = static_cast<std::size_t>(second);
    const bool firstNearer = dot(b.heliocentric[i] - b.heliocentric[j], b.sunDirection) < 0;
    PairGeometry g;
    g.actor = firstNearer ? first : second;
    g.target = firstNearer ? second : first;
    const auto a = static_cast<std::size_t>(g.actor), t = static_cast<std::size_t>(g.target);
    const EclipticVector& target = b.heliocentric[t];
    // The actor when the sunlight reaching the target passed it: at the
    // target's instant, less the light time between the two along the ray.
    const EclipticVector atTargetInstant = b.jovicentric[a] + b.lightShift[t] * b.velocity[a];
    const double between =
        dot(b.jovicentric[t] + b.lightShift[t] * b.velocity[t] - atTargetInstant, b.sunDirection) *
        kLightDaysPerKm;
    const EclipticVector actor = b.jupiterHeliocentric + atTargetInstant - between * b.velocity[a];
    g.sunDistance = length(actor);
    const EclipticVector axis = (1 / g.sunDistance) * actor;
    const EclipticVector d = target - actor;
    g.behind = dot(d, axis);
    g.offset = d - g.behind * axis;
    const double ra = kSatelliteRadiusKm[a];
    g.targetRadius = kSatelliteRadiusKm[t];
    g.outerRadius = ra + g.behind * (kSunRadiusKm + ra) / g.sunDistance;
    g.umbraRadius = ra - g.behind * (kSunRadiusKm - ra) / g.sunDistance;
    return g;
}

PairGeometry geometry(const Bodies& b, MutualKind kind, int first, int second) {
    return kind == MutualKind::Occultation ? occultation(b, first, second)
                                           : eclipse(b, first, second);
}

/// The point of the straight path u + s (v - u), 0 <= s <= 1, nearest the
/// origin: s and its distance.
struct Closest {
    double s = 0, distance = 0;
};
Closest closestApproach(const EclipticVector& u, const EclipticVector& v) {
    const EclipticVector w = v - u;
    const double ww = dot(w, w);
    const double s = ww > 0 ? std::clamp(-dot(u, w) / ww, 0.0, 1.0) : 0.0;
    return {s, length(u + s * w)};
}

/// The lost fraction of the sunlight at a point `x` km from the shadow's
/// axis, `behind` km behind the actor of radius ra, the Sun `sunDistance`
/// km from the actor: the part of the Sun's disk the actor's disk covers.
double sunlightLost(double x, double ra, double behind, double sunDistance) {
    const double sun = kSunRadiusKm / (sunDistance + behind);  // angular radii, radians
    const double actor = ra / behind;
    const double apart = x * sunDistance / (behind * (sunDistance + behind));
    return coveredFraction(sun, actor, apart);
}

/// The length of the circle of radius x about the axis inside the
/// target's disk of radius r whose centre is s from the axis, km.
double arcInside(double x, double r, double s) {
    if (x <= 0) return 0;
    if (s <= 0) return x <= r ? 2 * kPi * x : 0;
    const double c = std::clamp((x * x + s * s - r * r) / (2 * x * s), -1.0, 1.0);
    return 2 * x * std::acos(c);
}

double eclipseDrop(const PairGeometry& g) {
    return eclipsedFraction(g.targetRadius, kSatelliteRadiusKm[static_cast<std::size_t>(g.actor)],
                            g.separation(), g.behind, g.sunDistance);
}

MutualType typeOf(MutualKind kind, const PairGeometry& g) {
    const double s = g.separation(), r = g.targetRadius;
    const double inner = kind == MutualKind::Occultation ? g.outerRadius : g.umbraRadius;
    const double section = std::fabs(inner);
    if (inner > 0 && s + r <= inner) return MutualType::Total;
    if (s + section <= r) return MutualType::Annular;
    if (s < r + section) return MutualType::Partial;
    return MutualType::Penumbral;
}

/// The instant in [lo, hi] (Julian Days UT) where the continuous f, of
/// values flo and fhi of opposite signs at the ends, changes sign, to
/// kMutualToleranceSeconds: false position with the Illinois modification.
template <typename F>
double falsePosition(const F& f, double lo, double hi, double flo, double fhi) {
    constexpr double tolerance = kMutualToleranceSeconds / kSecondsPerDay;
    int side = 0;
    for (int k = 0; k < kMaxIterations && hi - lo > tolerance; ++k) {
        double mid = (lo * fhi - hi * flo) / (fhi - flo);
        // Keep the new point strictly inside, at least a tolerance from
        // either end, so that the bracket always shrinks.
        mid = std::clamp(mid, lo + 0.5 * tolerance, hi - 0.5 * tolerance);
        const double fm = f(mid);
        if ((fm < 0) == (flo < 0)) {
            lo = mid;
            flo = fm;
            if (side == -1) fhi *= 0.5;  // Illinois: halve the end kept twice
            side = -1;
        } else {
            hi = mid;
            fhi = fm;
            if (side == 1) flo *= 0.5;
            side = 1;
        }
    }
    return 0.5 * (lo + hi);
}

/// The instant of least separation in [lo, hi] (golden-section search).
template <typename F>
double leastOf(const F& separation, double lo, double hi) {
    constexpr double tolerance = kMutualToleranceSeconds / kSecondsPerDay;
    const double invPhi = (std::sqrt(5.0) - 1) / 2;
    double a = hi - invPhi * (hi - lo), b = lo + invPhi * (hi - lo);
    double fa = separation(a), fb = separation(b);
    for (int k = 0; k < kMaxIterations && hi - lo > tolerance; ++k) {
        if (fa < fb) {
            hi = b;
            b = a;
            fb = fa;
            a = hi - invPhi * (hi - lo);
            fa = separation(a);
        } else {
            lo = a;
            a = b;
            fa = fb;
            b = lo + invPhi * (hi - lo);
            fb = separation(b);
        }
    }
    return 0.5 * (lo + hi);
}

/// The contact on one side of the maximum: the instant where `margin`
/// (negative at the maximum) turns positive, stepping out from it by scan
/// kContactStepDays in `direction` (-1 before, +1 after); none past half a day.
template <typename F>
std::optional<double> contact(const F& margin, double maximum, double atMaximum, int direction) {
    double inside = maximum, fInside = atMaximum;
    for (int k = 1; k <= kMaxHalfDurationSteps; ++k) {
        const double out = maximum + direction * k * kContactStepDays;
        const double fOut = margin(out);
        if (fOut >= 0) {
            return direction < 0 ? falsePosition(margin, out, inside, fOut, fInside)
                                 : falsePosition(margin, inside, out, fInside, fOut);
        }
        inside = out;
        fInside = fOut;
    }
    return std::nullopt;
}

TargetPlace placeOf(const SatelliteView& v) {
    if (v.occultation) return TargetPlace::BehindDisk;
    if (v.eclipse) return TargetPlace::InJupiterShadow;
    if (v.transit) return TargetPlace::InFrontOfDisk;
    return TargetPlace::Clear;
}

/// The event of the pair around a near approach found in [lo, hi], if the
/// disks (the target and the penumbra) meet there.
std::optional<MutualEvent> eventNear(const Sky& sky, MutualKind kind, int first, int second,
                                     double lo, double hi) {
    const auto at = [&](double jdUT) { return geometry(sky.bodiesAt(jdUT), kind, first, second); };
    const double maximum = leastOf([&](double t) { return at(t).separation(); }, lo, hi);
    const PairGeometry g = at(maximum);
    const auto outer = [&](double t) {
        const PairGeometry p = at(t);
        return p.separation() - (p.targetRadius + p.outerRadius);
    };
    const double atMaximum = g.separation() - (g.targetRadius + g.outerRadius);
    if (!(atMaximum < 0)) return std::nullopt;
    if (kind == MutualKind::Eclipse && !(g.behind > 0)) return std::nullopt;
    const auto begins = contact(outer, maximum, atMaximum, -1);
    const auto ends = contact(outer, maximum, atMaximum, +1);
    if (!begins || !ends) return std::nullopt;

    MutualEvent e;
    e.kind = kind;
    e.actor = g.actor;
    e.target = g.target;
    e.maximum = maximum;
    e.firstContact = *begins;
    e.lastContact = *ends;
    e.leastSeparationKm = g.separation();
    e.contactDistanceKm = g.targetRadius + g.outerRadius;
    e.type = typeOf(kind, g);
    e.umbraFirstContact = e.umbraLastContact = std::numeric_limits<double>::quiet_NaN();
    if (kind == MutualKind::Occultation) {
        e.drop = coveredFraction(g.targetRadius, g.outerRadius, g.separation());
    } else {
        e.drop = eclipseDrop(g);
        const auto umbra = [&](double t) {
            const PairGeometry p = at(t);
            return p.separation() - (p.targetRadius + std::fabs(p.umbraRadius));
        };
        const double umbraAtMaximum = g.separation() - (g.targetRadius + std::fabs(g.umbraRadius));
        if (umbraAtMaximum < 0) {
            const auto u1 = contact(umbra, maximum, umbraAtMaximum, -1);
            const auto u2 = contact(umbra, maximum, umbraAtMaximum, +1);
            if (u1 && u2) {
                e.hasUmbra = true;
                e.umbraFirstContact = *u1;
                e.umbraLastContact = *u2;
            }
        }
    }
    const SatelliteView v = sky.viewAt(maximum, e.target);
    e.targetDistance = std::hypot(v.X, v.Y);
    e.place = placeOf(v);
    return e;
}

/// A stretch of time in which one pair, for one kind, comes near.
struct Approach {
    MutualKind kind = MutualKind::Occultation;
    int first = 0, second = 0;
    double lo = 0, hi = 0;  ///< Julian Days UT
};

/// The scan of one pair for one kind: the local minima of the straight
/// path between samples that come near, inside a segment or at a sample
/// where a falling segment meets a rising one.
class PairScan {
  public:
    PairScan(MutualKind kind, int first, int second)
        : kind_(kind), first_(first), second_(second) {}

    void add(const Bodies& sample, double jdUT, std::vector<Approach>& out) {
        const PairGeometry now = geometry(sample, kind_, first_, second_);
        if (before_) {
            const double reach = std::max(before_->targetRadius + before_->outerRadius,
                                          now.targetRadius + now.outerRadius) +
                                 kMutualScanMarginKm;
            const double start = jdUT - kMutualScanStepDays;
            if (before_->actor != now.actor) {
                // The roles change only far from a conjunction; look at
                // both samples all the same.
                if (std::min(before_->separation(), now.separation()) < reach)
                    out.push_back({kind_, first_, second_, start - kMutualScanStepDays,
                                   jdUT + kMutualScanStepDays});
                falling_ = false;
            } else {
                const Closest c = closestApproach(before_->offset, now.offset);
                if (c.s > 0 && c.s < 1 && c.distance < reach)
                    out.push_back({kind_, first_, second_, start - kMutualScanStepDays,
                                   jdUT + kMutualScanStepDays});
                else if (c.s == 0 && falling_ && c.distance < reach)
                    out.push_back({kind_, first_, second_, start - kMutualScanStepDays,
                                   start + kMutualScanStepDays});
                falling_ = c.s == 1;
            }
        }
        before_ = now;
    }

  private:
    MutualKind kind_;
    int first_, second_;
    std::optional<PairGeometry> before_;
    bool falling_ = false;  ///< the last segment fell all along
};

}  // namespace

double coveredFraction(double target, double cover, double separation) {
    if (!std::isfinite(target) || !std::isfinite(cover) || !std::isfinite(separation) ||
        !(target > 0) || !(cover > 0))
        return 0;
    const double d = std::fabs(separation);
    if (d >= target + cover) return 0;
    if (d <= cover - target) return 1;
    const double targetArea = kPi * target * target;
    if (d <= target - cover) return kPi * cover * cover / targetArea;
    // The lens of two circles: the two circular segments.
    const double a = std::acos(
        std::clamp((d * d + target * target - cover * cover) / (2 * d * target), -1.0, 1.0));
    const double b = std::acos(
        std::clamp((d * d + cover * cover - target * target) / (2 * d * cover), -1.0, 1.0));
    const double lens = target * target * (a - std::sin(a) * std::cos(a)) +
                        cover * cover * (b - std::sin(b) * std::cos(b));
    return std::clamp(lens / targetArea, 0.0, 1.0);
}

double eclipsedFraction(double targetKm, double actorKm, double separationKm, double behindKm,
                        double sunDistanceKm) {
    if (!std::isfinite(targetKm) || !std::isfinite(actorKm) || !std::isfinite(separationKm) ||
        !std::isfinite(behindKm) || !std::isfinite(sunDistanceKm) || !(targetKm > 0) ||
        !(actorKm > 0) || !(behindKm > 0) || !(sunDistanceKm > 0))
        return 0;
    const double s = std::fabs(separationKm), r = targetKm;
    // Simpson's rule over the rings about the axis that cross the disk.
    const double lo = std::max(0.0, s - r), hi = s + r;
    const double h = (hi - lo) / kLightRings;
    // The lost light over the disk's area by the same rule, so that a disk
    // wholly in the umbra loses exactly all (the arcs' square-root ends
    // cost the rule a little of either).
    double lost = 0, area = 0;
    for (int k = 0; k <= kLightRings; ++k) {
        const double x = lo + k * h;
        const double weight = (k == 0 || k == kLightRings) ? 1 : (k % 2 == 1 ? 4 : 2);
        const double arc = weight * arcInside(x, r, s);
        lost += arc * sunlightLost(x, actorKm, behindKm, sunDistanceKm);
        area += arc;
    }
    return area > 0 ? std::clamp(lost / area, 0.0, 1.0) : 0.0;
}

MutualEvents mutualEvents(double jdUTFrom, double jdUTTo, double deltaTSeconds) {
    MutualEvents out;
    if (!std::isfinite(jdUTFrom) || !std::isfinite(jdUTTo) || !std::isfinite(deltaTSeconds) ||
        !(jdUTTo > jdUTFrom) || jdUTTo - jdUTFrom > kMutualMaxDays) {
        out.status = MutualStatus::InvalidInput;
        return out;
    }
    const double deltaTDays = deltaTSeconds / kSecondsPerDay;
    const auto table = tabulatePlaces(jdUTFrom + deltaTDays - kSpanMarginDays,
                                      jdUTTo + deltaTDays + kSpanMarginDays);
    if (!table) {
        out.status = MutualStatus::OutOfRange;
        return out;
    }
    const Sky sky(*table, deltaTDays);

    // Samples from a step before the span to a step after it, each pair
    // and kind looked at as they come.
    std::vector<PairScan> scans;
    for (const MutualKind kind : {MutualKind::Occultation, MutualKind::Eclipse})
        for (const auto& [first, second] : kPairs) scans.emplace_back(kind, first, second);
    std::vector<Approach> approaches;
    const double firstSample = jdUTFrom - kMutualScanStepDays;
    const auto count =
        static_cast<std::size_t>(std::ceil((jdUTTo - jdUTFrom) / kMutualScanStepDays)) + 3;
    for (std::size_t k = 0; k < count; ++k) {
        const double jdUT = firstSample + static_cast<double>(k) * kMutualScanStepDays;
        const Bodies sample = sky.bodiesAt(jdUT);
        for (PairScan& scan : scans) scan.add(sample, jdUT, approaches);
    }
    for (const Approach& a : approaches) {
        const auto e = eventNear(sky, a.kind, a.first, a.second, a.lo, a.hi);
        if (!e || !(e->maximum > jdUTFrom && e->maximum <= jdUTTo)) continue;
        // Neighbouring stretches may lead to the same event, and an
        // approach with two minima whose disks stay in contact between
        // them is one event: the deeper minimum is its maximum.
        const auto same = std::find_if(out.events.begin(), out.events.end(), [&](const auto& o) {
            return o.kind == e->kind && o.actor == e->actor && o.target == e->target &&
                   o.firstContact < e->lastContact && e->firstContact < o.lastContact;
        });
        if (same == out.events.end())
            out.events.push_back(*e);
        else if (e->leastSeparationKm < same->leastSeparationKm)
            *same = *e;
    }
    std::sort(out.events.begin(), out.events.end(),
              [](const MutualEvent& a, const MutualEvent& b) { return a.maximum < b.maximum; });
    return out;
}

}  // namespace tavrel::eph
