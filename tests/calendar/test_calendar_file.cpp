// Events as an iCalendar file: the UT instant of a Julian Day in the
// calendar's form, and the calendar of given events read back as a calendar
// program reads it (RFC 5545: CR LF line ends, lines of at most 75 octets
// folded outside UTF-8 characters, escaped texts).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <libical/ical.h>

#include "calendar/calendar_file.h"

namespace {

using tavrel::calendar::CalendarEntry;
using tavrel::calendar::calendarText;
using tavrel::calendar::UtcInstant;
using tavrel::calendar::utcOfJulianDay;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSecond = 1.0 / 86400;
constexpr const char* kProductId = "-//Tavrel//Eventi della notte//IT";

/// "yyyymmddThhmmssZ" of an instant, "" when it has no form.
std::string utcText(const UtcInstant& t) {
    if (!t.valid) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

TEST(UtcOfJulianDay, GivesTheGregorianDateAndSecond) {
    struct Case {
        const char* name;
        double jd;
        const char* text;  // "" when no calendar form exists
    };
    const Case cases[] = {
        {"J2000.0 (Meeus, Astronomical Algorithms, ch. 7)", 2451545.0, "20000101T120000Z"},
        {"Sputnik, 1957 October 4.81 (Meeus, example 7.a)", 2436116.31, "19571004T192624Z"},
        {"the Unix epoch", 2440587.5, "19700101T000000Z"},
        {"2000 is a leap year: 29 February", 2451603.5, "20000229T000000Z"},
        {"1900 is not: 1 March follows 28 February", 2415079.5, "19000301T000000Z"},
        {"first day of the Gregorian reform", 2299160.5, "15821015T000000Z"},
        {"the day before, Gregorian backwards (Julian 4 October)", 2299159.5, "15821014T000000Z"},
        {"0.4 s rounds down", 2451545.0 + 0.4 * kSecond, "20000101T120000Z"},
        {"0.6 s rounds up", 2451545.0 + 0.6 * kSecond, "20000101T120001Z"},
        {"the last half second carries into the next day", 2451545.5 - 0.2 * kSecond,
         "20000102T000000Z"},
        {"first writable instant, 1 January of year 1", 1721425.5, "00010101T000000Z"},
        {"last second of year 9999", 5373484.5 - kSecond, "99991231T235959Z"},
        {"before year 1", 1721425.4, ""},
        {"a last half second that would round into year 10000", 5373484.5 - 0.2 * kSecond, ""},
        {"year 10000", 5373484.5, ""},
        {"not a number", kNaN, ""},
        {"infinite", std::numeric_limits<double>::infinity(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UtcInstant t = utcOfJulianDay(c.jd);
        EXPECT_EQ(t.valid, c.text[0] != '\0');
        EXPECT_EQ(utcText(t), c.text);
    }
}

// ---------------------------------------------------------------------------
// The calendar.

/// The physical lines of a text, each without its CR LF; `bare` counts line
/// feeds that are not preceded by a CR.
std::vector<std::string> physicalLines(const std::string& text, int& bare) {
    std::vector<std::string> lines;
    bare = 0;
    std::size_t start = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\n') continue;
        if (k == 0 || text[k - 1] != '\r') {
            ++bare;
            continue;
        }
        lines.push_back(text.substr(start, k - 1 - start));
        start = k + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));  // no CR LF at the end
    return lines;
}

/// One VEVENT's properties by name.
using Properties = std::map<std::string, std::string>;

struct ParsedCalendar {
    std::vector<std::string> head;  // the VCALENDAR's own properties, in order
    std::vector<Properties> events;
    bool wellFormed = false;  // CR LF, at most 75 octets a line, BEGIN/END nested and closed
};

/// The content lines of a calendar as RFC 5545 3.1 reads them: a line that
/// begins with a blank continues the one before. Nothing when a line is over
/// 75 octets, a continuation begins inside a UTF-8 character, or a line does
/// not end in CR LF.
std::optional<std::vector<std::string>> unfoldedLines(const std::string& text) {
    int bare = 0;
    std::vector<std::string> lines;
    for (const std::string& line : physicalLines(text, bare)) {
        if (line.size() > 75) return std::nullopt;
        // A continuation never begins inside a UTF-8 character.
        if (!line.empty() && line[0] == ' ' && !lines.empty()) {
            if (line.size() > 1 && (static_cast<unsigned char>(line[1]) & 0xC0) == 0x80)
                return std::nullopt;
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    if (bare > 0 || text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return std::nullopt;
    return lines;
}

/// The calendar as RFC 5545 3.1 reads it: its unfolded lines, one VCALENDAR
/// holding its own properties and VEVENTs, each event's properties by name.
ParsedCalendar parse(const std::string& text) {
    ParsedCalendar out;
    const std::optional<std::vector<std::string>> unfolded = unfoldedLines(text);
    if (!unfolded) return out;
    const std::vector<std::string>& lines = *unfolded;
    if (lines.empty() || lines.front() != "BEGIN:VCALENDAR" || lines.back() != "END:VCALENDAR") {
        return out;
    }
    bool inEvent = false;
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
        const std::string& line = lines[k];
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) return out;
        const std::string name = line.substr(0, colon), value = line.substr(colon + 1);
        if (name == "BEGIN" && value == "VEVENT" && !inEvent) {
            inEvent = true;
            out.events.emplace_back();
        } else if (name == "END" && value == "VEVENT" && inEvent) {
            inEvent = false;
        } else if (name == "BEGIN" || name == "END") {
            return out;
        } else if (inEvent) {
            out.events.back()[name] = value;
        } else {
            out.head.push_back(line);
        }
    }
    out.wellFormed = !inEvent;
    return out;
}

/// A transit from 20:27:10 to 22:42:00 UT on 7 January 2016 (its long
/// description folded, with characters of two and three octets and the
/// characters TEXT escapes), a spot passage at midnight, one at an instant
/// no calendar can hold, and one that ends before it starts.
std::vector<CalendarEntry> fixtureEntries() {
    std::string longText = "Inizio (osservabile): altezza di Tavrel 32,1\xC2\xB0; ";
    for (int i = 0; i < 6; ++i) longText += "pi\xC3\xB9 \xE2\x98\x85 a\\b, ";
    longText += "fine.\nSeconda riga.";
    return {
        {2457395.3522, 2457395.4458333, "20160107-ombra-io-1@tavrel", "Ombra di Io: transito",
         longText, "12\xC2\xB0 30' E, 45\xC2\xB0 0' N"},
        {2457395.5, kNaN, "20160107-orvenna-2@tavrel", "Orvenna al meridiano centrale",
         "Altezza di Tavrel: --. Cielo: --.", ""},
        {kNaN, kNaN, "20160107-eclisse-europa-fine-1@tavrel", "Europa: fine eclisse", "", ""},
        {2457395.5, 2457395.4, "20160107-transito-io-1@tavrel", "Io: transito", "", ""},
    };
}

TEST(CalendarFile, HoldsEachEventAtItsInstantOrOverItsStretch) {
    const UtcInstant stamp = utcOfJulianDay(2460431.9166667);  // 2024-05-01 10:00:00
    const auto calendar = calendarText(fixtureEntries(), stamp, kProductId);
    EXPECT_EQ(calendar.events, 2);
    const ParsedCalendar parsed = parse(calendar.text);
    ASSERT_TRUE(parsed.wellFormed) << calendar.text;
    const std::set<std::string> head(parsed.head.begin(), parsed.head.end());
    EXPECT_TRUE(head.count("VERSION:2.0"));
    EXPECT_TRUE(head.count("PRODID:-//Tavrel//Eventi della notte//IT"));
    EXPECT_TRUE(head.count("CALSCALE:GREGORIAN"));
    ASSERT_EQ(parsed.events.size(), 2U);
    for (const Properties& event : parsed.events) {
        for (const char* name : {"UID", "DTSTAMP", "DTSTART", "SUMMARY", "DESCRIPTION"}) {
            EXPECT_EQ(event.count(name), 1U) << name;
        }
        EXPECT_EQ(event.at("DTSTAMP"), "20240501T100000Z");
        EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
    }
    const Properties& shadow = parsed.events[0];
    EXPECT_EQ(shadow.at("UID"), "20160107-ombra-io-1@tavrel");
    EXPECT_EQ(shadow.at("DTSTART"), "20160107T202710Z");
    EXPECT_EQ(shadow.at("DTEND"), "20160107T224200Z");
    EXPECT_EQ(shadow.at("SUMMARY"), "Ombra di Io: transito");
    EXPECT_EQ(shadow.at("LOCATION"), "12\xC2\xB0 30' E\\, 45\xC2\xB0 0' N");
    // The long description unfolds whole, escaped.
    std::string escaped = "Inizio (osservabile): altezza di Tavrel 32\\,1\xC2\xB0\\; ";
    for (int i = 0; i < 6; ++i) escaped += "pi\xC3\xB9 \xE2\x98\x85 a\\\\b\\, ";
    escaped += "fine.\\nSeconda riga.";
    EXPECT_EQ(shadow.at("DESCRIPTION"), escaped);

    // An event at an instant: no end, and no location when none is given.
    const Properties& spot = parsed.events[1];
    EXPECT_EQ(spot.at("DTSTART"), "20160108T000000Z");
    EXPECT_EQ(spot.count("DTEND"), 0U);
    EXPECT_EQ(spot.count("LOCATION"), 0U);
    EXPECT_EQ(spot.at("UID"), "20160107-orvenna-2@tavrel");
}

TEST(CalendarFile, NothingToHoldGivesNoCalendarAndAStampWithoutAFormTakesTheStart) {
    EXPECT_EQ(calendarText({}, utcOfJulianDay(2460431.5), kProductId).events, 0);
    EXPECT_TRUE(calendarText({}, utcOfJulianDay(2460431.5), kProductId).text.empty());
    // Only entries whose times have no calendar form, or run backwards.
    const std::vector<CalendarEntry> all = fixtureEntries();
    const std::vector<CalendarEntry> none(all.begin() + 2, all.end());
    const auto noForm = calendarText(none, utcOfJulianDay(2460431.5), kProductId);
    EXPECT_EQ(noForm.events, 0);
    EXPECT_TRUE(noForm.text.empty());

    const auto parsed = parse(calendarText(fixtureEntries(), UtcInstant{}, kProductId).text);
    ASSERT_EQ(parsed.events.size(), 2U);
    for (const Properties& event : parsed.events) {
        EXPECT_EQ(event.at("DTSTAMP"), event.at("DTSTART"));
    }
}

// A calendar holds the years libical writes, 1 to 3000; a span with any
// entry outside them is refused whole: no text, no events, the entries
// beyond counted, never a calendar of null times or of some events only.
TEST(CalendarFile, ASpanBeyondTheYearsACalendarHoldsIsRefusedWhole) {
    constexpr double kFirstOf3001 = 2817152.5;  // 3001-01-01 0h UT
    constexpr double kFirstOfYear1 = 1721425.5;
    constexpr double kOctober4000 = 3182303.5;  // 4000-10-01 0h UT
    const auto at = [](double jd) {
        return CalendarEntry{jd, kNaN, "a@tavrel", "Orvenna al meridiano centrale", "", ""};
    };
    const auto over = [](double start, double end) {
        return CalendarEntry{start, end, "b@tavrel", "Io: transito", "", ""};
    };
    struct Case {
        const char* name;
        std::vector<CalendarEntry> entries;
        int events;
        int beyond;
        std::vector<std::string> starts;  // DTSTART of each event written
    };
    const Case cases[] = {
        {"the last second of 3000", {at(kFirstOf3001 - kSecond)}, 1, 0, {"30001231T235959Z"}},
        {"the first second of year 1", {at(kFirstOfYear1)}, 1, 0, {"00010101T000000Z"}},
        {"the first instant of 3001", {at(kFirstOf3001)}, 0, 1, {}},
        {"a night of 31/12/3000 whose transit ends in 3001",
         {at(kFirstOf3001 - 0.25), over(kFirstOf3001 - 0.1, kFirstOf3001 + 0.05)},
         0,
         1,
         {}},
        {"a span from 1/10/4000",
         {at(kOctober4000), over(kOctober4000 + 0.3, kOctober4000 + 0.4)},
         0,
         2,
         {}},
        {"before year 1", {at(kFirstOfYear1 - 0.5)}, 0, 1, {}},
        {"year 10000", {at(5373484.5)}, 0, 1, {}},
        {"one entry beyond among held ones", {at(2457395.5), at(kOctober4000)}, 0, 1, {}},
        {"an entry with no time is left out, the rest written",
         {at(kNaN), at(2457395.5)},
         1,
         0,
         {"20160108T000000Z"}},
    };
    const UtcInstant stamp = utcOfJulianDay(2460431.9166667);  // 2024-05-01 10:00:00
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto calendar = calendarText(c.entries, stamp, kProductId);
        EXPECT_EQ(calendar.events, c.events);
        EXPECT_EQ(calendar.beyondCalendarYears, c.beyond);
        EXPECT_EQ(calendar.text.find("00000000"), std::string::npos) << "a null time";
        if (c.events == 0) {
            EXPECT_TRUE(calendar.text.empty());
            continue;
        }
        const ParsedCalendar parsed = parse(calendar.text);
        ASSERT_TRUE(parsed.wellFormed);
        std::vector<std::string> starts;
        for (const Properties& event : parsed.events) starts.push_back(event.at("DTSTART"));
        EXPECT_EQ(starts, c.starts);
    }
    // An export stamped after 3000 takes each event's start as its stamp.
    UtcInstant late = stamp;
    late.year = 3001;
    const ParsedCalendar parsed = parse(calendarText({at(2457395.5)}, late, kProductId).text);
    ASSERT_EQ(parsed.events.size(), 1U);
    EXPECT_EQ(parsed.events[0].at("DTSTAMP"), "20160108T000000Z");
}

// The years said to the user are the ones libical really writes: its last
// year whole, the next one its null time.
TEST(CalendarFile, TheLastCalendarYearIsLibicalsOwn) {
    for (const int year :
         {tavrel::calendar::kLastCalendarYear, tavrel::calendar::kLastCalendarYear + 1}) {
        SCOPED_TRACE(year);
        UtcInstant t{year, 12, 31, 23, 59, 59, true};
        // Past the check of calendarHolds: libical's own answer.
        icaltimetype time = icaltime_null_time();
        time.year = t.year;
        time.month = t.month;
        time.day = t.day;
        time.hour = t.hour;
        time.minute = t.minute;
        time.second = t.second;
        time.zone = icaltimezone_get_utc_timezone();
        icalproperty* property = icalproperty_new_dtstart(time);
        const icaltimetype kept = icalproperty_get_dtstart(property);
        icalproperty_free(property);
        EXPECT_EQ(kept.year == year, year <= tavrel::calendar::kLastCalendarYear);
        EXPECT_EQ(tavrel::calendar::calendarHolds(t), year <= tavrel::calendar::kLastCalendarYear);
    }
}

TEST(CalendarFile, OnTheLocalClockTheTimesCarryTheZoneAndItsRules) {
    // The shadow transit of 7 January 2016, 20:27:10 to 22:42:00 UT: 7:27:10
    // to 9:42:00 the next morning in Sydney (UT+11, summer time there).
    const UtcInstant stamp = utcOfJulianDay(2460431.9166667);
    const auto calendar = calendarText(fixtureEntries(), stamp, kProductId, "Australia/Sydney");
    EXPECT_EQ(calendar.events, 2);
    const std::string& text = calendar.text;
    EXPECT_NE(text.find("BEGIN:VTIMEZONE\r\nTZID:Australia/Sydney\r\n"), std::string::npos);
    EXPECT_NE(text.find("DTSTART;TZID=Australia/Sydney:20160108T072710\r\n"), std::string::npos);
    EXPECT_NE(text.find("DTEND;TZID=Australia/Sydney:20160108T094200\r\n"), std::string::npos);
    // The stamp stays in UTC, as the standard asks.
    EXPECT_NE(text.find("DTSTAMP:20240501T100000Z\r\n"), std::string::npos);
    EXPECT_EQ(text.find("DTSTART:20160107T202710Z"), std::string::npos);  // none in UTC
    // Without a zone, or with one libical does not know.
    EXPECT_EQ(calendarText(fixtureEntries(), stamp, kProductId, "").text,
              calendarText(fixtureEntries(), stamp, kProductId).text);
    EXPECT_TRUE(calendarText(fixtureEntries(), stamp, kProductId, "Mars/Base").text.empty());
}

}  // namespace
