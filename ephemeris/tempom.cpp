#include "ephemeris/tempom.h"

#include <cmath>

#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/time_reference.h"

namespace tavrel::eph {

namespace {

// The civil hour wrapped into [0, 24). Subtracting 24 from a double
// at least 24 and below 2^56 is exact, so fmod gives bit for bit what
// repeated subtraction gives, and it also ends for hours too large for the
// subtraction to change them. Adding 24 to a negative hour is exact until the
// last addition, which rounds once; fmod followed by that one addition gives
// the same. A non-finite hour is returned unchanged.
double wrapHour(double h) {
    if (!std::isfinite(h)) return h;
    if (h >= 24) h = std::fmod(h, 24.0);
    if (h < 0) {
        h = std::fmod(h, 24.0);
        if (h < 0) h = h + 24;
        // A hair below midnight rounds up to exactly 24 in that addition.
        // That is midnight to the minute, and the date part (with its
        // single-precision 1/24, a little over 1/24) already names the new
        // day: the hour 0, never 24.
        if (h >= 24) h = 0;
    }
    return h;
}

}  // namespace

DateTimeBoxes TEMPOM(double step, double day, double& month, double& year, double hour,
                     double minutes, float fusoOre, float fusoGiorni) {
    DateTimeBoxes out;

    // January and February as months 13 and 14 of the year before, left so
    // in the caller's values.
    if (month < 3) {
        year = year - 1;
        month = month + 12;
    }
    // The Julian Day of the instant in the selected civil time. The month is
    // now 3 or more, so GiornoGiuliano adds B + C + E + day + 1720994.5 in
    // this order without a second shift; then the single-precision 1/24 and
    // fusoGiorni. The float 1/24 is a little larger than 1/24, which keeps a
    // civil midnight on its own day (docs/numerics.md, "The time reference").
    const double X = GiornoGiuliano(day, month, year) + static_cast<double>(1.0f / 24.0f) +
                     static_cast<double>(fusoGiorni);

    // The whole day from noon and its fraction.
    const double Z = std::floor(X + 0.5);
    const double F = (X + 0.5) - Z;
    const double alpha = std::floor((Z - 1867216.25) / 36524.25);
    // The Gregorian calendar for every day number: the way in (GiornoGiuliano)
    // is Gregorian for every date, so the way back is too, and a date before
    // 15 October 1582 comes back as it was set.
    const double A2 = Z + 1 + alpha - std::floor(alpha / 4);
    // The days of the years and of the months, counted back.
    const double B2 = A2 + 1524;
    const double C2 = std::floor((B2 - 122.1) / 365.25);
    const double D2 = std::floor(365.25 * C2);
    const double E2 = std::floor((B2 - D2) / 30.6001);
    // The day of the month with its fraction.
    const double dayOfMonth = B2 - D2 - std::floor(30.6001 * E2) + F;
    // The month and the year; a value that fails both comparisons (a NaN)
    // stays 0.
    double mon = 0;
    if (E2 < 13.5) mon = E2 - 1;
    if (E2 > 13.5) mon = E2 - 13;
    double yr = 0;
    if (mon > 2.5) yr = C2 - 4716;
    if (mon < 2.5) yr = C2 - 4715;
    // The date boxes.
    out.giorno = std::floor(dayOfMonth);
    out.mese = mon;
    out.anno = yr;

    // The civil hour: UT hour, reference offset, minutes and the animation step.
    double h = hour + static_cast<double>(hoursAheadOfUniversalTimeSingle(fusoOre)) + minutes / 60 +
               (step * kAnimationStepMinutes) / 60;
    // Into [0, 24); the date above already holds the same hours.
    h = wrapHour(h);
    // The minutes, halves to even; 60 is shown as 59 and the hour kept.
    const double hourPart = std::floor(h);
    std::int16_t mn = nearest(60 * (h - hourPart));
    if (mn == 60) mn = 59;
    // The time boxes.
    out.ore = hourPart;
    out.minuti = mn;
    return out;
}

}  // namespace tavrel::eph
