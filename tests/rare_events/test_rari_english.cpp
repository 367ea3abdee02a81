// The rare sights in English: under the English catalogue every text of the
// window "Eventi rari" (captions, tooltips, headers, the sights of every
// kind, the site, Delta T, the spot's line, the status), of its printout and
// of the calendar it writes has lost its Italian, the sights named as
// English observers name them; and its captions show whole in both
// languages.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTimeZone>
#include <optional>

#include "rare_events/frm_rari.h"
#include "runtime_surface/shown_text.h"
#include "tests/support/english_events.h"
#include "tests/support/orvenna_harness.h"
#include "tests/support/scoped_language.h"
#include "texts/rare_events_texts.h"

namespace tavrel::rare {
namespace {

constexpr const char* kKinds[] = {"Mutui", "DoppieOmbre", "TripleOmbre", "SenzaSatelliti",
                                  "OmbraSullaOrvenna"};

class RariEnglishTest : public test::SettingsFolderTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SettingsFolderTest::SetUp());
        clock_.now = QDateTime(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc());
        writeFile(QStringLiteral("Imp.txt"), test::kImp);
        messages_ = test::eventsCatalogueMessages();
    }
    void TearDown() override {
        delete window_;
        SettingsFolderTest::TearDown();
    }
    /// The window, every kind ticked, `year` searched.
    frmRari& make(int year) {
        delete window_;
        window_ =
            new frmRari(planet::EventiServices{folder_.get(), &sink_, &printers_, &clock_, &files_},
                        [] { return -1.0F; });
        waitSearched();
        for (const char* kind : kKinds) test::control<QCheckBox>(*window_, kind)->setChecked(true);
        test::control<QSpinBox>(*window_, "AlAnno")->setValue(year);
        test::control<QSpinBox>(*window_, "DalAnno")->setValue(year);
        test::click(*window_, "Cerca");
        waitSearched();
        return *window_;
    }
    void waitSearched() {
        QElapsedTimer waited;
        waited.start();
        while (window_->searching() && waited.elapsed() < 60000) QApplication::processEvents();
        ASSERT_FALSE(window_->searching());
    }
    QStringList shownTexts() const {
        QStringList texts{window_->windowTitle()};
        for (const QWidget* w : window_->findChildren<const QWidget*>()) {
            texts << w->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                texts << button->text();
        }
        const QAbstractItemModel& model = *test::control<QTableView>(*window_, "Eventi")->model();
        for (int c = 0; c < model.columnCount(); ++c) {
            texts << model.headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model.rowCount(); ++r) texts << model.index(r, c).data().toString();
        }
        texts.removeAll(QString());
        texts.removeDuplicates();
        return texts;
    }
    QStringList sights() const {
        QStringList out;
        const QAbstractItemModel& model = *test::control<QTableView>(*window_, "Eventi")->model();
        for (int r = 0; r < model.rowCount(); ++r) out << model.index(r, kEvento).data().toString();
        return out;
    }

    std::vector<test::CatalogueMessage> messages_;
    test::PdfPrinters printers_;
    test::ScriptedChooser files_;
    frmRari* window_ = nullptr;
};

TEST_F(RariEnglishTest, TheWindowItsPrintoutAndItsCalendarSpeakEnglish) {
    const test::ScopedLanguage english(translations::Language::English);
    make(2026);
    test::expectEnglish(shownTexts(), messages_);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Rare events"));
    // Each kind as an English observer names it, the light lost in place.
    const QString satellite = QStringLiteral("(Io|Europa|Ganymede|Callisto)");
    const QString names = satellite + QStringLiteral("((, ") + satellite +
                          QStringLiteral(")* and ") + satellite + QStringLiteral(")?");
    const struct {
        const char* kind;
        QString pattern;
    } kinds[] = {
        {"occultation", QStringLiteral("^%1 occults %1, light drop \\d+ %$").arg(satellite)},
        {"eclipse", QStringLiteral("^%1 eclipses %1, light drop \\d+ %$").arg(satellite)},
        {"double shadow transit", QStringLiteral("^%1: double shadow transit$").arg(names)},
    };
    const QStringList shown = sights();
    for (const auto& k : kinds) {
        EXPECT_FALSE(shown.filter(QRegularExpression(k.pattern)).isEmpty()) << k.kind;
    }
    EXPECT_TRUE(test::control<QLabel>(*window_, "DeltaT")
                    ->text()
                    .startsWith(QStringLiteral("Delta T for each date from the model of Espenak "
                                               "and Meeus (2006): ")));
    EXPECT_TRUE(
        test::control<QLabel>(*window_, "DeltaT")->text().endsWith(QStringLiteral(" in 2026")));
    EXPECT_EQ(test::control<QLabel>(*window_, "OrvennaUsata")->text(),
              QStringLiteral("Great Red Spot at the longitude in Imp.txt, 65° in System II, the "
                             "same for every year: where it will be cannot be foreseen"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ events, \\d+ observable, in 2026\\.$"))
                    .match(test::control<QLabel>(*window_, "Stato")->text())
                    .hasMatch())
        << test::control<QLabel>(*window_, "Stato")->text().toStdString();

    // The printout's texts: its title, site, Delta T, status and lines, and
    // its pages' numbers.
    const RarePrintout page = window_->printout();
    const QString pageNumber =
        QString::fromStdString(texts::rare::pageText(1, 3, runtime_surface::shownLanguage()));
    QStringList printed{page.title, page.site, page.deltaT, page.status, pageNumber};
    for (const RareLine& line : page.lines) {
        for (const QString& cell : line.cells) printed << cell;
    }
    test::expectEnglish(printed, messages_);
    EXPECT_EQ(page.title, QStringLiteral("Rare events in 2026"));
    EXPECT_EQ(pageNumber, QStringLiteral("Page 1 of 3"));

    // The calendar it writes.
    files_.answer = dir_.filePath(QStringLiteral("rare.ics"));
    test::click(*window_, "Esporta");
    EXPECT_EQ(files_.suggested, QStringLiteral("Rare events 2026.ics"));
    test::expectEnglish({files_.title, test::control<QLabel>(*window_, "Stato")->text()},
                        messages_);
    QFile ics(files_.answer);
    ASSERT_TRUE(ics.open(QIODevice::ReadOnly));
    const QStringList written = test::calendarTexts(ics.readAll());
    ASSERT_FALSE(written.isEmpty());
    test::expectEnglish(written, messages_);
    EXPECT_FALSE(written
                     .filter(QRegularExpression(QStringLiteral(
                         "^Maximum at \\d+:\\d\\d \\(UT\\), light drop \\d+ %\\. Start")))
                     .isEmpty());
    EXPECT_TRUE(sink_.messages.empty());

    // The spot's shadows, years before the equinox puts them on the
    // equator, away from the spot.
    make(2024);
    test::expectEnglish(shownTexts(), messages_);
    EXPECT_FALSE(sights()
                     .filter(QRegularExpression(
                         QStringLiteral("^Shadow of %1 on the Great Red Spot$").arg(names)))
                     .isEmpty());
}

TEST_F(RariEnglishTest, EveryCaptionShowsWholeInEitherLanguage) {
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Italian");
        std::optional<test::ScopedLanguage> english;
        if (inEnglish) english.emplace(translations::Language::English);
        make(2026);
        window_->show();
        QApplication::processEvents();
        test::expectShownWhole(
            *window_, {"Mutui", "DoppieOmbre", "TripleOmbre", "SenzaSatelliti", "OmbraSullaOrvenna",
                       "Cerca", "Stampa", "Esporta", "Chiudi"});
        delete window_;
        window_ = nullptr;
    }
}

}  // namespace
}  // namespace tavrel::rare
