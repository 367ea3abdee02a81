// The keyboard of the planet view's windows: Esc closes the night's events.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "planet_view/frm_eventi.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

class EventsKeyboard : public test::SettingsFolderTest {
  protected:
    test::NoPrinters printers_;
    test::ScriptedChooser files_;
};

TEST_F(EventsKeyboard, EscClosesTheEventsWindow) {
    writeStandardSettings();
    QPointer<frmEventi> window;
    frmEventi::open(
        window, EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_},
        [] { return 0.0F; }, 20, 3, 2003);
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    QTest::keyClick(window.data(), Qt::Key_Escape);
    test::runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace tavrel::planet
