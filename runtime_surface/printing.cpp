#include "runtime_surface/printing.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRectF>
#include <algorithm>
#include <string_view>

#include "runtime_surface/atomic_write.h"
#include "texts/file_texts.h"

namespace tavrel::ui {

namespace {

// A text of texts/ as the toolkit's string.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

DefaultPrinterProvider::DefaultPrinterProvider(FileChooser* files)
    : files_(files != nullptr ? files : &dialog_) {}

std::unique_ptr<QPrinter> DefaultPrinterProvider::printer(QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // No printer installed: offer to print into a PDF file instead.
    return pdfPrinter(*files_, parent);
}

std::unique_ptr<QPrinter> pdfPrinter(FileChooser& files, QWidget* parent) {
    const QString file =
        files.saveFileName(parent, qs(texts::kPdfDialogTitle), qs(texts::kPdfSuggestedName),
                           qs(texts::kPdfFileTypes), QStringLiteral("pdf"));
    if (file.isEmpty()) return nullptr;
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setOutputFileName(file);
    return pdf;
}

QString printImage(const QImage& image, QPrinter& printer) {
    return printPages(
        1, [&image](int) { return image; }, printer);
}

namespace {

// The pages painted on `device` (a printer or a PDF made in memory), the
// printable area that of `layout` at `resolution` dots per inch. An empty
// string on success, else the Italian message.
QString paintPages(int count, const std::function<QImage(int)>& page, QPagedPaintDevice& device,
                   const QPageLayout& layout, int resolution) {
    const auto empty = [](const QImage& image) {
        return image.isNull() || image.width() <= 0 || image.height() <= 0;
    };
    QImage image = count > 0 ? page(0) : QImage();
    if (empty(image)) {
        return qs(texts::kEmptyPrintout);
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return qs(texts::kPrinterUnavailable);
    }
    // The printable area in device units, with the origin at its top left.
    const QRectF area = layout.paintRectPixels(resolution);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int n = 0; n < count; ++n) {
        if (n > 0) {
            image = page(n);
            if (empty(image)) {
                painter.end();
                return qs(texts::kEmptyPrintout);
            }
            if (!device.newPage()) {
                painter.end();
                return qs(texts::kPrintoutNotCompleted);
            }
        }
        const double fit = std::min(area.width() / image.width(), area.height() / image.height());
        if (!(fit > 0.0)) {
            painter.end();
            return qs(texts::kNoPrintableArea);
        }
        const double w = image.width() * fit;
        const double h = image.height() * fit;
        // At the top of the page, centred across it.
        const QRectF target((area.width() - w) / 2.0, 0.0, w, h);
        painter.drawImage(target, image);
    }
    if (!painter.end()) {
        return qs(texts::kPrintoutNotCompleted);
    }
    return {};
}

// A printer into a PDF file: the document is made whole in memory, with the
// printer's page, resolution and names, and only then becomes the file
// through the one atomic write. A fault at any step (the folder, the room on
// the disk, a refused file) leaves the old file whole, or no file where
// there was none, and is told by its cause.
QString printPdfFile(int count, const std::function<QImage(int)>& page, const QPrinter& printer) {
    const QString path = printer.outputFileName();
    const auto refused = [&path](const FileProblem& problem) {
        return QString::fromStdString(texts::cannotPrintToFileText(
            QFileInfo(path).fileName().toStdString(), problem.reason.toStdString()));
    };
    // What stands in the way is told before the pages are made.
    const FileProblem before = fileProblem(path, FileAccess::Write);
    if (before.fault != FileFault::None) return refused(before);
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QString fault = paintPages(count, page, writer, writer.pageLayout(), writer.resolution());
        if (!fault.isEmpty()) return fault;
    }
    const FileWriteResult written = writeFileAtomically(path, pdf);
    return written.ok ? QString() : refused(written.problem);
}

}  // namespace

QString printPages(int count, const std::function<QImage(int)>& page, QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printPdfFile(count, page, printer);
    return paintPages(count, page, printer, printer.pageLayout(), printer.resolution());
}

}  // namespace tavrel::ui
