#pragma once
// Sole: the Sun's altitude above the observer's horizon at the date and time
// of the boxes (Sun's position at 0h UT of the civil date, sidereal time at
// the instant), and the twilight bands that colour the sky (their captions:
// texts/twilight_texts.h).

#include "ephemeris/site.h"

namespace tavrel::eph {

/// The value Sole gives when the boxes or the site give no finite altitude
/// (values near the limits of the double range): the first threshold, which
/// is in no twilight band, so the sky is left as it was.
inline constexpr double kNoSunAltitude = -0.8;

/// The Sun's altitude above the horizon of the site in degrees, [-90, 90].
/// D, M, Y, ore, minuti: box values of the date and time; fuso: the
/// reference offset in hours (-1 UT, 0 mean time, +1 summer time), so the
/// instant is ore + minuti/60 - 1 - fuso hours UT from 0h of the civil date
/// (negative in the first hours of a date in mean or summer time). The Sun's
/// place is taken at 0h UT of the civil date (mean longitude with the equation
/// of the centre, corrected to the apparent longitude; obliquity of the date);
/// only the sidereal time follows the time of day. pi is 3.141592654. The Sun
/// exactly at the zenith or nadir gives the limit of atan, +/-90 within 1e-8, a right ascension
/// on an axis the limiting angle (quadrantAngle); no finite result gives
/// kNoSunAltitude.
double Sole(double D, double M, double Y, double ore, double minuti, const Site& site, float fuso);

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The twilight bands, tested in this order with strict comparisons; an
/// altitude exactly on a threshold (-0.8, -6.8, -12.8, -18.8) is in no band.
enum class TwilightBand {
    None,
    Giorno,
    CrepuscoloCivile,
    CrepuscoloNautico,
    CrepuscoloAstronomico,
    Notte
};

TwilightBand twilightBand(double sunAltitude);
/// The band's sky colour; black for None.
Rgb bandColour(TwilightBand band);

}  // namespace tavrel::eph
