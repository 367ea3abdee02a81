// The observer dialog's unsaved edits when the main window closes: the
// dialog asks, and "Annulla" keeps the program running.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPointer>

#include "planet_view/orvenna.h"
#include "settings/coordinate.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

class UnsavedEdits : public test::OrvennaWindowTest {
  protected:
    test::NoPrinters printers_;
    test::ScriptedQuestion question_;
};

TEST_F(UnsavedEdits, ClosingTheMainWindowAsksAndAnnullaKeepsTheProgramRunning) {
    writeStandardSettings();
    OrvennaServices services{folder_.get(), &clock_, &sink_, &printers_};
    services.question = &question_;
    window_ = std::make_unique<Orvenna>(services);
    window_->load();
    window_->show();
    test::trigger(*window_, "mCoordinate");
    auto* dialog = window_->findChild<settings::Coordinate*>();
    ASSERT_NE(dialog, nullptr);
    QPointer<settings::Coordinate> held = dialog;
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("99"));

    question_.answer = ui::SaveAnswer::Cancel;
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(question_.asked, 1);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(dialog->isVisible());

    question_.answer = ui::SaveAnswer::Discard;
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(question_.asked, 2);
    EXPECT_FALSE(window_->isVisible());
    test::runDeferredDeletes();
    EXPECT_TRUE(held.isNull());
    QFile imp(dir_.filePath(QStringLiteral("Imp.txt")));
    ASSERT_TRUE(imp.open(QIODevice::ReadOnly));
    EXPECT_EQ(imp.readAll(), test::kImp);
}

}  // namespace
}  // namespace tavrel::planet
