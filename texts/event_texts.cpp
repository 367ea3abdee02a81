#include "texts/event_texts.h"

#include <array>
#include <cmath>
#include <string_view>

#include "ephemeris/numbers.h"
#include "ephemeris/precise_events.h"
#include "texts/central_meridian_texts.h"
#include "texts/filled_text.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"

namespace tavrel::texts {

namespace {

constexpr char kDegree[] = "\xC2\xB0";

/// An event's words, the satellite's name at %1: [kind][begins ? 0 : 1].
constexpr std::array<std::array<Text, 2>, 4> kEventWords = {{
    {TAVREL_TEXT("frmEventi", "%1: inizio transito"),
     TAVREL_TEXT("frmEventi", "%1: fine transito")},
    {TAVREL_TEXT("frmEventi", "Ombra di %1: inizio transito"),
     TAVREL_TEXT("frmEventi", "Ombra di %1: fine transito")},
    {TAVREL_TEXT("frmEventi", "%1: inizio eclisse"), TAVREL_TEXT("frmEventi", "%1: fine eclisse")},
    {TAVREL_TEXT("frmEventi", "%1: inizio occultazione"),
     TAVREL_TEXT("frmEventi", "%1: fine occultazione")},
}};

/// A whole phenomenon as a calendar entry names it, by kind.
constexpr std::array<Text, 4> kStretchWords = {
    TAVREL_TEXT("iCalendar", "%1: transito"), TAVREL_TEXT("iCalendar", "Ombra di %1: transito"),
    TAVREL_TEXT("iCalendar", "%1: eclisse"), TAVREL_TEXT("iCalendar", "%1: occultazione")};

constexpr Text kSpotOnMeridian = TAVREL_TEXT("frmEventi", "Orvenna al meridiano centrale");

constexpr Text kCombinationSentence = TAVREL_TEXT(
    "iCalendar",
    " Combinazione: due ombre sul disco, o un'ombra sul disco con la Orvenna al meridiano "
    "centrale.");

/// The index of a satellite's kind in the tables above; -1 for the spot.
int kindIndex(eph::EventKind kind) {
    switch (kind) {
        case eph::EventKind::Transit:
            return 0;
        case eph::EventKind::ShadowTransit:
            return 1;
        case eph::EventKind::Eclipse:
            return 2;
        case eph::EventKind::Occultation:
            return 3;
        case eph::EventKind::SpotOnMeridian:
            break;
    }
    return -1;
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
                    char decimalSeparator, const Catalogue& words) {
    std::string text;
    for (int i = 0; i < eph::kEventSatellites; ++i) {
        if (i > 0) text += ", ";
        if (named) text += satelliteName(i, words) + " ";
        text += minutesText(minutes[static_cast<std::size_t>(i)], decimalSeparator);
        if (named && i == 0) text += " min";
    }
    return text;
}

/// A date as the measurement keeps it: "15/3/2024".
std::string measuredDate(const eph::SpotMeasurement& m) {
    return textOfDouble(m.day, '.') + "/" + textOfDouble(m.month, '.') + "/" +
           textOfDouble(m.year, '.');
}

}  // namespace

std::string eventText(eph::EventKind kind, int satellite, bool begins, const Catalogue& words) {
    if (kind == eph::EventKind::SpotOnMeridian) return words.text(kSpotOnMeridian);
    const int k = kindIndex(kind);
    if (k < 0 || satellite < 0 || satellite >= eph::kEventSatellites) return "";
    const Text pattern = kEventWords[static_cast<std::size_t>(k)][begins ? 0 : 1];
    return filledText(words.text(pattern), {satelliteName(satellite, words)});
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

std::string skyText(eph::TwilightBand band, const Catalogue& words) {
    const std::string name = bandName(band, words);
    return name.empty() ? "--" : name;
}

std::string theoryText(eph::SatelliteTheory theory, char decimalSeparator, const Catalogue& words) {
    const bool precise = theory == eph::SatelliteTheory::Precise;
    const Text pattern =
        precise ? TAVREL_TEXT("frmEventi",
                              "Orari della teoria precisa (E5 di Lieske): errore mediano %1; "
                              "95 % entro %2")
                : TAVREL_TEXT("frmEventi",
                              "Orari della teoria delle viste (Meeus, bassa precisione): errore "
                              "mediano %1; 95 % entro %2");
    return filledText(
        words.text(pattern),
        {figures(precise ? eph::kPreciseMedianErrorMinutes : eph::kViewsMedianErrorMinutes, true,
                 decimalSeparator, words),
         figures(precise ? eph::kPrecise95ErrorMinutes : eph::kViews95ErrorMinutes, false,
                 decimalSeparator, words)});
}

std::string spotDriftText(const eph::SpotMeasurement& measurement, double first,
                          std::optional<double> last, char decimalSeparator,
                          const Catalogue& words) {
    const auto degrees = [decimalSeparator](double x) {
        return longitudeTenthsText(x, decimalSeparator) + kDegree;
    };
    const std::string carried = last
                                    ? filledText(words.text(TAVREL_TEXT("frmEventi",
                                                                        "da %1 la prima notte a %2 "
                                                                        "l'ultima")),
                                                 {degrees(first), degrees(*last)})
                                    : degrees(first);
    return filledText(words.text(TAVREL_TEXT("frmEventi",
                                             "Longitudine della Orvenna dalla deriva: %1 "
                                             "(misurata %2 il %3, deriva %4 al mese)")),
                      {carried, textOfDouble(measurement.longitude, decimalSeparator) + kDegree,
                       measuredDate(measurement),
                       textOfDouble(measurement.driftPerMonth, decimalSeparator) + kDegree});
}

std::string nightSystemsText(double systemI, double systemIII, const eph::EventClock& at,
                             char decimalSeparator, const Catalogue& words) {
    if (!std::isfinite(systemI) || !std::isfinite(systemIII)) return {};
    const std::string minutes = std::to_string(at.minute);
    const std::string hour =
        std::to_string(at.hour) + ":" + (minutes.size() < 2 ? "0" + minutes : minutes);
    return filledText(words.text(TAVREL_TEXT("frmEventi",
                                             "Meridiano centrale nel sistema I %1 e nel sistema "
                                             "III %2 alle ore %3 del %4")),
                      {longitudeTenthsText(systemI, decimalSeparator) + kDegree,
                       longitudeTenthsText(systemIII, decimalSeparator) + kDegree, hour,
                       eventClockTexts(at).data});
}

std::string eventStretchText(eph::EventKind kind, int satellite, const Catalogue& words) {
    const int k = kindIndex(kind);
    if (k < 0 || satellite < 0 || satellite >= eph::kEventSatellites) return "";
    return filledText(words.text(kStretchWords[static_cast<std::size_t>(k)]),
                      {satelliteName(satellite, words)});
}

std::string calendarDescription(const eph::EventRow& row, char decimalSeparator,
                                const Catalogue& words) {
    std::string text = filledText(
        words.text(TAVREL_TEXT("iCalendar", "Altezza di Tavrel: %1. Cielo: %2.")),
        {eventAltitudeText(row.jupiterAltitude, decimalSeparator), skyText(row.band, words)});
    if (row.combination) text += words.text(kCombinationSentence);
    return text;
}

std::string calendarStretchDescription(const eph::EventRow& start, const eph::EventRow& end,
                                       char decimalSeparator, const Catalogue& words) {
    // [start ? 0 : 1][observable ? 0 : 1]
    static constexpr std::array<std::array<Text, 2>, 2> kParts = {{
        {TAVREL_TEXT("iCalendar", "Inizio (osservabile): altezza di Tavrel %1, cielo %2."),
         TAVREL_TEXT("iCalendar", "Inizio: altezza di Tavrel %1, cielo %2.")},
        {TAVREL_TEXT("iCalendar", "Fine (osservabile): altezza di Tavrel %1, cielo %2."),
         TAVREL_TEXT("iCalendar", "Fine: altezza di Tavrel %1, cielo %2.")},
    }};
    const auto part = [&](std::size_t which, const eph::EventRow& row) {
        return filledText(
            words.text(kParts[which][row.observable ? 0 : 1]),
            {eventAltitudeText(row.jupiterAltitude, decimalSeparator), skyText(row.band, words)});
    };
    std::string text = part(0, start) + " " + part(1, end);
    if (start.combination || end.combination) text += words.text(kCombinationSentence);
    return text;
}

}  // namespace tavrel::texts
