#pragma once
// Sole: the Sun's altitude above the observer's horizon at the date and time
// of the boxes (Sun's position at 0h UT of the civil date, sidereal time at
// the instant), and the twilight bands that colour the sky.

#include <string_view>

#include "ephemeris/site.h"

namespace tavrel::eph {

/// The Sun's altitude in degrees. D, M, Y, ore, minuti: box values; fuso:
/// the reference offset (-1, 0, +1).
double Sole(double D, double M, double Y, double ore, double minuti, const Site& site,
            float fuso);

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The twilight bands, tested in this order with strict comparisons; an
/// altitude exactly on a threshold (-0.8, -6.8, -12.8, -18.8) is in no band.
enum class TwilightBand { None, Giorno, CrepuscoloCivile, CrepuscoloNautico, CrepuscoloAstronomico, Notte };

TwilightBand twilightBand(double sunAltitude);
/// The band's sky colour; black for None.
Rgb bandColour(TwilightBand band);
/// The band's caption of the satellite window's `Visibilità` label, with its
/// leading blanks ("               Giorno"); empty for None.
std::string_view bandCaption(TwilightBand band);
/// The band's name without the blanks ("Giorno", "Crepuscolo civile").
std::string_view bandName(TwilightBand band);

}  // namespace tavrel::eph
