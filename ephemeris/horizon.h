#pragma once
// Transito: Jupiter's rising, culmination and setting at the observer's site
// for the civil date, and its altitude at the time in the time boxes, as
// numbers (their texts: texts/horizon_texts.h).
// Classical low-precision method: mean elements of the Sun and of Jupiter as
// polynomials in Julian centuries from 1900 (JD 2415020), one step of
// Kepler's equation, geocentric ecliptic and equatorial coordinates at 0h UT
// of three consecutive days, three-point interpolation and one correction
// step; no perturbations, nutation, aberration, light time or Delta T.
// pi is the decimal 3.141592654 (angles.h). The small steps are in
// horizon_steps.h.

#include <optional>

#include "ephemeris/angles.h"
#include "ephemeris/site.h"

namespace tavrel::eph {

/// Jupiter's geocentric place for one Julian Day (0h UT).
struct JupiterHorizonPlace {
    double T = 0;       ///< Julian centuries from 1900
    double theta0 = 0;  ///< sidereal time at Greenwich at 0h UT, degrees [0, 360)
    double R = 0;       ///< Sun-Earth, AU
    double Delta = 0;   ///< Earth-Jupiter, AU
    double alpha = 0;   ///< right ascension, degrees [0, 360)
    double delta = 0;   ///< declination, degrees
    /// False when the date gives no finite place: JD not finite, an
    /// eccentricity of 1 or more (dates tens of thousands of years away), a
    /// loop of the anomaly rule or of the heliocentric longitude that would
    /// never end, or a zero distance. The other members are then unspecified.
    bool valid = false;
};
/// Jupiter's place for the Julian Day JD (UT, 0h of a date).
JupiterHorizonPlace jupiterHorizonPlace(double JD);

/// The heliocentric part of the same computation: the Earth-Jupiter
/// distance in AU at the Julian Day JD (UT); none when the date gives no
/// finite place (see JupiterHorizonPlace::valid).
std::optional<double> jupiterDistance(double JD);

/// How Jupiter meets the horizon on the date.
enum class HorizonPassage {
    RisesAndSets,  ///< it rises, culminates and sets
    AlwaysAbove,   ///< above the horizon all day: it culminates, it neither rises nor sets
    AlwaysBelow,   ///< below the horizon all day: it culminates, it neither rises nor sets
    NoPlace        ///< the date or the site give no finite position: no time at all
};

/// What Transito computes. The times are clock hours in [0, 24) in the
/// selected reference (eventHours and wrapEventTime,
/// horizon_steps.h), 0 where the passage gives none:
/// the culmination unless the passage is NoPlace, the rising and the setting
/// only when it is RisesAndSets.
struct HorizonDay {
    HorizonPassage passage = HorizonPassage::NoPlace;
    double culmination = 0, rising = 0, setting = 0;
    /// Jupiter's altitude at the time in the time boxes, degrees; none where
    /// it has no value (no place, or an hour or minutes box beyond the double
    /// range). When Jupiter neither rises nor sets, the place interpolated at
    /// the culmination is used.
    std::optional<double> altitude;
};

/// Transito for D, M, Y: date box values; ore, minuti: time box values
/// (altitude only); fuso: the reference offset (-1, 0, +1). No place (see
/// JupiterHorizonPlace::valid), a site value beyond the double range, or a
/// longitude so far beyond +/-180 degrees (some 1e150 and more) that the
/// interpolation overflows give the passage NoPlace. Right ascensions passing
/// 360/0 between the day before and the day after are made continuous before
/// the interpolation, so the times stay right on those days.
HorizonDay Transito(double D, double M, double Y, double ore, double minuti, float fuso,
                    const Site& site);

/// Transito of a date, a site and a reference without the altitude: the
/// passage and the times, and the place the altitude at a time of that date
/// takes. A plain value: a caller that asks many times of one date (the
/// minute buttons, an animation within a date) may keep it and ask
/// horizonAt for each time, which gives Transito's bits without computing
/// the three days' places again.
struct HorizonDate {
    HorizonDay day;       ///< passage and times; the altitude unset
    double T = 0;         ///< Julian centuries from 1900 of the date
    double alphaAlt = 0;  ///< right ascension of the place the altitude uses, degrees
    SineCosine deltaAlt;  ///< of its declination
    SineCosine phi;       ///< of the site's latitude
    double lambdaS = 0;   ///< the site's longitude, degrees (siteLongitude)
    float fuso = 0;       ///< the reference offset the times are in
    /// The Earth-Jupiter distance of the date in AU, jupiterDistance of its
    /// 0h UT: what the apparent diameter takes.
    std::optional<double> jupiterDistance;
};
HorizonDate horizonOfDate(double D, double M, double Y, float fuso, const Site& site);

/// Transito at the time ore:minuti (time box values) of the date kept in
/// `date`: its passage and times, and the altitude at that time.
HorizonDay horizonAt(const HorizonDate& date, double ore, double minuti);

}  // namespace tavrel::eph
