#pragma once
// The program taking no input for a while (the animation's run): an
// application-wide event filter that lives as long as the block.

#include <QObject>
#include <Qt>
#include <vector>

class QEvent;
class QWidget;

namespace tavrel::ui {

/// While it lives, the program's windows show the wait cursor and take no
/// input: the user's mouse, keys, wheel, touch, tablet, gestures, drops and
/// shortcuts are eaten (not queued, so nothing clicked meanwhile acts after
/// the block), and so is the close box of every window but the main one.
/// Closing the main window still goes through, and from then on every
/// window closes (the main window closing the others as the program ends);
/// a modal window opened meanwhile (a message) takes its input. The toolkit
/// delivers a top-level window's close() as it delivers its close box, so
/// before the main window closes the program's own close() of another
/// top-level window is refused too.
/// Everything comes back when it is destroyed, however the work it covers
/// ends (an exception included). Blocks may nest.
///
/// `mainWindow` is the window whose close box still works (none when null).
/// `passingKeys` are keys whose key events (press, release and the shortcut
/// override that precedes a press) still reach their receiver; a shortcut of
/// a menu item or an action stays blocked whatever its key.
class InputBlock final : public QObject {
  public:
    explicit InputBlock(const QWidget* mainWindow, std::vector<Qt::Key> passingKeys = {});
    ~InputBlock() override;
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// A key event of one of the passing keys.
    bool passes(const QEvent* event) const;

    const QWidget* mainWindow_;
    std::vector<Qt::Key> passingKeys_;
    /// A close reached the main window: every close goes through.
    bool mainWindowClosing_ = false;
};

}  // namespace tavrel::ui
