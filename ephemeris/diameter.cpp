#include "ephemeris/diameter.h"

#include "ephemeris/horizon.h"
#include "ephemeris/horizon_steps.h"
#include "ephemeris/julian_day.h"

namespace tavrel::eph {

double apparentDiameter(double D, double M, double Y) {
    // 1. The Earth-Jupiter distance at 0h UT of the civil date.
    const double Delta = jupiterDistance(GiornoGiuliano(D, M, Y));
    if (!(Delta > 0)) return 0;
    // 2. 196.94" is the equatorial diameter seen from 1 AU.
    return 196.94 / Delta;
}

std::string diameterText(double arcsec, char decimalSeparator) {
    if (!(arcsec > 0)) return kNoDiameter;
    return horizon_steps::tenthsText(arcsec, decimalSeparator);
}

std::string diametroText(double D, double M, double Y, char decimalSeparator) {
    return diameterText(apparentDiameter(D, M, Y), decimalSeparator);
}

}  // namespace tavrel::eph
