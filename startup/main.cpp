// The program's entry: the application with its identity, icon and default
// font; the settings folder (the working directory, or the user's data
// folder when the working directory cannot hold them) with its first-run
// files, or the built-in defaults when they cannot be created; the services
// the windows use; and the splash window, whose load loads and shows the
// main window.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <memory>

#include "planet_view/orvenna.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/save_question.h"
#include "settings/settings_files.h"
#include "startup/config_store.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "startup/identity.h"
#include "startup/program.h"

int main(int argc, char* argv[]) {
    using namespace tavrel;

    QApplication application(argc, argv);
    startup::setUpApplication();

    ui::SystemClock clock;
    ui::MessageBoxSink messages;
    ui::MessageBoxSaveQuestion question;
    ui::DefaultPrinterProvider printers;
    const startup::SettingsPlace place = startup::settingsFolderFor(
        QDir::current(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    settings::SettingsFolder settingsFolder(place.folder);
    const std::unique_ptr<startup::ConfigurationStore> store = startup::systemConfigurationStore();
    startup::ProcessLauncher launcher;
    const startup::InformazioniServices informazioniServices{store.get(), &launcher, &messages};

    // First run: the settings files the main window's load reads, or the
    // built-in defaults for this run when they cannot be created.
    const bool summerTimeNow = QDateTime::currentDateTime().isDaylightTime();
    const QString firstRun = startup::prepareSettings(settingsFolder, place, summerTimeNow);
    if (!firstRun.isEmpty()) messages.warn(nullptr, startup::applicationTitle(), firstRun);

    planet::OrvennaServices services{&settingsFolder, &clock, &messages, &printers};
    services.question = &question;
    startup::MainWindowFactory mainWindow(services, informazioniServices);
    startup::frmSplash splash([&mainWindow] { return mainWindow.showOrvenna(); });
    splash.load();
    splash.show();

    // The main window and the windows it owns go with `mainWindow`, before
    // the services.
    return QApplication::exec();
}
