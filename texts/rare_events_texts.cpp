#include "texts/rare_events_texts.h"

#include <array>
#include <cmath>

#include "texts/number_texts.h"

namespace tavrel::texts::rare {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kTwoDigits = 10;

std::string years(int first, int last) {
    return first == last ? "nel " + std::to_string(first)
                         : "dal " + std::to_string(first) + " al " + std::to_string(last);
}

std::string seconds(double s) {
    return std::isfinite(s) ? std::to_string(std::lround(s)) + " s" : std::string("--");
}

}  // namespace

std::string columnHeader(int column) {
    static constexpr std::array<const char*, 4> kHeaders = {"Inizio", "Fine", "Evento", "Durata"};
    return column >= 0 && column < static_cast<int>(kHeaders.size())
               ? kHeaders[static_cast<std::size_t>(column)]
               : "";
}

std::string durationText(double minutes) {
    constexpr double kLongest = 1e6;  // far beyond any sight, and within a long
    if (!std::isfinite(minutes) || minutes < 0 || minutes > kLongest) return "--";
    const long whole = std::lround(minutes);
    if (whole < kMinutesPerHour) return std::to_string(whole) + " min";
    const long m = whole % kMinutesPerHour;
    return std::to_string(whole / kMinutesPerHour) + " h " + (m < kTwoDigits ? "0" : "") +
           std::to_string(m) + " min";
}

std::string deltaTText(int firstYear, double firstSeconds, int lastYear, double lastSeconds) {
    std::string text =
        "Delta T per ogni data dal modello di Espenak e Meeus (2006): " + seconds(firstSeconds) +
        " " + years(firstYear, firstYear);
    if (lastYear != firstYear)
        text += ", " + seconds(lastSeconds) + " " + years(lastYear, lastYear);
    return text;
}

std::string statusText(const RareCount& count) {
    const std::string span = years(count.firstYear, count.lastYear);
    std::string text = count.interrupted ? "Ricerca interrotta: " : "";
    if (count.events == 0) {
        text += (count.interrupted ? "nessun evento " : "Nessun evento ") + span;
    } else {
        text += std::to_string(count.events) + (count.events == 1 ? " evento, " : " eventi, ") +
                std::to_string(count.observable) +
                (count.observable == 1 ? " osservabile, " : " osservabili, ") + span;
    }
    if (count.interrupted) {
        text += ", " + std::to_string(count.yearsDone) + " anni su " +
                std::to_string(count.lastYear - count.firstYear + 1);
    }
    return text + ".";
}

std::string searchingText(int done, int years) {
    return "Ricerca in corso: " + std::to_string(done) + " anni su " + std::to_string(years);
}

std::string exportFileName(int firstYear, int lastYear) {
    return "Eventi rari " + std::to_string(firstYear) +
           (lastYear != firstYear ? "-" + std::to_string(lastYear) : std::string()) + ".ics";
}

std::string nothingToExportText() {
    return "Nessun evento osservabile da esportare.";
}

}  // namespace tavrel::texts::rare

namespace tavrel::texts::rare {

std::string titleText(int firstYear, int lastYear) {
    return "Eventi rari " + years(firstYear, lastYear);
}

std::string observerText(const std::string& site) {
    return "Osservatore: " + site;
}

namespace {
std::string dateText(const SpotDate& d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}
}  // namespace

std::string spotFromSettingsText(double longitude, char decimalSeparator) {
    return "Orvenna alla longitudine di Imp.txt, " + textOfDouble(longitude, decimalSeparator) +
           "° nel sistema II, la stessa per tutti gli anni: non si può prevedere dove starà";
}

std::string spotFromDriftText(double longitude, const SpotDate& measured, double driftPerMonth,
                              const SpotDate& goodFrom, const SpotDate& goodTo,
                              char decimalSeparator) {
    return "Orvenna dalla posizione misurata (Deriva.txt): " +
           textOfDouble(longitude, decimalSeparator) + "° il " + dateText(measured) + ", deriva " +
           textOfDouble(driftPerMonth, decimalSeparator) + "° al mese; attendibile dal " +
           dateText(goodFrom) + " al " + dateText(goodTo);
}

std::string pageText(int page, int pages) {
    return "Pagina " + std::to_string(page) + " di " + std::to_string(pages);
}

}  // namespace tavrel::texts::rare
