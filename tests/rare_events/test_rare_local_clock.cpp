// The rare sights on the local clock ("Ora locale"): years of sights, each
// time on the zone's offset at its own date (New York: UT-5 in January,
// UT-4 in July), where a designed reference keeps one offset.

#include <gtest/gtest.h>

#include <memory>

#include "rare_events/rare_table.h"
#include "runtime_surface/time_zone.h"

namespace tavrel::rare {
namespace {

/// 16 January 2024, 2:00 UT and 16 July 2024, 1:00 UT (Julian Days).
constexpr double kJanuary = 2460325.5 + 2.0 / 24;
constexpr double kJuly = 2460507.5 + 1.0 / 24;

TEST(RareOnTheLocalClock, EachSightsTimeTakesTheZonesOffsetOfItsDate) {
    std::shared_ptr<const instant::TimeZone> ny =
        ui::timeZoneNamed(QStringLiteral("America/New_York"));
    ASSERT_TRUE(ny);
    RareSight winter, summer;
    winter.kind = summer.kind = RareKind::DoubleShadow;
    winter.startJD = winter.peakJD = winter.endJD = kJanuary;
    summer.startJD = summer.peakJD = summer.endJD = kJuly;
    struct Row {
        const char* name;
        instant::ClockReference reference;
        const char* january;
        const char* july;
    };
    const Row rows[] = {
        {"the local clock", instant::ClockReference(-6, ny), "15/1/2024 21:00", "15/7/2024 21:00"},
        {"a fixed offset, the designed way", instant::ClockReference(-6), "15/1/2024 21:00",
         "15/7/2024 20:00"},
        {"Universal Time", instant::ClockReference(-1), "16/1/2024 2:00", "16/7/2024 1:00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<RareLine> lines = rareLines({winter, summer}, r.reference);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].cells[0], QString::fromLatin1(r.january));
        EXPECT_EQ(lines[1].cells[0], QString::fromLatin1(r.july));
        EXPECT_EQ(lines[1].cells[1], QString::fromLatin1(r.july));
    }
}

}  // namespace
}  // namespace tavrel::rare
