#pragma once
// The toolkit's own texts (the file chooser, the print dialog, the buttons
// of a message box) in the user's language, from the translations Qt ships
// (Debian: qt6-translations-l10n). The program's own texts are Italian
// whatever the language.

class QLocale;

namespace tavrel::startup {

/// Installs on the application the toolkit's translation for the first of
/// `locale`'s languages (QLocale::uiLanguages) that has one, from the folder
/// of Qt's translations (QLibraryInfo::TranslationsPath). Returns whether one
/// was installed; when none exists (English, or a language Qt has none for)
/// nothing is installed and the toolkit speaks its built-in English. Needs
/// the application, which owns the translation.
bool installToolkitTranslation(const QLocale& locale);

}  // namespace tavrel::startup
