#pragma once
// English for the tests of the settings dialogs, the satellite window and
// tavrel-events: a table of both languages, the program's language
// installed while a guard lives (ScopedLanguage), and the Italian source
// texts that English replaces, by the catalogue's ItalianSources
// (catalogue_files.h: a text shown under English that is one of them was
// left untranslated).
// Link `english_other_catalogue`.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/catalogue_files.h"
#include "tests/support/scoped_language.h"

namespace tavrel::test {

/// A language the tests run a window in.
using Language = translations::Language;

inline const char* languageName(Language language) {
    return language == Language::Italian ? "Italian" : "English";
}

/// The name of a test of a table of languages: "Italian", "English".
inline std::string languageTestName(const ::testing::TestParamInfo<Language>& language) {
    return languageName(language.param);
}

/// Both languages, for INSTANTIATE_TEST_SUITE_P.
inline auto bothLanguages() {
    return ::testing::Values(Language::Italian, Language::English);
}

/// The program's language for its lifetime: the English catalogue as the
/// start installs it, or nothing for Italian. Needs the application.
class ShownLanguage {
  public:
    explicit ShownLanguage(Language language) {
        if (language == Language::English) english_.emplace(Language::English);
    }

  private:
    std::optional<ScopedLanguage> english_;
};

/// Whether `shown` is, whole, an Italian text that English replaces (the
/// catalogue's ItalianSources: placeholders match any text).
inline bool isUntranslatedItalian(const QString& shown) {
    static const ItalianSources sources;
    return !sources.sourceOf(shown).isEmpty();
}

/// The texts `window` shows: its title, and each control's caption (a
/// label's text, a button's caption, else its accessible name) and tooltip.
inline std::vector<QString> visibleTexts(const QWidget& window) {
    std::vector<QString> texts{window.windowTitle()};
    for (const QWidget* child : window.findChildren<const QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            texts.push_back(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            texts.push_back(button->text());
        } else {
            texts.push_back(child->accessibleName());
        }
        texts.push_back(child->toolTip());
    }
    return texts;
}

/// Fails for each of `texts` that is Italian left untranslated.
inline void expectNoUntranslatedItalian(const std::vector<QString>& texts) {
    for (const QString& text : texts) {
        EXPECT_FALSE(isUntranslatedItalian(text)) << "untranslated: " << text.toStdString();
    }
}

}  // namespace tavrel::test
