#include "ephemeris/events_ical.h"

#include <cmath>
#include <cstdint>

namespace tavrel::eph {

namespace {

/// Julian Days of 0001-01-01 0h and 10000-01-01 0h UT (proleptic Gregorian):
/// the span the four-digit years of the text form can write.
constexpr double kFirstWritable = 1721425.5;
constexpr double kPastLastWritable = 5373484.5;
constexpr std::int64_t kSecondsPerDay = 86400;

/// The octets of a content line before it is folded.
constexpr std::size_t kLineOctets = 75;

/// `value` (0 or more) with at least `width` digits, leading zeros.
std::string digits(std::int64_t value, std::size_t width) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value > 0);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

/// The octets of the UTF-8 character whose first octet is `lead`.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void addLine(std::string& out, std::string_view name, std::string_view value) {
    std::string line(name);
    line += ':';
    line += value;
    out += icalFold(line);
}

}  // namespace

UtcInstant utcOfJulianDay(double jdUT) {
    UtcInstant out;
    if (!std::isfinite(jdUT) || jdUT < kFirstWritable || jdUT >= kPastLastWritable) return out;
    // The Julian Day number of the civil day (days begin at midnight) and
    // the second of that day, rounded half up.
    double dayNumber = std::floor(jdUT + 0.5);
    auto second = static_cast<std::int64_t>(std::floor((jdUT + 0.5 - dayNumber) * 86400.0 + 0.5));
    if (second >= kSecondsPerDay) {
        second -= kSecondsPerDay;
        dayNumber += 1;
    }
    // Fliegel and Van Flandern (1968), Gregorian calendar, for day numbers
    // above zero; integer division truncates.
    std::int64_t l = static_cast<std::int64_t>(dayNumber) + 68569;
    const std::int64_t n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const std::int64_t i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const std::int64_t j = 80 * l / 2447;
    const std::int64_t day = l - 2447 * j / 80;
    l = j / 11;
    const std::int64_t month = j + 2 - 12 * l;
    const std::int64_t year = 100 * (n - 49) + i + l;
    if (year < 1 || year > 9999) return out;  // the last second of 9999 rounding up
    out.year = static_cast<int>(year);
    out.month = static_cast<int>(month);
    out.day = static_cast<int>(day);
    out.hour = static_cast<int>(second / 3600);
    out.minute = static_cast<int>(second % 3600 / 60);
    out.second = static_cast<int>(second % 60);
    out.valid = true;
    return out;
}

std::string icalUtcText(const UtcInstant& t) {
    if (!t.valid) return {};
    return digits(t.year, 4) + digits(t.month, 2) + digits(t.day, 2) + "T" + digits(t.hour, 2) +
           digits(t.minute, 2) + digits(t.second, 2) + "Z";
}

std::string icalEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        switch (c) {
            case '\\':
            case ';':
            case ',':
                out += '\\';
                out += c;
                break;
            case '\r':
                if (k + 1 < text.size() && text[k + 1] == '\n') ++k;
                out += "\\n";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                if (c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
                    if (c != '\x7F') out += c;
                }
                break;
        }
    }
    return out;
}

std::string icalFold(std::string_view line) {
    std::string out;
    out.reserve(line.size() + line.size() / kLineOctets * 3 + 2);
    std::size_t octets = 0;  // on the current physical line
    std::size_t k = 0;
    while (k < line.size()) {
        std::size_t length = utf8Length(static_cast<unsigned char>(line[k]));
        // A cut-off character at the end: take what is there.
        if (k + length > line.size()) length = line.size() - k;
        if (octets + length > kLineOctets) {
            out += "\r\n ";
            octets = 1;
        }
        out.append(line.substr(k, length));
        octets += length;
        k += length;
    }
    out += "\r\n";
    return out;
}

EventsCalendar calendarOf(const std::vector<CalendarEntry>& entries, const UtcInstant& stamp,
                          std::string_view productId) {
    std::string events;
    int count = 0;
    const std::string stampText = icalUtcText(stamp);
    for (const CalendarEntry& entry : entries) {
        const std::string start = icalUtcText(utcOfJulianDay(entry.jdUT));
        if (start.empty()) continue;
        addLine(events, "BEGIN", "VEVENT");
        addLine(events, "UID", icalEscape(start + "-" + entry.identity + "@tavrel"));
        addLine(events, "DTSTAMP", stampText.empty() ? start : stampText);
        addLine(events, "DTSTART", start);
        addLine(events, "SUMMARY", icalEscape(entry.summary));
        addLine(events, "DESCRIPTION", icalEscape(entry.description));
        addLine(events, "TRANSP", "TRANSPARENT");
        addLine(events, "END", "VEVENT");
        ++count;
    }
    EventsCalendar calendar;
    calendar.events = count;
    if (count == 0) return calendar;
    std::string& out = calendar.text;
    addLine(out, "BEGIN", "VCALENDAR");
    addLine(out, "VERSION", "2.0");
    addLine(out, "PRODID", productId);
    addLine(out, "CALSCALE", "GREGORIAN");
    addLine(out, "METHOD", "PUBLISH");
    out += events;
    addLine(out, "END", "VCALENDAR");
    return calendar;
}

}  // namespace tavrel::eph
