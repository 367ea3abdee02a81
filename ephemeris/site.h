#pragma once
// The observer's site as the settings hold it, and its coordinates in
// degrees.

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

/// The site's longitude in degrees, east positive: longGradi + longPrimi/60.
double siteLongitude(const Site& site);

/// The site's latitude in degrees, north positive: latGradi + latPrimi/60.
double siteLatitude(const Site& site);

/// An angle in degrees plus the site's longitude added part by part,
/// (degrees + longGradi) + longPrimi/60: the order in which the Sun's hour
/// angle has always taken the site (twilight.h), which rounds differently
/// from degrees + siteLongitude(site) (docs/numerics.md, "The site in
/// degrees").
double plusSiteLongitudeByParts(double degrees, const Site& site);

}  // namespace tavrel::eph
