#include "texts/rare_events_texts.h"

#include <array>
#include <cmath>

#include "texts/filled_text.h"
#include "texts/night_events_texts.h"
#include "texts/number_texts.h"

namespace tavrel::texts::rare {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kTwoDigits = 10;

/// "nel 2026", "dal 2026 al 2036".
std::string years(int first, int last, const Catalogue& words) {
    return first == last
               ? filledText(words.text(TAVREL_TEXT("frmRari", "nel %1")), {std::to_string(first)})
               : filledText(words.text(TAVREL_TEXT("frmRari", "dal %1 al %2")),
                            {std::to_string(first), std::to_string(last)});
}

std::string seconds(double s) {
    return std::isfinite(s) ? std::to_string(std::lround(s)) + " s" : std::string("--");
}

}  // namespace

std::string columnHeader(int column, const Catalogue& words) {
    static constexpr std::array<Text, 4> kHeaders = {
        TAVREL_TEXT("frmRari", "Inizio"), TAVREL_TEXT("frmRari", "Fine"),
        TAVREL_TEXT("frmRari", "Evento"), TAVREL_TEXT("frmRari", "Durata")};
    return column >= 0 && column < static_cast<int>(kHeaders.size())
               ? words.text(kHeaders[static_cast<std::size_t>(column)])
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

std::string deltaTText(int firstYear, double firstSeconds, int lastYear, double lastSeconds,
                       const Catalogue& words) {
    std::string figures = seconds(firstSeconds) + " " + years(firstYear, firstYear, words);
    if (lastYear != firstYear) {
        figures += ", " + seconds(lastSeconds) + " " + years(lastYear, lastYear, words);
    }
    return filledText(words.text(TAVREL_TEXT("frmRari",
                                             "Delta T per ogni data dal modello di "
                                             "Espenak e Meeus (2006): %1")),
                      {figures});
}

std::string statusText(const RareCount& count, const Catalogue& words) {
    const std::string span = years(count.firstYear, count.lastYear, words);
    std::string text =
        count.interrupted ? words.text(TAVREL_TEXT("frmRari", "Ricerca interrotta: ")) : "";
    if (count.events == 0) {
        text +=
            filledText(count.interrupted ? words.text(TAVREL_TEXT("frmRari", "nessun evento %1"))
                                         : words.text(TAVREL_TEXT("frmRari", "Nessun evento %1")),
                       {span});
    } else {
        text +=
            countedText(count.events, night::kOneEvent, night::kManyEvents, words) + ", " +
            countedText(count.observable, night::kOneObservable, night::kManyObservable, words) +
            ", " + span;
    }
    if (count.interrupted) {
        text += filledText(words.text(TAVREL_TEXT("frmRari", ", %1 anni su %2")),
                           {std::to_string(count.yearsDone),
                            std::to_string(count.lastYear - count.firstYear + 1)});
    }
    return text + ".";
}

std::string searchingText(int done, int years, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmRari", "Ricerca in corso: %1 anni su %2")),
                      {std::to_string(done), std::to_string(years)});
}

std::string exportFileName(int firstYear, int lastYear, const Catalogue& words) {
    std::string years = std::to_string(firstYear);
    if (lastYear != firstYear) {
        years += '-';
        years += std::to_string(lastYear);
    }
    return filledText(words.text(TAVREL_TEXT("frmRari", "Eventi rari %1.ics")), {years});
}

std::string nothingToExportText(const Catalogue& words) {
    return words.text(TAVREL_TEXT("frmRari", "Nessun evento osservabile da esportare."));
}

std::string titleText(int firstYear, int lastYear, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmRari", "Eventi rari %1")),
                      {years(firstYear, lastYear, words)});
}

std::string observerText(const std::string& site, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmRari", "Osservatore: %1")), {site});
}

namespace {

std::string dateText(const SpotDate& d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

}  // namespace

std::string spotFromSettingsText(double longitude, char decimalSeparator, const Catalogue& words) {
    return filledText(
        words.text(TAVREL_TEXT("frmRari",
                               "Orvenna alla longitudine di Imp.txt, %1° nel sistema "
                               "II, la stessa per tutti gli anni: non si può prevedere "
                               "dove starà")),
        {textOfDouble(longitude, decimalSeparator)});
}

std::string spotFromDriftText(double longitude, const SpotDate& measured, double driftPerMonth,
                              const SpotDate& goodFrom, const SpotDate& goodTo,
                              char decimalSeparator, const Catalogue& words) {
    return filledText(
        words.text(TAVREL_TEXT("frmRari",
                               "Orvenna dalla posizione misurata (Deriva.txt): %1° il "
                               "%2, deriva %3° al mese; attendibile dal %4 al %5")),
        {textOfDouble(longitude, decimalSeparator), dateText(measured),
         textOfDouble(driftPerMonth, decimalSeparator), dateText(goodFrom), dateText(goodTo)});
}

std::string pageText(int page, int pages, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmRari", "Pagina %1 di %2")),
                      {std::to_string(page), std::to_string(pages)});
}

}  // namespace tavrel::texts::rare
