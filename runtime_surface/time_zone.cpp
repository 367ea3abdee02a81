#include "runtime_surface/time_zone.h"

#include <QDateTime>

namespace tavrel::ui {

int SystemTimeZone::offsetSeconds(std::int64_t utcSeconds) const {
    return zone_.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC));
}

std::string SystemTimeZone::name() const {
    return zone_.id().toStdString();
}

std::unique_ptr<instant::TimeZone> timeZoneNamed(const QString& name) {
    if (name.isEmpty()) return std::make_unique<SystemTimeZone>(QTimeZone::systemTimeZone());
    const QByteArray id = name.toUtf8();
    if (!QTimeZone::isTimeZoneIdAvailable(id)) return nullptr;
    const QTimeZone zone(id);
    if (!zone.isValid()) return nullptr;
    return std::make_unique<SystemTimeZone>(zone);
}

QStringList timeZoneNames() {
    QStringList names;
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    names.reserve(ids.size());
    for (const QByteArray& id : ids) names << QString::fromUtf8(id);
    return names;
}

}  // namespace tavrel::ui
