// The main-window factory the splash window's load calls: one main window,
// loaded once, its "I&nformazioni" wired to the About window, and deleted
// with the factory.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/assets.h"
#include "fakes.h"
#include "planet_view/orvenna.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/window_font.h"
#include "satellite_window/frm_satelliti.h"
#include "settings/settings_files.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "startup/program.h"
#include "tests/support/doubles.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_contents.h"
#include "tests/support/unprivileged_scope.h"

namespace tavrel::startup {
namespace {

using testing::FakeLauncher;
using testing::FakeStore;
using testing::RecordingSink;

// Tests how the program starts up: the factory that builds the main window, the choice of the
// settings folder, and a first run whose settings files cannot be created. The fixture writes the
// settings files before it builds the factory, whose main window loads from them when first shown.
// The folder tests feed settingsFolderFor with folders that are writable, locked, missing or not
// folders at all. The first-run test passes the chosen place on to prepareSettings, then compares
// what the main window shows with a run that could create its files. Where permissions matter, the
// code runs under a user's identity, because root is not held back by them.
class MainWindowFactoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Summer time chosen last: the load selects "Ora Estiva".
        write(settings::kImpostazioniName, "65,12,30,45,0,64\r\n");
        write(settings::kColoreName, "255,0,0,1\r\n");
        write(settings::kSceltaOraName, "1\r\n");
        folder_ = std::make_unique<settings::SettingsFolder>(QDir(dir_.path()));
        factory_ = std::make_unique<MainWindowFactory>(
            planet::OrvennaServices{folder_.get(), &clock_, &messages_, &printers_},
            InformazioniServices{&store_, &launcher_, &messages_});
    }

    void write(const char* name, const QByteArray& bytes) {
        QFile file(QDir(dir_.path()).filePath(QString::fromLatin1(name)));
        // A failed assertion in this helper leaves only the helper, not SetUp, but the test is
        // still marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    template <typename T>
    static T* control(const QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir dir_;
    std::unique_ptr<settings::SettingsFolder> folder_;
    test::FixedClock clock_;
    RecordingSink messages_;
    test::NoPrinters printers_;
    FakeStore store_;
    FakeLauncher launcher_;
    // Declared last so that it is destroyed first: the main window it owns holds pointers to the
    // folder, clock, sink, printers, store and launcher above.
    std::unique_ptr<MainWindowFactory> factory_;
};

TEST_F(MainWindowFactoryTest, FirstCallCreatesAndLoadsTheMainWindowLaterCallsOnlyShowIt) {
    // Building the factory creates no window; that waits for the first showOrvenna().
    EXPECT_EQ(factory_->orvenna(), nullptr);

    QWidget* shown = factory_->showOrvenna();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, factory_->orvenna());
    EXPECT_TRUE(shown->isVisible());
    // The load ran: the stored reference, the clock's date and a computed view.
    EXPECT_TRUE(control<QRadioButton>(shown, "OE")->isChecked());
    auto* giorno = control<QComboBox>(shown, "Giorno");
    EXPECT_EQ(giorno->currentText(), "7");
    EXPECT_FALSE(control<QLineEdit>(shown, "MC")->text().isEmpty());
    EXPECT_TRUE(messages_.messages.empty());

    // Shown again, hidden or not, it is not loaded again: the boxes keep
    // what the user typed.
    giorno->setEditText(QStringLiteral("12"));
    shown->hide();
    EXPECT_EQ(factory_->showOrvenna(), shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(giorno->currentText(), "12");
}

TEST_F(MainWindowFactoryTest, InformazioniOpensOneAboutWindowOwnedByTheMainWindow) {
    factory_->showOrvenna();
    planet::Orvenna* orvenna = factory_->orvenna();
    ASSERT_NE(orvenna, nullptr);

    emit orvenna->informazioniRequested();
    emit orvenna->informazioniRequested();

    const QList<frmInformazioni*> about = orvenna->findChildren<frmInformazioni*>();
    ASSERT_EQ(about.size(), 1);
    EXPECT_TRUE(about.front()->isVisible());
    EXPECT_EQ(about.front()->windowTitle(), "Informazioni su Tavrel");
    // It names the folder the main window keeps its settings in.
    const auto* folder = about.front()->findChild<QLabel*>(QStringLiteral("lblCartella"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->toolTip(), QDir::toNativeSeparators(QDir(dir_.path()).absolutePath()));
}

TEST_F(MainWindowFactoryTest, EveryWindowOfTheStartShowsTheApplicationsProgramIcon) {
    // The application set up as main() does: no window sets an icon of its
    // own, and each shows the program icon.
    ASSERT_EQ(QApplication::windowIcon().cacheKey(), assets::programIcon().cacheKey());
    frmSplash splash([this] { return factory_->showOrvenna(); });
    // The splash window's load calls the factory, so the main window exists only after this line.
    splash.load();
    planet::Orvenna* orvenna = factory_->orvenna();
    ASSERT_NE(orvenna, nullptr);
    emit orvenna->informazioniRequested();
    const QList<frmInformazioni*> about = orvenna->findChildren<frmInformazioni*>();
    ASSERT_EQ(about.size(), 1);
    ASSERT_NE(orvenna->satelliteWindow(), nullptr);

    const std::pair<const char*, const QWidget*> windows[] = {
        {"frmSplash", &splash},
        {"Orvenna", orvenna},
        {"frmSatelliti", orvenna->satelliteWindow()},
        {"frmInformazioni", about.front()},
    };
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        // Qt returns the application's icon for a window that has none of its own, so a window
        // that set another icon would show a different key.
        EXPECT_EQ(window->windowIcon().cacheKey(), assets::programIcon().cacheKey());
    }
}

TEST_F(MainWindowFactoryTest, TheStartIsUnderTheProgramsStyleAndItsMenusFitTheMainWindow) {
    // The application set up as main() does: its own style beneath the
    // program's, the window font kept.
    const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    ASSERT_NE(style->baseStyle(), nullptr);
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(QApplication::font(), ui::defaultApplicationFont());

    // The menu bar's extension button, whose icon is made when first drawn,
    // stays hidden: every menu of the main window fits its bar.
    frmSplash splash([this] { return factory_->showOrvenna(); });
    splash.load();
    planet::Orvenna* orvenna = factory_->orvenna();
    ASSERT_NE(orvenna, nullptr);
    QCoreApplication::processEvents();
    const QMenuBar* bar = orvenna->menuBar();
    const auto* extension = bar->findChild<QToolButton*>();
    ASSERT_NE(extension, nullptr);
    EXPECT_FALSE(extension->isVisible());
    EXPECT_FALSE(bar->actions().isEmpty());
    for (QAction* menu : bar->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        EXPECT_TRUE(bar->actionGeometry(menu).isValid());
        EXPECT_LE(bar->actionGeometry(menu).right(), bar->width());
    }
}

TEST_F(MainWindowFactoryTest, TheMainWindowGoesWithTheFactory) {
    // A QPointer turns null when its window is deleted, so it can be checked after the factory is
    // gone, when a plain pointer would dangle.
    const QPointer<planet::Orvenna> orvenna =
        qobject_cast<planet::Orvenna*>(factory_->showOrvenna());
    ASSERT_FALSE(orvenna.isNull());
    factory_.reset();
    EXPECT_TRUE(orvenna.isNull());
}

TEST(SettingsFolderFor, AFolderThatCannotBeWrittenKeepsSettingsFoundInAnySpelling) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("shared")));
    // The program writes this name as Imp.txt, so the file is found only if the search ignores
    // case.
    QFile upper(root.filePath(QStringLiteral("shared/IMP.TXT")));
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.write("105,12,29,41,54,69\r\n");
    upper.close();
    const QString shared = root.filePath(QStringLiteral("shared"));
    const QString fallback = root.filePath(QStringLiteral("data/Tavrel"));
    // The folder can be read and entered but not written. Others get the same rights because the
    // code under test may run as a user who does not own the folder.
    ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    QString chosen;
    {
        // Permission bits do not stop root, so the folder would count as writable without this
        // change of identity. It ends with the block, before the permissions are restored.
        const test::UnprivilegedScope user(root);
        if (!user.active()) GTEST_SKIP() << "running as root and could not take a user's identity";
        chosen = settingsFolderFor(QDir(shared), fallback).folder.absolutePath();
    }
    // Gives the write permission back so that the temporary folder can be removed with its
    // contents.
    QFile::setPermissions(shared,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The settings the user already has are the ones to keep using.
    EXPECT_EQ(chosen, QDir(shared).absolutePath());
}

TEST(SettingsFolderFor, TheWorkingDirectoryUnlessItCannotHoldTheSettings) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("home")));
    ASSERT_TRUE(root.mkdir(QStringLiteral("settled")));
    QFile settled(root.filePath(QStringLiteral("settled/IOra.txt")));
    ASSERT_TRUE(settled.open(QIODevice::WriteOnly));
    settled.write("1\r\n");
    settled.close();
    // A path that is a file, not a folder: nothing can be kept there.
    QFile notAFolder(root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString fallback = root.filePath(QStringLiteral("data/Tavrel"));

    struct Case {
        const char* name;
        QString working;
        QString expected;
    };
    const Case cases[] = {
        {"a writable working directory", root.filePath(QStringLiteral("home")),
         root.filePath(QStringLiteral("home"))},
        {"one that already holds settings", root.filePath(QStringLiteral("settled")),
         root.filePath(QStringLiteral("settled"))},
        {"one that is not a folder", root.filePath(QStringLiteral("plain")), fallback},
        {"one that does not exist", root.filePath(QStringLiteral("gone")), fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDir chosen = settingsFolderFor(QDir(c.working), fallback).folder;
        EXPECT_EQ(chosen.absolutePath(), QDir(c.expected).absolutePath());
        // In the last two cases neither data nor data/Tavrel exists beforehand, so the function
        // has to create the whole path and not just name it.
        EXPECT_TRUE(chosen.exists());
    }
}

// Started from the desktop entry (--data-folder), the settings live in the
// user's data folder, made with its parents on first use, whatever the
// working directory holds.
TEST(DataFolderPlace, TheDataFolderMadeWhenMissingOrTheWorkingDirectoryWhenThereIsNone) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("work")) && root.mkpath(QStringLiteral("kept/Tavrel")));
    QFile kept(root.filePath(QStringLiteral("kept/Tavrel/Imp.txt")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("105,12,29,41,54,69\r\n");
    kept.close();
    const QDir work(root.filePath(QStringLiteral("work")));

    struct Case {
        const char* name;
        QString dataFolder;
        QString expected;
    };
    const Case cases[] = {
        {"missing, with its parents", root.filePath(QStringLiteral("home/.local/share/Tavrel")),
         root.filePath(QStringLiteral("home/.local/share/Tavrel"))},
        {"already there, with its settings", root.filePath(QStringLiteral("kept/Tavrel")),
         root.filePath(QStringLiteral("kept/Tavrel"))},
        {"none named by the system", QString(), work.absolutePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsPlace place = dataFolderPlace(c.dataFolder, work);
        EXPECT_EQ(place.folder.absolutePath(), QDir(c.expected).absolutePath());
        EXPECT_TRUE(place.folder.exists());
        EXPECT_TRUE(place.unusableFallback.isEmpty());
    }
    // Nothing was written where the program was started, and what was kept
    // is as it was.
    EXPECT_EQ(test::folderContents(work), (std::map<std::string, std::string>{}));
    EXPECT_EQ(test::folderContents(QDir(root.filePath(QStringLiteral("kept")))),
              (std::map<std::string, std::string>{{"Tavrel", "<folder>"},
                                                  {"Tavrel/Imp.txt", "105,12,29,41,54,69\r\n"}}));
}

// The whole first start from the desktop entry with a scratch home: the
// data folder the system names for the program, its three files created
// there as a first start in the working directory creates them, nothing in
// the working directory.
TEST(DataFolderPlace, TheFirstStartFromTheMenuCreatesTheSettingsInTheDataFolder) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("work")) && root.mkpath(QStringLiteral("reference")));
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("home/.local/share"))));
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (hadDataHome) {
        qputenv("XDG_DATA_HOME", oldDataHome);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(dataFolder, root.filePath(QStringLiteral("home/.local/share/Tavrel")));

    const QDir work(root.filePath(QStringLiteral("work")));
    const SettingsPlace place = dataFolderPlace(dataFolder, work);
    const settings::SettingsFolder folder(place.folder);
    EXPECT_EQ(prepareSettings(folder, place, true), QString());

    const QDir referenceFolder(root.filePath(QStringLiteral("reference")));
    const settings::SettingsFolder reference(referenceFolder);
    ASSERT_EQ(prepareSettings(reference, {referenceFolder, {}}, true), QString());
    const std::map<std::string, std::string> created = test::folderContents(referenceFolder);
    ASSERT_EQ(created.size(), 3U);
    EXPECT_EQ(test::folderContents(QDir(dataFolder)), created);
    EXPECT_EQ(test::folderContents(work), (std::map<std::string, std::string>{}));
}

// A data folder that cannot be made stays the place: the first start says
// where it tried and why, and uses the defaults for the run.
TEST(DataFolderPlace, ADataFolderThatCannotBeMadeIsToldAtTheFirstStart) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("work")));
    // A plain file where the data folder's parent should be.
    QFile share(root.filePath(QStringLiteral("share")));
    ASSERT_TRUE(share.open(QIODevice::WriteOnly));
    share.close();
    const QString dataFolder = root.filePath(QStringLiteral("share/Tavrel"));

    const SettingsPlace place = dataFolderPlace(dataFolder, QDir(root.filePath("work")));
    EXPECT_EQ(place.folder.absolutePath(), dataFolder);
    const settings::SettingsFolder folder(place.folder);
    const QString message = prepareSettings(folder, place, false);
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Impossibile creare i file Imp.txt, Colore.txt e IOra.txt nella cartella ") +
        QDir::toNativeSeparators(dataFolder) + QStringLiteral(": ")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(
        QStringLiteral("\nPer questa sessione Tavrel usa le impostazioni predefinite.")))
        << message.toStdString();
    EXPECT_EQ(test::folderContents(root),
              (std::map<std::string, std::string>{{"share", ""}, {"work", "<folder>"}}));
}

// What the main window shows after its load: every box and label by name,
// and the planet view.
struct Shown {
    // Keyed by object name, so controls that share a name, or have none, share one entry and the
    // last one found stays.
    std::map<std::string, std::string> texts;
    QImage planet;
};

// Builds a main window without the factory and copies its texts and picture out before the window
// is destroyed on return. The clock is fixed, so two calls differ only through the settings they
// load.
Shown loadMainWindow(settings::SettingsFolder& folder, ui::MessageSink& messages) {
    test::FixedClock clock;
    test::NoPrinters printers;
    planet::Orvenna window({&folder, &clock, &messages, &printers});
    window.load();
    Shown shown;
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        shown.texts[box->objectName().toStdString()] = box->currentText().toStdString();
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // An editable combo box contains a line edit of its own; its text is already recorded
        // under the box's name, so it is left out here.
        if (qobject_cast<const QComboBox*>(box->parent()) == nullptr)
            shown.texts[box->objectName().toStdString()] = box->text().toStdString();
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        shown.texts[label->objectName().toStdString()] = label->text().toStdString();
    shown.planet = window.picture().picture();
    return shown;
}

// A first run that cannot create the settings files says once where it
// tried and why, creates nothing, and computes with the built-in site, spot
// and Delta T: what a first run that could create them shows.
TEST(FirstRun, FilesThatCannotBeCreatedAreToldOnceAndTheDefaultsServeTheRun) {
    QTemporaryDir reference;
    ASSERT_TRUE(reference.isValid());
    settings::SettingsFolder created{QDir(reference.path())};
    // The reference run creates the files with their defaults, and an empty text means there is
    // nothing to tell the user.
    ASSERT_EQ(prepareSettings(created, {QDir(reference.path()), {}}, false), QString());
    test::RecordingSink referenceMessages;
    const Shown expected = loadMainWindow(created, referenceMessages);
    ASSERT_TRUE(referenceMessages.messages.empty());
    // Makes sure the reference holds real values: if both runs showed empty boxes, the comparison
    // at the end would pass and prove nothing.
    ASSERT_EQ(expected.texts.at("Longitudine"), "105");

    struct Case {
        const char* name;
        bool fullDisk;        // no room for any file beyond 2 bytes
        bool lockedWorking;   // the working folder may not be written
        bool lockedFallback;  // nor the data folder be made
        const char* cause;
    };
    const Case cases[] = {
        {"a full working folder", true, false, false, "disco pieno"},
        {"an unwritable folder and no usable data folder", false, true, true, "accesso negato"},
    };
    constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther;
    constexpr QFileDevice::Permissions kOwnerAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QDir root(scratch.path());
        ASSERT_TRUE(root.mkdir(QStringLiteral("home")) && root.mkdir(QStringLiteral("locked")));
        const QString home = root.filePath(QStringLiteral("home"));
        // The parent folders do not exist yet and would have to be made inside "locked", so
        // locking that one folder makes the whole fallback unusable.
        const QString fallback = root.filePath(QStringLiteral("locked/data/Tavrel"));
        if (c.lockedWorking) {
            ASSERT_TRUE(QFile::setPermissions(home, kReadOnly));
        }
        if (c.lockedFallback) {
            ASSERT_TRUE(QFile::setPermissions(root.filePath(QStringLiteral("locked")), kReadOnly));
        }

        QString message;
        test::RecordingSink messages;
        Shown shown;
        {
            // Both are optional, so each case sets up only its own obstacle. They end in reverse
            // order: the size limit is lifted first, then the identity is given back.
            std::optional<test::UnprivilegedScope> user;
            if (c.lockedWorking || c.lockedFallback) {
                user.emplace(root);
                ASSERT_TRUE(user->active()) << "could not take a user's identity";
            }
            std::optional<test::FileSizeLimit> full;
            if (c.fullDisk) full.emplace(2);
            const SettingsPlace place = settingsFolderFor(QDir(home), fallback);
            // The working folder stays the choice in both cases: on the full disk it is still
            // writable, and with everything locked there is no better place.
            EXPECT_EQ(place.folder.absolutePath(), QDir(home).absolutePath());
            settings::SettingsFolder folder(place.folder);
            // Same order as in a real start: the files are tried first, and the window then loads
            // from the same folder object, so it must cope with files that are not there.
            message = prepareSettings(folder, place, false);
            shown = loadMainWindow(folder, messages);
        }
        // Restored only after the block has ended, under the original identity, so that the
        // temporary folder can be cleaned up.
        QFile::setPermissions(home, kOwnerAll);
        QFile::setPermissions(root.filePath(QStringLiteral("locked")), kOwnerAll);

        std::string expectedMessage =
            "Impossibile creare i file Imp.txt, Colore.txt e IOra.txt "
            "nella cartella " +
            QDir::toNativeSeparators(home).toStdString() + ": " + c.cause + ".\n";
        // The sentence about the data folder belongs only to the case where that folder was tried
        // and failed; the full disk never leads there.
        if (c.lockedFallback) {
            expectedMessage += "Non è stato possibile usare neppure la cartella dei dati " +
                               QDir::toNativeSeparators(fallback).toStdString() + ".\n";
        }
        expectedMessage += "Per questa sessione Tavrel usa le impostazioni predefinite.";
        EXPECT_EQ(message.toStdString(), expectedMessage);
        // Nothing was created, no temporary left; the window said nothing
        // more and shows what the defaults give.
        EXPECT_EQ(test::folderContents(root), (std::map<std::string, std::string>{
                                                  {"home", "<folder>"}, {"locked", "<folder>"}}));
        // The text after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text.toStdString();
        EXPECT_EQ(shown.texts, expected.texts);
        EXPECT_TRUE(shown.planet == expected.planet) << "the planet view differs";
    }
}

}  // namespace
}  // namespace tavrel::startup
