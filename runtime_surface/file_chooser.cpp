#include "runtime_surface/file_chooser.h"

#include <QFileDialog>

namespace tavrel::ui {

QString DialogFileChooser::saveFileName(QWidget* parent, const QString& title,
                                        const QString& suggestedName, const QString& filter,
                                        const QString& suffix) {
    QString file = QFileDialog::getSaveFileName(parent, title, suggestedName, filter);
    if (file.isEmpty()) return {};
    const QString ending = QLatin1Char('.') + suffix;
    if (!suffix.isEmpty() && !file.endsWith(ending, Qt::CaseInsensitive)) file += ending;
    return file;
}

}  // namespace tavrel::ui
