#include "ephemeris/julian_day.h"

#include <cmath>

#include "ephemeris/time_reference.h"

namespace tavrel::eph {

namespace {

double julianDayOfDate(double D, double M, double Y) {
    // January and February are months 13 and 14 of the year before.
    if (M < 3) {
        Y = Y - 1;
        M = M + 12;
    }
    // The Gregorian correction of the centuries.
    const double A = std::floor(Y / 100);
    const double B = (2 - A) + std::floor(A / 4);
    // The days of the years and of the months.
    const double C = std::floor(365.25 * Y);
    const double E = std::floor(30.6001 * (M + 1));
    // The Julian Day of 0h UT.
    return B + C + E + D + 1720994.5;
}

}  // namespace

double GiornoGiuliano(double D, double M, double Y) {
    return julianDayOfDate(D, M, Y);
}

double GiornoGiuliano(double D, double M, double Y, double H_UT, double N) {
    return GiornoGiuliano(D, M, Y) + H_UT / 24 + N / 1440;
}

namespace {

/// The terms of GiornoGiulianoJ2000's day count that depend on the month
/// and the year alone: the calendar switch, the months' days and the
/// Gregorian century correction, each the value the sum takes.
struct MonthTerms {
    double JofMonth = 0;  ///< -floor(7 (Y + floor((M + 9) / 12)) / 4) + floor(275 M / 9)
    double gK = 0;        ///< g K, the Gregorian century correction (0 before 1582)
    double twoG = 0;      ///< 2 g
    double Y367 = 0;      ///< 367 Y
};

MonthTerms monthTerms(double M, double Y) {
    MonthTerms out;
    // The calendar switch, by year alone: g 0 Julian, 1 Gregorian.
    const double g = Y < 1582 ? 0.0 : 1.0;
    // The leap days of the years before the month.
    const double J = -std::floor(7 * (Y + std::floor((M + 9) / 12)) / 4);
    // The Gregorian century correction.
    double K = 0;
    if (g != 0) {
        const double diff = M - 9;
        const double s = diff > 0 ? 1.0 : (diff < 0 ? -1.0 : 0.0);
        const double a = std::fabs(diff);
        K = std::floor(Y + s * std::floor(a / 7));
        K = -std::floor(3 * (std::floor(K / 100) + 1) / 4);
    }
    // The terms on either side of the day's in the day count.
    out.JofMonth = J + std::floor(275 * M / 9);
    out.gK = g * K;
    out.twoG = 2 * g;
    out.Y367 = 367 * Y;
    return out;
}

}  // namespace

GiornoJ2000 GiornoGiulianoJ2000(double D, double M, double Y, double H, double N, float fuso,
                                double deltaT) {
    GiornoJ2000 out;
    // The UT hour and the fractional UT day.
    out.H_UT = universalHour(H, fuso);
    out.Dd = D + out.H_UT / 24 + N / 1440;
    // What the month and the year give.
    const MonthTerms m = monthTerms(M, Y);
    // The whole day and its fraction counted from noon.
    const double I = std::floor(out.Dd);
    double F = (out.Dd - I) - 0.5;
    // The day count, the sums in their order: ((J + floor(275 M / 9)) + I) + g K,
    // then ((J + 1721027) + 2 g) + 367 Y.
    double J = m.JofMonth + I + m.gK;
    J = J + 1721027 + m.twoG + m.Y367;
    // A negative fraction borrows a day; not F >= 0 also catches a NaN.
    if (!(F >= 0)) {
        F = F + 1;
        J = J - 1;
    }
    // The Julian Day and the dynamical days from J2000.0.
    out.J = J;
    out.F = F;
    out.d = (J - 2451545) + F + deltaT / 86400;
    return out;
}

}  // namespace tavrel::eph
