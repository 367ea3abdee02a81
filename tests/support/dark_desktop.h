#pragma once
// A dark desktop theme for the length of a test: the application's palette
// as a dark theme gives it, light text on a dark face.

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace tavrel::test {

/// The dark theme's palette.
inline QPalette darkDesktopPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

/// Makes the dark theme the application's palette for the life of the
/// guard; the application must exist.
class DarkDesktop {
  public:
    DarkDesktop() { QApplication::setPalette(darkDesktopPalette()); }
    ~DarkDesktop() { QApplication::setPalette(saved_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

  private:
    QPalette saved_ = QApplication::palette();
};

}  // namespace tavrel::test
