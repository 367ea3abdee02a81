// Printing an image on one page, into a PDF file in a temporary folder.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include "runtime_surface/printing.h"
#include "tests/support/test_application.h"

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
    EXPECT_EQ(printImage(image, printer),
              QStringLiteral("Impossibile stampare: la stampante non è disponibile."));
    EXPECT_FALSE(printImage(QImage(), printer).isEmpty()) << "an empty image";
}

}  // namespace
}  // namespace tavrel::ui
