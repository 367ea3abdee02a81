// Writes the calendar "Esporta" writes for three nights from 7 January 2016
// at 12°30' E, 45° N (Universal Time, the precise theory, the user's decimal
// separator a comma) into the file named by the first argument, for
// read_calendar.py to read with other programs' calendar readers.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <cstdio>

#include "night_events/events_export.h"
#include "night_events/events_model.h"
#include "runtime_surface/atomic_write.h"
#include "tests/support/event_nights.h"

int main(int argc, char** argv) {
    using namespace tavrel;
    if (argc != 2) {
        std::fprintf(stderr, "uso: write_events_calendar FILE.ics\n");
        return 2;
    }
    eph::NightRequest first = test::january7Night(-1);
    first.noonMinute = eph::nightStartMinute(first.site, first.fuso);
    planet::EventsModel model(first, 3, eph::SatelliteTheory::Precise, {}, ',');
    for (int k = 0; k < model.nightCount(); ++k) {
        model.setNight(k, planet::computeNight(model.nightRequest(k), model.theory()));
    }
    const calendar::CalendarText calendar =
        planet::eventsCalendar(model, QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc()));
    const ui::FileWriteResult written = ui::writeFileAtomically(
        QString::fromLocal8Bit(argv[1]), QByteArray::fromStdString(calendar.text));
    if (!written.ok || calendar.events == 0) {
        std::fprintf(stderr, "%s\n", written.message.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
