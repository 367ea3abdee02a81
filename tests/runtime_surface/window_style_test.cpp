// The window placement every top-level window of the program uses: centred
// on its screen when first shown, and left where the user puts it after.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include "runtime_surface/window_style.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

TEST(WindowStyle, AWindowIsCentredAtItsFirstShowOnly) {
    test::application();
    QWidget window;
    window.resize(200, 100);
    window.move(0, 0);
    centreWhenFirstShown(window);
    window.show();
    QCoreApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);

    // Moved by the user, hidden and shown again: it stays where it was put.
    window.move(10, 20);
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(10, 20));
}

}  // namespace
}  // namespace tavrel::ui
