#pragma once
// Esc pressed in a window as the user presses it: in the active window.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

#include "tests/support/test_application.h"

namespace tavrel::test {

/// Makes `window` the active window and presses Esc in `receiver` (the
/// window itself unless a control of it is given), as where the user types.
inline void pressEscape(QWidget& window, QWidget* receiver = nullptr) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(receiver != nullptr ? receiver : &window, Qt::Key_Escape);
}

/// Whether Esc pressed in `window` closed it: it is gone (a window deleted
/// when closed) or hidden, the deferred deletions run.
inline bool escapeCloses(QWidget& window) {
    const QPointer<QWidget> held = &window;
    pressEscape(window);
    runDeferredDeletes();
    const QWidget* after = held.data();
    return after == nullptr || !after->isVisible();
}

}  // namespace tavrel::test
