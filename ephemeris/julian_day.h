#pragma once
// Civil date and time to Julian Day.
//
// Inputs are box values (texts/number_texts.h leadingNumber of the date and
// time boxes): day D, month M, year Y, hour H, minutes N, none validated; the
// arithmetic carries over minutes beyond 59, days beyond the month's length
// and so on. The time reference offset `fuso` is in hours relative to Central
// European mean time (-1 Universal Time, 0 mean time, +1 summer time), held in
// single precision as the main window holds it (time_reference.h).
//
// Two calendar rules, each for what it serves:
//  - GiornoGiuliano, the proleptic Gregorian calendar for every date, in
//    Universal Time: the satellite theory, the horizon, the Sun, the
//    diameter and TEMPOM's way back to the boxes, whose theories count
//    their days and centuries from 1900 January 0.5 (JD 2415020);
//  - GiornoGiulianoJ2000, the Julian calendar before the year 1582 and the
//    Gregorian from it, in dynamical days from J2000.0 with Delta T: the
//    central meridian and the spot.
// From 1582 on the two give the same day (a test compares them day by day);
// before it they differ by the calendar (docs/numerics.md, "Two Julian Day
// rules").

namespace tavrel::eph {

/// Julian Day of 0h UT of the civil date D/M/Y, Gregorian calendar always
/// (also before 1582). Ends in .5 for a whole day number.
/// Meeus's "Astronomical Formulae for Calculators" form:
/// B + floor(365.25 Y) + floor(30.6001 (M + 1)) + D + 1720994.5,
/// with January and February counted as months 13 and 14 of the year before.
double GiornoGiuliano(double D, double M, double Y);

/// As above, plus the time of day: + H_UT/24 + N/1440 (days, UT).
double GiornoGiuliano(double D, double M, double Y, double H_UT, double N);

/// Result of GiornoGiulianoJ2000.
struct GiornoJ2000 {
    double J = 0;     ///< whole part of the Julian Day (a double holding an integer)
    double F = 0;     ///< fraction of the Julian Day, 0 <= F < 1
    double d = 0;     ///< dynamical days since J2000.0: (J - 2451545) + F + deltaT/86400
    double Dd = 0;    ///< the fractional UT day D + H_UT/24 + N/1440 handed on to TEMPOM
    double H_UT = 0;  ///< the UT hour H - 1 - fuso
};

/// Julian Day split into J and F, and days d since J2000.0 on the dynamical
/// time scale (deltaT in seconds, ET - UT). Gregorian calendar from the year
/// 1582 on, Julian calendar before (the switch is by year alone).
/// Example: 2000 January 1, 12h UT gives J 2451545 and F 0.
GiornoJ2000 GiornoGiulianoJ2000(double D, double M, double Y, double H, double N, float fuso,
                                double deltaT);

}  // namespace tavrel::eph
