#include "texts/satellite_texts.h"

#include <array>
#include <initializer_list>

#include "ephemeris/satellites.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

namespace {

constexpr std::array<std::string_view, 4> kNames{"Io", "Europa", "Ganimede", "Callisto"};

}  // namespace

std::string_view satelliteName(int satellite) {
    if (satellite < 0 || satellite >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(satellite)];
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

std::string diagramTimeText(double ore, double minuti, char decimalSeparator) {
    return joined({ore, minuti}, ':', decimalSeparator);
}

std::string diagramTitle(std::string_view dateText, std::string_view timeText) {
    constexpr std::string_view kBefore = "Posizione dei satelliti per il giorno ";
    constexpr std::string_view kBetween = " alle ore ";
    std::string title;
    title.reserve(kBefore.size() + dateText.size() + kBetween.size() + timeText.size());
    title.append(kBefore).append(dateText).append(kBetween).append(timeText);
    return title;
}

std::string eclipseNote(std::size_t satellite) {
    return "        - Eclisse di " + std::string(satelliteName(static_cast<int>(satellite))) + " -";
}

std::string printoutDeNote(double De, char decimalSeparator) {
    return "De=" + deText(De, decimalSeparator);
}

}  // namespace tavrel::texts
