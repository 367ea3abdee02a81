// The program's entry: the application with its identity, icon and default
// font; the settings folder (the working directory) with its first-run
// files; the services the windows use; and the splash window, whose load
// loads and shows the main window.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "assets/assets.h"
#include "planet_view/orvenna.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "settings/settings_files.h"
#include "startup/config_store.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "startup/identity.h"
#include "startup/version.h"
#include "startup/window_style.h"

int main(int argc, char* argv[]) {
    using namespace tavrel;

    QApplication application(argc, argv);
    QApplication::setApplicationName(startup::applicationTitle());
    QApplication::setApplicationVersion(QString::fromLatin1(startup::kVersionString));
    QApplication::setWindowIcon(assets::programIcon());
    QApplication::setFont(startup::defaultApplicationFont());

    ui::SystemClock clock;
    ui::MessageBoxSink messages;
    ui::DefaultPrinterProvider printers;
    settings::SettingsFolder settingsFolder(QDir::current());
    const std::unique_ptr<startup::ConfigurationStore> store = startup::systemConfigurationStore();
    startup::ProcessLauncher launcher;
    const startup::InformazioniServices informazioniServices{store.get(), &launcher, &messages};

    // First run: the settings files the main window's load reads.
    const bool summerTimeNow = QDateTime::currentDateTime().isDaylightTime();
    const settings::WriteResult created = settingsFolder.createMissing(summerTimeNow);
    if (!created.ok) messages.warn(nullptr, startup::applicationTitle(), created.message);

    QPointer<planet::Orvenna> orvenna;
    QPointer<startup::frmInformazioni> informazioni;
    const auto showOrvenna = [&]() -> QWidget* {
        if (orvenna == nullptr) {
            orvenna = new planet::Orvenna(
                planet::OrvennaServices{&settingsFolder, &clock, &messages, &printers});
            QObject::connect(orvenna, &planet::Orvenna::informazioniRequested, orvenna, [&] {
                startup::showInformazioni(informazioni, informazioniServices, orvenna);
            });
            orvenna->load();
        }
        orvenna->show();
        return orvenna;
    };

    startup::frmSplash splash(showOrvenna);
    splash.load();
    splash.show();

    const int status = QApplication::exec();
    delete orvenna;  // with the About window it owns, before the services go
    return status;
}
