#include "runtime_surface/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRectF>

namespace tavrel::ui {

DefaultPrinterProvider::DefaultPrinterProvider(FileChooser* files)
    : files_(files != nullptr ? files : &dialog_) {}

std::unique_ptr<QPrinter> DefaultPrinterProvider::printer(QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // No printer installed: offer to print into a PDF file instead.
    return pdfPrinter(*files_, parent);
}

std::unique_ptr<QPrinter> pdfPrinter(FileChooser& files, QWidget* parent) {
    const QString file = files.saveFileName(
        parent, QStringLiteral("Nessuna stampante installata: stampa su file PDF"),
        QStringLiteral("Tavrel.pdf"), QStringLiteral("Documenti PDF (*.pdf)"),
        QStringLiteral("pdf"));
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

QString printPages(int count, const std::function<QImage(int)>& page, QPrinter& printer) {
    const auto empty = [](const QImage& image) {
        return image.isNull() || image.width() <= 0 || image.height() <= 0;
    };
    QImage image = count > 0 ? page(0) : QImage();
    if (empty(image)) {
        return QStringLiteral("Impossibile stampare: l'immagine da stampare è vuota.");
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QStringLiteral("Impossibile stampare: la stampante non è disponibile.");
    }
    // The printable area in device units, with the origin at its top left.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int n = 0; n < count; ++n) {
        if (n > 0) {
            image = page(n);
            if (empty(image)) {
                painter.end();
                return QStringLiteral("Impossibile stampare: l'immagine da stampare è vuota.");
            }
            if (!printer.newPage()) {
                painter.end();
                return QStringLiteral("Impossibile stampare: la stampa non è stata completata.");
            }
        }
        const double fit = std::min(area.width() / image.width(), area.height() / image.height());
        if (!(fit > 0.0)) {
            painter.end();
            return QStringLiteral("Impossibile stampare: la pagina non ha un'area stampabile.");
        }
        const double w = image.width() * fit;
        const double h = image.height() * fit;
        // At the top of the page, centred across it.
        const QRectF target((area.width() - w) / 2.0, 0.0, w, h);
        painter.drawImage(target, image);
    }
    if (!painter.end()) {
        return QStringLiteral("Impossibile stampare: la stampa non è stata completata.");
    }
    return {};
}

}  // namespace tavrel::ui
