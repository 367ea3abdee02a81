#pragma once
// The texts of the satellites: their names (the one home of the names every
// window, the events, the rare sights and the calendar write), the `De` box
// (the jovicentric declination of the Earth, ephemeris/satellites.h) and
// the satellite window's title with its eclipse notes, in the context
// "frmSatelliti".

#include <cstddef>
#include <string>
#include <string_view>

#include "texts/catalogue.h"

namespace tavrel::texts {

/// "Io", "Europa", "Ganimede", "Callisto" for 0 to 3; "" for any other index.
std::string_view satelliteName(int satellite);
/// The same name in the language of `words`: "Ganymede" in English.
std::string satelliteName(int satellite, const Catalogue& words);

/// The `De` box's text as the planet view and the printout write it: De's
/// default text with 15 significant digits ("-2.45845971921882"); a NaN De
/// is "0".
std::string deText(double De, char decimalSeparator);

/// The `De` box's text as the satellite diagram leaves it: the display value
/// of the box's number (eph::deDisplayValue) as its default single-precision
/// text (2.349 gives "2.35").
std::string deDisplayText(double deBoxValue, char decimalSeparator);

/// The satellite window's title for the date and time boxes' numbers (each
/// written back as its default text): "Posizione dei satelliti per il giorno
/// 7/3/2003 alle ore 21:5".
std::string diagramDateText(double giorno, double mese, double anno, char decimalSeparator);
/// The time in the clock form of `words` (horizon_texts.h, inClockForm):
/// "21:5" in the designed Italian, "21:05" in English.
std::string diagramTimeText(double ore, double minuti, char decimalSeparator,
                            const Catalogue& words = designedItalian());
std::string diagramTitle(std::string_view dateText, std::string_view timeText,
                         const Catalogue& words = designedItalian());
/// The satellite window's title before its first diagram.
inline constexpr Text kDiagramDesignTitle =
    TAVREL_TEXT("frmSatelliti", "Posizione dei satelliti :");

/// The note appended to the title while a satellite is near the middle of
/// its eclipse: "        - Eclisse di Io -".
std::string eclipseNote(std::size_t satellite, const Catalogue& words = designedItalian());

/// What the printout appends to Callisto's note: "De=" and the De box's
/// 15-digit text.
std::string printoutDeNote(double De, char decimalSeparator);

}  // namespace tavrel::texts
