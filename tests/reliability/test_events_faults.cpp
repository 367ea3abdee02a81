// The night's events window where the files refuse: a calendar of nights
// beyond the years a calendar holds is refused whole and told, no file
// asked for or written; a printout of the table to a full disk keeps the
// old file whole and says so.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTimeZone>
#include <string>

#include "night_events/frm_eventi.h"
#include "tests/support/doubles.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_contents.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::reliability {
namespace {

class EventsFaultTest : public test::SettingsFolderTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SettingsFolderTest::SetUp());
        clock_.now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        writeFile(QStringLiteral("Imp.txt"), "65,12,30,45,0,64\r\n");
    }
    void TearDown() override {
        delete window_;
        SettingsFolderTest::TearDown();
    }
    /// The window for the night after noon of D/M/Y in Universal Time, with
    /// `nights` nights, computed.
    planet::frmEventi& make(double D, double M, double Y, int nights = 1) {
        delete window_;
        // As at a first start: not the choices the window before kept.
        QFile::remove(dir_.filePath(QStringLiteral("Eventi.txt")));
        window_ = new planet::frmEventi(
            planet::EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_},
            [] { return -1.0F; }, D, M, Y);
        // The theory the views are drawn with: the precise one stops at 3000.
        test::control<QCheckBox>(*window_, "Precisa")->click();
        waitComputed();
        if (nights > 1) test::control<QSpinBox>(*window_, "Notti")->setValue(nights);
        waitComputed();
        return *window_;
    }
    void waitComputed() {
        QElapsedTimer clock;
        clock.start();
        while (window_->computing() && clock.elapsed() < 60000) QApplication::processEvents();
        EXPECT_FALSE(window_->computing());
    }
    void click(const char* name) { test::click(*window_, name); }

    test::PdfPrinters printers_;
    test::ScriptedChooser files_;
    planet::frmEventi* window_ = nullptr;
};

TEST_F(EventsFaultTest, ACalendarBeyondTheYearsItHoldsIsRefusedAndNothingWritten) {
    struct Case {
        const char* name;
        double day, month, year;
        int nights;
        const char* message;  // empty: exported
    };
    const char* refusedNights =
        "Un calendario può contenere solo gli anni dal 1 al 3000 e gli eventi osservabili di "
        "queste notti ne escono: nulla è stato esportato.";
    const Case cases[] = {
        {"a span from 1/10/4000", 1, 10, 4000, 10, refusedNights},
        {"a span into 3001", 22, 12, 3000, 10, refusedNights},
        {"the night of 31/12/3000, which ends in 3001", 31, 12, 3000, 1,
         "Un calendario può contenere solo gli anni dal 1 al 3000 e gli eventi osservabili di "
         "questa notte ne escono: nulla è stato esportato."},
        {"the nights to the end of 3000", 21, 12, 3000, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.day, c.month, c.year, c.nights);
        sink_.messages.clear();
        files_.asked = 0;
        files_.answer = dir_.filePath(QStringLiteral("notti.ics"));
        QFile::remove(files_.answer);
        const auto before = test::folderContents(QDir(dir_.path()));
        const QString status = test::control<QLabel>(*window_, "Stato")->text();
        click("Esporta");
        if (c.message[0] == '\0') {
            EXPECT_TRUE(sink_.texts().empty());
            QFile file(files_.answer);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray calendar = file.readAll();
            EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
            EXPECT_FALSE(calendar.contains("00000000")) << "a null time";
            EXPECT_TRUE(calendar.contains("DTSTART:300012"));
            continue;
        }
        ASSERT_EQ(sink_.texts().size(), 1U);
        EXPECT_EQ(sink_.texts()[0].toStdString(), std::string(c.message));
        EXPECT_EQ(files_.asked, 0) << "no file asked for";
        EXPECT_EQ(test::folderContents(QDir(dir_.path())), before);
        EXPECT_EQ(test::control<QLabel>(*window_, "Stato")->text(), status) << "no success text";
    }
}

TEST_F(EventsFaultTest, APrintoutToAFullDiskKeepsTheOldFileWholeAndSaysSo) {
    make(7, 1, 2016, 3);
    printers_.file = dir_.filePath(QStringLiteral("eventi.pdf"));
    const QByteArray old = "%PDF-1.4 the printout of last night, whole\n";
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "over an old file" : "to a new file");
        QFile::remove(printers_.file);
        if (existing) writeFile(QStringLiteral("eventi.pdf"), old);
        const auto before = test::folderContents(QDir(dir_.path()));
        sink_.messages.clear();
        {
            const test::FileSizeLimit full(64);
            click("Stampa");
        }
        ASSERT_EQ(sink_.texts().size(), 1U);
        EXPECT_EQ(sink_.texts()[0].toStdString(),
                  "Impossibile stampare sul file eventi.pdf: disco pieno.");
        EXPECT_EQ(test::folderContents(QDir(dir_.path())), before);
    }
}

}  // namespace
}  // namespace tavrel::reliability
