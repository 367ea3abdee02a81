#pragma once
// The computer clock behind an interface, so that tests fix "now". It gives
// the instant in Universal Time: what a window shows of it in one of the
// program's time references is reference_time.h's, never the computer's
// own time zone.

#include <QDateTime>

namespace tavrel::ui {

class Clock {
  public:
    virtual ~Clock() = default;
    /// The current instant, in UTC.
    virtual QDateTime utcNow() const = 0;
    /// The same instant in the computer's time zone.
    QDateTime localNow() const { return utcNow().toLocalTime(); }
};

class SystemClock final : public Clock {
  public:
    QDateTime utcNow() const override { return QDateTime::currentDateTimeUtc(); }
};

}  // namespace tavrel::ui
