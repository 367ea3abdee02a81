// The night's events in English: under the English catalogue every text of
// the window "Eventi della notte" (its captions, tooltips, headers, cells,
// header lines, legend, status and messages), of its printout and of the
// calendar it writes has lost its Italian, for one night and a span, with
// the satellites' mutual events, the night's frame and the spot's drift
// among them; the composed sentences keep their numbers; and the table's
// headers and cells, and the window's captions, show whole in both
// languages.
//
// Settings in a temporary folder, a fixed clock, a recording message sink,
// a printer that writes PDF files and a file chooser that answers at once.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTimeZone>
#include <memory>
#include <optional>

#include "night_events/frm_eventi.h"
#include "tests/support/english_events.h"
#include "tests/support/orvenna_harness.h"
#include "tests/support/scoped_language.h"
#include "texts/mutual_event_texts.h"
#include "texts/night_events_texts.h"
#include "texts/rare_events_texts.h"
#include "texts/rare_sight_texts.h"

namespace tavrel::planet {
namespace {

using test::ScriptedChooser;

class EventsEnglishTest : public test::SettingsFolderTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SettingsFolderTest::SetUp());
        clock_.now = QDateTime(QDate(2026, 12, 1), QTime(12, 0), QTimeZone::utc());
        printers_.file = dir_.filePath(QStringLiteral("events.pdf"));
        writeFile(QStringLiteral("Imp.txt"), test::kImp);
        // A measured position of the spot: the drift's line in the header.
        writeFile(QStringLiteral("Deriva.txt"), "1,11,2026,104,1.5\r\n");
        messages_ = test::eventsCatalogueMessages();
    }
    void TearDown() override {
        delete window_;
        SettingsFolderTest::TearDown();
    }
    /// The window for the nights from noon of 6 December 2026 in Universal
    /// Time (mutual events of Europa, Io and Ganymede), the frame's lines
    /// shown, `nights` nights computed.
    frmEventi& make(int nights) {
        delete window_;
        QFile::remove(dir_.filePath(QStringLiteral("Eventi.txt")));
        window_ = new frmEventi(
            EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_},
            [] { return -1.0F; }, 6, 12, 2026);
        test::control<QCheckBox>(*window_, "Cornice")->click();
        test::control<QSpinBox>(*window_, "Notti")->setValue(nights);
        QElapsedTimer waited;
        waited.start();
        while (window_->computing() && waited.elapsed() < 60000) QApplication::processEvents();
        EXPECT_FALSE(window_->computing());
        return *window_;
    }
    QTableView& table() const { return *test::control<QTableView>(*window_, "Eventi"); }

    /// Every text the window shows: its title, captions, tooltips, the
    /// progress bar's form, the table's headers and cells, the legend's
    /// lines without their markup.
    QStringList shownTexts() const {
        QStringList texts{window_->windowTitle(), window_->toolTip()};
        for (const QWidget* w : window_->findChildren<const QWidget*>()) {
            texts << w->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                static const QRegularExpression markup(QStringLiteral("<br>|<[^>]*>"));
                texts << label->text()
                             .replace(QStringLiteral("<br>"), QStringLiteral("\n"))
                             .remove(markup)
                             .split(u'\n');
            }
            if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                texts << button->text();
            if (const auto* bar = qobject_cast<const QProgressBar*>(w)) texts << bar->format();
        }
        const QAbstractItemModel& model = *table().model();
        for (int c = 0; c < model.columnCount(); ++c) {
            texts << model.headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model.rowCount(); ++r) texts << model.index(r, c).data().toString();
        }
        texts.removeAll(QString());
        texts.removeDuplicates();
        return texts;
    }
    /// The event cells of the table.
    QStringList eventCells() const {
        QStringList cells;
        for (int r = 0; r < table().model()->rowCount(); ++r) {
            cells << table().model()->index(r, kEvento).data().toString();
        }
        return cells;
    }

    std::vector<test::CatalogueMessage> messages_;
    test::PdfPrinters printers_;
    ScriptedChooser files_;
    frmEventi* window_ = nullptr;
};

/// The text a PDF reader finds in `file`, line by line (poppler's
/// pdftotext); none when it cannot read it.
QStringList pdfLines(const QString& file) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
    QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

TEST_F(EventsEnglishTest, TheWindowItsPrintoutAndItsCalendarSpeakEnglish) {
    const test::ScopedLanguage english(translations::Language::English);
    const struct {
        const char* name;
        int nights;
        const char* status;  ///< how the status line ends
    } cases[] = {{"one night", 1, " combinations."}, {"three nights", 3, " in 3 nights."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.nights);
        test::expectEnglish(shownTexts(), messages_);
        // Not vacuous: the English is there, the numbers in their places.
        EXPECT_EQ(window_->windowTitle(), QStringLiteral("The night's events"));
        const QStringList events = eventCells();
        EXPECT_TRUE(events.contains(QStringLiteral("Io shadow transit begins")));
        EXPECT_TRUE(events.contains(QStringLiteral("Great Red Spot on the central meridian")));
        EXPECT_TRUE(events.contains(QStringLiteral("Europa occults Ganymede: begins")));
        EXPECT_TRUE(events.contains(QStringLiteral("Jupiter rises")));
        const QRegularExpression maximum(
            QStringLiteral("^Europa occults Ganymede: maximum, light drop \\d+ %$"));
        EXPECT_FALSE(events.filter(maximum).isEmpty());
        EXPECT_TRUE(
            test::control<QLabel>(*window_, "Teoria")
                ->text()
                .startsWith(QStringLiteral("Times from the precise theory (Lieske's E5): "
                                           "median error Io 0.1 min, Europa 0.3, Ganymede")));
        EXPECT_TRUE(test::control<QLabel>(*window_, "Intervallo")
                        ->text()
                        .startsWith(QStringLiteral("From 12:00 on 6/12/2026 to 12:00 on ")));
        EXPECT_TRUE(test::control<QLabel>(*window_, "Intervallo")
                        ->text()
                        .endsWith(QStringLiteral(", times in UT")));
        EXPECT_TRUE(test::control<QLabel>(*window_, "Osservatore")
                        ->text()
                        .startsWith(QStringLiteral("Observer: 12° 30' E, 45° 0' N; Delta T")));
        EXPECT_TRUE(test::control<QLabel>(*window_, "Stato")
                        ->text()
                        .endsWith(QString::fromLatin1(c.status)))
            << test::control<QLabel>(*window_, "Stato")->text().toStdString();

        // The printout's page texts.
        printers_.file = dir_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        test::click(*window_, "Stampa");
        const QStringList printed = pdfLines(printers_.file);
        ASSERT_FALSE(printed.isEmpty()) << "no text in the PDF (is pdftotext installed?)";
        test::expectEnglish(printed, messages_);
        EXPECT_TRUE(printed.contains(window_->model().titleText()));
        EXPECT_TRUE(window_->model().titleText().startsWith(QStringLiteral("Events of the night")));

        // The calendar it writes, and what the window says of it.
        files_.answer = dir_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".ics"));
        test::click(*window_, "Esporta");
        EXPECT_TRUE(files_.suggested.startsWith(QStringLiteral("Events 6-12-2026")));
        EXPECT_EQ(files_.filter, QStringLiteral("iCalendar calendars (*.ics)"));
        QFile ics(files_.answer);
        ASSERT_TRUE(ics.open(QIODevice::ReadOnly));
        const QStringList written = test::calendarTexts(ics.readAll());
        ASSERT_FALSE(written.isEmpty());
        test::expectEnglish(written, messages_);
        EXPECT_TRUE(written.contains(QStringLiteral("Europa occults Ganymede")));
        EXPECT_FALSE(written
                         .filter(QRegularExpression(QStringLiteral(
                             "^Maximum at \\d+:\\d\\d \\(UT\\), light drop \\d+ %\\. Start")))
                         .isEmpty());
        test::expectEnglish({test::control<QLabel>(*window_, "Stato")->text(), files_.title},
                            messages_);
        EXPECT_TRUE(sink_.messages.empty());
    }
}

TEST_F(EventsEnglishTest, ANightWithoutAnAnswerSaysWhyInEnglish) {
    // Before the precise theory's years: the heading's note and the status.
    const test::ScopedLanguage english(translations::Language::English);
    delete window_;
    window_ = new frmEventi(
        EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_}, [] { return -1.0F; },
        1, 1, 900);
    test::expectEnglish(shownTexts(), messages_);
    EXPECT_EQ(test::control<QLabel>(*window_, "Stato")->text(),
              QStringLiteral("The precise theory covers the years 1000 to 2999: for this night "
                             "untick \"Times from the precise theory\"."));
    test::click(*window_, "Esporta");
    ASSERT_EQ(sink_.messages.size(), 1U);
    EXPECT_EQ(sink_.messages.front().title, QStringLiteral("The night's events"));
    EXPECT_EQ(sink_.messages.front().text,
              QStringLiteral("No observable events to export in this night."));
}

TEST_F(EventsEnglishTest, ACalendarsEntriesKeepTheirNamesInEitherLanguage) {
    // A site west of Greenwich, "O" in Italian, "W" in English: the UIDs
    // stay those of the designed file, so that an export made again in the
    // other language updates the same entries of a calendar.
    writeFile(QStringLiteral("Imp.txt"), "65,-74,0,40,43,64\r\n");
    const auto uids = [this](const QString& file) {
        files_.answer = dir_.filePath(file);
        make(3);
        test::click(*window_, "Esporta");
        QFile ics(files_.answer);
        EXPECT_TRUE(ics.open(QIODevice::ReadOnly));
        QStringList out;
        for (const QByteArray& line : ics.readAll().replace("\r\n ", "").split('\n')) {
            if (line.startsWith("UID:")) out << QString::fromUtf8(line).trimmed();
        }
        return out;
    };
    const QStringList italian = uids(QStringLiteral("it.ics"));
    QStringList english;
    {
        const test::ScopedLanguage inEnglish(translations::Language::English);
        english = uids(QStringLiteral("en.ics"));
        EXPECT_TRUE(test::control<QLabel>(*window_, "Osservatore")
                        ->text()
                        .startsWith(QStringLiteral("Observer: 74° 0' W, 40° 43' N;")));
    }
    ASSERT_FALSE(italian.isEmpty());
    EXPECT_TRUE(italian.front().endsWith(QStringLiteral("-74o0-40n43@tavrel")))
        << italian.front().toStdString();
    EXPECT_EQ(english, italian);
}

TEST_F(EventsEnglishTest, ComposedSentencesReadAsEnglishWithTheirNumbersInPlace) {
    // The sentences the tests above do not meet at the end of a
    // computation: while it runs, stopped, the export's answers, the
    // mean-noon interval (its hour twice), the rare sights' counts.
    const test::ScopedLanguage english(translations::Language::English);
    const texts::Catalogue& words = runtime_surface::shownLanguage();
    texts::night::NightsCount computing;
    computing.nights = 10;
    computing.given = 3;
    texts::night::NightsCount noted;
    noted.nights = 7;
    noted.given = 7;
    noted.events = 1;
    noted.observable = 1;
    noted.noted = 2;
    texts::rare::RareCount stopped;
    stopped.firstYear = 2026;
    stopped.lastYear = 2036;
    stopped.interrupted = true;
    stopped.yearsDone = 4;
    const struct {
        const char* name;
        std::string shown;
        const char* english;
    } cases[] = {
        {"computing", texts::night::statusText(computing, words), "Computing: 3 of 10 nights."},
        {"nights not computed", texts::night::statusText(noted, words),
         "1 event, 1 observable, 0 combinations in 7 nights. 2 nights not computed: see the "
         "table."},
        {"mean noon",
         texts::night::intervalText("7/1/2016", "17:56", "8/1/2016", "Central European Time",
                                    words),
         "From 17:56 on 7/1/2016 to 17:56 on 8/1/2016 (the site's mean noon), times in Central "
         "European Time"},
        {"exported", texts::night::exportedText(4, "nights.ics", words),
         "4 observable events exported to nights.ics."},
        {"beyond the calendar's years", texts::night::beyondCalendarYearsText(1, 3000, true, words),
         "A calendar holds only the years 1 to 3000 and observable events of these nights fall "
         "outside them: nothing was exported."},
        {"a file name", texts::night::exportFileName("7/1/2016", "9/1/2016", words),
         "Events 7-1-2016 to 9-1-2016.ics"},
        {"a search stopped", texts::rare::statusText(stopped, words),
         "Search stopped: no events from 2026 to 2036, 4 of 11 years."},
        {"a search running", texts::rare::searchingText(4, 11, words), "Searching: 4 of 11 years"},
        {"a triple shadow transit",
         texts::rareSightText(eph::RareKind::TripleShadowTransit, {true, true, false, true}, words),
         "Io, Europa and Callisto: triple shadow transit"},
        {"a mutual eclipse's maximum",
         texts::mutualEventText(eph::MutualKind::Eclipse, 2, 1, texts::MutualPhase::Maximum, 0.384,
                                words),
         "Ganymede eclipses Europa: maximum, light drop 38 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.english) << c.name;
}

/// The languages the window is laid out for.
enum class Language { Italian, English };

TEST_F(EventsEnglishTest, EveryHeaderCellAndCaptionShowsWholeInEitherLanguage) {
    for (const Language language : {Language::Italian, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Italian");
        std::optional<test::ScopedLanguage> english;
        if (language == Language::English) english.emplace(translations::Language::English);
        make(3);
        window_->show();
        QApplication::processEvents();
        test::expectShownWhole(*window_,
                               {"GiornoPrecedente", "GiornoSuccessivo", "Stanotte", "Precisa",
                                "SoloOsservabili", "Cornice", "Stampa", "Esporta", "Chiudi"});
        QTableView& t = table();
        QHeaderView* header = t.horizontalHeader();
        QFont bold = t.font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int margin =
            2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1);
        const QAbstractItemModel& model = *t.model();
        for (int c = 0; c < model.columnCount(); ++c) {
            SCOPED_TRACE(model.headerData(c, Qt::Horizontal).toString().toStdString());
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
            for (int r = 0; r < model.rowCount(); ++r) {
                if (t.columnSpan(r, c) > 1) continue;  // a night's heading across the line
                const QString text = model.index(r, c).data().toString();
                EXPECT_LE(metrics.horizontalAdvance(text) + margin, header->sectionSize(c))
                    << text.toStdString();
            }
        }
        // The widest event of any night, in the language shown.
        const QString widest = language == Language::English
                                   ? QStringLiteral("Ganymede occultation reappearance")
                                   : QStringLiteral("Ganimede: inizio occultazione");
        EXPECT_LE(metrics.horizontalAdvance(widest) + margin, header->sectionSize(kEvento));
        EXPECT_LE(header->length(), t.viewport()->width());
        // The progress bar holds its widest form.
        const auto* bar = test::control<QProgressBar>(*window_, "Avanzamento");
        const QString most = language == Language::English ? QStringLiteral("Night 31 of 31")
                                                           : QStringLiteral("Notte 31 di 31");
        EXPECT_GE(bar->minimumWidth(), bar->fontMetrics().horizontalAdvance(most));
        delete window_;
        window_ = nullptr;
    }
}

}  // namespace
}  // namespace tavrel::planet
