#include "calendar/calendar_file.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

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

/// The instant as the local date-time of the zone `zone` (libical's
/// conversion over its VTIMEZONE).
icaltimetype icalTimeIn(const UtcInstant& t, icaltimezone* zone) {
    return icaltime_convert_to_zone(icalTime(t), zone);
}

/// The local clock of a calendar: the zone and its name as TZID.
struct LocalZone {
    icaltimezone* zone = nullptr;
    std::string tzid;
};

/// DTSTART or DTEND of the instant `t`: in UTC, or on the local clock with
/// its TZID.
icalproperty* timeProperty(icalproperty* (*make)(icaltimetype), const UtcInstant& t,
                           const LocalZone& local) {
    if (local.zone == nullptr) return make(icalTime(t));
    icalproperty* property = make(icalTimeIn(t, local.zone));
    icalproperty_add_parameter(property, icalparameter_new_tzid(local.tzid.c_str()));
    return property;
}

/// Whether libical's time is the instant `t`, to the second.
bool sameInstant(const icaltimetype& written, const UtcInstant& t) {
    return icaltime_is_null_time(written) == 0 && written.year == t.year &&
           written.month == t.month && written.day == t.day && written.hour == t.hour &&
           written.minute == t.minute && written.second == t.second;
}

/// What became of an entry.
enum class Fate { Written, LeftOut, BeyondYears };

/// One VEVENT added to `calendar`, or why not.
bool sameInstantIn(const icaltimetype& written, const UtcInstant& t, const LocalZone& local) {
    if (local.zone == nullptr) return sameInstant(written, t);
    const icaltimetype shown = icalTimeIn(t, local.zone);
    return icaltime_is_null_time(written) == 0 && written.year == shown.year &&
           written.month == shown.month && written.day == shown.day && written.hour == shown.hour &&
           written.minute == shown.minute && written.second == shown.second;
}

Fate addEvent(icalcomponent* calendar, const CalendarEntry& entry, const UtcInstant& stamp,
              const LocalZone& local) {
    const bool stretch = !std::isnan(entry.endJD);
    if (!std::isfinite(entry.startJD) || (stretch && !std::isfinite(entry.endJD)) ||
        (stretch && entry.endJD < entry.startJD)) {
        return Fate::LeftOut;
    }
    const UtcInstant start = utcOfJulianDay(entry.startJD);
    const UtcInstant end = stretch ? utcOfJulianDay(entry.endJD) : UtcInstant{};
    if (!calendarHolds(start) || (stretch && !calendarHolds(end))) return Fate::BeyondYears;

    Component event(icalcomponent_new_vevent());
    icalcomponent_add_property(event.get(), icalproperty_new_uid(entry.uid.c_str()));
    const UtcInstant stamped = calendarHolds(stamp) ? stamp : start;
    icalproperty* dtstamp = icalproperty_new_dtstamp(icalTime(stamped));
    icalcomponent_add_property(event.get(), dtstamp);
    icalproperty* dtstart = timeProperty(&icalproperty_new_dtstart, start, local);
    icalcomponent_add_property(event.get(), dtstart);
    icalproperty* dtend = stretch ? timeProperty(&icalproperty_new_dtend, end, local) : nullptr;
    if (dtend != nullptr) icalcomponent_add_property(event.get(), dtend);
    // What libical keeps is what the file will say.
    if (!sameInstant(icalproperty_get_dtstamp(dtstamp), stamped) ||
        !sameInstantIn(icalproperty_get_dtstart(dtstart), start, local) ||
        (dtend != nullptr && !sameInstantIn(icalproperty_get_dtend(dtend), end, local))) {
        return Fate::BeyondYears;
    }
    icalcomponent_add_property(event.get(), icalproperty_new_summary(entry.summary.c_str()));
    icalcomponent_add_property(event.get(),
                               icalproperty_new_description(entry.description.c_str()));
    if (!entry.location.empty()) {
        icalcomponent_add_property(event.get(), icalproperty_new_location(entry.location.c_str()));
    }
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(calendar, event.release());  // the calendar owns it
    return Fate::Written;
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

bool calendarHolds(const UtcInstant& t) {
    return t.valid && t.year >= kFirstCalendarYear && t.year <= kLastCalendarYear;
}

CalendarText calendarText(const std::vector<CalendarEntry>& entries, const UtcInstant& stamp,
                          std::string_view productId, std::string_view zone) {
    const Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid(std::string(productId).c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    CalendarText out;
    LocalZone local;
    if (!zone.empty()) {
        local.tzid = std::string(zone);
        local.zone = icaltimezone_get_builtin_timezone(local.tzid.c_str());
        if (local.zone == nullptr) return out;
        // The zone's rules, named by the zone itself (libical names its own
        // copy with a prefix of its project).
        icalcomponent* rules = icaltimezone_get_component(local.zone);
        if (rules == nullptr) return out;
        Component vtimezone(icalcomponent_new_clone(rules));
        icalproperty* tzid = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY);
        if (tzid == nullptr) return out;
        icalproperty_set_tzid(tzid, local.tzid.c_str());
        icalcomponent_add_component(calendar.get(), vtimezone.release());
    }
    int count = 0;
    for (const CalendarEntry& entry : entries) {
        switch (addEvent(calendar.get(), entry, stamp, local)) {
            case Fate::Written:
                ++count;
                break;
            case Fate::BeyondYears:
                ++out.beyondCalendarYears;
                break;
            case Fate::LeftOut:
                break;
        }
    }
    if (count == 0 || out.beyondCalendarYears > 0) return out;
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
