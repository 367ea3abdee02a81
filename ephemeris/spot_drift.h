#pragma once
// The Great Red Spot's drift in System II longitude: a measured position (the
// civil date of the measurement, the longitude measured that day and the
// drift in degrees a month) carried to another date, and the age of the
// measurement at that date.
//
// Dates are civil dates d/m/yyyy of the Gregorian calendar, counted as the
// Julian Day of their 0h (GiornoGiuliano, julian_day.h); the time of day is
// not taken: at a drift of a few degrees a month it moves the spot by a
// tenth of a degree at most. A month is the mean Gregorian month,
// 365.2425 / 12 = 30.436875 days, so that twelve months are a mean year
// whatever the months crossed.

#include <optional>

namespace tavrel::eph {

/// Days of the mean Gregorian month.
inline constexpr double kMeanGregorianMonthDays = 30.436875;

/// A measurement older than this many days at the date shown (or this many
/// days ahead of it) is stale: the extrapolated longitude may be degrees off.
inline constexpr double kStaleMeasurementDays = 60;

/// A measured position of the spot.
struct SpotMeasurement {
    double day = 0;            ///< date of the measurement: day of the month,
    double month = 0;          ///< month 1..12,
    double year = 0;           ///< and year, Gregorian
    double longitude = 0;      ///< System II longitude measured that day, degrees
    double driftPerMonth = 0;  ///< degrees a month, positive when the longitude grows
};

/// Days from the measurement's date to the date day/month/year: whole days
/// for whole dates, negative for a date before the measurement. No value
/// when an input is not finite.
std::optional<double> measurementAgeDays(const SpotMeasurement& measurement, double day,
                                         double month, double year);

/// The longitude elapsedDays after the measurement (negative: before it):
/// L = L0 + drift * elapsedDays / 30.436875, reduced to [0, 360). No value
/// when an input is not finite or the product overflows.
std::optional<double> driftedLongitude(const SpotMeasurement& measurement, double elapsedDays);

/// The longitude on the date day/month/year: driftedLongitude of the
/// measurement's age at that date.
std::optional<double> driftedLongitudeOn(const SpotMeasurement& measurement, double day,
                                         double month, double year);

/// Whether a measurement of this age (days, either sign) is stale: more than
/// kStaleMeasurementDays from the date shown. 60 days is not, 61 is.
bool measurementStale(double ageDays);

}  // namespace tavrel::eph
