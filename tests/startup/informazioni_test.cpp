// The About window: its load, the keys that close it, the "Sistema" button,
// the etched separator and its opening from the main window.

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "fakes.h"
#include "runtime_surface/light_palette.h"
#include "startup/frm_informazioni.h"
#include "tests/support/dark_desktop.h"

namespace tavrel::startup {
namespace {

using testing::FakeLauncher;
using testing::FakeStore;
using testing::RecordingSink;

class InformazioniTest : public ::testing::Test {
  protected:
    void SetUp() override { owner_.show(); }

    /// Opens the window as the main window's menu does and waits until it
    /// has the focus.
    frmInformazioni* open() {
        showInformazioni(window_, services(), &owner_, settingsFolder_);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.data()));
        return window_.data();
    }

    InformazioniServices services() { return {&store_, &launcher_, &sink_}; }

    template <typename T>
    T* control(const char* name) const {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    /// Closed windows are discarded: wait for the deferred deletion.
    bool discarded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window_.isNull();
    }

    QWidget owner_;  // the main window
    FakeStore store_;
    FakeLauncher launcher_;
    RecordingSink sink_;
    QString settingsFolder_;
    QPointer<frmInformazioni> window_;
};

TEST_F(InformazioniTest, LoadSetsCaptionTitleAndVersion) {
    frmInformazioni* window = open();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->windowTitle(), "Informazioni su Tavrel");
    EXPECT_EQ(control<QLabel>("lblTitle")->text(), "Tavrel");
    EXPECT_EQ(control<QLabel>("lblVersion")->text(), "Versione 10.0.23");
    // The authors, and no contact: the program has no address of its own.
    EXPECT_EQ(control<QLabel>("lblDescription")->text(), "Realizzato dal gruppo Tavrel.");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->size(), QSize(382, 237));  // 5730 x 3555 twips
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Centred on the screen, within the title bar's and borders' size (pixels).
    const QRect area = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->size();
    EXPECT_LE(std::abs(window->geometry().center().x() - area.center().x()), frame.width() + 1);
    EXPECT_LE(std::abs(window->geometry().center().y() - area.center().y()), frame.height() + 1);
}

TEST_F(InformazioniTest, OnADarkDesktopTheCaptionsKeepTheirColoursOnALightFace) {
    const ::tavrel::test::DarkDesktop dark;
    frmInformazioni* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->palette().color(QPalette::Window),
              ui::lightPalette().color(QPalette::Window));
    EXPECT_EQ(control<QLabel>("lblTitle")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    EXPECT_EQ(control<QLabel>("lblDescription")->palette().color(QPalette::WindowText),
              QColor(192, 0, 192));
    window->close();
    EXPECT_TRUE(discarded());
}

TEST_F(InformazioniTest, EscAndEnterPressOkWhichClosesIt) {
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const KeyCase cases[] = {
        {"Esc", Qt::Key_Escape, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        frmInformazioni* window = open();
        ASSERT_NE(window, nullptr);
        QPushButton* ok = control<QPushButton>("cmdOK");
        EXPECT_TRUE(ok->isDefault());

        QTest::keyClick(window, c.key, c.modifiers);

        EXPECT_TRUE(discarded());
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(InformazioniTest, EnterWithTheFocusOnSistemaPressesSistema) {
    frmInformazioni* window = open();
    ASSERT_NE(window, nullptr);
    QPushButton* sistema = control<QPushButton>("cmdSysInfo");
    sistema->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(sistema->hasFocus());

    QTest::keyClick(sistema, Qt::Key_Return);

    ASSERT_FALSE(discarded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(sink_.messages.size(), 1u);
}

TEST_F(InformazioniTest, SistemaStartsTheToolOrShowsTheMessageOverTheWindow) {
    frmInformazioni* window = open();
    QTest::mouseClick(control<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].parent, window);
    EXPECT_EQ(sink_.messages[0].title, "Tavrel");
    EXPECT_EQ(sink_.messages[0].text,
              "Le informazioni sul sistema non sono disponibili in questa fase");

    const QString program = QStringLiteral("C:\\Windows\\System32\\msinfo32.exe");
    store_.put("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
               {ValueKind::String, program + QChar(u'\0')});
    launcher_.startable = {program};
    QTest::mouseClick(control<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    EXPECT_EQ(launcher_.attempts, QStringList{program});
    EXPECT_EQ(sink_.messages.size(), 1u);
}

TEST_F(InformazioniTest, EachOpeningAfterACloseRunsTheLoadAgain) {
    frmInformazioni* first = open();
    first->setWindowTitle("changed while open");
    EXPECT_EQ(open(), first) << "an open window comes to the front";
    EXPECT_EQ(first->windowTitle(), "changed while open") << "no second load while open";

    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    ASSERT_TRUE(discarded());

    frmInformazioni* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->windowTitle(), "Informazioni su Tavrel");
    EXPECT_EQ(second->parent(), &owner_);
}

TEST_F(InformazioniTest, TheSettingsFolderIsNamedInTheFreeRoomAboveTheSeparator) {
    const QString longFolder = QStringLiteral("/home/") + QString(120, QLatin1Char('a')) +
                               QStringLiteral("/.local/share/Tavrel");
    struct Case {
        const char* name;
        QString folder;
        QString text;  // empty: shortened, checked below
    };
    const Case cases[] = {
        {"the data folder", QStringLiteral("/home/ada/.local/share/Tavrel"),
         QStringLiteral("Impostazioni in /home/ada/.local/share/Tavrel")},
        {"a working folder", QStringLiteral("/srv/oss/run"),
         QStringLiteral("Impostazioni in /srv/oss/run")},
        {"a long path, shortened in its middle", longFolder, QString()},
        {"none given", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settingsFolder_ = c.folder;
        frmInformazioni* window = open();
        ASSERT_NE(window, nullptr);
        const auto* label = control<QLabel>("lblCartella");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->toolTip(), c.folder);
        if (c.folder.isEmpty()) {
            EXPECT_TRUE(label->text().isEmpty());
        } else if (!c.text.isEmpty()) {
            EXPECT_EQ(label->text(), c.text);
        } else {
            EXPECT_TRUE(label->text().startsWith(QStringLiteral("Impostazioni in /home/aaa")));
            EXPECT_TRUE(label->text().endsWith(QStringLiteral("/.local/share/Tavrel")));
            EXPECT_TRUE(label->text().contains(QChar(0x2026)));
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        }
        // The new label takes free room only: it lies inside the window and
        // touches none of the designed controls.
        EXPECT_TRUE(window->rect().contains(label->geometry()));
        for (const char* designed : {"Image1", "lblTitle", "lblVersion", "lblDescription", "Line1",
                                     "cmdOK", "cmdSysInfo"}) {
            const auto* other = window->findChild<QWidget*>(QString::fromLatin1(designed));
            ASSERT_NE(other, nullptr) << designed;
            EXPECT_FALSE(label->geometry().intersects(other->geometry())) << designed;
        }
        window->close();
        ASSERT_TRUE(discarded());
    }
}

TEST_F(InformazioniTest, Line1IsGreyOverWhite) {
    frmInformazioni* window = open();
    const QImage image = window->grab().toImage();
    // At 15 twips a pixel the lines lie at row 168, grey from x = 6 and white
    // (two rows) from x = 7, both to x = 376.
    const QColor grey(128, 128, 128);
    const QColor white(255, 255, 255);
    EXPECT_EQ(image.pixelColor(200, 168), grey);
    EXPECT_EQ(image.pixelColor(200, 169), white);
    EXPECT_EQ(image.pixelColor(6, 168), grey);
    EXPECT_NE(image.pixelColor(6, 169), white);
    EXPECT_EQ(image.pixelColor(376, 169), white);
    const QColor face = image.pixelColor(200, 160);
    EXPECT_EQ(image.pixelColor(200, 167), face);
    EXPECT_EQ(image.pixelColor(200, 170), face);
    EXPECT_EQ(image.pixelColor(377, 168), face);
}

}  // namespace
}  // namespace tavrel::startup
