#pragma once
// The night the tests of the events window's model, pages and calendar ask
// for: from noon of 7 January 2016, at the standard settings' site (12°30' E,
// 45° N), the spot at 65 degrees of System II, Delta T 64 s.

#include "ephemeris/events.h"

namespace tavrel::test {

/// That night in the reference `fuso` (-1 Universal Time, 0 mean time, +1
/// summer time), from civil noon.
inline eph::NightRequest january7Night(float fuso) {
    eph::NightRequest r;
    r.day = 7;
    r.month = 1;
    r.year = 2016;
    r.fuso = fuso;
    r.site = eph::Site{12, 30, 45, 0};
    r.spotLongitude = 65;
    r.deltaT = 64;
    return r;
}

}  // namespace tavrel::test
