#include "runtime_surface/save_question.h"

#include <QMessageBox>
#include <QPushButton>

namespace tavrel::ui {

SaveCaptions unsavedEditsCaptions() {
    return {QStringLiteral("Salva"), QStringLiteral("Non salvare"), QStringLiteral("Annulla")};
}

SaveCaptions changedFileCaptions() {
    return {QStringLiteral("Sovrascrivi"), QStringLiteral("Tieni il file"),
            QStringLiteral("Annulla")};
}

QString changedFileQuestion(const QStringList& files) {
    if (files.size() == 1) {
        return QStringLiteral(
                   "Il file %1 è stato cambiato da un altro programma dopo che questa finestra "
                   "lo ha letto: sovrascriverlo con i valori di questa finestra?")
            .arg(files.front());
    }
    const QString names = files.mid(0, files.size() - 1).join(QStringLiteral(", ")) +
                          QStringLiteral(" e ") + files.back();
    return QStringLiteral(
               "I file %1 sono stati cambiati da un altro programma dopo che questa finestra li "
               "ha letti: sovrascriverli con i valori di questa finestra?")
        .arg(names);
}

SaveAnswer MessageBoxSaveQuestion::ask(QWidget* parent, const QString& title, const QString& text) {
    return askWith(parent, title, text, unsavedEditsCaptions());
}

SaveAnswer MessageBoxSaveQuestion::askWith(QWidget* parent, const QString& title,
                                           const QString& text, const SaveCaptions& captions) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    // The captions are the program's own, whatever translation of the
    // toolkit is loaded.
    QPushButton* save = box.addButton(captions.save, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(captions.discard, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(captions.cancel, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

}  // namespace tavrel::ui
