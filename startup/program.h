#pragma once
// The program's start as its entry wires it, shared with the start-up
// benchmark so that what is timed is what the user starts: the application's
// identity and font, and the main window made on demand, as the splash
// window's load asks for it.

#include <QDir>
#include <QPointer>
#include <QString>

#include "planet_view/orvenna.h"
#include "settings/settings_files.h"
#include "startup/frm_informazioni.h"
#include "translations/language.h"

class QWidget;

namespace tavrel::startup {

/// The application's name, version, window icon and default font. Needs the
/// QApplication. The window icon is set here only: every window shows the
/// application's. The language is installed once the settings folder is
/// known (translations::installProgramLanguage).
void setUpApplication();

/// The language of what the command line answers before the settings
/// folder is chosen (--help, an unknown argument): the choice remembered in
/// `workingDirectory`, else in `dataFolder` (the user's data folder for
/// the program; empty when the system names none), else the locale's.
/// Nothing is created.
translations::Language commandLineLanguage(const QDir& workingDirectory, const QString& dataFolder);

/// Where the settings files are kept, and what was tried to get there.
struct SettingsPlace {
    QDir folder;
    /// The user's data folder when it was needed (the working directory
    /// cannot hold the settings) but could not be made; empty otherwise.
    QString unusableFallback;
};

/// The folder that keeps the settings files: the working directory, as the
/// desktop or the shell sets it (normally the home folder), when it already
/// holds settings or a file can be written there; otherwise `fallback` (the
/// user's data folder for the program), created when missing, so that a
/// launcher starting the program in a folder it may not write (such as "/")
/// never loses the user's settings. When the data folder cannot be made
/// either, the working directory, with the data folder noted as unusable.
SettingsPlace settingsFolderFor(const QDir& workingDirectory, const QString& fallback);

/// The folder that keeps the settings files when the program is started
/// from its desktop entry (--data-folder): `dataFolder`, the user's data
/// folder for the program, created with its parents when missing. When it
/// cannot be made it is still the place: the first run then says that the
/// files cannot be created there and why, and the defaults serve the run.
/// An empty `dataFolder` (the system names none) falls back to
/// settingsFolderFor(workingDirectory, "").
SettingsPlace dataFolderPlace(const QString& dataFolder, const QDir& workingDirectory);

/// The first run in `place`: the settings files that are missing are created
/// with their first-run contents (SettingsFolder::createMissing, `folder`
/// being the folder of `place`). When they cannot be, the built-in defaults
/// are used in memory for this run and the one message to show is returned:
/// which files, where the program tried and why, then that it goes on with
/// the defaults. Empty when nothing needs saying.
QString prepareSettings(const settings::SettingsFolder& folder, const SettingsPlace& place,
                        bool summerTimeNow);

/// The first showOrvenna() creates `Orvenna` with its services, wires its
/// "I&nformazioni" to the About window (which names the settings folder of
/// the services) and runs its load (the settings, the
/// clock's instant and the first `Meridiano`); every call shows it.
class MainWindowFactory {
  public:
    /// The services are not owned; they must outlive the factory.
    MainWindowFactory(const planet::OrvennaServices& services,
                      const InformazioniServices& informazioniServices);
    /// Deletes the main window, with the windows it owns (the About window,
    /// the satellite window, the dialogs), before the services go.
    ~MainWindowFactory();
    MainWindowFactory(const MainWindowFactory&) = delete;
    MainWindowFactory& operator=(const MainWindowFactory&) = delete;

    /// Creates and loads the main window when there is none, shows it and
    /// returns it: the splash window's `showMainWindow`.
    QWidget* showOrvenna();

    /// The main window, or nullptr before the first showOrvenna().
    planet::Orvenna* orvenna() const { return orvenna_.data(); }

  private:
    planet::OrvennaServices services_;
    InformazioniServices informazioniServices_;
    QPointer<planet::Orvenna> orvenna_;
    QPointer<frmInformazioni> informazioni_;
};

}  // namespace tavrel::startup
