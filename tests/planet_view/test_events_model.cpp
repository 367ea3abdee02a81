// The night's events as the window's model and its page, without the window:
// a small night of hand-made rows gives the texts of the table's lines and
// of the headers, and a page that shows each line's marks.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "planet_view/events_model.h"
#include "planet_view/events_page.h"
#include "tests/support/test_application.h"

namespace tavrel::planet {
namespace {

constexpr int kHour = 3600;

/// The night after noon of 7 January 2016, mean time, at 12°30' E, 45° N.
eph::NightRequest night() {
    eph::NightRequest r;
    r.day = 7;
    r.month = 1;
    r.year = 2016;
    r.fuso = 0;
    r.site = eph::Site{12, 30, 45, 0};
    r.spotLongitude = 65;
    r.deltaT = 64;
    return r;
}

/// Io's shadow entering at 20:25:29, observable and a combination, and the
/// spot on the central meridian 20 seconds before the next noon, where the
/// models gave no altitude.
std::vector<eph::EventRow> rows() {
    eph::EventRow shadow;
    shadow.secondsAfterNoon = 8 * kHour + 25 * 60 + 29;
    shadow.kind = eph::EventKind::ShadowTransit;
    shadow.satellite = 0;
    shadow.begins = true;
    shadow.jupiterAltitude = 12.25;
    shadow.band = eph::TwilightBand::Notte;
    shadow.observable = true;
    shadow.combination = true;
    eph::EventRow spot;
    spot.secondsAfterNoon = 24 * kHour - 20;
    spot.kind = eph::EventKind::SpotOnMeridian;
    spot.jupiterAltitude = std::nan("");
    spot.band = eph::TwilightBand::None;
    return {shadow, spot};
}

std::vector<std::string> cellsOf(const EventsLine& line) {
    std::vector<std::string> out;
    for (const QString& cell : line.cells) out.push_back(cell.toStdString());
    return out;
}

TEST(EventsModel, GivesTheTextsOfEveryLineAndHeader) {
    const EventsModel model(night(), rows(), EventsSettingsRead{}, ',');
    const std::vector<EventsLine> lines = model.lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(cellsOf(lines[0]),
              (std::vector<std::string>{"7/1/2016", "20:25", "Ombra di Io: inizio transito",
                                        "12,2°", "Notte", "Combinazione"}));
    EXPECT_TRUE(lines[0].observable);
    EXPECT_TRUE(lines[0].combination);
    // Half a minute and more before noon rounds to noon of the next date.
    EXPECT_EQ(cellsOf(lines[1]),
              (std::vector<std::string>{"8/1/2016", "12:0", "Orvenna al meridiano centrale", "--",
                                        "--", ""}));
    EXPECT_FALSE(lines[1].observable || lines[1].combination);

    EXPECT_EQ(model.dateText(), QStringLiteral("7/1/2016"));
    EXPECT_EQ(model.titleText(), QStringLiteral("Eventi della notte del 7/1/2016"));
    EXPECT_EQ(
        model.intervalText(),
        QStringLiteral("Dalle ore 12 del 7/1/2016 alle ore 12 del 8/1/2016, ore in Tempo Medio"));
    EXPECT_EQ(model.observerText(),
              QStringLiteral("Osservatore: 12° 30' E, 45° 0' N; longitudine della Orvenna 65°; "
                             "Delta T 64 s"));
    EXPECT_EQ(model.statusText(), QStringLiteral("2 eventi, 1 osservabile, 1 combinazione."));
}

TEST(EventsModel, AnUnreadSiteOrAnEmptyNightSaysSo) {
    const EventsModel unread(night(), rows(), EventsSettingsRead{false, QStringLiteral("guasto")},
                             '.');
    EXPECT_TRUE(unread.rows().empty());
    EXPECT_TRUE(unread.lines().empty());
    EXPECT_EQ(unread.observerText(), QStringLiteral("Osservatore: impostazioni non lette"));
    EXPECT_EQ(unread.statusText(), QStringLiteral("guasto"));
    EXPECT_EQ(unread.dateText(), QStringLiteral("7/1/2016"));

    const EventsModel empty(night(), {}, EventsSettingsRead{}, '.');
    EXPECT_EQ(empty.statusText(), QStringLiteral("Nessun evento in queste 24 ore."));
}

/// Pixels of exactly `colour` on the page.
int pixelsOf(const QImage& page, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) == colour) ++n;
        }
    }
    return n;
}

TEST(EventsPage, ShowsEveryLineWithItsMarks) {
    test::application();
    EventsPageStyle style;
    style.font = QFont(QStringLiteral("Liberation Sans"));
    style.font.setPixelSize(11);
    style.columnWidths = {65, 38, 193, 90, 139, 85};
    style.rowHeight = 19;

    std::vector<eph::EventRow> plain = rows();
    plain[0].observable = plain[0].combination = false;
    const QImage marked = eventsPage(EventsModel(night(), rows(), {}, '.'), style);
    const QImage unmarked = eventsPage(EventsModel(night(), plain, {}, '.'), style);
    ASSERT_FALSE(marked.isNull());
    ASSERT_EQ(marked.size(), unmarked.size());
    // The legend shows both marks on every page; a marked line adds its
    // yellow band across the table and its green text.
    EXPECT_GT(pixelsOf(unmarked, kCombinationBackground), 0);
    EXPECT_GT(pixelsOf(marked, kCombinationBackground),
              pixelsOf(unmarked, kCombinationBackground) + 4 * 4 * 600);
    EXPECT_GT(pixelsOf(marked, kObservableText), pixelsOf(unmarked, kObservableText));

    // One line more, one row higher; a night without rows still has its page.
    std::vector<eph::EventRow> more = rows();
    more.push_back(more.back());
    const QImage longer = eventsPage(EventsModel(night(), more, {}, '.'), style);
    EXPECT_EQ(longer.height() - marked.height(), 4 * style.rowHeight);
    EXPECT_FALSE(eventsPage(EventsModel(night(), {}, {}, '.'), style).isNull());
}

}  // namespace
}  // namespace tavrel::planet
