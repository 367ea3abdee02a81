#include "runtime_surface/drawing_surface.h"

#include <qdrawutil.h>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QRectF>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime_surface/night_vision.h"
#include "runtime_surface/window_font.h"
#include "texts/number_texts.h"

namespace tavrel::ui {

namespace {

// Shapes are drawn only while their device coordinates stay within this many
// pixels of the inner area: far beyond it they cannot be seen, and the
// rasteriser's fixed-point arithmetic would overflow.
constexpr double kReachPixels = 1.0e6;

bool finite(double a) {
    return std::isfinite(a);
}
bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A double pixel index clamped to [lo, hi] and made an int (no overflow for
// any input, NaN included, which goes to lo).
int clampIndex(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v > hi) return hi;
    return static_cast<int>(v);
}

// Liang-Barsky: clips the segment a-b to `box`; false when nothing is left.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& box) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                         box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

// The pixel indices a stroke of `width` pixels centred on p covers across
// its direction: those whose centres j + 0.5 lie in (p - width/2, p + width/2];
// exactly `width` of them, the middle one (for odd widths) being floor(p).
void acrossRange(double p, int width, double& first, double& last) {
    first = std::floor(p - 0.5 * width - 0.5) + 1.0;
    last = first + width - 1.0;
}

// The pixel indices along a stroke from lo to hi (flat ends): those whose
// centres lie in [lo, hi]; when no centre does, the pixel holding the middle.
void alongRange(double lo, double hi, double& first, double& last) {
    first = std::ceil(lo - 0.5);
    last = std::floor(hi - 0.5);
    if (first > last) first = last = std::floor(0.5 * (lo + hi));
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    takeScreenRatio(false);
    backgroundColour_ = palette().color(QPalette::Button);
    textColour_ = palette().color(QPalette::WindowText);
    font_ = windowFont();
    setFont(font_);
}

// --- properties ---------------------------------------------------------

void DrawingSurface::setBackgroundPicture(const QImage& picture) {
    background_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    blank_ = QImage();
    nightFace_ = false;
    clear();
}

void DrawingSurface::setBackgroundColour(const QColor& colour) {
    const QColor rgb = colour.isValid() ? colour.toRgb() : QColor(0, 0, 0);
    if (rgb != backgroundColour_) {
        backgroundColour_ = rgb;
        blank_ = QImage();
    }
    nightFace_ = false;
    clear();
}

QColor DrawingSurface::backgroundColour() const {
    return backgroundColour_;
}

void DrawingSurface::setBorder(bool on) {
    if (on == border_) return;
    border_ = on;
    fitCanvas();
    requestUpdate();
}

bool DrawingSurface::hasBorder() const {
    return border_;
}

QSize DrawingSurface::innerSize() const {
    const int b = border_ ? 2 * kBorderPixels : 0;
    return {std::max(0, width() - b), std::max(0, height() - b)};
}

void DrawingSurface::setOrientation(ViewOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    requestUpdate();
}

ViewOrientation DrawingSurface::orientation() const {
    return orientation_;
}

void DrawingSurface::setMarkInsets(const QMargins& insets) {
    markInsets_ = insets;
    requestUpdate();
}

void DrawingSurface::setScale(float x1, float y1, float x2, float y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return;
    }
    // The span is taken in double so that two different huge floats never
    // give an infinite or zero span.
    if (static_cast<double>(x2) - static_cast<double>(x1) == 0.0 ||
        static_cast<double>(y2) - static_cast<double>(y1) == 0.0) {
        return;
    }
    scale_ = UserScale{x1, y1, x2, y2};
    scaleSet_ = true;
}

UserScale DrawingSurface::scale() const {
    if (scaleSet_) return scale_;
    const QSize s = innerSize();
    return UserScale{0.0F, 0.0F, static_cast<float>(std::max(1, s.width())),
                     static_cast<float>(std::max(1, s.height()))};
}

void DrawingSurface::setPenWidth(int pixels) {
    penWidth_ = std::clamp(pixels, 1, 1000);
}
int DrawingSurface::penWidth() const {
    return penWidth_;
}
void DrawingSurface::setFillColour(const QColor& colour) {
    fillColour_ = colour;
}
QColor DrawingSurface::fillColour() const {
    return fillColour_;
}
void DrawingSurface::setTextColour(const QColor& colour) {
    textColour_ = colour;
}
QColor DrawingSurface::textColour() const {
    return textColour_;
}
QFont DrawingSurface::textFont() const {
    return font_;
}

double DrawingSurface::currentX() const {
    return curX_;
}
double DrawingSurface::currentY() const {
    return curY_;
}

QPointF DrawingSurface::toPixels(double x, double y) const {
    return scale().toPixels(x, y, innerSize());
}

QPointF DrawingSurface::toDevice(double x, double y) const {
    return scale().toPixels(x, y, canvasSize());
}

QSize DrawingSurface::canvasSize() const {
    const QSize s = innerSize();
    if (ratio_ == 1) return s;
    return {static_cast<int>(std::lround(s.width() * ratio_)),
            static_cast<int>(std::lround(s.height() * ratio_))};
}

int DrawingSurface::devicePenWidth() const {
    if (ratio_ == 1) return penWidth_;
    return std::max(1, static_cast<int>(std::lround(penWidth_ * ratio_)));
}

qreal DrawingSurface::pictureRatio() const {
    return ratio_;
}

void DrawingSurface::takeScreenRatio(bool keepDrawing) {
    const qreal screen = devicePixelRatioF();
    const qreal ratio = std::isfinite(screen) && screen > 0 ? screen : 1;
    if (ratio == ratio_) return;
    ratio_ = ratio;
    blank_ = QImage();
    if (!keepDrawing || canvas_.isNull()) {
        canvas_ = QImage();
        return;
    }
    // What was drawn, scaled to the new size until it is drawn again.
    const QImage drawn = canvas_;
    canvas_ = QImage();
    fitCanvas();
    if (canvas_.isNull()) return;
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(canvas_.rect()), drawn);
}

// --- the retained image -------------------------------------------------

void DrawingSurface::paintBackground(QImage& target) const {
    target.fill(backgroundColour_);
    if (background_.isNull()) return;
    QPainter p(&target);
    if (ratio_ == 1) {
        p.drawImage(0, 0, background_);
        return;
    }
    // The photograph at its natural size in pixels of the widget, scaled
    // smoothly to the device pixels.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, background_.width() * ratio_, background_.height() * ratio_),
                background_);
}

const QImage& DrawingSurface::blank() {
    const QSize s = canvasSize();
    if (blank_.size() != s) {
        blank_ = QImage();
        if (!s.isEmpty()) {
            blank_ = QImage(s, QImage::Format_RGB32);
            paintBackground(blank_);
        }
    }
    return blank_;
}

const QImage& DrawingSurface::borderImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (borderImage_.size() != device || borderImage_.devicePixelRatio() != ratio) {
        borderImage_ = QImage();
        if (!device.isEmpty()) {
            borderImage_ = QImage(device, QImage::Format_RGB32);
            borderImage_.setDevicePixelRatio(ratio);
            borderImage_.fill(backgroundColour_);
            QPainter p(&borderImage_);
            qDrawWinPanel(&p, rect(), palette(), true, nullptr);
        }
    }
    return borderImage_;
}

void DrawingSurface::requestUpdate() {
    if (updatePending_ || !isVisible() || !updatesEnabled()) return;
    updatePending_ = true;
    update();
}

void DrawingSurface::fitCanvas() {
    const QSize s = canvasSize();
    if (canvas_.size() == s) return;
    if (s.isEmpty()) {
        canvas_ = QImage();
        return;
    }
    QImage fresh = blank();
    if (!canvas_.isNull()) {
        QPainter p(&fresh);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = std::move(fresh);
}

void DrawingSurface::clear() {
    curX_ = 0.0;
    curY_ = 0.0;
    takeScreenRatio(false);
    nightRims_.clear();
    // A shared copy of the blank image: the first drawing copies it.
    canvas_ = blank();
    requestUpdate();
}

QImage DrawingSurface::picture() const {
    const QSize s = canvasSize();
    if (canvas_.size() == s) return shownCanvas();
    // Resized while hidden and not drawn on since: the image as it will be.
    if (s.isEmpty()) return {};
    QImage fitted(s, QImage::Format_RGB32);
    paintBackground(fitted);
    if (!canvas_.isNull()) {
        QPainter p(&fitted);
        p.drawImage(0, 0, canvas_);
    }
    return shownImage(fitted);
}

QImage DrawingSurface::shownCanvas() const {
    if (canvas_.isNull()) return canvas_;
    return shownImage(canvas_);
}

QImage DrawingSurface::shownImage(const QImage& drawn) const {
    // Upright at one device pixel a pixel: the image itself, no copy.
    if (orientation_ == ViewOrientation::Diritta && ratio_ == 1) return drawn;
    QImage shown =
        orientation_ == ViewOrientation::Diritta ? drawn : orientedImage(drawn, orientation_);
    // The letters are drawn in pixels of the widget, with the device's pixels.
    if (ratio_ != 1) shown.setDevicePixelRatio(ratio_);
    paintEdgeMarks(shown, orientation_, font_, markInsets_);
    return shown;
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    // Whatever was drawn until now is shown by this paint.
    updatePending_ = false;
    QPainter p(this);
    const int b = border_ ? kBorderPixels : 0;
    const QRect inner = rect().adjusted(b, b, -b, -b);
    const QImage* frame = border_ ? &borderImage() : nullptr;
    const bool night =
        (!nightRims_.empty() || nightFace_) && !canvas_.isNull() && NightVision::isNight(*this);
    const QImage turned =
        night
            ? shownImage(atNight(canvas_))
            : (orientation_ == ViewOrientation::Diritta && ratio_ == 1 ? QImage() : shownCanvas());
    const QImage& shown = turned.isNull() ? canvas_ : turned;
    const int w = width();
    const int h = height();
    // One rectangle of the region at a time: within a rectangular clip the
    // toolkit copies the image line by line on this thread, whereas a
    // region clip (siblings on top, as the satellite window's labels) sends
    // the copy through its span painter and its thread pool, which costs
    // several times more and uses other processors.
    const QSize canvas = canvasSize();
    for (const QRect& part : event->region()) {
        p.setClipRect(part);
        if (canvas_.size() != canvas) p.fillRect(inner, backgroundColour_);
        // At a ratio other than 1 the image carries it: drawn device pixel
        // for device pixel over the inner area.
        p.drawImage(inner.topLeft(), shown);
        if (frame == nullptr) continue;
        // The four sides of the ready-made border, copied as they are.
        const qreal ratio = frame->devicePixelRatio();
        for (const QRect& side : {QRect(0, 0, w, b), QRect(0, h - b, w, b),
                                  QRect(0, b, b, h - 2 * b), QRect(w - b, b, b, h - 2 * b)}) {
            if (!side.intersects(part)) continue;
            const QRectF source(side.x() * ratio, side.y() * ratio, side.width() * ratio,
                                side.height() * ratio);
            p.drawImage(QRectF(side), *frame, source);
        }
    }
}

void DrawingSurface::showEvent(QShowEvent* event) {
    // Shown on a screen of another ratio than the one it was made for.
    takeScreenRatio(true);
    QWidget::showEvent(event);
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    fitCanvas();
    QWidget::resizeEvent(event);
}

void DrawingSurface::changeEvent(QEvent* event) {
    // The border's shades come from the palette and the style.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        borderImage_ = QImage();
    }
    QWidget::changeEvent(event);
}

// --- drawing ------------------------------------------------------------

void DrawingSurface::line(double x1, double y1, double x2, double y2, const QColor& colour) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return;
    curX_ = x2;
    curY_ = y2;
    fitCanvas();
    if (canvas_.isNull()) return;
    const UserScale s = scale();
    const QSize area = canvasSize();
    QPointF a = s.toPixels(x1, y1, area);
    QPointF b = s.toPixels(x2, y2, area);
    if (!finite(a) || !finite(b)) return;
    const int w = devicePenWidth();

    if (a == b) {
        // No length: a pen-width dot, as point() draws.
        double x0 = 0.0, xn = 0.0, y0 = 0.0, yn = 0.0;
        acrossRange(a.x(), w, x0, xn);
        acrossRange(a.y(), w, y0, yn);
        fillPixels(x0, xn, y0, yn, colour);
    } else if (a.y() == b.y()) {
        // Horizontal or vertical: set the covered pixels directly.
        double x0 = 0.0, xn = 0.0, y0 = 0.0, yn = 0.0;
        alongRange(std::min(a.x(), b.x()), std::max(a.x(), b.x()), x0, xn);
        acrossRange(a.y(), w, y0, yn);
        fillPixels(x0, xn, y0, yn, colour);
    } else if (a.x() == b.x()) {
        double x0 = 0.0, xn = 0.0, y0 = 0.0, yn = 0.0;
        acrossRange(a.x(), w, x0, xn);
        alongRange(std::min(a.y(), b.y()), std::max(a.y(), b.y()), y0, yn);
        fillPixels(x0, xn, y0, yn, colour);
    } else {
        const double m = w + 2.0;
        const QRectF reach(-m, -m, canvas_.width() + 2.0 * m, canvas_.height() + 2.0 * m);
        if (!clipSegment(a, b, reach)) return;
        QPainter p(&canvas_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
    requestUpdate();
}

QSizeF DrawingSurface::semiAxes(double r, double aspect) const {
    const double horizontal = std::abs(r) * std::abs(scale().pixelsPerUnit(canvasSize()).width());
    const double asp = std::abs(aspect);
    if (asp < 1.0) return {horizontal, asp * horizontal};
    if (asp > 1.0) return {horizontal / asp, horizontal};
    return {horizontal, horizontal};
}

void DrawingSurface::circle(double x, double y, double r, const QColor& colour, double aspect) {
    if (!finite(x) || !finite(y) || !finite(r) || !finite(aspect)) return;
    curX_ = x;
    curY_ = y;
    fitCanvas();
    if (canvas_.isNull()) return;
    const QPointF c = toDevice(x, y);
    const QSizeF axes = semiAxes(r, aspect);
    if (!finite(c) || std::abs(c.x()) > kReachPixels || std::abs(c.y()) > kReachPixels ||
        !(axes.width() <= kReachPixels) || !(axes.height() <= kReachPixels)) {
        return;
    }
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, devicePenWidth()));
    p.setBrush(fillColour_);
    p.drawEllipse(c, axes.width(), axes.height());
    requestUpdate();
}

void DrawingSurface::nightRim(double x, double y, double r, double aspect) {
    if (!finite(x) || !finite(y) || !finite(r) || !finite(aspect)) return;
    nightRims_.push_back(NightRim{x, y, r, aspect});
    requestUpdate();
}

void DrawingSurface::setNightFace(bool on) {
    nightFace_ = on;
    requestUpdate();
}

QImage DrawingSurface::atNight(const QImage& drawn) const {
    constexpr int kRimPixels = 2;
    QImage night = drawn.copy();
    if (nightFace_) {
        const QRgb day = backgroundColour_.rgb();
        const QRgb face = NightVision::nightMark(NightMark::Face).rgb();
        for (int y = 0; y < night.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(night.scanLine(y));
            std::replace(row, row + night.width(), day, face);
        }
    }
    QPainter p(&night);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(NightVision::nightMark(NightMark::Rim), kRimPixels * ratio_));
    p.setBrush(Qt::NoBrush);
    for (const NightRim& rim : nightRims_) {
        const QPointF c = toDevice(rim.x, rim.y);
        const QSizeF axes = semiAxes(rim.r, rim.aspect);
        if (!finite(c) || std::abs(c.x()) > kReachPixels || std::abs(c.y()) > kReachPixels ||
            !(axes.width() <= kReachPixels) || !(axes.height() <= kReachPixels)) {
            continue;
        }
        p.drawEllipse(c, axes.width(), axes.height());
    }
    return night;
}

void DrawingSurface::arc(double x, double y, double r, const QColor& colour, double start,
                         double end, double aspect) {
    if (!finite(x) || !finite(y) || !finite(r) || !finite(aspect) || !finite(start) ||
        !finite(end)) {
        return;
    }
    curX_ = x;
    curY_ = y;
    fitCanvas();
    if (canvas_.isNull()) return;
    const QPointF c = toDevice(x, y);
    const QSizeF axes = semiAxes(r, aspect);
    if (!finite(c) || std::abs(c.x()) > kReachPixels || std::abs(c.y()) > kReachPixels ||
        !(axes.width() <= kReachPixels) || !(axes.height() <= kReachPixels)) {
        return;
    }
    constexpr double turn = 2.0 * std::numbers::pi;
    double from = std::fmod(start, turn);
    if (from < 0.0) from += turn;
    double to = std::fmod(end, turn);
    if (to < 0.0) to += turn;
    double sweep = to - from;
    if (sweep <= 0.0) sweep += turn;
    constexpr double degrees = 180.0 / std::numbers::pi;
    const QRectF box(c.x() - axes.width(), c.y() - axes.height(), 2.0 * axes.width(),
                     2.0 * axes.height());
    // Qt's angles run counter-clockwise on the screen from 3 o'clock, as here.
    QPainterPath path;
    path.arcMoveTo(box, from * degrees);
    path.arcTo(box, from * degrees, sweep * degrees);
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(colour, devicePenWidth(), Qt::SolidLine, Qt::FlatCap));
    requestUpdate();
}

void DrawingSurface::point(double x, double y, const QColor& colour) {
    if (!finite(x) || !finite(y)) return;
    curX_ = x;
    curY_ = y;
    fitCanvas();
    if (canvas_.isNull()) return;
    const QPointF c = toDevice(x, y);
    if (!finite(c)) return;
    const int w = devicePenWidth();
    double x0 = 0.0, xn = 0.0, y0 = 0.0, yn = 0.0;
    acrossRange(c.x(), w, x0, xn);
    acrossRange(c.y(), w, y0, yn);
    fillPixels(x0, xn, y0, yn, colour);
    requestUpdate();
}

void DrawingSurface::fillPixels(double x0, double xn, double y0, double yn, const QColor& colour) {
    const int cw = canvas_.width();
    const int ch = canvas_.height();
    if (xn < 0.0 || yn < 0.0 || x0 >= cw || y0 >= ch) return;
    const int i0 = clampIndex(x0, 0, cw - 1);
    const int i1 = clampIndex(xn, 0, cw - 1);
    const int j0 = clampIndex(y0, 0, ch - 1);
    const int j1 = clampIndex(yn, 0, ch - 1);
    const QRgb value = colour.rgb();
    // One detach for all the rows (scanLine() checks on every call).
    uchar* const bits = canvas_.bits();
    const qsizetype stride = canvas_.bytesPerLine();
    for (int j = j0; j <= j1; ++j) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + j * stride);
        std::fill(row + i0, row + i1 + 1, value);
    }
}

// --- text ---------------------------------------------------------------

void DrawingSurface::nextLine() {
    const UserScale s = scale();
    const double unitsPerLine =
        QFontMetricsF(font_).height() / s.pixelsPerUnit(innerSize()).height();
    curX_ = static_cast<double>(s.left);
    if (std::isfinite(unitsPerLine)) curY_ += unitsPerLine;
}

void DrawingSurface::drawText(const QString& text, double indentPixels) {
    fitCanvas();
    const QPointF at = toPixels(curX_, curY_);
    const bool drawn = !canvas_.isNull() && !text.isEmpty() && finite(at) &&
                       std::abs(at.x()) < kReachPixels && std::abs(at.y()) < kReachPixels;
    if (drawn && orientation_ != ViewOrientation::Diritta) {
        drawTurnedText(text, QPointF(at.x() + indentPixels, at.y()));
    } else if (drawn) {
        QPainter p(&canvas_);
        // The font in pixels of the widget, drawn with the device's pixels.
        if (ratio_ != 1) p.scale(ratio_, ratio_);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font_);
        p.setPen(textColour_);
        p.drawText(QPointF(at.x() + indentPixels, at.y() + QFontMetricsF(font_).ascent()), text);
        requestUpdate();
    }
    nextLine();
}

void DrawingSurface::drawTurnedText(const QString& text, QPointF origin) {
    // The text is drawn upright, in a layer of whole pixels, where its box
    // shows once the view is turned; the layer is turned back (exactly:
    // whole pixels) into the drawing, which the view turns again.
    // The box starts on a whole pixel where it shows, so that the letters are
    // as sharp as upright ones.
    // In device pixels: the origin and the text's box times the ratio.
    const QFontMetricsF metrics(font_);
    const QRectF box(origin * ratio_,
                     QSizeF(metrics.horizontalAdvance(text), metrics.height()) * ratio_);
    const QRectF shownBox = orientedRect(box, canvas_.size(), orientation_);
    const QRect pixels(QPoint(static_cast<int>(std::lround(shownBox.left())),
                              static_cast<int>(std::lround(shownBox.top()))),
                       QSize(static_cast<int>(std::ceil(box.width())) + 1,
                             static_cast<int>(std::ceil(box.height())) + 1));
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter l(&layer);
        if (ratio_ != 1) l.scale(ratio_, ratio_);
        l.setRenderHint(QPainter::TextAntialiasing);
        l.setFont(font_);
        l.setPen(textColour_);
        l.drawText(QPointF(0, metrics.ascent()), text);
    }
    const QRectF back = orientedRect(QRectF(pixels), canvas_.size(), orientation_);
    QPainter p(&canvas_);
    p.drawImage(back.topLeft(), orientedImage(layer, orientation_));
    requestUpdate();
}

void DrawingSurface::printNumber(double value, char decimalSeparator) {
    const QString digits = QString::fromStdString(texts::textOfDouble(value, decimalSeparator));
    const QString text = digits.startsWith(QLatin1Char('-'))
                             ? digits + QLatin1Char(' ')
                             : QLatin1Char(' ') + digits + QLatin1Char(' ');
    drawText(text, 0.0);
}

void DrawingSurface::printText(const QString& text, bool indent) {
    drawText(text, indent ? 2.0 * QFontMetricsF(font_).averageCharWidth() : 0.0);
}

void DrawingSurface::printLine() {
    nextLine();
}

}  // namespace tavrel::ui
