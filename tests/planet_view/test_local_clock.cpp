// The main window's fourth time reference, "Ora locale": the option `OL`,
// the boxes read on the zone's civil time, "Tempo reale" on that clock, and
// "OraLocale.txt" beside "IOra.txt". The zone is New York's, by name, from
// the system's tzdata; never the machine's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <memory>

#include "planet_view/orvenna.h"
#include "planet_view/orvenna_layout.h"
#include "runtime_surface/twips.h"
#include "settings/coordinate.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

const QString kOraLocale = QStringLiteral("OraLocale.txt");

class LocalClockTest : public test::OrvennaWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OrvennaWindowTest::SetUp());
        writeStandardSettings();
        // 16 January 2024, 2:00 UT: 21:00 the evening before in New York.
        clock_.now = QDateTime(QDate(2024, 1, 16), QTime(2, 0), Qt::UTC);
    }
    Orvenna& started(const QByteArray& oraLocale = "0,America/New_York\r\n") {
        if (!oraLocale.isEmpty()) writeFile(kOraLocale, oraLocale);
        window_ =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        window_->load();
        return *window_;
    }
    QByteArray file(const QString& name) const {
        QFile f(dir_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    /// `MC` for the boxes typed on the reference `option`.
    QString mcOn(const char* option, const char* d, const char* m, const char* y, const char* h,
                 const char* mi) {
        click(option);
        setText("Giorno", QString::fromLatin1(d));
        setText("Mese", QString::fromLatin1(m));
        setText("Anno", QString::fromLatin1(y));
        setText("Ore", QString::fromLatin1(h));
        setText("Minuti", QString::fromLatin1(mi));
        click("Calcola");
        return text("MC");
    }
    test::NoPrinters printers_;
};

TEST_F(LocalClockTest, TheOptionStandsInFreeRoomUnderTheDesignedThree) {
    started();
    const auto* ol = control<QRadioButton>("OL");
    ASSERT_NE(ol, nullptr);
    EXPECT_EQ(ol->text(), QStringLiteral("Ora locale"));
    EXPECT_EQ(ol->toolTip(),
              QStringLiteral("Ora civile del fuso orario dell'osservatore, ora legale compresa"));
    EXPECT_FALSE(ol->isChecked());
    // No other control of the window overlaps it; the designed three keep
    // their places (the layout table's tests).
    for (const ControlRow& row : orvennaControls()) {
        if (std::string_view(row.name) == "OL") continue;
        SCOPED_TRACE(row.name);
        const auto* other = window_->centralWidget()->findChild<QWidget*>(
            QString::fromUtf8(row.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(other->geometry().intersects(ol->geometry()));
    }
    EXPECT_EQ(ol->x(), control<QRadioButton>("TU")->x());
    EXPECT_GT(ol->y(), control<QRadioButton>("TU")->geometry().bottom());
}

TEST_F(LocalClockTest, ChoosingItIsRememberedApartAndLeavingItKeepsTheZone) {
    started();
    click("OL");
    EXPECT_TRUE(window_->onLocalClock());
    EXPECT_EQ(file(kOraLocale), "1,America/New_York\r\n");
    EXPECT_EQ(file(QStringLiteral("IOra.txt")), test::kIOra);  // its designed meaning
    for (const char* option : {"OE", "TU", "TM"}) {
        SCOPED_TRACE(option);
        click("OL");
        click(option);
        EXPECT_FALSE(window_->onLocalClock());
        EXPECT_EQ(file(kOraLocale), "0,America/New_York\r\n");
    }
    EXPECT_EQ(file(QStringLiteral("IOra.txt")), "0\r\n");
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(LocalClockTest, TheNextStartSelectsItAfterIOraAndReadsTheClockOnTheZone) {
    started("1,America/New_York\r\n");
    EXPECT_TRUE(control<QRadioButton>("OL")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("TM")->isChecked());
    // "IOra.txt" was read as designed first: `Fuso` is mean time's.
    EXPECT_EQ(window_->fuso(), 0.0F);
    EXPECT_EQ(dateTime(), QStringLiteral("15/1/2024 21:0"));
    EXPECT_EQ(window_->fusoOfTheBoxes(), -6.0F);
}

TEST_F(LocalClockTest, WithoutItNothingNewIsWrittenAndTheDesignedStartStays) {
    struct Row {
        const char* name;
        QByteArray oraLocale;  ///< "" no file
    };
    const Row rows[] = {
        {"no file", ""},
        {"a damaged file", "1;America/New_York\r\n"},
        {"a zone the system does not know", "1,Europe/Atlantis\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QFile::remove(dir_.filePath(kOraLocale));
        started(r.oraLocale);
        EXPECT_FALSE(window_->onLocalClock());
        EXPECT_TRUE(control<QRadioButton>("TM")->isChecked());
        // Mean time in Rome's winter: 2:00 UT is 3:00.
        EXPECT_EQ(dateTime(), QStringLiteral("16/1/2024 3:0"));
        for (const char* option : {"OE", "TU", "TM"}) click(option);
        EXPECT_EQ(file(kOraLocale), r.oraLocale.isEmpty() ? "(missing)" : r.oraLocale);
    }
}

TEST_F(LocalClockTest, TheBoxesReadAsUniversalTimeShiftedByTheZonesOffsetOfTheirDate) {
    struct Row {
        const char* name;
        const char* local[5];  ///< day, month, year, hour, minutes in New York
        const char* ut[5];     ///< the same instant in Universal Time
        const char* shown;     ///< the boxes after the computation
    };
    const Row rows[] = {
        {"January, UT-5",
         {"15", "1", "2024", "21", "0"},
         {"16", "1", "2024", "2", "0"},
         "15/1/2024 21:0"},
        {"July, UT-4",
         {"15", "7", "2024", "21", "0"},
         {"16", "7", "2024", "1", "0"},
         "15/7/2024 21:0"},
        {"the hour the spring change skips",
         {"10", "3", "2024", "2", "30"},
         {"10", "3", "2024", "7", "30"},
         "10/3/2024 3:30"},
        {"the hour the autumn change repeats, the first",
         {"3", "11", "2024", "1", "30"},
         {"3", "11", "2024", "5", "30"},
         "3/11/2024 1:30"},
    };
    started();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString universal = mcOn("TU", r.ut[0], r.ut[1], r.ut[2], r.ut[3], r.ut[4]);
        const QString local =
            mcOn("OL", r.local[0], r.local[1], r.local[2], r.local[3], r.local[4]);
        EXPECT_EQ(local, universal);
        EXPECT_EQ(dateTime(), QString::fromLatin1(r.shown));
    }
}

TEST_F(LocalClockTest, TempoRealeSetsTheBoxesToNowOnTheZoneOnEitherSideOfTheChanges) {
    struct Row {
        const char* name;
        QDateTime now;
        const char* shown;
    };
    const auto utc = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
    };
    const Row rows[] = {
        {"January", utc(2024, 1, 16, 2, 0), "15/1/2024 21:0"},
        {"July", utc(2024, 7, 16, 1, 0), "15/7/2024 21:0"},
        {"a minute before the spring change", utc(2024, 3, 10, 6, 59), "10/3/2024 1:59"},
        {"the spring change", utc(2024, 3, 10, 7, 0), "10/3/2024 3:0"},
        {"the first 1:30 of the autumn change", utc(2024, 11, 3, 5, 30), "3/11/2024 1:30"},
        {"the second 1:30", utc(2024, 11, 3, 6, 30), "3/11/2024 1:30"},
    };
    started();
    click("OL");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        clock_.now = r.now;
        click("TReale");
        EXPECT_EQ(dateTime(), QString::fromLatin1(r.shown));
        const QString mc = text("MC");
        // The view is the instant of the clock: Universal Time's view of it.
        // "Calcola" again computes the same instant, the second 1:30 too.
        click("Calcola");
        EXPECT_EQ(text("MC"), mc);
        const QDate d = r.now.date();
        const QString universal = mcOn("TU", QByteArray::number(d.day()).constData(),
                                       QByteArray::number(d.month()).constData(),
                                       QByteArray::number(d.year()).constData(),
                                       QByteArray::number(r.now.time().hour()).constData(),
                                       QByteArray::number(r.now.time().minute()).constData());
        EXPECT_EQ(mc, universal);
        click("OL");
    }
}

TEST_F(LocalClockTest, AZoneChosenInTheObserverDialogIsTheClocksAtOnce) {
    started("1,America/New_York\r\n");
    test::trigger(*window_, "mCoordinate");
    auto* dialog = qobject_cast<settings::Coordinate*>([] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("Coordinate")) return w;
        }
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(dialog, nullptr);
    auto* zones = dialog->findChild<QComboBox*>(QStringLiteral("FusoOrario"));
    ASSERT_NE(zones, nullptr);
    const int sydney = zones->findText(QStringLiteral("Australia/Sydney"));
    ASSERT_GT(sydney, 0);
    zones->setCurrentIndex(sydney);
    emit zones->activated(sydney);
    EXPECT_EQ(window_->localZone().name(), "Australia/Sydney");
    EXPECT_EQ(file(kOraLocale), "1,Australia/Sydney\r\n");
    // 16 January 2024, 2:00 UT is 13:00 in Sydney (UT+11).
    click("TReale");
    EXPECT_EQ(dateTime(), QStringLiteral("16/1/2024 13:0"));
    dialog->close();
}

TEST_F(LocalClockTest, TheNightsEventsAreOnTheZonesClockOnEachSideOfItsChange) {
    // The night of 9 March 2024 in New York, opened from 21:00 on the local
    // clock and from the same instant in Universal Time: each time of the
    // night on UT-5 before 7:00 UT and on UT-4 after it.
    writeFile(QStringLiteral("Imp.txt"), "65,-74,0,40,42,69\r\n");
    started();
    const auto table = [this](const char* option, const char* d, const char* h) {
        mcOn(option, d, "3", "2024", h, "0");
        test::trigger(*window_, "mEventi");
        QWidget* eventi = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("frmEventi")) eventi = w;
        }
        std::vector<QDateTime> times;
        if (eventi == nullptr) {
            ADD_FAILURE() << "no events window";
            return times;
        }
        const QAbstractItemModel* model = eventi->findChild<QTableView*>("Eventi")->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString date = model->index(r, 0).data().toString();
            const QString time = model->index(r, 1).data().toString();
            if (date.isEmpty()) continue;
            times.push_back(QDateTime(QDate::fromString(date, QStringLiteral("d/M/yyyy")),
                                      QTime::fromString(time, QStringLiteral("H:mm")), Qt::UTC));
        }
        eventi->close();
        delete eventi;
        return times;
    };
    const std::vector<QDateTime> local = table("OL", "9", "21");
    const std::vector<QDateTime> universal = table("TU", "10", "2");
    ASSERT_EQ(local.size(), universal.size());
    ASSERT_GT(local.size(), 5u);
    const QDateTime change(QDate(2024, 3, 10), QTime(7, 0), Qt::UTC);
    int before = 0, after = 0;
    for (std::size_t i = 0; i < local.size(); ++i) {
        SCOPED_TRACE(universal[i].toString().toStdString());
        const bool summer = universal[i] >= change;
        (summer ? after : before) += 1;
        EXPECT_EQ(local[i], universal[i].addSecs(summer ? -4 * 3600 : -5 * 3600));
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
}

TEST_F(LocalClockTest, TheAnimationShowsEachFrameOnTheOffsetOfItsInstant) {
    // From 1:30 on New York's spring night (6:30 UT), frames of 8.273294495
    // minutes across the change at 7:00 UT, stopped after twelve pauses:
    // the boxes show the last frame on summer time, as the clock does.
    writeStandardSettings();
    writeFile(kOraLocale, "1,America/New_York\r\n");
    OrvennaServices services{folder_.get(), &clock_, &sink_, &printers_};
    int pauses = 0;
    services.pause = [this, &pauses](Microseconds) {
        if (++pauses == 12) QTest::keyClick(window_.get(), Qt::Key_Escape);  // Esc stops it
    };
    window_ = std::make_unique<Orvenna>(services);
    window_->load();
    // Nothing else stops it: no satellite, no spot, no satellite window.
    for (const char* name : {"IO", "Europa", "Ganimede", "Callisto", "Brisel", "Rivoluzione"}) {
        control<QCheckBox>(name)->setChecked(false);
    }
    mcOn("OL", "10", "3", "2024", "1", "30");
    window_->MeridianoA();
    QTRY_VERIFY(!window_->animating());
    EXPECT_EQ(pauses, 12);
    const QDateTime shown(QDate(text("Anno").toInt(), text("Mese").toInt(), text("Giorno").toInt()),
                          QTime(text("Ore").toInt(), text("Minuti").toInt()),
                          QTimeZone(QByteArrayLiteral("America/New_York")));
    const QDateTime start(QDate(2024, 3, 10), QTime(6, 30), Qt::UTC);
    const double frames = static_cast<double>(start.secsTo(shown)) / (60 * 8.273294495);
    EXPECT_GT(shown.toUTC(), QDateTime(QDate(2024, 3, 10), QTime(7, 0), Qt::UTC));
    EXPECT_GE(text("Ore").toInt(), 3);  // on UT-4: 3:00 follows 1:59
    EXPECT_NEAR(frames, std::round(frames), 0.5 / 8.273294495 + 1e-9);
    EXPECT_GE(std::round(frames), 11);
}

}  // namespace
}  // namespace tavrel::planet
