#include "night_events/events_export.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "ephemeris/event_pairs.h"
#include "texts/event_texts.h"

namespace tavrel::planet {

namespace {

constexpr double kMinutesPerDay = 1440;

const char* kindSlug(eph::EventKind kind) {
    switch (kind) {
        case eph::EventKind::Transit:
            return "transito";
        case eph::EventKind::ShadowTransit:
            return "ombra";
        case eph::EventKind::Eclipse:
            return "eclisse";
        case eph::EventKind::Occultation:
            return "occultazione";
        case eph::EventKind::SpotOnMeridian:
            break;
    }
    return "orvenna";
}

const char* satelliteSlug(int satellite) {
    static constexpr const char* kSlugs[eph::kEventSatellites] = {"io", "europa", "ganimede",
                                                                  "callisto"};
    return satellite >= 0 && satellite < eph::kEventSatellites ? kSlugs[satellite] : "";
}

/// `value` with at least `width` digits, leading zeros, a sign when
/// negative.
std::string digits(double value, std::size_t width) {
    if (!std::isfinite(value)) return std::string(width, '0');
    std::string text = std::to_string(static_cast<long long>(std::fabs(value)));
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

/// The night's date as a UID begins: "20160107".
std::string nightKey(const eph::NightRequest& request) {
    eph::NightRequest civil = request;
    civil.noonMinute = eph::kCivilNoonMinute;
    const eph::EventClock date = eph::eventClock(civil, 0);
    return digits(date.year, 4) + digits(date.month, 2) + digits(date.day, 2);
}

/// The site as a UID ends: "12e30-45n0" for "12° 30' E, 45° 0' N" (the
/// site in words, whole degrees and minutes: degrees, hemisphere, minutes).
std::string siteKey(const std::string& site) {
    std::string key;
    std::string degrees, minutes;
    std::string* part = &degrees;
    for (const char c : site + ",") {
        if (c >= '0' && c <= '9') {
            *part += c;
        } else if (c == ' ' && !degrees.empty() && part == &degrees) {
            part = &minutes;
        } else if (c >= 'A' && c <= 'Z') {
            if (!key.empty()) key += '-';
            key += degrees;
            key += static_cast<char>(c - 'A' + 'a');
            key += minutes;
            degrees.clear();
            minutes.clear();
            part = &degrees;
        }
    }
    return key;
}

/// What a row is, whatever its instant: its kind, satellite and phase.
using Identity = std::tuple<eph::EventKind, int, bool>;
Identity identityOf(const eph::EventRow& row) {
    return {row.kind, row.satellite, row.kind != eph::EventKind::SpotOnMeridian && row.begins};
}

/// A row of the model with where it stands and its UID.
struct Item {
    const eph::EventRow* row;
    std::string uid;
};

/// Every row of every night, in order, each with the UID its entry takes
/// when it starts one (a start, an unmatched end, a spot passage).
std::vector<Item> itemsOf(const EventsModel& model) {
    std::vector<Item> items;
    const std::string site = siteKey(model.siteText().toStdString());
    for (const EventsNight& night : model.nights()) {
        const std::string key = nightKey(night.request);
        std::map<Identity, int> order;
        for (const eph::EventRow& row : night.rows) {
            const int n = ++order[identityOf(row)];
            std::string uid = key + "-" + kindSlug(row.kind);
            if (row.kind != eph::EventKind::SpotOnMeridian) {
                uid +=
                    std::string("-") + satelliteSlug(row.satellite) + (row.begins ? "" : "-fine");
            }
            uid += "-" + std::to_string(n);
            uid += "-";
            uid += site;
            uid += "@tavrel";
            items.push_back({&row, std::move(uid)});
        }
    }
    return items;
}

/// The rows of the items, for their pairing (eph::endsOfStarts).
std::vector<const eph::EventRow*> rowsOf(const std::vector<Item>& items) {
    std::vector<const eph::EventRow*> rows;
    rows.reserve(items.size());
    for (const Item& item : items) rows.push_back(item.row);
    return rows;
}

}  // namespace

std::vector<calendar::CalendarEntry> calendarEntries(const EventsModel& model) {
    const std::vector<Item> items = itemsOf(model);
    const std::string location = model.siteText().toStdString();
    const char separator = model.separator();
    const std::vector<int> ends = eph::endsOfStarts(rowsOf(items));
    std::vector<bool> paired(items.size(), false);
    std::vector<calendar::CalendarEntry> entries;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (paired[k]) continue;
        const eph::EventRow& row = *items[k].row;
        const bool satellite = row.kind != eph::EventKind::SpotOnMeridian;
        const int end = satellite && row.begins ? ends[k] : -1;
        if (end >= 0) {
            paired[static_cast<std::size_t>(end)] = true;
            const eph::EventRow& last = *items[static_cast<std::size_t>(end)].row;
            if (!row.observable && !last.observable) continue;
            entries.push_back({row.jdUT, last.jdUT, items[k].uid,
                               texts::eventStretchText(row.kind, row.satellite),
                               texts::calendarStretchDescription(row, last, separator), location});
            continue;
        }
        if (!row.observable) continue;
        // An instant as a short entry, so that calendars show it.
        entries.push_back({row.jdUT, row.jdUT + kInstantEntryMinutes / kMinutesPerDay, items[k].uid,
                           texts::eventText(row.kind, row.satellite, row.begins),
                           texts::calendarDescription(row, separator), location});
    }
    return entries;
}

calendar::CalendarText eventsCalendar(const EventsModel& model, const QDateTime& now) {
    const QDateTime utc = now.toUTC();
    calendar::UtcInstant stamp;
    if (utc.isValid() && utc.date().year() >= 1 && utc.date().year() <= 9999) {
        stamp = calendar::UtcInstant{utc.date().year(),
                                     utc.date().month(),
                                     utc.date().day(),
                                     utc.time().hour(),
                                     utc.time().minute(),
                                     utc.time().second(),
                                     true};
    }
    return calendar::calendarText(calendarEntries(model), stamp, kCalendarProductId);
}

}  // namespace tavrel::planet
