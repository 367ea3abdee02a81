// The windows open where the user left them: "Finestre.txt" in the
// settings folder, written only once a window has been moved, read at the
// next start, a place on no screen left unused.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <memory>

#include "planet_view/orvenna.h"
#include "planet_view/window_places.h"
#include "satellite_window/frm_satelliti.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

class WindowPlacesTest : public test::OrvennaWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OrvennaWindowTest::SetUp());
        writeStandardSettings();
    }
    /// A main window started from the folder, as at a program's start.
    std::unique_ptr<Orvenna> started() {
        auto window =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        window->load();
        return window;
    }
    QString placesPath() const { return dir_.filePath(QStringLiteral("Finestre.txt")); }
    QByteArray places() const {
        QFile file(placesPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    test::NoPrinters printers_;
};

TEST_F(WindowPlacesTest, WindowsLeftWhereTheProgramPutThemWriteNothing) {
    window_ = started();
    const QPoint centred = window_->pos();
    ASSERT_NE(window_->satelliteWindow(), nullptr);  // the first view draws the strip
    window_->close();
    EXPECT_FALSE(QFile::exists(placesPath()));
    // And the next start centres the main window as before.
    window_ = started();
    EXPECT_EQ(window_->pos(), centred);
}

TEST_F(WindowPlacesTest, MovedWindowsOpenThereAtTheNextStart) {
    window_ = started();
    window_->move(QPoint(123, 77));
    window_->satelliteWindow()->move(QPoint(300, 200));
    window_->close();
    EXPECT_EQ(places(), QByteArray("Orvenna,123,77\r\nSatelliti,300,200\r\n"));

    window_ = started();
    EXPECT_EQ(window_->pos(), QPoint(123, 77));
    ASSERT_NE(window_->satelliteWindow(), nullptr);
    EXPECT_EQ(window_->satelliteWindow()->pos(), QPoint(300, 200));
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(WindowPlacesTest, APlaceOnNoScreenOrADamagedLineIsNotUsed) {
    window_ = started();
    const QPoint centred = window_->pos();
    const QPoint satelliteDesigned = window_->satelliteWindow()->pos();
    window_->close();
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"far beyond every screen", "Orvenna,99999,99999\r\nSatelliti,-99999,5\r\n"},
        {"not numbers", "Orvenna,a,b\r\nSatelliti,300\r\n"},
        {"no file's text", QByteArray("\x00\xff,1,2,3", 8)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(QStringLiteral("Finestre.txt"), row.bytes);
        window_ = started();
        EXPECT_EQ(window_->pos(), centred);
        EXPECT_EQ(window_->satelliteWindow()->pos(), satelliteDesigned);
        window_->close();
        EXPECT_EQ(places(), row.bytes);  // nothing moved: the file as it was
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST(WindowPlacesRecord, ReadsBackWhatItWritesAndSkipsOtherLines) {
    const WindowPlaces places{{QStringLiteral("Orvenna"), QPoint(-40, 12)},
                              {QStringLiteral("Satelliti"), QPoint(1930, 0)}};
    EXPECT_EQ(windowPlacesRecord(places), QByteArray("Orvenna,-40,12\r\nSatelliti,1930,0\r\n"));
    EXPECT_EQ(windowPlacesOf(windowPlacesRecord(places)), places);
    EXPECT_EQ(windowPlacesOf("Orvenna,1,2\nrubbish\n,3,4\nSatelliti,5,6,7\nSatelliti,8,9"),
              (WindowPlaces{{QStringLiteral("Orvenna"), QPoint(1, 2)},
                            {QStringLiteral("Satelliti"), QPoint(8, 9)}}));
}

}  // namespace
}  // namespace tavrel::planet
