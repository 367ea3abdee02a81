#pragma once
// The texts of the spot's measured position (ephemeris/spot_drift.h).

#include <string>

#include "ephemeris/spot_drift.h"
#include "texts/catalogue.h"

namespace tavrel::texts {

/// The note of a stale measurement, for the tooltip of `Longitudine`, or ""
/// when the measurement is not stale (eph::measurementStale) at an age of
/// ageDays (days from the measurement to the date shown, either sign):
/// "La posizione della Orvenna è stata misurata il 1/1/2024, 75 giorni prima
/// della data mostrata:", a line feed, "la sua longitudine può essersi
/// scostata di alcuni gradi da quella prevista con la deriva;", a line feed,
/// "conviene misurarla di nuovo." ("75 giorni dopo la data mostrata" for a
/// date before the measurement). In the language of `words` (the context
/// "Orvenna"), the date as d/m/yyyy in every language.
std::string staleMeasurementNote(const eph::SpotMeasurement& measurement, double ageDays,
                                 const Catalogue& words = designedItalian());

/// The note of a longitude taken from the measured position, for the
/// tooltip of `Longitudine` while it shows the drift's longitude for the
/// date shown: "Longitudine della data mostrata, dalla deriva (misurata
/// 105,5° il 15/3/2024, deriva 1,25° al mese)"; the measurement as it is
/// kept, the user's decimal separator; in the language of `words`.
std::string driftLongitudeNote(const eph::SpotMeasurement& measurement, char decimalSeparator,
                               const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
