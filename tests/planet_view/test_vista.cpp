// The menu "&Vista" of the main window: the planet view and the satellite
// strip turned as the telescope shows the planet, night vision over every
// window, and both remembered in "Vista.txt".

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "planet_view/orvenna.h"
#include "planet_view/vista_menu.h"
#include "runtime_surface/drawing_surface.h"
#include "satellite_window/frm_satelliti.h"
#include "satellite_window/photograph_window.h"
#include "tests/support/orvenna_harness.h"
#include "tests/support/red_pixels.h"

namespace tavrel::planet {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kSpotRed(255, 0, 0);      // "Colore.txt" of the standard settings
const QColor kEuropaGreen(0, 255, 0);  // Europa's fill on the strip

class VistaTest : public test::OrvennaWindowTest {
  protected:
    Orvenna& started() {
        writeStandardSettings();
        window_ =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        window_->load();
        return *window_;
    }
    /// 2 January 2016 at 14:09 UT, spot at 65 degrees: Io's shadow near the
    /// middle of the disk (IMCCE: shadow transit 13:01-15:16; the theory
    /// puts it at Xs -1.42, Ys 23.09, tests/ephemeris/data/README.md), the
    /// spot at theta 124.79 (xs -69.04), and on the strip Europa at
    /// X -16.436, Y -1.377 (S = 5), on the far half and clear of the disk.
    void showTheShadowOfIo() {
        click("TU");
        setText("Giorno", QStringLiteral("2"));
        setText("Mese", QStringLiteral("1"));
        setText("Anno", QStringLiteral("2016"));
        setText("Ore", QStringLiteral("14"));
        setText("Minuti", QStringLiteral("9"));
        click("Calcola");
    }
    void choose(const char* item) { test::trigger(*window_, item); }
    bool ticked(const char* item) const { return control<QAction>(item)->isChecked(); }
    QByteArray fileBytes(const char* name) const {
        QFile file(dir_.filePath(QString::fromUtf8(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    test::NoPrinters printers_;
};

TEST_F(VistaTest, EachOrientationShowsTheShadowTheSpotAndTheSatelliteWhereTheTelescopeDoes) {
    // The planet view's inner area is 221 x 205 pixels for (0,0)-(275,255):
    // Io's shadow at (132.58, 105.91) is pixel (106, 85), the spot's middle
    // (63.96, 175) pixel (51, 140). The strip is 632 x 115 pixels for
    // (0,0)-(270,57): Europa at (118.56, 31.38) is pixel (277, 63). Turned
    // by 180 degrees a pixel (x, y) shows at (w - 1 - x, h - 1 - y), mirrored
    // at (w - 1 - x, y).
    const struct {
        const char* item;
        QPoint shadow, spot, europa;
    } rows[] = {
        {"mDiritta", {106, 85}, {51, 140}, {277, 63}},
        {"mCapovolta", {114, 119}, {169, 64}, {354, 51}},
        {"mSpeculare", {114, 85}, {169, 140}, {354, 63}},
    };
    started();
    showTheShadowOfIo();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        choose(row.item);
        EXPECT_TRUE(ticked(row.item));
        const QImage view = window_->picture().picture();
        EXPECT_EQ(view.pixelColor(row.shadow), kBlack);
        EXPECT_EQ(view.pixelColor(row.spot), kSpotRed);
        ASSERT_NE(window_->satelliteWindow(), nullptr);
        const QImage strip = window_->satelliteWindow()->drawing().picture();
        EXPECT_EQ(strip.pixelColor(row.europa), kEuropaGreen);
        if (row.shadow != rows[0].shadow) {
            EXPECT_NE(view.pixelColor(rows[0].shadow), kBlack);
            EXPECT_NE(strip.pixelColor(rows[0].europa), kEuropaGreen);
        }
    }
    // The boxes still hold the instant: choosing a view only redraws it.
    EXPECT_EQ(dateTime(), QStringLiteral("2/1/2016 14:9"));
}

TEST_F(VistaTest, TheSatellitePrintoutIsTurnedWithTheStrip) {
    // The printout draws Europa larger (radius 2) on white, at the same
    // place as the strip: pixel (277, 63) upright, (354, 51) turned.
    started();
    showTheShadowOfIo();
    choose("mCapovolta");
    test::trigger(*window_, "mSatelliti2");
    const QImage paper = window_->satelliteWindow()->clientImage();
    EXPECT_EQ(paper.pixelColor(354, 51), kEuropaGreen);
    EXPECT_EQ(paper.pixelColor(277, 63), QColor(255, 255, 255));
}

TEST_F(VistaTest, TheChoicesAreStoredInVistaTxtAndTakenAtTheNextStart) {
    started();
    EXPECT_TRUE(ticked("mDiritta"));
    EXPECT_FALSE(ticked("mNotte"));
    choose("mCapovolta");
    EXPECT_EQ(fileBytes("Vista.txt"), QByteArray("1,0\r\n"));
    choose("mNotte");
    EXPECT_EQ(fileBytes("Vista.txt"), QByteArray("1,1\r\n"));
    choose("mSpeculare");
    EXPECT_EQ(fileBytes("Vista.txt"), QByteArray("2,1\r\n"));
    window_.reset();  // the program ends: night vision goes with it

    started();
    EXPECT_TRUE(ticked("mSpeculare"));
    EXPECT_FALSE(ticked("mDiritta"));
    EXPECT_TRUE(ticked("mNotte"));
    EXPECT_EQ(window_->picture().orientation(), ui::ViewOrientation::Speculare);
    ASSERT_NE(window_->satelliteWindow(), nullptr);
    EXPECT_EQ(window_->satelliteWindow()->drawing().orientation(), ui::ViewOrientation::Speculare);
    EXPECT_TRUE(window_->vista().nightVision());
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(VistaTest, WithoutVistaTxtTheViewIsAsDesignedAndNoFileIsWritten) {
    started();
    click("Calcola");
    EXPECT_TRUE(ticked("mDiritta"));
    EXPECT_EQ(window_->picture().orientation(), ui::ViewOrientation::Diritta);
    EXPECT_FALSE(window_->vista().nightVision());
    EXPECT_EQ(fileBytes("Vista.txt"), QByteArray("(missing)"));
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(VistaTest, ADamagedVistaTxtGivesTheDesignedViewWithOneMessageAndIsKept) {
    writeFile(QStringLiteral("Vista.txt"), "7,x\r\n");
    started();
    click("Calcola");
    click("Calcola");
    EXPECT_TRUE(ticked("mDiritta"));
    EXPECT_FALSE(ticked("mNotte"));
    ASSERT_EQ(sink_.messages.size(), 1U);
    EXPECT_EQ(sink_.messages[0].text,
              QStringLiteral("Il file Vista.txt è danneggiato: il valore n. 2 non è un numero; la "
                             "vista è diritta, senza visione notturna."));
    EXPECT_EQ(fileBytes("Vista.txt"), QByteArray("7,x\r\n"));
}

TEST_F(VistaTest, NightVisionLeavesNoGreenOrBlueInTheWindowsAndOffGivesTheirColoursBack) {
    started();
    window_->show();
    showTheShadowOfIo();
    test::trigger(*window_, "mCoordinate");
    test::trigger(*window_, "mColori");
    satellites::showPhotographWindow(2, window_.get());
    const auto shownWindows = [] {
        std::vector<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) windows.push_back(w);
        }
        return windows;
    };
    std::vector<QImage> designed;
    for (QWidget* w : shownWindows()) designed.push_back(w->grab().toImage());
    ASSERT_GE(designed.size(), 5U);  // main, satellites, two dialogs, a photograph

    choose("mNotte");
    for (QWidget* w : shownWindows()) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(test::nonRedPixels(w->grab().toImage()), 0);
    }
    // Computing again at night draws in night colours too.
    click("Calcola");
    EXPECT_EQ(test::nonRedPixels(window_->grab().toImage()), 0);

    choose("mNotte");
    const std::vector<QWidget*> after = shownWindows();
    ASSERT_EQ(after.size(), designed.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i]->objectName().toStdString());
        EXPECT_EQ(after[i]->grab().toImage(), designed[i]);
    }
    for (QWidget* w : after) {
        if (w != window_.get()) w->close();
    }
}

}  // namespace
}  // namespace tavrel::planet
