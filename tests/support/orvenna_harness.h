#pragma once
// What the tests of the main window and the windows it opens share: the
// doubles of doubles.h, the standard settings files, the controls looked up
// by object name, and fixtures with the application object, the C locale as
// the user's and a temporary settings folder (and the main window itself).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "planet_view/orvenna.h"
#include "settings/settings_files.h"
#include "tests/support/doubles.h"
#include "tests/support/test_application.h"

namespace tavrel::test {

// The standard settings: the spot at 65 degrees of System II, a site at
// 12°30' E, 45°0' N, Delta T 64 s, the spot red, mean time chosen last.
inline const QByteArray kImp = "65,12,30,45,0,64\r\n";
inline const QByteArray kColore = "255,0,0,1\r\n";
inline const QByteArray kIOra = "0\r\n";

/// The child of `window` named `name`; a failure when there is none.
template <typename T>
T* control(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

/// The text of the box `name`: a combo box's current text or a line edit's.
inline QString boxText(const QObject& window, const char* name) {
    if (auto* combo = window.findChild<QComboBox*>(QString::fromUtf8(name))) {
        return combo->currentText();
    }
    const auto* edit = control<QLineEdit>(window, name);
    return edit ? edit->text() : QString();
}

/// Types `text` into the box `name` (a combo box or a line edit).
inline void setBoxText(const QObject& window, const char* name, const QString& text) {
    if (auto* combo = window.findChild<QComboBox*>(QString::fromUtf8(name))) {
        combo->setEditText(text);
    } else if (auto* edit = control<QLineEdit>(window, name)) {
        edit->setText(text);
    }
}

/// The five date and time boxes of the main window as "D/M/Y H:M".
inline QString dateTime(const QObject& window) {
    return boxText(window, "Giorno") + u'/' + boxText(window, "Mese") + u'/' +
           boxText(window, "Anno") + u' ' + boxText(window, "Ore") + u':' +
           boxText(window, "Minuti");
}

/// Clicks the button `name`.
inline void click(const QObject& window, const char* name) {
    if (auto* button = control<QAbstractButton>(window, name)) button->click();
}

/// Chooses the menu item `menuItem`.
inline void trigger(const QObject& window, const char* menuItem) {
    if (auto* action = control<QAction>(window, menuItem)) action->trigger();
}

/// The application object, the C locale as the user's for the test (the
/// user's own given back after it), a temporary settings folder and the
/// services a window takes.
class SettingsFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        application();
        savedLocale_ = QLocale();
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(dir_.isValid());
        folder_ = std::make_unique<settings::SettingsFolder>(QDir(dir_.path()));
    }
    void TearDown() override { QLocale::setDefault(savedLocale_); }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void writeStandardSettings() {
        writeFile(QStringLiteral("Imp.txt"), kImp);
        writeFile(QStringLiteral("Colore.txt"), kColore);
        writeFile(QStringLiteral("IOra.txt"), kIOra);
    }

    QTemporaryDir dir_;
    std::unique_ptr<settings::SettingsFolder> folder_;
    FixedClock clock_;
    RecordingSink sink_;
    QLocale savedLocale_;
};

/// The same with the main window `window_`, built by each test's fixture and
/// closed after each test, and its controls by object name.
class OrvennaWindowTest : public SettingsFolderTest {
  protected:
    void TearDown() override {
        window_.reset();
        SettingsFolderTest::TearDown();
    }

    template <typename T>
    T* control(const char* name) const {
        return test::control<T>(*window_, name);
    }
    QString text(const char* name) const { return boxText(*window_, name); }
    void setText(const char* name, const QString& value) { setBoxText(*window_, name, value); }
    QString dateTime() const { return test::dateTime(*window_); }
    void click(const char* name) { test::click(*window_, name); }

    std::unique_ptr<planet::Orvenna> window_;
};

}  // namespace tavrel::test
