#include "startup/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <optional>

#include "assets/assets.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/window_font.h"
#include "runtime_surface/window_style.h"
#include "settings/settings_files.h"
#include "startup/identity.h"
#include "startup/version.h"
#include "texts/catalogue.h"
#include "translations/language.h"

namespace tavrel::startup {

namespace {

/// The first run's message, after the settings files' fault: the data
/// folder (%1) could not be used either.
constexpr texts::Text kDataFolderUnusable =
    TAVREL_TEXT("Startup", "Non è stato possibile usare neppure la cartella dei dati %1.");
/// Its last line.
constexpr texts::Text kDefaultsThisSession =
    TAVREL_TEXT("Startup", "Per questa sessione Tavrel usa le impostazioni predefinite.");

}  // namespace

void setUpApplication() {
    QApplication::setApplicationName(applicationTitle());
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionString));
    QApplication::setWindowIcon(assets::programIcon());
    QApplication::setFont(ui::defaultApplicationFont());
    ui::installWindowStyle();
}

MainWindowFactory::MainWindowFactory(const planet::OrvennaServices& services,
                                     const InformazioniServices& informazioniServices)
    : services_(services), informazioniServices_(informazioniServices) {}

MainWindowFactory::~MainWindowFactory() {
    delete orvenna_.data();
}

QWidget* MainWindowFactory::showOrvenna() {
    if (orvenna_ == nullptr) {
        orvenna_ = new planet::Orvenna(services_);
        QObject::connect(orvenna_, &planet::Orvenna::informazioniRequested, orvenna_, [this] {
            const QString folder = services_.settings == nullptr
                                       ? QString()
                                       : services_.settings->folder().absolutePath();
            showInformazioni(informazioni_, informazioniServices_, orvenna_, folder);
        });
        orvenna_->load();
    }
    orvenna_->show();
    return orvenna_;
}

translations::Language commandLineLanguage(const QDir& workingDirectory,
                                           const QString& dataFolder) {
    std::optional<translations::Language> remembered =
        translations::rememberedLanguage(workingDirectory);
    if (!remembered && !dataFolder.isEmpty()) {
        remembered = translations::rememberedLanguage(QDir(dataFolder));
    }
    return translations::chosenLanguage(translations::messagesLocaleName(), remembered);
}

SettingsPlace settingsFolderFor(const QDir& workingDirectory, const QString& fallback) {
    // Settings already there, in any spelling the settings library accepts.
    const settings::SettingsFolder present(workingDirectory);
    for (const QString& path :
         {present.impostazioniPath(), present.colorePath(), present.sceltaOraPath()}) {
        if (QFileInfo::exists(path)) return {workingDirectory, {}};
    }
    // Writability is asked of the folder itself: a probe file would leave a
    // trace where nothing may be written.
    const QFileInfo folder(workingDirectory.absolutePath());
    if (folder.isDir() && folder.isWritable()) return {workingDirectory, {}};
    if (fallback.isEmpty()) return {workingDirectory, {}};
    QDir data(fallback);
    if (!data.exists() && !QDir().mkpath(fallback)) return {workingDirectory, fallback};
    return {data, {}};
}

SettingsPlace dataFolderPlace(const QString& dataFolder, const QDir& workingDirectory) {
    if (dataFolder.isEmpty()) return settingsFolderFor(workingDirectory, {});
    QDir().mkpath(dataFolder);
    return {QDir(dataFolder), {}};
}

QString prepareSettings(const settings::SettingsFolder& folder, const SettingsPlace& place,
                        bool summerTimeNow) {
    const settings::WriteResult created = folder.createMissing(summerTimeNow);
    if (created.ok) return {};
    QString message = created.message;
    if (!place.unusableFallback.isEmpty()) {
        message +=
            u'\n' + runtime_surface::shown(kDataFolderUnusable)
                        .arg(QDir::toNativeSeparators(QDir(place.unusableFallback).absolutePath()));
    }
    return message + u'\n' + runtime_surface::shown(kDefaultsThisSession);
}

}  // namespace tavrel::startup
