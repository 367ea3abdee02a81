#pragma once
// The help window `frmAiuto` (F1 in the main window): a short guide in
// Italian to the main window's boxes and ticks, the western or southern
// site, "OK" against "Salva", where the spot's longitude of today is
// measured and published, and how accurate the program is. Modeless; Esc
// closes it.

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tavrel::planet {

class frmAiuto : public QWidget {
    Q_OBJECT
  public:
    /// The window (objectName "frmAiuto", caption "Guida di Tavrel", deleted
    /// when closed), centred on the screen when first shown.
    explicit frmAiuto(QWidget* parent = nullptr);

    /// Shows the window held by `window`, creating it when there is none,
    /// else bringing the open one to the front.
    static frmAiuto* open(QPointer<frmAiuto>& window, QWidget* parent);

    /// The guide's text, rich text as the window shows it.
    static QString guide();

  private:
    QTextBrowser* Testo = nullptr;
};

}  // namespace tavrel::planet
