#pragma once
// The texts of Transito (ephemeris/horizon.h): Jupiter's rising, culmination
// and setting in the time boxes `Sorgere`, `Culmine`, `Tramonto`, and its
// altitude in the satellite window's `Elevazione`.

#include <string>

#include "ephemeris/horizon.h"
#include "texts/catalogue.h"

namespace tavrel::texts {

/// The texts of a rising and a setting that do not happen, and of a time that
/// has no value. "sempre" stands for "sempre sopra l'orizzonte" (Jupiter is
/// above the horizon the whole day, so it neither rises nor sets), "mai" for
/// "mai sopra l'orizzonte" (it stays below the horizon the whole day). Both
/// fit the narrow time boxes. "--:--" is written where the date or the site
/// give no finite position (values near the limits of the double range, or
/// dates tens of thousands of years away, where the mean elements give
/// eccentricities of 1 or more). The words are of the context "Orvenna".
inline constexpr Text kAlwaysUp = TAVREL_TEXT("Orvenna", "sempre");
inline constexpr Text kNeverUp = TAVREL_TEXT("Orvenna", "mai");
inline constexpr const char* kNoTime = "--:--";

/// A clock time t in hours (after the wrap into [0, 24)) as "h:m" with no
/// leading zeros ("21:5"); the minutes are nearest(60 (t - floor t)), and 60
/// is written 59 without carrying into the hour ("21:59"). A non-finite t
/// gives kNoTime.
std::string clockText(double t);

/// The form of a clock time in a language: %1 the hours, %2 the minutes as
/// clockText writes them ("5"), %3 the same minutes in two digits ("05").
/// The designed Italian is "%1:%2"; English writes "%1:%3" ("21:05").
//: A clock time: %1 the hours, %2 the minutes without a leading zero (5),
//: %3 the minutes in two digits (05).
inline constexpr Text kClockForm = TAVREL_TEXT("Orvenna", "%1:%2");

/// clockText in the clock form of `words`; kNoTime stays as it is. With the
/// designed Italian the same text as clockText(t).
std::string clockText(double t, const Catalogue& words);

/// A clock text "h:m" as the designed texts write it, in the clock form of
/// `words`; a text of another shape (kNoTime, minutes with a fraction)
/// stays as it is.
std::string inClockForm(std::string designed, const Catalogue& words);

/// nearest(10 x)/10 taken to single precision and written in its shortest
/// form with the given decimal separator: one decimal, none when it is 0
/// ("45", "-12.3", a half tenth going to the even tenth).
std::string tenthsText(double x, char decimalSeparator);

/// The caption of `Elevazione` for an altitude h in degrees:
/// "Altezza = " + tenthsText(h) + "°" when `Cielo` is ticked, "" otherwise.
/// A non-finite h gives "Altezza = --". In the language of `words`.
std::string altitudeCaption(double h, bool cielo, char decimalSeparator,
                            const Catalogue& words = designedItalian());

/// What Transito writes, in its order: `Culmine`, `Sorgere`, `Tramonto` and
/// the caption of `Elevazione`.
struct TransitoTexts {
    std::string culmine, sorgere, tramonto, elevazione;
};

/// The texts of a horizon day: the times as clockText in the clock form of
/// `words`; "sempre" or "mai" for
/// the rising and the setting of a day Jupiter stays above or below the
/// horizon; "--:--" for every time of a day without a place; the altitude
/// as altitudeCaption ("Altezza = --" where it has no value, "" when `Cielo`
/// is not ticked). The words in the language of `words`.
TransitoTexts transitoTexts(const eph::HorizonDay& day, bool cielo, char decimalSeparator,
                            const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
