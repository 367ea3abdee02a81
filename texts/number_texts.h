#pragma once
// The texts of numbers and the reading of box texts, shared by every window.
//
// They never depend on the C or C++ locale: the decimal separator of a text
// that is shown to the user is passed in by the caller, and "." is the only
// decimal point the leading-number reading accepts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrel::texts {

/// Leading-number reading of a text (the value of a box).
/// Blanks, tabs, carriage returns and line feeds are skipped wherever they
/// stand ("1 5" reads 15); what remains is read as an optional sign, digits,
/// an optional "." with fraction digits and an optional exponent ("E" or "e",
/// optional sign, digits), up to the first character that cannot continue the
/// number. A text with no leading number reads 0. Never fails:
///  - a magnitude beyond the double range reads as +/- the largest finite
///    double (1.7976931348623157e308);
///  - a magnitude below the smallest subnormal reads as 0 (subnormals are kept);
///  - "nan", "inf", "0x1A" read 0 (no digits), 0 and 0 (the "x" ends it).
double leadingNumber(std::string_view text);

/// The leading number of a text and how much of the text it took.
struct LeadingNumber {
    double value = 0.0;      ///< as leadingNumber(text) reads it
    std::size_t length = 0;  ///< characters from the start of the text to the
                             ///< end of the number (blanks before and inside
                             ///< it included, blanks after it not); 0 when
                             ///< the text has no leading number
};

/// Leading-number reading of a text (leadingNumber) that also tells whether
/// the text begins with a number and where the number ends: "12abc" gives
/// 12 and 2, " 1 5 x" gives 15 and 4, "1e" gives 1 and 1, "-" and "abc"
/// give 0 and 0.
LeadingNumber scanLeadingNumber(std::string_view text);

/// Leading-number reading of a text that the program itself wrote with the
/// user's decimal separator: as leadingNumber, with `decimalSeparator`
/// accepted as the decimal point as well as ".". A box that shows 40,5 in an
/// Italian locale reads back 40.5, so a value survives being shown and read
/// back; with "." as separator it is leadingNumber itself.
double leadingNumber(std::string_view text, char decimalSeparator);

/// Default text of a double: the shortest decimal form with at most 15
/// significant digits, a leading "-" for negatives, no blanks, no trailing
/// zeros and no separator for whole values ("65", "14.5", "-3"). Magnitudes
/// from 1e-5 up to, but not including, 1e15 are written in plain notation,
/// others in exponent form ("1E+15", "1.5E-07"). A negative zero is "0".
/// A NaN is written "0" and an infinity as the largest finite double, so no
/// text ever reads "nan" or "inf".
std::string textOfDouble(double x, char decimalSeparator);

/// Default text of a single-precision value: as textOfDouble with at most 7
/// significant digits (plain notation from 1e-5 up to 1e7).
std::string textOfSingle(float x, char decimalSeparator);

/// The default single-precision text of n tenths: textOfSingle of n / 10
/// divided in single precision ("-12.3", "45", "-0.5"), the texts of the
/// central meridian, the diameter and the altitude. Written from n's own
/// digits, which the single-precision quotient's seven-digit rounding gives
/// back for every 16-bit n.
std::string textOfTenths(std::int16_t n, char decimalSeparator);

/// The most characters textOfTenths writes ("-3276.8").
inline constexpr std::size_t kTenthsTextSize = 7;

/// textOfTenths written at `out`, which has room for kTenthsTextSize
/// characters, for a caller that builds a longer text; returns its end.
char* writeTextOfTenths(char* out, std::int16_t n, char decimalSeparator);

}  // namespace tavrel::texts
