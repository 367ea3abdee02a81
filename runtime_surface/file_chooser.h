#pragma once
// Where the program asks the user for a file to write (an exported calendar).
// Behind an interface so that tests answer without a dialog.

#include <QString>

class QWidget;

namespace tavrel::ui {

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    /// The path of the file to write, or an empty string when the user
    /// cancelled. `title` is the dialog's title, `suggestedName` the file
    /// name offered, `filter` the file types shown ("Calendari (*.ics)") and
    /// `suffix` the extension without its dot ("ics").
    virtual QString saveFileName(QWidget* parent, const QString& title,
                                 const QString& suggestedName, const QString& filter,
                                 const QString& suffix) = 0;
};

/// The toolkit's save dialog. A chosen name that does not end in ".suffix"
/// (letter case aside) gets it appended, as the PDF printout does.
class DialogFileChooser final : public FileChooser {
  public:
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggestedName,
                         const QString& filter, const QString& suffix) override;
};

}  // namespace tavrel::ui
