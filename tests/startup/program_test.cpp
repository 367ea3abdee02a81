// The main-window factory the splash window's load calls: one main window,
// loaded once, its "I&nformazioni" wired to the About window, and deleted
// with the factory.

#include <gtest/gtest.h>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "fakes.h"
#include "planet_view/orvenna.h"
#include "settings/settings_files.h"
#include "startup/frm_informazioni.h"
#include "startup/program.h"
#include "tests/support/doubles.h"
#include "tests/support/unprivileged_scope.h"

namespace tavrel::startup {
namespace {

using testing::FakeLauncher;
using testing::FakeStore;
using testing::RecordingSink;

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
    std::unique_ptr<MainWindowFactory> factory_;
};

TEST_F(MainWindowFactoryTest, FirstCallCreatesAndLoadsTheMainWindowLaterCallsOnlyShowIt) {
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
}

TEST_F(MainWindowFactoryTest, TheMainWindowGoesWithTheFactory) {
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
    QFile upper(root.filePath(QStringLiteral("shared/IMP.TXT")));
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.write("105,12,29,41,54,69\r\n");
    upper.close();
    const QString shared = root.filePath(QStringLiteral("shared"));
    const QString fallback = root.filePath(QStringLiteral("data/Tavrel"));
    ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    QString chosen;
    {
        const test::UnprivilegedScope user(root);
        if (!user.active()) GTEST_SKIP() << "running as root and could not take a user's identity";
        chosen = settingsFolderFor(QDir(shared), fallback).absolutePath();
    }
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
        const QDir chosen = settingsFolderFor(QDir(c.working), fallback);
        EXPECT_EQ(chosen.absolutePath(), QDir(c.expected).absolutePath());
        EXPECT_TRUE(chosen.exists());
    }
}

}  // namespace
}  // namespace tavrel::startup
