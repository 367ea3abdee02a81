// Esc closes a window whichever of its controls has the focus.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "runtime_surface/keys.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

/// Counts its close events; refuses them when told, as a window asking
/// about unsaved edits does on "Annulla".
class Window final : public QWidget {
  public:
    int closes = 0;
    bool refuse = false;

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        if (refuse) event->ignore();
    }
};

TEST(Keys, EscClosesTheWindowThroughItsCloseEventFromAnyControl) {
    test::application();
    Window window;
    auto* box = new QLineEdit(&window);
    auto* list = new QComboBox(&window);
    list->move(0, 40);
    closeOnEscape(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    box->setFocus();
    window.refuse = true;
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(window.isVisible());  // the window said no

    window.refuse = false;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(window.closes, 2);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tavrel::ui
