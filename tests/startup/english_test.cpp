// The start-up windows and messages in English: the splash, the About
// window, the help and the refused argument of the command line, and the
// first run's message; no Italian text of the catalogue left in them. And
// the whole program as it starts, every window open: the scan that finds
// the designed Italian in each of them finds none under English.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes.h"
#include "night_events/frm_eventi.h"
#include "planet_view/orvenna.h"
#include "rare_events/frm_rari.h"
#include "settings/settings_files.h"
#include "startup/command_line.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "startup/program.h"
#include "tests/support/doubles.h"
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

/// The program as the start makes it (the splash, then the factory's main
/// window), in a settings folder of its own, with every window opened from
/// the main window's menus and keys: the satellites, the observer and
/// colour dialogs, the guide, About, the night's events for three nights
/// from 6 December 2026 in Universal Time (mutual events among them, the
/// night's frame shown) and the rare sights of 2026, both computed.
class WholeProgram {
  public:
    WholeProgram() {
        EXPECT_TRUE(dir_.isValid());
        write(settings::kImpostazioniName, "65,12,30,45,0,64\r\n");
        write(settings::kColoreName, "255,0,0,1\r\n");
        write(settings::kSceltaOraName, "0\r\n");
        folder_ = std::make_unique<settings::SettingsFolder>(QDir(dir_.path()));
        factory_ = std::make_unique<MainWindowFactory>(
            planet::OrvennaServices{folder_.get(), &clock_, &messages_, &printers_},
            InformazioniServices{&store_, &launcher_, &messages_});
    }

    /// Every window, by its designed name, each once opened.
    std::vector<std::pair<QString, QWidget*>> openEveryWindow() {
        std::vector<std::pair<QString, QWidget*>> windows;
        splash_ = std::make_unique<frmSplash>([this] { return factory_->showOrvenna(); });
        splash_->load();
        windows.emplace_back(QStringLiteral("frmSplash"), splash_.get());
        auto* orvenna = qobject_cast<planet::Orvenna*>(factory_->showOrvenna());
        if (orvenna == nullptr) {
            ADD_FAILURE() << "no main window";
            return windows;
        }
        orvenna->findChild<QRadioButton*>(QStringLiteral("TU"))->click();
        windows.emplace_back(QStringLiteral("Orvenna"), orvenna);
        for (const char* item :
             {"mSatelliti", "mCoordinate", "mColori", "mInformazioni", "mEventi", "mRari"}) {
            auto* action = orvenna->findChild<QAction*>(QString::fromLatin1(item));
            if (action == nullptr) ADD_FAILURE() << "no menu item " << item;
            if (action != nullptr) action->trigger();
        }
        // The guide's key, F1.
        if (auto* f1 = orvenna->findChild<QShortcut*>(QStringLiteral("tastoAiuto")))
            emit f1->activated();
        for (const char* name : {"frmSatelliti", "Coordinate", "Colore", "frmInformazioni",
                                 "frmAiuto", "frmEventi", "frmRari"}) {
            QWidget* window = orvenna->findChild<QWidget*>(QString::fromLatin1(name));
            if (window == nullptr) ADD_FAILURE() << "not opened: " << name;
            if (window != nullptr) windows.emplace_back(QString::fromLatin1(name), window);
        }
        computeEvents(*orvenna);
        return windows;
    }

    const test::RecordingSink& messages() const { return messages_; }

  private:
    void write(const char* name, const QByteArray& bytes) {
        QFile file(QDir(dir_.path()).filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name;
    }

    /// The events' three nights and the rare sights' year, waited for.
    static void computeEvents(const QWidget& orvenna) {
        auto* eventi = orvenna.findChild<planet::frmEventi*>();
        auto* rari = orvenna.findChild<rare::frmRari*>();
        if (eventi == nullptr || rari == nullptr) return;
        eventi->findChild<QCheckBox*>(QStringLiteral("Cornice"))->click();
        eventi->findChild<QSpinBox*>(QStringLiteral("Notti"))->setValue(3);
        for (const char* year : {"DalAnno", "AlAnno"})
            rari->findChild<QSpinBox*>(QString::fromLatin1(year))->setValue(2026);
        rari->findChild<QPushButton*>(QStringLiteral("Cerca"))->click();
        constexpr int kLongestWaitMs = 120000;
        QElapsedTimer waited;
        waited.start();
        while ((eventi->computing() || rari->searching()) && waited.elapsed() < kLongestWaitMs)
            QApplication::processEvents();
        EXPECT_FALSE(eventi->computing() || rari->searching()) << "not computed in time";
    }

    QTemporaryDir dir_;
    std::unique_ptr<settings::SettingsFolder> folder_;
    // Noon of 6 December 2026, UT: the main window's boxes, the night the
    // events window opens on.
    test::FixedClock clock_{QDateTime(QDate(2026, 12, 6), QTime(12, 0), QTimeZone::utc())};
    test::RecordingSink messages_;
    test::NoPrinters printers_;
    testing::FakeStore store_;
    testing::FakeLauncher launcher_;
    std::unique_ptr<MainWindowFactory> factory_;
    std::unique_ptr<frmSplash> splash_;
};

/// The texts of `window` that are an Italian source text of the catalogue,
/// as "object what: \"text\" is the Italian \"source\"".
std::vector<std::string> italianIn(const QWidget& window) {
    static const test::ItalianSources sources;
    std::vector<std::string> found;
    for (const test::ShownText& shown : test::shownTexts(window)) {
        const QString source = sources.sourceOf(shown.text);
        if (!source.isEmpty())
            found.push_back((shown.where + QStringLiteral(": \"") + shown.text +
                             QStringLiteral("\" is the Italian \"") + source + u'"')
                                .toStdString());
    }
    return found;
}

// Every window the program opens, scanned in each language: in the designed
// Italian the scan finds the Italian of every window (so it reached each
// one and its computed rows), under English it finds none, naming the
// window and the control of each text left.
TEST(English, EveryWindowOfTheWholeProgramSpeaksTheLanguageChosen) {
    const struct {
        const char* name;
        std::optional<Language> language;
    } cases[] = {{"the designed Italian", std::nullopt}, {"English", Language::English}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<test::ScopedLanguage> language;
        if (c.language) language.emplace(*c.language);
        WholeProgram program;
        const auto windows = program.openEveryWindow();
        EXPECT_EQ(windows.size(), 9U);
        for (const auto& [name, window] : windows) {
            const std::vector<std::string> italian = italianIn(*window);
            if (!c.language) {
                EXPECT_FALSE(italian.empty()) << name.toStdString() << ": no Italian found";
                if (name == QStringLiteral("frmEventi")) {
                    // The nights' mutual events were among the rows scanned.
                    EXPECT_TRUE(std::any_of(italian.begin(), italian.end(), [](const auto& t) {
                        return t.find(" occulta ") != std::string::npos;
                    }));
                }
                continue;
            }
            for (const std::string& text : italian)
                ADD_FAILURE() << name.toStdString() << ", " << text;
        }
        for (const auto& message : program.messages().messages)
            ADD_FAILURE() << "a message: " << message.title.toStdString() << ": "
                          << message.text.toStdString();
    }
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
