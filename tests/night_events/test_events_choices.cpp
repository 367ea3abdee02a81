// The events window's choices kept across starts in "Eventi.txt": "Notti",
// "Solo osservabili", "Orari della teoria precisa" and "Sorgere, culmine e
// crepuscoli" as the user left them are those of the next window; a damaged file is told once and
// the designed choices used; the file is written only when a choice changes.
//
// Settings in a temporary folder, a fixed clock, a recording message sink.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <vector>

#include "ephemeris/events.h"
#include "night_events/frm_eventi.h"
#include "settings/settings_files.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

// 12°30' E, 45°0' N, the spot at 65 degrees, Delta T 64 s.
const QByteArray kImp = "65,12,30,45,0,64\r\n";
const QString kEventi = QStringLiteral("Eventi.txt");

class EventsChoicesTest : public test::SettingsFolderTest {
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

    /// A new window for the night of 1/5/2024, as at a new start; the one
    /// before it closed.
    frmEventi& open() {
        delete window_;
        window_ = new frmEventi(
            EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_},
            [] { return -1.0F; }, 1, 5, 2024);
        waitComputed();
        return *window_;
    }
    void close() {
        delete window_;
        window_ = nullptr;
    }
    void waitComputed() const {
        while (window_->computing()) QApplication::processEvents();
    }
    template <typename T>
    T* control(const char* name) const {
        return test::control<T>(*window_, name);
    }
    bool exists() const { return QFileInfo::exists(dir_.filePath(kEventi)); }
    QByteArray bytes() const {
        QFile file(dir_.filePath(kEventi));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// What the window shows and computes: its controls and its model.
    void expectShown(int nights, bool onlyObservable, bool precise) const {
        EXPECT_EQ(control<QSpinBox>("Notti")->value(), nights);
        EXPECT_EQ(control<QCheckBox>("SoloOsservabili")->isChecked(), onlyObservable);
        EXPECT_EQ(control<QCheckBox>("Precisa")->isChecked(), precise);
        EXPECT_EQ(window_->model().nightCount(), nights);
        EXPECT_EQ(window_->model().theory(),
                  precise ? eph::SatelliteTheory::Precise : eph::SatelliteTheory::Views);
    }

    test::NoPrinters printers_;
    test::ScriptedChooser files_;
    frmEventi* window_ = nullptr;
};

TEST_F(EventsChoicesTest, ChoicesMadeAreThoseOfTheNextWindow) {
    const struct {
        const char* name;
        int nights;
        bool onlyObservable, precise;
        const char* record;
    } cases[] = {
        {"a week of observable events", 7, true, true, "7,1,1\r\n"},
        {"the views' theory alone", 1, false, false, "1,0,0\r\n"},
        {"the longest span, every choice changed", 31, true, false, "31,1,0\r\n"},
        {"back to one night", 1, true, false, "1,1,0\r\n"},
    };
    // Each case starts from the choices the one before it kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        control<QSpinBox>("Notti")->setValue(c.nights);
        if (control<QCheckBox>("SoloOsservabili")->isChecked() != c.onlyObservable)
            control<QCheckBox>("SoloOsservabili")->click();
        if (control<QCheckBox>("Precisa")->isChecked() != c.precise)
            control<QCheckBox>("Precisa")->click();
        waitComputed();
        close();
        EXPECT_EQ(bytes(), QByteArray(c.record));
        open();
        expectShown(c.nights, c.onlyObservable, c.precise);
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(EventsChoicesTest, ADamagedFileIsToldOnceAndTheDesignedChoicesUsed) {
    const struct {
        const char* name;
        const char* bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "non contiene nessuno dei 3 valori attesi"},
        {"two items", "7,1\r\n", "contiene solo 2 dei 3 valori attesi"},
        {"not a number", "sette,1,1\r\n", "il valore n. 1 non è un numero"},
        {"no nights", "0,1,0\r\n", "il valore n. 1 non è un numero intero di notti da 1 a 31"},
        {"more nights than a span", "32,1,0\r\n",
         "il valore n. 1 non è un numero intero di notti da 1 a 31"},
        {"a fraction of a night", "2.5,1,0\r\n",
         "il valore n. 1 non è un numero intero di notti da 1 a 31"},
        {"a tick neither 0 nor 1", "7,2,0\r\n", "il valore n. 2 non è 0 o 1"},
        {"the theory neither 0 nor 1", "7,1,-1\r\n", "il valore n. 3 non è 0 o 1"},
        {"the frame neither 0 nor 1", "7,1,0,2\r\n", "il valore n. 4 non è 0 o 1"},
        {"the frame not a number", "7,1,0,sì\r\n", "il valore n. 4 non è un numero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink_.messages.clear();
        writeFile(kEventi, c.bytes);
        open();
        expectShown(1, false, true);
        // Computed again: not told again.
        control<QPushButton>("GiornoSuccessivo")->click();
        waitComputed();
        EXPECT_EQ(sink_.texts(),
                  std::vector<QString>{QStringLiteral("Il file Eventi.txt è danneggiato: %1; "
                                                      "valgono una notte, tutti gli eventi e gli "
                                                      "orari della teoria precisa.")
                                           .arg(QString::fromUtf8(c.reason))});
        close();
        EXPECT_EQ(bytes(), QByteArray(c.bytes));  // left as it is
    }
    // A choice made replaces the damaged file.
    open();
    control<QCheckBox>("SoloOsservabili")->click();
    EXPECT_EQ(bytes(), QByteArray("1,1,1\r\n"));
}

TEST_F(EventsChoicesTest, TheFrameTickIsTheFourthItemAndThreeItemsLeaveItUnticked) {
    const struct {
        const char* name;
        const char* bytes;
        int nights;
        bool onlyObservable, precise, frame;
    } files[] = {
        {"three items, as before the frame", "7,1,0\r\n", 7, true, false, false},
        {"four items, the frame ticked", "5,0,1,1\r\n", 5, false, true, true},
        {"four items, the frame unticked", "2,1,1,0\r\n", 2, true, true, false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        writeFile(kEventi, f.bytes);
        open();
        expectShown(f.nights, f.onlyObservable, f.precise);
        EXPECT_EQ(control<QCheckBox>("Cornice")->isChecked(), f.frame);
        control<QPushButton>("GiornoSuccessivo")->click();
        waitComputed();
        close();
        EXPECT_EQ(bytes(), QByteArray(f.bytes));  // no choice changed
    }
    EXPECT_TRUE(sink_.messages.empty());

    // The tick written when it changes, with the other choices; unticked,
    // the file of the three first choices again.
    writeFile(kEventi, "7,1,0\r\n");
    open();
    control<QCheckBox>("Cornice")->click();
    EXPECT_EQ(bytes(), QByteArray("7,1,0,1\r\n"));
    control<QSpinBox>("Notti")->setValue(3);
    waitComputed();
    EXPECT_EQ(bytes(), QByteArray("3,1,0,1\r\n"));
    close();
    open();
    EXPECT_TRUE(control<QCheckBox>("Cornice")->isChecked());
    control<QCheckBox>("Cornice")->click();
    EXPECT_EQ(bytes(), QByteArray("3,1,0\r\n"));
    close();
    open();
    EXPECT_FALSE(control<QCheckBox>("Cornice")->isChecked());
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(EventsChoicesTest, NoFileIsWrittenWhenNoChoiceChanged) {
    // The designed choices, the window used without changing one.
    open();
    control<QPushButton>("GiornoSuccessivo")->click();
    control<QPushButton>("Stanotte")->click();
    waitComputed();
    window_->Calcola();
    close();
    EXPECT_FALSE(exists());

    // A file of another hand (LF ends) is read and left byte for byte.
    writeFile(kEventi, "3,1,0\n");
    open();
    expectShown(3, true, false);
    control<QPushButton>("GiornoPrecedente")->click();
    waitComputed();
    close();
    EXPECT_EQ(bytes(), QByteArray("3,1,0\n"));
    EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
}  // namespace tavrel::planet
