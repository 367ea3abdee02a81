#include "runtime_surface/window_style.h"

#include "runtime_surface/night_vision.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace tavrel::ui {

namespace {

/// A standard icon of a style made when anything of it is first wanted
/// (its pixmaps, its sizes, whether it is null), and from then on that
/// icon: every pixmap is the one the style's own icon gives for the same
/// size and scale. What the style is asked with (the option, the widget)
/// is kept; a widget gone by then is not passed, and a style gone gives
/// the null icon.
class FirstUseStandardIcon final : public QIconEngine {
  public:
    FirstUseStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                         const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {
        if (option != nullptr) option_ = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    // At a scale of 1 the made icon's pixmap is its engine's.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1.0, mode, state);
    }
    // The made icon asked for the same device pixels: `size` is the logical
    // size times `scale`, rounded, and for a scale above 1 dividing and
    // multiplying again gives the same whole numbers.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0)) return pixmap(size, mode, state);
        return made().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    bool isNull() override { return made().isNull(); }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        made().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
        made().addFile(fileName, size, mode, state);
    }
    QString key() const override { return QStringLiteral("tavrel.FirstUseStandardIcon"); }
    QIconEngine* clone() const override { return new FirstUseStandardIcon(*this); }

  private:
    FirstUseStandardIcon(const FirstUseStandardIcon&) = default;

    QIcon& made() {
        if (!made_) {
            made_.emplace();
            if (const QStyle* style = style_.data(); style != nullptr) {
                *made_ = style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data());
            }
        }
        return *made_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> made_;
};

/// The base style with the extension buttons' icons made on first use.
class WindowStyle final : public QProxyStyle {
  public:
    explicit WindowStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new FirstUseStandardIcon(baseStyle(), which, option, widget));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QStyle* makeWindowStyle(QStyle* base) {
    return new WindowStyle(base);
}

void installWindowStyle() {
    // The proxy takes the application's style for its own (its parent from
    // then on), so the application keeps it alive rather than deleting it.
    QApplication::setStyle(makeWindowStyle(QApplication::style()));
}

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
