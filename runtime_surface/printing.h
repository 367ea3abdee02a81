#pragma once
// Printing a window's image on the default printer. The printer comes from a
// provider so that tests print to a PDF file. A PDF file is written as every
// file of the program is, through the one atomic write.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "runtime_surface/file_chooser.h"

class QPainter;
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
/// to print to instead (pdfPrinter).
class DefaultPrinterProvider final : public PrinterProvider {
  public:
    /// `files` asks for the PDF file; the toolkit's save dialog when null.
    /// It is not owned and must outlive the provider.
    explicit DefaultPrinterProvider(FileChooser* files = nullptr);
    DefaultPrinterProvider(const DefaultPrinterProvider&) = delete;
    DefaultPrinterProvider& operator=(const DefaultPrinterProvider&) = delete;
    std::unique_ptr<QPrinter> printer(QWidget* parent) override;

  private:
    DialogFileChooser dialog_;
    FileChooser* files_;
};

/// A printer into the PDF file the user chooses through `files` (offered as
/// "Tavrel.pdf", ".pdf" the default suffix, so the dialog asks before it
/// replaces a file), or nullptr when the user cancelled.
std::unique_ptr<QPrinter> pdfPrinter(FileChooser& files, QWidget* parent);

/// Prints `image` on one page of `printer`, scaled to fit the page's
/// printable area keeping its proportions, placed at the top left, centred
/// horizontally. Returns an empty string on success, else an Italian message.
QString printImage(const QImage& image, QPrinter& printer);

/// Prints `count` pages on pages of their own, in order, page(n) giving the
/// image of page n (from 0) when it is printed, each as printImage prints
/// one image. Returns an empty string on success, else an Italian message
/// (no page to print, a page that is empty, the printer not available or
/// failing). A printer into a PDF file prints into memory and the file is
/// then written whole or not at all (writeFileAtomically): a full disk, a
/// missing folder or a refused file leaves the old file whole and is told
/// by its cause, "Impossibile stampare sul file Tavrel.pdf: disco pieno.".
QString printPages(int count, const std::function<QImage(int)>& page, QPrinter& printer);

/// Prints `count` pages painted straight on the printer, so that their
/// texts stay texts a PDF reader selects and searches: size(n) is page n's
/// size in its own units (from 0), draw(n, painter) paints it from the
/// origin in those units, scaled to fit and placed as printImage places an
/// image. Messages and the PDF file's atomic write as printPages.
QString printPaintedPages(int count, const std::function<QSize(int)>& size,
                          const std::function<void(int, QPainter&)>& draw, QPrinter& printer);

}  // namespace tavrel::ui
