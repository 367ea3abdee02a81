// The texts of the night's events: each event's name, its civil date and
// time, Jupiter's altitude and the sky as the table shows them, and the
// calendar of the observable events.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/events_ical.h"
#include "texts/event_texts.h"

namespace {

using tavrel::eph::EventKind;
using tavrel::eph::EventRow;
using tavrel::eph::kNoSatellite;
using tavrel::eph::NightRequest;
using tavrel::eph::TwilightBand;
using tavrel::texts::calendarIdentity;
using tavrel::texts::eventAltitudeText;
using tavrel::texts::eventClockTexts;
using tavrel::texts::eventsCalendar;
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
        {"first second", 7, 1, 2016, 1, "7/1/2016", "12:0"},
        {"29 s stay in the minute", 7, 1, 2016, 29, "7/1/2016", "12:0"},
        {"half a minute goes up", 7, 1, 2016, 30, "7/1/2016", "12:1"},
        {"1 m 29 s", 7, 1, 2016, 89, "7/1/2016", "12:1"},
        {"1 m 30 s goes up", 7, 1, 2016, 90, "7/1/2016", "12:2"},
        {"no leading zeros", 7, 1, 2016, 8 * 3600 + 5 * 60, "7/1/2016", "20:5"},
        {"just before midnight", 7, 1, 2016, 12 * 3600 - 31, "7/1/2016", "23:59"},
        {"rounds to midnight: next date", 7, 1, 2016, 12 * 3600 - 30, "8/1/2016", "0:0"},
        {"after midnight", 7, 1, 2016, 13 * 3600 + 9 * 60, "8/1/2016", "1:9"},
        {"the closing noon", 7, 1, 2016, kNight, "8/1/2016", "12:0"},
        {"half a minute before it", 7, 1, 2016, kNight - 30, "8/1/2016", "12:0"},
        {"new year", 31, 12, 2015, 12 * 3600, "1/1/2016", "0:0"},
        {"leap day", 28, 2, 2016, 12 * 3600, "29/2/2016", "0:0"},
        {"no leap day", 28, 2, 2015, 12 * 3600, "1/3/2015", "0:0"},
        {"a day beyond the month is carried", 32, 1, 2016, 1, "1/2/2016", "12:0"},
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

TEST(EventTexts, TheSkyAndTheCalendarIdentity) {
    EXPECT_EQ(skyText(TwilightBand::Notte), "Notte");
    EXPECT_EQ(skyText(TwilightBand::CrepuscoloCivile), "Crepuscolo civile");
    EXPECT_EQ(skyText(TwilightBand::None), "--");
    const struct {
        const char* name;
        EventKind kind;
        int satellite;
        bool begins;
        const char* identity;
    } cases[] = {
        {"a transit's start", EventKind::Transit, 0, true, "transito-io-inizio"},
        {"a shadow's end", EventKind::ShadowTransit, 1, false, "ombra-europa-fine"},
        {"an eclipse", EventKind::Eclipse, 2, true, "eclisse-ganimede-inizio"},
        {"an occultation", EventKind::Occultation, 3, false, "occultazione-callisto-fine"},
        {"the spot", EventKind::SpotOnMeridian, kNoSatellite, false, "orvenna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventRow row;
        row.kind = c.kind;
        row.satellite = c.satellite;
        row.begins = c.begins;
        EXPECT_EQ(calendarIdentity(row), c.identity);
    }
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
// The calendar.

EventRow row(double jd, EventKind kind, int satellite, bool begins, bool observable) {
    EventRow r;
    r.jdUT = jd;
    r.kind = kind;
    r.satellite = satellite;
    r.begins = begins;
    r.observable = observable;
    r.jupiterAltitude = 32.14;
    r.sunAltitude = -25;
    r.band = TwilightBand::Notte;
    return r;
}

/// The rows of a night: two observable events (one a combination), one not
/// observable, one observable at an instant no calendar can hold.
std::vector<EventRow> fixtureRows() {
    std::vector<EventRow> rows;
    rows.push_back(row(2457395.3521991, EventKind::ShadowTransit, 0, true,
                       true));  // 2016-01-07 20:27:10 UT
    rows.push_back(row(2457395.4, EventKind::Transit, 0, true, false));
    rows.push_back(row(2457395.5, EventKind::SpotOnMeridian, kNoSatellite, false,
                       true));  // 2016-01-08 00:00:00 UT
    rows.back().combination = true;
    rows.back().jupiterAltitude = kNaN;
    rows.back().band = TwilightBand::None;
    rows.push_back(row(kNaN, EventKind::Eclipse, 1, false, true));
    return rows;
}

/// The calendar's text with its folded lines joined again (RFC 5545 3.1: a
/// line end followed by a blank continues the line).
std::string unfolded(std::string text) {
    for (std::size_t at = text.find("\r\n "); at != std::string::npos; at = text.find("\r\n ", at))
        text.erase(at, 3);
    return text;
}

TEST(EventsCalendar, TellsEachObservableRowWithItsTexts) {
    const auto stamp = tavrel::eph::utcOfJulianDay(2460431.9166667);  // 2024-05-01 10:00:00
    const auto calendar = eventsCalendar(fixtureRows(), stamp, ',');
    EXPECT_EQ(calendar.events, 2);
    const std::string text = unfolded(calendar.text);
    EXPECT_NE(text.find("\r\nPRODID:-//Tavrel//Eventi della notte//IT\r\n"), std::string::npos);
    // Io's shadow: its text, the altitude with the user's comma escaped, the
    // sky; its UID from the instant and the event.
    EXPECT_NE(text.find("\r\nUID:20160107T202710Z-ombra-io-inizio@tavrel\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nSUMMARY:Ombra di Io: inizio transito\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nDESCRIPTION:Altezza di Tavrel: 32\\,1\xC2\xB0. Cielo: Notte.\r\n"),
              std::string::npos);
    // The spot: no altitude, no band, and the combination's note.
    EXPECT_NE(text.find("\r\nUID:20160108T000000Z-orvenna@tavrel\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nSUMMARY:Orvenna al meridiano centrale\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nDESCRIPTION:Altezza di Tavrel: --. Cielo: --. Combinazione: due "
                        "ombre sul disco\\, o un'ombra sul disco con la Orvenna al meridiano "
                        "centrale.\r\n"),
              std::string::npos);
    // Neither the row that is not observable nor the one with no calendar
    // form.
    EXPECT_EQ(text.find("SUMMARY:Io: inizio transito"), std::string::npos);
    EXPECT_EQ(text.find("Europa"), std::string::npos);
}

TEST(EventsCalendar, NoObservableRowGivesNoCalendar) {
    std::vector<EventRow> rows = fixtureRows();
    for (EventRow& r : rows) r.observable = false;
    const auto none = eventsCalendar(rows, tavrel::eph::utcOfJulianDay(2460431.5), '.');
    EXPECT_EQ(none.events, 0);
    EXPECT_TRUE(none.text.empty());
    // Only an observable row whose instant has no calendar form: nothing.
    rows.back().observable = true;
    EXPECT_TRUE(eventsCalendar(rows, tavrel::eph::utcOfJulianDay(2460431.5), '.').text.empty());
}

}  // namespace
