/*
 * Carries a measured longitude to another date by linear drift: the difference of two Julian Days
 * gives the age, the age scales the drift, and an empty optional is passed on when a result is not
 * finite.
 */
#include "ephemeris/spot_drift.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/julian_day.h"

namespace tavrel::eph {

std::optional<double> measurementAgeDays(const SpotMeasurement& measurement, double day,
                                         double month, double year) {
    const double from = GiornoGiuliano(measurement.day, measurement.month, measurement.year);
    const double to = GiornoGiuliano(day, month, year);
    const double age = to - from;
    if (!std::isfinite(age)) return std::nullopt;
    return age;
}

std::optional<double> driftedLongitude(const SpotMeasurement& measurement, double elapsedDays) {
    // With longitude 350 and drift 2, 182.62125 days are six months: 350 + 12 = 362, reduced to 2.
    const double L =
        measurement.longitude + measurement.driftPerMonth * (elapsedDays / kMeanGregorianMonthDays);
    if (!std::isfinite(L)) return std::nullopt;
    return reduceDegrees(L);
}

std::optional<double> driftedLongitudeOn(const SpotMeasurement& measurement, double day,
                                         double month, double year) {
    const std::optional<double> age = measurementAgeDays(measurement, day, month, year);
    if (!age) return std::nullopt;
    return driftedLongitude(measurement, *age);
}

bool measurementStale(double ageDays) {
    // The absolute value treats dates before and after the measurement alike; a NaN age compares
    // false.
    return std::fabs(ageDays) > kStaleMeasurementDays;
}

}  // namespace tavrel::eph
