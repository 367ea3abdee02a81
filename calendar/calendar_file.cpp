#include "calendar/calendar_file.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace tavrel::calendar {

namespace {

/// Julian Days of 0001-01-01 0h and 10000-01-01 0h UT (proleptic Gregorian):
/// the span the four-digit years of the file can hold.
constexpr double kFirstWritable = 1721425.5;
constexpr double kPastLastWritable = 5373484.5;
constexpr std::int64_t kSecondsPerDay = 86400;

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct BufferFree {
    void operator()(char* buffer) const { icalmemory_free_buffer(buffer); }
};

/// The instant as libical's UTC date-time.
icaltimetype icalTime(const UtcInstant& t) {
    icaltimetype out = icaltime_null_time();
    out.year = t.year;
    out.month = t.month;
    out.day = t.day;
    out.hour = t.hour;
    out.minute = t.minute;
    out.second = t.second;
    out.is_date = 0;
    out.zone = icaltimezone_get_utc_timezone();
    return out;
}

/// One VEVENT, or none when its times have no calendar form.
icalcomponent* eventOf(const CalendarEntry& entry, const UtcInstant& stamp) {
    const UtcInstant start = utcOfJulianDay(entry.startJD);
    if (!start.valid) return nullptr;
    const bool stretch = !std::isnan(entry.endJD);
    const UtcInstant end = stretch ? utcOfJulianDay(entry.endJD) : UtcInstant{};
    if (stretch && (!end.valid || entry.endJD < entry.startJD)) return nullptr;

    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(entry.uid.c_str()));
    icalcomponent_add_property(event,
                               icalproperty_new_dtstamp(icalTime(stamp.valid ? stamp : start)));
    icalcomponent_add_property(event, icalproperty_new_dtstart(icalTime(start)));
    if (stretch) icalcomponent_add_property(event, icalproperty_new_dtend(icalTime(end)));
    icalcomponent_add_property(event, icalproperty_new_summary(entry.summary.c_str()));
    icalcomponent_add_property(event, icalproperty_new_description(entry.description.c_str()));
    if (!entry.location.empty()) {
        icalcomponent_add_property(event, icalproperty_new_location(entry.location.c_str()));
    }
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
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

CalendarText calendarText(const std::vector<CalendarEntry>& entries, const UtcInstant& stamp,
                          std::string_view productId) {
    const Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid(std::string(productId).c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    int count = 0;
    for (const CalendarEntry& entry : entries) {
        if (icalcomponent* event = eventOf(entry, stamp)) {
            icalcomponent_add_component(calendar.get(), event);  // the calendar owns it
            ++count;
        }
    }
    CalendarText out;
    if (count == 0) return out;
    // The standard's rules for each component and property; a calendar that
    // breaks one is not given out (libical marks the fault inside it).
    if (icalrestriction_check(calendar.get()) == 0 ||
        icalcomponent_count_errors(calendar.get()) > 0) {
        return out;
    }
    const std::unique_ptr<char, BufferFree> text(icalcomponent_as_ical_string_r(calendar.get()));
    if (!text) return out;
    out.text = text.get();
    out.events = count;
    return out;
}

}  // namespace tavrel::calendar
