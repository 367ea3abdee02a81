#include "texts/spot_drift_texts.h"

#include <cmath>

#include "texts/number_texts.h"

namespace tavrel::texts {

namespace {

constexpr char kDegree[] = "\xC2\xB0";

/// The measurement's date, d/m/yyyy.
std::string measurementDate(const eph::SpotMeasurement& measurement) {
    return textOfDouble(measurement.day, '.') + "/" + textOfDouble(measurement.month, '.') + "/" +
           textOfDouble(measurement.year, '.');
}

}  // namespace

std::string staleMeasurementNote(const eph::SpotMeasurement& measurement, double ageDays) {
    if (!eph::measurementStale(ageDays)) return {};
    const std::string date = measurementDate(measurement);
    const std::string days = textOfDouble(std::fabs(ageDays), '.');
    const char* side = ageDays > 0 ? " giorni prima" : " giorni dopo";
    // Three lines, for a tooltip of a reasonable width.
    return "La posizione della Orvenna è stata misurata il " + date + ", " + days + side +
           " della data mostrata:\nla sua longitudine può essersi scostata di alcuni gradi da "
           "quella prevista con la deriva;\nconviene misurarla di nuovo.";
}

std::string driftLongitudeNote(const eph::SpotMeasurement& measurement, char decimalSeparator) {
    return "Longitudine della data mostrata, dalla deriva (misurata " +
           textOfDouble(measurement.longitude, decimalSeparator) + kDegree + " il " +
           measurementDate(measurement) + ", deriva " +
           textOfDouble(measurement.driftPerMonth, decimalSeparator) + kDegree + " al mese)";
}

}  // namespace tavrel::texts
