#include "texts/satellite_texts.h"

#include <array>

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

std::string diagramDateText(double giorno, double mese, double anno, char decimalSeparator) {
    return textOfDouble(giorno, decimalSeparator) + "/" + textOfDouble(mese, decimalSeparator) +
           "/" + textOfDouble(anno, decimalSeparator);
}

std::string diagramTimeText(double ore, double minuti, char decimalSeparator) {
    return textOfDouble(ore, decimalSeparator) + ":" + textOfDouble(minuti, decimalSeparator);
}

std::string diagramTitle(std::string_view dateText, std::string_view timeText) {
    return "Posizione dei satelliti per il giorno " + std::string(dateText) + " alle ore " +
           std::string(timeText);
}

std::string eclipseNote(std::size_t satellite) {
    return "        - Eclisse di " + std::string(satelliteName(static_cast<int>(satellite))) + " -";
}

std::string printoutDeNote(double De, char decimalSeparator) {
    return "De=" + deText(De, decimalSeparator);
}

}  // namespace tavrel::texts
