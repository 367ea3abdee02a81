// The instant alone: the roundings through the boxes' texts, the years it
// computes once the boxes' overflow is carried, and the animation's course.

#include "instant/instant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ephemeris/central_meridian.h"
#include "texts/tempom_texts.h"

namespace tavrel::instant {
namespace {

constexpr float kTU = -1.0F, kTM = 0.0F, kOE = 1.0F;

Instant at(DateTime boxes, float fuso) {
    Instant instant;
    instant.boxes = boxes;
    instant.fuso = fuso;
    return instant;
}

TEST(AsShown, TheSpotsLongitudeIsTheNumberItsBoxReadsBack) {
    const struct {
        const char* name;
        double longitude;
        char separator;
        double readBack;
    } cases[] = {
        {"a tenth with a comma", 105.6, ',', 105.6},
        {"a tenth with a point", 105.6, '.', 105.6},
        {"a third: fifteen significant digits", 1.0 / 3, ',', 0.333333333333333},
        {"a whole number", -20, ',', -20},
        {"beyond fifteen digits", 123456789.123456789, '.', 123456789.123457},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spotLongitudeAsShown(c.longitude, c.separator), c.readBack);
    }
}

TEST(AsShown, TheMinuteButtonsStepTheMinutesAsTheirTextReadsBack) {
    EXPECT_EQ(minutesStepped(59, 1), 60);
    EXPECT_EQ(minutesStepped(0, -1), -1);
    // 0.1 + 0.2 is 0.30000000000000004; the box shows and reads 0.3.
    EXPECT_EQ(minutesStepped(0.1, 0.2), 0.3);
    EXPECT_NE(0.1 + 0.2, 0.3);
}

TEST(AsShown, TheBoxesReadBackTheirTextsLeadingNumbers) {
    EXPECT_EQ(boxesAsShown(texts::DateTimeTexts{"1", "2", "2003", "0", "59"}),
              (DateTime{1, 2, 2003, 0, 59}));
    // The boxes are read with "." the only decimal point.
    EXPECT_EQ(boxesAsShown(texts::DateTimeTexts{"1,5", "2", "-4712", "", "x"}),
              (DateTime{1, 2, -4712, 0, 0}));
}

TEST(Computable, TheYearOnceTheBoxesOverflowIsCarried) {
    const double kHuge = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        DateTime boxes;
        float fuso;
        bool computable;
    } cases[] = {
        {"the last minutes of 9999", {31, 12, 9999, 23, 55}, kTM, true},
        {"23:55 and ten minutes more: 1/1/10000", {31, 12, 9999, 23, 65}, kTM, false},
        {"the same in Universal Time", {31, 12, 9999, 23, 65}, kTU, false},
        {"the first minutes of -4712", {1, 1, -4712, 0, 5}, kTM, true},
        {"0:05 and ten minutes less: 31/12/-4713", {1, 1, -4712, 0, -5}, kOE, false},
        {"minutes of 1e15: the year 1901326334", {1, 1, 2024, 0, 1e15}, kTM, false},
        {"minutes of 1e308", {1, 1, 2024, 0, 1e308}, kTM, false},
        {"the largest minutes", {1, 1, 2024, 0, kHuge}, kTU, false},
        {"a day of 3000000: 19/2/10238", {3000000, 1, 2024, 0, 0}, kTM, false},
        {"a day of 3000000 before 1000", {3000000, 1, -8000, 0, 0}, kTM, false},
        {"a month of 0 carried into 9999 from 10000", {1, 0, 10000, 0, 0}, kTM, false},
        {"a month of 13 carried out of 9999", {1, 13, 9999, 0, 0}, kTM, false},
        {"a month of 13 in 2023", {1, 13, 2023, 0, 0}, kTM, true},
        {"a leap day", {29, 2, 2024, 12, 0}, kOE, true},
        {"the Julian calendar of 1581", {10, 10, 1581, 12, 0}, kTM, true},
        {"a year that is not a number", {1, 1, std::nan(""), 0, 0}, kTM, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(computable(at(c.boxes, c.fuso)), c.computable);
    }
}

TEST(Course, EachFrameStepsFiveDegreesAndTheBoxesEightMinutes) {
    // 31/12/9999 23:50 UT: three frames of 8.27 minutes reach 1/1/10000.
    const Instant start = at({31, 12, 9999, 23, 50}, kTU);
    const CentralMeridian cm = centralMeridianOf(start);
    Course course = courseFrom(start, cm);
    const double firstCM = course.CM;
    const eph::DateTimeBoxes first = advance(course, start.fuso);
    EXPECT_EQ(course.frame, 1);
    EXPECT_EQ(course.CM, firstCM + 5 > 360 ? firstCM + 5 - 360 : firstCM + 5);
    EXPECT_EQ((texts::dateTimeTexts(first, '.').minuti), "58");
    const eph::DateTimeBoxes second = advance(course, start.fuso);
    EXPECT_EQ(second.anno, 10000);
    EXPECT_EQ(second.giorno, 1);
    EXPECT_EQ(second.mese, 1);
    EXPECT_EQ(second.ore, 0);
    EXPECT_EQ(second.minuti, 7);
}

TEST(Course, TheCentralMeridianFoldsOnceAbove360) {
    Instant start = at({7, 3, 2003, 21, 0}, kTM);
    Course course = courseFrom(start, centralMeridianOf(start));
    course.CM = 357.5;
    advance(course, start.fuso);
    EXPECT_EQ(course.CM, 2.5);
    course.CM = 355;
    advance(course, start.fuso);
    EXPECT_EQ(course.CM, 360);
}

TEST(Course, AFramesInstantKeepsTheStartsSettingsAndReadsItsBoxes) {
    Instant start = at({7, 3, 2003, 21, 0}, kOE);
    start.site = eph::Site{12, 30, 41, 54};
    start.deltaT = 69;
    start.spotLongitude = 105.6;
    const Instant frame = frameInstant(start, texts::DateTimeTexts{"7", "3", "2003", "21", "8"});
    EXPECT_EQ(frame.boxes, (DateTime{7, 3, 2003, 21, 8}));
    EXPECT_EQ(frame.fuso, kOE);
    EXPECT_EQ(frame.site.latPrimi, 54);
    EXPECT_EQ(frame.deltaT, 69);
    EXPECT_EQ(frame.spotLongitude, 105.6);
}

}  // namespace
}  // namespace tavrel::instant
