#include "ephemeris/time_reference.h"

namespace tavrel::eph {

double universalHour(double H, float fuso) {
    return H - 1.0 - static_cast<double>(fuso);
}

double hoursAheadOfUniversalTime(float fuso) {
    return static_cast<double>(fuso) + 1;
}

float hoursAheadOfUniversalTimeSingle(float fuso) {
    return fuso + 1.0f;
}

float referenceOffsetDays(float fuso) {
    return fuso / 24.0f;
}

}  // namespace tavrel::eph
