// On a dark desktop theme the planet view's windows keep the light face
// their fixed colours were chosen for.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPointer>

#include "night_events/frm_eventi.h"
#include "planet_view/orvenna.h"
#include "runtime_surface/light_palette.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

class DarkDesktopTest : public test::SettingsFolderTest {
  protected:
    test::NoPrinters printers_;
    test::ScriptedChooser files_;
};

TEST_F(DarkDesktopTest, TheEventsWindowKeepsALightFace) {
    writeStandardSettings();
    const test::DarkDesktop dark;
    frmEventi window(
        EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_}, [] { return 0.0F; },
        20, 3, 2003);
    EXPECT_EQ(window.palette().color(QPalette::Window), ui::lightPalette().color(QPalette::Window));
    EXPECT_EQ(window.palette().color(QPalette::Base), ui::lightPalette().color(QPalette::Base));
}

TEST_F(DarkDesktopTest, TheMainWindowKeepsALightFaceUnderItsColouredCaptions) {
    writeStandardSettings();
    const test::DarkDesktop dark;
    Orvenna window(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
    window.load();
    EXPECT_EQ(window.palette().color(QPalette::Window), ui::lightPalette().color(QPalette::Window));
    const auto* giorno = window.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(giorno, nullptr);
    EXPECT_EQ(giorno->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(giorno->palette().color(QPalette::Window),
              ui::lightPalette().color(QPalette::Window));
    // The face as drawn, below the last row of controls.
    const QImage face = window.grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() - 3, face.height() - 3),
              ui::lightPalette().color(QPalette::Window));
}

}  // namespace
}  // namespace tavrel::planet
