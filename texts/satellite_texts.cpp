#include "texts/satellite_texts.h"

#include <array>
#include <initializer_list>

#include "ephemeris/satellites.h"
#include "texts/filled_text.h"
#include "texts/horizon_texts.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

namespace {

constexpr std::array<Text, 4> kNames{
    TAVREL_TEXT("frmSatelliti", "Io"), TAVREL_TEXT("frmSatelliti", "Europa"),
    TAVREL_TEXT("frmSatelliti", "Ganimede"), TAVREL_TEXT("frmSatelliti", "Callisto")};

}  // namespace

std::string_view satelliteName(int satellite) {
    if (satellite < 0 || satellite >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(satellite)].source;
}

std::string satelliteName(int satellite, const Catalogue& words) {
    if (satellite < 0 || satellite >= static_cast<int>(kNames.size())) return {};
    return words.text(kNames[static_cast<std::size_t>(satellite)]);
}

std::string deText(double De, char decimalSeparator) {
    return textOfDouble(De, decimalSeparator);
}

std::string deDisplayText(double deBoxValue, char decimalSeparator) {
    return textOfSingle(eph::deDisplayValue(deBoxValue), decimalSeparator);
}

namespace {

/// The default texts of numbers with a character between them, in one
/// string.
std::string joined(std::initializer_list<double> numbers, char between, char decimalSeparator) {
    std::string text;
    for (const double* x = numbers.begin(); x != numbers.end(); ++x) {
        if (x != numbers.begin()) text += between;
        text += textOfDouble(*x, decimalSeparator);
    }
    return text;
}

}  // namespace

std::string diagramDateText(double giorno, double mese, double anno, char decimalSeparator) {
    return joined({giorno, mese, anno}, '/', decimalSeparator);
}

std::string diagramTimeText(double ore, double minuti, char decimalSeparator,
                            const Catalogue& words) {
    return inClockForm(joined({ore, minuti}, ':', decimalSeparator), words);
}

std::string diagramTitle(std::string_view dateText, std::string_view timeText,
                         const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT(
                          "frmSatelliti", "Posizione dei satelliti per il giorno %1 alle ore %2")),
                      {dateText, timeText});
}

std::string eclipseNote(std::size_t satellite, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmSatelliti", "        - Eclisse di %1 -")),
                      {satelliteName(static_cast<int>(satellite), words)});
}

std::string printoutDeNote(double De, char decimalSeparator) {
    return "De=" + deText(De, decimalSeparator);
}

}  // namespace tavrel::texts
