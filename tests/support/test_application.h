#pragma once
// The application object of a whole test program: made at the first call and
// destroyed when the tests end rather than at exit, after the toolkit's own
// statics (the pointing device that mouse events create would outlive it
// otherwise); and the deferred deletions of closed windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStyleFactory>
#include <memory>

namespace tavrel::test {

class ApplicationEnvironment final : public ::testing::Environment {
  public:
    /// The application, made at the first call; `fusion` puts it under the
    /// Fusion style, set once while it lives.
    static QApplication& application(bool fusion) {
        if (!app_) {
            static int argc = 1;
            static char name[] = "tavrel_tests";
            static char* argv[] = {name, nullptr};
            app_ = std::make_unique<QApplication>(argc, argv);
        }
        if (fusion && !fusion_) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            fusion_ = true;
        }
        return *app_;
    }
    void TearDown() override {
        app_.reset();
        fusion_ = false;
    }

  private:
    static inline std::unique_ptr<QApplication> app_;
    static inline bool fusion_ = false;
};

[[maybe_unused]] inline const ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

/// The application under the platform's own style.
inline QApplication& application() {
    return ApplicationEnvironment::application(false);
}

/// The application under the Fusion style, the same on every machine.
inline QApplication& fusionApplication() {
    return ApplicationEnvironment::application(true);
}

/// Runs the deletions queued by closed windows (WA_DeleteOnClose).
inline void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tavrel::test
