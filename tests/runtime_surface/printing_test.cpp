// Printing an image on one page, into a PDF file in a temporary folder; a
// PDF file written whole or not at all, each fault a row, the folder checked
// byte for byte afterwards and the message read.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "runtime_surface/printing.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_contents.h"
#include "tests/support/test_application.h"
#include "tests/support/unprivileged_scope.h"

namespace tavrel::ui {
namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

TEST(PrintImage, PrintsOnePageOfPdf) {
    test::application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("planet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QImage image(221, 205, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));

    EXPECT_EQ(printImage(image, printer), QString());
    const QByteArray pdf = readAll(file);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
                  pdf.count("/Type /Page>"),
              1)
        << "one page";
}

TEST(PrintImage, ReportsInItalianWhatCannotBePrinted) {
    test::application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A file in a folder that does not exist: the printer cannot start.
    printer.setOutputFileName(dir.filePath(QStringLiteral("manca/planet.pdf")));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(printImage(image, printer).toStdString(),
              (QStringLiteral("Impossibile stampare sul file planet.pdf: la cartella ") +
               QDir::toNativeSeparators(dir.filePath(QStringLiteral("manca"))) +
               QStringLiteral(" non esiste."))
                  .toStdString());
    EXPECT_FALSE(printImage(QImage(), printer).isEmpty()) << "an empty image";
}

TEST(PrintPages, APdfFileIsWrittenWholeOrNotAtAllAndTheFaultToldByCause) {
    test::application();
    const QByteArray old = "%PDF-1.4 an older printout, whole\n";
    struct Case {
        const char* name;
        std::function<void(const QDir&)> arrange;
        bool asUser;    // file permissions bind, as for a user
        bool fullDisk;  // no room beyond 64 bytes in any file
        QString message;
        std::optional<QByteArray> after;  // the file "stampa.pdf" (none: no file); empty: a PDF
    };
    const auto put = [&old](const QDir& dir) {
        QFile file(dir.filePath(QStringLiteral("stampa.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    };
    const Case cases[] = {
        {"a new file", [](const QDir&) {}, false, false, QString(), QByteArray()},
        {"an existing file replaced", put, false, false, QString(), QByteArray()},
        {"a full disk keeps the old file whole", put, false, true,
         QStringLiteral("Impossibile stampare sul file stampa.pdf: disco pieno."), old},
        {"a full disk leaves no empty file", [](const QDir&) {}, false, true,
         QStringLiteral("Impossibile stampare sul file stampa.pdf: disco pieno."), std::nullopt},
        {"a read-only file is kept",
         [&put](const QDir& dir) {
             put(dir);
             QFile::setPermissions(dir.filePath(QStringLiteral("stampa.pdf")),
                                   QFileDevice::ReadOwner);
         },
         true, false,
         QStringLiteral(
             "Impossibile stampare sul file stampa.pdf: accesso negato: il file è di sola "
             "lettura."),
         old},
        {"a link to nothing is not replaced",
         [](const QDir& dir) {
             QFile::link(QStringLiteral("nowhere.pdf"), dir.filePath(QStringLiteral("stampa.pdf")));
         },
         false, false,
         QStringLiteral("Impossibile stampare sul file stampa.pdf: è un collegamento a "
                        "nowhere.pdf, che non esiste."),
         std::nullopt},
    };
    QImage image(221, 205, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        ASSERT_TRUE(temporary.isValid());
        const QDir dir(temporary.path());
        c.arrange(dir);
        const auto before = test::folderContents(dir);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("stampa.pdf")));
        QString message;
        {
            std::optional<test::UnprivilegedScope> user;
            if (c.asUser) user.emplace(dir);
            std::optional<test::FileSizeLimit> full;
            if (c.fullDisk) full.emplace(64);
            ASSERT_TRUE(!user || user->active()) << "could not take a user's identity";
            message = printPages(
                2, [&image](int) { return image; }, printer);
        }
        EXPECT_EQ(message.toStdString(), c.message.toStdString());
        auto after = test::folderContents(dir);
        const std::string name = "stampa.pdf";
        if (!c.after) {
            // Nothing created: the folder as it was, no temporary left.
            EXPECT_EQ(after, before);
        } else if (c.after->isEmpty()) {
            // The whole PDF, both pages, and nothing else.
            ASSERT_EQ(after.count(name), 1U);
            const std::string pdf = after[name];
            EXPECT_TRUE(pdf.starts_with("%PDF-"));
            EXPECT_TRUE(pdf.ends_with("%%EOF\n")) << "a whole document";
            EXPECT_EQ(after.size(), 1U);
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(after[name], c.after->toStdString());
        }
    }
}

}  // namespace
}  // namespace tavrel::ui
