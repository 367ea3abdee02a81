// Events as iCalendar text: the UT instant of a Julian Day in the calendar's
// form, the escaping and folding of content lines (RFC 5545, 3.1 and 3.3.11)
// and the calendar of given events, read back as a calendar program reads
// it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ephemeris/events_ical.h"

namespace {

using tavrel::eph::CalendarEntry;
using tavrel::eph::calendarOf;
using tavrel::eph::icalEscape;
using tavrel::eph::icalFold;
using tavrel::eph::icalUtcText;
using tavrel::eph::UtcInstant;
using tavrel::eph::utcOfJulianDay;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSecond = 1.0 / 86400;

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

/// Unfolding as RFC 5545 3.1 reads it: a line that begins with a blank
/// continues the one before.
std::vector<std::string> contentLines(const std::string& text) {
    int bare = 0;
    std::vector<std::string> out;
    for (const std::string& line : physicalLines(text, bare)) {
        if (!line.empty() && line[0] == ' ' && !out.empty()) {
            out.back() += line.substr(1);
        } else {
            out.push_back(line);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------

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
        EXPECT_EQ(icalUtcText(t), c.text);
    }
}

TEST(IcalText, EscapesTheSpecialCharactersAndLineEnds) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const std::vector<Case> cases{
        {"comma, semicolon and backslash", "a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"every line end", "uno\r\ndue\ntre\rquattro", "uno\\ndue\\ntre\\nquattro"},
        {"control characters go, the tab stays", std::string("a\x01\tb\x7F", 5), "a\tb"},
        {"UTF-8 kept", "Altezza 1,8\xC2\xB0 pi\xC3\xB9", "Altezza 1\\,8\xC2\xB0 pi\xC3\xB9"},
        {"the colon needs nothing", "Io: inizio transito", "Io: inizio transito"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(icalEscape(c.in), c.out);
    }
}

TEST(IcalText, FoldsAt75OctetsOutsideUtf8Characters) {
    // A line of exactly 75 octets stays whole; one more octet is folded.
    EXPECT_EQ(icalFold(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(icalFold(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
    // A two-octet character that would straddle the 75th octet moves whole
    // to the next line.
    EXPECT_EQ(icalFold(std::string(74, 'a') + "\xC2\xB0"),
              std::string(74, 'a') + "\r\n \xC2\xB0\r\n");

    // A long text of mixed widths: every physical line within 75 octets, no
    // line begun inside a character, and unfolding gives the text back.
    std::string text = "DESCRIPTION:";
    for (int i = 0; i < 40; ++i) text += "pi\xC3\xB9 1,8\xC2\xB0 \xE2\x98\x85 ";
    const std::string folded = icalFold(text);
    int bare = 0;
    const std::vector<std::string> lines = physicalLines(folded, bare);
    EXPECT_EQ(bare, 0);
    ASSERT_GT(lines.size(), 5U);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_LE(lines[k].size(), 75U) << k;
        if (k > 0) {
            ASSERT_GE(lines[k].size(), 2U);
            EXPECT_EQ(lines[k][0], ' ');
            EXPECT_NE(static_cast<unsigned char>(lines[k][1]) & 0xC0, 0x80) << k;
        }
    }
    const std::vector<std::string> unfolded = contentLines(folded);
    ASSERT_EQ(unfolded.size(), 1U);
    EXPECT_EQ(unfolded[0], text);
}

// ---------------------------------------------------------------------------
// The calendar.

constexpr const char* kProductId = "-//Tavrel//Eventi della notte//IT";

/// The events of a night: two with a calendar form (the second with a long
/// description, folded), one at an instant no calendar can hold.
std::vector<CalendarEntry> fixtureEntries() {
    return {
        {2457395.3521991, "ombra-io-inizio", "Ombra di Io: inizio transito",
         "Altezza di Tavrel: 32,1\xC2\xB0. Cielo: Notte."},  // 2016-01-07 20:27:10 UT
        {2457395.5, "orvenna", "Orvenna al meridiano centrale",
         "Altezza di Tavrel: --. Cielo: --. Combinazione: due ombre sul disco, o un'ombra sul "
         "disco con la Orvenna al meridiano centrale."},  // 2016-01-08 00:00:00 UT
        {kNaN, "eclisse-europa-fine", "Europa: fine eclisse", "Altezza di Tavrel: 32,1\xC2\xB0."},
    };
}

/// One VEVENT's properties by name.
using Properties = std::map<std::string, std::string>;

struct ParsedCalendar {
    std::vector<std::string> head;  // the VCALENDAR's own properties, in order
    std::vector<Properties> events;
    bool wellFormed = false;  // BEGIN/END nested and closed
};

ParsedCalendar parse(const std::string& text) {
    ParsedCalendar out;
    const std::vector<std::string> lines = contentLines(text);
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

bool utcForm(const std::string& value) {
    if (value.size() != 16 || value[8] != 'T' || value[15] != 'Z') return false;
    for (std::size_t k = 0; k < 15; ++k) {
        if (k != 8 && (value[k] < '0' || value[k] > '9')) return false;
    }
    return true;
}

TEST(EventsCalendar, HoldsOneEventPerEntryWithAnInstantInUtc) {
    const UtcInstant stamp = utcOfJulianDay(2460431.9166667);  // 2024-05-01 10:00:00
    const auto calendar = calendarOf(fixtureEntries(), stamp, kProductId);
    EXPECT_EQ(calendar.events, 2);

    int bare = 0;
    for (const std::string& line : physicalLines(calendar.text, bare)) {
        EXPECT_LE(line.size(), 75U) << line;
    }
    EXPECT_EQ(bare, 0);
    ASSERT_GE(calendar.text.size(), 2U);
    EXPECT_EQ(calendar.text.substr(calendar.text.size() - 2), "\r\n");

    const ParsedCalendar parsed = parse(calendar.text);
    ASSERT_TRUE(parsed.wellFormed);
    const std::set<std::string> head(parsed.head.begin(), parsed.head.end());
    EXPECT_TRUE(head.count("VERSION:2.0"));
    EXPECT_TRUE(head.count("PRODID:-//Tavrel//Eventi della notte//IT"));
    ASSERT_EQ(parsed.events.size(), 2U);
    for (const Properties& event : parsed.events) {
        for (const char* name : {"UID", "DTSTAMP", "DTSTART", "SUMMARY"}) {
            EXPECT_EQ(event.count(name), 1U) << name;
        }
        EXPECT_EQ(event.count("DTEND"), 0U);
        EXPECT_TRUE(utcForm(event.at("DTSTART"))) << event.at("DTSTART");
        EXPECT_EQ(event.at("DTSTAMP"), "20240501T100000Z");
    }
    EXPECT_EQ(parsed.events[0].at("DTSTART"), "20160107T202710Z");
    EXPECT_EQ(parsed.events[0].at("SUMMARY"), "Ombra di Io: inizio transito");
    // The comma is escaped; the long description is folded and unfolds whole.
    EXPECT_EQ(parsed.events[0].at("DESCRIPTION"),
              "Altezza di Tavrel: 32\\,1\xC2\xB0. Cielo: Notte.");
    EXPECT_EQ(parsed.events[1].at("DTSTART"), "20160108T000000Z");
    EXPECT_EQ(parsed.events[1].at("SUMMARY"), "Orvenna al meridiano centrale");
    EXPECT_EQ(parsed.events[1].at("DESCRIPTION"), icalEscape(fixtureEntries()[1].description));
    // The UID: the instant and the event's identity.
    EXPECT_EQ(parsed.events[0].at("UID"), "20160107T202710Z-ombra-io-inizio@tavrel");
    EXPECT_EQ(parsed.events[1].at("UID"), "20160108T000000Z-orvenna@tavrel");
}

TEST(EventsCalendar, UidsStayWhenExportedAgain) {
    const auto first =
        parse(calendarOf(fixtureEntries(), utcOfJulianDay(2460431.5), kProductId).text);
    const auto later =
        parse(calendarOf(fixtureEntries(), utcOfJulianDay(2460500.5), kProductId).text);
    ASSERT_EQ(first.events.size(), 2U);
    ASSERT_EQ(later.events.size(), 2U);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(first.events[k].at("UID"), later.events[k].at("UID"));
        EXPECT_NE(first.events[k].at("DTSTAMP"), later.events[k].at("DTSTAMP"));
    }
}

TEST(EventsCalendar, NothingToHoldGivesNoCalendar) {
    const auto none = calendarOf({}, utcOfJulianDay(2460431.5), kProductId);
    EXPECT_EQ(none.events, 0);
    EXPECT_TRUE(none.text.empty());
    // Only an entry whose instant has no calendar form: nothing.
    const auto noForm =
        calendarOf({fixtureEntries().back()}, utcOfJulianDay(2460431.5), kProductId);
    EXPECT_EQ(noForm.events, 0);
    EXPECT_TRUE(noForm.text.empty());
}

TEST(EventsCalendar, AStampWithoutAFormTakesTheEventsInstant) {
    const auto parsed = parse(calendarOf(fixtureEntries(), UtcInstant{}, kProductId).text);
    ASSERT_EQ(parsed.events.size(), 2U);
    for (const Properties& event : parsed.events) {
        EXPECT_EQ(event.at("DTSTAMP"), event.at("DTSTART"));
    }
}

}  // namespace
