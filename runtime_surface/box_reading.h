#pragma once
// How every box of the program is read as a number: its text with the
// digits of every script made ASCII, then the leading-number reading
// (texts/number_texts.h). The files keep ASCII digits and "." whatever the
// locale; only what the user types is read this way.

#include <QString>
#include <string>

namespace tavrel::ui {

/// The text of a box made ready for the leading-number reading, UTF-8, in
/// every locale: each decimal digit of any script (Unicode category Nd:
/// Arabic-Indic "١٣", Persian "۱۳", Devanagari "१३", full-width "１３", ...)
/// becomes the ASCII digit of its value, the full-width forms of ASCII
/// ("．", "－") their ASCII characters, the Arabic decimal separator "٫"
/// "." and the minus sign U+2212 "-"; the direction marks (U+200E, U+200F,
/// U+061C) are dropped. Where the user's locale (QLocale()) writes its
/// decimal point or signs beyond ASCII, its decimal point becomes "."
/// (userDecimalSeparator() is "." for such a locale) and its signs "-" and
/// "+", and the invisible format characters are dropped. Everything else is
/// kept as typed, so a box with letters or nothing still reads 0 and
/// "12abc" still reads 12.
std::string numberTextOfBox(const QString& text);

/// The leading number of a box, "." the only decimal point: the date and
/// time boxes, as every computation and the minute buttons read them.
double leadingNumberOfBox(const QString& text);

/// The leading number of a box that the program writes with the user's
/// decimal separator, that separator accepted as well as ".": the spot's
/// longitude and the observer dialog's boxes, so that "40,5" shown in an
/// Italian locale reads back 40.5.
double leadingNumberOfShownBox(const QString& text);

/// Whether a box holds digits that its reading would not take as its
/// number: a digit of any script, and no number at the start of the text
/// ("abc12", "N 45"), so that the box would read 0. A box with no digit
/// ("", "abc") or beginning with its number ("12abc") does not; the
/// dialogs that save a box refuse one that does, rather than save 0.
bool hidesItsNumber(const QString& text);

}  // namespace tavrel::ui
