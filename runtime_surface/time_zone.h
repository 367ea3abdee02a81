#pragma once
// The time zones of the system's tzdata for the local clock ("Ora locale"),
// through QTimeZone: the computer's own zone or one named by its IANA name.

#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <memory>

#include "instant/local_clock.h"

namespace tavrel::ui {

/// A zone of the system's tzdata.
class SystemTimeZone final : public instant::TimeZone {
  public:
    explicit SystemTimeZone(const QTimeZone& zone) : zone_(zone) {}
    int offsetSeconds(std::int64_t utcSeconds) const override;
    std::string name() const override;

  private:
    QTimeZone zone_;
};

/// The zone of IANA name `name` ("America/New_York"); the computer's own
/// zone when `name` is empty. None when the system knows no such zone.
std::unique_ptr<instant::TimeZone> timeZoneNamed(const QString& name);

/// The IANA names of the system's zones, in QTimeZone's order (sorted).
QStringList timeZoneNames();

}  // namespace tavrel::ui
