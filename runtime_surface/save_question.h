#pragma once
// The question a window asks before it closes with edits not yet saved,
// behind an interface so that tests answer it.

#include <QString>

class QWidget;

namespace tavrel::ui {

/// The three answers: save and close, close without saving, stay open.
enum class SaveAnswer { Save, Discard, Cancel };

class SaveQuestion {
  public:
    virtual ~SaveQuestion() = default;
    /// Asks `text` in a window titled `title` over `parent`; closing the
    /// question without an answer is Cancel.
    virtual SaveAnswer ask(QWidget* parent, const QString& title, const QString& text) = 0;
};

/// A modal message box with the buttons "Salva", "Non salvare" and
/// "Annulla" (Esc), "Salva" the default.
class MessageBoxSaveQuestion final : public SaveQuestion {
  public:
    SaveAnswer ask(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace tavrel::ui
