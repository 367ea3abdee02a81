#include "texts/event_texts.h"

#include <cmath>
#include <string_view>

#include "ephemeris/numbers.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"

namespace tavrel::texts {

namespace {

constexpr char kDegree[] = "\xC2\xB0";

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
            return "orvenna";
    }
    return "evento";
}

const char* satelliteSlug(int satellite) {
    static constexpr const char* kSlugs[eph::kEventSatellites] = {"io", "europa", "ganimede",
                                                                  "callisto"};
    return satellite >= 0 && satellite < eph::kEventSatellites ? kSlugs[satellite] : "";
}

std::string descriptionOf(const eph::EventRow& row, char decimalSeparator) {
    std::string text =
        "Altezza di Tavrel: " + eventAltitudeText(row.jupiterAltitude, decimalSeparator) +
        ". Cielo: " + skyText(row.band) + ".";
    if (row.combination) {
        text +=
            " Combinazione: due ombre sul disco, o un'ombra sul disco con la Orvenna "
            "al meridiano centrale.";
    }
    return text;
}

}  // namespace

std::string eventText(eph::EventKind kind, int satellite, bool begins) {
    if (kind == eph::EventKind::SpotOnMeridian) return "Orvenna al meridiano centrale";
    if (satellite < 0 || satellite >= eph::kEventSatellites) return "";
    const std::string name(satelliteName(satellite));
    const std::string phase = begins ? "inizio" : "fine";
    switch (kind) {
        case eph::EventKind::Transit:
            return name + ": " + phase + " transito";
        case eph::EventKind::ShadowTransit:
            return "Ombra di " + name + ": " + phase + " transito";
        case eph::EventKind::Eclipse:
            return name + ": " + phase + " eclisse";
        case eph::EventKind::Occultation:
            return name + ": " + phase + " occultazione";
        case eph::EventKind::SpotOnMeridian:
            break;
    }
    return "";
}

EventClockTexts eventClockTexts(const eph::EventClock& clock) {
    EventClockTexts out;
    out.data =
        boxText(clock.day, '.') + "/" + boxText(clock.month, '.') + "/" + boxText(clock.year, '.');
    out.ora = textOfDouble(clock.hour, '.') + ":" + textOfDouble(clock.minute, '.');
    return out;
}

EventClockTexts eventClockTexts(const eph::NightRequest& request, int secondsAfterNoon) {
    return eventClockTexts(eph::eventClock(request, secondsAfterNoon));
}

std::string eventAltitudeText(double degrees, char decimalSeparator) {
    if (!std::isfinite(degrees)) return "--";
    const double tenths = eph::nearestEven(degrees * 10);
    if (!std::isfinite(tenths)) return "--";
    const double magnitude = std::fabs(tenths);
    const double whole = std::floor(magnitude / 10);
    const auto tenth = static_cast<int>(magnitude - whole * 10);
    std::string text = tenths < 0 ? "-" : "";
    text += textOfDouble(whole, decimalSeparator);
    text += decimalSeparator;
    text += static_cast<char>('0' + tenth);
    return text + kDegree;
}

std::string skyText(eph::TwilightBand band) {
    const std::string_view name = bandName(band);
    return name.empty() ? std::string("--") : std::string(name);
}

std::string calendarIdentity(const eph::EventRow& row) {
    std::string identity = kindSlug(row.kind);
    if (row.kind != eph::EventKind::SpotOnMeridian) {
        identity +=
            std::string("-") + satelliteSlug(row.satellite) + (row.begins ? "-inizio" : "-fine");
    }
    return identity;
}

eph::EventsCalendar eventsCalendar(const std::vector<eph::EventRow>& rows,
                                   const eph::UtcInstant& stamp, char decimalSeparator) {
    std::vector<eph::CalendarEntry> entries;
    for (const eph::EventRow& row : rows) {
        if (!row.observable) continue;
        entries.push_back(eph::CalendarEntry{row.jdUT, calendarIdentity(row),
                                             eventText(row.kind, row.satellite, row.begins),
                                             descriptionOf(row, decimalSeparator)});
    }
    return eph::calendarOf(entries, stamp, kCalendarProductId);
}

}  // namespace tavrel::texts
