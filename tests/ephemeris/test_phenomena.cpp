// What the views show of the satellites and the spot: the bounds of each
// state, strict or not, and the states at the published phenomena of
// January 2016 (IMCCE) and at Meeus's worked conjunctions, in equatorial
// radii with the De of the planet view (15 digits) and of the strip (two
// decimals).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/central_meridian.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/satellites.h"
#include "tests/ephemeris/imcce_january_2016.h"

namespace {

using tavrel::eph::combination;
using tavrel::eph::eclipsed;
using tavrel::eph::insideDisk;
using tavrel::eph::inTransit;
using tavrel::eph::kShadowStopHalfWidth;
using tavrel::eph::kSpotOnDiskOffsetLimit;
using tavrel::eph::kSpotOnStripOffsetLimit;
using tavrel::eph::nearMidEclipse;
using tavrel::eph::occulted;
using tavrel::eph::onNearHalf;
using tavrel::eph::onNearHalfFirst;
using tavrel::eph::onNearHalfSecond;
using tavrel::eph::shadowInStopBand;
using tavrel::eph::shadowOnDisk;
using tavrel::eph::SpotGeometry;
using tavrel::eph::spotNearMeridian;
using tavrel::eph::spotPastMeridian;
using tavrel::eph::spotVisibleOnDisk;
using tavrel::eph::spotVisibleOnStrip;
using tavrel::eph::visibleOnFarHalf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
/// The bounds' tables give offsets in the planet view's units, 126 to the
/// equatorial radius, as the view draws them; the states take radii.
constexpr double kDisk = 126;

// ---------------------------------------------------------------------------
// The bounds.

TEST(SatelliteStates, NearHalfInTwoPassesWithItsEnds) {
    const struct {
        const char* name;
        double u;
        bool first, second;
    } cases[] = {
        {"0 is the first pass", 0, true, false},
        {"just below 90", 89.999, true, false},
        {"90 is on neither", 90, false, false},
        {"the far half", 180, false, false},
        {"270 is on neither", 270, false, false},
        {"just above 270", 270.001, false, true},
        {"360 is the second pass", 360, false, true},
        {"negative: no pass", -0.001, false, false},
        {"NaN", kNaN, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(onNearHalfFirst(c.u), c.first);
        EXPECT_EQ(onNearHalfSecond(c.u), c.second);
        EXPECT_EQ(onNearHalf(c.u), c.first || c.second);
    }
}

TEST(SatelliteStates, DiskTransitShadowAndOccultationBounds) {
    // The disk's circle itself is outside; the far half is 90 < u < 270.
    const struct {
        const char* name;
        double u, X, Y;
        bool inside, transit, occultation;
    } cases[] = {
        {"in front of the centre", 10, 0, 20, true, true, false},
        {"on the circle: outside", 10, 126, 0, false, false, false},
        {"just inside the circle", 350, -125.99, 0, true, true, false},
        {"inside, diagonally", 300, 89, -89, true, true, false},
        {"outside, diagonally", 300, 90, -90, false, false, false},
        {"behind the centre", 180, 0, -20, true, false, true},
        {"behind, u just above 90", 90.001, 50, 0, true, false, true},
        {"u exactly 90: neither in front nor behind", 90, 50, 0, true, false, false},
        {"u exactly 270: neither", 270, -50, 0, true, false, false},
        {"behind but beside the disk", 200, 130, 0, false, false, false},
        {"NaN offset", 10, kNaN, 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(insideDisk(c.X / kDisk, c.Y / kDisk), c.inside);
        EXPECT_EQ(inTransit(c.u, c.X / kDisk, c.Y / kDisk), c.transit);
        EXPECT_EQ(shadowOnDisk(c.u, c.X / kDisk, c.Y / kDisk),
                  c.transit);  // the shadow's own point
        EXPECT_EQ(occulted(c.u, c.X / kDisk, c.Y / kDisk), c.occultation);
    }
}

TEST(SatelliteStates, EclipseConeNoteWindowAndTheFarHalfDrawn) {
    // psi = 10: the shadow's middle is u = 190; w = 5 here, the note's
    // half-window h = 2. Both the cone and the far half drawn exclude
    // 190 - w and 190 + w: a satellite exactly there is neither.
    const struct {
        const char* name;
        double u, X, Y;
        bool eclipse, note, drawnOnFarHalf;
    } cases[] = {
        {"mid-eclipse", 190, -130, -2, true, true, false},
        {"just before the cone: drawn", 184.999, -130, -2, false, false, true},
        {"at 190 - w: neither", 185, -130, -2, false, false, false},
        {"just inside 190 - w", 185.001, -130, -2, true, false, false},
        {"just inside 190 + w", 194.999, -130, -2, true, false, false},
        {"at 190 + w: neither", 195, -130, -2, false, false, false},
        {"just after the cone: drawn", 195.001, -130, -2, false, false, true},
        {"at 190 - h: no note", 188, -130, -2, true, false, false},
        {"just inside the note", 188.001, -130, -2, true, true, false},
        {"over the disk: hidden, not eclipsed", 190, -100, -2, false, false, false},
        {"on the circle: neither", 190, -126, 0, false, false, false},
        {"|Y| one radius: above the disk, not eclipsed", 190, -130, 126, false, false, false},
        {"|Y| just below one radius", 190, -130, 125.99, true, true, false},
        {"u exactly 90 beside the disk: drawn", 90, 135, 0, false, false, true},
        {"u just below 90 is the near half", 89.999, 135, 0, false, false, false},
        {"u exactly 270: not drawn on the far half", 270, -135, 0, false, false, false},
        {"above the disk, outside the cone: drawn", 200, -100, 130, false, false, true},
        {"NaN u", kNaN, -130, -2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eclipsed(c.u, c.X / kDisk, c.Y / kDisk, 5, 10), c.eclipse);
        EXPECT_EQ(nearMidEclipse(c.u, c.X / kDisk, c.Y / kDisk, 2, 10), c.note);
        EXPECT_EQ(visibleOnFarHalf(c.u, c.X / kDisk, c.Y / kDisk, 5, 10), c.drawnOnFarHalf);
    }
}

TEST(SatelliteStates, TheAnimationsShadowBand) {
    const struct {
        const char* name;
        double Xs, Ys;
        int satellite;
        bool stops;
    } cases[] = {
        {"Io at the middle", 0, 0, 0, true},
        {"Io just inside 8.5", 8.499, 50, 0, true},
        {"Io at 8.5: outside (strict)", 8.5, 50, 0, false},
        {"Io at -8.5", -8.5, 50, 0, false},
        {"Europa at 8: outside its 7.5", 8, 0, 1, false},
        {"Callisto just inside -7.5", -7.499, 0, 3, true},
        {"|Ys| = 127: inside (not strict)", 0, 127, 2, true},
        {"Ys -127", 0, -127, 2, true},
        {"Ys beyond 127", 0, 127.001, 2, false},
        {"NaN", kNaN, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shadowInStopBand(c.Xs, c.Ys,
                                   kShadowStopHalfWidth[static_cast<std::size_t>(c.satellite)]),
                  c.stops);
    }
}

/// Spot geometry for an angle theta (degrees), as the central meridian's
/// step gives it.
SpotGeometry spotAt(double theta) {
    const double a = theta * 3.141592654 / 180;
    return {theta, 0.53 / std::fabs(std::sin(a)), std::cos(a)};
}

TEST(SpotStates, VisibleOnDiskAndOnStrip) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        SpotGeometry spot;
        bool onDisk, onStrip;
    };
    const Case cases[] = {
        {"on the central meridian", spotAt(90), true, true},
        {"theta 23.5: xs = 110.96 inside the cut, xd = 4.59", spotAt(23.5), true, false},
        {"theta 23: xs = 111.38 beyond the cut", spotAt(23), false, false},
        {"theta 156.5: xs = -110.96", spotAt(156.5), true, false},
        {"theta 157: xs = -111.38", spotAt(157), false, false},
        {"theta 26: xd = 4.49 on the strip too", spotAt(26), true, true},
        {"theta 155: xd = -4.53", spotAt(155), true, false},
        {"xs exactly 111: drawn", {90, 0.53, kSpotOnDiskOffsetLimit}, true, false},
        {"xs just beyond 111",
         {90, 0.53, std::nextafter(kSpotOnDiskOffsetLimit, 1.0)},
         false,
         false},
        {"xd a hair below 4.5",
         {90, 0.53, std::nextafter(kSpotOnStripOffsetLimit, 0.0)},
         true,
         true},
        {"theta 180: the left limb", spotAt(180), false, false},
        {"theta just above 180 with xs 0", {180.0001, 0.53, 0}, false, false},
        {"theta just below 180 with xd 0", {179.999, 0.53, 0}, true, true},
        {"theta 200: far side", spotAt(200), false, false},
        {"theta 0.000001: right limb", spotAt(0.000001), false, false},
        {"theta 400 after the single fold", spotAt(400), false, false},
        {"theta -150: longitude far out of range", spotAt(-150), false, false},
        {"xd exactly 4.5", {90, 0.53, kSpotOnStripOffsetLimit}, true, false},
        {"xd -4.49", {90, 0.53, -4.49 / 5}, true, true},
        {"NaN theta", {nan, 0.53, 0}, false, false},
        {"NaN offsets", {90, nan, nan}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spotVisibleOnDisk(c.spot), c.onDisk);
        EXPECT_EQ(spotVisibleOnStrip(c.spot), c.onStrip);
    }
}

TEST(SpotStates, TheBoundsInHalfWidthsDecideAsTheViewsUnitsDo) {
    // The views' bounds |121 cos theta| <= 111 and |5 cos theta| < 4.5, with
    // the products rounded as the views form them, change exactly where the
    // bounds in half-widths do.
    const double disk = kSpotOnDiskOffsetLimit;
    EXPECT_LE(121 * disk, 111);
    EXPECT_GT(121 * std::nextafter(disk, 1.0), 111);
    const double strip = kSpotOnStripOffsetLimit;
    EXPECT_GE(5 * strip, 4.5);
    EXPECT_LT(5 * std::nextafter(strip, 0.0), 4.5);
}

TEST(SpotStates, TheWindowOfTheCentralMeridianAndThePassage) {
    const struct {
        const char* name;
        double theta;
        bool near, past;
    } cases[] = {
        {"on the meridian", 90, true, true},
        {"87.5 is in the window", 87.5, true, true},
        {"just below 87.5", 87.499, false, true},
        {"92.5 is in the window", 92.5, true, false},
        {"just above 92.5", 92.501, false, false},
        {"just before the meridian", 90.0001, true, false},
        {"NaN", kNaN, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spotNearMeridian(c.theta), c.near);
        EXPECT_EQ(spotPastMeridian(c.theta), c.past);
    }
}

TEST(SpotStates, CombinationsOfShadowsAndTheSpot) {
    EXPECT_FALSE(combination(0, true));
    EXPECT_FALSE(combination(1, false));
    EXPECT_TRUE(combination(1, true));
    EXPECT_TRUE(combination(2, false));
    EXPECT_TRUE(combination(4, true));
}

// ---------------------------------------------------------------------------
// Against published phenomena.

/// The theory at minutes after 0h UT of a date, in radii, with the planet
/// view's and the strip's De.
struct Seen {
    tavrel::eph::JupiterForSatellites jup;
    tavrel::eph::SatelliteSet disk, strip;
    tavrel::eph::ShadowSet diskShadow;
};
Seen seenAt(double D, double M, double Y, double minutes) {
    Seen s;
    s.jup = tavrel::eph::PosizioniJupiter(D, M, Y, 0, minutes, -1.0f);
    const double onDisk = tavrel::eph::deUsedFifteenDigits(s.jup.De);
    const double onStrip = tavrel::eph::deUsedTwoDecimals(s.jup.De);
    s.disk = tavrel::eph::PosizioniSatelliti(s.jup, onDisk);
    s.diskShadow = tavrel::eph::shadowOffsets(s.jup, s.disk, onDisk);
    s.strip = tavrel::eph::PosizioniSatelliti(s.jup, onStrip);
    return s;
}

using tavrel::test::Phenomenon;

/// The state of one satellite as the planet view (and, for eclipses and
/// occultations, the strip) shows it.
bool stateOnDisk(const Seen& s, Phenomenon kind, std::size_t i) {
    const auto& d = s.disk;
    switch (kind) {
        case Phenomenon::ShadowTransit:
            return shadowOnDisk(d.u[i], s.diskShadow.Xs[i], s.diskShadow.Ys[i]);
        case Phenomenon::Transit:
            return inTransit(d.u[i], d.X[i], d.Y[i]);
        case Phenomenon::Eclipse:
            return eclipsed(d.u[i], d.X[i], d.Y[i], d.w[i], s.jup.psi);
        case Phenomenon::Occultation:
            return occulted(d.u[i], d.X[i], d.Y[i]);
    }
    return false;
}
bool stateOnStrip(const Seen& s, Phenomenon kind, std::size_t i) {
    const auto& d = s.strip;
    if (kind == Phenomenon::Eclipse) return eclipsed(d.u[i], d.X[i], d.Y[i], d.w[i], s.jup.psi);
    return occulted(d.u[i], d.X[i], d.Y[i]);
}

TEST(SatelliteStates, HoldWithinThePublishedPhenomenaOfJanuary2016) {
    // The IMCCE's predictions (imcce_january_2016.h): each state holds at
    // the middle of its published interval and not 20 minutes before its
    // start or after its end (the theory's times lie within 15 minutes of the
    // IMCCE's).
    constexpr double kMargin = 20;
    for (const auto& e : tavrel::test::kImcceJanuary2016) {
        SCOPED_TRACE(e.name);
        const Seen mid = seenAt(e.day, 1, 2016, e.middle());
        const Seen before = seenAt(e.day, 1, 2016, e.start - kMargin);
        const Seen after = seenAt(e.day, 1, 2016, e.end + kMargin);
        const std::size_t i = e.satellite;
        EXPECT_TRUE(stateOnDisk(mid, e.kind, i));
        EXPECT_FALSE(stateOnDisk(before, e.kind, i));
        EXPECT_FALSE(stateOnDisk(after, e.kind, i));
        if (e.kind == Phenomenon::Eclipse || e.kind == Phenomenon::Occultation) {
            EXPECT_TRUE(stateOnStrip(mid, e.kind, i));
            EXPECT_FALSE(stateOnStrip(before, e.kind, i));
            EXPECT_FALSE(stateOnStrip(after, e.kind, i));
        }
    }
}

TEST(SatelliteStates, MeeusConjunctionsOf1988November23) {
    // Meeus, Astronomical Algorithms, exercise of chapter 44: Ganymede passes
    // X = 0 at 7h28m UT with Y = -0.84 radii, in front of the planet: a
    // transit. Callisto passes X = 0 at 5h15m UT with Y = +1.48, behind the
    // planet but more than a radius north of its centre: not hidden, and its
    // orbit does not cross the disk that day (w = 0).
    const Seen ganymede = seenAt(23, 11, 1988, 7 * 60 + 28);
    EXPECT_TRUE(stateOnDisk(ganymede, Phenomenon::Transit, 2));
    EXPECT_FALSE(stateOnDisk(ganymede, Phenomenon::Occultation, 2));
    const Seen callisto = seenAt(23, 11, 1988, 5 * 60 + 15);
    EXPECT_FALSE(stateOnDisk(callisto, Phenomenon::Occultation, 3));
    EXPECT_FALSE(stateOnDisk(callisto, Phenomenon::Transit, 3));
    EXPECT_FALSE(stateOnStrip(callisto, Phenomenon::Occultation, 3));
    EXPECT_EQ(callisto.disk.w[3], 0);
}

}  // namespace
