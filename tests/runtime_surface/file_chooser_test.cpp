// The save dialog asks before it replaces a file, also when the name is
// typed without its suffix: the real dialog driven as a user would, for the
// calendar export and for the PDF file of a printout.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPrinter>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "runtime_surface/file_chooser.h"
#include "runtime_surface/printing.h"
#include "tests/support/doubles.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

struct Answered {
    QString question;  // the dialog's question before replacing a file, if any
    QString chosen;    // what the chooser returned
};

// Runs `open`, which shows a modal save dialog, and answers it as a user:
// types `typed` into its name box and presses "Save"; a question whether to
// replace a file is answered `replace`; a dialog still open after that is
// cancelled.
Answered answer(const std::function<QString()>& open, const QString& typed, bool replace) {
    Answered answered;
    QObject scope;  // ends the pending answers with this call
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no save dialog";
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            ADD_FAILURE() << "no name box";
            dialog->reject();
            return;
        }
        name->setText(typed);
        QTimer::singleShot(0, &scope, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            answered.question = box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (save == nullptr) {
            ADD_FAILURE() << "no Save button";
        } else {
            EXPECT_TRUE(save->isEnabled());
            save->click();
        }
        if (dialog->isVisible()) dialog->reject();
    });
    answered.chosen = open();
    return answered;
}

TEST(SaveDialog, ANameTypedWithoutItsSuffixIsAskedAboutWhenThatFileExists) {
    test::application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    QFile existing(folder.filePath(QStringLiteral("notte.ics")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("BEGIN:VCALENDAR\r\n");
    existing.close();

    struct Case {
        const char* name;
        const char* typed;
        bool replace;
        bool asked;
        const char* chosen;  // under the folder; nullptr: cancelled
    };
    const Case cases[] = {
        {"the name without its suffix, not replaced", "notte", false, true, nullptr},
        {"the name without its suffix, replaced", "notte", true, true, "notte.ics"},
        {"the whole name, not replaced", "notte.ics", false, true, nullptr},
        {"a new name gets the suffix", "alba", false, false, "alba.ics"},
    };
    DialogFileChooser chooser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answered answered = answer(
            [&] {
                return chooser.saveFileName(
                    nullptr, QStringLiteral("Esporta gli eventi osservabili"),
                    folder.filePath(QStringLiteral("Eventi 7-3-2003.ics")),
                    QStringLiteral("Calendari iCalendar (*.ics)"), QStringLiteral("ics"));
            },
            QString::fromUtf8(c.typed), c.replace);
        EXPECT_EQ(!answered.question.isEmpty(), c.asked) << answered.question.toStdString();
        if (c.asked) {
            EXPECT_TRUE(answered.question.contains(QStringLiteral("notte.ics")));
        }
        EXPECT_EQ(answered.chosen,
                  c.chosen != nullptr ? folder.filePath(QString::fromUtf8(c.chosen)) : QString());
    }
    // Nothing was written by choosing.
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("BEGIN:VCALENDAR\r\n"));
}

TEST(SaveDialog, ThePdfFileOfAPrintoutIsAskedAboutToo) {
    test::application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    QFile existing(folder.filePath(QStringLiteral("Tavrel.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    // The dialog opens where the offered name puts it; the printout offers
    // "Tavrel.pdf" in the working folder, so the test offers it here.
    class InFolder final : public FileChooser {
      public:
        explicit InFolder(const QDir& where) : where_(where) {}
        QString saveFileName(QWidget* parent, const QString& title, const QString& suggestedName,
                             const QString& filter, const QString& suffix) override {
            return dialog_.saveFileName(parent, title, where_.filePath(suggestedName), filter,
                                        suffix);
        }

      private:
        QDir where_;
        DialogFileChooser dialog_;
    } chooser(folder);
    std::unique_ptr<QPrinter> printer;
    const Answered answered = answer(
        [&] {
            printer = pdfPrinter(chooser, nullptr);
            return printer ? printer->outputFileName() : QString();
        },
        QStringLiteral("Tavrel"), true);
    EXPECT_TRUE(answered.question.contains(QStringLiteral("Tavrel.pdf")))
        << answered.question.toStdString();
    EXPECT_EQ(answered.chosen, folder.filePath(QStringLiteral("Tavrel.pdf")));
}

TEST(SaveDialog, ThePrintoutAsksForItsPdfFileAndPrintsToExactlyThatFile) {
    test::application();
    test::ScriptedChooser chooser;
    chooser.answer = QStringLiteral("stampe/notte del 7");
    const std::unique_ptr<QPrinter> printer = pdfPrinter(chooser, nullptr);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(chooser.title, "Nessuna stampante installata: stampa su file PDF");
    EXPECT_EQ(chooser.suggested, "Tavrel.pdf");
    EXPECT_EQ(chooser.filter, "Documenti PDF (*.pdf)");
    EXPECT_EQ(chooser.suffix, "pdf");
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    // The name the dialog checked, nothing added after its question.
    EXPECT_EQ(printer->outputFileName(), "stampe/notte del 7");

    chooser.answer.clear();  // cancelled
    EXPECT_EQ(pdfPrinter(chooser, nullptr), nullptr);
    EXPECT_EQ(chooser.asked, 2);
}

}  // namespace
}  // namespace tavrel::ui
