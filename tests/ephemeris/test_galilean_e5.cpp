// Lieske's E5 after Meeus: the worked example of the book and its light-time
// correction.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "ephemeris/galilean_e5.h"
#include "ephemeris/jupiter_geometry.h"

namespace {

using tavrel::eph::EclipticVector;
using tavrel::eph::galileanE5;
using tavrel::eph::meeusSkyOffsets;
using tavrel::eph::projectToSky;
using tavrel::eph::viewpointOf;

/// Light time for one astronomical unit, days.
constexpr double kLightDaysPerAu = 0.0057755183;

/// The book's instant and the Earth-to-Jupiter vector with light time that
/// generate.js wrote (VSOP87, as the book computes Jupiter), mean ecliptic
/// and equinox of the date.
struct ExampleView {
    double jde = 0;
    EclipticVector geocentric;
};

ExampleView exampleView() {
    std::ifstream in(std::string(TAVREL_TEST_DATA_DIR) + "/precise/meeus_example.txt");
    std::string line;
    while (std::getline(in, line) && line.rfind('#', 0) == 0) {
    }
    std::istringstream row(line);
    double jde = 0, x = 0, y = 0, z = 0;
    row >> jde >> x >> y >> z;
    EXPECT_TRUE(row) << "meeus_example.txt unreadable";
    return {jde, tavrel::eph::eclipticOfDate(jde, x, y, z)};
}

TEST(GalileanE5, ReproducesMeeusExample44b) {
    // J. Meeus, Astronomical Algorithms, 2nd ed., example 44.b: 1992 December
    // 16, 0h UT (JDE 2448972.50068), the theory E5, Jupiter radii. The book's
    // own Jupiter (its VSOP87 place, which the book does not print in full)
    // is stood in for by astronomy-engine's VSOP87 place; the two differ by
    // about an arc second, which moves a satellite Z radii deep by up to
    // Z * 5e-6 radii, so the tolerance is 3 units of the fourth decimal
    // (20 km). With ERFA's eraPlan94 Jupiter, 19.5" off that day, Callisto
    // would be 0.0026 radii away.
    struct Row {
        const char* name;
        double X, Y;
    };
    const Row book[] = {{"Io", -3.4503, +0.2137},
                        {"Europa", +7.4418, +0.2752},
                        {"Ganymede", +1.2010, +0.5900},
                        {"Callisto", +7.0720, +1.0291}};
    constexpr double kTolerance = 0.0003;
    const ExampleView view = exampleView();
    const auto viewer = viewpointOf(view.geocentric);
    const auto sky =
        meeusSkyOffsets(galileanE5(view.jde - viewer.distance * kLightDaysPerAu), viewer);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(book[i].name);
        EXPECT_NEAR(sky.X[i], book[i].X, kTolerance);
        EXPECT_NEAR(sky.Y[i], book[i].Y, kTolerance);
        // All four were nearer than Jupiter that night (in front of its
        // plane of the sky), well away from it.
        EXPECT_LT(sky.Z[i], -4);
    }
    // The Earth's jovicentric declination, Meeus example 43.a: -2.48.
    EXPECT_NEAR(sky.declination, -2.48, 0.01);
}

TEST(GalileanE5, LightTimeCorrectionIsMeeussConstantsK) {
    // The book moves X by |Z| / K * sqrt(1 - (X / R)^2) for the light time
    // across the satellite's depth Z, with K = 17295, 21819, 27558, 36548.
    // The same from the satellites' motion along their orbits, within the
    // eccentricities (1 %), on the book's night and half an orbit of
    // Callisto later.
    const double K[4] = {17295, 21819, 27558, 36548};
    const ExampleView view = exampleView();
    for (double days : {0.0, 3.3, 8.4}) {
        SCOPED_TRACE(days);
        const double jde = view.jde + days;
        const auto viewer = viewpointOf(view.geocentric);
        const auto e5 = galileanE5(jde - viewer.distance * kLightDaysPerAu);
        const auto plain = projectToSky(e5.satellite, e5.pole, viewer);
        const auto corrected = meeusSkyOffsets(e5, viewer);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& s = e5.satellite[i];
            const double R = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
            const double ratio = plain.X[i] / R;
            const double book = std::fabs(plain.Z[i]) / K[i] * std::sqrt(1 - ratio * ratio);
            EXPECT_NEAR(corrected.X[i] - plain.X[i], book, 0.02 * book + 2e-6) << "satellite " << i;
        }
    }
}

}  // namespace
