#pragma once
// The text of `DiametroA`: Jupiter's apparent diameter (ephemeris/diameter.h).

#include <optional>
#include <string>

namespace tavrel::texts {

/// What `DiametroA` shows where the date gives no diameter.
inline constexpr const char* kNoDiameter = "--";

/// The text of a diameter in seconds of arc: nearest(10 d)/10 in single
/// precision, shortest text with the given separator ("45.2", "45" for
/// 45.04; a half tenth goes to the even tenth). kNoDiameter for no value, 0,
/// a negative value or one that is not a number.
std::string diameterText(std::optional<double> arcsec, char decimalSeparator);

}  // namespace tavrel::texts
