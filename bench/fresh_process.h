#pragma once
// What the start and the memory benchmarks share: the benchmark program run
// again as a fresh process, which pays the one-time work of a start (the
// libraries, the platform, the fonts, the first layouts) as a real start
// does; the reference those benchmarks are measured against, the smallest Qt
// Widgets window that lays out a text; and the wait for a window's first
// exposure on the screen.

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace tavrel::bench {

using SteadyClock = std::chrono::steady_clock;

/// The reference window: a label with a line of text, shown as a top-level
/// window. The window the program's start is measured against.
class MinimalWindow {
  public:
    MinimalWindow() : label_(QStringLiteral("Tavrel: il meridiano centrale di Giove")) {
        label_.show();
    }
    QWidget& widget() { return label_; }

  private:
    QLabel label_;
};

/// The moment a window was first on the screen: watches every event of the
/// application from its construction on, so that the window may be created
/// and shown after it, and notes the moment the first exposure of the
/// window's platform window that leaves it exposed has been handled (the
/// window is mapped and has drawn its first frame).
class FirstExposure final : public QObject {
  public:
    /// `window` names the window to watch: it may return nullptr until the
    /// window exists.
    explicit FirstExposure(std::function<QWidget*()> window) : window_(std::move(window)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    /// Runs the event loop until the window has been exposed, at most
    /// `timeout`; the moment, or nothing when the time ran out.
    std::optional<SteadyClock::time_point> wait(std::chrono::milliseconds timeout) {
        if (!exposedAt_) {
            QTimer::singleShot(timeout, &loop_, &QEventLoop::quit);
            loop_.exec();
        }
        return exposedAt_;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || seen_) return false;
        QWidget* window = window_();
        QWindow* handle = window ? window->windowHandle() : nullptr;
        if (handle != nullptr && watched == handle && handle->isExposed()) {
            seen_ = true;
            // Queued: runs once this exposure, and the paint it asks for,
            // have been handled.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    exposedAt_ = SteadyClock::now();
                    loop_.quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<QWidget*()> window_;
    bool seen_ = false;
    std::optional<SteadyClock::time_point> exposedAt_;
    QEventLoop loop_;
};

/// Nanoseconds on the steady clock, which on the systems the program runs
/// on is one clock for every process, so that a child's moment can be set
/// against the moment its parent started it.
inline long long steadyNanoseconds(SteadyClock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

/// Writes the words of one line on standard output, the child's report to
/// the benchmark that started it.
inline void report(const QList<QByteArray>& words) {
    const QByteArray line = words.join(' ') + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fflush(stdout);
}

/// Ends a fresh process with `status` once its report is written, without
/// the teardown of the application object, which is no part of a start (and
/// which, for the function-local application of the benchmarks, runs after
/// the toolkit's own globals are gone).
[[noreturn]] inline void endFresh(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

/// The program's own executable run once more with `arguments` in
/// `environment`, waited for; the words of the line it wrote, or nothing
/// when it failed or wrote no line. `started`, when given, receives the
/// moment just before the process was started.
inline std::optional<QList<QByteArray>> runFresh(const QStringList& arguments,
                                                 const QProcessEnvironment& environment,
                                                 SteadyClock::time_point* started = nullptr) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const SteadyClock::time_point begin = SteadyClock::now();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (started) *started = begin;
    const bool finished = child.waitForFinished(60000);
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        return std::nullopt;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.isEmpty() || words.front().isEmpty()) return std::nullopt;
    return words;
}

}  // namespace tavrel::bench
