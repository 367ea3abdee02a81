// Posizioni: the Galilean satellites against published positions and
// phenomena, the range of the angles, the drawing scale and De used.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "ephemeris/julian_day.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/satellites.h"
#include "tests/ephemeris/imcce_january_2016.h"

namespace {

using tavrel::eph::GiornoGiuliano;
using tavrel::eph::PosizioniJupiter;
using tavrel::eph::PosizioniSatelliti;
using tavrel::eph::SatelliteSet;
using tavrel::eph::satellitesInDrawingUnits;
using tavrel::eph::shadowOffsets;

constexpr float kTempoUniversale = -1.0f;
const char* const kNames[] = {"Io", "Europa", "Ganymede", "Callisto"};

// The theory for a UT instant in equatorial radii with De used as the planet view
// uses it: the 15-digit text of De read back.
struct Theory {
    tavrel::eph::JupiterForSatellites jup;
    SatelliteSet sat;
    tavrel::eph::ShadowSet shadow;
};
Theory theoryAt(double D, double M, double Y, double H, double N) {
    Theory t;
    t.jup = PosizioniJupiter(D, M, Y, H, N, kTempoUniversale);
    const double deUsed = tavrel::eph::deUsedFifteenDigits(t.jup.De);
    t.sat = PosizioniSatelliti(t.jup, deUsed);
    t.shadow = shadowOffsets(t.jup, t.sat, deUsed);
    return t;
}

double angleError(double a, double b) {
    double e = std::fmod(a - b, 360.0);
    if (e >= 180) e -= 360;
    if (e < -180) e += 360;
    return e;
}

TEST(Posizioni, AgreesWithMeeusExample44a) {
    // 1992 December 16, 0h UT, in equatorial radii (S = 1). Meeus,
    // Astronomical Algorithms (2nd ed.), example 44.a: the low-accuracy
    // method (two decimals) and the full theory E5 (four decimals). Meeus's X
    // is positive towards the west and Y towards the north, as here.
    const struct {
        double lowX, lowY, fullX, fullY;
    } meeus[] = {
        {-3.44, 0.21, -3.4503, 0.2137},  // Io
        {7.44, 0.25, 7.4418, 0.2752},    // Europa
        {1.24, 0.65, 1.2010, 0.5900},    // Ganymede
        {7.08, 1.10, 7.0720, 1.0290},    // Callisto
    };
    const auto t = theoryAt(16, 12, 1992, 0, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kNames[i]);
        EXPECT_NEAR(t.sat.X[i], meeus[i].lowX, 0.05);  // the methods' own rounding and drift
        EXPECT_NEAR(t.sat.Y[i], meeus[i].lowY, 0.05);
        EXPECT_NEAR(t.sat.X[i], meeus[i].fullX, 0.1);  // the theory's error
        EXPECT_NEAR(t.sat.Y[i], meeus[i].fullY, 0.1);
    }
    // Jovicentric declination of the Earth, Meeus example 43.a: -2.48.
    EXPECT_NEAR(t.jup.De, -2.48, 0.05);
}

TEST(Posizioni, FindsMeeusConjunctionsOf1988November23) {
    // Meeus, Astronomical Algorithms, exercise of chapter 44: with the low
    // accuracy method Ganymede passes X = 0 at 7h28m UT with Y = -0.84, and
    // Callisto at 5h15m UT with Y = +1.48.
    const auto ganymede = theoryAt(23, 11, 1988, 7, 28);
    EXPECT_NEAR(ganymede.sat.X[2], 0, 0.05);
    EXPECT_NEAR(ganymede.sat.Y[2], -0.84, 0.05);
    EXPECT_NEAR(angleError(ganymede.sat.u[2], 0), 0, 1);  // in front of the planet
    const auto callisto = theoryAt(23, 11, 1988, 5, 15);
    EXPECT_NEAR(callisto.sat.X[3], 0, 0.06);
    EXPECT_NEAR(callisto.sat.Y[3], 1.48, 0.05);
    EXPECT_NEAR(callisto.sat.u[3], 180, 1);  // behind it
}

TEST(Posizioni, PlacesThePhenomenaOfJanuary2016) {
    // The middle of each event the IMCCE published (imcce_january_2016.h):
    // the middle of the shadow transit, of the transit, of the eclipse and of
    // the occultation. At each, the theory must put the shadow or the
    // satellite near the disk's central line, or the satellite near the
    // middle of Jupiter's shadow.
    using tavrel::test::Phenomenon;
    for (const auto& e : tavrel::test::kImcceJanuary2016) {
        SCOPED_TRACE(e.name);
        const auto t = theoryAt(e.day, 1, 2016, 0, e.middle());
        const std::size_t i = e.satellite;
        const double u = t.sat.u[i], X = t.sat.X[i], Y = t.sat.Y[i];
        const bool nearHalf = tavrel::eph::onNearHalf(u);
        switch (e.kind) {
            case Phenomenon::ShadowTransit:  // the shadow on the central line of the disk
                EXPECT_TRUE(nearHalf) << u;
                EXPECT_NEAR(t.shadow.Xs[i], 0, 0.1);
                EXPECT_EQ(t.shadow.Ys[i], Y);
                break;
            case Phenomenon::Transit:  // the satellite itself in front of the disk's centre
                EXPECT_TRUE(nearHalf) << u;
                EXPECT_NEAR(X, 0, 0.1);
                break;
            case Phenomenon::Eclipse:  // off the disk, at the middle of the shadow cone
                EXPECT_GT(X * X + Y * Y, 1);
                EXPECT_LT(std::fabs(Y), 1);
                EXPECT_NEAR(u, 180 + t.jup.psi, 0.5);
                EXPECT_LT(std::fabs(u - (180 + t.jup.psi)), t.sat.w[i]);
                break;
            case Phenomenon::Occultation:  // behind the disk's centre
                EXPECT_FALSE(nearHalf) << u;
                EXPECT_NEAR(X, 0, 0.1);
                EXPECT_LT(X * X + Y * Y, 1);
                break;
        }
    }
}

TEST(Posizioni, ReducedAnglesStayInRangeForAnyDate) {
    // Dates long before the 1900 epoch give a negative d; every reduced angle
    // still lies in [0, 360), w is never negative and all is finite.
    for (double year = -3000; year <= 3000; year += 137) {
        for (double hour : {0.0, 7.5, 19.25}) {
            SCOPED_TRACE(testing::Message() << year << " " << hour << "h");
            const auto t = theoryAt(11, 5, year, hour, 0);
            for (double a : {t.jup.V, t.jup.M, t.jup.N, t.jup.J, t.jup.lambda, t.sat.G, t.sat.H,
                             t.sat.u[0], t.sat.u[1], t.sat.u[2], t.sat.u[3]}) {
                EXPECT_GE(a, 0);
                EXPECT_LT(a, 360);
            }
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_GE(t.sat.w[i], 0);
                EXPECT_TRUE(std::isfinite(t.sat.X[i]) && std::isfinite(t.sat.Y[i]));
            }
            EXPECT_GT(t.jup.Delta, 0);
        }
    }
}

TEST(Posizioni, TheReferenceOffsetIsAppliedToTheHourFirst) {
    // 00:30 in summer time is 22:30 UT of the day before: a Julian Day 1.5
    // hours before 0h UT of the date, and the same positions.
    const auto summer = PosizioniJupiter(16, 12, 1992, 0, 30, 1.0f);
    EXPECT_DOUBLE_EQ(summer.JD, GiornoGiuliano(16, 12, 1992) - 1.5 / 24);
    const auto ut = PosizioniJupiter(15, 12, 1992, 22, 30, kTempoUniversale);
    EXPECT_NEAR(summer.JD, ut.JD, 1e-9);
    EXPECT_NEAR(summer.De, ut.De, 1e-9);
    // 13h mean time and 12h UT are one instant.
    EXPECT_DOUBLE_EQ(PosizioniJupiter(1, 2, 2024, 13, 0, 0.0f).JD,
                     PosizioniJupiter(1, 2, 2024, 12, 0, kTempoUniversale).JD);
}

TEST(Posizioni, ScaleAndDeUsedEnterOnlyWhereTheyShould) {
    const auto jup = PosizioniJupiter(16, 12, 1992, 0, 0, kTempoUniversale);
    const auto radii = PosizioniSatelliti(jup, jup.De);
    const auto strip = satellitesInDrawingUnits(jup, 5, jup.De);
    const auto disk = satellitesInDrawingUnits(jup, 126, jup.De);
    const auto level = satellitesInDrawingUnits(jup, 126, 0);
    const auto drawn = tavrel::eph::satellitesToDraw(jup, 126, jup.De);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kNames[i]);
        // A drawing's two sets are those of the two functions, to the bit.
        for (const auto& [together, alone] :
             {std::pair{&drawn.inRadii, &radii}, std::pair{&drawn.inDrawingUnits, &disk}}) {
            EXPECT_EQ(together->X[i], alone->X[i]);
            EXPECT_EQ(together->Y[i], alone->Y[i]);
            EXPECT_EQ(together->r[i], alone->r[i]);
            EXPECT_EQ(together->w[i], alone->w[i]);
            EXPECT_EQ(together->u[i], alone->u[i]);
        }
        // Angles do not depend on the scale or on De used.
        EXPECT_EQ(strip.u[i], disk.u[i]);
        EXPECT_EQ(level.u[i], disk.u[i]);
        EXPECT_EQ(radii.u[i], disk.u[i]);
        // Offsets scale with S; the orbit-angle half-width does not.
        EXPECT_NEAR(disk.X[i] / 126, strip.X[i] / 5, 1e-12);
        EXPECT_NEAR(disk.Y[i] / 126, strip.Y[i] / 5, 1e-12);
        EXPECT_NEAR(disk.X[i] / 126, radii.X[i], 1e-12);
        EXPECT_NEAR(disk.Y[i] / 126, radii.Y[i], 1e-12);
        EXPECT_NEAR(disk.w[i], strip.w[i], 1e-9);
        EXPECT_NEAR(disk.w[i], radii.w[i], 1e-9);
        // De used moves only the vertical offsets: with De 0 the satellites
        // lie on the equator and the half-width is the whole disk's.
        EXPECT_EQ(level.X[i], disk.X[i]);
        EXPECT_EQ(level.Y[i], 0);
        EXPECT_NEAR(level.w[i], 126 * 57.3 / level.r[i], 1e-9);
    }
    // Callisto passes more than one radius north of the centre line that
    // day (|Y| >= S): no stretch of its orbit overlaps the disk.
    EXPECT_GE(std::fabs(disk.Y[3]), 126);
    EXPECT_EQ(disk.w[3], 0);
    EXPECT_LT(std::fabs(disk.Y[0]), 126);
    EXPECT_GT(disk.w[0], 0);
}

TEST(Posizioni, AbsurdDatesGiveNoEventAndNoNumberText) {
    // A year of 1e308 makes the Julian Day infinite: the results are NaN, so
    // every visibility test fails, and De is written "0" and used as 0.
    const auto jup = PosizioniJupiter(1, 1, 1e308, 0, 0, 0.0f);
    EXPECT_TRUE(std::isnan(jup.De));
    EXPECT_EQ(tavrel::eph::deUsedFifteenDigits(jup.De), 0);
    EXPECT_EQ(tavrel::eph::deUsedTwoDecimals(jup.De), 0);
    const auto sat = PosizioniSatelliti(jup, jup.De);
    const auto shadow = shadowOffsets(jup, sat, jup.De);
    for (std::size_t i = 0; i < 4; ++i) {
        const double u = sat.u[i], X = sat.X[i], Y = sat.Y[i];
        EXPECT_FALSE(tavrel::eph::onNearHalf(u));
        EXPECT_FALSE(tavrel::eph::inTransit(u, X, Y));
        EXPECT_FALSE(tavrel::eph::shadowOnDisk(u, shadow.Xs[i], shadow.Ys[i]));
        EXPECT_FALSE(tavrel::eph::occulted(u, X, Y));
        EXPECT_FALSE(tavrel::eph::eclipsed(u, X, Y, sat.w[i], jup.psi));
        EXPECT_FALSE(tavrel::eph::visibleOnFarHalf(u, X, Y, sat.w[i], jup.psi));
    }
    // A huge but finite day stays finite and in range.
    const auto far = PosizioniJupiter(1e300, 1, 2000, 0, 0, 0.0f);
    const auto farSat = PosizioniSatelliti(far, far.De);
    EXPECT_TRUE(std::isfinite(far.De));
    for (double u : farSat.u) {
        EXPECT_GE(u, 0);
        EXPECT_LT(u, 360);
    }
}

}  // namespace
