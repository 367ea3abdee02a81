#include "runtime_surface/input_block.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace tavrel::ui {

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

/// Whether an event's receiver is `window` or one of its widgets.
bool isIn(const QObject* watched, const QWidget* window) {
    if (window == nullptr) return false;
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
        return widget->window() == window;
    }
    if (const auto* handle = qobject_cast<const QWindow*>(watched)) {
        return handle == window->windowHandle();
    }
    return false;
}

}  // namespace

InputBlock::InputBlock(const QWidget* mainWindow, std::vector<Qt::Key> passingKeys)
    : mainWindow_(mainWindow), passingKeys_(std::move(passingKeys)) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

InputBlock::~InputBlock() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        // A top-level window's close() reaches it as the window system's
        // close does, spontaneous: the user's close box on another window is
        // refused until the main window closes, whose own closing of the
        // others then goes through. A close sent by the program straight to
        // a widget is not spontaneous and goes through.
        if (isIn(watched, mainWindow_)) mainWindowClosing_ = true;
        if (!event->spontaneous() || mainWindowClosing_) return false;
        event->ignore();
        return true;
    }
    if (!isUserInput(event->type()) || passes(event)) return false;
    if (const QWidget* modal = QApplication::activeModalWidget()) {
        if (isIn(watched, modal)) return false;
    }
    return true;
}

bool InputBlock::passes(const QEvent* event) const {
    if (passingKeys_.empty()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return std::any_of(passingKeys_.begin(), passingKeys_.end(),
                       [key](Qt::Key passing) { return key == passing; });
}

}  // namespace tavrel::ui
