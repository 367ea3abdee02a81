// What the drawing surface puts on the screen, read back from the window's
// backing store (QScreen::grabWindow), not from a fresh rendering: a frame's
// many primitives reach the screen at the next paint, also after the widget
// was hidden; the border follows the palette and the size; siblings on top
// leave the drawing around them.

#include <gtest/gtest.h>

#include <qdrawutil.h>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "runtime_surface/drawing_surface.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

/// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

/// The shared application of the test program, made before the first test:
/// ctest runs each test in a process of its own, and the fixture's widgets
/// need it before the fixture's SetUp.
class ScreenApplication final : public ::testing::Environment {
  public:
    void SetUp() override { test::application(); }
};
[[maybe_unused]] const ::testing::Environment* const kScreenApplication =
    ::testing::AddGlobalTestEnvironment(new ScreenApplication);

/// A top-level window holding a surface of 60 x 40 pixels, one user unit a
/// pixel, shown offscreen.
class DrawingSurfaceScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.resize(60, 40);
        surface_ = new DrawingSurface(&window_);
        surface_->setGeometry(0, 0, 60, 40);
        surface_->setBorder(false);
        surface_->setBackgroundColour(kWhite);
        surface_->setScale(0.0F, 0.0F, 60.0F, 40.0F);
        surface_->installEventFilter(&counter_);
        window_.show();
        QCoreApplication::processEvents();
    }

    /// The window as the screen shows it after the pending events.
    QImage screen() {
        QCoreApplication::processEvents();
        return window_.screen()->grabWindow(window_.winId()).toImage();
    }

    QWidget window_;
    DrawingSurface* surface_ = nullptr;
    PaintCounter counter_;
};

TEST_F(DrawingSurfaceScreen, ManyPrimitivesReachTheScreenInOnePaintAndTheNextChangeInAnother) {
    const int before = counter_.paints;
    for (int y = 0; y < 40; ++y) surface_->line(0.0, y + 0.5, 60.0, y + 0.5, kRed);
    QImage shown = screen();
    EXPECT_EQ(shown.pixelColor(30, 20), kRed);
    EXPECT_EQ(counter_.paints, before + 1) << "forty lines, one paint";

    surface_->point(10.5, 10.5, kBlue);
    shown = screen();
    EXPECT_EQ(shown.pixelColor(10, 10), kBlue) << "a change after a paint is painted again";
    EXPECT_EQ(counter_.paints, before + 2);

    surface_->clear();
    EXPECT_EQ(screen().pixelColor(10, 10), kWhite) << "clearing is painted too";
}

TEST_F(DrawingSurfaceScreen, WhatIsDrawnWhileHiddenShowsWhenShownAndLaterChangesStillDo) {
    surface_->hide();
    surface_->line(0.0, 5.5, 60.0, 5.5, kRed);
    surface_->show();
    QImage shown = screen();
    EXPECT_EQ(shown.pixelColor(30, 5), kRed);

    surface_->line(0.0, 30.5, 60.0, 30.5, kBlue);
    shown = screen();
    EXPECT_EQ(shown.pixelColor(30, 30), kBlue);
}

/// The 2-pixel sunken border as qDrawWinPanel draws it on a widget of `size`
/// with `palette`.
QImage referenceBorder(QSize size, const QPalette& palette) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    qDrawWinPanel(&painter, QRect(QPoint(0, 0), size), palette, true, nullptr);
    return image;
}

/// Whether the outer two-pixel ring of `shown` equals that of `reference`.
bool sameRing(const QImage& shown, const QImage& reference) {
    const int w = reference.width(), h = reference.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool ring = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            if (ring && shown.pixel(x, y) != reference.pixel(x, y)) return false;
        }
    }
    return true;
}

TEST_F(DrawingSurfaceScreen, TheBorderFollowsThePaletteAndTheSize) {
    surface_->setBorder(true);
    surface_->line(0.0, 0.5, 60.0, 0.5, kRed);  // the inner area's top row
    QImage shown = screen();
    EXPECT_TRUE(sameRing(shown, referenceBorder(surface_->size(), surface_->palette())));
    EXPECT_EQ(shown.pixelColor(30, 2), kRed) << "the drawing starts inside the border";

    QPalette changed = surface_->palette();
    changed.setColor(QPalette::Dark, QColor(10, 200, 30));
    changed.setColor(QPalette::Shadow, QColor(200, 10, 30));
    changed.setColor(QPalette::Light, QColor(30, 10, 200));
    changed.setColor(QPalette::Midlight, QColor(120, 120, 10));
    surface_->setPalette(changed);
    surface_->update();
    shown = screen();
    EXPECT_TRUE(sameRing(shown, referenceBorder(surface_->size(), changed))) << "new palette";

    surface_->resize(50, 30);
    shown = screen().copy(0, 0, 50, 30);
    EXPECT_TRUE(sameRing(shown, referenceBorder(QSize(50, 30), changed))) << "new size";
}

TEST_F(DrawingSurfaceScreen, SiblingsOnTopLeaveTheDrawingAroundThem) {
    // An opaque label over the middle: the surface's paint region becomes
    // the surface less the label.
    QLabel label(QStringLiteral("Io"), &window_);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, kBlue);
    label.setPalette(palette);
    label.setGeometry(20, 10, 20, 20);
    label.show();

    surface_->setPenWidth(40);
    surface_->line(0.0, 20.0, 60.0, 20.0, kRed);  // the whole surface
    const QImage shown = screen();
    for (const QPoint at : {QPoint(5, 5), QPoint(55, 35), QPoint(30, 5), QPoint(10, 20)}) {
        EXPECT_EQ(shown.pixelColor(at), kRed) << at.x() << "," << at.y();
    }
    EXPECT_EQ(shown.pixelColor(21, 28), kBlue) << "the label stays on top";
}

TEST(DrawingSurfaceBlank, ClearingAfterPainterDrawingLeavesNoTraceOfIt) {
    test::application();
    DrawingSurface surface;
    surface.resize(30, 30);
    surface.setBackgroundColour(kWhite);
    surface.setScale(0.0F, 0.0F, 30.0F, 30.0F);
    // Painter drawings and direct pixel writes, twice over: each clearing
    // leaves the background alone.
    for (int round = 0; round < 2; ++round) {
        surface.setFillColour(kRed);
        surface.circle(15.0, 15.0, 8.0, kBlue);
        surface.point(2.5, 2.5, kBlue);
        surface.clear();
        const QImage cleared = surface.picture();
        EXPECT_EQ(cleared.pixelColor(15, 15), kWhite) << round;
        EXPECT_EQ(cleared.pixelColor(2, 2), kWhite) << round;
    }
}

}  // namespace
}  // namespace tavrel::ui
