// The splash window: its load, what closes it, and the main window left in
// front afterwards.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>

#include "runtime_surface/light_palette.h"
#include "startup/frm_splash.h"
#include "tests/support/dark_desktop.h"

namespace tavrel::startup {
namespace {

/// A splash whose main window is a plain stand-in widget, loaded and shown
/// as the program does it.
class SplashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mainWindow_.setWindowTitle("Orvenna");
        mainWindow_.resize(300, 200);
        splash_ = std::make_unique<frmSplash>([this]() -> QWidget* {
            ++mainWindowCalls_;
            mainWindow_.show();
            return &mainWindow_;
        });
        splash_->load();
        splash_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(splash_.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(splash_.get()));
    }

    template <typename T>
    T* control(const char* name) const {
        T* found = splash_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void expectClosedWithMainWindowInFront() {
        EXPECT_FALSE(splash_->isVisible());
        EXPECT_TRUE(mainWindow_.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow_));
        EXPECT_EQ(QApplication::activeWindow(), &mainWindow_);
    }

    QWidget mainWindow_;
    std::unique_ptr<frmSplash> splash_;
    int mainWindowCalls_ = 0;
};

TEST_F(SplashTest, LoadWritesTitleAndVersionThenShowsTheMainWindowBehindIt) {
    EXPECT_EQ(control<QLabel>("lblProductName")->text(), "Tavrel");
    EXPECT_EQ(control<QLabel>("lblVersion")->text(), "Versione 10.0.23");
#ifdef Q_OS_LINUX
    EXPECT_EQ(control<QLabel>("lblPlatform")->text(), "Linux");
#endif
    EXPECT_EQ(mainWindowCalls_, 1);
    EXPECT_EQ(splash_->mainWindow(), &mainWindow_);
    EXPECT_TRUE(mainWindow_.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), splash_.get());
}

TEST_F(SplashTest, IsAFixedWindowWithoutTitleBarCentredOnTheScreen) {
    const Qt::WindowFlags flags = splash_->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);  // no task bar entry
    EXPECT_EQ(splash_->size(), QSize(492, 283));       // 7380 x 4245 twips
    EXPECT_EQ(splash_->minimumSize(), splash_->maximumSize());
    const QRect area = splash_->screen()->availableGeometry();
    EXPECT_LE(std::abs(splash_->geometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(splash_->geometry().center().y() - area.center().y()), 1);
}

TEST_F(SplashTest, KeyThatProducesACharacterClosesIt) {
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const KeyCase cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, true},
        {"capital letter", Qt::Key_A, Qt::ShiftModifier, true},
        {"blank", Qt::Key_Space, Qt::NoModifier, true},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, true},
        {"Enter", Qt::Key_Return, Qt::NoModifier, true},
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false},
        {"arrow", Qt::Key_Left, Qt::NoModifier, false},
        {"function key", Qt::Key_F1, Qt::NoModifier, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        splash_->show();
        splash_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(splash_.get()));

        QTest::keyClick(splash_.get(), c.key, c.modifiers);

        if (c.closes) {
            expectClosedWithMainWindowInFront();
        } else {
            EXPECT_TRUE(splash_->isVisible());
        }
    }
}

TEST_F(SplashTest, ClickOnTheFrameOrOnWhatItHoldsClosesIt) {
    for (const char* name : {"Frame1", "imgLogo", "lblProductName"}) {
        SCOPED_TRACE(name);
        splash_->show();
        splash_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(splash_.get()));
        QWidget* target = control<QWidget>(name);
        ASSERT_NE(target, nullptr);

        QTest::mouseClick(target, Qt::RightButton);
        EXPECT_TRUE(splash_->isVisible()) << "a right click is not a click";

        QTest::mouseClick(target, Qt::LeftButton);
        expectClosedWithMainWindowInFront();
    }
}

TEST(Splash, OnADarkDesktopTheTitleKeepsItsColourOnALightFace) {
    const ::tavrel::test::DarkDesktop dark;
    frmSplash splash([]() -> QWidget* { return nullptr; });
    splash.load();
    EXPECT_EQ(splash.palette().color(QPalette::Window), ui::lightPalette().color(QPalette::Window));
    const auto* title = splash.findChild<QLabel*>(QStringLiteral("lblProductName"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(title->palette().color(QPalette::Window), ui::lightPalette().color(QPalette::Window));
}

TEST(Splash, WithoutAMainWindowAKeyStillClosesIt) {
    frmSplash splash([]() -> QWidget* { return nullptr; });
    splash.load();
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));

    QTest::keyClick(&splash, Qt::Key_X);

    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.mainWindow(), nullptr);
}

}  // namespace
}  // namespace tavrel::startup
