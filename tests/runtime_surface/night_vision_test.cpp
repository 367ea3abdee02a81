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
#include <QWidget>
#include <memory>

#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/night_vision.h"
#include "runtime_surface/window_style.h"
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
    EXPECT_EQ(QColor(shown.pixel(130, 20)), QColor(134, 0, 0));  // the photograph, tinted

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
    // Red = 3/4 (brightest + luminance) / 2, worked by hand.
    const struct {
        const char* name;
        QRgb designed;
        int red;
    } cases[] = {
        {"white", qRgb(255, 255, 255), 191},
        {"black", qRgb(0, 0, 0), 0},
        {"a blue caption", qRgb(0, 0, 255), 106},
        {"the night sky", qRgb(0, 0, 128), 53},
        {"the day sky", qRgb(192, 192, 255), 170},
        {"Io on the strip", qRgb(255, 0, 0), 124},
        {"Europa on the strip", qRgb(0, 255, 0), 151},
        {"Callisto on the strip", qRgb(255, 0, 255), 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NightVision::nightColour(c.designed), qRgb(c.red, 0, 0));
    }
}

}  // namespace
}  // namespace tavrel::ui
