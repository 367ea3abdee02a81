#pragma once
// Jupiter's heliocentric place by the planetary theory VSOP87 (P. Bretagnon
// and G. Francou, Astron. Astrophys. 202, 309, 1988), its spherical
// variables referred to the dynamical ecliptic and equinox J2000 (VSOP87D),
// with the series cut to their largest terms as the library
// astronomy-engine 2.1.19 (D. Cross, MIT licence) carries them: 29, 9 and
// 3 terms in longitude (powers 0 to 2 of the time), 6 and 1 in latitude, 19
// and 5 in the radius vector. The coefficients in vsop87_jupiter.cpp were
// written out of that library by tests/ephemeris/data/precise/vsop87.js.
//
// Why not eraPlan94: ERFA's Jupiter (Simon et al. 1994) is 22" rms and up
// to 71" from the JPL ephemerides over 1800-2050 (its own documentation),
// and an error e in the line of sight moves a mutual event's contacts by
// the satellites' difference in depth times e over their speed across it:
// in late 2014, 38" in longitude made the list of that season's mutual
// events 0.1 to 0.7 minutes late and its slowest one 3.4
// (tests/ephemeris/data/mutual/README.md). This series gives the lists of
// that season within 0.05 minutes median.
//
// Time scale: Dynamical Time (TDB, taken as TT: under 2 ms apart), Julian
// Day. Frame: the J2000 mean equator and equinox (VSOP87's ecliptic turned
// by the rotation the library uses, ERFA's frame to 0.1"). Units:
// astronomical units and days. Range: the callers' (jupiter_geometry.h,
// within 1000 years of J2000, where the cut series stay within some arc
// seconds of the whole); finite for any finite date.

#include <array>

namespace tavrel::eph {

/// Jupiter's heliocentric position (AU) and velocity (AU a day) at the
/// dynamical instant jdTT, J2000 mean equator and equinox; NaN for an
/// instant not finite.
struct HeliocentricState {
    std::array<double, 3> position{}, velocity{};
};
HeliocentricState vsop87Jupiter(double jdTT);

}  // namespace tavrel::eph
