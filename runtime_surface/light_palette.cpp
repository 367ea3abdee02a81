#include "runtime_surface/light_palette.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace tavrel::ui {

namespace {

void makeLight(QWidget& window) {
    window.setPalette(lightPalette());
}

/// Follows the desktop's palette for its window, lightening it whenever the
/// desktop turns dark.
class LightPaletteKeeper final : public QObject {
  public:
    explicit LightPaletteKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::ApplicationPaletteChange &&
            isDarkPalette(QApplication::palette())) {
            makeLight(window_);
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QPalette lightPalette() {
    QPalette standard = QApplication::style()->standardPalette();
    if (!isDarkPalette(standard)) return standard;
    return QPalette(QColor(240, 240, 240));
}

void keepLightPalette(QWidget& window) {
    if (isDarkPalette(QApplication::palette())) makeLight(window);
    new LightPaletteKeeper(window);
}

}  // namespace tavrel::ui
