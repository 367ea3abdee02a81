#pragma once
// The texts of the five date and time boxes `Giorno`, `Mese`, `Anno`, `Ore`,
// `Minuti` that TEMPOM (ephemeris/tempom.h) fills.

#include <string>

#include "ephemeris/tempom.h"

namespace tavrel::texts {

/// The five texts: plain decimal integers, no leading zeros, no blanks.
struct DateTimeTexts {
    std::string giorno, mese, anno, ore, minuti;
};

/// The text of a box: the default text of its whole number ("2003"), in the
/// exponent form for 1e15 or more, where the user's separator shows
/// ("1E+20"; the calendar has lost its meaning there, but the text is finite
/// and the same on every machine), and "0" for a value that is not finite,
/// so no box ever reads "nan" or "inf".
std::string boxText(double value, char decimalSeparator);

/// The five boxes' texts, each as boxText.
DateTimeTexts dateTimeTexts(const eph::DateTimeBoxes& boxes, char decimalSeparator);

}  // namespace tavrel::texts
