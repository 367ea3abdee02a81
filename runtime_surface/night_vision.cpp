#include "runtime_surface/night_vision.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace tavrel::ui {

namespace {

/// Turns every pixel of the window it is set on into its night colour.
class RedFilter final : public QGraphicsEffect {
  public:
    using QGraphicsEffect::QGraphicsEffect;

  protected:
    void draw(QPainter* painter) override {
        // In device pixels, as the toolkit's own colour effects draw, so
        // that the picture is not scaled on the way.
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
        if (source.isNull()) return;
        // What the window leaves transparent (its own ground) turns black.
        QImage image = source.toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::transform(row, row + image.width(), row, &NightVision::nightColour);
        }
        const QTransform world = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawImage(offset, image);
        painter->setWorldTransform(world);
    }
};

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

}  // namespace

NightVision::NightVision(QObject* parent) : QObject(parent) {}

NightVision::~NightVision() {
    setEnabled(false);
}

QRgb NightVision::nightColour(QRgb pixel) {
    // In thousandths: the brightest component, which keeps a blue or green
    // caption readable on black, and the luminance, which keeps the
    // satellites' colours apart from each other and the sky.
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int brightest = 1000 * std::max({r, g, b});
    const int luminance = 299 * r + 587 * g + 114 * b;
    return qRgb((brightest + luminance) * 3 / 8000, 0, 0);
}

QPalette NightVision::nightPalette() {
    const QColor ground(0, 0, 0);
    const QColor text(255, 255, 255);
    const QColor button(56, 56, 56);
    const QColor box(28, 28, 28);
    QPalette night(text, button, QColor(96, 96, 96), QColor(24, 24, 24), QColor(40, 40, 40), text,
                   text, box, ground);
    night.setColor(QPalette::AlternateBase, box);
    night.setColor(QPalette::ToolTipBase, ground);
    night.setColor(QPalette::ToolTipText, text);
    night.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    night.setColor(QPalette::Highlight, QColor(128, 128, 128));
    night.setColor(QPalette::HighlightedText, ground);
    night.setColor(QPalette::Link, text);
    night.setColor(QPalette::LinkVisited, text);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        night.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    }
    return night;
}

void NightVision::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        toolTipsBefore_ = QToolTip::palette();
        QToolTip::setPalette(nightPalette());
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) dress(window);
        }
    } else {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
        for (Dressed& dressed : dressed_) undress(dressed);
        dressed_.clear();
        QToolTip::setPalette(toolTipsBefore_);
    }
}

bool NightVision::eventFilter(QObject* watched, QEvent* event) {
    // Each window as it is shown, before it is first painted.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) dress(widget);
    }
    return false;
}

void NightVision::dress(QWidget* window) {
    std::erase_if(dressed_, [](const Dressed& d) { return d.window.isNull(); });
    for (const Dressed& d : dressed_) {
        if (d.window == window) return;
    }
    if (window->graphicsEffect() != nullptr) return;  // a window with an effect of its own
    dressed_.push_back(Dressed{window, window->palette()});
    window->setPalette(nightPalette());
    window->setGraphicsEffect(new RedFilter(window));
}

void NightVision::undress(Dressed& dressed) {
    QWidget* window = dressed.window.data();
    if (window == nullptr) return;
    if (dynamic_cast<RedFilter*>(window->graphicsEffect()) != nullptr) {
        window->setGraphicsEffect(nullptr);  // deletes it
    }
    // The palette as it was, but for the colours the window has set itself
    // since (a sky colour, say), which it keeps.
    const QPalette night = nightPalette();
    const QPalette now = window->palette();
    QPalette restored = dressed.before;
    for (const QPalette::ColorGroup group : kGroups) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (now.color(group, role) != night.color(group, role)) {
                restored.setColor(group, role, now.color(group, role));
            }
        }
    }
    window->setPalette(restored);
}

}  // namespace tavrel::ui
