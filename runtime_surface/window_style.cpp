#include "runtime_surface/window_style.h"

#include "runtime_surface/night_vision.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>

namespace tavrel::ui {

void setCaptionColour(QWidget& control, const QColor& colour) {
    // By day the colour itself, at night the night's caption colour.
    NightVision::showCaption(control, colour);
}

void centreOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // move() places the frame; its size is known once the window exists,
    // before that it is the client area's.
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

namespace {

/// Centres its window at the window's first show, then removes itself.
class CentreAtFirstShow final : public QObject {
  public:
    explicit CentreAtFirstShow(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            centreOnScreen(window_);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

void centreWhenFirstShown(QWidget& window) {
    new CentreAtFirstShow(window);
}

char userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() != 1 || point.front().unicode() > 0x7F) return '.';
    return static_cast<char>(point.front().toLatin1());
}

}  // namespace tavrel::ui
