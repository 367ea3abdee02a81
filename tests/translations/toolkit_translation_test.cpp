// The toolkit's own dialogs speak the user's language where Qt has a
// translation for it, and English where it has none.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <optional>

#include "tests/support/test_application.h"
#include "translations/program_language.h"

namespace tavrel::translations {
namespace {

/// The texts a user reads in the toolkit's file chooser: its labels and its
/// buttons.
QStringList fileDialogTexts() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button :
         dialog.findChildren<QDialogButtonBox*>().value(0)->buttons())
        texts << button->text();
    return texts;
}

/// Removes the translations installed by a test.
void removeTranslations() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(ToolkitTranslation, TheFileChooserSpeaksTheUsersLanguageOrEnglish) {
    test::application();
    const QStringList english{"Look in:", "File &name:", "Files of type:", "&Save", "Cancel"};
    const QStringList italian{"Cerca in:", "&Nome del file:", "File di tipo:", "&Salva", "Annulla"};
    struct Row {
        const char* name;
        QLocale locale;
        std::optional<bool> installed;  // none: Qt's empty English file may or may not load
        QStringList shown;
    };
    const Row rows[] = {
        {"Italian", QLocale(QLocale::Italian, QLocale::Italy), true, italian},
        {"Italian of Switzerland: the language's translation",
         QLocale(QLocale::Italian, QLocale::Switzerland), true, italian},
        {"English: the built-in texts", QLocale(QLocale::English, QLocale::UnitedStates),
         std::nullopt, english},
        {"a language Qt has no translation for", QLocale(QLocale::Esperanto), false, english},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        removeTranslations();
        const bool installed = installToolkitTranslation(r.locale);
        if (r.installed) {
            EXPECT_EQ(installed, *r.installed);
        }
        EXPECT_EQ(fileDialogTexts(), r.shown);
    }
    removeTranslations();
}

// The toolkit speaks the program's language; under C or an Italian locale
// the designed Italian leaves it as the locale has it (no translation for C).
TEST(ToolkitTranslation, FollowsTheProgramsLanguage) {
    test::application();
    const QStringList english{"Look in:", "File &name:", "Files of type:", "&Save", "Cancel"};
    const QStringList italian{"Cerca in:", "&Nome del file:", "File di tipo:", "&Salva", "Annulla"};
    struct Row {
        const char* name;
        Language language;
        QLocale system;
        QStringList shown;
    };
    const Row rows[] = {
        {"Italian on an Italian system", Language::Italian,
         QLocale(QLocale::Italian, QLocale::Switzerland), italian},
        {"Italian chosen on an English system", Language::Italian,
         QLocale(QLocale::English, QLocale::UnitedStates), italian},
        {"Italian on the C locale: as it always was", Language::Italian, QLocale::c(), english},
        {"English chosen on an Italian system", Language::English,
         QLocale(QLocale::Italian, QLocale::Italy), english},
        {"English on a German system", Language::English,
         QLocale(QLocale::German, QLocale::Germany), english},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(installProgramLanguage(r.language, r.system));
        EXPECT_EQ(fileDialogTexts(), r.shown);
        EXPECT_EQ(installedLanguage(), r.language);
    }
    removeProgramLanguage();
    EXPECT_EQ(fileDialogTexts(), english);
    EXPECT_EQ(installedLanguage(), Language::Italian);
}

}  // namespace
}  // namespace tavrel::translations
