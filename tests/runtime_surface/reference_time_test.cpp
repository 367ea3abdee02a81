// The clock of a time reference: the instant plus the reference's hours
// from Universal Time, whatever time zone the instant is given in.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include "runtime_surface/reference_time.h"

namespace tavrel::ui {
namespace {

constexpr float kTU = -1.0F;  // "Tempo Universale"
constexpr float kTM = 0.0F;   // "Tempo Medio", UT + 1
constexpr float kOE = 1.0F;   // "Ora Estiva", UT + 2

QDateTime in(const char* zone, int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone(QByteArray(zone)));
}
QDateTime reading(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

TEST(ReferenceClock, ReadsTheInstantInTheReferenceWhateverTheZoneItIsGivenIn) {
    struct Row {
        const char* name;
        QDateTime instant;
        float fuso;
        QDateTime shown;
    };
    const Row rows[] = {
        // One instant, 4 November 2023 20:00 UT, on three clocks.
        {"UTC clock, Tempo Universale", in("UTC", 2023, 11, 4, 20, 0), kTU,
         reading(2023, 11, 4, 20, 0)},
        {"UTC clock, Tempo Medio", in("UTC", 2023, 11, 4, 20, 0), kTM, reading(2023, 11, 4, 21, 0)},
        {"New York clock (EDT) at 16:00, Tempo Universale",
         in("America/New_York", 2023, 11, 4, 16, 0), kTU, reading(2023, 11, 4, 20, 0)},
        {"Tokyo clock at 05:00 the next day, Ora Estiva", in("Asia/Tokyo", 2023, 11, 5, 5, 0), kOE,
         reading(2023, 11, 4, 22, 0)},
        // A Central European clock on its own reference reads what it shows.
        {"Rome in winter, Tempo Medio", in("Europe/Rome", 2003, 3, 7, 21, 5), kTM,
         reading(2003, 3, 7, 21, 5)},
        {"Rome in summer, Ora Estiva", in("Europe/Rome", 2023, 7, 14, 23, 30), kOE,
         reading(2023, 7, 14, 23, 30)},
        // Carried over midnight and the year's end, and back over it.
        {"New York 23:30 on New Year's Eve, Tempo Medio",
         in("America/New_York", 2023, 12, 31, 23, 30), kTM, reading(2024, 1, 1, 5, 30)},
        {"Tokyo 08:15 on 1 January, Tempo Universale", in("Asia/Tokyo", 2024, 1, 1, 8, 15), kTU,
         reading(2023, 12, 31, 23, 15)},
        {"a leap day", in("UTC", 2024, 2, 28, 23, 10), kOE, reading(2024, 2, 29, 1, 10)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.instant.isValid());
        EXPECT_EQ(referenceClock(r.instant, r.fuso), r.shown);
    }
}

TEST(ReferenceClock, GivesNoReadingOfNoInstant) {
    EXPECT_FALSE(referenceClock(QDateTime(), kTM).isValid());
}

}  // namespace
}  // namespace tavrel::ui
