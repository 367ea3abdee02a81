#pragma once
// The splash window `frmSplash`, the first window the program opens.
//
// Its load writes the title and the version into their labels and then has
// the main window loaded and shown; shown after it, the splash stands in
// front of the main window until a key that produces a character is pressed
// or `Frame1` (everything but the thin margin) is clicked. Either closes the
// splash and brings the main window to the front.
//
// No title bar and no buttons on it, a fixed raised border, 7380 x 4245
// twips, centred on the screen, kept out of the task bar, and above the
// other windows while it is open (so that it can always be clicked away).

#include <QFrame>
#include <QPointer>
#include <functional>

class QLabel;

namespace tavrel::startup {

class frmSplash : public QFrame {
    Q_OBJECT
  public:
    /// `showMainWindow` loads the main window when it is not loaded yet,
    /// shows it and returns it (nullptr when there is none).
    explicit frmSplash(std::function<QWidget*()> showMainWindow, QWidget* parent = nullptr);

    /// The window's load: `lblVersion` := the version text, `lblProductName`
    /// := the title, each label sized to its text; then the main window.
    void load();

    /// The main window the load showed, or nullptr.
    QWidget* mainWindow() const { return mainWindow_; }

  protected:
    /// Seen before any control: a key that produces a character closes the
    /// splash.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Clicks on `Frame1` and on the controls it holds.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Frame1_Click();
    /// Closes the splash, then shows the main window in front.
    void dismiss();

    std::function<QWidget*()> showMainWindow_;
    QPointer<QWidget> mainWindow_;

    QFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCredits = nullptr;
};

}  // namespace tavrel::startup
