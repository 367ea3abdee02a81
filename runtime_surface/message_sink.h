#pragma once
// Where the program tells the user that something went wrong (a settings
// file that cannot be read or written, a printer that refuses). Tests record
// the messages instead of showing boxes.

#include <QString>

class QWidget;

namespace tavrel::ui {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    /// One warning with a single OK button; `title` is the window title.
    virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
    /// One piece of information with a single OK button (a warning where
    /// the sink shows no other kind).
    virtual void inform(QWidget* parent, const QString& title, const QString& text) {
        warn(parent, title, text);
    }
};

/// Shows a modal QMessageBox.
class MessageBoxSink final : public MessageSink {
  public:
    void warn(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace tavrel::ui
