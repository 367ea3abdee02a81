#pragma once
// The one QApplication the widget tests need, created on first use (the
// tests run under the offscreen platform).

#include <QApplication>

namespace tavrel::test {

inline void ensureApplication() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "tavrel_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

}  // namespace tavrel::test
