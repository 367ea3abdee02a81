#include "runtime_surface/save_question.h"

#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <string_view>
#include <vector>

#include "runtime_surface/shown_text.h"
#include "texts/file_texts.h"

namespace tavrel::ui {

namespace {

// A text of texts/ in the program's language.
QString qs(texts::Text text) {
    return runtime_surface::shown(text);
}

}  // namespace

SaveCaptions unsavedEditsCaptions() {
    return {qs(texts::kSaveCaption), qs(texts::kDiscardCaption), qs(texts::kCancelCaption)};
}

SaveCaptions changedFileCaptions() {
    return {qs(texts::kOverwriteCaption), qs(texts::kKeepFileCaption), qs(texts::kCancelCaption)};
}

QString changedFileQuestion(const QStringList& files) {
    std::vector<std::string> names;
    for (const QString& file : files) names.push_back(file.toStdString());
    return QString::fromStdString(
        texts::changedFileQuestionText(names, runtime_surface::shownLanguage()));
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
