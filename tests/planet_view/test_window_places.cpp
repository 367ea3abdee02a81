// The windows open where the user left them: "Finestre.txt" in the
// settings folder, written only once a window has been moved, read at the
// next start, a place on no screen left unused.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QShortcut>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

#include "night_events/frm_eventi.h"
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

    /// The events window "Eventi" opens now; closing it deletes it at once.
    frmEventi& eventsOpened() const {
        test::trigger(*window_, "mEventi");
        auto* events = window_->findChild<frmEventi*>(QStringLiteral("frmEventi"));
        EXPECT_NE(events, nullptr);
        return *events;
    }
    static void closeEvents(frmEventi& events) {
        events.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The window the main window opens as its direct child `name`, none
    /// when it is not open.
    QWidget* openWindow(const char* name) const {
        return window_->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    static void closeAtOnce(QWidget& window) {
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The other windows the main window opens: each opened as the user
    /// opens it, its name in the file its object name.
    struct OtherWindow {
        const char* name;
        std::function<void(Orvenna&)> open;
        bool resizable;
    };
    static std::vector<OtherWindow> otherWindows() {
        const auto menu = [](const char* item) {
            return [item](Orvenna& window) { test::trigger(window, item); };
        };
        return {
            {"frmRari", menu("mRari"), true},
            {"Coordinate", menu("mCoordinate"), false},
            {"Colore", menu("mColori"), false},
            {"frmAiuto",
             [](Orvenna& window) {
                 emit test::control<QShortcut>(window, "tastoAiuto")->activated();
             },
             true},
        };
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

TEST_F(WindowPlacesTest, TheEventsWindowOpensWhereAndAsLargeAsItWasLeft) {
    window_ = started();
    frmEventi& first = eventsOpened();
    const QPoint centred = first.pos();
    const QSize designed = first.size();
    closeEvents(first);
    EXPECT_FALSE(QFile::exists(placesPath()));  // left as the program put it

    frmEventi& moved = eventsOpened();
    EXPECT_EQ(moved.pos(), centred);
    const QSize larger = designed + QSize(120, 80);
    moved.move(QPoint(40, 60));
    moved.resize(larger);
    closeEvents(moved);
    EXPECT_EQ(places(), QByteArray("Eventi,40,60," + QByteArray::number(larger.width()) + ',' +
                                   QByteArray::number(larger.height()) + "\r\n"));
    const QByteArray kept = places();

    // The next start: there, that large, and nothing written when it stays.
    window_->close();
    window_ = started();
    frmEventi& again = eventsOpened();
    EXPECT_EQ(again.pos(), QPoint(40, 60));
    EXPECT_EQ(again.size(), larger);
    closeEvents(again);
    window_->close();
    EXPECT_EQ(places(), kept);

    // Resized alone is kept too.
    window_ = started();
    frmEventi& resized = eventsOpened();
    resized.resize(designed + QSize(10, 0));
    closeEvents(resized);
    EXPECT_TRUE(
        places().startsWith("Eventi,40,60," + QByteArray::number(designed.width() + 10) + ','));

    // A place on no screen: centred, of the designed size.
    window_->close();
    writeFile(QStringLiteral("Finestre.txt"), "Eventi,99999,99999,900,700\r\n");
    window_ = started();
    frmEventi& lost = eventsOpened();
    EXPECT_EQ(lost.pos(), centred);
    EXPECT_EQ(lost.size(), designed);
    closeEvents(lost);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(WindowPlacesTest, TheOtherWindowsOpenWhereAndAsLargeAsTheyWereLeft) {
    int shift = 0;
    for (const OtherWindow& other : otherWindows()) {
        SCOPED_TRACE(other.name);
        QFile::remove(placesPath());
        window_ = started();
        other.open(*window_);
        QWidget* first = openWindow(other.name);
        ASSERT_NE(first, nullptr);
        const QPoint centred = first->pos();
        const QSize designed = first->size();
        const QPoint there(60 + shift, 90 + shift);
        shift += 15;
        first->move(there);
        const QSize left = other.resizable ? designed + QSize(70, 40) : designed;
        first->resize(left);
        closeAtOnce(*first);
        const QByteArray line = QByteArray(other.name) + ',' + QByteArray::number(there.x()) + ',' +
                                QByteArray::number(there.y()) +
                                (other.resizable ? ',' + QByteArray::number(left.width()) + ',' +
                                                       QByteArray::number(left.height())
                                                 : QByteArray()) +
                                "\r\n";
        EXPECT_EQ(places(), line);
        window_->close();

        // A second main window opens it there, that large; nothing written
        // when it stays.
        window_ = started();
        other.open(*window_);
        QWidget* again = openWindow(other.name);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->pos(), there);
        EXPECT_EQ(again->size(), left);
        EXPECT_NE(again->pos(), centred);
        closeAtOnce(*again);
        window_->close();
        EXPECT_EQ(places(), line);
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(WindowPlacesTest, TheOtherWindowsLeftAsTheProgramPutThemWriteNothing) {
    window_ = started();
    for (const OtherWindow& other : otherWindows()) {
        SCOPED_TRACE(other.name);
        other.open(*window_);
        QWidget* opened = openWindow(other.name);
        ASSERT_NE(opened, nullptr);
        closeAtOnce(*opened);
        EXPECT_FALSE(QFile::exists(placesPath()));
    }
    // Open when the main window closes: still nothing moved.
    for (const OtherWindow& other : otherWindows()) other.open(*window_);
    window_->close();
    EXPECT_FALSE(QFile::exists(placesPath()));
    // And a place on no screen is not used: centred as designed.
    writeFile(QStringLiteral("Finestre.txt"),
              "frmRari,99999,99999,901,703\r\nCoordinate,-99999,5\r\n"
              "Colore,99999,0\r\nfrmAiuto,0,99999,701,703\r\n");
    window_ = started();
    for (const OtherWindow& other : otherWindows()) {
        SCOPED_TRACE(other.name);
        other.open(*window_);
        QWidget* opened = openWindow(other.name);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(onAScreen(opened->pos()));
        if (other.resizable) {
            EXPECT_NE(opened->size(), QSize(901, 703));
        }
        closeAtOnce(*opened);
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

TEST(WindowPlacesRecord, AResizableWindowsLineHoldsItsSize) {
    const WindowPlaces places{
        {QStringLiteral("Eventi"), WindowPlace(QPoint(-5, 7), QSize(900, 640))},
        {QStringLiteral("Orvenna"), QPoint(1, 2)}};
    EXPECT_EQ(windowPlacesRecord(places), QByteArray("Eventi,-5,7,900,640\r\nOrvenna,1,2\r\n"));
    EXPECT_EQ(windowPlacesOf(windowPlacesRecord(places)), places);
    // A size of nothing, or not of numbers, is no place.
    EXPECT_EQ(windowPlacesOf("Eventi,1,2,0,500\nEventi,1,2,-3,500\nEventi,1,2,x,500\nOrvenna,3,4"),
              (WindowPlaces{{QStringLiteral("Orvenna"), QPoint(3, 4)}}));
}

}  // namespace
}  // namespace tavrel::planet
