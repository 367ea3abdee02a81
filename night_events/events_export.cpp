#include "night_events/events_export.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "ephemeris/event_pairs.h"
#include "runtime_surface/atomic_write.h"
#include "runtime_surface/file_chooser.h"
#include "runtime_surface/shown_text.h"
#include "texts/event_texts.h"
#include "texts/mutual_event_texts.h"
#include "texts/night_events_texts.h"
#include "texts/night_frame_texts.h"

namespace tavrel::planet {

namespace {

constexpr double kMinutesPerDay = 1440;

/// The program's language, for the calendar's texts.
const texts::Catalogue& words() {
    return runtime_surface::shownLanguage();
}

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
    const std::string site = calendarSiteKey(model.nightRequest(0).site);
    for (const EventsNight& night : model.nights()) {
        const std::string key = nightKey(night.request);
        std::map<Identity, int> order;
        for (const eph::EventRow& row : night.rows) {
            const int n = ++order[identityOf(row)];
            std::string uid = key;
            uid += '-';
            uid += kindSlug(row.kind);
            if (row.kind != eph::EventKind::SpotOnMeridian) {
                uid += '-';
                uid += satelliteSlug(row.satellite);
                if (!row.begins) uid += "-fine";
            }
            uid += '-';
            uid += std::to_string(n);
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

/// An event's identity among the nights: its kind, its pair and its
/// maximum (the same event seen from two nights is one).
using MutualIdentity = std::tuple<eph::MutualKind, int, int, double>;
MutualIdentity identityOf(const eph::MutualEvent& e) {
    return {e.kind, e.actor, e.target, e.maximum};
}

/// The moment `phase` of `event` as a row of the night `request`: from the
/// model where the night lists it, otherwise marked at its own instant.
eph::EventRow momentRow(const EventsNight& night, const eph::MutualEvent& event,
                        texts::MutualPhase phase, double jdUT) {
    for (const MutualRow& m : night.mutual) {
        if (m.phase == phase && identityOf(m.event) == identityOf(event)) return m.at;
    }
    eph::EventRow row;
    row.jdUT = jdUT;
    row.satellite = event.actor;
    row.secondsAfterNoon = static_cast<int>(
        std::lround((jdUT - eph::nightJulianDay(night.request, 0)) * kMinutesPerDay * 60));
    eph::markRowAt(row, jdUT, night.request.site);
    return row;
}

/// The clock time ("h:mm") of secondsAfterNoon after the night's noon of
/// `request`, also before or after the night (a maximum beyond its edge):
/// on the clock of the night it falls in.
std::string maximumTime(const EventsNight& of, int secondsAfterNoon) {
    EventsNight night = of;
    eph::NightRequest& request = night.request;
    constexpr int kNightSeconds = 86400;
    constexpr int kFarthestNights = 2;  // a maximum lies within a day of the night
    for (int k = 0; k < kFarthestNights && secondsAfterNoon > kNightSeconds; ++k) {
        secondsAfterNoon -= kNightSeconds;
        request.day += 1;
    }
    for (int k = 0; k < kFarthestNights && secondsAfterNoon < 0; ++k) {
        secondsAfterNoon += kNightSeconds;
        request.day -= 1;
    }
    return texts::eventClockTexts(nightClock(night, secondsAfterNoon)).ora;
}

/// One entry for each mutual event of the nights, from its first contact to
/// its last, when any of its moments the nights list is observable; its
/// maximum and the light lost in its description. The UID names the night
/// of its first listed moment, the pair and its order among that night's
/// events of the same pair and kind: "20270103-mutuo-occulta-io-europa-1-
/// 12e30-45n0@tavrel", "...-mutuo-ombra-io-europa-1-...".
void addMutualEntries(const EventsModel& model, std::vector<calendar::CalendarEntry>& entries) {
    const std::string site = calendarSiteKey(model.nightRequest(0).site);
    const std::string location = model.siteText().toStdString();
    const char separator = model.separator();
    std::map<MutualIdentity, bool> observable;
    for (const EventsNight& night : model.nights()) {
        for (const MutualRow& m : night.mutual) observable[identityOf(m.event)] |= m.at.observable;
    }
    std::map<MutualIdentity, bool> done;
    for (const EventsNight& night : model.nights()) {
        std::map<std::tuple<eph::MutualKind, int, int>, int> order;
        for (const MutualRow& m : night.mutual) {
            const eph::MutualEvent& e = m.event;
            if (done[identityOf(e)]) continue;
            done[identityOf(e)] = true;
            const int n = ++order[{e.kind, e.actor, e.target}];
            if (!observable[identityOf(e)]) continue;
            const std::string uid =
                nightKey(night.request) + "-mutuo-" +
                (e.kind == eph::MutualKind::Occultation ? "occulta-" : "ombra-") +
                satelliteSlug(e.actor) + "-" + satelliteSlug(e.target) + "-" + std::to_string(n) +
                "-" + site + "@tavrel";
            const eph::EventRow start =
                momentRow(night, e, texts::MutualPhase::Start, e.firstContact);
            const eph::EventRow end = momentRow(night, e, texts::MutualPhase::End, e.lastContact);
            const eph::EventRow peak = momentRow(night, e, texts::MutualPhase::Maximum, e.maximum);
            const std::string description = texts::mutualCalendarDescription(
                e.drop, maximumTime(night, peak.secondsAfterNoon),
                nightReferenceName(night, separator),
                texts::calendarStretchDescription(start, end, separator, words()), words());
            entries.push_back({e.firstContact, e.lastContact, uid,
                               texts::mutualStretchText(e.kind, e.actor, e.target, words()),
                               description, location});
        }
    }
}

}  // namespace

std::string calendarSiteKey(const eph::Site& site) {
    return siteKey(siteInWords(site, '.', texts::designedItalian()).toStdString());
}

namespace {

/// The frame's instants of every night (nightFrameRows), each a short entry
/// like an event at an instant: "Tavrel sorge", "Sole a -18°: fine
/// crepuscolo astronomico"; UID "20160107-cornice-3-12e30-45n0@tavrel", the
/// number the kind's (NightFrameKind), so an export made again updates it.
void addFrameEntries(const EventsModel& model, std::vector<calendar::CalendarEntry>& entries) {
    const std::string site = calendarSiteKey(model.nightRequest(0).site);
    const std::string location = model.siteText().toStdString();
    const char separator = model.separator();
    for (const EventsNight& night : model.nights()) {
        for (const FrameRow& f : night.frame) {
            const std::string uid = nightKey(night.request) + "-cornice-" +
                                    std::to_string(static_cast<int>(f.kind)) + "-" + site +
                                    "@tavrel";
            entries.push_back({f.at.jdUT, f.at.jdUT + kInstantEntryMinutes / kMinutesPerDay, uid,
                               texts::nightFrameText(f.kind, words()),
                               texts::calendarDescription(f.at, separator, words()), location});
        }
    }
}

}  // namespace

std::vector<calendar::CalendarEntry> calendarEntries(const EventsModel& model, bool withFrame) {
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
                               texts::eventStretchText(row.kind, row.satellite, words()),
                               texts::calendarStretchDescription(row, last, separator, words()),
                               location});
            continue;
        }
        if (!row.observable) continue;
        // An instant as a short entry, so that calendars show it.
        entries.push_back({row.jdUT, row.jdUT + kInstantEntryMinutes / kMinutesPerDay, items[k].uid,
                           texts::eventText(row.kind, row.satellite, row.begins, words()),
                           texts::calendarDescription(row, separator, words()), location});
    }
    addMutualEntries(model, entries);
    if (withFrame) addFrameEntries(model, entries);
    // In the order of their starts; the night's own already are.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const calendar::CalendarEntry& a, const calendar::CalendarEntry& b) {
                         return a.startJD < b.startJD;
                     });
    return entries;
}

calendar::UtcInstant calendarStamp(const QDateTime& now) {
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
    return stamp;
}

calendar::CalendarText eventsCalendar(const EventsModel& model, const QDateTime& now,
                                      bool withFrame) {
    // On the local clock, the times with the zone's TZID.
    const std::string zone = model.localZone() ? model.localZone()->name() : std::string();
    return calendar::calendarText(calendarEntries(model, withFrame), calendarStamp(now),
                                  kCalendarProductId, zone);
}

CalendarSaved saveCalendar(QWidget* parent, ui::FileChooser& files, const QString& title,
                           const QString& suggested, const calendar::CalendarText& calendar) {
    const QString file = files.saveFileName(parent, title, suggested,
                                            runtime_surface::shown(texts::night::kExportFilter),
                                            QStringLiteral("ics"));
    if (file.isEmpty()) return {};  // the user cancelled
    // Whole or not at all: a failure (a full disk, no permission) leaves the
    // old file as it was, and says why.
    const ui::FileWriteResult written =
        ui::writeFileAtomically(file, QByteArray::fromStdString(calendar.text));
    if (!written.ok) {
        return {QString(), QString::fromStdString(texts::night::exportFailedText(
                               QDir::toNativeSeparators(file).toStdString(),
                               written.problem.reason.toStdString(), words()))};
    }
    return {QString::fromStdString(texts::night::exportedText(
                calendar.events, QFileInfo(file).fileName().toStdString(), words())),
            QString()};
}

}  // namespace tavrel::planet
