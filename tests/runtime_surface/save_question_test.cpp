// The question about unsaved edits: its three Italian buttons and what each
// answers, asked through the real message box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "runtime_surface/save_question.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

// Drives the real modal box once per row and compares the answer with the button clicked. Since
// ask does not return until the box is closed, the click is queued first and runs inside the box's
// own event loop. The queued step also copies the title, text and captions into locals, which are
// checked after ask returns, when the box is gone.
TEST(SaveQuestion, AsksWithSalvaNonSalvareAnnullaAndGivesTheAnswerClicked) {
    test::application();
    struct Row {
        const char* clicked;  // nullptr: Esc
        SaveAnswer answer;
    };
    const Row rows[] = {
        {"Salva", SaveAnswer::Save},
        {"Non salvare", SaveAnswer::Discard},
        {"Annulla", SaveAnswer::Cancel},
        {nullptr, SaveAnswer::Cancel},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clicked ? r.clicked : "Esc");
        QStringList captions;
        QString title, text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton* button : box->buttons()) captions << button->text();
            // Esc is stood for by a click on the button the box has assigned to that key, so no
            // key event is needed.
            if (r.clicked == nullptr) {
                box->escapeButton()->click();
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QString::fromUtf8(r.clicked)) button->click();
            }
        });
        MessageBoxSaveQuestion question;
        EXPECT_EQ(question.ask(nullptr, QStringLiteral("Osservatore"),
                               QStringLiteral("Salvare le modifiche a Imp.txt?")),
                  r.answer);
        EXPECT_EQ(title, "Osservatore");
        EXPECT_EQ(text, "Salvare le modifiche a Imp.txt?");
        // Sorted so that the order in which the box lists its buttons does not matter.
        captions.sort();
        EXPECT_EQ(captions, QStringList({"Annulla", "Non salvare", "Salva"}));
    }
}

}  // namespace
}  // namespace tavrel::ui
