#include "texts/spot_drift_texts.h"

#include <cmath>

#include "texts/filled_text.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

namespace {

/// The measurement's date, d/m/yyyy.
std::string measurementDate(const eph::SpotMeasurement& measurement) {
    return textOfDouble(measurement.day, '.') + "/" + textOfDouble(measurement.month, '.') + "/" +
           textOfDouble(measurement.year, '.');
}

}  // namespace

std::string staleMeasurementNote(const eph::SpotMeasurement& measurement, double ageDays,
                                 const Catalogue& words) {
    if (!eph::measurementStale(ageDays)) return {};
    // Three lines, for a tooltip of a reasonable width; one sentence for
    // each side of the date shown.
    constexpr Text kBefore = TAVREL_TEXT(
        "Orvenna",
        "La posizione della Orvenna è stata misurata il %1, %2 giorni prima della data "
        "mostrata:\nla sua longitudine può essersi scostata di alcuni gradi da quella prevista "
        "con la deriva;\nconviene misurarla di nuovo.");
    constexpr Text kAfter = TAVREL_TEXT(
        "Orvenna",
        "La posizione della Orvenna è stata misurata il %1, %2 giorni dopo della data "
        "mostrata:\nla sua longitudine può essersi scostata di alcuni gradi da quella prevista "
        "con la deriva;\nconviene misurarla di nuovo.");
    return filledText(words, ageDays > 0 ? kBefore : kAfter,
                      {measurementDate(measurement), textOfDouble(std::fabs(ageDays), '.')});
}

std::string driftLongitudeNote(const eph::SpotMeasurement& measurement, char decimalSeparator,
                               const Catalogue& words) {
    return filledText(
        words,
        TAVREL_TEXT("Orvenna",
                    "Longitudine della data mostrata, dalla deriva (misurata %1° il "
                    "%2, deriva %3° al mese)"),
        {textOfDouble(measurement.longitude, decimalSeparator), measurementDate(measurement),
         textOfDouble(measurement.driftPerMonth, decimalSeparator)});
}

}  // namespace tavrel::texts
