#pragma once
// The application object the dialog tests need, under the Fusion style, and
// the deferred deletion a closed window waits for.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QStyleFactory>

namespace tavrel::settings::test {

inline QApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "settings_dialog_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

/// Runs the deletions queued by closed windows (WA_DeleteOnClose).
inline void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tavrel::settings::test
