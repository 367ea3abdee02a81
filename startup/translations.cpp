#include "startup/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tavrel::startup {

bool installToolkitTranslation(const QLocale& locale) {
    auto* translation = new QTranslator(QCoreApplication::instance());
    // "qtbase_it.qm" and the like: the widgets', the dialogs' and the print
    // support's texts.
    if (!translation->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translation)) {
        delete translation;
        return false;
    }
    return true;
}

}  // namespace tavrel::startup
