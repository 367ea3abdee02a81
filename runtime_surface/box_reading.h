#pragma once
// How every box of the program is read as a number: its text with the
// digits of the user's locale made ASCII, then the leading-number reading
// (texts/number_texts.h). The files keep ASCII digits and "." whatever the
// locale; only what the user types is read this way.

#include <QString>
#include <string>

namespace tavrel::ui {

/// The text of a box made ready for the leading-number reading, UTF-8: the
/// ten digits the user's locale (QLocale()) writes become the ASCII digits
/// they show (Arabic-Indic "١٣" in an Arabic locale is "13"); where the
/// locale's decimal point or signs are not ASCII, its decimal point becomes
/// "." (userDecimalSeparator() is "." for such a locale) and its signs "-"
/// and "+"; invisible format characters (the direction marks that such signs
/// carry) are dropped. Everything else is kept as typed, so a box with
/// letters or nothing still reads 0 and "12abc" still reads 12.
std::string numberTextOfBox(const QString& text);

/// The leading number of a box, "." the only decimal point: the date and
/// time boxes, as every computation and the minute buttons read them.
double leadingNumberOfBox(const QString& text);

/// The leading number of a box that the program writes with the user's
/// decimal separator, that separator accepted as well as ".": the spot's
/// longitude and the observer dialog's boxes, so that "40,5" shown in an
/// Italian locale reads back 40.5.
double leadingNumberOfShownBox(const QString& text);

}  // namespace tavrel::ui
