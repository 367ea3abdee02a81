// The keyboard of the planet view's windows: Enter in a date or time box
// and F5 compute, Ctrl+P prints the view, Ctrl+Q ends the program, F1 opens
// the help, the captions stay as they are; Esc closes the night's events.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <string_view>

#include "night_events/frm_eventi.h"
#include "planet_view/frm_aiuto.h"
#include "planet_view/orvenna.h"
#include "tests/support/escape_key.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

class OrvennaKeyboard : public test::OrvennaWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OrvennaWindowTest::SetUp());
        writeStandardSettings();
        printers_.file = dir_.filePath(QStringLiteral("stampa.pdf"));
        window_ =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        window_->load();
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void setBoxes(const char* d, const char* m, const char* y, const char* h, const char* n) {
        setText("Giorno", QString::fromUtf8(d));
        setText("Mese", QString::fromUtf8(m));
        setText("Anno", QString::fromUtf8(y));
        setText("Ore", QString::fromUtf8(h));
        setText("Minuti", QString::fromUtf8(n));
    }

    test::PdfPrinters printers_;
};

TEST_F(OrvennaKeyboard, EnterInADateOrTimeBoxAndF5ComputeAsCalcola) {
    // 7 March 2003, 20:65 mean time, computed by "Calcola": the boxes in
    // normal form and the central meridian of that instant.
    setBoxes("7", "3", "2003", "20", "65");
    click("Calcola");
    const QString computed = dateTime(), mc = text("MC");
    ASSERT_EQ(computed, QStringLiteral("7/3/2003 21:5"));

    for (const char* box : {"Giorno", "Mese", "Anno", "Ore", "Minuti", "F5"}) {
        SCOPED_TRACE(box);
        setBoxes("7", "3", "2003", "20", "65");
        setText("MC", QString());
        if (std::string_view(box) == "F5") {
            QTest::keyClick(window_.get(), Qt::Key_F5);
        } else {
            // To the box, which has the focus and hands its keys to its editor.
            auto* combo = control<QComboBox>(box);
            ASSERT_NE(combo, nullptr);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Return);
        }
        EXPECT_EQ(dateTime(), computed);
        EXPECT_EQ(text("MC"), mc);
    }
}

TEST_F(OrvennaKeyboard, CtrlPPrintsTheViewF1OpensTheHelpAndCtrlQEndsTheProgram) {
    // The captions are as designed: the shortcuts show beside them.
    EXPECT_EQ(control<QAction>("mStampa")->text(), QStringLiteral("Stampa Tavrel"));
    EXPECT_EQ(control<QAction>("mEsci")->text(), QStringLiteral("Esci"));
    EXPECT_EQ(control<QAction>("mStampa")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(control<QAction>("mEsci")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printers_.asked, 1);

    QTest::keyClick(window_.get(), Qt::Key_F1);
    auto* help = window_->findChild<frmAiuto*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QPointer<frmAiuto> held = help;
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);  // again: the same window
    EXPECT_EQ(window_->findChildren<frmAiuto*>().size(), 1);

    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window_->isVisible());
    // The other windows closed with it.
    const frmAiuto* after = held.data();
    EXPECT_TRUE(after == nullptr || !after->isVisible());
    EXPECT_TRUE(sink_.texts().empty());
}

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
    EXPECT_TRUE(test::escapeCloses(*window));
}

}  // namespace
}  // namespace tavrel::planet
