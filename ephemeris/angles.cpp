#include "ephemeris/angles.h"

#include <cmath>

namespace tavrel::eph {

double remainderDegrees(double x) {
    double e = std::fmod(x, 360.0);
    if (e < 0) e = e + 360;
    if (e >= 360) e = 0;
    return e;
}

double reduceDegreesExactly(double x, double r) {
    if (!std::isfinite(x)) return r;  // NaN stays NaN
    // A tiny negative x rounds to 360 above; a huge x leaves a remainder that
    // the multiple of 360 no longer represents. The exact remainder instead.
    return remainderDegrees(x);
}

}  // namespace tavrel::eph
