#pragma once
// The application object the dialog tests need, under the Fusion style, the
// deferred deletion a closed window waits for, and the fixture of a test of
// one dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

#include "settings/settings_files.h"
#include "tests/settings/test_support.h"
#include "tests/support/test_application.h"

namespace tavrel::settings::test {

inline QApplication& guiApplication() {
    return ::tavrel::test::application();
}

using ::tavrel::test::runDeferredDeletes;

/// A test of the dialog `Dialog` under the Fusion style: an empty settings
/// folder, a recorder of the warnings, and the dialog that openWindow() opens
/// as the main window does (Dialog::open), closed after the test.
template <typename Dialog>
class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        guiApplication();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        ASSERT_TRUE(folder.valid());
    }
    void TearDown() override {
        delete window.data();
        runDeferredDeletes();
    }

    Dialog& openWindow() {
        Dialog::open(window, settings, messages);
        return *window;
    }

    TempFolder folder;
    SettingsFolder settings = folder.settings();
    RecordingSink messages;
    QPointer<Dialog> window;
};

}  // namespace tavrel::settings::test
