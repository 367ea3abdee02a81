// The night's events with the spot's measured position ("Deriva.txt"): each
// night of a span takes the longitude the drift gives for its date, exactly
// as if that longitude had been typed into "Imp.txt"; without the file, or
// with one that cannot be used, every text of the window and of its
// calendar is what it has always been; the header's lines for the drift and
// for the central meridian in Systems I and III.
//
// Settings in a temporary folder, a fixed clock, a recording message sink.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTableView>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "ephemeris/events.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/spot_drift.h"
#include "night_events/events_export.h"
#include "night_events/frm_eventi.h"
#include "settings/settings_files.h"
#include "tests/support/orvenna_harness.h"
#include "texts/central_meridian_texts.h"
#include "texts/number_texts.h"

namespace tavrel::planet {
namespace {

// 12°30' E, 45°0' N, the spot at 65 degrees, Delta T 64 s.
const QByteArray kImp = "65,12,30,45,0,64\r\n";

constexpr float kTU = -1.0F;
constexpr float kTM = 0.0F;

// A measured position with a drift four times the spot's usual, so that a
// few days move its passages by minutes: 100° on 15/12/2015, 6° a month.
const QByteArray kDeriva = "15,12,2015,100,6\r\n";
const eph::SpotMeasurement kMeasured{15, 12, 2015, 100, 6};

class EventsDriftTest : public test::SettingsFolderTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SettingsFolderTest::SetUp());
        clock_.now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        writeFile(QStringLiteral("Imp.txt"), kImp);
    }
    void TearDown() override {
        delete window_;
        SettingsFolderTest::TearDown();
    }

    /// The window for `nights` nights from D/M/Y, in Universal Time, by the
    /// theory `precise`, its computation done.
    frmEventi& make(double D, double M, double Y, int nights = 1, bool precise = true) {
        delete window_;
        window_ = new frmEventi(
            EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_},
            [this] { return fuso_; }, D, M, Y);
        if (!precise) control<QCheckBox>("Precisa")->click();
        control<QSpinBox>("Notti")->setValue(nights);
        while (window_->computing()) QApplication::processEvents();
        return *window_;
    }
    template <typename T>
    T* control(const char* name) const {
        return test::control<T>(*window_, name);
    }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }

    /// Night k's passages of the spot, Julian Days in UT.
    std::vector<double> spotPassages(int k) const {
        std::vector<double> out;
        for (const eph::EventRow& row : window_->model().nights()[static_cast<std::size_t>(k)].rows)
            if (row.kind == eph::EventKind::SpotOnMeridian) out.push_back(row.jdUT);
        return out;
    }
    /// Night k's satellite events, Julian Days in UT.
    std::vector<double> satelliteEvents(int k) const {
        std::vector<double> out;
        for (const eph::EventRow& row : window_->model().nights()[static_cast<std::size_t>(k)].rows)
            if (row.kind != eph::EventKind::SpotOnMeridian) out.push_back(row.jdUT);
        return out;
    }

    /// Everything the window shows of its nights as text, and its calendar:
    /// the header's labels, the table's cells a line a row, the status.
    QString shownTexts() const {
        QString out;
        for (const char* name : {"NotteDel", "Data", "Intervallo", "Osservatore", "Teoria"})
            out += QString::fromUtf8(name) + QStringLiteral(": ") + label(name) + u'\n';
        const QAbstractItemModel& table = *control<QTableView>("Eventi")->model();
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table.columnCount(); ++c) {
                cells << table.index(r, c).data().toString();
            }
            out += cells.join(u'\t') + u'\n';
        }
        out += QStringLiteral("Stato: ") + label("Stato") + u'\n';
        return out + QString::fromStdString(eventsCalendar(window_->model(), clock_.now).text);
    }

    test::NoPrinters printers_;
    test::ScriptedChooser files_;
    float fuso_ = kTU;
    frmEventi* window_ = nullptr;
};

QString fixture(const char* name) {
    QFile file(QStringLiteral(TAVREL_NIGHT_EVENTS_TEST_DATA_DIR "/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Three nights across the new year, by either theory, as the window showed
// them before it knew of a measured position (data/README.md).
TEST_F(EventsDriftTest, WithoutAMeasuredPositionEveryTextIsAsBefore) {
    make(30, 12, 2015, 3, true);
    const QString precise = shownTexts();
    make(30, 12, 2015, 3, false);
    const QString views = shownTexts();
    const QString expected = fixture("span_without_drift.txt");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(precise + QStringLiteral("----\n") + views, expected);
    EXPECT_TRUE(sink_.texts().empty());
}

// Each night of a span takes the longitude the drift gives for its date:
// its passages of the spot are those of the same night with that longitude
// typed into Imp.txt, its satellites' events unchanged.
TEST_F(EventsDriftTest, EachNightTakesTheLongitudeOfItsDate) {
    struct Night {
        double D, M, Y;
    };
    struct Case {
        const char* name;
        double D, M, Y;
        std::vector<Night> nights;  // each night's own date
    };
    const Case cases[] = {
        {"the day of the measurement", 15, 12, 2015, {{15, 12, 2015}}},
        {"before it, across a month's end", 30, 11, 2015, {{30, 11, 2015}, {1, 12, 2015}}},
        {"across the year's end", 31, 12, 2015, {{31, 12, 2015}, {1, 1, 2016}}},
        {"a leap day, two months on", 28, 2, 2016, {{28, 2, 2016}, {29, 2, 2016}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Deriva.txt"), kDeriva);
        const int n = static_cast<int>(c.nights.size());
        make(c.D, c.M, c.Y, n);
        std::vector<std::vector<double>> spot, satellites;
        for (int k = 0; k < n; ++k) {
            spot.push_back(spotPassages(k));
            satellites.push_back(satelliteEvents(k));
        }
        ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("Deriva.txt"))));
        for (int k = 0; k < n; ++k) {
            const Night& night = c.nights[static_cast<std::size_t>(k)];
            SCOPED_TRACE(k);
            const std::optional<double> L =
                eph::driftedLongitudeOn(kMeasured, night.D, night.M, night.Y);
            ASSERT_TRUE(L.has_value());
            writeFile(
                QStringLiteral("Imp.txt"),
                QByteArray::fromStdString(texts::textOfDouble(*L, '.') + ",12,30,45,0,64\r\n"));
            make(night.D, night.M, night.Y);
            ASSERT_FALSE(spot[static_cast<std::size_t>(k)].empty());
            EXPECT_EQ(spot[static_cast<std::size_t>(k)], spotPassages(0));
            EXPECT_EQ(satellites[static_cast<std::size_t>(k)], satelliteEvents(0));
            // Away from the measurement's day the spot has moved from where
            // the measurement saw it.
            if (night.D != 15 || night.M != 12) {
                writeFile(QStringLiteral("Imp.txt"), "100,12,30,45,0,64\r\n");
                make(night.D, night.M, night.Y);
                EXPECT_NE(spot[static_cast<std::size_t>(k)], spotPassages(0));
            }
        }
        writeFile(QStringLiteral("Imp.txt"), kImp);
    }
    EXPECT_TRUE(sink_.texts().empty());
}

// The header says the longitudes the nights took (hand-computed: 100 + 6 x
// 16 / 30.436875 = 103.15 and + 6 x 17 / 30.436875 = 103.35), the observer's
// line no longer the longitude of Imp.txt; the printout carries the line.
TEST_F(EventsDriftTest, TheHeaderSaysTheLongitudesTheDriftGave) {
    make(31, 12, 2015, 1);
    const QImage without = window_->printout();
    EXPECT_TRUE(control<QLabel>("Deriva")->isHidden());
    writeFile(QStringLiteral("Deriva.txt"), kDeriva);
    window_->Calcola();
    EXPECT_FALSE(control<QLabel>("Deriva")->isHidden());
    EXPECT_EQ(label("Deriva"), QStringLiteral("Longitudine della Orvenna dalla deriva: 103.2° "
                                              "(misurata 100° il 15/12/2015, deriva 6° al mese)"));
    EXPECT_EQ(label("Osservatore"),
              QStringLiteral("Osservatore: 12° 30' E, 45° 0' N; Delta T 64 s"));
    EXPECT_GT(window_->printout().height(), without.height());
    control<QSpinBox>("Notti")->setValue(2);
    EXPECT_EQ(label("Deriva"),
              QStringLiteral("Longitudine della Orvenna dalla deriva: da 103.2° la prima notte a "
                             "103.4° l'ultima (misurata 100° il 15/12/2015, deriva 6° al mese)"));
    EXPECT_TRUE(sink_.texts().empty());
}

// A Deriva.txt that cannot be used is told once, as a fault of Imp.txt is,
// and the nights are exactly those without one.
TEST_F(EventsDriftTest, AMeasuredPositionThatCannotBeUsedIsToldOnceAndLeftOut) {
    const QString before =
        fixture("span_without_drift.txt").section(QStringLiteral("----\n"), 0, 0);
    ASSERT_FALSE(before.isEmpty());
    const auto removeDeriva = [this] {
        QFile::remove(dir_.filePath(QStringLiteral("Deriva.txt")));
        QDir(dir_.path()).rmdir(QStringLiteral("Deriva.txt"));
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"a month 13", [this] { writeFile(QStringLiteral("Deriva.txt"), "15,13,2015,100,6\r\n"); }},
        {"a drift that is not a number",
         [this] { writeFile(QStringLiteral("Deriva.txt"), "15,12,2015,100,x\r\n"); }},
        {"a folder in its place",
         [this] { ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Deriva.txt"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink_.messages.clear();
        c.spoil();
        make(30, 12, 2015, 3);
        ASSERT_EQ(sink_.texts().size(), 1U);
        EXPECT_TRUE(sink_.texts()[0].contains(QStringLiteral("Deriva.txt")));
        EXPECT_EQ(shownTexts(), before);
        window_->Calcola();
        EXPECT_EQ(sink_.texts().size(), 1U);
        // Put right, then spoilt again: told again.
        removeDeriva();
        window_->Calcola();
        EXPECT_EQ(sink_.texts().size(), 1U);
        c.spoil();
        window_->Calcola();
        EXPECT_EQ(sink_.texts().size(), 2U);
        removeDeriva();
    }
}

// The central meridian in Systems I and III at the middle of the first
// night, named in the line: 0:00 after a night from civil noon, 5:56 after
// New York's from its mean noon at 17:56.
TEST_F(EventsDriftTest, TheHeaderGivesSystemsIAndIIIAtTheNightsMiddle) {
    // Meeus's example 43.a instant, 1992 December 16 at 0h UT with Delta T
    // 59 s: System I 267.71 and System III 349.69 by this program's
    // geometry (tests/ephemeris/test_central_meridian.cpp), as the main
    // window's MC tooltip gives them.
    writeFile(QStringLiteral("Imp.txt"), "65,12,30,45,0,59\r\n");
    make(15, 12, 1992);
    EXPECT_EQ(label("Sistemi"), QStringLiteral("Meridiano centrale nel sistema I 267.7° e nel "
                                               "sistema III 349.7° alle ore 0:00 del 16/12/1992"));

    writeFile(QStringLiteral("Imp.txt"), "65,-74,0,40,42,64\r\n");
    fuso_ = kTM;
    make(7, 1, 2016, 3);
    const eph::GiornoJ2000 at = eph::GiornoGiulianoJ2000(8, 1, 2016, 5, 56, kTM, 64);
    const eph::JupiterPlace place = eph::jupiterPlace(at.d);
    EXPECT_EQ(label("Sistemi"), QString::fromStdString(texts::systemsIAndIIIText(
                                    eph::centralMeridianSystemI(at.d, place),
                                    eph::centralMeridianSystemIII(at.d, place), '.')) +
                                    QStringLiteral(" alle ore 5:56 del 8/1/2016"));

    // No site read: no line.
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("Imp.txt"))));
    window_->Calcola();
    EXPECT_TRUE(control<QLabel>("Sistemi")->isHidden());
}

}  // namespace
}  // namespace tavrel::planet
