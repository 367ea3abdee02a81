#include "runtime_surface/reference_time.h"

#include <cmath>

namespace tavrel::ui {

QDateTime referenceClock(const QDateTime& instant, float fuso) {
    if (!instant.isValid() || !std::isfinite(fuso)) return {};
    // Whole seconds of the offset: the references are whole hours.
    const auto offset =
        static_cast<qint64>(std::lround(3600.0 * (1.0 + static_cast<double>(fuso))));
    return instant.toUTC().addSecs(offset);
}

QDateTime localClock(const QDateTime& instant, const instant::TimeZone& zone) {
    if (!instant.isValid()) return {};
    return referenceClock(instant, instant::fusoAtSeconds(zone, instant.toSecsSinceEpoch()));
}

}  // namespace tavrel::ui
