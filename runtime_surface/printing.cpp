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
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "runtime_surface/atomic_write.h"
#include "runtime_surface/shown_text.h"
#include "texts/file_texts.h"

namespace tavrel::ui {

namespace {

// A text of texts/ as the toolkit's string.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A marked text in the program's language.
QString qs(texts::Text text) {
    return runtime_surface::shown(text);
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

// A page to print: its size in its own units and what paints it into a
// rectangle of the device.
struct Page {
    QSizeF size;
    std::function<void(QPainter&, const QRectF&)> paint;
};
using PageSource = std::function<Page(int)>;

// Images as pages, each image asked for once.
PageSource imagePages(const std::function<QImage(int)>& image) {
    return [&image](int n) {
        auto shown = std::make_shared<const QImage>(image(n));
        const QSizeF size = shown->isNull() ? QSizeF() : QSizeF(shown->size());
        return Page{size, [shown](QPainter& painter, const QRectF& target) {
                        painter.drawImage(target, *shown);
                    }};
    };
}

// The pages painted on `device` (a printer or a PDF made in memory), the
// printable area that of `layout` at `resolution` dots per inch. An empty
// string on success, else the Italian message.
QString paintPages(int count, const PageSource& source, QPagedPaintDevice& device,
                   const QPageLayout& layout, int resolution) {
    const auto empty = [](const Page& page) {
        return !(page.size.width() > 0.0) || !(page.size.height() > 0.0);
    };
    Page page = count > 0 ? source(0) : Page{};
    if (empty(page)) {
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
            page = source(n);
            if (empty(page)) {
                painter.end();
                return qs(texts::kEmptyPrintout);
            }
            if (!device.newPage()) {
                painter.end();
                return qs(texts::kPrintoutNotCompleted);
            }
        }
        const double fit =
            std::min(area.width() / page.size.width(), area.height() / page.size.height());
        if (!(fit > 0.0) || !std::isfinite(fit)) {
            painter.end();
            return qs(texts::kNoPrintableArea);
        }
        const double w = page.size.width() * fit;
        const double h = page.size.height() * fit;
        // At the top of the page, centred across it.
        const QRectF target((area.width() - w) / 2.0, 0.0, w, h);
        page.paint(painter, target);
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
QString printPdfFile(int count, const PageSource& page, const QPrinter& printer) {
    const QString path = printer.outputFileName();
    const auto refused = [&path](const FileProblem& problem) {
        return QString::fromStdString(texts::cannotPrintToFileText(
            QFileInfo(path).fileName().toStdString(), problem.reason.toStdString(),
            runtime_surface::shownLanguage()));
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

// The pages of `source` on `printer`, a PDF file through the atomic write.
QString printSource(int count, const PageSource& source, QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printPdfFile(count, source, printer);
    return paintPages(count, source, printer, printer.pageLayout(), printer.resolution());
}

}  // namespace

QString printPages(int count, const std::function<QImage(int)>& page, QPrinter& printer) {
    return printSource(count, imagePages(page), printer);
}

QString printPaintedPages(int count, const std::function<QSize(int)>& size,
                          const std::function<void(int, QPainter&)>& draw, QPrinter& printer) {
    const PageSource source = [&size, &draw](int n) {
        const QSize pageSize = size(n);
        return Page{QSizeF(pageSize),
                    [&draw, n, pageSize](QPainter& painter, const QRectF& target) {
                        // The page's own units onto the target, texts kept texts.
                        painter.save();
                        painter.translate(target.topLeft());
                        painter.scale(target.width() / pageSize.width(),
                                      target.height() / pageSize.height());
                        draw(n, painter);
                        painter.restore();
                    }};
    };
    return printSource(count, source, printer);
}

}  // namespace tavrel::ui
