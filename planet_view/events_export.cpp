#include "planet_view/events_export.h"

#include <QDate>
#include <QTime>

#include "texts/event_texts.h"

namespace tavrel::planet {

eph::EventsCalendar eventsCalendar(const EventsModel& model, const QDateTime& now) {
    const QDateTime utc = now.toUTC();
    eph::UtcInstant stamp;
    if (utc.isValid() && utc.date().year() >= 1 && utc.date().year() <= 9999) {
        stamp = eph::UtcInstant{utc.date().year(),
                                utc.date().month(),
                                utc.date().day(),
                                utc.time().hour(),
                                utc.time().minute(),
                                utc.time().second(),
                                true};
    }
    return texts::eventsCalendar(model.rows(), stamp, model.separator());
}

}  // namespace tavrel::planet
