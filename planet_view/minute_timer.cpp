#include "planet_view/minute_timer.h"

#include <utility>

namespace tavrel::planet {

namespace {

constexpr qint64 kMinuteMs = 60000;

}  // namespace

QtMinuteTimer::QtMinuteTimer() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // The function may start the next wait: it is moved out first.
        std::function<void()> due = std::move(due_);
        due_ = nullptr;
        if (due) due();
    });
}

void QtMinuteTimer::start(std::chrono::milliseconds delay, std::function<void()> due) {
    due_ = std::move(due);
    timer_.start(delay);
}

void QtMinuteTimer::stop() {
    timer_.stop();
    due_ = nullptr;
}

std::chrono::milliseconds untilNextMinute(const QDateTime& now) {
    if (!now.isValid()) return std::chrono::milliseconds(kMinuteMs);
    qint64 into = now.toMSecsSinceEpoch() % kMinuteMs;
    if (into < 0) into += kMinuteMs;  // instants before 1970
    return std::chrono::milliseconds(kMinuteMs - into);
}

}  // namespace tavrel::planet
