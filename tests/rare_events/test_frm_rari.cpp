// The window "Eventi rari": its controls and the span it opens with (the
// clock's year and the next ten), the kinds searched now and those to come,
// a year searched off the window's thread with its table, Delta T and
// counts, a long span answered at once and stopped, the export, a chosen
// sight shown in the main window in its reference, and the menu item that
// opens it.
//
// Settings in a temporary folder, a fixed clock, a recording message sink,
// a printer that writes PDF files and a file chooser that answers at once.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTimeZone>
#include <memory>
#include <string>

#include "ephemeris/delta_t.h"
#include "planet_view/orvenna.h"
#include "rare_events/frm_rari.h"
#include "tests/support/orvenna_harness.h"
#include "texts/rare_events_texts.h"

namespace tavrel::rare {
namespace {

using test::ScriptedChooser;

class RariTest : public test::SettingsFolderTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SettingsFolderTest::SetUp());
        clock_.now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        printers_.file = dir_.filePath(QStringLiteral("rari.pdf"));
        writeFile(QStringLiteral("Imp.txt"), test::kImp);
    }
    void TearDown() override {
        delete window_;
        SettingsFolderTest::TearDown();
    }
    planet::EventiServices services() {
        return planet::EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_};
    }
    frmRari& make() {
        window_ = new frmRari(services(), [this] { return fuso_; });
        return *window_;
    }
    template <typename T>
    T* control(const char* name) const {
        return test::control<T>(*window_, name);
    }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    void waitSearched() {
        QElapsedTimer clock;
        clock.start();
        while (window_->searching() && clock.elapsed() < 60000) QApplication::processEvents();
        ASSERT_FALSE(window_->searching());
    }
    /// The span `first` to `last` searched.
    void search(int first, int last) {
        control<QSpinBox>("AlAnno")->setValue(last);
        control<QSpinBox>("DalAnno")->setValue(first);
        control<QPushButton>("Cerca")->click();
        waitSearched();
    }
    /// The table's row that starts at `start`, or -1.
    int rowStarting(const char* start) const {
        const QAbstractItemModel* model = control<QTableView>("Eventi")->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, kInizio).data().toString() == QString::fromUtf8(start)) return r;
        }
        return -1;
    }

    test::PdfPrinters printers_;
    ScriptedChooser files_;
    float fuso_ = -1.0F;
    frmRari* window_ = nullptr;
};

TEST_F(RariTest, OpensOnTheClocksYearAndTheNextTenWithTheKindsOfNow) {
    make();
    EXPECT_EQ(window_->objectName(), QStringLiteral("frmRari"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Eventi rari"));
    EXPECT_EQ(control<QSpinBox>("DalAnno")->value(), 2024);
    EXPECT_EQ(control<QSpinBox>("AlAnno")->value(), 2034);
    EXPECT_EQ(control<QSpinBox>("DalAnno")->minimum(), 1000);
    EXPECT_EQ(control<QSpinBox>("AlAnno")->maximum(), 3000);
    const auto* mutui = control<QCheckBox>("Mutui");
    EXPECT_TRUE(mutui->isChecked() && mutui->isEnabled());
    // The other kinds, years apart, are there to be ticked, each saying
    // what it finds.
    const struct {
        const char* name;
        const char* tip;
    } others[] = {
        {"DoppieOmbre", texts::rare::kDoubleShadowTip.source},
        {"TripleOmbre", texts::rare::kTripleShadowTip.source},
        {"SenzaSatelliti", texts::rare::kNoSatellitesTip.source},
        {"OmbraSullaOrvenna", texts::rare::kShadowOnSpotTip.source},
    };
    for (const auto& other : others) {
        const auto* box = control<QCheckBox>(other.name);
        EXPECT_TRUE(box->isEnabled()) << other.name;
        EXPECT_FALSE(box->isChecked()) << other.name;
        EXPECT_EQ(box->toolTip().toStdString(), other.tip) << other.name;
    }
    EXPECT_FALSE(control<QLabel>("OrvennaUsata")->isVisibleTo(window_));
    // The last year follows the first, never before it.
    control<QSpinBox>("DalAnno")->setValue(2040);
    EXPECT_EQ(control<QSpinBox>("AlAnno")->value(), 2040);
    waitSearched();
}

TEST_F(RariTest, AYearsSightsWithTheirDeltaTAndCounts) {
    make();
    search(2026, 2026);
    const std::vector<RareSight>& sights = window_->sights();
    ASSERT_FALSE(sights.empty());
    EXPECT_EQ(control<QTableView>("Eventi")->model()->rowCount(), static_cast<int>(sights.size()));
    const long long observable = std::count_if(sights.begin(), sights.end(),
                                               [](const RareSight& s) { return s.observable; });
    EXPECT_EQ(label("Stato").toStdString(), std::to_string(sights.size()) + " eventi, " +
                                                std::to_string(observable) +
                                                " osservabili, nel 2026.");
    EXPECT_EQ(label("DeltaT"),
              QStringLiteral("Delta T per ogni data dal modello di Espenak e Meeus (2006): %1 s "
                             "nel 2026")
                  .arg(std::lround(eph::espenakMeeusDeltaT(2026.5))));
    EXPECT_EQ(label("Osservatore"), QStringLiteral("Osservatore: 12° 30' E, 45° 0' N"));
    const int row = rowStarting("6/12/2026 21:55");
    ASSERT_GE(row, 0);
    const QModelIndex index = control<QTableView>("Eventi")->model()->index(row, kEvento);
    EXPECT_EQ(index.data().toString(), QStringLiteral("Europa occulta Ganimede, calo del 32 %"));
    EXPECT_TRUE(index.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(sink_.messages.size() > 0);
}

// 2015 January 24, 6:26 to 6:54 UT: the shadows of Io, Europa and
// Callisto on the disk at once (tests/ephemeris/data/rare/README.md).
TEST_F(RariTest, TheTripleShadowTransitOf2015InTheTableWithItsTimes) {
    make();
    waitSearched();
    control<QCheckBox>("Mutui")->setChecked(false);
    control<QCheckBox>("TripleOmbre")->setChecked(true);
    search(2015, 2015);
    const QAbstractItemModel* model = control<QTableView>("Eventi")->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, kEvento).data().toString(),
              QStringLiteral("Ombre di Io, Europa e Callisto: triplo transito"));
    // UT, within a few minutes of the whole minutes the press gave.
    const QRegularExpression start(QStringLiteral("^24/1/2015 6:2[45678]$"));
    const QRegularExpression end(QStringLiteral("^24/1/2015 6:5[23456]$"));
    EXPECT_TRUE(start.match(model->index(0, kInizio).data().toString()).hasMatch())
        << model->index(0, kInizio).data().toString().toStdString();
    EXPECT_TRUE(end.match(model->index(0, kFine).data().toString()).hasMatch())
        << model->index(0, kFine).data().toString().toStdString();
    EXPECT_EQ(label("Stato").left(8), QStringLiteral("1 evento"));
    EXPECT_FALSE(control<QLabel>("OrvennaUsata")->isVisibleTo(window_));
    // A double click shows its middle, 6:40 UT, in the main window.
    QSignalSpy chosen(window_, &frmRari::istanteScelto);
    emit control<QTableView>("Eventi")->activated(model->index(0, kEvento));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toDouble(), 24);
    EXPECT_EQ(chosen[0][3].toInt(), 6);
    EXPECT_NEAR(chosen[0][4].toInt(), 40, 1);
}

TEST_F(RariTest, TheSpotsShadowSaysWhereTheSpotStood) {
    const struct {
        const char* name;
        const char* deriva;  ///< nullptr: no measured position
        const char* said;
    } cases[] = {
        {"Imp.txt's longitude", nullptr,
         "Orvenna alla longitudine di Imp.txt, 65° nel sistema II, la stessa per tutti gli "
         "anni: non si può prevedere dove starà"},
        {"the measured position, good for 60 days either side", "15,3,2024,105.5,1.25\r\n",
         "Orvenna dalla posizione misurata (Deriva.txt): 105.5° il 15/3/2024, deriva 1.25° al "
         "mese; attendibile dal 15/1/2024 al 14/5/2024"},
    };
    for (const auto& c : cases) {
        if (c.deriva != nullptr) writeFile(QStringLiteral("Deriva.txt"), c.deriva);
        make();
        waitSearched();
        control<QCheckBox>("Mutui")->setChecked(false);
        control<QCheckBox>("OmbraSullaOrvenna")->setChecked(true);
        search(2024, 2024);
        const auto* said = control<QLabel>("OrvennaUsata");
        EXPECT_TRUE(said->isVisibleTo(window_)) << c.name;
        EXPECT_EQ(said->text().toStdString(), c.said) << c.name;
        const QAbstractItemModel* model = control<QTableView>("Eventi")->model();
        ASSERT_GT(model->rowCount(), 0) << c.name;
        EXPECT_TRUE(
            model->index(0, kEvento).data().toString().endsWith(QStringLiteral("sulla Orvenna")))
            << c.name;
        delete window_;
        window_ = nullptr;
    }
}

TEST_F(RariTest, ALongSpanAnswersAtOnceAndStops) {
    make();
    waitSearched();
    control<QSpinBox>("AlAnno")->setValue(3000);
    control<QSpinBox>("DalAnno")->setValue(1000);
    QElapsedTimer clock;
    clock.start();
    control<QPushButton>("Cerca")->click();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(window_->searching());
    EXPECT_TRUE(control<QProgressBar>("Avanzamento")->isVisibleTo(window_));
    EXPECT_EQ(control<QProgressBar>("Avanzamento")->maximum(), 2001);
    EXPECT_FALSE(control<QPushButton>("Esporta")->isEnabled());
    control<QPushButton>("Interrompi")->click();
    EXPECT_FALSE(window_->searching());
    EXPECT_TRUE(label("Stato").startsWith(QStringLiteral("Ricerca interrotta: ")));
    EXPECT_TRUE(label("Stato").endsWith(QStringLiteral(" anni su 2001.")));
    EXPECT_FALSE(control<QProgressBar>("Avanzamento")->isVisibleTo(window_));
    EXPECT_TRUE(control<QPushButton>("Esporta")->isEnabled());
}

TEST_F(RariTest, ExportsTheObservableSightsAndShowsAChosenOneInTheMainWindow) {
    make();
    search(2026, 2026);
    files_.answer = dir_.filePath(QStringLiteral("rari.ics"));
    control<QPushButton>("Esporta")->click();
    EXPECT_EQ(files_.suggested, QStringLiteral("Eventi rari 2026.ics"));
    QFile file(files_.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR"));
    EXPECT_TRUE(ics.contains("UID:mutuo-occulta-europa-ganimede-202612062231-12e30-45n0@tavrel"));
    EXPECT_TRUE(label("Stato").contains(QStringLiteral("rari.ics")));

    // The maximum, on the clock of the main window's reference as it is
    // when chosen.
    QSignalSpy chosen(window_, &frmRari::istanteScelto);
    const int row = rowStarting("6/12/2026 21:55");
    ASSERT_GE(row, 0);
    const QModelIndex index = control<QTableView>("Eventi")->model()->index(row, 0);
    window_->Eventi_Activated(index);
    fuso_ = 0;  // mean time, an hour ahead of UT
    window_->Eventi_Activated(index);
    ASSERT_EQ(chosen.size(), 2);
    const auto at = [&](int k) {
        const QList<QVariant>& a = chosen.at(k);
        return QStringLiteral("%1/%2/%3 %4:%5")
            .arg(a[0].toDouble())
            .arg(a[1].toDouble())
            .arg(a[2].toDouble())
            .arg(a[3].toInt())
            .arg(a[4].toInt());
    };
    EXPECT_EQ(at(0), QStringLiteral("6/12/2026 22:31"));
    EXPECT_EQ(at(1), QStringLiteral("6/12/2026 23:31"));
}

TEST_F(RariTest, PrintsTheTableOnNumberedPages) {
    make();
    search(2026, 2026);
    control<QPushButton>("Stampa")->click();
    QFile file(printers_.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(pdf);
    int pages = 0;
    for (; it.hasNext(); it.next()) ++pages;
    // A year of the season: some 270 sights, more than a page holds.
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(sink_.messages.empty());
}

class RariMenuTest : public test::OrvennaWindowTest {};

TEST_F(RariMenuTest, TheMenuItemOpensTheWindowAndAChosenSightSetsTheBoxes) {
    writeStandardSettings();  // mean time
    clock_.now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());
    test::PdfPrinters printers;
    window_ = std::make_unique<planet::Orvenna>(
        planet::OrvennaServices{folder_.get(), &clock_, &sink_, &printers});
    window_->load();
    auto* item = control<QAction>("mRari");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Eventi rari..."));
    item->trigger();
    auto* rari = window_->findChild<frmRari*>(QStringLiteral("frmRari"));
    ASSERT_NE(rari, nullptr);
    EXPECT_EQ(rari->findChild<QSpinBox*>(QStringLiteral("DalAnno"))->value(), 2026);
    rari->findChild<QSpinBox*>(QStringLiteral("AlAnno"))->setValue(2026);
    rari->Cerca_Click();
    QElapsedTimer clock;
    clock.start();
    while (rari->searching() && clock.elapsed() < 60000) QApplication::processEvents();
    ASSERT_FALSE(rari->searching());
    const QAbstractItemModel* model =
        rari->findChild<QTableView*>(QStringLiteral("Eventi"))->model();
    int row = -1;
    for (int r = 0; r < model->rowCount() && row < 0; ++r) {
        // Mean time: the evening's occultation starts at 22:55.
        if (model->index(r, kInizio).data().toString() == QStringLiteral("6/12/2026 22:55"))
            row = r;
    }
    ASSERT_GE(row, 0);
    rari->Eventi_Activated(model->index(row, 0));
    EXPECT_EQ(dateTime(), QStringLiteral("6/12/2026 23:31"));
    // Opened again: the same window.
    item->trigger();
    EXPECT_EQ(window_->findChildren<frmRari*>().size(), 1);
}

}  // namespace
}  // namespace tavrel::rare
