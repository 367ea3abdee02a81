// The texts of the night's events: each event's name, its civil date and
// time, Jupiter's altitude and the sky as the table shows them, the theory
// the times come from, and the texts of the calendar's entries.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/events.h"
#include "texts/event_texts.h"

namespace {

using tavrel::eph::EventKind;
using tavrel::eph::EventRow;
using tavrel::eph::kNoSatellite;
using tavrel::eph::NightRequest;
using tavrel::eph::TwilightBand;
using tavrel::texts::calendarDescription;
using tavrel::texts::calendarStretchDescription;
using tavrel::texts::eventAltitudeText;
using tavrel::texts::eventClockTexts;
using tavrel::texts::eventStretchText;
using tavrel::texts::eventText;
using tavrel::texts::skyText;

constexpr float kTU = -1.0f;
constexpr float kTM = 0.0f;
constexpr float kOE = 1.0f;
constexpr int kNight = 86400;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

NightRequest night(double D, double M, double Y, float fuso = kTU) {
    NightRequest r;
    r.day = D;
    r.month = M;
    r.year = Y;
    r.fuso = fuso;
    r.site = {12, 30, 41, 54};
    r.spotLongitude = 20;
    r.deltaT = 68;
    return r;
}

TEST(EventClockTexts, RoundTheMinuteHalfUpAndCarryTheDate) {
    struct Case {
        const char* name;
        double D, M, Y;
        int seconds;
        const char* data;
        const char* ora;
    };
    const Case cases[] = {
        {"first second", 7, 1, 2016, 1, "7/1/2016", "12:00"},
        {"29 s stay in the minute", 7, 1, 2016, 29, "7/1/2016", "12:00"},
        {"half a minute goes up", 7, 1, 2016, 30, "7/1/2016", "12:01"},
        {"1 m 29 s", 7, 1, 2016, 89, "7/1/2016", "12:01"},
        {"1 m 30 s goes up", 7, 1, 2016, 90, "7/1/2016", "12:02"},
        {"the hour without a leading zero, the minutes in two digits", 7, 1, 2016,
         8 * 3600 + 5 * 60, "7/1/2016", "20:05"},
        {"just before midnight", 7, 1, 2016, 12 * 3600 - 31, "7/1/2016", "23:59"},
        {"rounds to midnight: next date", 7, 1, 2016, 12 * 3600 - 30, "8/1/2016", "0:00"},
        {"after midnight", 7, 1, 2016, 13 * 3600 + 9 * 60, "8/1/2016", "1:09"},
        {"the closing noon", 7, 1, 2016, kNight, "8/1/2016", "12:00"},
        {"half a minute before it", 7, 1, 2016, kNight - 30, "8/1/2016", "12:00"},
        {"new year", 31, 12, 2015, 12 * 3600, "1/1/2016", "0:00"},
        {"leap day", 28, 2, 2016, 12 * 3600, "29/2/2016", "0:00"},
        {"no leap day", 28, 2, 2015, 12 * 3600, "1/3/2015", "0:00"},
        {"a day beyond the month is carried", 32, 1, 2016, 1, "1/2/2016", "12:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (float fuso : {kTU, kTM, kOE}) {  // civil texts: the same in every reference
            const auto texts = eventClockTexts(night(c.D, c.M, c.Y, fuso), c.seconds);
            EXPECT_EQ(texts.data, c.data) << fuso;
            EXPECT_EQ(texts.ora, c.ora) << fuso;
        }
    }
}

TEST(EventTexts, NameEachEventAsTheTableShowsIt) {
    EXPECT_EQ(eventText(EventKind::Transit, 0, true), "Io: inizio transito");
    EXPECT_EQ(eventText(EventKind::Transit, 1, false), "Europa: fine transito");
    EXPECT_EQ(eventText(EventKind::ShadowTransit, 2, true), "Ombra di Ganimede: inizio transito");
    EXPECT_EQ(eventText(EventKind::ShadowTransit, 3, false), "Ombra di Callisto: fine transito");
    EXPECT_EQ(eventText(EventKind::Eclipse, 0, false), "Io: fine eclisse");
    EXPECT_EQ(eventText(EventKind::Occultation, 1, true), "Europa: inizio occultazione");
    EXPECT_EQ(eventText(EventKind::SpotOnMeridian, kNoSatellite, false),
              "Orvenna al meridiano centrale");
    EXPECT_EQ(eventText(EventKind::Transit, 4, true), "");
    EXPECT_EQ(eventText(EventKind::Eclipse, -1, true), "");
}

TEST(EventAltitudeText, OneDecimalHalvesToEvenDegreeSign) {
    struct Case {
        const char* name;
        double degrees;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {"ordinary", 12.34, '.', "12.3\xC2\xB0"},
        {"the user's separator", 12.34, ',', "12,3\xC2\xB0"},
        {"whole degrees keep their tenth", 45, '.', "45.0\xC2\xB0"},
        {"below the horizon", -0.4, '.', "-0.4\xC2\xB0"},
        {"a tie goes to the even tenth (0.25)", 0.25, '.', "0.2\xC2\xB0"},
        {"and up when that is even (0.75)", 0.75, '.', "0.8\xC2\xB0"},
        {"no minus on a zero", -0.04, '.', "0.0\xC2\xB0"},
        {"rounding into the next degree", -89.96, '.', "-90.0\xC2\xB0"},
        {"no place", kNaN, '.', "--"},
        {"infinite", -std::numeric_limits<double>::infinity(), '.', "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eventAltitudeText(c.degrees, c.separator), c.text);
    }
}

TEST(EventTexts, TheSkyAndWholePhenomena) {
    EXPECT_EQ(skyText(TwilightBand::Notte), "Notte");
    EXPECT_EQ(skyText(TwilightBand::CrepuscoloCivile), "Crepuscolo civile");
    EXPECT_EQ(skyText(TwilightBand::None), "--");
    const struct {
        EventKind kind;
        int satellite;
        const char* text;
    } cases[] = {
        {EventKind::Transit, 0, "Io: transito"},
        {EventKind::ShadowTransit, 0, "Ombra di Io: transito"},
        {EventKind::Eclipse, 2, "Ganimede: eclisse"},
        {EventKind::Occultation, 3, "Callisto: occultazione"},
        {EventKind::SpotOnMeridian, kNoSatellite, ""},
        {EventKind::Transit, 4, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eventStretchText(c.kind, c.satellite), c.text) << c.text;
    }
}

TEST(EventTexts, TheTheoryAndItsAccuracyInOneLine) {
    EXPECT_EQ(tavrel::texts::theoryText(tavrel::eph::SatelliteTheory::Precise, ','),
              "Orari della teoria precisa (E5 di Lieske): errore mediano Io 0,1 min, Europa 0,3, "
              "Ganimede 0,4, Callisto 1,1; 95 % entro 0,2, 0,9, 1,6, 2,7");
    EXPECT_EQ(tavrel::texts::theoryText(tavrel::eph::SatelliteTheory::Views, '.'),
              "Orari della teoria delle viste (Meeus, bassa precisione): errore mediano Io 2.3 "
              "min, Europa 2.3, Ganimede 5.5, Callisto 5.9; 95 % entro 3.5, 6.4, 15.2, 17.0");
}

TEST(EventTexts, FarDatesGiveNumberTexts) {
    // Far outside the centuries the theory describes the rows mean nothing,
    // but their texts are numbers and names.
    for (double year : {-4000.0, 1e6, 1e300}) {
        SCOPED_TRACE(year);
        const NightRequest r = night(7, 1, year);
        const auto rows = tavrel::eph::nightEvents(r);
        for (const EventRow& row : rows) {
            const auto clock = eventClockTexts(r, row.secondsAfterNoon);
            EXPECT_EQ(clock.data.find("nan"), std::string::npos);
            EXPECT_EQ(clock.ora.find("nan"), std::string::npos);
            EXPECT_EQ(clock.data.find("inf"), std::string::npos);
            EXPECT_FALSE(eventText(row.kind, row.satellite, row.begins).empty());
        }
    }
}

// ---------------------------------------------------------------------------
// The calendar's descriptions.

EventRow row(double altitude, TwilightBand band, bool observable, bool combination) {
    EventRow r;
    r.jupiterAltitude = altitude;
    r.band = band;
    r.observable = observable;
    r.combination = combination;
    return r;
}

TEST(CalendarTexts, DescribeAnInstantAndAWholePhenomenon) {
    const EventRow start = row(32.14, TwilightBand::Notte, true, false);
    const EventRow end = row(kNaN, TwilightBand::None, false, true);
    EXPECT_EQ(calendarDescription(start, ','), "Altezza di Tavrel: 32,1\xC2\xB0. Cielo: Notte.");
    EXPECT_EQ(calendarDescription(end, '.'),
              "Altezza di Tavrel: --. Cielo: --. Combinazione: due ombre sul disco, o un'ombra "
              "sul disco con la Orvenna al meridiano centrale.");
    EXPECT_EQ(calendarStretchDescription(start, row(-2, TwilightBand::Giorno, false, false), ','),
              "Inizio (osservabile): altezza di Tavrel 32,1\xC2\xB0, cielo Notte. Fine: altezza di "
              "Tavrel -2,0\xC2\xB0, cielo Giorno.");
    EXPECT_EQ(calendarStretchDescription(start, end, '.'),
              "Inizio (osservabile): altezza di Tavrel 32.1\xC2\xB0, cielo Notte. Fine: altezza di "
              "Tavrel --, cielo --. Combinazione: due ombre sul disco, o un'ombra sul disco con la "
              "Orvenna al meridiano centrale.");
}

}  // namespace

// The header's line of the spot's drift: the longitudes the nights took to a
// tenth (hand-rounded), the measurement as it is kept.
TEST(EventTexts, TheDriftLineSaysTheLongitudesTakenAndTheMeasurement) {
    const tavrel::eph::SpotMeasurement measured{15, 3, 2024, 105.5, 1.25};
    const tavrel::eph::SpotMeasurement backwards{1, 1, 2025, 2, -1.5};
    struct Case {
        const char* name;
        const tavrel::eph::SpotMeasurement& measurement;
        double first;
        std::optional<double> last;
        char sep;
        const char* text;
    };
    const Case cases[] = {
        {"one night", measured, 107.249, std::nullopt, '.',
         "Longitudine della Orvenna dalla deriva: 107.2° (misurata 105.5° il 15/3/2024, deriva "
         "1.25° al mese)"},
        {"a span, the user's comma", measured, 107.25, 108.75, ',',
         "Longitudine della Orvenna dalla deriva: da 107,2° la prima notte a 108,8° l'ultima "
         "(misurata 105,5° il 15/3/2024, deriva 1,25° al mese)"},
        {"a falling longitude through 0", backwards, 0.5, 359.96, '.',
         "Longitudine della Orvenna dalla deriva: da 0.5° la prima notte a 0.0° l'ultima "
         "(misurata 2° il 1/1/2025, deriva -1.5° al mese)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tavrel::texts::spotDriftText(c.measurement, c.first, c.last, c.sep), c.text);
    }
}

// The header's line of Systems I and III: the meridians as the MC tooltip
// words them, then the instant on the table's clock with its minutes in two
// digits.
TEST(EventTexts, TheSystemsLineNamesItsInstant) {
    const tavrel::eph::EventClock midnight{16, 12, 1992, 0, 0};
    const tavrel::eph::EventClock morning{8, 1, 2016, 5, 6};
    EXPECT_EQ(tavrel::texts::nightSystemsText(267.71, 349.69, midnight, '.'),
              "Meridiano centrale nel sistema I 267.7° e nel sistema III 349.7° alle ore 0:00 del "
              "16/12/1992");
    EXPECT_EQ(tavrel::texts::nightSystemsText(10.04, 359.97, morning, ','),
              "Meridiano centrale nel sistema I 10,0° e nel sistema III 0,0° alle ore 5:06 del "
              "8/1/2016");
    EXPECT_EQ(tavrel::texts::nightSystemsText(kNaN, 10, morning, '.'), "");
}
