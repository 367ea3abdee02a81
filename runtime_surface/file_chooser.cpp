#include "runtime_surface/file_chooser.h"

#include <QDialog>
#include <QFileDialog>
#include <QStringList>

namespace tavrel::ui {

void prepareSaveDialog(QFileDialog& dialog, const QString& title, const QString& suggestedName,
                       const QString& filter, const QString& suffix) {
    dialog.setWindowTitle(title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilter(filter);
    // The dialog adds the suffix to the typed name before its own check for
    // an existing file: added afterwards, "name.ics" would be replaced
    // without a question.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
}

QString DialogFileChooser::saveFileName(QWidget* parent, const QString& title,
                                        const QString& suggestedName, const QString& filter,
                                        const QString& suffix) {
    QFileDialog dialog(parent);
    prepareSaveDialog(dialog, title, suggestedName, filter, suffix);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace tavrel::ui
