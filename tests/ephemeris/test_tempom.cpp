// TEMPOM: Julian-Day-path date and clock time back to the five boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ephemeris/julian_day.h"
#include "ephemeris/tempom.h"

namespace {

using tavrel::eph::DateTimeBoxes;
using tavrel::eph::GiornoGiulianoJ2000;
using tavrel::eph::TEMPOM;

// The three time references as the main window holds them.
constexpr float kTempoUniversale = -1.0f;
constexpr float kTempoMedio = 0.0f;
constexpr float kOraEstiva = 1.0f;

struct Boxes {
    double D, M, Y, H, N;
};

// Runs TEMPOM as the main window's routines do: the fractional UT day and the
// UT hour from GiornoGiulianoJ2000, month and year as read from the boxes, the
// offset in hours and in days (Fuso / 24 in single precision).
struct TempomRun {
    DateTimeBoxes boxes;
    double month, year;  // as TEMPOM left them
};

TempomRun runTempom(const Boxes& b, float fuso, double step = 0, double dayAdvance = 0) {
    const auto jd = GiornoGiulianoJ2000(b.D, b.M, b.Y, b.H, b.N, fuso, 0);
    TempomRun run{{}, b.M, b.Y};
    run.boxes =
        TEMPOM(step, jd.Dd + dayAdvance, run.month, run.year, jd.H_UT, b.N, fuso, fuso / 24.0f);
    return run;
}

/// The five whole numbers as "d/m/y h:m", to state the expected values
/// compactly (the boxes' own texts are texts/tempom_texts.h's).
std::string joined(const DateTimeBoxes& t) {
    const auto whole = [](double x) { return std::to_string(static_cast<long long>(x)); };
    return whole(t.giorno) + "/" + whole(t.mese) + "/" + whole(t.anno) + " " + whole(t.ore) + ":" +
           whole(t.minuti);
}

struct NormalFormCase {
    const char* name;
    Boxes boxes;
    float fuso;
    const char* expected;  // Giorno/Mese/Anno Ore:Minuti
};

// Expected values are the calendar worked by hand: carries of minutes, hours
// and days, month lengths and leap years.
TEST(Tempom, WritesBoxesInNormalForm) {
    const NormalFormCase cases[] = {
        {"minutes 60 at 23h carry into the next month",
         {31, 1, 2003, 23, 60},
         kTempoMedio,
         "1/2/2003 0:0"},
        {"the +10 button: minutes 65", {7, 3, 2003, 21, 65}, kTempoMedio, "7/3/2003 22:5"},
        {"negative minutes borrow from the year before",
         {1, 1, 2003, 0, -1},
         kTempoMedio,
         "31/12/2002 23:59"},
        {"day 31 of a 30-day month", {31, 4, 2003, 12, 0}, kTempoMedio, "1/5/2003 12:0"},
        {"day 0 is the last day of the month before",
         {0, 3, 2003, 12, 0},
         kTempoMedio,
         "28/2/2003 12:0"},
        {"day 0 of March in a leap year", {0, 3, 2004, 12, 0}, kTempoMedio, "29/2/2004 12:0"},
        {"29 February 1900 does not exist", {29, 2, 1900, 12, 0}, kTempoMedio, "1/3/1900 12:0"},
        {"29 February 2000 exists", {29, 2, 2000, 12, 0}, kTempoMedio, "29/2/2000 12:0"},
        {"hour 25 is 1h of the next day", {31, 12, 2003, 25, 0}, kTempoMedio, "1/1/2004 1:0"},
        {"Tempo Universale midnight", {1, 1, 2000, 0, 0}, kTempoUniversale, "1/1/2000 0:0"},
        {"Tempo Medio midnight", {1, 7, 2003, 0, 0}, kTempoMedio, "1/7/2003 0:0"},
        {"Ora Estiva midnight", {1, 7, 2003, 0, 0}, kOraEstiva, "1/7/2003 0:0"},
        {"Ora Estiva 00:30", {15, 8, 2010, 0, 30}, kOraEstiva, "15/8/2010 0:30"},
        {"Ora Estiva one minute before midnight",
         {15, 8, 2010, 23, 59},
         kOraEstiva,
         "15/8/2010 23:59"},
        {"minutes 59.5 are shown as 59, hour kept",
         {10, 5, 2003, 10, 59.5},
         kTempoMedio,
         "10/5/2003 10:59"},
        {"minutes 59.7 are shown as 59, hour kept",
         {10, 5, 2003, 10, 59.7},
         kTempoMedio,
         "10/5/2003 10:59"},
        {"minutes 20.4 round down", {10, 5, 2003, 10, 20.4}, kTempoMedio, "10/5/2003 10:20"},
        {"minutes 20.6 round up", {10, 5, 2003, 10, 20.6}, kTempoMedio, "10/5/2003 10:21"},
        {"a date before 1582 stays as set", {7, 1, 1500, 12, 0}, kTempoMedio, "7/1/1500 12:0"},
        {"4 October 1582", {4, 10, 1582, 12, 0}, kTempoMedio, "4/10/1582 12:0"},
        {"10 October 1582", {10, 10, 1582, 12, 0}, kTempoMedio, "10/10/1582 12:0"},
        {"15 October 1582", {15, 10, 1582, 12, 0}, kTempoMedio, "15/10/1582 12:0"},
        {"empty boxes read 0", {0, 0, 0, 0, 0}, kTempoMedio, "30/11/-1 0:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joined(runTempom(c.boxes, c.fuso).boxes), c.expected);
    }
}

TEST(Tempom, JanuaryAndFebruaryLeaveMonthAndYearShiftedAndRepeatable) {
    // The caller keeps M and Y across the frames of the animation: after the
    // first call they are 13 and 2002, and calling again with them writes the
    // same boxes and changes them no further.
    const auto jd = GiornoGiulianoJ2000(31, 1, 2003, 23, 60, kTempoMedio, 0);
    double month = 1, year = 2003;
    const auto first = TEMPOM(0, jd.Dd, month, year, jd.H_UT, 60, kTempoMedio, 0.0f);
    EXPECT_EQ(joined(first), "1/2/2003 0:0");
    EXPECT_EQ(month, 13);
    EXPECT_EQ(year, 2002);
    const auto second = TEMPOM(0, jd.Dd, month, year, jd.H_UT, 60, kTempoMedio, 0.0f);
    EXPECT_EQ(joined(second), joined(first));
    EXPECT_EQ(month, 13);
    EXPECT_EQ(year, 2002);

    const auto feb = runTempom({14, 2, 2024, 9, 0}, kOraEstiva);
    EXPECT_EQ(joined(feb.boxes), "14/2/2024 9:0");
    EXPECT_EQ(feb.month, 14);
    EXPECT_EQ(feb.year, 2023);
}

TEST(Tempom, CivilMidnightKeepsItsDayInEveryReference) {
    // Midnight of every day from 1800 to 2200 in each reference. In "Ora
    // Estiva" the UT day fraction is -2/24 and the two single-precision 1/24
    // terms bring it back a little above the day's start; with exact 1/24
    // terms about half of these dates would be written as the day before.
    const struct {
        const char* name;
        float fuso;
    } references[] = {{"Tempo Universale", kTempoUniversale},
                      {"Tempo Medio", kTempoMedio},
                      {"Ora Estiva", kOraEstiva}};
    const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const auto& ref : references) {
        SCOPED_TRACE(ref.name);
        int failures = 0;
        for (int y = 1800; y <= 2200; ++y) {
            const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
            for (int m = 1; m <= 12; ++m) {
                const int days = monthLength[m - 1] + (m == 2 && leap ? 1 : 0);
                for (int d = 1; d <= days; ++d) {
                    const auto run = runTempom({double(d), double(m), double(y), 0, 0}, ref.fuso);
                    const std::string expected = std::to_string(d) + "/" + std::to_string(m) + "/" +
                                                 std::to_string(y) + " 0:0";
                    if (joined(run.boxes) != expected && ++failures <= 3)
                        ADD_FAILURE() << expected << " written as " << joined(run.boxes);
                }
            }
        }
        EXPECT_EQ(failures, 0);
    }
}

TEST(Tempom, DatesRoundTripInTheGregorianCalendarBeforeAndAfter1582) {
    // Every day of a few centuries on either side of the reform, at noon UT,
    // comes back as set: the way back uses the same calendar as the way in.
    const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int failures = 0;
    for (int y = -500; y <= 2600; y += 7) {
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        for (int m = 1; m <= 12; ++m) {
            const int days = monthLength[m - 1] + (m == 2 && leap ? 1 : 0);
            for (int d = 1; d <= days; ++d) {
                const auto run =
                    runTempom({double(d), double(m), double(y), 12, 0}, kTempoUniversale);
                const std::string expected =
                    std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y) + " 12:0";
                if (joined(run.boxes) != expected && ++failures <= 3)
                    ADD_FAILURE() << expected << " written as " << joined(run.boxes);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(Tempom, AnimationFramesAdvanceByTheStepLength) {
    // Frame n: the fractional day advanced by n * 0.005745343 and the step
    // term n * 8.273294495 minutes in the hour. Expected times are the start
    // plus n * 8.273294495 minutes worked by hand.
    const struct {
        const char* name;
        double frame;
        const char* expected;
    } cases[] = {
        {"frame 1: 8.27 minutes", 1, "7/3/2003 21:8"},
        {"frame 72: one rotation, 9h 55.68m, past midnight", 72, "8/3/2003 6:56"},
        {"frame 5222: 30 days 3.14 minutes", 5222, "6/4/2003 21:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run =
            runTempom({7, 3, 2003, 21, 0}, kTempoMedio, c.frame, c.frame * 0.005745343);
        EXPECT_EQ(joined(run.boxes), c.expected);
    }
    // Starting in January, the shifted month and year are handed to every
    // later frame and the boxes still show the right dates.
    const auto jd = GiornoGiulianoJ2000(31, 1, 2003, 23, 0, kOraEstiva, 0);
    double month = 1, year = 2003;
    std::string last;
    for (int n = 1; n <= 8; ++n)
        last = joined(TEMPOM(n, jd.Dd + n * 0.005745343, month, year, jd.H_UT, 0, kOraEstiva,
                             kOraEstiva / 24.0f));
    EXPECT_EQ(last, "1/2/2003 0:6");  // 23:00 + 66.19 minutes
    EXPECT_EQ(month, 13);
    EXPECT_EQ(year, 2002);
}

TEST(Tempom, AnInstantAHairBeforeMidnightIsShownAsMidnight) {
    // 2003-05-10 0h in mean time (UT hour -1) less a crumb of minutes: the
    // civil hour is -1e-16, which a plain addition wraps to exactly 24.
    double month = 5, year = 2003;
    const double tinyMinutes = -6e-15;
    const auto t = TEMPOM(0, 10 + (-1.0) / 24, month, year, -1, tinyMinutes, 0.0f, 0.0f);
    EXPECT_EQ(t.ore, 0);
    EXPECT_EQ(t.minuti, 0);
    EXPECT_EQ(t.giorno, 10);
}

}  // namespace
