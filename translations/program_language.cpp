/*
 * Installs and removes the translators that make the application speak a language. The
 * application's own children are the record of what is installed: translators get fixed object
 * names, and installed() finds them by these, so no separate state can fall out of step. The
 * functions that install, remove or look up therefore need the application object to exist; textIn
 * works on a translator of its own.
 */
#include "translations/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tavrel::translations {

namespace {

/// The object names of the translations installProgramLanguage installs,
/// so that removeProgramLanguage and installedLanguage find them among the
/// application's children: the toolkit's and the program's catalogue.
constexpr char kInstalledName[] = "tavrel-toolkit-language";
constexpr char kCatalogueName[] = "tavrel-catalogue";

QList<QTranslator*> installed(const char* name) {
    return QCoreApplication::instance()->findChildren<QTranslator*>(QString::fromLatin1(name),
                                                                    Qt::FindDirectChildrenOnly);
}

// Takes charge of the translator: on failure it is deleted, so the caller must not use the pointer
// afterwards, and no dead child is left for installed() to find.
bool install(QTranslator* translation, bool loaded) {
    if (!loaded || !QCoreApplication::installTranslator(translation)) {
        delete translation;
        return false;
    }
    return true;
}

QTranslator* newTranslation(const char* name) {
    auto* translation = new QTranslator(QCoreApplication::instance());
    // Without a name the translator is out of removeProgramLanguage's reach and stays until the
    // application goes, as with installToolkitTranslation.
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
    // With Italian spoken, a system of it_CH keeps its own locale, while de_DE is replaced by
    // it_IT; otherwise German buttons would appear among Italian texts.
    if (system.language() == QLocale::Italian || system.language() == QLocale::C) return system;
    return {QLocale::Italian, QLocale::Italy};
}

}  // namespace

bool installToolkitTranslation(const QLocale& locale) {
    return installToolkit(locale, nullptr);
}

bool installProgramLanguage(Language language, const QLocale& system) {
    // Needed for a change from English to Italian too: that path installs no catalogue, so the old
    // one would go on translating and installedLanguage would still say English.
    removeProgramLanguage();
    // The result is not passed on, since a missing toolkit translation leaves the program's own
    // texts unaffected.
    installToolkit(toolkitLocale(language, system), kInstalledName);
    if (language == Language::Italian) return true;
    QTranslator* catalogue = newTranslation(kCatalogueName);
    return install(catalogue, catalogue->load(QString::fromLatin1(kEnglishCatalogue)));
}

bool installProgramLanguage(Language language) {
    return installProgramLanguage(language, QLocale::system());
}

QString textIn(Language language, texts::Text text) {
    QString source = QString::fromUtf8(text.source);
    if (language == Language::Italian) return source;
    // This translator is never installed, so the texts on screen keep their language; the
    // catalogue is loaded anew at each call.
    QTranslator catalogue;
    if (!catalogue.load(QString::fromLatin1(kEnglishCatalogue))) return source;
    const QString translated = catalogue.translate(text.context, text.source);
    return translated.isEmpty() ? source : translated;
}

void removeProgramLanguage() {
    for (const char* name : {kCatalogueName, kInstalledName}) {
        // installed() returns a list of its own, so deleting the children does not disturb the
        // loop.
        for (QTranslator* translation : installed(name)) {
            QCoreApplication::removeTranslator(translation);
            delete translation;
        }
    }
}

Language installedLanguage() {
    // An English catalogue that failed to install was deleted by install(), so this reports
    // Italian then.
    return installed(kCatalogueName).isEmpty() ? Language::Italian : Language::English;
}

}  // namespace tavrel::translations
