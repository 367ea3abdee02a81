#pragma once
// The About window `frmInformazioni`: the title, the version, an author and
// contact line, the folder that keeps the settings, and the "Sistema" button that starts the
// system's information tool. Modeless, fixed size 5730 x 3555 twips, centred on the screen, no
// minimize or maximize button; owned by the main window, so kept out of the task bar. It is
// discarded when closed.

#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

namespace tavrel::ui {
class MessageSink;
}

namespace tavrel::startup {

class ConfigurationStore;
class ProgramLauncher;

/// What the window needs from the outside world; none is owned and all must
/// outlive the window.
struct InformazioniServices {
    const ConfigurationStore* store = nullptr;  ///< where the information tool is recorded
    ProgramLauncher* launcher = nullptr;        ///< file test and program start
    ui::MessageSink* messages = nullptr;        ///< the "not available" message
};

class frmInformazioni : public QDialog {
    Q_OBJECT
  public:
    explicit frmInformazioni(const InformazioniServices& services, QWidget* parent = nullptr);

    /// The window's load: the caption becomes "Informazioni su " and the
    /// title, `lblVersion` the version text, `lblTitle` the title;
    /// `lblCartella` names the settings folder; centred on the screen.
    void load();

    /// The folder that keeps the settings files, which the load names in
    /// `lblCartella`; none (the default): the label stays empty.
    void setSettingsFolder(const QString& folder) { settingsFolder_ = folder; }

    /// Opens the window: runs the load when the window is not open (the
    /// first time, and again after every close), shows it and brings it to
    /// the front.
    void present();

    /// The system's information tool, or the message that it is not available.
    void StartSysInfo();

  protected:
    /// Esc presses `cmdOK`, the cancel button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void showSettingsFolder();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    InformazioniServices services_;
    QString settingsFolder_;

    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblCartella = nullptr;
    QWidget* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

/// The main window's "I&nformazioni": creates the About window in `window`
/// (owned by `parent`), naming `settingsFolder`, when there is none, because
/// it was never opened or was closed since, and opens it.
void showInformazioni(QPointer<frmInformazioni>& window, const InformazioniServices& services,
                      QWidget* parent, const QString& settingsFolder = {});

}  // namespace tavrel::startup
