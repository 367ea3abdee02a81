#include "runtime_surface/file_chooser.h"

#include <QDialog>
#include <QFileDialog>
#include <QStringList>

namespace tavrel::ui {

QString DialogFileChooser::saveFileName(QWidget* parent, const QString& title,
                                        const QString& suggestedName, const QString& filter,
                                        const QString& suffix) {
    // Opened as QFileDialog::getSaveFileName opens it: in the folder of the
    // offered name, the name selected.
    QFileDialog dialog(parent, title, suggestedName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix to the typed name before its own check for
    // an existing file: added afterwards, "name.ics" would be replaced
    // without a question.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace tavrel::ui
