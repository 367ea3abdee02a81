#include "ephemeris/diameter.h"

#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"

namespace tavrel::eph {

std::optional<double> apparentDiameter(double D, double M, double Y) {
    // The Earth-Jupiter distance at 0h UT of the civil date.
    return apparentDiameterAtDistance(jupiterDistance(GiornoGiuliano(D, M, Y)));
}

std::optional<double> apparentDiameterAtDistance(std::optional<double> Delta) {
    if (!Delta) return std::nullopt;
    // 196.94" is the equatorial diameter seen from 1 AU.
    return 196.94 / *Delta;
}

}  // namespace tavrel::eph
