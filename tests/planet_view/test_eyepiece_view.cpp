// The main window as the observer reads it at the eyepiece: the pole named
// above the picture is the one at its top, every box written shows the
// beginning of its text, and an event chosen in the night's events brings
// the main window in front.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <memory>

#include "night_events/frm_eventi.h"
#include "planet_view/orvenna.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

const QString kPoleN = QStringLiteral("Polo   N");
const QString kPoleS = QStringLiteral("Polo   S");

class EyepieceViewTest : public test::OrvennaWindowTest {
  protected:
    void start() {
        writeStandardSettings();
        window_ =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        window_->load();
    }
    QString pole() const { return control<QLabel>("Label7")->text(); }
    void computeAt(const char* giorno, const char* mese, const char* anno) {
        setText("Giorno", QString::fromUtf8(giorno));
        setText("Mese", QString::fromUtf8(mese));
        setText("Anno", QString::fromUtf8(anno));
        setText("Ore", QStringLiteral("21"));
        setText("Minuti", QStringLiteral("0"));
        click("Calcola");
    }

    test::NoPrinters printers_;
};

TEST_F(EyepieceViewTest, ThePoleNamedAboveThePictureIsTheOneAtItsTop) {
    start();
    EXPECT_EQ(pole(), kPoleN);
    const struct {
        const char* item;
        const QString& pole;
    } rows[] = {{"mCapovolta", kPoleS},
                {"mSpeculare", kPoleN},
                {"mCapovolta", kPoleS},
                {"mDiritta", kPoleN}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        test::trigger(*window_, row.item);
        EXPECT_EQ(pole(), row.pole);
    }
}

TEST_F(EyepieceViewTest, AViewTurnedAtTheLastStartNamesTheSouthPoleAtOnce) {
    writeFile(QStringLiteral("Vista.txt"), "1,0\r\n");
    start();
    EXPECT_EQ(pole(), kPoleS);
}

TEST_F(EyepieceViewTest, EveryBoxWrittenShowsTheBeginningOfItsText) {
    // A measured drift gives `Longitudine` a text of fifteen digits, longer
    // than the box; the satellites' printout leaves `De` its long text.
    writeFile(QStringLiteral("Deriva.txt"), "1,1,2024,70.5,1.5\r\n");
    start();
    computeAt("29", "2", "2024");
    ASSERT_EQ(text("Longitudine"), QStringLiteral("73.4076572414218"));
    const char* const boxes[] = {"Longitudine", "MC",      "DiametroA", "De",
                                 "Sorgere",     "Culmine", "Tramonto"};
    for (const char* name : boxes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control<QLineEdit>(name)->cursorPosition(), 0);
    }
    for (const char* name : {"Giorno", "Mese", "Anno", "Ore", "Minuti"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control<QComboBox>(name)->lineEdit()->cursorPosition(), 0);
    }

    test::trigger(*window_, "mSatelliti2");
    const QLineEdit& de = *control<QLineEdit>("De");
    EXPECT_GT(de.text().size(), 8);
    EXPECT_EQ(de.cursorPosition(), 0);
}

TEST_F(EyepieceViewTest, AnEventChosenInTheNightsEventsBringsTheMainWindowInFront) {
    start();
    window_->show();
    test::trigger(*window_, "mEventi");
    auto* events = window_->findChild<frmEventi*>();
    ASSERT_NE(events, nullptr);
    events->show();
    events->activateWindow();
    // The window in front is the application's active one (a window
    // parented to another may count as active with it).
    const auto inFront = [](const QWidget* w) {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    };
    ASSERT_TRUE(inFront(events));

    emit events->istanteScelto(4, 1, 2027, 3, 39);

    EXPECT_TRUE(inFront(window_.get()));
    EXPECT_EQ(dateTime(), QStringLiteral("4/1/2027 3:39"));
    events->close();
}

}  // namespace
}  // namespace tavrel::planet
