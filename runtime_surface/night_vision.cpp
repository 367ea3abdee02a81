#include "runtime_surface/night_vision.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QToolTip>
#include <QVariant>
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

/// The property a caption keeps its designed colour in, to show it again by
/// day and at night.
constexpr char kDesignedCaption[] = "tavrelDesignedCaption";
/// The properties a framed box keeps its designed frame in.
constexpr char kDesignedFrame[] = "tavrelDesignedFrame";
constexpr char kDesignedFrameWidth[] = "tavrelDesignedFrameWidth";
/// The night's frame: one pixel.
constexpr int kNightFrameWidth = 1;
/// The property a colour sample keeps its designed colour in.
constexpr char kDesignedSwatch[] = "tavrelDesignedSwatch";
/// The band a colour sample shows its colour in at night, in pixels.
constexpr int kNightSwatchBand = 12;

/// Sets `sheet` on `control`, keeping the font it has: a style sheet set
/// again gives the control the application's font in place of the one its
/// window passed on.
void setSheet(QWidget& control, const QString& sheet) {
    const QFont font = control.font();
    control.setStyleSheet(sheet);
    if (control.font() != font) control.setFont(font);
}

/// A colour as a style sheet writes it, "rgb(230, 120, 0)".
QString sheetColour(const QColor& c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

void paintCaption(QWidget& control, const QColor& colour) {
    // Only these two roles are the control's own: the others still follow
    // its window's palette when that changes.
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control.setPalette(palette);
}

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
    return qRgb((brightest + luminance) / 2000, 0, 0);
}

bool NightVision::isNight(const QWidget& control) {
    const QWidget* window = control.window();
    return window != nullptr && dynamic_cast<RedFilter*>(window->graphicsEffect()) != nullptr;
}

QColor NightVision::nightMark(NightMark mark) {
    // Grey levels, which the red filter keeps: white text is red 255; the
    // grounds stay dark enough for 3:1 under the dimmest night text (216).
    switch (mark) {
        case NightMark::Caption:
        case NightMark::StrongText:
        case NightMark::Rim:
            return {255, 255, 255};
        case NightMark::MarkedGround:
            return {64, 64, 64};
        case NightMark::HeadingGround:
        case NightMark::Face:
            return {40, 40, 40};
        case NightMark::Frame:
            return {96, 96, 96};
    }
    return {255, 255, 255};
}

QColor NightVision::markColour(const QWidget& control, NightMark mark, const QColor& designed) {
    return isNight(control) ? nightMark(mark) : designed;
}

void NightVision::showCaption(QWidget& control, const QColor& designed) {
    control.setProperty(kDesignedCaption, designed);
    paintCaption(control, markColour(control, NightMark::Caption, designed));
}

void NightVision::showFrame(QWidget& box, const QColor& designed, int width) {
    box.setProperty(kDesignedFrame, designed);
    box.setProperty(kDesignedFrameWidth, width);
    if (!designed.isValid()) {
        setSheet(box, QString());
        return;
    }
    const QString kind = QString::fromLatin1(box.metaObject()->className());
    if (!isNight(box)) {
        setSheet(box, QStringLiteral("%1 { border: %2px solid %3; }")
                          .arg(kind)
                          .arg(width)
                          .arg(sheetColour(designed)));
        return;
    }
    // A style sheet's box takes no ground from a palette set later: the
    // night's, stated.
    const QPalette night = nightPalette();
    setSheet(box, QStringLiteral("%1 { border: %2px solid %3; background-color: %4; color: %5; }")
                      .arg(kind)
                      .arg(kNightFrameWidth)
                      .arg(sheetColour(nightMark(NightMark::Frame)),
                           sheetColour(night.color(QPalette::Base)),
                           sheetColour(night.color(QPalette::Text))));
}

void NightVision::showSwatch(QWidget& control, const QColor& designed) {
    control.setProperty(kDesignedSwatch, designed);
    const QString kind = QString::fromLatin1(control.metaObject()->className());
    if (!isNight(control)) {
        setSheet(control,
                 QStringLiteral("%1 { background-color: %2; }").arg(kind, sheetColour(designed)));
        return;
    }
    // At night the colour in a band at the left, the caption bright on the
    // night's ground beside it.
    const QPalette night = nightPalette();
    setSheet(control,
             QStringLiteral("%1 { background-color: %2; color: %3; border-left: %4px solid %5; }")
                 .arg(kind, sheetColour(night.color(QPalette::Window)),
                      sheetColour(night.color(QPalette::WindowText)))
                 .arg(kNightSwatchBand)
                 .arg(sheetColour(designed)));
}

void NightVision::showMarks(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QVariant caption = control->property(kDesignedCaption);
        if (caption.isValid()) showCaption(*control, caption.value<QColor>());
        const QVariant swatch = control->property(kDesignedSwatch);
        if (swatch.isValid()) showSwatch(*control, swatch.value<QColor>());
        const QVariant frame = control->property(kDesignedFrame);
        if (frame.isValid()) {
            // Set again, the style sheet also takes the window's palette of
            // the hour for the box's ground.
            showFrame(*control, frame.value<QColor>(),
                      control->property(kDesignedFrameWidth).toInt());
        }
    }
}

QPalette NightVision::nightPalette() {
    // Grey levels, which the red filter keeps. White text is red 255 and
    // the dimmed text 216, at least 3:1 on every ground (button 40, box 24,
    // selection 72).
    const QColor ground(0, 0, 0);
    const QColor text(255, 255, 255);
    const QColor dimmed(216, 216, 216);
    const QColor button(40, 40, 40);
    const QColor box(24, 24, 24);
    QPalette night(text, button, QColor(96, 96, 96), QColor(16, 16, 16), QColor(32, 32, 32), text,
                   text, box, ground);
    night.setColor(QPalette::AlternateBase, box);
    night.setColor(QPalette::ToolTipBase, ground);
    night.setColor(QPalette::ToolTipText, text);
    night.setColor(QPalette::PlaceholderText, dimmed);
    night.setColor(QPalette::Highlight, QColor(72, 72, 72));
    night.setColor(QPalette::HighlightedText, text);
    night.setColor(QPalette::Link, text);
    night.setColor(QPalette::LinkVisited, text);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        night.setColor(QPalette::Disabled, role, dimmed);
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
    // The filter first: a window that asks for its marks' colours as its
    // palette changes finds itself at night.
    window->setGraphicsEffect(new RedFilter(window));
    window->setPalette(nightPalette());
    showMarks(*window);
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
    // Last: a style sheet takes the palette the window has when it is set.
    showMarks(*window);
}

}  // namespace tavrel::ui
