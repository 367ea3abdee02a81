// The windows with fixed caption colours keep a light face on a dark
// desktop; message boxes follow the desktop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QWidget>

#include "runtime_surface/light_palette.h"
#include "runtime_surface/window_style.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

/// The application's palette as the desktop gives it, for one test.
class DesktopPalette : public ::testing::Test {
  protected:
    void SetUp() override { test::fusionApplication(); }
};

/// A window with a red caption, as the observer dialog has, built as the
/// program's windows are: the light palette first.
struct CaptionWindow {
    CaptionWindow() {
        keepLightPalette(window);
        caption = new QLabel(QStringLiteral("Gradi"), &window);
        setCaptionColour(*caption, QColor(255, 0, 0));
    }
    QWidget window;
    QLabel* caption = nullptr;
};

TEST_F(DesktopPalette,
       OnADarkDesktopTheWindowIsLightItsCaptionsKeepTheirColoursAndMessagesAreDark) {
    ASSERT_TRUE(isDarkPalette(test::darkDesktopPalette()));
    const test::DarkDesktop dark;
    CaptionWindow w;

    EXPECT_FALSE(isDarkPalette(w.window.palette()));
    EXPECT_FALSE(isDarkPalette(w.caption->palette()));
    EXPECT_EQ(w.window.palette().color(QPalette::Window), lightPalette().color(QPalette::Window));
    EXPECT_EQ(w.caption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // What the screen shows: the caption's face is the light one.
    w.window.resize(100, 40);
    const QImage shown = w.window.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() - 1, shown.height() - 1)),
              lightPalette().color(QPalette::Window));

    QMessageBox message(QMessageBox::Warning, QStringLiteral("Tavrel"), QStringLiteral("testo"),
                        QMessageBox::Ok, &w.window);
    EXPECT_TRUE(isDarkPalette(message.palette()));
    EXPECT_EQ(message.palette().color(QPalette::Window),
              test::darkDesktopPalette().color(QPalette::Window));
}

TEST_F(DesktopPalette, OnALightDesktopNothingChanges) {
    ASSERT_FALSE(isDarkPalette(QApplication::palette()));
    CaptionWindow w;
    EXPECT_FALSE(w.window.testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(w.window.palette(), QApplication::palette());
}

TEST_F(DesktopPalette, ADesktopTurningDarkWhileTheWindowLivesLeavesItLight) {
    CaptionWindow w;
    ASSERT_FALSE(w.window.testAttribute(Qt::WA_SetPalette));
    const test::DarkDesktop dark;
    EXPECT_EQ(w.window.palette().color(QPalette::Window), lightPalette().color(QPalette::Window));
    EXPECT_EQ(w.caption->palette().color(QPalette::Window), lightPalette().color(QPalette::Window));
    EXPECT_EQ(w.caption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

}  // namespace
}  // namespace tavrel::ui
