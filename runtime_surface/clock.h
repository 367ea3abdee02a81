#pragma once
// The computer clock, read as local date and time, behind an interface so
// that tests fix "now".

#include <QDateTime>

namespace tavrel::ui {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime localNow() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime localNow() const override { return QDateTime::currentDateTime(); }
};

}  // namespace tavrel::ui
