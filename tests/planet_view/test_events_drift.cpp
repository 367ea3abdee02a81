// The night's events with the spot's measured position ("Deriva.txt"): each
// night of a span takes the longitude the drift gives for its date, exactly
// as if that longitude had been typed into "Imp.txt"; without the file, or
// with one that cannot be used, every text of the window and of its
// calendar is what it has always been; the header's lines for the drift and
// for the central meridian in Systems I and III.
//
// Settings in a temporary folder, a fixed clock, a recording message sink.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "ephemeris/events.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/spot_drift.h"
#include "planet_view/events_export.h"
#include "planet_view/frm_eventi.h"
#include "settings/settings_files.h"
#include "tests/support/orvenna_harness.h"
#include "texts/central_meridian_texts.h"
#include "texts/number_texts.h"

namespace tavrel::planet {
namespace {

// 12°30' E, 45°0' N, the spot at 65 degrees, Delta T 64 s.
const QByteArray kImp = "65,12,30,45,0,64\r\n";

constexpr float kTU = -1.0F;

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
            [] { return kTU; }, D, M, Y);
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
        const QTableWidget& table = *control<QTableWidget>("Eventi");
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table.columnCount(); ++c) {
                const QTableWidgetItem* item = table.item(r, c);
                cells << (item ? item->text() : QString());
            }
            out += cells.join(u'\t') + u'\n';
        }
        out += QStringLiteral("Stato: ") + label("Stato") + u'\n';
        return out + QString::fromStdString(eventsCalendar(window_->model(), clock_.now).text);
    }

    test::NoPrinters printers_;
    test::ScriptedChooser files_;
    frmEventi* window_ = nullptr;
};

QString fixture(const char* name) {
    QFile file(QStringLiteral(TAVREL_PLANET_VIEW_TEST_DATA_DIR "/") + QString::fromUtf8(name));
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

}  // namespace
}  // namespace tavrel::planet
