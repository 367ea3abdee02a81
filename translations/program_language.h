#pragma once
// Installs the language the program speaks on the application: the
// program's English catalogue (tavrel_en.qm, joined at build time from
// translations/en/*.ts and embedded in the program) and the toolkit's own
// texts (the file chooser, the print dialog, the buttons of a message box)
// from the translations Qt ships (Debian: qt6-translations-l10n). Italian
// needs no catalogue of the program: its texts are written in Italian.

#include <QString>

#include "texts/catalogue.h"
#include "translations/language.h"

class QLocale;

namespace tavrel::translations {

/// The resource path of the English catalogue embedded in the program.
inline constexpr char kEnglishCatalogue[] = ":/translations/tavrel_en.qm";

/// Installs on the application the toolkit's translation for the first of
/// `locale`'s languages (QLocale::uiLanguages) that has one, from the folder
/// of Qt's translations (QLibraryInfo::TranslationsPath). Returns whether one
/// was installed; when none exists (English, or a language Qt has none for)
/// nothing is installed and the toolkit speaks its built-in English. Needs
/// the application, which owns the translation.
bool installToolkitTranslation(const QLocale& locale);

/// Installs `language` for the whole program: English, the program's
/// catalogue and the toolkit's English; Italian, no catalogue of the
/// program and the toolkit's Italian, except where the system's locale
/// (`system`) is Italian already or is C/POSIX, where the toolkit follows
/// that locale as it always has (an Italian locale of any territory; no
/// translation for C). Returns whether the program's catalogue, when it
/// needs one, could be installed. Needs the application, which owns the
/// catalogues. What an earlier call installed is removed first.
bool installProgramLanguage(Language language, const QLocale& system);
/// The same with QLocale::system().
bool installProgramLanguage(Language language);

/// `text` in `language`, whatever language is installed: its source for
/// Italian, the embedded catalogue's translation for English (the source
/// where it has none). For a message said in a language not yet spoken,
/// such as the one just chosen in the menu.
QString textIn(Language language, texts::Text text);

/// Removes what installProgramLanguage installed: every text is then the
/// designed Italian and the toolkit's its built-in English.
void removeProgramLanguage();

/// The language spoken: English while installProgramLanguage's English
/// catalogue is installed, else the designed Italian.
Language installedLanguage();

}  // namespace tavrel::translations
