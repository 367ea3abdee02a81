// The photograph windows on a screen of two device pixels per pixel (this
// program sets QT_SCALE_FACTOR=2 before its application starts): the
// photograph at its size in pixels of the window, scaled smoothly to the
// device pixels.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>

#include "assets/assets.h"
#include "satellite_window/photograph_window.h"
#include "tests/support/test_application.h"

namespace tavrel::satellites {
namespace {

// Before main, so before the application reads it.
[[maybe_unused]] const bool kTwiceScaled = qputenv("QT_SCALE_FACTOR", QByteArray("2"));

TEST(PhotographAtTwice, IsScaledSmoothlyToTheDevicePixels) {
    test::application();
    PhotographWindow window(0, nullptr);
    ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    const auto* image = window.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    const QImage photograph = assets::satellitePhotograph(0);
    EXPECT_EQ(image->size(), photograph.size());
    const QPixmap shown = image->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    ASSERT_EQ(shown.size(), photograph.size() * 2);

    // Each 2 x 2 block keeps the colour of its pixel on average, and the
    // blocks are not of one colour each, as an enlargement would make them.
    const QImage device = shown.toImage();
    int mixed = 0;
    int far = 0;
    for (int y = 0; y < photograph.height(); ++y) {
        for (int x = 0; x < photograph.width(); ++x) {
            const QColor block[4] = {
                device.pixelColor(2 * x, 2 * y), device.pixelColor(2 * x + 1, 2 * y),
                device.pixelColor(2 * x, 2 * y + 1), device.pixelColor(2 * x + 1, 2 * y + 1)};
            if (block[1] != block[0] || block[2] != block[0] || block[3] != block[0]) ++mixed;
            const int mean = (block[0].lightness() + block[1].lightness() + block[2].lightness() +
                              block[3].lightness()) /
                             4;
            if (std::abs(mean - photograph.pixelColor(x, y).lightness()) > 48) ++far;
        }
    }
    const int pixels = photograph.width() * photograph.height();
    EXPECT_GT(mixed, pixels / 10);
    EXPECT_LT(far, pixels / 100);
}

}  // namespace
}  // namespace tavrel::satellites
