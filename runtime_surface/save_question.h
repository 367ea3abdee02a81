#pragma once
// The question a window asks before it closes with edits not yet saved, or
// before it saves over a file another program changed meanwhile, behind an
// interface so that tests answer it.

#include <QString>
#include <QStringList>

class QWidget;

namespace tavrel::ui {

/// The three answers: save and close, close without saving, stay open.
enum class SaveAnswer { Save, Discard, Cancel };

/// The captions of the three answers, in the order of SaveAnswer.
struct SaveCaptions {
    QString save, discard, cancel;
};

/// The captions of the question about unsaved edits.
SaveCaptions unsavedEditsCaptions();

/// The captions of the question about a file another program changed after
/// the window read it: "Sovrascrivi" (write mine, Save), "Tieni il file"
/// (keep theirs, Discard), "Annulla" (Cancel).
SaveCaptions changedFileCaptions();

/// "Il file Imp.txt è stato cambiato da un altro programma dopo che questa
/// finestra lo ha letto: sovrascriverlo con i valori di questa finestra?",
/// several files named "I file Imp.txt e Deriva.txt sono stati cambiati...
/// sovrascriverli...".
QString changedFileQuestion(const QStringList& files);

class SaveQuestion {
  public:
    virtual ~SaveQuestion() = default;
    /// Asks `text` in a window titled `title` over `parent`, the answers
    /// those of unsavedEditsCaptions(); closing the question without an
    /// answer is Cancel.
    virtual SaveAnswer ask(QWidget* parent, const QString& title, const QString& text) = 0;
    /// The same with the answers' own captions; ask() unless a question
    /// shows them.
    virtual SaveAnswer askWith(QWidget* parent, const QString& title, const QString& text,
                               const SaveCaptions& captions) {
        static_cast<void>(captions);
        return ask(parent, title, text);
    }
};

/// A modal message box with the buttons "Salva", "Non salvare" and
/// "Annulla" (Esc), "Salva" the default, or the captions given.
class MessageBoxSaveQuestion final : public SaveQuestion {
  public:
    SaveAnswer ask(QWidget* parent, const QString& title, const QString& text) override;
    SaveAnswer askWith(QWidget* parent, const QString& title, const QString& text,
                       const SaveCaptions& captions) override;
};

}  // namespace tavrel::ui
