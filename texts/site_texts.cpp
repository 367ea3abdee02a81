#include "texts/site_texts.h"

#include <cmath>

#include "ephemeris/numbers.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

std::string coordinateText(double degrees, const char* positive, const char* negative,
                           char decimalSeparator) {
    const double minutes = eph::nearestEven(std::fabs(degrees) * 60);
    const double whole = eph::floorOf(minutes / 60);
    return textOfDouble(whole, decimalSeparator) + "° " +
           textOfDouble(minutes - whole * 60, decimalSeparator) + "' " +
           (degrees < 0 ? negative : positive);
}

std::string siteText(const eph::Site& site, char decimalSeparator, const Catalogue& words) {
    const std::string east = words.text(kEastLetter);
    const std::string west = words.text(kWestLetter);
    const std::string north = words.text(kNorthLetter);
    const std::string south = words.text(kSouthLetter);
    return coordinateText(eph::siteLongitude(site), east.c_str(), west.c_str(), decimalSeparator) +
           ", " +
           coordinateText(eph::siteLatitude(site), north.c_str(), south.c_str(), decimalSeparator);
}

}  // namespace tavrel::texts
