// The start-up windows and messages in English: the splash, the About
// window, the help and the refused argument of the command line, and the
// first run's message; no Italian text of the catalogue left in them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "fakes.h"
#include "settings/settings_files.h"
#include "startup/command_line.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "startup/program.h"
#include "tests/support/scoped_language.h"
#include "tests/support/shown_texts.h"

namespace tavrel::startup {
namespace {

using translations::Language;

QString textOf(const QWidget& window, const char* name) {
    if (const auto* label = window.findChild<const QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (const auto* button = window.findChild<const QPushButton*>(QString::fromLatin1(name)))
        return button->text();
    ADD_FAILURE() << "no control named " << name;
    return {};
}

TEST(English, TheSplashSpeaksEnglish) {
    const test::ScopedLanguage english(Language::English);
    frmSplash splash([]() -> QWidget* { return nullptr; });
    EXPECT_EQ(textOf(splash, "lblProductName"), QStringLiteral("Product")) << "before its load";
    splash.load();
    EXPECT_EQ(textOf(splash, "lblProductName"), QStringLiteral("Tavrel"));
    EXPECT_EQ(textOf(splash, "lblVersion"), QStringLiteral("Version 10.0.23"));
    EXPECT_EQ(textOf(splash, "lblCredits"),
              QStringLiteral("Ephemerides of Jupiter and its satellites"));
    test::expectNoItalianLeft(splash);
}

// The scan is not blind: in the designed Italian it finds the texts the
// catalogue translates, a placeholder filled or not, and passes over the
// names and the texts that read the same in English.
TEST(English, TheScanFindsTheDesignedItalian) {
    frmSplash splash([]() -> QWidget* { return nullptr; });
    splash.load();
    const test::ItalianSources sources;
    std::map<std::string, std::string> found;
    for (const test::ShownText& shown : test::shownTexts(splash)) {
        const QString source = sources.sourceOf(shown.text);
        if (!source.isEmpty()) found[shown.text.toStdString()] = source.toStdString();
    }
    EXPECT_EQ(found, (std::map<std::string, std::string>{
                         {"Versione 10.0.23", "Versione %1"},
                         {"Effemeridi di Tavrel e dei suoi satelliti",
                          "Effemeridi di Tavrel e dei suoi satelliti"},
                     }));
    EXPECT_EQ(sources.sourceOf(QStringLiteral("&Sistema")), QStringLiteral("Sistema"))
        << "an accelerator is not read";
    EXPECT_EQ(sources.sourceOf(QStringLiteral("OK")), QString()) << "the same in English";
    EXPECT_EQ(sources.sourceOf(QStringLiteral("Sistema solare")), QString()) << "whole texts only";
}

TEST(English, TheAboutWindowSpeaksEnglish) {
    const test::ScopedLanguage english(Language::English);
    testing::FakeStore store;
    testing::FakeLauncher launcher;
    testing::RecordingSink sink;
    frmInformazioni window({&store, &launcher, &sink});
    window.setSettingsFolder(QStringLiteral("/home/observer/.local/share/Tavrel"));
    window.load();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("About Tavrel"));
    EXPECT_EQ(textOf(window, "lblVersion"), QStringLiteral("Version 10.0.23"));
    EXPECT_EQ(textOf(window, "lblDescription"), QStringLiteral("Made by the Tavrel team."));
    EXPECT_EQ(textOf(window, "lblCartella"),
              QStringLiteral("Settings in /home/observer/.local/share/Tavrel"));
    EXPECT_EQ(textOf(window, "cmdOK"), QStringLiteral("OK"));
    EXPECT_EQ(textOf(window, "cmdSysInfo"), QStringLiteral("System"));
    test::expectNoItalianLeft(window);
    EXPECT_EQ(sysInfoUnavailableMessage(),
              QStringLiteral("System information is not available at this time"));
}

TEST(English, TheCommandLineAnswersInEnglish) {
    const test::ScopedLanguage english(Language::English);
    const QString help = helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: tavrel [--data-folder]\n")))
        << help.toStdString();
    EXPECT_TRUE(help.endsWith(QStringLiteral("Full guide: man tavrel\n"))) << help.toStdString();
    for (const char* option : {"--data-folder", "-h, --help", "--version", "~/.local/share/Tavrel"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    const CommandLine refused = readCommandLine({QStringLiteral("tavrel"), QStringLiteral("-x")});
    EXPECT_EQ(refused.error, QStringLiteral("tavrel: unrecognised argument: \"-x\"\n"
                                            "For the list of options: tavrel --help\n"));
}

TEST(English, TheFirstRunSaysInEnglishThatTheDefaultsServe) {
    const test::ScopedLanguage english(Language::English);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    // A plain file where the data folder's parent should be.
    QFile share(root.filePath(QStringLiteral("share")));
    ASSERT_TRUE(share.open(QIODevice::WriteOnly));
    share.close();
    const QString dataFolder = root.filePath(QStringLiteral("share/Tavrel"));
    const SettingsPlace place{QDir(dataFolder), dataFolder};
    const QString message = prepareSettings(settings::SettingsFolder(place.folder), place, false);
    EXPECT_TRUE(message.endsWith(QStringLiteral("\nThe data folder ") +
                                 QDir::toNativeSeparators(dataFolder) +
                                 QStringLiteral(" could not be used either.\n"
                                                "For this session Tavrel uses the default "
                                                "settings.")))
        << message.toStdString();
}

TEST(CommandLineLanguage, TheWorkingFolderFirstThenTheDataFolderThenTheLocale) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("work")) && root.mkdir(QStringLiteral("data")));
    const QDir work(root.filePath(QStringLiteral("work")));
    const QString data = root.filePath(QStringLiteral("data"));
    // The tests run under the C locale: the designed Italian.
    EXPECT_EQ(commandLineLanguage(work, data), Language::Italian);
    ASSERT_TRUE(translations::rememberLanguage(QDir(data), Language::English).ok);
    EXPECT_EQ(commandLineLanguage(work, data), Language::English);
    EXPECT_EQ(commandLineLanguage(work, QString()), Language::Italian) << "no data folder named";
    ASSERT_TRUE(translations::rememberLanguage(work, Language::Italian).ok);
    EXPECT_EQ(commandLineLanguage(work, data), Language::Italian);
    EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"data", "work"}))
        << "nothing created";
}

}  // namespace
}  // namespace tavrel::startup
