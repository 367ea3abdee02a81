// The site in words: degrees and minutes of each coordinate and its side,
// read as the computations read the degree and minute parts.

#include <gtest/gtest.h>

#include <string>

#include "ephemeris/site.h"
#include "texts/site_texts.h"

namespace {

using tavrel::eph::Site;
using tavrel::texts::siteText;

TEST(SiteText, SaysWhereTheDegreeAndMinutePartsPutTheSite) {
    struct Row {
        const char* name;
        Site site;  // longGradi, longPrimi, latGradi, latPrimi as the settings hold them
        const char* shown;
    };
    const Row rows[] = {
        {"New York, west with the sign on both parts", {-74, -30, 40, 42}, "74° 30' O, 40° 42' N"},
        {"west with the sign on the degrees only: half a degree nearer Greenwich",
         {-74, 30, 40, 42},
         "73° 30' O, 40° 42' N"},
        {"Rome, east and north", {12, 29, 41, 54}, "12° 29' E, 41° 54' N"},
        {"Sydney, south with the sign on both parts", {151, 12, -33, -52}, "151° 12' E, 33° 52' S"},
        {"south with the sign on the minutes only", {0, -30, 0, -30}, "0° 30' O, 0° 30' S"},
        {"degrees with a fraction", {0, 0, 40.5, 0}, "0° 0' E, 40° 30' N"},
        {"minutes rounded, 59.7 carrying into the degrees",
         {12, 59.7, 41, 53.4},
         "13° 0' E, 41° 53' N"},
        {"Greenwich on the equator", {0, 0, 0, 0}, "0° 0' E, 0° 0' N"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(siteText(r.site, '.'), r.shown);
        EXPECT_EQ(siteText(r.site, ','), r.shown);  // whole numbers show no separator
    }
}

TEST(SiteText, StaysAShortFiniteTextForValuesNoSiteHas) {
    // What a box can hold: huge and absurd values give a text, never "nan" or "inf".
    for (const double v : {1e300, -1e300, 1.7976931348623157e308}) {
        const std::string shown = siteText(Site{v, v, v, v}, '.');
        EXPECT_EQ(shown.find("nan"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("inf"), std::string::npos) << shown;
        EXPECT_LT(shown.size(), 80u) << shown;
    }
}

}  // namespace
