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

/// The texts of a horizon day: the times as clockText; "sempre" or "mai" for
/// the rising and the setting of a day Jupiter stays above or below the
/// horizon; "--:--" for every time of a day without a place; the altitude
/// as altitudeCaption ("Altezza = --" where it has no value, "" when `Cielo`
/// is not ticked). The words in the language of `words`.
TransitoTexts transitoTexts(const eph::HorizonDay& day, bool cielo, char decimalSeparator,
                            const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
