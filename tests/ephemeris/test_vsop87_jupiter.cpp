// Jupiter's heliocentric place by the cut VSOP87 series: its velocity is the
// rate of its position, it stays within eraPlan94's documented error of that
// theory over the whole range of the precise theory, and an instant that is
// not finite gives no number. (Its agreement with the library the series
// were taken from is test_jupiter_geometry.cpp's, through planets.txt.)

#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "ephemeris/jupiter_geometry.h"
#include "ephemeris/vsop87_jupiter.h"

namespace {

using tavrel::eph::kJ2000;
using tavrel::eph::kPreciseMaxDaysFromJ2000;
using tavrel::eph::vsop87Jupiter;

constexpr double kArcsecondsPerRadian = 206264.806;

double angleBetween(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    const double cross =
        std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return std::atan2(cross, dot) * kArcsecondsPerRadian;
}

TEST(Vsop87Jupiter, VelocityIsTheRateOfThePosition) {
    // Central differences over a twentieth of a day, every 97.3 days over
    // the range: the analytic rate of the series agrees to 1e-10 AU a day
    // (a slip in a term's derivative or in the chain through the spherical
    // variables would cost 1e-5 or more).
    constexpr double h = 0.05;
    for (double jd = kJ2000 - kPreciseMaxDaysFromJ2000; jd <= kJ2000 + kPreciseMaxDaysFromJ2000;
         jd += 97.3) {
        // The step as the two instants hold it (a Julian Day carries it to
        // some 1e-10 of a day only).
        const double t1 = jd - h, t2 = jd + h;
        const auto before = vsop87Jupiter(t1), now = vsop87Jupiter(jd), after = vsop87Jupiter(t2);
        for (std::size_t c = 0; c < 3; ++c)
            ASSERT_NEAR(now.velocity[c], (after.position[c] - before.position[c]) / (t2 - t1),
                        1e-10)
                << "JD " << jd << ", axis " << c;
    }
}

TEST(Vsop87Jupiter, WithinPlan94sErrorOverTheWholeRange) {
    // eraPlan94 is 22" rms and at most 71" from the JPL ephemerides over
    // 1800-2050 (ERFA's documentation); the two theories' directions from
    // the Sun, every 97.3 days over the years 1000 to 3000, were measured
    // 20" apart on the mean and 71.2" at most, the distances 183 000 km at
    // most (eraPlan94's own error in distance reaches 76 000 km within
    // 1800-2050 and grows outside). A term mistyped or a power of the time lost would part them by
    // arc minutes at the range's ends.
    double sum = 0, largest = 0;
    int count = 0;
    for (double jd = kJ2000 - kPreciseMaxDaysFromJ2000; jd <= kJ2000 + kPreciseMaxDaysFromJ2000;
         jd += 97.3) {
        double pv[2][3];
        ASSERT_GE(eraPlan94(std::floor(jd), jd - std::floor(jd), 5, pv), 0);
        const std::array<double, 3> plan94 = {pv[0][0], pv[0][1], pv[0][2]};
        const auto vsop = vsop87Jupiter(jd);
        const double apart = angleBetween(plan94, vsop.position);
        sum += apart;
        largest = std::fmax(largest, apart);
        ++count;
        const double r1 = std::hypot(plan94[0], plan94[1], plan94[2]);
        const double r2 = std::hypot(vsop.position[0], vsop.position[1], vsop.position[2]);
        EXPECT_LT(std::fabs(r1 - r2) * 149597870.7, 200000) << "JD " << jd;
    }
    EXPECT_LT(sum / count, 25);
    EXPECT_LT(largest, 80);
}

TEST(Vsop87Jupiter, NoNumberForAnInstantNotFinite) {
    for (const double jd :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const auto s = vsop87Jupiter(jd);
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_TRUE(std::isnan(s.position[c]));
            EXPECT_TRUE(std::isnan(s.velocity[c]));
        }
    }
}

}  // namespace
