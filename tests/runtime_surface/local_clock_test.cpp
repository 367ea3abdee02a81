// The local clock ("Ora locale") on the system's tzdata, by zone name (never
// the machine's own zone): civil time in New York, Sydney and Rome read as
// the instant Universal Time gives, across both of the year's changes, the
// skipped and the repeated hours included.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <memory>

#include "ephemeris/julian_day.h"
#include "instant/instant.h"
#include "instant/local_clock.h"
#include "runtime_surface/reference_time.h"
#include "runtime_surface/time_zone.h"

namespace tavrel::ui {
namespace {

constexpr float kTU = -1.0F;  // "Tempo Universale"

std::unique_ptr<instant::TimeZone> zone(const char* name) {
    auto z = timeZoneNamed(QString::fromLatin1(name));
    if (!z) ADD_FAILURE() << "tzdata has no zone " << name;
    return z;
}

/// The Julian Day (UT) the boxes give in the reference `fuso`.
double jdOf(const instant::DateTime& b, float fuso) {
    const eph::GiornoJ2000 jd =
        eph::GiornoGiulianoJ2000(b.giorno, b.mese, b.anno, b.ore, b.minuti, fuso, 0);
    return jd.J + jd.F;
}

TEST(LocalClock, ReadsTheInstantUniversalTimeGivesAcrossBothChangesOfTheYear) {
    struct Row {
        const char* name;
        const char* zone;
        instant::DateTime local;  ///< the boxes on the local clock
        instant::DateTime ut;     ///< the same instant in Universal Time
        instant::DateTime shown;  ///< the boxes once written back
    };
    const Row rows[] = {
        // New York: UT-5 in January, UT-4 in July.
        {"New York, January",
         "America/New_York",
         {15, 1, 2024, 21, 0},
         {16, 1, 2024, 2, 0},
         {15, 1, 2024, 21, 0}},
        {"New York, July",
         "America/New_York",
         {15, 7, 2024, 21, 0},
         {16, 7, 2024, 1, 0},
         {15, 7, 2024, 21, 0}},
        // 10 March 2024, 2:00 EST becomes 3:00 EDT (7:00 UT).
        {"New York, the minute before the spring change",
         "America/New_York",
         {10, 3, 2024, 1, 59},
         {10, 3, 2024, 6, 59},
         {10, 3, 2024, 1, 59}},
        {"New York, the skipped hour: the offset before the change",
         "America/New_York",
         {10, 3, 2024, 2, 30},
         {10, 3, 2024, 7, 30},
         {10, 3, 2024, 3, 30}},
        {"New York, 1:59 and a minute: the skipped 2:00",
         "America/New_York",
         {10, 3, 2024, 1, 60},
         {10, 3, 2024, 7, 0},
         {10, 3, 2024, 3, 0}},
        {"New York, the first hour of summer time",
         "America/New_York",
         {10, 3, 2024, 3, 0},
         {10, 3, 2024, 7, 0},
         {10, 3, 2024, 3, 0}},
        // 3 November 2024, 2:00 EDT becomes 1:00 EST (6:00 UT).
        {"New York, the repeated hour: the first, on summer time",
         "America/New_York",
         {3, 11, 2024, 1, 30},
         {3, 11, 2024, 5, 30},
         {3, 11, 2024, 1, 30}},
        {"New York, the first hour after the autumn change",
         "America/New_York",
         {3, 11, 2024, 2, 0},
         {3, 11, 2024, 7, 0},
         {3, 11, 2024, 2, 0}},
        // Sydney: UT+11 in January, UT+10 in July; the date a day ahead.
        {"Sydney, January",
         "Australia/Sydney",
         {15, 1, 2024, 8, 0},
         {14, 1, 2024, 21, 0},
         {15, 1, 2024, 8, 0}},
        {"Sydney, July",
         "Australia/Sydney",
         {15, 7, 2024, 8, 0},
         {14, 7, 2024, 22, 0},
         {15, 7, 2024, 8, 0}},
        // 7 April 2024, 3:00 AEDT becomes 2:00 AEST (16:00 UT the day before).
        {"Sydney, the repeated hour: the first, on summer time",
         "Australia/Sydney",
         {7, 4, 2024, 2, 30},
         {6, 4, 2024, 15, 30},
         {7, 4, 2024, 2, 30}},
        {"Sydney, after the autumn change",
         "Australia/Sydney",
         {7, 4, 2024, 3, 0},
         {6, 4, 2024, 17, 0},
         {7, 4, 2024, 3, 0}},
        // 6 October 2024, 2:00 AEST becomes 3:00 AEDT (16:00 UT the day before).
        {"Sydney, the skipped hour",
         "Australia/Sydney",
         {6, 10, 2024, 2, 30},
         {5, 10, 2024, 16, 30},
         {6, 10, 2024, 3, 30}},
        // Rome: 31 March 2024, 2:00 CET becomes 3:00 CEST (1:00 UT); 27
        // October 2024, 3:00 CEST becomes 2:00 CET (1:00 UT).
        {"Rome, the skipped hour",
         "Europe/Rome",
         {31, 3, 2024, 2, 30},
         {31, 3, 2024, 1, 30},
         {31, 3, 2024, 3, 30}},
        {"Rome, the repeated hour: the first, on summer time",
         "Europe/Rome",
         {27, 10, 2024, 2, 30},
         {27, 10, 2024, 0, 30},
         {27, 10, 2024, 2, 30}},
        {"Rome, after the autumn change",
         "Europe/Rome",
         {27, 10, 2024, 3, 0},
         {27, 10, 2024, 2, 0},
         {27, 10, 2024, 3, 0}},
        // Over midnight and the year's end, and a night the boxes overflow.
        {"New York, New Year's Eve",
         "America/New_York",
         {31, 12, 2023, 23, 30},
         {1, 1, 2024, 4, 30},
         {31, 12, 2023, 23, 30}},
        {"New York, minutes beyond the hour",
         "America/New_York",
         {15, 1, 2024, 23, 75},
         {16, 1, 2024, 5, 15},
         {16, 1, 2024, 0, 15}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto z = zone(r.zone);
        ASSERT_TRUE(z);
        const instant::LocalReading read = instant::onLocalClock(*z, r.local);
        EXPECT_NEAR(jdOf(read.boxes, read.fuso), jdOf(r.ut, kTU), 1e-9);
        const instant::Instant at{read.boxes, read.fuso, {}, 0, 0, std::nullopt};
        const eph::DateTimeBoxes shown = instant::normalForm(at);
        EXPECT_EQ(shown.giorno, r.shown.giorno);
        EXPECT_EQ(shown.mese, r.shown.mese);
        EXPECT_EQ(shown.anno, r.shown.anno);
        EXPECT_EQ(shown.ore, r.shown.ore);
        EXPECT_EQ(shown.minuti, r.shown.minuti);
    }
}

TEST(LocalClock, TheRepeatedHourIsTheSecondWhereTheBoxesWereWrittenForIt) {
    const auto ny = zone("America/New_York");
    ASSERT_TRUE(ny);
    constexpr float kEDT = -5.0F, kEST = -6.0F;
    struct Row {
        const char* name;
        instant::DateTime local;
        std::optional<float> held;
        instant::DateTime ut;
    };
    const Row rows[] = {
        {"nothing held: the first", {3, 11, 2024, 1, 30}, std::nullopt, {3, 11, 2024, 5, 30}},
        {"held on summer time: the first", {3, 11, 2024, 1, 30}, kEDT, {3, 11, 2024, 5, 30}},
        {"held on winter time: the second", {3, 11, 2024, 1, 30}, kEST, {3, 11, 2024, 6, 30}},
        {"no repeated hour: the offset held is not taken",
         {15, 7, 2024, 1, 30},
         kEST,
         {15, 7, 2024, 5, 30}},
        {"the skipped hour: read before the change",
         {10, 3, 2024, 2, 30},
         kEDT,
         {10, 3, 2024, 7, 30}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const instant::LocalReading read = instant::onLocalClock(*ny, r.local, r.held);
        EXPECT_NEAR(jdOf(read.boxes, read.fuso), jdOf(r.ut, kTU), 1e-9);
    }
}

TEST(LocalClock, RomeIsTheDesignedMeanAndSummerTimeOnTheirDates) {
    // The same sky as "Tempo Medio" in winter and "Ora Estiva" in summer,
    // to the bit: the offsets are exact in single precision.
    const auto rome = zone("Europe/Rome");
    ASSERT_TRUE(rome);
    const instant::DateTime winter{4, 11, 2023, 21, 0}, summer{14, 7, 2023, 23, 30};
    EXPECT_EQ(instant::onLocalClock(*rome, winter).fuso, 0.0F);
    EXPECT_EQ(instant::onLocalClock(*rome, summer).fuso, 1.0F);
    const instant::Instant local{instant::onLocalClock(*rome, winter).boxes,
                                 instant::onLocalClock(*rome, winter).fuso,
                                 {},
                                 64,
                                 0,
                                 std::nullopt};
    const instant::Instant designed{winter, 0.0F, {}, 64, 0, std::nullopt};
    EXPECT_EQ(instant::centralMeridianOf(local).CM, instant::centralMeridianOf(designed).CM);
}

TEST(LocalClock, TakesEachOffsetToTheWholeMinute) {
    struct Row {
        const char* name;
        int offsetSeconds;
        float fuso;
    };
    const Row rows[] = {
        {"New York in winter", -5 * 3600, -6.0F},
        {"India, half an hour", 5 * 3600 + 1800, 4.5F},
        {"Nepal, a quarter", 5 * 3600 + 2700, 4.75F},
        {"New York's local mean time, -4:56:02", -(4 * 3600 + 56 * 60 + 2), -296.0F / 60.0F - 1.0F},
        {"Universal Time", 0, -1.0F},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(instant::fusoOfOffset(r.offsetSeconds), r.fuso);
    }
    // 1850 in New York: its local mean time, whole minutes.
    const auto ny = zone("America/New_York");
    ASSERT_TRUE(ny);
    EXPECT_EQ(instant::onLocalClock(*ny, {1, 6, 1850, 12, 0}).fuso, -296.0F / 60.0F - 1.0F);
}

TEST(LocalClock, ClockReadsNowOnTheZoneOnEitherSideOfAChange) {
    const auto ny = zone("America/New_York");
    ASSERT_TRUE(ny);
    const auto utc = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
    };
    // 10 March 2024: 6:59 UT is 1:59 EST, 7:00 UT is 3:00 EDT.
    EXPECT_EQ(localClock(utc(2024, 3, 10, 6, 59), *ny), utc(2024, 3, 10, 1, 59));
    EXPECT_EQ(localClock(utc(2024, 3, 10, 7, 0), *ny), utc(2024, 3, 10, 3, 0));
    // 3 November 2024: 5:59 UT is 1:59 EDT, 6:00 UT is 1:00 EST.
    EXPECT_EQ(localClock(utc(2024, 11, 3, 5, 59), *ny), utc(2024, 11, 3, 1, 59));
    EXPECT_EQ(localClock(utc(2024, 11, 3, 6, 0), *ny), utc(2024, 11, 3, 1, 0));
    EXPECT_FALSE(localClock(QDateTime(), *ny).isValid());
}

TEST(LocalClock, KnowsTheZonesOfTheSystemByName) {
    EXPECT_TRUE(timeZoneNames().contains(QStringLiteral("America/New_York")));
    EXPECT_EQ(zone("Australia/Sydney")->name(), "Australia/Sydney");
    EXPECT_EQ(timeZoneNamed(QStringLiteral("Mars/Olympus_Mons")), nullptr);
}

TEST(LocalClock, ValuesThatAreNotNumbersGiveAnOffsetAndNoFault) {
    const auto sydney = zone("Australia/Sydney");
    ASSERT_TRUE(sydney);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 1970-01-01 in Sydney: UT+10.
    EXPECT_EQ(instant::onLocalClock(*sydney, {nan, 1, 2024, 0, 0}).fuso, 9.0F);
    EXPECT_EQ(instant::fusoAt(*sydney, inf), 9.0F);
    EXPECT_TRUE(std::isfinite(instant::onLocalClock(*sydney, {1, 1, 1e300, 0, 0}).fuso));
}

}  // namespace
}  // namespace tavrel::ui
