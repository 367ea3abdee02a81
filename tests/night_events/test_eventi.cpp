// The window "Eventi della notte": its controls, the table for a known night
// with its marks by either theory, the settings and the reference read at
// each computation, the observer's night, the day steps and the span of
// nights, the rows that cannot be observed hidden, a long span computed off
// the window's thread with its progress and stopped, the columns wide
// enough, the printout (one page for a night, numbered pages for a span),
// the calendar export, a chosen event shown in the main window, and the
// agreement of every event of the views' table with what the planet view
// and the satellite strip show one minute before and after it.
//
// Settings in a temporary folder, a fixed clock, a recording message sink, a
// printer that writes PDF files and a file chooser that answers at once.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/time_reference.h"
#include "night_events/events_page.h"
#include "night_events/frm_eventi.h"
#include "planet_view/orvenna.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/file_chooser.h"
#include "satellite_window/frm_satelliti.h"
#include "settings/settings_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_contents.h"
#include "tests/support/orvenna_harness.h"
#include "texts/event_texts.h"
#include "texts/number_texts.h"

namespace tavrel::planet {
namespace {

using test::FixedClock;
using test::ScriptedChooser;

// The site of most tests: 12°30' E, 45°0' N, the spot at 65 degrees of
// System II, Delta T 64 s; the spot orange (no satellite's colour).
const QByteArray kImp = "65,12,30,45,0,64\r\n";
const QByteArray kColore = "255,128,0,1\r\n";
const QByteArray kIOra = "0\r\n";

constexpr float kTU = -1.0F;
constexpr float kTM = 0.0F;

enum Column { kData, kOra, kEvento, kAltezza, kCielo, kNote, kColumns };

class EventiTest : public test::SettingsFolderTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SettingsFolderTest::SetUp());
        clock_.now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        printers_.file = dir_.filePath(QStringLiteral("eventi.pdf"));
        writeFile(QStringLiteral("Imp.txt"), kImp);
    }
    void TearDown() override {
        delete window_;
        SettingsFolderTest::TearDown();
    }

    QByteArray readFile(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    EventiServices services() {
        return EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_};
    }
    /// The window for the night after noon of D/M/Y, in the reference `fuso_`.
    frmEventi& make(double D, double M, double Y) {
        replaceWindow();
        window_ = new frmEventi(
            services(), [this] { return fuso_; }, D, M, Y);
        return *window_;
    }

    /// The window closed; the next one opens as at a first start, without
    /// the choices this one kept ("Eventi.txt").
    void replaceWindow() {
        delete window_;
        window_ = nullptr;
        QFile::remove(dir_.filePath(QStringLiteral("Eventi.txt")));
    }

    template <typename T>
    T* control(const char* name) const {
        return test::control<T>(*window_, name);
    }
    QTableView& table() const { return *control<QTableView>("Eventi"); }
    int rowCount() const { return table().model()->rowCount(); }
    /// What the table shows in a cell: its text, font and colours.
    struct Cell {
        QString text;
        QFont font;
        QBrush foreground, background;
    };
    Cell cellAt(int row, int column) const {
        const QModelIndex index = table().model()->index(row, column);
        return {index.data().toString(), index.data(Qt::FontRole).value<QFont>(),
                index.data(Qt::ForegroundRole).value<QBrush>(),
                index.data(Qt::BackgroundRole).value<QBrush>()};
    }
    QString cell(int row, int column) const { return cellAt(row, column).text; }
    /// The first row whose event is `evento`, or -1.
    int rowOf(const char* evento) const {
        for (int r = 0; r < rowCount(); ++r) {
            if (cell(r, kEvento) == QString::fromUtf8(evento)) return r;
        }
        return -1;
    }
    void click(const char* name) { test::click(*window_, name); }
    /// The views' theory: `Precisa` unticked, the table computed again.
    void untick() { control<QCheckBox>("Precisa")->click(); }
    /// Runs the window's events until its computation is done.
    void waitComputed() {
        QElapsedTimer clock;
        clock.start();
        while (window_->computing() && clock.elapsed() < 60000) QApplication::processEvents();
        ASSERT_FALSE(window_->computing());
    }
    /// The span of `nights` nights, computed.
    void setNights(int nights) {
        control<QSpinBox>("Notti")->setValue(nights);
        waitComputed();
    }

    test::PdfPrinters printers_;
    ScriptedChooser files_;
    float fuso_ = kTU;
    frmEventi* window_ = nullptr;  ///< deleted at the end unless the test did
};

/// The pages of a PDF written by the toolkit: its page objects.
int pdfPages(const QByteArray& pdf) {
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))
                  .globalMatch(QString::fromLatin1(pdf));
    int n = 0;
    for (; it.hasNext(); it.next()) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// The window and its table.

TEST_F(EventiTest, ControlsHaveTheirNamesCaptionsAndFont) {
    make(7, 1, 2016);
    EXPECT_EQ(window_->objectName(), QStringLiteral("frmEventi"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Eventi della notte"));
    EXPECT_TRUE(window_->isWindow());
    EXPECT_EQ(window_->font().pixelSize(), 11);
    const std::map<const char*, const char*> buttons{{"GiornoPrecedente", "Giorno precedente"},
                                                     {"GiornoSuccessivo", "Giorno successivo"},
                                                     {"Stampa", "Stampa"},
                                                     {"Esporta", "Esporta"},
                                                     {"Chiudi", "Chiudi"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(control<QPushButton>(name)->text(), QString::fromUtf8(caption)) << name;
    }
    const QStringList headers{QStringLiteral("Data"),   QStringLiteral("Ora"),
                              QStringLiteral("Evento"), QStringLiteral("Altezza di Tavrel"),
                              QStringLiteral("Cielo"),  QStringLiteral("Note")};
    ASSERT_EQ(table().model()->columnCount(), headers.size());
    for (int c = 0; c < kColumns; ++c) {
        EXPECT_EQ(table().model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
    }
    EXPECT_EQ(control<QLabel>("Data")->text(), QStringLiteral("7/1/2016"));
    EXPECT_FALSE(control<QLabel>("Legenda")->text().isEmpty());
    // The precise theory by default, every row shown, one night.
    const auto* precisa = control<QCheckBox>("Precisa");
    EXPECT_EQ(precisa->text(), QStringLiteral("Orari della teoria precisa"));
    EXPECT_TRUE(precisa->isChecked());
    const auto* solo = control<QCheckBox>("SoloOsservabili");
    EXPECT_EQ(solo->text(), QStringLiteral("Solo osservabili"));
    EXPECT_FALSE(solo->isChecked());
    const auto* notti = control<QSpinBox>("Notti");
    EXPECT_EQ(notti->value(), 1);
    EXPECT_EQ(notti->minimum(), 1);
    EXPECT_EQ(notti->maximum(), 31);
    EXPECT_EQ(control<QLabel>("NottiEtichetta")->text(), QStringLiteral("Notti"));
    EXPECT_TRUE(control<QLabel>("Teoria")->text().startsWith(
        QStringLiteral("Orari della teoria precisa (E5 di Lieske): errore mediano Io 0.1 min")));
    EXPECT_FALSE(control<QProgressBar>("Avanzamento")->isVisible());
}

TEST_F(EventiTest, ShowsTheNightsEventsWithTheObservableOnesAndCombinationsMarked) {
    // 7/8 January 2016 in Universal Time: Io and its shadow cross the disk
    // in the evening (IMCCE: shadow 20:25 to 22:40), the spot passes the
    // central meridian twice; at 12°30' E, 45° N Jupiter rises about 21h.
    // By the precise theory (the default) Io's shadow enters and leaves in
    // the IMCCE's minutes, by the views' theory two minutes after it.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    make(7, 1, 2016);
    ASSERT_GT(rowCount(), 5);
    EXPECT_EQ(static_cast<std::size_t>(rowCount()), window_->rows().size());

    struct Case {
        const char* evento;
        const char* data;
        const char* precise;
        const char* views;
        bool observable;
    };
    const Case cases[] = {
        {"Ombra di Io: inizio transito", "7/1/2016", "20:25", "20:27", false},  // not yet risen
        {"Io: inizio transito", "7/1/2016", "21:32", "21:34", true},
        {"Ombra di Io: fine transito", "7/1/2016", "22:40", "22:42", true},
    };
    for (const bool precise : {true, false}) {
        SCOPED_TRACE(precise ? "precise" : "views");
        if (!precise) {
            untick();
            EXPECT_TRUE(control<QLabel>("Teoria")->text().startsWith(
                QStringLiteral("Orari della teoria delle viste (Meeus, bassa precisione): errore "
                               "mediano Io 2,3 min")));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.evento);
            const int r = rowOf(c.evento);
            ASSERT_GE(r, 0);
            EXPECT_EQ(cell(r, kData), QString::fromUtf8(c.data));
            EXPECT_EQ(cell(r, kOra), QString::fromUtf8(precise ? c.precise : c.views));
            const Cell item = cellAt(r, kEvento);
            EXPECT_EQ(item.font.bold(), c.observable);
            EXPECT_EQ(item.foreground.color() == QColor(0, 128, 0), c.observable);
            // Observable: Jupiter above the horizon and a dark sky, as the
            // altitude and sky columns say.
            const double altitude = texts::leadingNumber(cell(r, kAltezza).toStdString(), ',');
            EXPECT_EQ(altitude > 0 && cell(r, kCielo) == QStringLiteral("Notte"), c.observable);
        }
    }
    // Altitudes in the user's format with the degree sign.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+,\\d°$"))
                    .match(cell(rowOf("Io: inizio transito"), kAltezza))
                    .hasMatch());

    // Every row's marks follow its flags; a combination has its note and
    // background (here Europa's shadow on the disk as the spot passes).
    int combinations = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const eph::EventRow& row = window_->rows()[static_cast<std::size_t>(r)];
        EXPECT_EQ(cell(r, kEvento),
                  QString::fromStdString(texts::eventText(row.kind, row.satellite, row.begins)));
        EXPECT_EQ(cellAt(r, kData).font.bold(), row.observable) << r;
        EXPECT_EQ(cell(r, kNote), row.combination ? QStringLiteral("Combinazione") : QString())
            << r;
        EXPECT_EQ(cellAt(r, kOra).background.color() == QColor(255, 255, 160), row.combination)
            << r;
        combinations += row.combination ? 1 : 0;
    }
    EXPECT_GE(combinations, 1);
    EXPECT_TRUE(control<QLabel>("Legenda")->text().contains(QStringLiteral("2,5°")));
}

TEST_F(EventiTest, EachComputationReadsTheSettingsAndTheReferenceAfresh) {
    make(7, 1, 2016);
    untick();
    const int shadow = rowOf("Ombra di Io: inizio transito");
    ASSERT_GE(shadow, 0);
    EXPECT_EQ(cell(shadow, kOra), QStringLiteral("20:27"));
    EXPECT_TRUE(control<QLabel>("Intervallo")->text().endsWith(QStringLiteral("Tempo Universale")));

    // The main window switches to mean time; the next computation shows the
    // same instant an hour later on the clock.
    fuso_ = kTM;
    window_->Calcola();
    EXPECT_EQ(cell(rowOf("Ombra di Io: inizio transito"), kOra), QStringLiteral("21:27"));
    EXPECT_TRUE(control<QLabel>("Intervallo")->text().endsWith(QStringLiteral("Tempo Medio")));

    // A new spot longitude moves its passages (about 1 minute 40 seconds a
    // degree); a site on the other side of the Earth changes the altitudes.
    const QString spotBefore = cell(rowOf("Orvenna al meridiano centrale"), kOra);
    const QString altitudeBefore = cell(rowOf("Io: inizio transito"), kAltezza);
    writeFile(QStringLiteral("Imp.txt"), "95,-120,0,-33,0,64\r\n");
    click("GiornoSuccessivo");
    click("GiornoPrecedente");
    EXPECT_NE(cell(rowOf("Orvenna al meridiano centrale"), kOra), spotBefore);
    EXPECT_NE(cell(rowOf("Io: inizio transito"), kAltezza), altitudeBefore);
    EXPECT_TRUE(control<QLabel>("Osservatore")->text().contains(QStringLiteral("120° 0' O")));
    EXPECT_TRUE(sink_.texts().empty());
}

TEST_F(EventiTest, EachSiteGetsItsWholeNightInTheChosenReference) {
    // The night runs from the site's mean noon, so that for New York and
    // Tokyo it begins and ends in daylight; Rome keeps civil noon in each
    // Central European reference. The times stay on the reference's clock:
    // Io's shadow enters at 21:27 mean time wherever the observer is.
    struct Case {
        const char* name;
        const char* imp;
        float fuso;
        const char* interval;
    };
    const Case cases[] = {
        {"New York, mean time", "65,-74,0,40,42,64\r\n", kTM,
         "Dalle ore 17:56 del 7/1/2016 alle ore 17:56 del 8/1/2016 (mezzogiorno medio del "
         "luogo), ore in Tempo Medio"},
        {"Tokyo, mean time", "65,139,45,35,41,64\r\n", kTM,
         "Dalle ore 3:41 del 7/1/2016 alle ore 3:41 del 8/1/2016 (mezzogiorno medio del luogo), "
         "ore in Tempo Medio"},
        {"Rome, summer time", "65,12,29,41,54,64\r\n", 1.0F,
         "Dalle ore 12:00 del 7/1/2016 alle ore 12:00 del 8/1/2016, ore in Ora Estiva"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Imp.txt"), c.imp);
        fuso_ = c.fuso;
        make(7, 1, 2016);
        untick();
        EXPECT_EQ(control<QLabel>("Intervallo")->text(), QString::fromUtf8(c.interval));
        EXPECT_EQ(control<QLabel>("Data")->text(), QStringLiteral("7/1/2016"));

        // The Sun above the horizon where the night begins and where it
        // ends: the dark hours lie whole inside it.
        const eph::NightRequest& night = window_->model().request();
        const double start = eph::GiornoGiuliano(night.day, night.month, night.year,
                                                 eph::universalHour(12, night.fuso),
                                                 night.noonMinute - eph::kCivilNoonMinute);
        EXPECT_GT(eph::sunAltitudeAt(start, night.site), 0);
        EXPECT_GT(eph::sunAltitudeAt(start + 1, night.site), 0);

        const int shadow = rowOf("Ombra di Io: inizio transito");
        ASSERT_GE(shadow, 0);
        EXPECT_EQ(
            cell(shadow, kData) + u' ' + cell(shadow, kOra),
            c.fuso == kTM ? QStringLiteral("7/1/2016 21:27") : QStringLiteral("7/1/2016 22:27"));
        click("Stampa");
        EXPECT_EQ(pdfPages(readFile(printers_.file)), 1);
    }
    // From civil noon Tokyo's night would have been cut at 20:00 local
    // time, in the dark.
    const eph::Site tokyo{139, 45, 35, 41};
    EXPECT_LT(
        eph::sunAltitudeAt(eph::GiornoGiuliano(7, 1, 2016, eph::universalHour(12, kTM), 0), tokyo),
        -6);
}

TEST_F(EventiTest, DayButtonsStepTheNightAcrossMonthsAndYears) {
    struct Case {
        const char* name;
        double D, M, Y;
        const char* shown;
        int steps;  // + next day, - previous day
        const char* after;
    };
    const Case cases[] = {
        {"next day", 7, 1, 2016, "7/1/2016", 1, "8/1/2016"},
        {"into the new year", 31, 12, 2015, "31/12/2015", 1, "1/1/2016"},
        {"back to a leap day", 1, 3, 2016, "1/3/2016", -1, "29/2/2016"},
        {"back over a year's end", 1, 1, 2016, "1/1/2016", -2, "30/12/2015"},
        {"a day beyond the month, as the date box allows", 32, 1, 2016, "1/2/2016", 1, "2/2/2016"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.D, c.M, c.Y);
        EXPECT_EQ(window_->dateText(), QString::fromUtf8(c.shown));
        for (int k = 0; k < std::abs(c.steps); ++k) {
            click(c.steps > 0 ? "GiornoSuccessivo" : "GiornoPrecedente");
        }
        EXPECT_EQ(control<QLabel>("Data")->text(), QString::fromUtf8(c.after));
        // The table is that night's: its first row lies after its noon.
        ASSERT_GT(rowCount(), 0);
        const eph::EventRow& first = window_->rows().front();
        EXPECT_EQ(cell(0, kData) == QString::fromUtf8(c.after), first.secondsAfterNoon < 12 * 3600);
        replaceWindow();
    }
}

TEST_F(EventiTest, SettingsFaultsAreToldOnceAndAnUnreadSiteGivesNoTable) {
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("Imp.txt"))));
    make(7, 1, 2016);
    ASSERT_EQ(sink_.texts().size(), 1U);
    EXPECT_TRUE(sink_.texts()[0].contains(QStringLiteral("Imp.txt")));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(control<QLabel>("Stato")->text(), sink_.texts()[0]);
    click("GiornoSuccessivo");
    EXPECT_EQ(sink_.texts().size(), 1U);

    // Put right: the table comes; the fault coming back is told again.
    writeFile(QStringLiteral("Imp.txt"), kImp);
    click("GiornoPrecedente");
    EXPECT_GT(rowCount(), 0);
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("Imp.txt"))));
    window_->Calcola();
    EXPECT_EQ(sink_.texts().size(), 2U);

    // A damaged file is told and used as read: a site at 12° E on the
    // equator, the rest 0.
    writeFile(QStringLiteral("Imp.txt"), "65,12\r\n");
    window_->Calcola();
    ASSERT_EQ(sink_.texts().size(), 3U);
    EXPECT_GT(rowCount(), 0);
}

TEST_F(EventiTest, EveryColumnShowsItsTextsWhole) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    make(1, 1, 2016);
    window_->show();
    QApplication::processEvents();
    QTableView& t = table();
    QHeaderView* header = t.horizontalHeader();
    const int margin = 2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1);
    for (int c = 0; c < kColumns; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
        for (int r = 0; r < rowCount(); ++r) {
            const Cell item = cellAt(r, c);
            const QFont font = item.font;
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(item.text) + margin,
                      header->sectionSize(c))
                << item.text.toStdString();
        }
    }
    // The widest event text of any night fits its column too, and no column
    // runs under the scroll bar.
    QFont bold = t.font();
    bold.setBold(true);
    EXPECT_LE(
        QFontMetrics(bold).horizontalAdvance(QStringLiteral("Ganimede: inizio occultazione")) +
            margin,
        header->sectionSize(kEvento));
    EXPECT_LE(header->length(), t.viewport()->width());
    EXPECT_FALSE(t.horizontalScrollBar()->isVisible());
}

TEST_F(EventiTest, UntickedPrecisaGivesTheViewsTableRowForRow) {
    // The nights the other tests cover, in both separators: unticked, every
    // line is the views' row of eph::nightEvents with its texts and marks.
    struct Case {
        const char* name;
        const char* imp;
        double D, M, Y;
        float fuso;
    };
    const Case cases[] = {
        {"7 January 2016, UT", "65,12,30,45,0,64\r\n", 7, 1, 2016, kTU},
        {"1 January 2016, mean time", "65,12,30,45,0,64\r\n", 1, 1, 2016, kTM},
        {"midsummer at 80° N", "65,12,30,80,0,64\r\n", 21, 6, 2016, kTU},
        {"20 March 2003 from Rome", "105,12,29,41,54,69\r\n", 20, 3, 2003, kTM},
        {"New York's night", "65,-74,0,40,42,64\r\n", 7, 1, 2016, kTM},
    };
    for (const char* locale : {"C", "it_IT"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const char separator = QLocale().decimalPoint() == u',' ? ',' : '.';
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + locale);
            writeFile(QStringLiteral("Imp.txt"), c.imp);
            fuso_ = c.fuso;
            make(c.D, c.M, c.Y);
            untick();
            const eph::NightRequest& night = window_->model().request();
            const std::vector<eph::EventRow> views = eph::nightEvents(night);
            ASSERT_EQ(rowCount(), static_cast<int>(views.size()));
            for (int r = 0; r < rowCount(); ++r) {
                const eph::EventRow& row = views[static_cast<std::size_t>(r)];
                const texts::EventClockTexts clock =
                    texts::eventClockTexts(night, row.secondsAfterNoon);
                const QStringList expected{
                    QString::fromStdString(clock.data),
                    QString::fromStdString(clock.ora),
                    QString::fromStdString(texts::eventText(row.kind, row.satellite, row.begins)),
                    QString::fromStdString(
                        texts::eventAltitudeText(row.jupiterAltitude, separator)),
                    QString::fromStdString(texts::skyText(row.band)),
                    row.combination ? QStringLiteral("Combinazione") : QString()};
                for (int k = 0; k < kColumns; ++k) EXPECT_EQ(cell(r, k), expected[k]) << r;
                EXPECT_EQ(cellAt(r, kEvento).font.bold(), row.observable) << r;
            }
        }
    }
}

TEST_F(EventiTest, ASpanListsItsNightsEachUnderItsDate) {
    // Three nights: each night's heading, then the rows its own window
    // shows; the header and the counts cover them all.
    make(8, 1, 2016);
    const std::vector<eph::EventRow> second = window_->rows();
    make(7, 1, 2016);
    const std::vector<eph::EventRow> first = window_->rows();
    setNights(3);
    EXPECT_EQ(control<QLabel>("NotteDel")->text(), QStringLiteral("Notti dal"));
    EXPECT_EQ(control<QLabel>("Data")->text(), QStringLiteral("7/1/2016 al 9/1/2016"));
    EXPECT_EQ(
        control<QLabel>("Intervallo")->text(),
        QStringLiteral(
            "Dalle ore 12:00 del 7/1/2016 alle ore 12:00 del 10/1/2016, ore in Tempo Universale"));
    ASSERT_EQ(window_->model().nightCount(), 3);
    const auto& nights = window_->model().nights();
    EXPECT_EQ(cell(0, kData), QStringLiteral("Notte del 7/1/2016"));
    EXPECT_EQ(table().columnSpan(0, 0), kColumns);
    const int secondHeading = 1 + static_cast<int>(first.size());
    EXPECT_EQ(cell(secondHeading, kData), QStringLiteral("Notte del 8/1/2016"));
    EXPECT_EQ(cell(secondHeading + 1 + static_cast<int>(second.size()), kData),
              QStringLiteral("Notte del 9/1/2016"));
    ASSERT_EQ(nights[0].rows.size(), first.size());
    ASSERT_EQ(nights[1].rows.size(), second.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(nights[0].rows[k].jdUT, first[k].jdUT);
    }
    for (std::size_t k = 0; k < second.size(); ++k) {
        EXPECT_EQ(nights[1].rows[k].jdUT, second[k].jdUT);
    }
    EXPECT_TRUE(control<QLabel>("Stato")->text().endsWith(QStringLiteral(" in 3 notti.")));
    // A step moves the whole span by a day.
    click("GiornoSuccessivo");
    EXPECT_EQ(control<QLabel>("Data")->text(), QStringLiteral("8/1/2016 al 10/1/2016"));
}

TEST_F(EventiTest, SoloOsservabiliHidesTheRowsThatCannotBeSeen) {
    make(7, 1, 2016);
    const int all = rowCount();
    const int observable = window_->model().observableCount();
    ASSERT_GT(observable, 0);
    ASSERT_LT(observable, all);
    control<QCheckBox>("SoloOsservabili")->click();
    ASSERT_EQ(rowCount(), observable);
    for (int r = 0; r < rowCount(); ++r) {
        EXPECT_TRUE(cellAt(r, kEvento).font.bold()) << r;
    }
    // What the table shows is what prints: a shorter page.
    const int shorter = window_->printout().height();
    control<QCheckBox>("SoloOsservabili")->click();
    EXPECT_EQ(rowCount(), all);
    EXPECT_GT(window_->printout().height(), shorter);
}

/// Every cell of the table, line by line.
std::vector<QStringList> tableTexts(const QTableView& view) {
    std::vector<QStringList> out;
    const QAbstractItemModel& m = *view.model();
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < m.columnCount(); ++c) line << m.index(r, c).data().toString();
        out.push_back(line);
    }
    return out;
}

TEST_F(EventiTest, CorniceShowsTheNightsFrameAmongTheRowsInTimeOrder) {
    make(7, 1, 2016);
    auto* cornice = control<QCheckBox>("Cornice");
    EXPECT_EQ(cornice->text(), QStringLiteral("Sorgere, culmine e crepuscoli"));
    EXPECT_FALSE(cornice->isChecked());
    const std::vector<QStringList> without = tableTexts(table());
    const QImage page = window_->printout();

    cornice->click();
    const std::vector<QStringList> with = tableTexts(table());
    ASSERT_EQ(with.size(), without.size() + 9);
    // The frame's lines, in the night's order at 12°30' E, 45° N: the
    // evening twilight, Jupiter rising after it and culminating before
    // dawn, the morning twilight, Jupiter setting in daylight.
    const QStringList frameTexts{QStringLiteral("Sole a -6°: fine crepuscolo civile"),
                                 QStringLiteral("Sole a -12°: fine crepuscolo nautico"),
                                 QStringLiteral("Sole a -18°: fine crepuscolo astronomico"),
                                 QStringLiteral("Tavrel sorge"),
                                 QStringLiteral("Tavrel culmina"),
                                 QStringLiteral("Sole a -18°: inizio crepuscolo astronomico"),
                                 QStringLiteral("Sole a -12°: inizio crepuscolo nautico"),
                                 QStringLiteral("Sole a -6°: inizio crepuscolo civile"),
                                 QStringLiteral("Tavrel tramonta")};
    QStringList frameSeen;
    std::vector<QStringList> eventsSeen;
    QDateTime previous;
    for (const QStringList& line : with) {
        if (frameTexts.contains(line[kEvento])) {
            frameSeen << line[kEvento];
        } else {
            eventsSeen.push_back(line);
        }
        // Every line at or after the one before it, on the table's clock.
        const QDateTime at(QDate::fromString(line[kData], QStringLiteral("d/M/yyyy")),
                           QTime::fromString(line[kOra], QStringLiteral("H:mm")));
        ASSERT_TRUE(at.isValid()) << line.join(QLatin1Char(' ')).toStdString();
        if (previous.isValid()) {
            EXPECT_GE(at, previous) << line.join(QLatin1Char(' ')).toStdString();
        }
        previous = at;
    }
    EXPECT_EQ(frameSeen, frameTexts);
    // The night's events stay as they were, in their order.
    EXPECT_EQ(eventsSeen, without);
    // The printout reads the same lines: a longer page.
    EXPECT_GT(window_->printout().height(), page.height());

    // Unticked, the table and the printout as before.
    cornice->click();
    EXPECT_EQ(tableTexts(table()), without);
    EXPECT_EQ(window_->printout(), page);
}

TEST_F(EventiTest, CorniceFollowsSoloOsservabiliAndTheCalendar) {
    make(7, 1, 2016);
    files_.answer = dir_.filePath(QStringLiteral("notte.ics"));
    click("Esporta");
    const QByteArray calendar = readFile(files_.answer);
    ASSERT_FALSE(calendar.isEmpty());
    EXPECT_FALSE(calendar.contains("Tavrel sorge"));

    // Ticked, the calendar gains the frame's nine instants, each a short
    // entry of its own, and keeps every entry it had.
    auto* cornice = control<QCheckBox>("Cornice");
    cornice->click();
    ASSERT_TRUE(QFile::remove(files_.answer));
    click("Esporta");
    const QByteArray withFrame = readFile(files_.answer);
    EXPECT_EQ(withFrame.count("BEGIN:VEVENT"), calendar.count("BEGIN:VEVENT") + 9);
    for (const char* summary :
         {"SUMMARY:Tavrel sorge", "SUMMARY:Tavrel culmina", "SUMMARY:Tavrel tramonta"}) {
        EXPECT_EQ(withFrame.count(summary), 1) << summary;
    }
    EXPECT_EQ(withFrame.count("-cornice-"), 9);
    for (const QByteArray& line : calendar.split('\n')) {
        if (line.startsWith("UID:")) {
            EXPECT_TRUE(withFrame.contains(line)) << line.toStdString();
        }
    }

    // Only the observable rows: the frame's lines stay only where they are
    // observable instants (Jupiter up in a dark sky), as every row does.
    control<QCheckBox>("SoloOsservabili")->click();
    for (int r = 0; r < rowCount(); ++r) {
        EXPECT_TRUE(cellAt(r, kEvento).font.bold()) << cell(r, kEvento).toStdString();
    }
    // A span: each night under its heading with its own frame.
    control<QCheckBox>("SoloOsservabili")->click();
    setNights(2);
    const std::vector<QStringList> span = tableTexts(table());
    EXPECT_EQ(std::count_if(span.begin(), span.end(),
                            [](const QStringList& l) { return l[kEvento] == "Tavrel culmina"; }),
              2);
}

TEST_F(EventiTest, CorniceTakesFreeRoomAndMovesNoOtherControl) {
    make(7, 1, 2016);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    auto* cornice = control<QCheckBox>("Cornice");
    // Its caption whole.
    EXPECT_GE(cornice->width(), cornice->sizeHint().width());
    const auto geometries = [this, cornice] {
        std::map<QString, QRect> out;
        for (const QWidget* w : window_->findChildren<QWidget*>()) {
            if (w != cornice && !w->objectName().isEmpty() && w->parentWidget() == window_) {
                out[w->objectName()] = w->geometry();
            }
        }
        return out;
    };
    const auto with = geometries();
    const QSize minimumWith = window_->layout()->minimumSize();
    cornice->hide();
    window_->layout()->activate();
    EXPECT_EQ(window_->layout()->minimumSize(), minimumWith);
    EXPECT_EQ(geometries(), with);
}

TEST_F(EventiTest, ALongSpanIsComputedOffTheWindowThreadWithItsProgress) {
    // Ten nights: the window returns at once and the nights are computed
    // while its thread is free, the progress bar counting; a change
    // meanwhile starts again; "Interrompi" stops it; closing it meanwhile
    // stops it.
    make(7, 1, 2016);
    auto* progress = control<QProgressBar>("Avanzamento");
    auto* interrompi = control<QPushButton>("Interrompi");
    EXPECT_EQ(interrompi->text(), QStringLiteral("Interrompi"));
    window_->show();
    EXPECT_FALSE(interrompi->isVisible());
    control<QSpinBox>("Notti")->setValue(10);
    EXPECT_TRUE(window_->computing());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(interrompi->isVisible());
    EXPECT_EQ(progress->maximum(), 10);
    EXPECT_FALSE(control<QPushButton>("Stampa")->isEnabled());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(control<QLabel>("Stato")->text().startsWith(QStringLiteral("Calcolo in corso")));
    // The nights come while the window's thread waits without handling an
    // event: a turn or two of its loop then takes them all (a computation
    // in slices on that thread would take a turn for each night).
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    for (int turn = 0; turn < 3 && window_->computing(); ++turn) QApplication::processEvents();
    EXPECT_FALSE(window_->computing());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(interrompi->isVisible());
    EXPECT_TRUE(control<QPushButton>("Stampa")->isEnabled());
    EXPECT_EQ(rowCount(), static_cast<int>(window_->rows().size()) + 10);
    const std::vector<eph::EventRow> tenNights = window_->rows();

    // The same span again, its progress watched turn by turn: it only grows,
    // and the rows are those of the first time.
    window_->Calcola();
    std::vector<int> seen;
    QElapsedTimer clock;
    clock.start();
    while (window_->computing() && clock.elapsed() < 60000) {
        QApplication::processEvents();
        seen.push_back(progress->value());
    }
    EXPECT_FALSE(window_->computing());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    ASSERT_EQ(window_->rows().size(), tenNights.size());
    for (std::size_t k = 0; k < tenNights.size(); ++k) {
        EXPECT_EQ(window_->rows()[k].jdUT, tenNights[k].jdUT) << k;
    }

    // Five nights asked for while ten are computed: five it is.
    control<QSpinBox>("Notti")->setValue(10);
    QApplication::processEvents();
    control<QSpinBox>("Notti")->setValue(5);
    waitComputed();
    EXPECT_EQ(window_->model().nightCount(), 5);
    EXPECT_EQ(control<QLabel>("Data")->text(), QStringLiteral("7/1/2016 al 11/1/2016"));

    // "Interrompi" before any night has come: every night is listed as
    // interrupted, the table and its buttons are back, and the nights still
    // in hand when it was pressed change nothing.
    control<QSpinBox>("Notti")->setValue(31);
    ASSERT_TRUE(window_->computing());
    interrompi->click();
    const auto interrupted = [this] {
        EXPECT_FALSE(window_->computing());
        EXPECT_FALSE(control<QProgressBar>("Avanzamento")->isVisible());
        EXPECT_TRUE(control<QPushButton>("Stampa")->isEnabled());
        ASSERT_EQ(window_->model().nightCount(), 31);
        ASSERT_EQ(rowCount(), 31);
        EXPECT_EQ(cell(0, kData), QStringLiteral("Notte del 7/1/2016: calcolo interrotto"));
        EXPECT_EQ(cell(30, kData), QStringLiteral("Notte del 6/2/2016: calcolo interrotto"));
        EXPECT_EQ(control<QLabel>("Stato")->text(),
                  QStringLiteral("Nessun evento in queste 31 notti. 31 notti non calcolate: vedi "
                                 "la tabella."));
    };
    interrupted();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    QApplication::processEvents();
    interrupted();
    // Asked for again, the span is computed whole.
    window_->Calcola();
    waitComputed();
    EXPECT_EQ(rowCount(), static_cast<int>(window_->rows().size()) + 31);

    // Closed while it computes: nothing runs after it.
    control<QSpinBox>("Notti")->setValue(31);
    window_->close();
    delete window_;
    window_ = nullptr;
    QApplication::processEvents();
}

TEST_F(EventiTest, NightsWithoutAnAnswerSayWhyAndTheReformIsCrossed) {
    // The year 10000 and a date before the precise theory's years: each such
    // night empty under a heading that says why; the nights across the
    // calendar reform of October 1582 computed like any other.
    make(31, 12, 9999);
    setNights(2);
    EXPECT_EQ(cell(0, kData), QStringLiteral("Notte del 31/12/9999: la teoria precisa copre gli "
                                             "anni dal 1000 al 2999: per questa notte togliere "
                                             "la spunta a \"Orari della teoria precisa\""));
    EXPECT_EQ(cell(1, kData), QStringLiteral("Notte del 1/1/10000: nessun calcolo per le notti "
                                             "prima dell'anno -4712 o dopo il 9999"));
    EXPECT_EQ(control<QLabel>("Stato")->text(),
              QStringLiteral("Nessun evento in queste 2 notti. 2 notti non calcolate: vedi la "
                             "tabella."));
    // The views' theory reaches 9999, not 10000.
    untick();
    EXPECT_EQ(cell(0, kData), QStringLiteral("Notte del 31/12/9999"));
    EXPECT_FALSE(window_->model().nights()[0].rows.empty());
    EXPECT_EQ(cell(rowCount() - 1, kData).left(23), QStringLiteral("Notte del 1/1/10000: ne"));

    make(1, 10, 1582);
    setNights(10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(window_->model().nights()[static_cast<std::size_t>(k)].rows.empty()) << k;
        EXPECT_TRUE(window_->model().nights()[static_cast<std::size_t>(k)].note.isEmpty()) << k;
    }
    EXPECT_EQ(control<QLabel>("Data")->text(), QStringLiteral("1/10/1582 al 10/10/1582"));
}

// ---------------------------------------------------------------------------
// Printing and export.

TEST_F(EventiTest, StampaPrintsTheWholeTableOnOnePage) {
    make(7, 1, 2016);
    click("Stampa");
    EXPECT_EQ(printers_.asked, 1);
    const QByteArray pdf = readFile(printers_.file);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(sink_.texts().empty());
    // The page holds a line for each row: it grows with the table.
    const QImage page = window_->printout();
    const int rows = rowCount();
    click("GiornoSuccessivo");
    ASSERT_NE(rowCount(), rows);
    EXPECT_EQ(window_->printout().height() > page.height(), rowCount() > rows);
}

TEST_F(EventiTest, StampaPrintsASpanOnNumberedPages) {
    make(7, 1, 2016);
    setNights(7);
    click("Stampa");
    EXPECT_TRUE(sink_.texts().empty());
    const int pages = pdfPages(readFile(printers_.file));
    EXPECT_GT(pages, 1);
    EXPECT_EQ(pages, window_->printouts(kA4Aspect).count());
}

/// The text a PDF reader finds in `file` (poppler's pdftotext), or an
/// empty text when it finds none or cannot read it.
QString pdfText(const QString& file) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST_F(EventiTest, StampaPrintsTextAReaderSelectsAndSearches) {
    // A night and a month: the title, every row's time and event, and the
    // pages' numbers are text in the file, not pictures of it; a month stays
    // a few hundred kilobytes (as pictures it was megabytes).
    struct Case {
        const char* name;
        int nights;
        const char* numbers;  ///< the last page's number, or none
    };
    const Case cases[] = {{"a night", 1, nullptr}, {"a month", 31, "Pagina %1 di %1"}};
    constexpr qint64 kMonthMostBytes = qint64{400} * 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(7, 1, 2016);
        if (c.nights > 1) setNights(c.nights);
        printers_.file = dir_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        click("Stampa");
        ASSERT_TRUE(sink_.texts().empty());
        const QString text = pdfText(printers_.file);
        ASSERT_FALSE(text.isEmpty()) << "no text in the PDF (is pdftotext installed?)";
        EXPECT_TRUE(text.contains(window_->model().titleText())) << text.left(400).toStdString();
        const QAbstractItemModel& rows = *table().model();
        ASSERT_GT(rows.rowCount(), 2);
        for (const int r : {1, rows.rowCount() / 2, rows.rowCount() - 1}) {
            for (const int column : {kOra, kEvento}) {
                const QString cell = rows.index(r, column).data().toString();
                if (cell.isEmpty()) continue;  // a night's heading
                EXPECT_TRUE(text.contains(cell)) << r << ": " << cell.toStdString();
            }
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Io: inizio transito")));
        if (c.numbers != nullptr) {
            const int pages = window_->printouts(kA4Aspect).count();
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.numbers).arg(pages)));
            EXPECT_TRUE(text.contains(QStringLiteral("Pagina 1 di %1").arg(pages)));
        }
        EXPECT_LT(QFileInfo(printers_.file).size(), kMonthMostBytes);
    }
}

TEST_F(EventiTest, CancelledOrFailingPrinterPrintsNothing) {
    make(7, 1, 2016);
    printers_.cancel = true;
    click("Stampa");
    EXPECT_EQ(printers_.asked, 1);
    EXPECT_FALSE(QFileInfo::exists(printers_.file));
    EXPECT_TRUE(sink_.texts().empty());
    printers_.cancel = false;
    printers_.file = dir_.filePath(QStringLiteral("no/such/folder/eventi.pdf"));
    click("Stampa");
    ASSERT_EQ(sink_.texts().size(), 1U);
    EXPECT_TRUE(sink_.texts()[0].startsWith(QStringLiteral("Impossibile stampare")));
}

/// The calendar's content lines (unfolded), or empty when a line does not
/// end in CR LF or is longer than 75 octets.
QStringList calendarLines(const QByteArray& bytes) {
    QStringList lines;
    for (const QByteArray& physical : bytes.split('\n')) {
        if (physical.isEmpty()) continue;
        if (!physical.endsWith('\r') || physical.size() - 1 > 75) return {};
        const QString line = QString::fromUtf8(physical.chopped(1));
        if (line.startsWith(u' ') && !lines.isEmpty()) {
            lines.back() += line.mid(1);
        } else {
            lines << line;
        }
    }
    return lines;
}

/// One VEVENT of a calendar: its properties by name.
using CalendarEvent = std::map<QString, QString>;
std::vector<CalendarEvent> calendarEvents(const QStringList& lines) {
    std::vector<CalendarEvent> events;
    for (const QString& line : lines) {
        if (line == QStringLiteral("BEGIN:VEVENT")) events.emplace_back();
        const qsizetype colon = line.indexOf(u':');
        if (!events.empty() && colon > 0) events.back()[line.left(colon)] = line.mid(colon + 1);
    }
    return events;
}

TEST_F(EventiTest, EsportaWritesTheObservableEventsInUniversalTime) {
    // Mean time: the calendar's UT is an hour behind the table's clock. A
    // whole transit is one entry from its start to its end.
    fuso_ = kTM;
    make(7, 1, 2016);
    writeFile(QStringLiteral("notte.ics"), "vecchio contenuto");
    files_.answer = dir_.filePath(QStringLiteral("notte.ics"));
    const QImage page = window_->printout();
    click("Esporta");
    EXPECT_EQ(files_.asked, 1);
    EXPECT_EQ(files_.suggested, QStringLiteral("Eventi 7-1-2016.ics"));
    // The dialog adds the suffix itself, so it asks before it replaces
    // "notte.ics" when the user types "notte".
    EXPECT_EQ(files_.suffix, QStringLiteral("ics"));
    EXPECT_TRUE(sink_.texts().empty());
    // The status line tells the export; the printout still prints the
    // night's counts.
    EXPECT_TRUE(control<QLabel>("Stato")->text().contains(QStringLiteral("esportati")));
    EXPECT_EQ(window_->printout(), page);

    const QStringList lines = calendarLines(readFile(files_.answer));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), QStringLiteral("BEGIN:VCALENDAR"));
    EXPECT_EQ(lines.back(), QStringLiteral("END:VCALENDAR"));
    EXPECT_TRUE(lines.contains(QStringLiteral("VERSION:2.0")));
    const std::vector<CalendarEvent> events = calendarEvents(lines);
    ASSERT_GE(events.size(), 2U);

    // The table's line of the event at a UT instant "yyyymmddThhmmssZ": the
    // clock an hour later, to the minute (half up), and the event's text.
    const auto rowAt = [this](const QString& utc, const QString& evento) {
        const QDateTime ut = QDateTime::fromString(utc, QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        const QDateTime clock = ut.addSecs(3600 + 30);
        for (int r = 0; r < rowCount(); ++r) {
            if (cell(r, kEvento) == evento &&
                cell(r, kData) == QStringLiteral("%1/%2/%3")
                                      .arg(clock.date().day())
                                      .arg(clock.date().month())
                                      .arg(clock.date().year()) &&
                cell(r, kOra) == QStringLiteral("%1:%2")
                                     .arg(clock.time().hour())
                                     .arg(clock.time().minute(), 2, 10, QLatin1Char('0')))
                return r;
        }
        return -1;
    };
    std::set<int> covered;
    int stretches = 0;
    for (const CalendarEvent& event : events) {
        const QString summary = event.at(QStringLiteral("SUMMARY"));
        SCOPED_TRACE(summary.toStdString());
        EXPECT_EQ(event.at(QStringLiteral("DTSTAMP")), QStringLiteral("20240501T120000Z"));
        EXPECT_EQ(event.at(QStringLiteral("LOCATION")), QStringLiteral("12° 30' E\\, 45° 0' N"));
        // Every entry ends: a phenomenon at its end, an instant a minute on.
        ASSERT_EQ(event.count(QStringLiteral("DTEND")), 1U);
        const bool instant = summary.contains(QStringLiteral(": inizio ")) ||
                             summary.contains(QStringLiteral(": fine ")) ||
                             summary.startsWith(QStringLiteral("Orvenna"));
        if (!instant) {
            // "Io: transito" from "Io: inizio transito" to "Io: fine transito".
            const qsizetype colon = summary.indexOf(QStringLiteral(": ")) + 2;
            QString start = summary, end = summary;
            start.insert(colon, QStringLiteral("inizio "));
            end.insert(colon, QStringLiteral("fine "));
            const int first = rowAt(event.at(QStringLiteral("DTSTART")), start);
            const int last = rowAt(event.at(QStringLiteral("DTEND")), end);
            ASSERT_GE(first, 0);
            ASSERT_GE(last, first);
            const auto& rows = window_->rows();
            EXPECT_TRUE(rows[static_cast<std::size_t>(first)].observable ||
                        rows[static_cast<std::size_t>(last)].observable);
            covered.insert({first, last});
            ++stretches;
        } else {
            const auto utc = [&event](const char* name) {
                return QDateTime::fromString(event.at(QString::fromLatin1(name)),
                                             QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
            };
            EXPECT_EQ(utc("DTSTART").secsTo(utc("DTEND")), 60);
            const int r = rowAt(event.at(QStringLiteral("DTSTART")), summary);
            ASSERT_GE(r, 0);
            EXPECT_TRUE(window_->rows()[static_cast<std::size_t>(r)].observable);
            covered.insert(r);
        }
    }
    EXPECT_GE(stretches, 1);
    // Every observable row is in the calendar.
    for (std::size_t r = 0; r < window_->rows().size(); ++r) {
        if (window_->rows()[r].observable) {
            EXPECT_EQ(covered.count(static_cast<int>(r)), 1U) << r;
        }
    }
}

TEST_F(EventiTest, EsportaCancelledUnwritableOrEmptyWritesNothing) {
    make(7, 1, 2016);
    // Cancelled: no file, no message.
    files_.answer.clear();
    click("Esporta");
    EXPECT_EQ(files_.asked, 1);
    EXPECT_TRUE(sink_.texts().empty());
    EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*.ics")}).isEmpty());

    // A folder that does not exist: one message, no file.
    files_.answer = dir_.filePath(QStringLiteral("no/such/folder/notte.ics"));
    click("Esporta");
    ASSERT_EQ(sink_.texts().size(), 1U);
    EXPECT_TRUE(sink_.texts()[0].startsWith(QStringLiteral("Impossibile esportare")));
    EXPECT_FALSE(QFileInfo::exists(files_.answer));

    // A night with nothing observable (midsummer at 80° N: the Sun never
    // goes 6° down): told so, and no file is asked for.
    writeFile(QStringLiteral("Imp.txt"), "65,12,30,80,0,64\r\n");
    replaceWindow();
    make(21, 6, 2016);
    ASSERT_GT(rowCount(), 0);
    files_.answer = dir_.filePath(QStringLiteral("notte.ics"));
    click("Esporta");
    EXPECT_EQ(files_.asked, 2);
    ASSERT_EQ(sink_.texts().size(), 2U);
    EXPECT_TRUE(sink_.texts()[1].startsWith(QStringLiteral("Nessun evento osservabile")));
    EXPECT_FALSE(QFileInfo::exists(files_.answer));
}

TEST_F(EventiTest, EsportaThatCannotWriteKeepsTheOldFileWholeAndSaysWhy) {
    // Each fault of the file system leaves the folder byte for byte as it
    // was (the old calendar, no temporary) and is told once, by its cause.
    struct Case {
        const char* name;
        const char* file;
        bool fullDisk;
        bool folderInTheWay;
        const char* reason;
    };
    const Case cases[] = {
        {"a full disk", "notte.ics", true, false, "disco pieno"},
        {"a folder where the file should be", "cartella.ics", false, true,
         "al suo posto c'è una cartella"},
    };
    make(7, 1, 2016);
    writeFile(QStringLiteral("notte.ics"), "vecchio contenuto");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("cartella.ics")));
    const QString status = control<QLabel>("Stato")->text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink_.messages.clear();
        files_.answer = dir_.filePath(QString::fromUtf8(c.file));
        const auto before = test::folderContents(QDir(dir_.path()));
        {
            std::optional<test::FileSizeLimit> full;
            if (c.fullDisk) full.emplace(64);
            click("Esporta");
        }
        EXPECT_EQ(test::folderContents(QDir(dir_.path())), before);
        ASSERT_EQ(sink_.texts().size(), 1U);
        EXPECT_EQ(sink_.texts()[0], QStringLiteral("Impossibile esportare gli eventi nel file ") +
                                        QDir::toNativeSeparators(files_.answer) +
                                        QStringLiteral(": ") + QString::fromUtf8(c.reason) +
                                        QLatin1Char('.'));
        EXPECT_EQ(control<QLabel>("Stato")->text(), status);
    }
    // Room again: the calendar replaces the old file.
    files_.answer = dir_.filePath(QStringLiteral("notte.ics"));
    click("Esporta");
    EXPECT_TRUE(readFile(files_.answer).startsWith("BEGIN:VCALENDAR\r\n"));
}

// ---------------------------------------------------------------------------
// The night that contains an instant, and "Stanotte".

// Rome (12° 29' E, 41° 54' N) and New York (74° W, 40° 42' N): Rome's nights
// begin at civil noon in mean time and in Universal Time, New York's at its
// mean noon, 17:56 mean time.
const QByteArray kRome = "105,12,29,41,54,69\r\n";
const QByteArray kNewYork = "65,-74,0,40,42,64\r\n";

TEST_F(EventiTest, AnInstantOpensTheNightThatContainsIt) {
    struct Case {
        const char* name;
        const QByteArray& imp;
        float fuso;
        double D, M, Y, hour, minute;
        const char* night;
    };
    const Case cases[] = {
        {"Rome after midnight", kRome, kTM, 4, 1, 2027, 3, 39, "3/1/2027"},
        {"Rome a minute before noon", kRome, kTM, 4, 1, 2027, 11, 59, "3/1/2027"},
        {"Rome at noon", kRome, kTM, 4, 1, 2027, 12, 0, "4/1/2027"},
        {"Rome in the evening", kRome, kTM, 4, 1, 2027, 22, 0, "4/1/2027"},
        {"Rome after midnight in UT, across the year", kRome, kTU, 1, 1, 2027, 0, 30, "31/12/2026"},
        {"an hour past 23 carried to the next date", kRome, kTM, 3, 1, 2027, 25, 0, "3/1/2027"},
        {"New York at 22:00 local (5/1 4:00 mean time)", kNewYork, kTM, 5, 1, 2027, 4, 0,
         "4/1/2027"},
        {"New York a minute before its mean noon", kNewYork, kTM, 5, 1, 2027, 17, 55, "4/1/2027"},
        {"New York at its mean noon", kNewYork, kTM, 5, 1, 2027, 17, 56, "5/1/2027"},
        {"a time that is not a number: the date's night", kRome, kTM, 4, 1, 2027, std::nan(""), 0,
         "4/1/2027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Imp.txt"), c.imp);
        fuso_ = c.fuso;
        replaceWindow();
        window_ = new frmEventi(
            services(), [this] { return fuso_; }, c.D, c.M, c.Y, c.hour, c.minute);
        EXPECT_EQ(window_->dateText(), QString::fromUtf8(c.night));
        EXPECT_EQ(control<QLabel>("Data")->text(), QString::fromUtf8(c.night));
    }
    // The steps go from that night.
    click("GiornoSuccessivo");
    EXPECT_EQ(window_->dateText(), QStringLiteral("5/1/2027"));
}

TEST_F(EventiTest, StanotteShowsTheNightThatContainsNow) {
    writeFile(QStringLiteral("Imp.txt"), kRome);
    make(7, 1, 2016);
    auto* stanotte = control<QPushButton>("Stanotte");
    EXPECT_EQ(stanotte->text(), QStringLiteral("Stanotte"));
    struct Case {
        const char* name;
        QDateTime now;
        float fuso;
        const char* night;
    };
    const Case cases[] = {
        {"3:39 in Rome on 4 January", test::inRome(QDate(2027, 1, 4), QTime(3, 39)), kTM,
         "3/1/2027"},
        {"the same instant in UT (2:39)", test::inRome(QDate(2027, 1, 4), QTime(3, 39)), kTU,
         "3/1/2027"},
        {"the afternoon of 4 January", test::inRome(QDate(2027, 1, 4), QTime(15, 0)), kTM,
         "4/1/2027"},
        {"0:30 in Rome is 23:30 UT of New Year's Eve",
         test::inRome(QDate(2027, 1, 1), QTime(0, 30)), kTU, "31/12/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock_.now = c.now;
        fuso_ = c.fuso;
        click("GiornoPrecedente");  // away from it first
        click("Stanotte");
        EXPECT_EQ(window_->dateText(), QString::fromUtf8(c.night));
    }
    // A span stays a span, from tonight.
    setNights(2);
    click("GiornoSuccessivo");
    click("Stanotte");
    waitComputed();
    EXPECT_EQ(control<QLabel>("Data")->text(), QStringLiteral("31/12/2026 al 1/1/2027"));
}

TEST_F(EventiTest, StanotteTakesFreeRoomAndMovesNoOtherControl) {
    make(7, 1, 2016);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    auto* stanotte = control<QPushButton>("Stanotte");
    const auto geometries = [this, stanotte] {
        std::map<QString, QRect> out;
        for (const QWidget* w : window_->findChildren<QWidget*>()) {
            if (w != stanotte && !w->objectName().isEmpty() && w->parentWidget() == window_) {
                out[w->objectName()] = w->geometry();
            }
        }
        return out;
    };
    const auto with = geometries();
    const QSize minimumWith = window_->layout()->minimumSize();
    ASSERT_GE(with.size(), 15U);
    stanotte->hide();
    window_->layout()->activate();
    EXPECT_EQ(window_->layout()->minimumSize(), minimumWith);
    EXPECT_EQ(geometries(), with);
}

TEST_F(EventiTest, EventiFromTheMainWindowOpensTheNightOfItsInstant) {
    // At 3:39 on 4 January in Rome, in mean time, the main window's "Eventi"
    // lists the night of 3 January, the one the observer is in.
    writeFile(QStringLiteral("Imp.txt"), kRome);
    writeFile(QStringLiteral("Colore.txt"), kColore);
    writeFile(QStringLiteral("IOra.txt"), kIOra);
    FixedClock mainClock;
    mainClock.now = test::inRome(QDate(2027, 1, 4), QTime(3, 39));
    auto orvenna =
        std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &mainClock, &sink_, &printers_});
    orvenna->load();
    ASSERT_EQ(orvenna->fuso(), kTM);
    const std::pair<const char*, const char*> boxes[] = {
        {"Giorno", "4"}, {"Mese", "1"}, {"Anno", "2027"}, {"Ore", "3"}, {"Minuti", "39"}};
    for (const auto& [box, value] : boxes)
        test::setBoxText(*orvenna, box, QString::fromUtf8(value));
    test::trigger(*orvenna, "mEventi");
    auto* eventi = orvenna->findChild<frmEventi*>(QStringLiteral("frmEventi"));
    ASSERT_NE(eventi, nullptr);
    EXPECT_EQ(eventi->dateText(), QStringLiteral("3/1/2027"));
}

TEST_F(EventiTest, OpenCreatesOnceAndBringsTheOpenWindowBack) {
    QPointer<frmEventi> held;
    frmEventi* first = frmEventi::open(
        held, services(), [this] { return fuso_; }, 7, 1, 2016);
    window_ = first;
    EXPECT_TRUE(first->isVisible());
    click("GiornoSuccessivo");
    // Again while open: the same window, its night kept, computed afresh.
    fuso_ = kTM;
    EXPECT_EQ(frmEventi::open(
                  held, services(), [this] { return fuso_; }, 20, 3, 2016),
              first);
    EXPECT_EQ(first->dateText(), QStringLiteral("8/1/2016"));
    EXPECT_TRUE(control<QLabel>("Intervallo")->text().endsWith(QStringLiteral("Tempo Medio")));
    // Closed by the user: gone, and the next open builds a new one.
    click("Chiudi");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(held.isNull());
    window_ = nullptr;
    window_ = frmEventi::open(
        held, services(), [this] { return fuso_; }, 20, 3, 2016);
    EXPECT_EQ(window_->dateText(), QStringLiteral("20/3/2016"));
}

// ---------------------------------------------------------------------------
// Agreement of the views' table with the planet view and the satellite strip.

/// The main window driven at chosen instants, one satellite ticked.
class ViewsAt {
  public:
    explicit ViewsAt(Orvenna& window) : w_(window) {}

    struct Seen {
        double mc = 0;                  ///< the `MC` box, degrees
        double satelliteDistance = 0;   ///< the yellow disc's centre from the disk's, picture units
        bool shadowOnDisk = false;      ///< the shadow's place within the disk's circle
        bool shadowDrawnBlack = false;  ///< and the planet view black there
        int stripColourPixels = 0;      ///< the satellite's own colour on the strip
    };

    /// The views `seconds` after noon of D/M/Y in the window's reference,
    /// satellite `i` alone ticked (all four for the spot).
    Seen at(const eph::NightRequest& night, double seconds, int i) {
        static const char* const ticks[4] = {"IO", "Europa", "Ganimede", "Callisto"};
        for (int k = 0; k < 4; ++k) {
            w_.findChild<QCheckBox*>(QString::fromUtf8(ticks[k]))->setChecked(i < 0 || k == i);
        }
        setBoxes(night, seconds);
        w_.Meridiano();
        Seen seen;
        seen.mc = texts::leadingNumber(
            w_.findChild<QLineEdit*>(QStringLiteral("MC"))->text().toStdString());
        if (i < 0) return seen;

        const ui::DrawingSurface& picture = w_.picture();
        const QImage image = picture.picture();
        seen.satelliteDistance = yellowDistance(picture, image);
        // Ombre again for its outputs, at the same instant (Meridiano wrote
        // the boxes back in whole minutes); it draws the same discs again.
        setBoxes(night, seconds);
        const OmbreOutputs out = w_.Ombre();
        const auto k = static_cast<std::size_t>(i);
        const double u = out.u[k], Xs = out.Xs[k], Ys = out.Ys[k];
        seen.shadowOnDisk = eph::shadowOnDisk(u, Xs / 126, Ys / 126);
        const QPointF p = picture.toPixels(134 + Xs, 129 - Ys);
        const int px = static_cast<int>(std::floor(p.x())),
                  py = static_cast<int>(std::floor(p.y()));
        seen.shadowDrawnBlack =
            image.rect().contains(px, py) && image.pixelColor(px, py) == QColor(0, 0, 0);

        static const QColor colours[4] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 200, 255),
                                          QColor(255, 0, 255)};
        const QImage strip = w_.satelliteWindow()->drawing().picture();
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                if (strip.pixelColor(x, y) == colours[k]) ++seen.stripColourPixels;
            }
        }
        return seen;
    }

  private:
    void setBoxes(const eph::NightRequest& night, double seconds) {
        const auto box = [this](const char* name, const std::string& text) {
            w_.findChild<QComboBox*>(QString::fromUtf8(name))
                ->setEditText(QString::fromStdString(text));
        };
        box("Giorno", texts::textOfDouble(night.day, '.'));
        box("Mese", texts::textOfDouble(night.month, '.'));
        box("Anno", texts::textOfDouble(night.year, '.'));
        box("Ore", "12");
        box("Minuti", texts::textOfDouble(seconds / 60, '.'));
    }

    /// The centre of the yellow satellite disc (exactly yellow pixels), as a
    /// distance from the disk's centre in picture units; NaN when none shows.
    static double yellowDistance(const ui::DrawingSurface& picture, const QImage& image) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(255, 255, 0)) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++n;
                }
            }
        }
        if (n == 0) return std::nan("");
        const QPointF origin = picture.toPixels(0, 0), unit = picture.toPixels(1, 1) - origin;
        const double ux = (sx / n - origin.x()) / unit.x(), uy = (sy / n - origin.y()) / unit.y();
        return std::hypot(ux - 134, uy - 129);
    }

    Orvenna& w_;
};

TEST_F(EventiTest, EveryEventChangesThePlanetViewAndTheStripWithinAMinute) {
    writeFile(QStringLiteral("Colore.txt"), kColore);
    writeFile(QStringLiteral("IOra.txt"), kIOra);
    FixedClock mainClock;
    mainClock.now = test::inRome(QDate(2016, 1, 7), QTime(21, 0));
    auto orvenna =
        std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &mainClock, &sink_, &printers_});
    orvenna->load();
    orvenna->findChild<QAbstractButton*>(QStringLiteral("TU"))->click();
    ViewsAt views(*orvenna);

    // Two nights of 2016 that hold every kind: Io's and Europa's transits
    // and shadows, Europa's and Ganymede's eclipses and occultations, and
    // the spot's passages.
    const double nights[][3] = {{7, 1, 2016}, {1, 1, 2016}};
    int checked = 0;
    for (const auto& date : nights) {
        replaceWindow();
        window_ = new frmEventi(
            services(), [&orvenna] { return orvenna->fuso(); }, date[0], date[1], date[2]);
        untick();
        eph::NightRequest night;
        night.day = date[0];
        night.month = date[1];
        night.year = date[2];
        for (const eph::EventRow& row : window_->rows()) {
            SCOPED_TRACE(std::to_string(row.secondsAfterNoon) + " s " +
                         texts::eventText(row.kind, row.satellite, row.begins));
            const double s = row.secondsAfterNoon;
            const ViewsAt::Seen before = views.at(night, s - 60, row.satellite);
            const ViewsAt::Seen after = views.at(night, s + 60, row.satellite);
            // What the event says turns true: before it the old state, after
            // it the new one.
            const bool b = row.begins;
            switch (row.kind) {
                case eph::EventKind::SpotOnMeridian:
                    // The central meridian passes the spot's longitude, 65°.
                    EXPECT_LT(before.mc, 65);
                    EXPECT_GT(after.mc, 65);
                    break;
                case eph::EventKind::ShadowTransit:
                    EXPECT_EQ(before.shadowOnDisk, !b);
                    EXPECT_EQ(after.shadowOnDisk, b);
                    EXPECT_TRUE((b ? after : before).shadowDrawnBlack);
                    break;
                case eph::EventKind::Transit:
                    EXPECT_EQ(before.satelliteDistance < 126, !b) << before.satelliteDistance;
                    EXPECT_EQ(after.satelliteDistance < 126, b) << after.satelliteDistance;
                    break;
                case eph::EventKind::Eclipse:
                case eph::EventKind::Occultation:
                    // Black in the shadow, white behind the disk: its own
                    // colour goes at the start and comes back at the end.
                    EXPECT_EQ(before.stripColourPixels > 0, b) << before.stripColourPixels;
                    EXPECT_EQ(after.stripColourPixels > 0, !b) << after.stripColourPixels;
                    break;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 15);
    replaceWindow();
    orvenna.reset();
}

}  // namespace
}  // namespace tavrel::planet
