#include "texts/event_texts.h"

#include <array>
#include <cmath>
#include <string_view>

#include "ephemeris/numbers.h"
#include "ephemeris/precise_events.h"
#include "texts/central_meridian_texts.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"

namespace tavrel::texts {

namespace {

constexpr char kDegree[] = "\xC2\xB0";

constexpr char kCombinationSentence[] =
    " Combinazione: due ombre sul disco, o un'ombra sul disco con la Orvenna al meridiano "
    "centrale.";

/// "altezza di Tavrel 32,1°, cielo Notte": a row's altitude and sky.
std::string altitudeAndSky(const eph::EventRow& row, char decimalSeparator) {
    return "altezza di Tavrel " + eventAltitudeText(row.jupiterAltitude, decimalSeparator) +
           ", cielo " + skyText(row.band);
}

/// Minutes to one decimal, halves to the even tenth: "0,1".
std::string minutesText(double minutes, char decimalSeparator) {
    const double tenths = eph::nearestEven(minutes * 10);
    const double whole = std::floor(tenths / 10);
    std::string text = textOfDouble(whole, decimalSeparator);
    text += decimalSeparator;
    text += static_cast<char>('0' + static_cast<int>(tenths - whole * 10));
    return text;
}

/// "Io 0,1 min, Europa 0,3, Ganimede 0,4, Callisto 1,1" and "0,2, 0,9, 1,6,
/// 2,7": a figure for each satellite.
std::string figures(const std::array<double, eph::kEventSatellites>& minutes, bool named,
                    char decimalSeparator) {
    std::string text;
    for (int i = 0; i < eph::kEventSatellites; ++i) {
        if (i > 0) text += ", ";
        if (named) text += std::string(satelliteName(i)) + " ";
        text += minutesText(minutes[static_cast<std::size_t>(i)], decimalSeparator);
        if (named && i == 0) text += " min";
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
    // The minutes in two digits as a timetable writes them ("16:01", "0:04").
    const std::string minutes = textOfDouble(clock.minute, '.');
    out.ora = textOfDouble(clock.hour, '.') + ":" + (minutes.size() < 2 ? "0" : "") + minutes;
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

std::string theoryText(eph::SatelliteTheory theory, char decimalSeparator) {
    const bool precise = theory == eph::SatelliteTheory::Precise;
    const std::string name = precise ? "Orari della teoria precisa (E5 di Lieske)"
                                     : "Orari della teoria delle viste (Meeus, bassa precisione)";
    return name + ": errore mediano " +
           figures(precise ? eph::kPreciseMedianErrorMinutes : eph::kViewsMedianErrorMinutes, true,
                   decimalSeparator) +
           "; 95 % entro " +
           figures(precise ? eph::kPrecise95ErrorMinutes : eph::kViews95ErrorMinutes, false,
                   decimalSeparator);
}

std::string spotDriftText(const eph::SpotMeasurement& measurement, double first,
                          std::optional<double> last, char decimalSeparator) {
    const auto degrees = [decimalSeparator](double x) {
        return longitudeTenthsText(x, decimalSeparator) + kDegree;
    };
    const std::string carried =
        last ? "da " + degrees(first) + " la prima notte a " + degrees(*last) + " l'ultima"
             : degrees(first);
    return "Longitudine della Orvenna dalla deriva: " + carried + " (misurata " +
           textOfDouble(measurement.longitude, decimalSeparator) + kDegree + " il " +
           textOfDouble(measurement.day, '.') + "/" + textOfDouble(measurement.month, '.') + "/" +
           textOfDouble(measurement.year, '.') + ", deriva " +
           textOfDouble(measurement.driftPerMonth, decimalSeparator) + kDegree + " al mese)";
}

std::string nightSystemsText(double systemI, double systemIII, const eph::EventClock& at,
                             char decimalSeparator) {
    std::string systems = systemsIAndIIIText(systemI, systemIII, decimalSeparator);
    if (systems.empty()) return systems;
    const std::string minutes = std::to_string(at.minute);
    return systems + " alle ore " + std::to_string(at.hour) + ":" +
           (minutes.size() < 2 ? "0" + minutes : minutes) + " del " + eventClockTexts(at).data;
}

std::string eventStretchText(eph::EventKind kind, int satellite) {
    if (satellite < 0 || satellite >= eph::kEventSatellites) return "";
    const std::string name(satelliteName(satellite));
    switch (kind) {
        case eph::EventKind::Transit:
            return name + ": transito";
        case eph::EventKind::ShadowTransit:
            return "Ombra di " + name + ": transito";
        case eph::EventKind::Eclipse:
            return name + ": eclisse";
        case eph::EventKind::Occultation:
            return name + ": occultazione";
        case eph::EventKind::SpotOnMeridian:
            break;
    }
    return "";
}

std::string calendarDescription(const eph::EventRow& row, char decimalSeparator) {
    std::string text =
        "Altezza di Tavrel: " + eventAltitudeText(row.jupiterAltitude, decimalSeparator) +
        ". Cielo: " + skyText(row.band) + ".";
    if (row.combination) text += kCombinationSentence;
    return text;
}

std::string calendarStretchDescription(const eph::EventRow& start, const eph::EventRow& end,
                                       char decimalSeparator) {
    const auto part = [decimalSeparator](const char* name, const eph::EventRow& row) {
        return std::string(name) + (row.observable ? " (osservabile)" : "") + ": " +
               altitudeAndSky(row, decimalSeparator) + ".";
    };
    std::string text = part("Inizio", start) + " " + part("Fine", end);
    if (start.combination || end.combination) text += kCombinationSentence;
    return text;
}

}  // namespace tavrel::texts
