#pragma once
// Mutual events of the Galilean satellites by the precise theory: one
// satellite occulting another as seen from the Earth's centre, and one
// satellite eclipsing another with its shadow, with the places of
// jupiter_geometry.h (Lieske's E5, the Earth's and Jupiter's places from
// ERFA, tabulated and interpolated as the night's precise events take them).
//
// Occultation: each satellite is taken where it was when the light that
// reaches the Earth left it (Jupiter's light time and the satellite's own
// difference from it, as satelliteScene takes them). The nearer one, the
// actor, covers the farther one, the target; both are uniform disks of the
// IAU mean radii below, the actor's scaled to the target's distance. The
// separation is that of the target's centre from the actor's line of sight,
// km at the target's distance.
//
// Eclipse: the target is taken where it was when its light left it, the
// actor (the one nearer the Sun) when the sunlight that reaches the target
// passed it (earlier by the light time between the two along the Sun's
// ray, as the night's table takes the shadow's light time). The shadow is
// the cone of the Sun's finite disk (radius kSunRadiusKm) behind the actor:
// the umbra, where the Sun is wholly hidden, of radius r_a - d (R_sun - r_a)
// / D at the distance d behind the actor (D the Sun's distance from it;
// negative beyond the umbra's apex: the antumbra, of radius its absolute
// value), and the penumbra, of radius r_a + d (R_sun + r_a) / D. The
// separation is that of the target's centre from the axis through the
// Sun's centre and the actor's, km.
//
// Contacts: the first and last contact are those of the target's disk with
// the actor's (occultation) or with the penumbra (eclipse); an eclipse has
// umbral contacts where its target's disk meets the umbra (or antumbra).
// The maximum is the least separation.
//
// Kind at the maximum: total when the target's disk lies within the
// actor's (within the umbra), annular when the actor's disk (the umbra's or
// antumbra's section) lies within the target's, partial when they overlap
// otherwise; penumbral for an eclipse that only the penumbra touches.
//
// Light lost at the maximum, the stated model: the satellites are uniform
// disks and the Sun is a uniform disk. For an occultation, the fraction of
// the target's disk the actor covers. For an eclipse, one minus the mean
// over the target's disk of the fraction of the Sun's disk seen from each
// point (the overlap of the Sun's and the actor's disks seen from there),
// integrated over rings about the shadow's axis.
//
// Method: the apparent separation of each pair, for each kind, is sampled
// every kMutualScanStepDays; where the straight path between two samples
// comes within the contact distance plus kMutualScanMarginKm (far more than
// the curvature of the orbits over a step, at most 200 km), the least
// separation is found by a golden-section search and the contacts by a
// root finder (Illinois' false position) on the continuous difference
// between the separation and the contact distance, to
// kMutualToleranceSeconds. One E5 evaluation per sample: a year costs some
// 26,000 samples and a few dozen evaluations for each event.
//
// Time scales: the span and the events in Universal Time (Julian Day); the
// theory runs in Dynamical Time TT = UT + deltaT (seconds).
// Range: the span and a day on either side within inPreciseRange (about
// the years 1000 to 3000), at most kMutualMaxDays long.

#include <array>
#include <vector>

namespace tavrel::eph {

/// Mean radii of Io, Europa, Ganymede and Callisto, km: the IAU Working
/// Group on Cartographic Coordinates and Rotational Elements, report 2009
/// (Archinal et al., Celest. Mech. Dyn. Astr. 109, 101, 2011, table 5);
/// the 2015 report (Archinal et al. 2018) keeps them but for Io's 1821.49.
inline constexpr std::array<double, 4> kSatelliteRadiusKm = {1821.6, 1560.8, 2631.2, 2410.3};
/// The Sun's nominal radius, km (IAU 2015 Resolution B3).
inline constexpr double kSunRadiusKm = 695700;

/// The scan's step, days (20 minutes), the margin a sampled near miss is
/// looked at with, km, and the refinement of every instant, seconds.
inline constexpr double kMutualScanStepDays = 20.0 / 1440;
inline constexpr double kMutualScanMarginKm = 1000;
inline constexpr double kMutualToleranceSeconds = 0.1;
/// The longest span, days (ten years).
inline constexpr double kMutualMaxDays = 3660;

enum class MutualKind {
    Occultation,  ///< the actor in front of the target, seen from the Earth
    Eclipse       ///< the actor's shadow on the target
};

enum class MutualType { Partial, Annular, Total, Penumbral };

/// Where the target is at the maximum, as the night's precise table sees
/// it: on Jupiter's disk in front of it, behind it, in Jupiter's shadow,
/// or clear of all three. Behind takes precedence over the shadow.
enum class TargetPlace { Clear, InFrontOfDisk, BehindDisk, InJupiterShadow };

struct MutualEvent {
    MutualKind kind = MutualKind::Occultation;
    int actor = 0;   ///< the occulting or eclipsing satellite, 0 Io .. 3 Callisto
    int target = 0;  ///< the occulted or eclipsed one
    /// First and last contact, Julian Day UT (an eclipse's: the penumbra's).
    double firstContact = 0, lastContact = 0;
    /// An eclipse's umbral contacts, Julian Day UT; hasUmbra false (and
    /// the two NaN) for an occultation or a penumbral eclipse.
    bool hasUmbra = false;
    double umbraFirstContact = 0, umbraLastContact = 0;
    double maximum = 0;            ///< the least separation's instant, Julian Day UT
    double leastSeparationKm = 0;  ///< the separation then, km
    /// The separation of the first and last contact at the maximum's
    /// instant, km: the sum of the disks' radii (occultation) or of the
    /// target's and the penumbra's (eclipse). The event is the deeper the
    /// more leastSeparationKm falls short of it.
    double contactDistanceKm = 0;
    MutualType type = MutualType::Partial;
    double drop = 0;  ///< the fraction of the target's light lost at the maximum, 0..1
    /// The target's apparent distance from Jupiter's centre seen from the
    /// Earth at the maximum, Jupiter equatorial radii (kJupiterRadiusKm).
    double targetDistance = 0;
    TargetPlace place = TargetPlace::Clear;
};

enum class MutualStatus {
    Ok,            ///< the events are listed (possibly none)
    InvalidInput,  ///< a value not finite, or a span empty or longer than kMutualMaxDays
    OutOfRange     ///< part of the span outside the theory's years
};

struct MutualEvents {
    MutualStatus status = MutualStatus::Ok;
    /// The events whose maximum lies in the span, sorted by the maximum;
    /// their contacts may lie outside it.
    std::vector<MutualEvent> events;
};

/// The mutual events with their maximum after jdUTFrom (excluded) up to
/// jdUTTo (included), Julian Days UT, with Delta T in seconds (TT - UT).
MutualEvents mutualEvents(double jdUTFrom, double jdUTTo, double deltaTSeconds);

/// The fraction of a uniform disk of radius `target` covered by a disk of
/// radius `cover` whose centre is `separation` from its own (any one unit
/// of length, or of angle); 0 for non-positive radii or input not finite.
double coveredFraction(double target, double cover, double separation);

/// The fraction of a satellite's sunlight lost in another's shadow, the
/// stated model: the target a uniform disk of radius targetKm whose centre
/// is separationKm from the shadow's axis, behindKm behind the actor of
/// radius actorKm (km along the axis), the Sun's centre sunDistanceKm from
/// the actor; each point of the target loses the part of the Sun's uniform
/// disk the actor's covers seen from there. 0 when the target is not
/// behind the actor, for a radius not positive or input not finite.
double eclipsedFraction(double targetKm, double actorKm, double separationKm, double behindKm,
                        double sunDistanceKm);

}  // namespace tavrel::eph
