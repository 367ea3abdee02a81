/*
 * Settles which language to speak at a start and stores the user's choice. startLanguage joins the
 * steps: the environment gives a locale name, the settings folder may give a remembered word, and
 * chosenLanguage lets the word win. A word that cannot be read or recognised counts as no choice,
 * so a start still gets a language.
 */
#include "translations/language.h"

#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>
#include <QtGlobal>

#include "settings/settings_files.h"

namespace tavrel::translations {

namespace {

constexpr char kItalianCode[] = "it";
constexpr char kEnglishCode[] = "en";

}  // namespace

Language languageOfLocale(const QString& localeName) {
    // language[_territory][.codeset][@modifier]
    const qsizetype end = localeName.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    // "de_DE@euro" is cut at index 2 to "de"; "POSIX" has no separator, gives -1 and is taken
    // whole.
    const QString language = end < 0 ? localeName : localeName.left(end);
    if (language.isEmpty() || language == QLatin1String("C") ||
        language == QLatin1String("POSIX") ||
        language.compare(QLatin1String(kItalianCode), Qt::CaseInsensitive) == 0) {
        return Language::Italian;
    }
    return Language::English;
}

QString messagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(variable);
        // A variable that is set but empty counts as unset, so an empty LC_ALL lets LC_MESSAGES
        // decide.
        if (!value.isEmpty()) return value;
    }
    return QLocale::system().name();
}

std::optional<Language> rememberedLanguage(const QDir& folder) {
    const std::optional<QByteArray> bytes = settings::SettingsFolder(folder).bytesOf(kLinguaName);
    if (!bytes) return std::nullopt;
    const QByteArray word = bytes->trimmed();
    // Case matters here, unlike in languageOfLocale: "it\r\n" is accepted after trimming, "IT" is
    // not.
    if (word == kItalianCode) return Language::Italian;
    if (word == kEnglishCode) return Language::English;
    return std::nullopt;
}

ui::FileWriteResult rememberLanguage(const QDir& folder, Language language) {
    const QByteArray record =
        QByteArray(language == Language::Italian ? kItalianCode : kEnglishCode) + '\n';
    return ui::writeFileAtomically(folder.filePath(QString::fromLatin1(kLinguaName)), record);
}

Language chosenLanguage(const QString& localeName, std::optional<Language> remembered) {
    return remembered ? *remembered : languageOfLocale(localeName);
}

Language startLanguage(const QDir& folder) {
    return chosenLanguage(messagesLocaleName(), rememberedLanguage(folder));
}

}  // namespace tavrel::translations
