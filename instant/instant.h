#pragma once
// One instant of the sky, read once from the main window and computed once.
//
// An `Instant` holds what every computation of the views starts from: the
// five numbers of the date and time boxes (their leading numbers, civil time
// in the selected reference), the reference, the observer's site, Delta T
// and the spot's longitude. `skyOf` computes from it the whole sky the views
// show, as numbers: the central meridian (System II, and Systems I and III)
// with the spot's place, the Sun's altitude and its twilight band, Jupiter's
// horizon day, the apparent diameter, Jupiter and the Earth for the
// satellite theory with the satellites and shadows of the planet view, and
// the five boxes in normal form; the satellite strip and its printout take
// their satellites from the same Jupiter, each with the De it uses. `skyTexts` turns that sky into
// the texts the boxes show.
//
// Some values take a detour through a box's text before the computation
// uses them: the spot's longitude is shown in `Longitudine` and used as it
// reads back, De is used as its text of 15 significant digits (or of two
// decimals on the strip) reads back, and the animation's boxes are read back
// as written each frame. Each such rounding is a named function below, so
// that the numbers are those of the texts shown, digit for digit.
//
// Time scale: the boxes are civil time in the reference (Universal Time
// hour = hour - 1 - fuso); the central meridian takes dynamical time
// (Delta T added); everything else is Universal Time. Angles in degrees.

#include <optional>
#include <string>

#include "ephemeris/central_meridian.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/satellites.h"
#include "ephemeris/site.h"
#include "ephemeris/tempom.h"
#include "ephemeris/twilight.h"
#include "texts/horizon_texts.h"
#include "texts/tempom_texts.h"

namespace tavrel::instant {

/// The five date and time numbers as the boxes `Giorno`, `Mese`, `Anno`,
/// `Ore` and `Minuti` read (leading numbers; none validated: minutes may be
/// 60 or -1, a day beyond the month's length, the arithmetic carries them).
struct DateTime {
    double giorno = 0, mese = 0, anno = 0, ore = 0, minuti = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// Everything a computation of the views reads.
struct Instant {
    DateTime boxes;
    /// The time reference, hours from Central European mean time: -1
    /// "Tempo Universale", 0 "Tempo Medio", +1 "Ora Estiva" (single
    /// precision, as the main window holds it).
    float fuso = 0;
    eph::Site site;     ///< items 2-5 of "Imp.txt"
    double deltaT = 0;  ///< seconds, item 6 of "Imp.txt"
    /// System II degrees, as `Longitudine` shows it (spotLongitudeAsShown).
    double spotLongitude = 0;
};

// ---------------------------------------------------------------------------
// The "as shown" roundings.

/// The spot's longitude as `Longitudine` reads back once written with the
/// user's decimal separator (its default text of at most 15 significant
/// digits): 105.6 written "105,6" reads 105.6.
double spotLongitudeAsShown(double longitude, char decimalSeparator);

/// The five numbers that the boxes read back once `TEMPOM`'s texts are
/// written into them (the animation's boxes each frame, and what the window
/// shows after a computation).
DateTime boxesAsShown(const texts::DateTimeTexts& written);

/// The minutes a minute button leaves in `Minuti`: minutes + delta written
/// as plain text ("." the decimal point) and read back.
double minutesStepped(double minutes, double delta);

/// The De of the planet view and the printout: De to 15 significant digits,
/// the value its box text reads back as.
double deFifteenDigits(double De);
/// The De of the satellite strip: the two-decimal text the `De` box shows,
/// read back.
double deTwoDecimals(double De);

// ---------------------------------------------------------------------------
// The sky, part by part.

/// The central meridian and the spot.
struct CentralMeridian {
    eph::GiornoJ2000 jd;      ///< the Julian Day (dynamical days d from J2000.0)
    eph::JupiterPlace place;  ///< Jupiter's place at d
    double CM = 0;            ///< System II, degrees, folded once above 360
    double systemI = 0;       ///< System I, degrees [0, 360)
    double systemIII = 0;     ///< System III, degrees [0, 360)
    eph::SpotGeometry spot;   ///< where the spot of the instant's longitude lies
};
CentralMeridian centralMeridianOf(const Instant& instant);

/// Jupiter and the Earth for the satellite theory (Universal Time).
eph::JupiterForSatellites jupiterOf(const Instant& instant);

/// The satellites at one drawing scale, with the De the view uses, and the
/// same satellites in equatorial radii for the states the view asks.
struct Satellites {
    double deUsed = 0;          ///< degrees
    eph::SatelliteSet sat;      ///< in the drawing's units
    eph::SatelliteSet inRadii;  ///< in equatorial radii (phenomena.h)
};
/// The planet view: scale 126, De to 15 significant digits.
Satellites planetViewSatellites(const eph::JupiterForSatellites& jupiter);
/// The satellite strip: scale 5, De to two decimals.
Satellites diagramSatellites(const eph::JupiterForSatellites& jupiter);
/// The printed strip: scale 5, De to 15 significant digits.
Satellites printoutSatellites(const eph::JupiterForSatellites& jupiter);

/// The five boxes in normal form after frame `step` of an animation (0
/// outside it), each frame 8.273294495 minutes, from the Julian-Day-path
/// date of the instant.
eph::DateTimeBoxes normalForm(const Instant& instant, double step = 0);

/// Whether the instant lies in the years computed (-4712..9999): the year
/// box itself and the year the boxes show once their overflow is carried
/// (31/12/9999 23:65 is 1/1/10000, out). A value that is not finite is out.
bool computable(const Instant& instant);

/// The whole sky of an instant.
struct Sky {
    CentralMeridian centralMeridian;
    double sunAltitude = 0;  ///< degrees, eph::Sole
    eph::TwilightBand band = eph::TwilightBand::None;
    eph::HorizonDay horizon;
    std::optional<double> diameter;  ///< seconds of arc, at 0h UT of the date
    eph::JupiterForSatellites jupiter;
    Satellites planetView;
    eph::ShadowSet shadows;  ///< the planet view's shadows
    eph::DateTimeBoxes normalForm;
};
Sky skyOf(const Instant& instant);

/// The texts the main window's boxes show of a sky.
struct SkyTexts {
    std::string mc;                ///< `MC`
    std::string systems;           ///< Systems I and III, for the tooltip of `MC`
    std::string diametroA;         ///< `DiametroA`
    texts::TransitoTexts horizon;  ///< `Culmine`, `Sorgere`, `Tramonto`, `Elevazione`
    std::string de;                ///< `De`, two decimals
    texts::DateTimeTexts boxes;    ///< the five boxes in normal form
};
/// `cielo`: "Colore del cielo" ticked (the altitude caption is shown).
SkyTexts skyTexts(const Sky& sky, bool cielo, char decimalSeparator);

// ---------------------------------------------------------------------------
// The animation's course of time.

/// One frame: 5 degrees of System II central meridian (1/72 of a rotation),
/// and 0.005745343 days of the fractional UT day.
inline constexpr double kFrameDegrees = 5;
inline constexpr double kFrameDays = 0.005745343;

/// Where an animation stands: the central meridian and the fractional UT day
/// stepped frame by frame from the starting instant (by repeated addition,
/// as the frames have always been counted), and what `TEMPOM` takes of the
/// start for every frame.
struct Course {
    int frame = 0;      ///< frames stepped since the start
    double CM = 0;      ///< System II, degrees, folded once above 360
    double Dd = 0;      ///< the fractional UT day, D + H_UT/24 + N/1440
    double month = 0;   ///< the start's month and year, as `TEMPOM` leaves
    double year = 0;    ///< them (13/14 and year - 1 for January, February)
    double hourUT = 0;  ///< the start's UT hour and minutes
    double minutes = 0;
};
/// The course at the starting instant, whose central meridian is `start`.
Course courseFrom(const Instant& instant, const CentralMeridian& start);
/// The next frame: CM + 5 degrees (less 360 above 360), Dd + 0.005745343.
/// The five boxes of that frame, in normal form, are returned; the course's
/// month and year are left as `TEMPOM` leaves them.
eph::DateTimeBoxes advance(Course& course, float fuso);
/// The instant of a frame: the start's reference, site, Delta T and spot,
/// the boxes as they read back once the frame's boxes are written.
Instant frameInstant(const Instant& start, const texts::DateTimeTexts& written);

}  // namespace tavrel::instant
