#pragma once
// The observer's site as the settings hold it.

namespace tavrel::eph {

/// Longitude (east positive) and latitude (north positive), each as a degree
/// part and a minute part that keep their own signs and are simply added:
/// longitude = longGradi + longPrimi/60 degrees. A site at 3°30' west is
/// -3 and -30; -3 and 30 would be 2.5 degrees west.
struct Site {
    double longGradi = 0;
    double longPrimi = 0;
    double latGradi = 0;
    double latPrimi = 0;
};

}  // namespace tavrel::eph
