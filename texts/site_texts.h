#pragma once
// The observer's site in words, as the observer dialog shows it beside its
// boxes and the night's events give it in their header.

#include <string>

#include "ephemeris/site.h"
#include "texts/catalogue.h"

namespace tavrel::texts {

/// The letters of the four sides, as the site's words and the turned views'
/// edges write them (context "Site"): east, west ("O", ovest), north, south.
inline constexpr Text kEastLetter = TAVREL_TEXT("Site", "E");
inline constexpr Text kWestLetter = TAVREL_TEXT("Site", "O");
inline constexpr Text kNorthLetter = TAVREL_TEXT("Site", "N");
inline constexpr Text kSouthLetter = TAVREL_TEXT("Site", "S");

/// One coordinate in degrees as whole degrees and minutes of arc of its
/// magnitude, then the letter of its side: `positive` for a value of 0 or
/// more, `negative` below 0 ("74° 30' O"). The minutes are the magnitude's
/// minutes rounded half to even, so 12.4999° is "12° 30'" and a carry goes
/// into the degrees ("13° 0'").
std::string coordinateText(double degrees, const char* positive, const char* negative,
                           char decimalSeparator);

/// The site in words, longitude then latitude: "74° 30' O, 40° 42' N" (E
/// east, O west, N north, S south). Each coordinate is taken as the
/// computations take it, degree part + minute part / 60, so a western site
/// entered as -74 and 30 shows as what it means, "73° 30' O". The letters
/// in the language of `words` (the context "Site": W for west in English).
std::string siteText(const eph::Site& site, char decimalSeparator,
                     const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
