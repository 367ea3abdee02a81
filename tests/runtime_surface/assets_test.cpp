// The embedded pictures: sizes, and the planet's disk exactly where the
// planet view's frame puts it; the icon, decoded lazily, gives what the
// toolkit's icon of the same files gives.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/assets.h"
#include "assets/lazy_icon.h"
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

TEST(PlanetPhotograph, IsDecodedOnceAndShared) {
    // The splash window's logo and the planet view hold the same image: one
    // decoding, copies of it.
    EXPECT_EQ(planetPhotograph().cacheKey(), planetPhotograph().cacheKey());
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

/// The program icon's three files, as this test holds them.
constexpr const char* kIconFiles[] = {":/originals/icon_32.png", ":/originals/icon_48.png",
                                      ":/originals/icon_256.png"};

/// The toolkit's own icon of the program icon's three files.
QIcon toolkitIcon() {
    QIcon icon;
    for (const char* file : kIconFiles) icon.addFile(QString::fromLatin1(file));
    return icon;
}

TEST(ProgramIcon, GivesWhatTheToolkitsIconOfTheSameFilesGives) {
    test::application();
    const QIcon reference = toolkitIcon();
    const QIcon icon = programIcon();
    EXPECT_EQ(icon.availableSizes(), reference.availableSizes());
    EXPECT_EQ(icon.availableSizes(QIcon::Disabled), reference.availableSizes(QIcon::Disabled));
    // Each file's own size, sizes between them (scaled down from the next
    // larger file), below the smallest, above the largest (the largest
    // file, not enlarged) and a size of another shape.
    const QSize sizes[] = {{16, 16},   {32, 32},   {40, 40},   {48, 48}, {64, 64},
                           {100, 100}, {256, 256}, {300, 300}, {20, 40}};
    for (const QIcon::Mode mode :
         {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(::testing::Message()
                         << "mode " << mode << ", " << size.width() << " x " << size.height());
            EXPECT_EQ(icon.actualSize(size, mode), reference.actualSize(size, mode));
            const QImage shown = icon.pixmap(size, mode).toImage();
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(shown, reference.pixmap(size, mode).toImage());
        }
    }
    // Painted into a rectangle, as a widget paints an icon.
    const auto painted = [](const QIcon& which) {
        QImage canvas(72, 60, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        which.paint(&painter, QRect(4, 2, 64, 56));
        return canvas;
    };
    EXPECT_EQ(painted(icon), painted(reference));
}

TEST(LazyIcon, ReadsAFileOnlyWhenItsSizeIsAskedForAndThenOnceForEveryCopy) {
    test::application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<IconFile> files;
    QList<QImage> images;
    for (const char* resource : kIconFiles) {
        const QString copy = dir.filePath(QString::fromLatin1(resource).section(u'/', -1));
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(resource), copy));
        images.append(QImage(copy));
        files.append({copy, images.back().size()});
    }
    const QIcon icon = lazyIcon(files);

    // The 256-pixel file gone before anything is asked: the small size
    // still comes whole from its own file, and the large one finds only
    // what was read, the 32-pixel image, so no file was read in advance.
    ASSERT_TRUE(QFile::remove(files[2].path));
    const QImage small = images[0].convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(icon.pixmap(32).toImage(), small);
    EXPECT_EQ(icon.pixmap(256).size(), QSize(32, 32));

    // Once read, a file is not read again, by a copy of the icon either.
    ASSERT_TRUE(QFile::remove(files[0].path));
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested
    const QIcon copy = icon;
    EXPECT_EQ(copy.pixmap(32).toImage(), small);

    // An icon of no files is the null icon.
    EXPECT_TRUE(lazyIcon({}).isNull());
}

}  // namespace
}  // namespace tavrel::assets
