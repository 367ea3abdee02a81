#pragma once
// Where the program asks the user for a file to write (an exported calendar,
// the PDF file of a printout). Behind an interface so that tests answer
// without a dialog.

#include <QString>

class QWidget;

namespace tavrel::ui {

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    /// The path of the file to write, or an empty string when the user
    /// cancelled. `title` is the dialog's title, `suggestedName` the file
    /// name offered, `filter` the file types shown ("Calendari (*.ics)") and
    /// `suffix` the extension without its dot ("ics"), added to a name typed
    /// without one before the dialog asks whether to replace an existing file.
    virtual QString saveFileName(QWidget* parent, const QString& title,
                                 const QString& suggestedName, const QString& filter,
                                 const QString& suffix) = 0;
};

/// The toolkit's save dialog, opened where the offered name lies (the
/// working folder for a bare name), with `suffix` as its default suffix: "name"
/// typed where "name.ics" exists is the file "name.ics", and the dialog itself
/// asks before it is replaced. The name returned is the one the dialog
/// checked; a name typed with another extension ("notte.txt") is kept as
/// typed.
class DialogFileChooser final : public FileChooser {
  public:
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggestedName,
                         const QString& filter, const QString& suffix) override;
};

}  // namespace tavrel::ui
