#pragma once
// The years for which the computations mean something: from -4712, the year
// of Julian Day 0 where the day count and the calendar arithmetic begin, to
// 9999, the last year of four digits that the date boxes, the calendar texts
// and the civil-time formulas are made for. Outside them the formulas still
// give numbers, but none an observer could use.

namespace tavrel::eph {

/// The first and last years computed, inclusive.
inline constexpr double kFirstYear = -4712;
inline constexpr double kLastYear = 9999;

/// Whether a year (a box's value) lies in [kFirstYear, kLastYear]; a fraction
/// counts by its value (9999.5 is out), and a NaN or an infinity is out.
constexpr bool yearInRange(double year) {
    return year >= kFirstYear && year <= kLastYear;
}

}  // namespace tavrel::eph
