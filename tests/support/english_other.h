#pragma once
// English for the tests of the settings dialogs, the satellite window and
// tavrel-events: a table of both languages, the program's language
// installed while a guard lives (ScopedLanguage), and the Italian source
// texts that English replaces, read from the Linguist file of these parts
// (a text shown under English that is one of them was left untranslated).
// Link `english_other_catalogue`.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <optional>
#include <set>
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

/// Every Italian source text of the catalogue whose English differs from
/// it: shown under English, it is Italian left untranslated.
inline const std::set<QString>& italianReplacedByEnglish() {
    static const std::set<QString> replaced = [] {
        std::set<QString> texts;
        for (const CatalogueEntry& entry : entriesOf(QStringLiteral(TAVREL_OTHER_EN_TS))) {
            if (entry.translation != entry.source) texts.insert(entry.source);
        }
        return texts;
    }();
    return replaced;
}

/// Whether `shown` is, whole, an Italian text that English replaces. The
/// markers of the sentences with numbers are matched as any text.
inline bool isUntranslatedItalian(const QString& shown) {
    for (const QString& italian : italianReplacedByEnglish()) {
        if (italian == shown) return true;
        if (!italian.contains(QLatin1Char('%'))) continue;
        // "Eclisse di %1": every fixed piece in its order.
        QString pattern = QRegularExpression::escape(italian);
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".*"));
        if (QRegularExpression(QRegularExpression::anchoredPattern(pattern))
                .match(shown)
                .hasMatch())
            return true;
    }
    return false;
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
