#include "ephemeris/julian_day.h"

#include <cmath>

#include "ephemeris/recent_results.h"

namespace tavrel::eph {

double universalHour(double H, float fuso) { return H - 1.0 - static_cast<double>(fuso); }

namespace {

double julianDayOfDate(double D, double M, double Y) {
    // 1. January and February are months 13 and 14 of the year before.
    if (M < 3) {
        Y = Y - 1;
        M = M + 12;
    }
    // 2. Gregorian correction.
    const double A = std::floor(Y / 100);
    const double B = (2 - A) + std::floor(A / 4);
    // 3. Days of the years and of the months.
    const double C = std::floor(365.25 * Y);
    const double E = std::floor(30.6001 * (M + 1));
    // 4. Julian Day of 0h UT.
    return B + C + E + D + 1720994.5;
}

}  // namespace

double GiornoGiuliano(double D, double M, double Y) {
    // The Julian Days of the last two dates asked for on the thread
    // (recent_results.h): the satellites, the horizon, the Sun and the
    // diameter of an instant ask for the same date.
    thread_local RecentResults<double, 2, 3> recent;
    return recent.get({D, M, Y}, [=] { return julianDayOfDate(D, M, Y); });
}

double GiornoGiuliano(double D, double M, double Y, double H_UT, double N) {
    return GiornoGiuliano(D, M, Y) + H_UT / 24 + N / 1440;
}

GiornoJ2000 GiornoGiulianoJ2000(double D, double M, double Y, double H, double N, float fuso,
                                double deltaT) {
    GiornoJ2000 out;
    // 1. UT hour and fractional day.
    out.H_UT = universalHour(H, fuso);
    out.Dd = D + out.H_UT / 24 + N / 1440;
    // 2. Calendar switch by year alone.
    const double g = Y < 1582 ? 0.0 : 1.0;
    // 3. Whole day and fraction counted from noon.
    const double I = std::floor(out.Dd);
    double F = (out.Dd - I) - 0.5;
    // 4.
    double J = -std::floor(7 * (Y + std::floor((M + 9) / 12)) / 4);
    // 5. Gregorian century correction.
    double K = 0;
    if (g != 0) {
        const double diff = M - 9;
        const double s = diff > 0 ? 1.0 : (diff < 0 ? -1.0 : 0.0);
        const double a = std::fabs(diff);
        K = std::floor(Y + s * std::floor(a / 7));
        K = -std::floor(3 * (std::floor(K / 100) + 1) / 4);
    }
    // 6., 7.
    J = J + std::floor(275 * M / 9) + I + g * K;
    J = J + 1721027 + 2 * g + 367 * Y;
    // 8. Not F >= 0 (also catches a NaN fraction).
    if (!(F >= 0)) {
        F = F + 1;
        J = J - 1;
    }
    // 9.
    out.J = J;
    out.F = F;
    out.d = (J - 2451545) + F + deltaT / 86400;
    return out;
}

}  // namespace tavrel::eph
