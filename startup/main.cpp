// The program's entry: the command line (--help and --version answered
// before any window, an unknown argument refused); the application with its
// identity, icon and default font; the settings folder (the user's data
// folder with --data-folder, as the desktop entry starts the program;
// otherwise the working directory, or the user's data folder when the
// working directory cannot hold them) with its first-run
// files, or the built-in defaults when they cannot be created; the services
// the windows use; and the splash window, whose load loads and shows the
// main window.

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "planet_view/orvenna.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/save_question.h"
#include "settings/settings_files.h"
#include "startup/command_line.h"
#include "startup/config_store.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "startup/identity.h"
#include "startup/program.h"
#include "translations/language.h"
#include "translations/program_language.h"

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

/// The arguments as given, before the toolkit takes out its own.
QStringList givenArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace tavrel;

    // --help and --version need no display: answered before the toolkit
    // starts.
    const startup::CommandLine given = startup::readCommandLine(givenArguments(argc, argv));
    if (given.request == startup::StartRequest::Help) {
        // In the user's language: Qt Core's translation, still no display.
        const QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(startup::applicationTitle());
        translations::installProgramLanguage(startup::commandLineLanguage(
            QDir::current(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        print(stdout, startup::helpText());
        return 0;
    }
    if (given.request == startup::StartRequest::Version) {
        print(stdout, startup::versionLine());
        return 0;
    }

    QApplication application(argc, argv);
    // The data folder is named after the application (set again, with the
    // rest of its identity, by setUpApplication).
    QApplication::setApplicationName(startup::applicationTitle());
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // What is left once the toolkit has taken its own options.
    const startup::CommandLine line = startup::readCommandLine(QApplication::arguments());
    if (line.request == startup::StartRequest::UsageError) {
        // Told in the user's language: read again once it is installed.
        translations::installProgramLanguage(
            startup::commandLineLanguage(QDir::current(), dataFolder));
        print(stderr, startup::readCommandLine(QApplication::arguments()).error);
        return startup::kExitUsage;
    }
    startup::setUpApplication();

    ui::SystemClock clock;
    ui::MessageBoxSink messages;
    ui::MessageBoxSaveQuestion question;
    ui::DefaultPrinterProvider printers;
    const startup::SettingsPlace place =
        line.dataFolder ? startup::dataFolderPlace(dataFolder, QDir::current())
                        : startup::settingsFolderFor(QDir::current(), dataFolder);
    settings::SettingsFolder settingsFolder(place.folder);
    // The language, before any window: the remembered choice of the
    // settings folder, else the locale.
    translations::installProgramLanguage(translations::startLanguage(place.folder));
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
