#pragma once
// The small steps of Transito (Jupiter's rising, culmination and setting) and
// of Sole (the Sun's altitude), one function each, so that each rule can be
// checked on its own. Everything is double precision; angles are in degrees
// unless a name says radians; pi is the decimal 3.141592654 (kPiTenDigits,
// angles.h), as the classical low-precision method this follows writes it
// (not the double nearest to pi). The conversions, the reduction to one
// turn, the arcsine, the quadrant rule and the altitude are in angles.h.
//
// Each function says which step it serves by the name of the routine and the
// title of the step as horizon.cpp's and twilight.cpp's comments write them
// ("Transito, the rising, then the setting").

#include <array>

#include "ephemeris/site.h"

namespace tavrel::eph::horizon_steps {

inline constexpr double kRisingAltitude = -0.5667;  ///< standard altitude h0 of rising, degrees

/// x - 360 once when x >= 360 (hour angles and sidereal times; not brought
/// into any fixed range).
double subtract360Once(double x);

/// Result of the anomaly rule.
struct Anomalies {
    double E = 0;        ///< eccentric anomaly, radians
    double v = 0;        ///< true anomaly, radians
    bool valid = false;  ///< false when the rule gives no result (see anomalyRule)
};

/// The anomaly rule for a mean anomaly Ma in degrees (reduced to [0, 360))
/// and an eccentricity e: E = atan(sin m / (cos m - e)), then + pi while
/// |m - E| is not below pi/2; v = 2 atan(sqrt((1 + e)/(1 - e)) tan(E/2)), then
/// + pi while |E - v| is not below pi/2. A zero cos m - e takes the limiting
/// angle of atan. No result (valid false) when |e| >= 1, when an input is not
/// finite, or when a loop would never end (the angle to reach lies pi/2 or
/// more below) or would need more than a thousand half turns; that happens
/// only far outside the centuries the mean elements describe.
Anomalies anomalyRule(double Ma, double e);

/// Adds pi to `angle` while |target - angle| is not below pi/2, the loop of
/// the anomaly rule and of Jupiter's heliocentric longitude. Returns false,
/// leaving `angle` unspecified, where the loop would never end or would need
/// more than a thousand additions, or a value is not finite.
bool addHalfTurnsToward(double target, double& angle);

/// Transito, the first estimates as fractions of the UT day: the
/// adjustment of a day fraction m: m - floor(m) when m > 0,
/// (m + 1) - nearest(m) when m < 0 (nearest: halves to even, 16-bit range),
/// 0 kept. Between -1 and -0.5 this gives m + 2, between 1 and 1.5:
/// -0.7 becomes 1.3, not 0.3.
double adjustDayFraction(double m);

/// Transito, the places at a day fraction (interpolated over the
/// three days): three-point interpolation of the values y1, y2, y3 of the days
/// JD - 1, JD, JD + 1 at the day fraction n: y2 + (n/2)(a + b + n c) with
/// a = y2 - y1, b = y3 - y2, c = y1 + y3 - 2 y2.
double interpolate3(double y1, double y2, double y3, double n);

/// The three right ascensions (degrees, each in [0, 360)) made continuous
/// around the middle one: the day before and the day after are moved by 360
/// when they lie more than 180 from it, so that a passage through 0 between
/// the three days does not become a jump of 360 in the interpolation. The
/// interpolated value is then reduced to [0, 360) before it is used.
std::array<double, 3> continuousRightAscensions(double alpha1, double alpha2, double alpha3);

/// Transito, the hour angle at rising: H0 in degrees, [0, 180], for
/// cos H0 = c with |c| <= 1: atan(sqrt(1 - c^2)/c), + 180 when negative.
/// c = 0 gives 90 and c = -1 gives 180 (the limiting angles; the written
/// formula would divide by zero at 0 and give 0 for -1 by way of atan(-0)).
double risingHourAngle(double c);

/// Transito, the rising, then the setting: the one correction of an
/// estimate, in days:
/// (h + 0.5667) / (360 cos delta cos phi sin H), h, delta, H in degrees and
/// phi in radians. When the denominator is exactly 0 there is no correction
/// (0 is returned) instead of a division by zero.
double correctionStep(double h, double delta, double phiRadians, double H);

/// Transito, the clock times: the clock time in hours of an event at
/// the UT day fraction m
/// in the reference with offset z (-1 UT, 0 mean time, +1 summer time):
/// (z + 1) + 24 m, hoursAheadOfUniversalTime(z) + 24 m.
double eventHours(double m, float z);

/// Transito, the clock times: the wrap into one day that follows
/// eventHours: t >= 24 becomes t - 24 + 3.6 minutes; then, tested
/// separately, t < 0 becomes t + 24. A time still outside [0, 24) after that
/// (only with a site longitude far outside +/-180 degrees, or a correction
/// step that ran away close to the circumpolar limit) is brought into
/// [0, 24) by whole days, so the box never shows an hour of 24 or more or a
/// negative one. A non-finite t is returned as it is.
double wrapEventTime(double t);

/// Transito and Sole, the sidereal time: the
/// sidereal time at Greenwich in degrees [0, 360) for T Julian centuries from
/// 1900 (0h UT of the date) and ut hours after that 0h (ut may be negative):
/// 6.6460656 + 2400.051262 T + 0.00002581 T^2 + 1.002737908 ut hours, less
/// whole days, times 15.
double siderealDegrees(double T, double ut);

}  // namespace tavrel::eph::horizon_steps
