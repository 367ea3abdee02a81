// The night's events on the local clock ("Ora locale"): each time on the
// zone's offset at its instant, so that a night the spring change crosses
// reads 1:30 before it and 4:00 after it; the texts name the reference
// with its zone. New York's zone by name, from the system's tzdata.

#include <gtest/gtest.h>

#include <memory>

#include "ephemeris/events.h"
#include "night_events/events_model.h"
#include "runtime_surface/time_zone.h"

namespace tavrel::planet {
namespace {

/// The night of 9 March 2024 in New York, from its civil noon on standard
/// time (12:00 UT-5, 17:00 UT), and two events of it: 6:30 UT, before the
/// change to summer time at 7:00 UT, and 8:00 UT, after it.
struct SpringNight {
    eph::NightRequest request;
    std::vector<eph::EventRow> rows;
    SpringNight() {
        request.day = 9;
        request.month = 3;
        request.year = 2024;
        request.fuso = -6;  // UT-5, the boxes' offset that evening
        request.site = eph::Site{-74, 0, 40, 42};
        request.noonMinute = eph::nightStartMinute(request.site, request.fuso);
        for (const int hoursAfterNoon : {13, 15}) {
            eph::EventRow row;
            row.secondsAfterNoon = hoursAfterNoon * 3600 + (hoursAfterNoon == 13 ? 1800 : 0);
            rows.push_back(row);
        }
    }
};

EventsModel modelOf(const SpringNight& night, std::shared_ptr<const instant::TimeZone> zone) {
    EventsModel model(night.request, 1, eph::SatelliteTheory::Views, EventsSettingsRead{}, '.');
    model.setLocalZone(std::move(zone));
    model.setNight(0, EventsNight{night.request, night.rows, QString()});
    return model;
}

TEST(EventsOnTheLocalClock, EachTimeTakesTheZonesOffsetAtItsInstant) {
    const SpringNight night;
    ASSERT_EQ(night.request.noonMinute, eph::kCivilNoonMinute);
    std::shared_ptr<const instant::TimeZone> ny =
        ui::timeZoneNamed(QStringLiteral("America/New_York"));
    ASSERT_TRUE(ny);
    struct Row {
        const char* name;
        std::shared_ptr<const instant::TimeZone> zone;
        const char* before;
        const char* after;
        const char* reference;
    };
    const Row rows[] = {
        {"the local clock", ny, "1:30", "4:00", "ore in Ora locale (America/New_York)"},
        // Without the zone the night keeps one offset (the designed way).
        {"a fixed offset", nullptr, "1:30", "3:00", "ore in UT-5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const EventsModel model = modelOf(night, r.zone);
        const std::vector<EventsLine> lines = model.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].cells[0], QStringLiteral("10/3/2024"));
        EXPECT_EQ(lines[0].cells[1], QString::fromLatin1(r.before));
        EXPECT_EQ(lines[1].cells[1], QString::fromLatin1(r.after));
        EXPECT_TRUE(model.intervalText().endsWith(QString::fromUtf8(r.reference)))
            << model.intervalText().toStdString();
    }
}

TEST(EventsOnTheLocalClock, TheNightsSpanStaysFromItsNoonToTheNextOnItsFirstOffset) {
    // The night's first and last instants on the zone: noon on standard
    // time, noon of the next day on summer time an hour later on the clock.
    const SpringNight night;
    std::shared_ptr<const instant::TimeZone> ny =
        ui::timeZoneNamed(QStringLiteral("America/New_York"));
    ASSERT_TRUE(ny);
    EventsNight onZone{night.request, {}, QString()};
    onZone.zone = ny;
    const eph::EventClock start = nightClock(onZone, 0);
    const eph::EventClock end = nightClock(onZone, 86400);
    EXPECT_EQ(start, (eph::EventClock{9, 3, 2024, 12, 0}));
    EXPECT_EQ(end, (eph::EventClock{10, 3, 2024, 13, 0}));
}

TEST(EventsOnTheLocalClock, TheHeaderSaysTheNightsEndOnTheClockItEndsOn) {
    // The spring change within the night: it ends at the next noon, 13:00 on
    // summer time.
    const SpringNight night;
    std::shared_ptr<const instant::TimeZone> ny =
        ui::timeZoneNamed(QStringLiteral("America/New_York"));
    ASSERT_TRUE(ny);
    EXPECT_EQ(modelOf(night, ny).intervalText().toStdString(),
              "Dalle ore 12:00 del 9/3/2024 alle ore 13:00 del 10/3/2024, ore in Ora locale "
              "(America/New_York)");
}

}  // namespace
}  // namespace tavrel::planet
