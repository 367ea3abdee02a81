// The drawing surface on a screen of two device pixels per pixel (this
// program sets QT_SCALE_FACTOR=2 before its application starts): shapes
// drawn with the device's pixels, sharp rather than enlarged, the background
// picture scaled smoothly, and the screen showing the retained image pixel
// for pixel.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/view_orientation.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

// Before main, so before the application reads it.
[[maybe_unused]] const bool kTwiceScaled = qputenv("QT_SCALE_FACTOR", QByteArray("2"));

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// A white surface of 60 x 40 pixels of the widget, no border, one user unit
// a pixel of the widget.
std::unique_ptr<DrawingSurface> surface() {
    test::application();
    auto s = std::make_unique<DrawingSurface>();
    s->resize(60, 40);
    s->setBorder(false);
    s->setBackgroundColour(kWhite);
    s->setScale(0.0F, 0.0F, 60.0F, 40.0F);
    return s;
}

bool same(const QImage& image, int x, int y, const QColor& colour) {
    return image.pixelColor(x, y) == colour;
}

TEST(DrawingSurfaceAtTwice, TheImageHasTheScreensDevicePixels) {
    const auto s = surface();
    ASSERT_EQ(s->devicePixelRatioF(), 2.0);
    EXPECT_EQ(s->pictureRatio(), 2.0);
    const QImage picture = s->picture();
    EXPECT_EQ(picture.size(), QSize(120, 80));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
}

TEST(DrawingSurfaceAtTwice, ADisksRimIsSharpNotEnlarged) {
    const auto s = surface();
    s->setFillColour(kRed);
    s->circle(30, 20, 15, kRed);
    const QImage picture = s->picture();
    // Across the middle row: white, at most one device pixel of antialiased
    // rim on each side, then red from 30 to 90 device pixels.
    int rim = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, 40);
        if (c != kWhite && c != kRed) ++rim;
    }
    EXPECT_LE(rim, 2);
    EXPECT_TRUE(same(picture, 28, 40, kWhite));
    EXPECT_TRUE(same(picture, 32, 40, kRed));
    EXPECT_TRUE(same(picture, 88, 40, kRed));
    EXPECT_TRUE(same(picture, 92, 40, kWhite));
    // An image drawn at one pixel and enlarged has every 2 x 2 block of one
    // colour; the rim drawn with the device's pixels has many that are not.
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2) {
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QColor c = picture.pixelColor(x, y);
            if (picture.pixelColor(x + 1, y) != c || picture.pixelColor(x, y + 1) != c ||
                picture.pixelColor(x + 1, y + 1) != c) {
                ++mixedBlocks;
            }
        }
    }
    EXPECT_GE(mixedBlocks, 40);
}

TEST(DrawingSurfaceAtTwice, PensCountPixelsOfTheWidgetAndShapesKeepTheirPlace) {
    const auto s = surface();
    // A line of pen 1 through the middle of pixel row 10: device rows 20 and 21.
    s->line(5, 10.5, 55, 10.5, kRed);
    // A point of pen 2 at (30.5, 30.5): device pixels 59 to 62.
    s->setPenWidth(2);
    s->point(30.5, 30.5, kRed);
    const QImage picture = s->picture();
    for (int x = 10; x < 110; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(same(picture, x, 19, kWhite));
        EXPECT_TRUE(same(picture, x, 20, kRed));
        EXPECT_TRUE(same(picture, x, 21, kRed));
        EXPECT_TRUE(same(picture, x, 22, kWhite));
    }
    EXPECT_TRUE(same(picture, 9, 20, kWhite));
    EXPECT_TRUE(same(picture, 110, 20, kWhite));
    const QRect dot(59, 59, 4, 4);
    for (int y = 57; y < 65; ++y) {
        for (int x = 57; x < 65; ++x) {
            EXPECT_TRUE(same(picture, x, y, dot.contains(x, y) ? kRed : kWhite)) << x << "," << y;
        }
    }
}

TEST(DrawingSurfaceAtTwice, TextIsDrawnInTheFontsPixelsTimesTheRatio) {
    const auto s = surface();
    s->setTextColour(kBlack);
    s->printText(QStringLiteral("H"));
    const QImage picture = s->picture();
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).lightness() < 128) ink |= QRect(x, y, 1, 1);
        }
    }
    const double capital =
        QFontMetricsF(s->textFont()).tightBoundingRect(QStringLiteral("H")).height();
    EXPECT_NEAR(ink.height(), 2 * capital, 2.0);
}

TEST(DrawingSurfaceAtTwice, TheBackgroundPictureIsScaledSmoothly) {
    const auto s = surface();
    // Black on the left half, white on the right: a hard edge at pixel 10.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(kWhite);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) picture.setPixelColor(x, y, kBlack);
    }
    s->setBackgroundPicture(picture);
    const QImage shown = s->picture();
    // Far from the edge the colours are the picture's; at the edge the
    // smooth scaling leaves greys that an enlargement would not.
    EXPECT_TRUE(same(shown, 4, 10, kBlack));
    EXPECT_TRUE(same(shown, 36, 10, kWhite));
    bool grey = false;
    for (int x = 16; x < 24; ++x) {
        const int level = shown.pixelColor(x, 10).lightness();
        grey = grey || (level > 16 && level < 240);
    }
    EXPECT_TRUE(grey);
    // Beyond the picture, the background colour.
    EXPECT_TRUE(same(shown, 50, 30, kWhite));
}

TEST(DrawingSurfaceAtTwice, ATurnedViewTurnsTheDevicePixelsAndPutsItsLettersInWidgetPixels) {
    const auto s = surface();
    s->resize(120, 80);  // room for the letters
    s->setScale(0.0F, 0.0F, 120.0F, 80.0F);
    s->setPenWidth(2);
    s->point(20.5, 10.5, kRed);  // device pixels 39 to 42 across, 19 to 22 down
    const QImage upright = s->picture();
    s->setOrientation(ViewOrientation::Capovolta);
    const QImage turned = s->picture();
    ASSERT_EQ(turned.size(), QSize(240, 160));
    EXPECT_EQ(turned.devicePixelRatio(), 2.0);
    // The point, turned by 180 degrees device pixel for device pixel.
    for (int y = 17; y < 25; ++y) {
        for (int x = 37; x < 45; ++x) {
            EXPECT_EQ(turned.pixelColor(239 - x, 159 - y), upright.pixelColor(x, y))
                << x << "," << y;
        }
    }
    // "S" at the top: its black box where the letters of a surface of
    // 120 x 80 pixels go, in device pixels twice as far and as large.
    const QRect box = edgeMarkBox('S', Qt::TopEdge, QSize(120, 80), s->textFont());
    const QRect device(box.topLeft() * 2, box.size() * 2);
    EXPECT_EQ(turned.pixelColor(device.left() + 1, device.top() + 1), QColor(0, 0, 0));
    EXPECT_EQ(turned.pixelColor(device.right() - 1, device.bottom() - 1), QColor(0, 0, 0));
    EXPECT_EQ(turned.pixelColor(device.right() + 2, device.top() + 1), kWhite);
}

TEST(DrawingSurfaceAtTwice, TheScreenShowsTheImagePixelForPixel) {
    test::application();
    QWidget window;
    window.resize(60, 40);
    auto* s = new DrawingSurface(&window);
    s->setGeometry(0, 0, 60, 40);
    s->setBorder(false);
    s->setBackgroundColour(kWhite);
    s->setScale(0.0F, 0.0F, 60.0F, 40.0F);
    window.show();
    QCoreApplication::processEvents();
    s->setFillColour(kRed);
    s->circle(30, 20, 15, kRed);
    s->line(0, 3.5, 60, 7.25, kBlack);
    const QImage shown = s->grab().toImage();
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              s->picture().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace tavrel::ui
