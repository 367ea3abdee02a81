#pragma once
// Delta T = TT - UT, seconds, for any date of the years -1999 to +3000, by
// the polynomials of F. Espenak and J. Meeus, "Five Millennium Canon of
// Solar Eclipses: -1999 to +3000" (NASA/TP-2006-214141, 2006), as the NASA
// eclipse pages give them ("Polynomial Expressions for Delta T",
// eclipse.gsfc.nasa.gov/SEcat5/deltatpoly.html): before 1955 they follow
// the historical values of L. V. Morrison and F. R. Stephenson (2004), from
// 1955 to 2005 the measured ones, and after 2005 an extrapolation that has
// since run a few seconds high (2025: the polynomial 74.5 s, the measured
// value about 69 s).
//
// The polynomials take the lunar secular acceleration of -26"/cy^2; the
// correction for other values is not applied. Their uncertainty grows from
// about a second in the twentieth century to minutes in the first
// millennium and hours at the range's ends.
//
// Range: decimal years -1999.0 to +3000.0 (astronomical numbering: year 0 is
// 1 BC); outside it, or for a value that is not finite, no value (NaN).

namespace tavrel::eph {

/// The range of the polynomials, decimal years.
inline constexpr double kDeltaTFirstYear = -1999;
inline constexpr double kDeltaTLastYear = 3000;

/// Delta T in seconds at the decimal year y (the source's y = year +
/// (month - 0.5) / 12 for the middle of a month); NaN outside the range.
double espenakMeeusDeltaT(double decimalYear);

/// The decimal year of a Julian Day, 2000.0 + (jd - 2451544.5) / 365.25
/// (Julian years from 2000 January 1, 0h): within a day of the civil date
/// over the range, which moves Delta T by far less than its uncertainty.
double decimalYearOf(double julianDay);

/// Delta T in seconds for the Julian Day jdUT (UT); NaN outside the range.
double espenakMeeusDeltaTForJulianDay(double jdUT);

}  // namespace tavrel::eph
