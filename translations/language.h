#pragma once
// The language the program speaks. Italian is the designed language and the
// source of every text; English is the one catalogue there is. By default
// the user's locale decides (it_* Italian; C and POSIX, the locale of no
// language, the designed Italian; every other language English, the
// closest there is); a choice made in the menu "Lingua / Language" is
// remembered in "Lingua.txt" of the settings folder and wins over the
// locale.

#include <QDir>
#include <QString>
#include <optional>

#include "runtime_surface/atomic_write.h"

namespace tavrel::translations {

enum class Language { Italian, English };

/// The exact name of the file that remembers the choice.
inline constexpr char kLinguaName[] = "Lingua.txt";

/// The language of a POSIX locale name ("it_IT.UTF-8", "en_GB", "de_DE@euro",
/// "C.UTF-8", "POSIX"): its language part, before any territory, codeset or
/// modifier. "it" is Italian; "C", "POSIX" and an empty name (no locale set)
/// are the designed Italian; every other language is English.
Language languageOfLocale(const QString& localeName);

/// The locale that names the language of messages, as POSIX reads it:
/// LC_ALL, else LC_MESSAGES, else LANG, the first one set and not empty;
/// where none is, the system's locale as Qt reads it (QLocale::system()).
QString messagesLocaleName();

/// The language remembered in "Lingua.txt" of `folder` (any spelling of the
/// name, its first settings::kReadLimit bytes): "it" or "en", alone on its
/// line (blanks and a line end around it are allowed). None when the file is
/// missing, cannot be read or holds anything else: then the locale decides.
std::optional<Language> rememberedLanguage(const QDir& folder);

/// Makes "Lingua.txt" of `folder` hold `language` ("it" or "en" and a line
/// end), through the one atomic write.
ui::FileWriteResult rememberLanguage(const QDir& folder, Language language);

/// The language spoken: the remembered one when there is one, else the
/// locale's.
Language chosenLanguage(const QString& localeName, std::optional<Language> remembered);

/// The language spoken at a start whose settings live in `folder`: the
/// remembered choice, else the messages locale's.
Language startLanguage(const QDir& folder);

}  // namespace tavrel::translations
