// The angle helpers: the reductions to one turn, the arcsine through the arc
// tangent, the two quadrant rules and the altitude above the horizon.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/angles.h"

namespace {

using tavrel::eph::altitudeDegrees;
using tavrel::eph::angleOfSine;
using tavrel::eph::arcTangentQuadrant;
using tavrel::eph::kHalfPiTenDigits;
using tavrel::eph::kPiTenDigits;
using tavrel::eph::kTwoPiTenDigits;
using tavrel::eph::quadrantAngle;
using tavrel::eph::reduce360;
using tavrel::eph::reduce360ByTurns;
using tavrel::eph::reduceDegrees;

TEST(ReduceDegrees, BringsEitherSignIntoOneTurn) {
    const struct {
        const char* name;
        double x, reduced;
    } cases[] = {
        {"negative", -10, 350},
        {"zero", 0, 0},
        {"exactly one turn", 360, 0},
        {"exactly minus one turn", -360, 0},
        {"two turns and a half degree", 720.5, 0.5},
        {"just below a turn", 359.5, 359.5},
        {"a tiny negative rounds to 0, not 360", -1e-20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reduceDegrees(c.x), c.reduced);
    }
    for (double huge : {1e300, -1e300, 1.7e308}) {
        const double r = reduceDegrees(huge);
        EXPECT_GE(r, 0) << huge;
        EXPECT_LT(r, 360) << huge;
    }
    EXPECT_TRUE(std::isnan(reduceDegrees(std::nan(""))));
}

TEST(Reductions, EachKeepsItsOwnRounding) {
    // The division first (reduce360ByTurns, the pole and the central
    // meridian) rounds otherwise than the multiple of 360 subtracted
    // (reduce360, the horizon; reduceDegrees, the satellites): the meridian's
    // ties at the second decimal depend on it. Values worked in IEEE double
    // arithmetic (Python floats) from the two written formulas.
    const struct {
        const char* name;
        double x, plain, exact, byTurns;
    } cases[] = {
        {"370.5", 370.5, 10.5, 10.5, 10.499999999999963},
        {"420", 420, 60, 60, 60.00000000000003},
        {"725.3", 725.3, 5.2999999999999545, 5.2999999999999545, 5.300000000000029},
        {"-10", -10, 350, 350, 350},
        {"a tiny negative: 360 unless brought back", -1e-20, 360, 0, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reduce360(c.x), c.plain);
        EXPECT_EQ(reduceDegrees(c.x), c.exact);
        EXPECT_EQ(reduce360ByTurns(c.x), c.byTurns);
    }
}

TEST(AngleOfSine, TakesTheLimitOfAtanAtTheEnds) {
    const double limit = std::atan(std::numeric_limits<double>::infinity());
    struct SineCase {
        const char* name;
        double s, angle;  // radians
    };
    const SineCase sines[] = {
        {"one half", 0.5, std::asin(0.5)},
        {"minus one half", -0.5, std::asin(-0.5)},
        {"exactly 1: the limit of atan", 1.0, limit},
        {"exactly -1", -1.0, -limit},
        {"rounded just above 1", 1.0000000000000002, limit},
    };
    for (const SineCase& c : sines) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(angleOfSine(c.s), c.angle, 1e-12);
    }
    EXPECT_TRUE(std::isnan(angleOfSine(std::numeric_limits<double>::quiet_NaN())));
}

TEST(QuadrantAngle, CoversAxesWithLimitingAngles) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double y, x, angle;  // radians
    };
    const Case cases[] = {
        {"first quadrant", 1, 1, std::atan(1.0)},
        {"second quadrant", 1, -1, kPiTenDigits - std::atan(1.0)},
        {"third quadrant", -1, -1, kPiTenDigits + std::atan(1.0)},
        {"fourth quadrant", -1, 1, kTwoPiTenDigits - std::atan(1.0)},
        {"positive x axis", 0, 1, 0},
        {"negative zero y on the positive x axis is 0, not 2 pi", -0.0, 1, 0},
        {"positive y axis", 1, 0, kHalfPiTenDigits},
        {"negative x axis", 0, -1, kPiTenDigits},
        {"negative y axis", -1, 0, kPiTenDigits + kHalfPiTenDigits},
        {"origin", 0, 0, 0},
        {"a quotient beyond the double range", 1e300, 1e-300, std::atan(1e300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double q = quadrantAngle(c.y, c.x);
        EXPECT_NEAR(q, c.angle, 1e-12);
        EXPECT_GE(q, 0.0);
        EXPECT_LT(q, kTwoPiTenDigits);
    }
    EXPECT_TRUE(std::isnan(quadrantAngle(nan, 1)));
    EXPECT_TRUE(std::isnan(quadrantAngle(1, nan)));
}

TEST(ArcTangentQuadrant, AddsPiForNegativeDenominatorsAndTakesTheLimitAtZero) {
    const double kPi = 3.14159265;
    const double halfPi = std::acos(-1.0) / 2;
    const struct {
        const char* name;
        double num, den, angle;
    } cases[] = {
        {"first quadrant", 1, 1, std::atan(1.0)},
        {"second quadrant", 1, -1, -std::atan(1.0) + kPi},
        {"third quadrant", -1, -1, std::atan(1.0) + kPi},
        {"fourth quadrant", -1, 1, -std::atan(1.0)},
        {"zero denominator, positive numerator", 2, 0, halfPi},
        {"zero denominator, negative numerator", -2, 0, -halfPi},
        {"negative zero denominator", 2, -0.0, halfPi},
        {"both zero", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(arcTangentQuadrant(c.num, c.den), c.angle, 1e-12);
    }
    // The limit matches the values just beside it (to the 1e-9 by which
    // 3.14159265 falls short of pi).
    EXPECT_NEAR(arcTangentQuadrant(1, 1e-300), halfPi, 1e-12);
    EXPECT_NEAR(arcTangentQuadrant(1, -1e-300), halfPi, 1e-8);
}

TEST(AltitudeDegrees, FollowsTheSphericalTriangle) {
    // sin h = sin phi sin delta + cos phi cos delta cos H: a body on the
    // meridian stands 90 - |phi - delta| high, one on the equator six hours
    // from the meridian seen from the equator is on the horizon, and the
    // celestial pole stands as high as the latitude. The ten-digit π leaves
    // errors of about 1e-8 degrees; at the zenith the last bit of a sine near
    // 1 is worth 1e-6 degrees.
    const double d = std::acos(-1.0) / 180;
    const struct {
        const char* name;
        double phi, delta, H, h, tolerance;  // degrees
    } cases[] = {
        {"on the meridian, south of the zenith", 45, 10, 0, 55, 1e-7},
        {"on the meridian, north of the zenith", -30, 20, 0, 40, 1e-7},
        {"at the zenith", 41.9, 41.9, 0, 90, 3e-6},
        {"on the horizon", 0, 0, 90, 0, 1e-7},
        {"lower culmination below the horizon", 45, -10, 180, -55, 1e-7},
        {"the pole", 52.5, 90, 123, 52.5, 1e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(altitudeDegrees(c.phi * d, c.delta * d, c.H), c.h, c.tolerance);
    }
    EXPECT_TRUE(std::isnan(altitudeDegrees(std::nan(""), 0, 0)));
}

}  // namespace
