// Civil date and time to Julian Day: the Gregorian form with and without the
// time of day, and the J2000 form with its calendar switch and Delta T.

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/julian_day.h"
#include "ephemeris/time_reference.h"

namespace {

using tavrel::eph::GiornoGiuliano;
using tavrel::eph::GiornoGiulianoJ2000;
using tavrel::eph::universalHour;

TEST(UniversalHour, IsTheCivilHourMinusOneMinusTheOffset) {
    EXPECT_EQ(universalHour(21, -1.0f), 21);  // Tempo Universale
    EXPECT_EQ(universalHour(21, 0.0f), 20);   // Tempo Medio, UT+1
    EXPECT_EQ(universalHour(21, 1.0f), 19);   // Ora Estiva, UT+2
    EXPECT_EQ(universalHour(0.5, 1.0f), -1.5);
    // In that order, H - 1 and then - fuso: for 0.028285719487638535 that
    // rounds differently from H - 2.
    EXPECT_EQ(universalHour(0.028285719487638535, 1.0f), -1.9717142805123613);
    EXPECT_NE(0.028285719487638535 - 2, -1.9717142805123613);
}

TEST(TimeReference, TheClockRunsAheadOfUniversalTimeByTheOffsetPlusOne) {
    const struct {
        const char* name;
        float fuso;
        double ahead;
        float days;
    } cases[] = {
        {"Tempo Universale", -1.0f, 0, -1.0f / 24.0f},
        {"Tempo Medio", 0.0f, 1, 0.0f},
        {"Ora Estiva", 1.0f, 2, 1.0f / 24.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tavrel::eph::hoursAheadOfUniversalTime(c.fuso), c.ahead);
        EXPECT_EQ(static_cast<double>(tavrel::eph::hoursAheadOfUniversalTimeSingle(c.fuso)),
                  c.ahead);
        EXPECT_EQ(tavrel::eph::referenceOffsetDays(c.fuso), c.days);
        // A clock hour to UT and back.
        EXPECT_EQ(universalHour(21, c.fuso) + tavrel::eph::hoursAheadOfUniversalTime(c.fuso), 21);
    }
    // A single-precision offset off the three values is summed in single
    // precision by the TEMPOM form and in double by the other.
    const float odd = 0x1.000002p-30f;
    EXPECT_EQ(tavrel::eph::hoursAheadOfUniversalTimeSingle(odd), 1.0f);
    EXPECT_GT(tavrel::eph::hoursAheadOfUniversalTime(odd), 1.0);
}

struct DateCase {
    const char* source;
    double D, M, Y;
    double jd;
};

TEST(GiornoGiuliano, GregorianCalendarForEveryDate) {
    // Sources: Meeus, Astronomical Algorithms, example 7.a and table of
    // chapter 7 (after 1582); proleptic Gregorian days before 1582 from
    // Python's datetime.date.toordinal() + 1721424.5.
    const DateCase cases[] = {
        {"Meeus 7.a, 1957 October 4.81", 4.81, 10, 1957, 2436116.31},
        {"J2000.0, 2000 January 1.5", 1.5, 1, 2000, 2451545.0},
        {"epoch of the satellite theory, 1900 January 0.5", 0.5, 1, 1900, 2415020.0},
        {"Meeus table, 1988 June 19.5", 19.5, 6, 1988, 2447332.0},
        {"first Gregorian day, 1582 October 15", 15, 10, 1582, 2299160.5},
        {"leap day, 2024 February 29", 29, 2, 2024, 2460369.5},
        {"proleptic, 1582 October 4", 4, 10, 1582, 2299149.5},
        {"proleptic, 1500 January 7", 7, 1, 1500, 2268929.5},
        {"proleptic, 1000 June 15", 15, 6, 1000, 2086467.5},
        {"proleptic, 1 January 1", 1, 1, 1, 1721425.5},
        {"day 32 of January carries into February", 32, 1, 2024, 2460341.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(GiornoGiuliano(c.D, c.M, c.Y), c.jd, 1e-9);
    }
}

TEST(GiornoGiuliano, TimeOfDayIsAddedInUniversalTime) {
    EXPECT_DOUBLE_EQ(GiornoGiuliano(1, 1, 2000, 12, 0), 2451545.0);
    EXPECT_DOUBLE_EQ(GiornoGiuliano(1, 1, 2000, 11, 60), 2451545.0);
    // 00:30 in summer time: UT hour -1.5, 1.5 hours before 0h UT of the date.
    EXPECT_DOUBLE_EQ(GiornoGiuliano(16, 12, 1992, universalHour(0, 1.0f), 30),
                     GiornoGiuliano(16, 12, 1992) - 1.5 / 24);
}

TEST(GiornoGiulianoJ2000, J2000ExampleAndTheFractionEdges) {
    // 2000 January 1, 12h UT gives J 2451545 and F 0.
    const auto noon = GiornoGiulianoJ2000(1, 1, 2000, 12, 0, -1.0f, 0);
    EXPECT_EQ(noon.J, 2451545);
    EXPECT_EQ(noon.F, 0);
    EXPECT_EQ(noon.d, 0);
    EXPECT_EQ(noon.Dd, 1.5);
    EXPECT_EQ(noon.H_UT, 12);

    // 0h: the fraction -0.5 becomes 0.5 and J one less.
    const auto midnight = GiornoGiulianoJ2000(1, 1, 2000, 0, 0, -1.0f, 0);
    EXPECT_EQ(midnight.J, 2451544);
    EXPECT_EQ(midnight.F, 0.5);

    // The same instant in Tempo Medio (13h) and in Ora Estiva (14h).
    for (float fuso : {0.0f, 1.0f}) {
        const auto j =
            GiornoGiulianoJ2000(1, 1, 2000, 13.0 + static_cast<double>(fuso), 0, fuso, 0);
        EXPECT_EQ(j.J, 2451545);
        EXPECT_EQ(j.F, 0);
    }

    // Delta T in seconds moves d to the dynamical time scale.
    const auto withDeltaT = GiornoGiulianoJ2000(1, 1, 2000, 12, 0, -1.0f, 64.184);
    EXPECT_DOUBLE_EQ(withDeltaT.d, 64.184 / 86400);
    EXPECT_EQ(withDeltaT.J + withDeltaT.F, 2451545);
}

TEST(GiornoGiulianoJ2000, JulianCalendarBefore1582ByYearAlone) {
    // Sources: Meeus, Astronomical Algorithms, example 7.b and the table of
    // chapter 7 (Julian calendar); the 1581 and 1500 days from Meeus's Julian
    // formula (B = 0) worked separately.
    const DateCase julian[] = {
        {"Meeus 7.b, 333 January 27.5", 27.5, 1, 333, 1842713.0},
        {"Meeus table, 837 April 10.3", 10.3, 4, 837, 2026871.8},
        {"Meeus table, -1000 July 12.5", 12.5, 7, -1000, 1356001.0},
        {"Meeus table, -4712 January 1.5", 1.5, 1, -4712, 0.0},
        {"Julian 1500 January 7", 7, 1, 1500, 2268938.5},
        {"Julian 1581 October 4", 4, 10, 1581, 2298794.5},
        {"Julian 1581 December 31", 31, 12, 1581, 2298882.5},
        // From 1582 on the Gregorian calendar, even for days before the reform.
        {"Gregorian 1582 October 4", 4, 10, 1582, 2299149.5},
        {"Gregorian 1582 October 15", 15, 10, 1582, 2299160.5},
    };
    for (const auto& c : julian) {
        SCOPED_TRACE(c.source);
        // The day with its fraction as a UT hour, as the boxes give it.
        const double whole = std::floor(c.D);
        const auto j = GiornoGiulianoJ2000(whole, c.M, c.Y, (c.D - whole) * 24, 0, -1.0f, 0);
        EXPECT_NEAR(j.J + j.F, c.jd, 1e-6);
        EXPECT_GE(j.F, 0);
        EXPECT_LT(j.F, 1);
        EXPECT_EQ(j.J, std::floor(j.J));
    }
}

TEST(GiornoGiulianoJ2000, AgreesWithTheGregorianFormFrom1582On) {
    // Two different formulas for the same calendar: every day of 1582-2400 at
    // a few hours gives the same Julian Day, and F stays in [0, 1).
    const int monthLength[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int failures = 0;
    for (int y = 1582; y <= 2400; y += 3) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= monthLength[m - 1]; ++d) {
                for (double h : {0.0, 6.25, 12.0, 23.9}) {
                    const auto j = GiornoGiulianoJ2000(d, m, y, h, 0, -1.0f, 0);
                    const double jd = GiornoGiuliano(d, m, y, h, 0);
                    const bool ok = std::fabs(j.J + j.F - jd) < 1e-8 && j.F >= 0 && j.F < 1;
                    if (!ok && ++failures <= 3)
                        ADD_FAILURE() << d << "/" << m << "/" << y << " " << h << "h: " << j.J
                                      << " + " << j.F << " vs " << jd;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
