#pragma once
// What brings the next minute of "Segui l'orologio": a single-shot wait of
// a given length behind an interface, so that tests drive the minutes
// themselves; and the wait from an instant to the next whole minute.

#include <QDateTime>
#include <QTimer>
#include <chrono>
#include <functional>

namespace tavrel::planet {

class MinuteTimer {
  public:
    virtual ~MinuteTimer() = default;
    /// Calls `due` once, `delay` from now, on the window thread; a call
    /// while one is pending replaces it.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> due) = 0;
    /// Nothing pending any more.
    virtual void stop() = 0;
};

/// The toolkit's timer, precise to the millisecond.
class QtMinuteTimer final : public MinuteTimer {
  public:
    QtMinuteTimer();
    void start(std::chrono::milliseconds delay, std::function<void()> due) override;
    void stop() override;

  private:
    QTimer timer_;
    std::function<void()> due_;
};

/// Milliseconds from the UTC instant `now` to the next whole minute of the
/// clock, 1 to 60000 (60000 on a whole minute). Every time reference of the
/// program is a whole number of hours from Universal Time, so its minutes
/// turn at the same instants. An instant that is not valid gives 60000.
std::chrono::milliseconds untilNextMinute(const QDateTime& now);

}  // namespace tavrel::planet
