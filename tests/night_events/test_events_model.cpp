// The night's events as the window's model and its pages, without the
// window: a small night of hand-made rows gives the texts of the table's
// lines and of the headers, and a page that shows each line's marks; a span
// of nights lists each under its heading and prints on numbered pages; the
// table's item model gives each cell what the view draws.

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "night_events/events_model.h"
#include "night_events/events_page.h"
#include "night_events/events_table.h"
#include "tests/support/event_nights.h"
#include "tests/support/test_application.h"

namespace tavrel::planet {
namespace {

constexpr int kHour = 3600;

/// The night after noon of 7 January 2016, mean time, at 12°30' E, 45° N.
eph::NightRequest night() {
    return test::january7Night(0);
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
              (std::vector<std::string>{"8/1/2016", "12:00", "Orvenna al meridiano centrale", "--",
                                        "--", ""}));
    EXPECT_FALSE(lines[1].observable || lines[1].combination);

    EXPECT_EQ(model.dateText(), QStringLiteral("7/1/2016"));
    EXPECT_EQ(model.titleText(), QStringLiteral("Eventi della notte del 7/1/2016"));
    EXPECT_EQ(model.intervalText(),
              QStringLiteral(
                  "Dalle ore 12:00 del 7/1/2016 alle ore 12:00 del 8/1/2016, ore in Tempo Medio"));
    EXPECT_EQ(model.observerText(),
              QStringLiteral("Osservatore: 12° 30' E, 45° 0' N; longitudine della Orvenna 65°; "
                             "Delta T 64 s"));
    EXPECT_EQ(model.statusText(), QStringLiteral("2 eventi, 1 osservabile, 1 combinazione."));
    EXPECT_EQ(model.siteText(), QStringLiteral("12° 30' E, 45° 0' N"));
    EXPECT_EQ(model.theoryText().left(39),
              QStringLiteral("Orari della teoria delle viste (Meeus, "));

    // Only the observable rows.
    const std::vector<EventsLine> observable = model.lines(true);
    ASSERT_EQ(observable.size(), 1U);
    EXPECT_EQ(observable[0].cells[kEvento], QStringLiteral("Ombra di Io: inizio transito"));
    EXPECT_EQ(observable[0].row, 0);
}

TEST(EventsModel, AnUnreadSiteOrAnEmptyNightSaysSo) {
    const EventsModel unread(
        night(), rows(), EventsSettingsRead{false, QStringLiteral("guasto"), std::nullopt}, '.');
    EXPECT_TRUE(unread.rows().empty());
    EXPECT_TRUE(unread.lines().empty());
    EXPECT_EQ(unread.observerText(), QStringLiteral("Osservatore: impostazioni non lette"));
    EXPECT_EQ(unread.statusText(), QStringLiteral("guasto"));
    EXPECT_EQ(unread.dateText(), QStringLiteral("7/1/2016"));

    const EventsModel empty(night(), {}, EventsSettingsRead{}, '.');
    EXPECT_EQ(empty.statusText(), QStringLiteral("Nessun evento in queste 24 ore."));

    // A night that was not computed says why: a year outside the window's,
    // a date with no calendar value.
    const std::pair<const char*, double> years[] = {
        {"the year 10000", 10000}, {"the year -4713", -4713}, {"a year of 1e308", 1e308}};
    for (const auto& [name, year] : years) {
        SCOPED_TRACE(name);
        eph::NightRequest far = night();
        far.year = year;
        EventsModel model(far, 1, eph::SatelliteTheory::Views, {}, '.');
        model.setNight(0, computeNight(far, eph::SatelliteTheory::Views));
        EXPECT_EQ(model.statusText(), QStringLiteral("Nessun calcolo per le notti prima "
                                                     "dell'anno -4712 o dopo il 9999."));
        EXPECT_TRUE(model.rows().empty());
    }
    // The first year inside keeps its rows.
    eph::NightRequest first = night();
    first.year = -4712;
    EXPECT_FALSE(computeNight(first, eph::SatelliteTheory::Views).rows.empty());
}

TEST(EventsModel, TheNightsFrameTakesItsPlaceAmongTheRowsOnlyWhenAsked) {
    // Two frame instants by hand: one at the shadow's very second (it
    // follows the shadow's line), one an hour before it.
    FrameRow dark;
    dark.kind = eph::NightFrameKind::SunDownTo18;
    dark.at.secondsAfterNoon = 7 * kHour + 25 * 60 + 29;
    dark.at.jupiterAltitude = -3.5;
    dark.at.band = eph::TwilightBand::Notte;
    FrameRow rises = dark;
    rises.kind = eph::NightFrameKind::JupiterRises;
    rises.at.secondsAfterNoon = 8 * kHour + 25 * 60 + 29;
    rises.at.jupiterAltitude = -0.5;
    EventsModel model(night(), 1, eph::SatelliteTheory::Views, {}, ',');
    model.setNight(0, EventsNight{night(), rows(), QString(), {}, 0, {dark, rises}});

    EXPECT_EQ(model.lines().size(), 2U);  // as without a frame
    const std::vector<EventsLine> lines = model.lines(false, true);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(
        cellsOf(lines[0]),
        (std::vector<std::string>{"7/1/2016", "19:25", "Sole a -18°: fine crepuscolo astronomico",
                                  "-3,5°", "Notte", ""}));
    EXPECT_EQ(lines[1].cells[kEvento], QStringLiteral("Ombra di Io: inizio transito"));
    EXPECT_EQ(lines[2].cells[kEvento], QStringLiteral("Tavrel sorge"));
    EXPECT_EQ(lines[3].cells[kEvento], QStringLiteral("Orvenna al meridiano centrale"));
    EXPECT_EQ(lines[2].frame, 1);
    EXPECT_EQ(lines[2].row, -1);
    ASSERT_NE(model.rowOf(lines[2]), nullptr);
    EXPECT_EQ(model.rowOf(lines[2])->secondsAfterNoon, rises.at.secondsAfterNoon);
    // Not observable, and not events: the counts stay the events'.
    EXPECT_EQ(model.lines(true, true).size(), 1U);
    EXPECT_EQ(model.statusText(), QStringLiteral("2 eventi, 1 osservabile, 1 combinazione."));
}

TEST(EventsModel, AComputedNightHasItsFrameInTimeOrder) {
    // The night of 7 January 2016 at 12°30' E, 45° N: the Sun sets and
    // rises, Jupiter rises, culminates and sets (in the morning's daylight,
    // two months before opposition), every instant of the nine.
    const EventsNight computed = computeNight(night(), eph::SatelliteTheory::Views);
    ASSERT_EQ(computed.frame.size(), 9U);
    for (std::size_t f = 1; f < computed.frame.size(); ++f) {
        EXPECT_LE(computed.frame[f - 1].at.secondsAfterNoon, computed.frame[f].at.secondsAfterNoon)
            << f;
    }
    EXPECT_EQ(computed.frame.front().kind, eph::NightFrameKind::SunDownTo6);
    EXPECT_EQ(computed.frame.back().kind, eph::NightFrameKind::JupiterSets);
    for (const FrameRow& f : computed.frame) {
        // Jupiter at its standard altitude of rising where it rises or sets.
        if (f.kind == eph::NightFrameKind::JupiterRises ||
            f.kind == eph::NightFrameKind::JupiterSets) {
            EXPECT_NEAR(f.at.jupiterAltitude, -0.5667, 0.05);
        }
        // The marks are the rows' own: the culmination in the dark night is
        // observable, the rising is not.
        if (f.kind == eph::NightFrameKind::JupiterCulminates) {
            EXPECT_TRUE(f.at.observable);
        }
        if (f.kind == eph::NightFrameKind::JupiterRises) {
            EXPECT_FALSE(f.at.observable);
        }
    }
}

/// A span of three nights from 7 January 2016 with the rows of `rows()` on
/// the first and the last and none on the second.
EventsModel span(eph::SatelliteTheory theory = eph::SatelliteTheory::Precise) {
    EventsModel model(night(), 3, theory, {}, ',');
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(model.complete());
        model.setNight(k, EventsNight{model.nightRequest(k),
                                      k == 1 ? std::vector<eph::EventRow>{} : rows(), QString()});
    }
    EXPECT_TRUE(model.complete());
    return model;
}

TEST(EventsModel, ASpanListsEachNightUnderItsHeading) {
    const EventsModel model = span();
    const std::vector<EventsLine> lines = model.lines();
    ASSERT_EQ(lines.size(), 7U);
    const std::vector<std::pair<int, std::string>> expected{
        {0, "Notte del 7/1/2016"}, {0, "7/1/2016"},
        {0, "8/1/2016"},           {1, "Notte del 8/1/2016: nessun evento"},
        {2, "Notte del 9/1/2016"}, {2, "9/1/2016"},
        {2, "10/1/2016"},
    };
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].night, expected[k].first) << k;
        EXPECT_EQ(lines[k].cells[0].toStdString(), expected[k].second) << k;
        EXPECT_EQ(lines[k].heading, lines[k].row < 0) << k;
    }
    EXPECT_EQ(model.rows().size(), 4U);
    EXPECT_EQ(model.titleText(), QStringLiteral("Eventi delle notti dal 7/1/2016 al 9/1/2016"));
    EXPECT_EQ(model.intervalText(),
              QStringLiteral(
                  "Dalle ore 12:00 del 7/1/2016 alle ore 12:00 del 10/1/2016, ore in Tempo Medio"));
    EXPECT_EQ(model.statusText(),
              QStringLiteral("4 eventi, 2 osservabili, 2 combinazioni in 3 notti."));
    EXPECT_TRUE(model.theoryText().startsWith(QStringLiteral("Orari della teoria precisa")));

    // Only the observable rows: the night without one says so.
    const std::vector<EventsLine> observable = model.lines(true);
    ASSERT_EQ(observable.size(), 5U);
    EXPECT_EQ(observable[2].cells[0],
              QStringLiteral("Notte del 8/1/2016: nessun evento osservabile"));
}

TEST(EventsTable, GivesEachCellItsTextFontColoursAndAlignment) {
    test::application();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    EventsTable table;
    table.setLines(span().lines(), font);
    ASSERT_EQ(table.rowCount(), 7);
    ASSERT_EQ(table.columnCount(), kEventsColumns);
    const char* headers[] = {"Data", "Ora", "Evento", "Altezza di Tavrel", "Cielo", "Note"};
    for (int c = 0; c < kEventsColumns; ++c) {
        EXPECT_EQ(table.headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(headers[c]));
        EXPECT_FALSE(table.headerData(c, Qt::Vertical).isValid());
    }
    EXPECT_FALSE(table.headerData(kEventsColumns, Qt::Horizontal).isValid());

    const auto left = static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    const auto right = static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    const QColor none;  // no colour of its own: the view's
    struct Case {
        const char* name;
        int row, column;
        const char* text;
        bool bold;
        QColor foreground, background;
        int alignment;
    };
    const Case cases[] = {
        {"a night's heading", 0, kData, "Notte del 7/1/2016", true, none, {232, 232, 232}, left},
        {"under a heading's span", 0, kOra, "", false, none, none, 0},
        {"an observable combination's date",
         1,
         kData,
         "7/1/2016",
         true,
         {0, 128, 0},
         {255, 255, 160},
         left},
        {"its time, to the right", 1, kOra, "20:25", true, {0, 128, 0}, {255, 255, 160}, right},
        {"its altitude, to the right",
         1,
         kAltezza,
         "12,2°",
         true,
         {0, 128, 0},
         {255, 255, 160},
         right},
        {"its note", 1, kNote, "Combinazione", true, {0, 128, 0}, {255, 255, 160}, left},
        {"a plain row", 2, kEvento, "Orvenna al meridiano centrale", false, none, none, left},
        {"a heading with its note",
         3,
         kData,
         "Notte del 8/1/2016: nessun evento",
         true,
         none,
         {232, 232, 232},
         left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QModelIndex index = table.index(c.row, c.column);
        EXPECT_EQ(index.data().toString(), QString::fromUtf8(c.text));
        EXPECT_EQ(index.data(Qt::FontRole).value<QFont>().bold(), c.bold);
        const auto colour = [&index](Qt::ItemDataRole role) {
            const QVariant brush = index.data(role);
            return brush.isValid() ? brush.value<QBrush>().color() : QColor();
        };
        EXPECT_EQ(colour(Qt::ForegroundRole), c.foreground);
        EXPECT_EQ(colour(Qt::BackgroundRole), c.background);
        EXPECT_EQ(index.data(Qt::TextAlignmentRole).toInt(), c.alignment);
    }
    // The lines' own font, in its bold face where marked.
    EXPECT_EQ(table.index(2, kData).data(Qt::FontRole).value<QFont>(), font);
    // Outside the table: nothing.
    EXPECT_FALSE(table.index(7, 0).data().isValid());
    EXPECT_FALSE(table.data(QModelIndex()).isValid());
}

TEST(EventsModel, AnInstantLiesInTheNightThatBeganAtOrBeforeIt) {
    struct Case {
        const char* name;
        double minuteOfDay;
        int noonMinute;
        double days;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"after midnight: the night of the day before", 3 * 60 + 39, 720, -1},
        {"a minute before noon", 719, 720, -1},
        {"at noon: the night begins", 720, 720, 0},
        {"in the evening", 22 * 60, 720, 0},
        {"the last minute of the day", 1439, 720, 0},
        {"a night from 3:41 (Tokyo in mean time), at 3:40", 220, 221, -1},
        // Nights that begin at 1:00 of the next date's clock (minute 1500).
        {"0:30, before such a night begins", 30, 1500, -2},
        {"1:40, after it began", 100, 1500, -1},
        {"23:59, the same night", 1439, 1500, -1},
        {"an hour past 23, carried", 25 * 60, 720, 0},
        {"a minute before midnight of the day before, carried back", -1, 720, -1},
        {"not a number: the date's night", nan, 720, 0},
        {"infinite: the date's night", std::numeric_limits<double>::infinity(), 720, 0},
        {"beyond ten thousand years: the date's night", 1e13, 720, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysToNightOf(c.minuteOfDay, c.noonMinute), c.days) << c.name;
    }
}

/// Pixels of exactly `colour` on the page.
int pixelsOf(const QImage& page, const QColor& colour) {
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb();
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] == wanted) ++n;
        }
    }
    return n;
}

EventsPageStyle pageStyle() {
    EventsPageStyle style;
    style.font = QFont(QStringLiteral("Liberation Sans"));
    style.font.setPixelSize(11);
    style.columnWidths = {65, 38, 193, 90, 139, 85};
    style.rowHeight = 19;
    return style;
}

QImage pageOf(const EventsModel& model) {
    const EventsPages pages(model, model.lines(), pageStyle(), kA4Aspect);
    EXPECT_EQ(pages.count(), 1);
    return pages.page(0);
}

TEST(EventsPage, ShowsEveryLineWithItsMarks) {
    test::application();
    std::vector<eph::EventRow> plain = rows();
    plain[0].observable = plain[0].combination = false;
    const QImage marked = pageOf(EventsModel(night(), rows(), {}, '.'));
    const QImage unmarked = pageOf(EventsModel(night(), plain, {}, '.'));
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
    const QImage longer = pageOf(EventsModel(night(), more, {}, '.'));
    EXPECT_EQ(longer.height() - marked.height(), 4 * pageStyle().rowHeight);
    EXPECT_FALSE(pageOf(EventsModel(night(), {}, {}, '.')).isNull());
}

TEST(EventsPage, ASpanFillsNumberedPagesOfThePrintersProportions) {
    // A month of nights with ten rows each: pages as high as A4 over their
    // width, every line on one of them, the headings shaded.
    test::application();
    EventsModel model(night(), kMaxNights, eph::SatelliteTheory::Precise, {}, '.');
    const std::vector<eph::EventRow> two = rows();
    std::vector<eph::EventRow> ten;
    for (int k = 0; k < 5; ++k) ten.insert(ten.end(), two.begin(), two.end());
    for (int k = 0; k < kMaxNights; ++k) {
        model.setNight(k, EventsNight{model.nightRequest(k), ten, QString()});
    }
    const std::vector<EventsLine> lines = model.lines();
    const EventsPages pages(model, lines, pageStyle(), kA4Aspect);
    const int rowHeight = 4 * pageStyle().rowHeight;
    ASSERT_GT(pages.count(), 4);
    const QImage first = pages.page(0), last = pages.page(pages.count() - 1);
    for (const QImage& page : {first, last}) {
        EXPECT_EQ(page.width(), first.width());
        EXPECT_NEAR(page.height(), page.width() * kA4Aspect, 1);
    }
    EXPECT_GT(pixelsOf(first, kHeadingBackground), 0);
    EXPECT_TRUE(pages.page(pages.count()).isNull());
    // No page could have held many more lines than it does.
    const double heights = static_cast<double>(pages.count()) * first.height();
    EXPECT_LT(static_cast<double>(lines.size()) * rowHeight, heights);
    EXPECT_GT(static_cast<double>(lines.size() + 16 * static_cast<std::size_t>(pages.count())) *
                  rowHeight,
              heights);

    // Taller pages, fewer of them; a printer that gives no proportions
    // gets A4's.
    EXPECT_LT(EventsPages(model, lines, pageStyle(), 3.0).count(), pages.count());
    EXPECT_EQ(EventsPages(model, lines, pageStyle(), std::nan("")).count(), pages.count());
}

}  // namespace
}  // namespace tavrel::planet
