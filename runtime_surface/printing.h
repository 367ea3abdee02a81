#pragma once
// Printing a window's image on the default printer. The printer comes from a
// provider so that tests print to a PDF file.

#include <QImage>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace tavrel::ui {

class PrinterProvider {
public:
    virtual ~PrinterProvider() = default;
    /// The printer to print on, or nullptr when the user cancelled (for
    /// example the PDF file dialog shown when no printer is installed).
    virtual std::unique_ptr<QPrinter> printer(QWidget* parent) = 0;
};

/// The system's default printer; when none is installed, asks for a PDF file
/// to print to instead.
class DefaultPrinterProvider final : public PrinterProvider {
public:
    std::unique_ptr<QPrinter> printer(QWidget* parent) override;
};

/// Prints `image` on one page of `printer`, scaled to fit the page's
/// printable area keeping its proportions, placed at the top left, centred
/// horizontally. Returns an empty string on success, else an Italian message.
QString printImage(const QImage& image, QPrinter& printer);

}  // namespace tavrel::ui
