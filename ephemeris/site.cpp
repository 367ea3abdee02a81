#include "ephemeris/site.h"

namespace tavrel::eph {

double siteLongitude(const Site& site) {
    return site.longGradi + site.longPrimi / 60;
}

double siteLatitude(const Site& site) {
    return site.latGradi + site.latPrimi / 60;
}

double plusSiteLongitudeByParts(double degrees, const Site& site) {
    return degrees + site.longGradi + site.longPrimi / 60;
}

}  // namespace tavrel::eph
