// The embedded pictures: sizes, and the planet's disk exactly where the
// planet view's frame puts it.

#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/assets.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/twips.h"
#include "tests/support/test_application.h"

namespace tavrel::assets {
namespace {

int brightest(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()});
}

TEST(PlanetPhotograph, DiskFollowsTheLimbOfThePlanetViewFrame) {
    test::application();
    const QImage photo = planetPhotograph();
    ASSERT_EQ(photo.size(), QSize(227, 211));

    // The picture box `Tavrel`: 3375 x 3135 twips with its border, scaled to
    // (0,0)-(275,255); the photograph shown from the inner area's top left.
    ui::DrawingSurface tavrel;
    tavrel.resize(ui::twipsToPixels(3375), ui::twipsToPixels(3135));
    tavrel.setBorder(true);
    tavrel.setScale(0.0F, 0.0F, 275.0F, 255.0F);
    tavrel.setBackgroundPicture(photo);
    const QImage shown = tavrel.picture();

    // Around the limb rho(phi) = 117.81 + (126 - 117.81) cos phi, both sides:
    // 2.5 units (2 pixels) inside is the planet, 2.5 units outside black sky.
    constexpr double pi = 3.14159265358979323846;
    for (int degrees = -90; degrees <= 90; degrees += 5) {
        for (const double side : {-1.0, 1.0}) {
            SCOPED_TRACE(::testing::Message() << "phi " << degrees << ", side " << side);
            const double phi = degrees * pi / 180.0;
            const double rho = 117.81 + (126.0 - 117.81) * std::cos(phi);
            const auto sample = [&](double r) {
                const QPointF p =
                    tavrel.toPixels(134.0 + side * r * std::cos(phi), 129.0 - r * std::sin(phi));
                return shown.pixelColor(static_cast<int>(std::floor(p.x())),
                                        static_cast<int>(std::floor(p.y())));
            };
            const QColor inside = sample(rho - 2.5);
            const QColor outside = sample(rho + 2.5);
            EXPECT_GE(brightest(inside), 60) << "planet-coloured just inside the limb";
            EXPECT_GE(inside.red(), inside.blue() - 12) << "warm, not sky blue";
            EXPECT_LE(brightest(outside), 16) << "black just outside the limb";
        }
    }
    // The centre is bright; the corners are sky.
    EXPECT_GE(brightest(shown.pixelColor(tavrel.toPixels(134.0, 129.0).toPoint())), 150);
    EXPECT_LE(brightest(shown.pixelColor(0, 0)), 4);
    EXPECT_LE(brightest(shown.pixelColor(220, 204)), 4);
}

TEST(PlanetPhotograph, BeltsAndZonesButNoRedSpot) {
    const QImage photo = planetPhotograph();
    // Along the central meridian (x = 134 units, pixel 107): the equatorial
    // zone (y = 129) is brighter than the north equatorial belt (y = 129 - 12
    // degrees of latitude, about 24 units up).
    const auto lightness = [&photo](int x, int y) { return photo.pixelColor(x, y).lightness(); };
    EXPECT_GT(lightness(107, 103), lightness(107, 84) + 40);
    // The spot is the program's own drawing: the row through its height 175
    // (pixel 140) in the south tropical zone has no red patch.
    for (int x = 30; x < 190; ++x) {
        const QColor c = photo.pixelColor(x, 140);
        EXPECT_LT(c.red() - c.blue(), 80) << "at pixel " << x;
    }
}

TEST(SatellitePhotographs, EachIsALitGlobeOfItsSize) {
    struct Case {
        int index;
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {0, "Io", {283, 248}},
        {1, "Europa", {294, 286}},
        {2, "Ganymede", {283, 254}},
        {3, "Callisto", {227, 291}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = satellitePhotograph(c.index);
        ASSERT_EQ(image.size(), c.size);
        const QPoint centre(c.size.width() / 2, c.size.height() / 2);
        EXPECT_GE(brightest(image.pixelColor(centre)), 50) << "the lit globe";
        EXPECT_LE(brightest(image.pixelColor(0, 0)), 4) << "on black";
        EXPECT_LE(brightest(image.pixelColor(c.size.width() - 1, c.size.height() - 1)), 4);
    }
    EXPECT_TRUE(satellitePhotograph(-1).isNull());
    EXPECT_TRUE(satellitePhotograph(4).isNull());
}

TEST(ProgramIcon, OffersTheSmallWindowSizes) {
    test::application();
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
}

}  // namespace
}  // namespace tavrel::assets
