// Night vision: no pixel of the program's windows with any green or blue
// while it is on, the designed colours exactly once it is off.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QWidget>
#include <memory>

#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/night_vision.h"
#include "runtime_surface/window_style.h"
#include "tests/support/night_contrast.h"
#include "tests/support/red_pixels.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

// A window of the kinds the program has: captions in fixed colours, a box,
// a button, a photograph and a drawing in full colour.
std::unique_ptr<QWidget> colourfulWindow() {
    test::application();
    auto window = std::make_unique<QWidget>();
    window->resize(240, 160);
    auto* caption = new QLabel(QStringLiteral("Giorno"), window.get());
    caption->move(8, 8);
    setCaptionColour(*caption, QColor(0, 0, 255));
    auto* box = new QLineEdit(QStringLiteral("72,3"), window.get());
    box->setGeometry(8, 30, 60, 22);
    auto* button = new QPushButton(QStringLiteral("Calcola"), window.get());
    button->setGeometry(8, 60, 80, 30);
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(QColor(200, 150, 90));
    auto* picture = new QLabel(window.get());
    picture->setPixmap(QPixmap::fromImage(photo));
    picture->setGeometry(100, 8, 60, 40);
    auto* drawing = new DrawingSurface(window.get());
    drawing->setGeometry(100, 60, 120, 80);
    drawing->setBorder(true);
    drawing->setBackgroundColour(QColor(0, 0, 128));
    drawing->setFillColour(QColor(255, 255, 0));
    drawing->circle(60, 40, 20, QColor(0, 255, 0));
    window->show();
    return window;
}

TEST(NightVision, LeavesNoGreenOrBlueInAnyWindowAndGivesTheDesignedColoursBack) {
    const auto first = colourfulWindow();
    const QImage designed = first->grab().toImage();
    ASSERT_GT(test::nonRedPixels(designed), 1000);  // the fixture is colourful

    NightVision night;
    night.setEnabled(true);
    EXPECT_EQ(test::nonRedPixels(first->grab().toImage()), 0);
    // A window shown while it is on is dressed as it shows.
    const auto second = colourfulWindow();
    EXPECT_EQ(test::nonRedPixels(second->grab().toImage()), 0);
    // Red on black: the ground is black, the texts red.
    const QImage shown = first->grab().toImage();
    EXPECT_EQ(shown.pixel(230, 150), qRgb(0, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(130, 20)), QColor(179, 0, 0));  // the photograph, tinted

    night.setEnabled(false);
    EXPECT_EQ(first->grab().toImage(), designed);
    EXPECT_EQ(second->grab().toImage(), designed);
}

TEST(NightVision, AColourAWindowSetsForItselfAtNightIsKeptAfterwards) {
    const auto window = colourfulWindow();
    NightVision night;
    night.setEnabled(true);
    QPalette sky = window->palette();
    sky.setColor(QPalette::Window, QColor(0, 0, 192));  // a twilight band, say
    window->setPalette(sky);
    EXPECT_EQ(test::nonRedPixels(window->grab().toImage()), 0);
    night.setEnabled(false);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 0, 192));
    EXPECT_EQ(window->palette().color(QPalette::WindowText),
              QWidget().palette().color(QPalette::WindowText));
}

TEST(NightVision, APrintoutIsMadeInTheDesignedColoursAndTheNightComesBack) {
    const auto window = colourfulWindow();
    const QImage designed = window->grab().toImage();
    NightVision night;
    night.setEnabled(true);
    {
        const NightVision::Suspension paper(night);
        EXPECT_FALSE(night.isEnabled());
        EXPECT_EQ(window->grab().toImage(), designed);
    }
    EXPECT_TRUE(night.isEnabled());
    EXPECT_EQ(test::nonRedPixels(window->grab().toImage()), 0);
    // Off already: it stays off.
    night.setEnabled(false);
    { const NightVision::Suspension paper(night); }
    EXPECT_FALSE(night.isEnabled());
}

TEST(NightVision, TheNightColourKeepsCaptionsReadableAndTheSatellitesApart) {
    // Red = (brightest + luminance) / 2, worked by hand.
    const struct {
        const char* name;
        QRgb designed;
        int red;
    } cases[] = {
        {"white", qRgb(255, 255, 255), 255},
        {"black", qRgb(0, 0, 0), 0},
        {"a blue drawing", qRgb(0, 0, 255), 142},
        {"the night sky", qRgb(0, 0, 128), 71},
        {"the day sky", qRgb(192, 192, 255), 227},
        {"Io on the strip", qRgb(255, 0, 0), 165},
        {"Europa on the strip", qRgb(0, 255, 0), 202},
        {"Callisto on the strip", qRgb(255, 0, 255), 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NightVision::nightColour(c.designed), qRgb(c.red, 0, 0));
    }
}

TEST(NightContrast, IsMeasuredAsWcagCountsIt) {
    const struct {
        const char* name;
        QRgb a, b;
        double ratio;
    } cases[] = {
        {"white on black", qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},
        {"pure red on black", qRgb(255, 0, 0), qRgb(0, 0, 0), 5.252},
        {"either way round", qRgb(0, 0, 0), qRgb(255, 0, 0), 5.252},
        {"a colour on itself", qRgb(120, 0, 0), qRgb(120, 0, 0), 1.0},
        // 128/255 linearised is 0.21586.
        {"mid red on black", qRgb(128, 0, 0), qRgb(0, 0, 0), 1.91784},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(test::contrastRatio(c.a, c.b), c.ratio, 1e-4);
    }
}

// A window with what night vision used to hide: captions in the dark
// designed colours, a dimmed caption and button, and a table whose rows are
// marked by a green text, a yellow ground and a light heading.
std::unique_ptr<QWidget> markedWindow() {
    test::application();
    auto window = std::make_unique<QWidget>();
    window->resize(360, 220);
    const struct {
        const char* name;
        QColor colour;
    } captions[] = {
        {"dark red", QColor(128, 0, 0)}, {"purple", QColor(128, 0, 128)},
        {"olive", QColor(128, 128, 0)},  {"blue", QColor(0, 0, 255)},
        {"green", QColor(0, 128, 0)},
    };
    int top = 4;
    for (const auto& c : captions) {
        auto* caption = new QLabel(QString::fromLatin1(c.name), window.get());
        caption->setObjectName(QString::fromLatin1(c.name));
        caption->move(4, top);
        setCaptionColour(*caption, c.colour);
        top += 20;
    }
    auto* dimmed = new QLabel(QStringLiteral("spento"), window.get());
    dimmed->setObjectName(QStringLiteral("dimmed"));
    dimmed->move(4, top);
    dimmed->setEnabled(false);
    auto* button = new QPushButton(QStringLiteral("Calcola"), window.get());
    button->setObjectName(QStringLiteral("dimmed button"));
    button->setGeometry(4, top + 24, 80, 28);
    button->setEnabled(false);
    auto* table = new QTableWidget(4, 2, window.get());
    table->setObjectName(QStringLiteral("table"));
    table->setGeometry(100, 4, 250, 200);
    window->show();
    return window;
}

/// Fills `table` as the events window does: a heading, a plain row, an
/// observable row, a combination, in the colours of the hour.
void fillMarkedRows(QTableWidget& table) {
    const QColor green(0, 128, 0), yellow(255, 255, 160), light(232, 232, 232);
    const QBrush heading(NightVision::markColour(table, NightMark::HeadingGround, light));
    const QBrush strong(NightVision::markColour(table, NightMark::StrongText, green));
    const QBrush marked(NightVision::markColour(table, NightMark::MarkedGround, yellow));
    for (int c = 0; c < 2; ++c) {
        auto* item = new QTableWidgetItem(QStringLiteral("Notte"));
        item->setBackground(heading);
        table.setItem(0, c, item);
        table.setItem(1, c, new QTableWidgetItem(QStringLiteral("Io transito")));
        item = new QTableWidgetItem(QStringLiteral("Osservabile"));
        item->setForeground(strong);
        table.setItem(2, c, item);
        item = new QTableWidgetItem(QStringLiteral("Combinazione"));
        item->setBackground(marked);
        table.setItem(3, c, item);
    }
}

TEST(NightVision, EveryTextIsLegibleInTheDarkAndNoGroundOutshinesIt) {
    const auto window = markedWindow();
    auto* table = window->findChild<QTableWidget*>();
    fillMarkedRows(*table);
    const QImage designed = window->grab().toImage();
    // By day the marks stand as designed, which at night would fail.
    EXPECT_EQ(table->item(3, 0)->background().color(), QColor(255, 255, 160));

    NightVision night;
    night.setEnabled(true);
    fillMarkedRows(*table);  // as a window does when its palette changes
    QRgb brightest = 0;
    for (const std::string& fault :
         test::nightContrastFaults(*window, window->grab().toImage(), &brightest)) {
        ADD_FAILURE() << fault;
    }
    EXPECT_EQ(brightest, qRgb(255, 0, 0));
    // A caption coloured at night takes the night's colour at once, and its
    // designed colour when night vision ends.
    auto* blue = window->findChild<QLabel*>(QStringLiteral("blue"));
    setCaptionColour(*blue, QColor(200, 0, 0));
    EXPECT_EQ(blue->palette().color(QPalette::WindowText),
              NightVision::nightMark(NightMark::Caption));

    night.setEnabled(false);
    EXPECT_EQ(blue->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    setCaptionColour(*blue, QColor(0, 0, 255));
    fillMarkedRows(*table);
    EXPECT_EQ(window->grab().toImage(), designed);
}

TEST(NightVision, TheObservableRowsAreAtLeastAsBrightAsAnyOtherRow) {
    const auto window = markedWindow();
    auto* table = window->findChild<QTableWidget*>();
    NightVision night;
    night.setEnabled(true);
    fillMarkedRows(*table);
    const QImage shown = window->grab().toImage();
    std::vector<QRgb> texts;
    std::vector<QRgb> grounds;
    for (const test::TextArea& area : test::textAreas(*window)) {
        if (area.name.rfind("table row ", 0) != 0) continue;
        const test::AreaColours c = test::coloursOf(shown, area.rect);
        texts.push_back(c.text);
        grounds.push_back(c.ground);
    }
    ASSERT_EQ(texts.size(), 4U);
    for (std::size_t row = 0; row < texts.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_GE(qRed(texts[2]), qRed(texts[row]));
    }
    // The combination's ground a dark red, apart from the plain rows' ground.
    EXPECT_GT(qRed(grounds[3]), qRed(grounds[1]));
    EXPECT_LE(test::relativeLuminance(grounds[3]), 0.05);
}

}  // namespace
}  // namespace tavrel::ui
