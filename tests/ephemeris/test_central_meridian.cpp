// Central meridian in System II and the spot geometry.

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/central_meridian.h"
#include "ephemeris/julian_day.h"

namespace {

using tavrel::eph::centralMeridian;
using tavrel::eph::centralMeridianSystemI;
using tavrel::eph::centralMeridianSystemIII;
using tavrel::eph::GiornoGiulianoJ2000;
using tavrel::eph::jupiterPlace;
using tavrel::eph::spotGeometry;

// Signed difference a - b of two angles in degrees, wrapped to [-180, 180).
double angleError(double a, double b) {
    double e = std::fmod(a - b, 360.0);
    if (e >= 180) e -= 360;
    if (e < -180) e += 360;
    return e;
}

double cmAt(double D, double M, double Y, double H, double N, float fuso, double deltaT) {
    const auto j = GiornoGiulianoJ2000(D, M, Y, H, N, fuso, deltaT);
    return centralMeridian(j.d, jupiterPlace(j.d));
}

// Meeus, Astronomical Algorithms (2nd ed.), chapter 43, the method of lower
// accuracy: an independent theory of Jupiter's System II central meridian.
// jde is the Julian Ephemeris Day. Returns the geometric value (light time
// included) in degrees and the correction for phase that turns it into the
// central meridian of the illuminated disk that Meeus tabulates.
struct MeeusCM {
    double geometric, phaseCorrection;
};
MeeusCM meeusLowerAccuracySystemII(double jde) {
    const double rad = std::acos(-1.0) / 180;
    const double d = jde - 2451545;
    const double V = 172.74 + 0.00111588 * d;
    const double M = 357.529 + 0.9856003 * d;
    const double N = 20.02 + 0.0830853 * d + 0.329 * std::sin(V * rad);
    const double J = 66.115 + 0.9025179 * d - 0.329 * std::sin(V * rad);
    const double A = 1.915 * std::sin(M * rad) + 0.020 * std::sin(2 * M * rad);
    const double B = 5.555 * std::sin(N * rad) + 0.168 * std::sin(2 * N * rad);
    const double K = J + A - B;
    const double R = 1.00014 - 0.01671 * std::cos(M * rad) - 0.00014 * std::cos(2 * M * rad);
    const double r = 5.20872 - 0.25208 * std::cos(N * rad) - 0.00611 * std::cos(2 * N * rad);
    const double Delta = std::sqrt(r * r + R * R - 2 * r * R * std::cos(K * rad));
    const double psi = std::asin(R / Delta * std::sin(K * rad)) / rad;
    const double omega2 = 187.23 + 870.1869088 * (d - Delta / 173) + psi - B;
    double c = std::pow(std::sin(psi * rad / 2), 2) / rad;
    if (std::sin(K * rad) > 0) c = -c;
    return {std::fmod(std::fmod(omega2, 360) + 360, 360), c};
}

TEST(CentralMeridian, AgreesWithMeeusExample43a) {
    // 1992 December 16, 0h UT = JDE 2448972.50068 (Delta T 59 s). Meeus's
    // example 43.a gives the System II meridian of the illuminated disk as
    // 72.74 (full theory) and example 43.b as 72.79 (lower accuracy).
    const auto meeus = meeusLowerAccuracySystemII(2448972.50068);
    EXPECT_NEAR(meeus.geometric + meeus.phaseCorrection, 72.79, 0.005);  // the helper as published
    // Our routine gives the geometric meridian: Meeus's 72.74 less the phase
    // correction (+0.43 degrees on that day). The two agree to 0.05 degrees.
    const double cm = cmAt(16, 12, 1992, 0, 0, -1.0f, 59);
    EXPECT_NEAR(angleError(cm, 72.74 - meeus.phaseCorrection), 0, 0.05);
}

TEST(CentralMeridian, FollowsMeeusLowerAccuracyTheoryFrom1950To2050) {
    // Two different low-precision theories; they stay within a quarter of a
    // degree of each other over the century (0.19 at most at these dates).
    for (int y = 1950; y <= 2050; y += 4) {
        for (int m : {2, 6, 11}) {
            SCOPED_TRACE(testing::Message() << "1/" << m << "/" << y << " 21h UT");
            const auto j = GiornoGiulianoJ2000(1, m, y, 21, 0, -1.0f, 60);
            const double cm = centralMeridian(j.d, jupiterPlace(j.d));
            const auto meeus = meeusLowerAccuracySystemII(j.J + j.F + 60.0 / 86400);
            EXPECT_NEAR(angleError(cm, meeus.geometric), 0, 0.25);
            EXPECT_GE(cm, 0);
            EXPECT_LE(cm, 360);
            EXPECT_EQ(cm, std::round(cm * 100) / 100);  // two decimals
        }
    }
}

TEST(CentralMeridian, RotatesAt870DegreesPerDay) {
    // One minute later the meridian has moved by 870.27/1440 = 0.604 degrees,
    // less a trace of the change of light time and of the planet's place.
    const double a = cmAt(7, 3, 2003, 21, 0, 0.0f, 64);
    const double b = cmAt(7, 3, 2003, 21, 1, 0.0f, 64);
    EXPECT_NEAR(angleError(b, a), 0.604, 0.011);
}

TEST(CentralMeridian, ZeroXInStep8TakesTheAtan2Limit) {
    // A place exactly in the direction of the pole's right ascension makes X
    // exactly 0. With d = 0 (T = 1 from 1900), declination 0 and distance
    // 5 AU, Y = sin(delta0) > 0 and xi is 90 degrees, the limit of atan(Y/X)
    // from both sides: CM = 43.3 - 870.27 * 0.0288775 - 90 + 360 = 288.17.
    tavrel::eph::JupiterPlace place;
    place.T = 1;
    place.delta = 0;
    place.Delta = 5;
    place.alpha = ((268.05 / 360) * 360) * (3.14159265 / 180);  // the pole's own value
    EXPECT_EQ(centralMeridian(0, place), 288.17);
    // Neighbours on either side agree with the limit.
    place.alpha += 1e-12;
    EXPECT_NEAR(centralMeridian(0, place), 288.17, 0.011);
    place.alpha -= 2e-12;
    EXPECT_NEAR(centralMeridian(0, place), 288.17, 0.011);
}

TEST(CentralMeridian, TiesAndThe360RoundingArriveFromRealInstants) {
    // About one meridian in ten ends in 5 at the second decimal, a tie for
    // the `MC` text's tenths. 1992 December 16 at 0:26 and 0:03 UT (Delta T
    // 59 s) give 88.05 and 74.15.
    EXPECT_EQ(cmAt(16, 12, 1992, 0, 26, -1.0f, 59), 88.05);
    EXPECT_EQ(cmAt(16, 12, 1992, 0, 3, -1.0f, 59), 74.15);
    // A raw value just below 360 rounds to 360.00 and stays 360.
    EXPECT_EQ(cmAt(7, 3, 2003, 0, 889.45, 0.0f, 64), 360);
}

TEST(CentralMeridianSystemI, AgreesWithMeeusExample43aByTheFullMethod) {
    // Meeus's example 43.a, 1992 December 16 at 0h UT (JDE 2448972.50068,
    // Delta T 59 s), full method: System I 268.06 degrees for the meridian
    // of the illuminated disk. Less the correction for phase (+0.43 that
    // day, the lower-accuracy method above) the geometric meridian is 267.63;
    // this routine gives 267.71, 0.08 degrees from it (Astronomy Engine with
    // the IAU rotation gives 267.64, rotation_references.mjs).
    const auto j = GiornoGiulianoJ2000(16, 12, 1992, 0, 0, -1.0f, 59);
    const double phase = meeusLowerAccuracySystemII(j.J + j.F + 59.0 / 86400).phaseCorrection;
    const double cm = centralMeridianSystemI(j.d, jupiterPlace(j.d));
    EXPECT_NEAR(angleError(cm, 268.06 - phase), 0.08, 0.01);
}

TEST(CentralMeridianSystemsIAndIII, FollowTheIauRotationsOverTheCentury) {
    // Astronomy Engine: VSOP87 place, IAU pole and the IAU rotations of the
    // three systems (tests/ephemeris/data/rotation_references.mjs). The
    // low-precision place and pole put every system off by the same amount
    // (0.15 degrees at most from 1950 to 2050, System II's own error); the
    // rotations themselves show in the differences between the systems,
    // which agree to 0.01 degrees.
    const struct {
        const char* instant;  // UT
        double d;             // dynamical days from J2000.0
        double I, II, III;    // degrees
    } rows[] = {
        {"1950-06-01 21:00", -18110.624662, 326.247, 246.727, 350.943},
        {"1959-01-15 03:00", -14961.374622, 347.819, 359.566, 221.482},
        {"1968-09-10 21:00", -11434.624550, 188.654, 291.322, 11.352},
        {"1977-04-05 21:00", -8305.624447, 87.908, 76.274, 268.619},
        {"1986-11-20 21:00", -4789.624361, 227.318, 28.556, 76.159},
        {"1992-12-16 00:00", -2572.499316, 267.637, 72.256, 349.612},
        {"1995-07-01 21:00", -1644.624292, 120.045, 44.924, 209.097},
        {"2003-03-20 01:25", 1173.559774, 41.563, 63.706, 257.516},
        {"2012-08-15 21:00", 4610.375785, 115.113, 194.378, 222.380},
        {"2023-11-04 20:00", 8708.334187, 271.810, 43.596, 81.657},
        {"2031-02-28 21:00", 11381.375907, 221.865, 118.409, 147.497},
        {"2040-10-10 21:00", 14893.375988, 74.515, 174.540, 57.818},
        {"2050-02-01 21:00", 18294.376078, 59.458, 129.757, 197.705},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.instant);
        const auto place = jupiterPlace(row.d);
        const double I = centralMeridianSystemI(row.d, place);
        const double II = centralMeridian(row.d, place);
        const double III = centralMeridianSystemIII(row.d, place);
        EXPECT_NEAR(angleError(I, row.I), 0, 0.15);
        EXPECT_NEAR(angleError(III, row.III), 0, 0.15);
        // II is rounded to two decimals.
        EXPECT_NEAR(angleError(I - II, row.I - row.II), 0, 0.01);
        EXPECT_NEAR(angleError(III - II, row.III - row.II), 0, 0.01);
        for (const double cm : {I, III}) {
            EXPECT_GE(cm, 0);
            EXPECT_LT(cm, 360);
        }
    }
}

TEST(CentralMeridianSystemsIAndIII, AnInstantThatIsNotANumberGivesNaN) {
    const double nan = std::nan("");
    EXPECT_TRUE(std::isnan(centralMeridianSystemI(nan, jupiterPlace(nan))));
    EXPECT_TRUE(std::isnan(centralMeridianSystemIII(nan, jupiterPlace(nan))));
}

TEST(SpotGeometry, PlacesTheSpotAcrossTheDisk) {
    // θ = 180 - ((CM - L) + 90); offset = cos θ, asp = 0.53/|sin θ|.
    const struct {
        const char* name;
        double CM, L;
        double theta, offset, asp;  // asp < 0: only "very large" is checked
    } cases[] = {
        {"on the central meridian", 200, 200, 90, 0, 0.53},
        {"45 degrees past it, towards the west limb", 245, 200, 45, 0.70711, 0.7495},
        {"45 degrees before it, towards the east limb", 155, 200, 135, -0.70711, 0.7495},
        {"on the far side, raised by 360", 200, 10, 260, -0.17365, 0.5382},
        {"CM - L = 90: theta 0 replaced", 100, 10, 0.000001, 1, -1},
        {"CM - L = -90: left limb", 10, 100, 180, -1, -1},
        {"CM - L = 450: theta lands on 0 after +360", 360, -90, 0.000001, 1, -1},
        {"L above 360: theta stays above 360 after one fold", 0, 700, 430, 0.34202, 0.5640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = spotGeometry(c.CM, c.L);
        EXPECT_NEAR(s.theta, c.theta, 1e-9);
        EXPECT_NEAR(s.offset, c.offset, 1e-5);
        if (c.asp > 0) {
            EXPECT_NEAR(s.asp, c.asp, 1e-4);
        } else {
            EXPECT_GT(s.asp, 1e6);
            EXPECT_TRUE(std::isfinite(s.asp));
        }
    }
}

TEST(SpotGeometry, AbsurdInputsGiveTheHiddenRightLimb) {
    for (const auto& [CM, L] :
         {std::pair{std::nan(""), 0.0}, std::pair{10.0, 1.7e308}, std::pair{10.0, -1.7e308}}) {
        const auto s = spotGeometry(CM, L);
        EXPECT_EQ(s.theta, 0.000001);
        EXPECT_NEAR(s.offset, 1, 1e-12);
        EXPECT_TRUE(std::isfinite(s.asp));
    }
}

}  // namespace
