#include "translations/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tavrel::translations {

namespace {

/// The object name of the translations installProgramLanguage installs, so
/// that removeProgramLanguage finds them among the application's children.
constexpr char kInstalledName[] = "tavrel-language";

bool install(QTranslator* translation, bool loaded) {
    if (!loaded || !QCoreApplication::installTranslator(translation)) {
        delete translation;
        return false;
    }
    return true;
}

QTranslator* newTranslation(const char* name) {
    auto* translation = new QTranslator(QCoreApplication::instance());
    if (name != nullptr) translation->setObjectName(QString::fromLatin1(name));
    return translation;
}

bool installToolkit(const QLocale& locale, const char* name) {
    QTranslator* translation = newTranslation(name);
    // "qtbase_it.qm" and the like: the widgets', the dialogs' and the print
    // support's texts.
    return install(translation,
                   translation->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

/// The toolkit's language for `language` on a system of locale `system`.
QLocale toolkitLocale(Language language, const QLocale& system) {
    if (language == Language::English) return {QLocale::English, QLocale::UnitedKingdom};
    if (system.language() == QLocale::Italian || system.language() == QLocale::C) return system;
    return {QLocale::Italian, QLocale::Italy};
}

}  // namespace

bool installToolkitTranslation(const QLocale& locale) {
    return installToolkit(locale, nullptr);
}

bool installProgramLanguage(Language language, const QLocale& system) {
    removeProgramLanguage();
    installToolkit(toolkitLocale(language, system), kInstalledName);
    if (language == Language::Italian) return true;
    QTranslator* catalogue = newTranslation(kInstalledName);
    return install(catalogue, catalogue->load(QString::fromLatin1(kEnglishCatalogue)));
}

bool installProgramLanguage(Language language) {
    return installProgramLanguage(language, QLocale::system());
}

void removeProgramLanguage() {
    const QString name = QString::fromLatin1(kInstalledName);
    for (QTranslator* translation : QCoreApplication::instance()->findChildren<QTranslator*>(
             name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translation);
        delete translation;
    }
}

}  // namespace tavrel::translations
