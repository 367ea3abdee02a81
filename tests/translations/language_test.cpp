// The language the program speaks: the locale's by default, the choice
// remembered in "Lingua.txt" when there is one, and what installing it
// changes in the texts shown.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "runtime_surface/shown_text.h"
#include "tests/support/scoped_language.h"
#include "tests/support/test_application.h"
#include "texts/catalogue.h"
#include "translations/language.h"
#include "translations/program_language.h"

namespace tavrel::translations {
namespace {

using enum Language;

// WriteOnly truncates, so a second call with the same name replaces the earlier content. A failed
// ASSERT leaves only this helper, not the test that called it; the test then goes on without the
// file it expects.
void writeFile(const QDir& folder, const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(LanguageRule, TheLocaleAndTheRememberedChoice) {
    struct Row {
        const char* locale;
        std::optional<Language> remembered;
        Language spoken;
    };
    // Three rules meet in the rows. A remembered language wins over the locale; without one, an
    // Italian locale gives Italian, and so do C, POSIX and an empty name; the other locales give
    // English. For example de_DE@euro alone speaks English, but de_DE with Italian remembered
    // speaks Italian.
    const Row rows[] = {
        {"it_IT.UTF-8", std::nullopt, Italian},
        {"it_CH", std::nullopt, Italian},
        {"en_US.UTF-8", std::nullopt, English},
        {"en_GB", std::nullopt, English},
        {"de_DE@euro", std::nullopt, English},
        {"fr_FR.UTF-8", std::nullopt, English},
        {"C", std::nullopt, Italian},
        {"C.UTF-8", std::nullopt, Italian},
        {"POSIX", std::nullopt, Italian},
        {"", std::nullopt, Italian},
        // A language whose name begins like Italian's is not Italian.
        {"iu_CA", std::nullopt, English},
        {"it_IT.UTF-8", English, English},
        {"C.UTF-8", English, English},
        {"en_US.UTF-8", Italian, Italian},
        {"de_DE", Italian, Italian},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.locale);
        // The locale alone does not tell the rows apart: it_IT.UTF-8 stands once with nothing
        // remembered and once with English, so the failure message needs both traces.
        SCOPED_TRACE(r.remembered ? (*r.remembered == Italian ? "remembered it" : "remembered en")
                                  : "nothing remembered");
        EXPECT_EQ(chosenLanguage(QString::fromLatin1(r.locale), r.remembered), r.spoken);
    }
}

TEST(RememberedLanguage, WrittenThenReadBack) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    EXPECT_EQ(rememberedLanguage(dir), std::nullopt) << "no file: the locale decides";
    // English goes first so that the second pass must overwrite an existing choice; the bytes
    // checked below are therefore Italian's, with nothing left of the earlier "en".
    for (const Language language : {English, Italian}) {
        const ui::FileWriteResult written = rememberLanguage(dir, language);
        ASSERT_TRUE(written.ok) << written.message.toStdString();
        EXPECT_EQ(rememberedLanguage(dir), language);
    }
    // Reading the raw bytes pins the file's name and format, which a round trip through the two
    // functions alone would not notice changing.
    QFile file(dir.filePath(QStringLiteral("Lingua.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("it\n"));
}

TEST(RememberedLanguage, WhatElseTheFileHoldsLeavesTheChoiceToTheLocale) {
    struct Row {
        const char* name;
        // A byte array rather than a C string, since the binary row begins with a zero byte and
        // needs its length of 3 given.
        QByteArray bytes;
        std::optional<Language> read;
    };
    const Row rows[] = {
        {"English with a Windows line end", "en\r\n", English},
        {"Italian without a line end", "it", Italian},
        {"blanks around", "  en \n", English},
        {"empty", "", std::nullopt},
        {"another language", "de\n", std::nullopt},
        {"a language's name", "English\n", std::nullopt},
        {"two words", "en it\n", std::nullopt},
        {"upper case", "EN\n", std::nullopt},
        {"binary", QByteArray("\0\xff\x01", 3), std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new folder for each row keeps one row's file from answering for the next.
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        writeFile(QDir(folder.path()), kLinguaName, r.bytes);
        EXPECT_EQ(rememberedLanguage(QDir(folder.path())), r.read);
    }
}

TEST(RememberedLanguage, AFolderInTheFilesPlaceIsNoChoiceAndIsNotReplaced) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    // A directory of that name stands in for a file that can be neither read nor written; the last
    // check makes sure the failed write left it in place.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Lingua.txt")));
    EXPECT_EQ(rememberedLanguage(dir), std::nullopt);
    EXPECT_FALSE(rememberLanguage(dir, English).ok);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Lingua.txt"))).isDir());
}

TEST(RememberedLanguage, TheStartReadsTheSettingsFolders) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    writeFile(dir, kLinguaName, "en\n");
    EXPECT_EQ(startLanguage(dir), English);
    // Rewriting the same file shows that the choice is read at each call and not kept from the
    // first.
    writeFile(dir, kLinguaName, "it\n");
    EXPECT_EQ(startLanguage(dir), Italian);
}

/// A text the English catalogue holds: the splash window's subtitle.
constexpr texts::Text kSplashSubtitle =
    TAVREL_TEXT("frmSplash", "Effemeridi di Tavrel e dei suoi satelliti");

TEST(ProgramLanguage, EnglishIsInstalledAndRemovedItalianNeedsNoCatalogue) {
    test::application();
    const QString italian = QString::fromUtf8(kSplashSubtitle.source);
    ASSERT_EQ(runtime_surface::shown(kSplashSubtitle), italian);
    {
        const test::ScopedLanguage english(English);
        // The same text is asked for by two routes, shown() and the text() of shownLanguage(), and
        // both must follow the installed language.
        EXPECT_EQ(runtime_surface::shown(kSplashSubtitle),
                  QStringLiteral("Ephemerides of Jupiter and its satellites"));
        EXPECT_EQ(runtime_surface::shownLanguage().text(kSplashSubtitle),
                  "Ephemerides of Jupiter and its satellites");
    }
    EXPECT_EQ(runtime_surface::shown(kSplashSubtitle), italian) << "removed with the guard";
    {
        const test::ScopedLanguage designed(Italian);
        EXPECT_EQ(runtime_surface::shown(kSplashSubtitle), italian);
    }
    // Installed twice, removed once: no catalogue is left behind.
    ASSERT_TRUE(installProgramLanguage(English));
    // The second call has to take the place of the first installation instead of stacking on it;
    // otherwise the single removal would uncover the first one and the text would still be
    // English.
    ASSERT_TRUE(installProgramLanguage(English));
    removeProgramLanguage();
    EXPECT_EQ(runtime_surface::shown(kSplashSubtitle), italian);
}

}  // namespace
}  // namespace tavrel::translations
