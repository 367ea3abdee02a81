#include "texts/spot_drift_texts.h"

#include <cmath>

#include "texts/number_texts.h"

namespace tavrel::texts {

std::string staleMeasurementNote(const eph::SpotMeasurement& measurement, double ageDays) {
    if (!eph::measurementStale(ageDays)) return {};
    const std::string date = textOfDouble(measurement.day, '.') + "/" +
                             textOfDouble(measurement.month, '.') + "/" +
                             textOfDouble(measurement.year, '.');
    const std::string days = textOfDouble(std::fabs(ageDays), '.');
    const char* side = ageDays > 0 ? " giorni prima" : " giorni dopo";
    // Three lines, for a tooltip of a reasonable width.
    return "La posizione della Orvenna è stata misurata il " + date + ", " + days + side +
           " della data mostrata:\nla sua longitudine può essersi scostata di alcuni gradi da "
           "quella prevista con la deriva;\nconviene misurarla di nuovo.";
}

}  // namespace tavrel::texts
