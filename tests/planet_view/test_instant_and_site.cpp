// What a computation of the main window takes from the outside and from its
// boxes: "Tempo reale" as the clock of the selected reference reads the
// instant, wherever the computer's clock is; one reading of the site for
// the whole computation; the minute buttons reading the minutes as the
// computations do; the digits of the user's locale; the years that can be
// computed, and nothing computed for the others.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <string>

#include "night_events/frm_eventi.h"
#include "planet_view/orvenna.h"
#include "runtime_surface/drawing_surface.h"
#include "satellite_window/frm_satelliti.h"
#include "tests/support/locale_guard.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

QDateTime in(const char* zone, int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone(QByteArray(zone)));
}

/// The computer's own time zone for the life of the guard (TZ).
class ComputerZone {
  public:
    explicit ComputerZone(const char* zone)
        : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ComputerZone() {
        if (had_) {
            qputenv("TZ", saved_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    ComputerZone(const ComputerZone&) = delete;
    ComputerZone& operator=(const ComputerZone&) = delete;

  private:
    QByteArray saved_;
    bool had_;
};

class InstantAndSite : public test::OrvennaWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OrvennaWindowTest::SetUp());
        writeStandardSettings();
    }
    /// A window loaded with the settings of the folder.
    Orvenna& started() {
        OrvennaServices services{folder_.get(), &clock_, &sink_, &printers_};
        services.pause = [](Microseconds) {};
        window_ = std::make_unique<Orvenna>(services);
        window_->load();
        return *window_;
    }
    void setBoxes(const QString& d, const QString& m, const QString& y, const QString& h,
                  const QString& n) {
        setText("Giorno", d);
        setText("Mese", m);
        setText("Anno", y);
        setText("Ore", h);
        setText("Minuti", n);
    }
    /// What "Calcola" shows for boxes typed by hand: the boxes in normal form
    /// and the central meridian.
    QString computedFor(const QString& d, const QString& m, const QString& y, const QString& h,
                        const QString& n) {
        setBoxes(d, m, y, h, n);
        click("Calcola");
        return dateTime() + QStringLiteral(" MC ") + text("MC");
    }

    test::NoPrinters printers_;
};

TEST_F(InstantAndSite, TempoRealeIsTheInstantOnTheSelectedReferencesClockWhereverTheComputerIs) {
    struct Row {
        const char* name;
        QDateTime clock;
        const char* reference;  // the option clicked
        const char* shown;      // the boxes as typed by hand for that instant
    };
    const Row rows[] = {
        {"a computer in UTC, Tempo Medio: one hour ahead of its clock",
         in("UTC", 2023, 11, 4, 20, 0), "TM", "4/11/2023 21:0"},
        {"a computer in UTC, Ora Estiva", in("UTC", 2023, 11, 4, 20, 0), "OE", "4/11/2023 22:0"},
        {"New York at 7:39, Tempo Universale: 11:39 UT", in("America/New_York", 2023, 9, 26, 7, 39),
         "TU", "26/9/2023 11:39"},
        {"Tokyo at 5:10 on New Year's Day, Tempo Medio: the evening before",
         in("Asia/Tokyo", 2024, 1, 1, 5, 10), "TM", "31/12/2023 21:10"},
        // A Central European clock on its own reference: what it shows.
        {"Rome in winter, Tempo Medio", in("Europe/Rome", 2003, 3, 7, 21, 5), "TM",
         "7/3/2003 21:5"},
        {"Rome in summer, Ora Estiva", in("Europe/Rome", 2022, 9, 26, 21, 0), "OE",
         "26/9/2022 21:0"},
    };
    started();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        click(r.reference);
        const QStringList typed = QString::fromLatin1(r.shown).split(QRegularExpression("[/ :]"));
        const QString expected = computedFor(typed[0], typed[1], typed[2], typed[3], typed[4]);
        ASSERT_TRUE(expected.startsWith(QString::fromLatin1(r.shown)));
        clock_.now = r.clock;
        // The computer's own zone does not enter.
        for (const char* computer : {"UTC", "America/New_York", "Asia/Tokyo", "Europe/Rome"}) {
            SCOPED_TRACE(computer);
            const ComputerZone zone(computer);
            setBoxes("1", "1", "2000", "0", "0");
            click("TReale");
            EXPECT_EQ(dateTime() + QStringLiteral(" MC ") + text("MC"), expected);
        }
    }
}

TEST_F(InstantAndSite, AComputationAfterTheSiteIsSavedTakesTheNewSiteForTwilightAndHorizonAlike) {
    // 7 March 2003, 21:05 mean time: night in Rome, morning in Sydney.
    const QByteArray sydney = "65,151,12,-33,-52,64\r\n";
    const auto shown = [this] {
        const satellites::frmSatelliti* strip = window_->satelliteWindow();
        return QStringList{QString::number(window_->altezzaSole()),
                           strip ? strip->visibilita() : QString(),
                           strip ? strip->elevazione() : QString(),
                           text("Sorgere"),
                           text("Culmine"),
                           text("Tramonto"),
                           text("MC")};
    };
    // A window started with Sydney's settings: what one computation shows.
    writeFile(QStringLiteral("Imp.txt"), sydney);
    started();
    const QStringList inSydney = (setBoxes("7", "3", "2003", "21", "5"), click("Calcola"), shown());

    // A window started in Rome, then Sydney saved: the first computation.
    writeFile(QStringLiteral("Imp.txt"), test::kImp);
    started();
    setBoxes("7", "3", "2003", "21", "5");
    click("Calcola");
    ASSERT_NE(shown(), inSydney);
    writeFile(QStringLiteral("Imp.txt"), sydney);
    click("Calcola");
    EXPECT_EQ(shown(), inSydney);
}

TEST_F(InstantAndSite, TheMinuteButtonsReadTheMinutesAsEveryComputationDoes) {
    struct Row {
        const char* name;
        QLocale locale;
        const char* minuti;
        const char* button;
        const char* shown;
    };
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const Row rows[] = {
        // 1.25 + 1 minutes, shown as 2 as "Calcola" shows 2.25; not 1250 + 1
        // minutes (21 hours later).
        {"1.250 in an Italian locale", italian, "1.250", "Più", "7/3/2003 21:2"},
        {"1.250 where the point is the decimal point", QLocale::c(), "1.250", "Più",
         "7/3/2003 21:2"},
        {"a comma ends the number in every locale", italian, "7,5", "Meno10", "7/3/2003 20:57"},
        {"letters count as 0", italian, "abc", "Più10", "7/3/2003 21:10"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const test::LocaleGuard locale(r.locale);
        started();
        setBoxes("7", "3", "2003", "21", QString::fromUtf8(r.minuti));
        click(r.button);
        EXPECT_EQ(dateTime(), QString::fromUtf8(r.shown));
    }
    // "1.500" + 1 is 2.5 minutes, computed as "Calcola" computes them (and
    // computed again from the boxes in normal form, as the button does),
    // in both locales.
    for (const QLocale& l : {italian, QLocale::c()}) {
        const test::LocaleGuard locale(l);
        started();
        computedFor("7", "3", "2003", "21", "2.5");
        click("Calcola");
        const QString calcola = dateTime() + QStringLiteral(" MC ") + text("MC");
        setBoxes("7", "3", "2003", "21", "1.500");
        click("Più");
        EXPECT_EQ(dateTime() + QStringLiteral(" MC ") + text("MC"), calcola);
    }
}

TEST_F(InstantAndSite, TheDigitsOfAnArabicLocaleAreReadAsTheNumbersTheyShow) {
    started();
    const auto strip = [this] { return window_->satelliteWindow()->windowTitle(); };
    const QString expected = computedFor("7", "3", "2003", "21", "5") + strip();
    const test::LocaleGuard arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    // The planet view, the boxes and the satellite window alike.
    EXPECT_EQ(computedFor(QStringLiteral("٧"), QStringLiteral("٣"), QStringLiteral("٢٠٠٣"),
                          QStringLiteral("٢١"), QStringLiteral("٥")) +
                  strip(),
              expected);
    // The minute buttons too.
    setBoxes("7", "3", "2003", "21", QStringLiteral("٤"));
    click("Più");
    EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:5"));
}

TEST_F(InstantAndSite, AYearThatCannotBeComputedIsToldAndNothingIsComputed) {
    const QString message = QStringLiteral(
        "Casella Anno: l'anno deve essere compreso tra -4712 e 9999; nulla è stato calcolato.");
    enum class Entry { Calcola, Enter, Minute, DoubleClick, Animazione, Satelliti, Stampa, Eventi };
    const struct {
        const char* name;
        Entry entry;
    } entries[] = {
        {"Calcola", Entry::Calcola},
        {"Enter in the year box", Entry::Enter},
        {"+1", Entry::Minute},
        {"a double click on the picture", Entry::DoubleClick},
        {"Animazione", Entry::Animazione},
        {"the satellite diagram", Entry::Satelliti},
        {"its printout", Entry::Stampa},
        {"the night's events", Entry::Eventi},
    };
    started();
    click("Calcola");
    const QString mc = text("MC");
    for (const char* year : {"-4713", "10000", "1e308", "-1e308"}) {
        for (const auto& e : entries) {
            SCOPED_TRACE(std::string(year) + ", " + e.name);
            sink_.messages.clear();
            const QImage picture = window_->picture().picture();
            setBoxes("7", "3", QString::fromLatin1(year), "21", "5");
            switch (e.entry) {
                case Entry::Calcola:
                    click("Calcola");
                    break;
                case Entry::Enter:
                    // To the box, which has the focus and hands its keys to its editor.
                    QTest::keyClick(control<QComboBox>("Anno"), Qt::Key_Return);
                    break;
                case Entry::Minute:
                    click("Più");
                    break;
                case Entry::DoubleClick: {
                    // The second press of a double click (the first click
                    // draws the latitude grid, which is no computation).
                    ui::DrawingSurface& view = window_->picture();
                    const QPointF at(40, 40);
                    for (const QEvent::Type type :
                         {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                        QMouseEvent event(
                            type, at, view.mapToGlobal(at), Qt::LeftButton,
                            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                            Qt::NoModifier);
                        QCoreApplication::sendEvent(&view, &event);
                    }
                    break;
                }
                case Entry::Animazione:
                    click("Rotazione");
                    break;
                case Entry::Satelliti:
                    test::trigger(*window_, "mSatelliti");
                    break;
                case Entry::Stampa:
                    test::trigger(*window_, "mSatelliti2");
                    break;
                case Entry::Eventi:
                    test::trigger(*window_, "mEventi");
                    break;
            }
            ASSERT_EQ(sink_.texts(), std::vector<QString>{message});
            EXPECT_EQ(dateTime(), QStringLiteral("7/3/") + QString::fromLatin1(year) + " 21:5");
            EXPECT_EQ(text("MC"), mc);
            EXPECT_TRUE(window_->picture().picture() == picture);
            EXPECT_EQ(window_->findChild<frmEventi*>(), nullptr);
        }
    }
    // The first and last years are computed.
    for (const char* year : {"-4712", "9999"}) {
        SCOPED_TRACE(year);
        sink_.messages.clear();
        setBoxes("7", "3", QString::fromLatin1(year), "21", "5");
        click("Calcola");
        EXPECT_TRUE(sink_.messages.empty());
        EXPECT_EQ(dateTime(), QStringLiteral("7/3/") + QString::fromLatin1(year) + " 21:5");
    }
}

}  // namespace
}  // namespace tavrel::planet

namespace tavrel::planet {
namespace {

TEST_F(InstantAndSite, AnInstantCarriedOutOfTheYearsIsToldAndNothingIsComputed) {
    // The year box holds a year in range; what carries the instant out of
    // range is the overflow of the other boxes, by hand or by a button.
    const QString message = QStringLiteral(
        "Casella Anno: l'anno deve essere compreso tra -4712 e 9999; nulla è stato calcolato.");
    const struct {
        const char* name;
        const char* reference;
        QStringList boxes;  // Giorno, Mese, Anno, Ore, Minuti as typed
        const char* action;
        bool menu;
    } cases[] = {
        {"31/12/9999 23:55 and +10", "TM", {"31", "12", "9999", "23", "55"}, "Più10", false},
        {"31/12/9999 23:59 and +1", "OE", {"31", "12", "9999", "23", "59"}, "Più", false},
        {"1/1/-4712 0:05 and -10", "TU", {"1", "1", "-4712", "0", "05"}, "Meno10", false},
        {"1/1/-4712 0:00 and -1", "TM", {"1", "1", "-4712", "0", "0"}, "Meno", false},
        {"minutes of 1e15", "TM", {"1", "1", "2024", "0", "1e15"}, "Calcola", false},
        {"minutes of 1e308", "TM", {"1", "1", "2024", "0", "1e308"}, "Calcola", false},
        {"minutes 23:65 of 31/12/9999", "TU", {"31", "12", "9999", "23", "65"}, "Calcola", false},
        {"a day of 3000000", "TM", {"3000000", "1", "2024", "0", "0"}, "Calcola", false},
        {"a day of 3000000 for the night's events",
         "TM",
         {"3000000", "1", "2024", "0", "0"},
         "mEventi",
         true},
        {"a month of 13 in 9999, the satellite diagram",
         "TM",
         {"1", "13", "9999", "0", "0"},
         "mSatelliti",
         true},
        {"a day of 3000000, the animation",
         "TM",
         {"3000000", "1", "2024", "0", "0"},
         "Rotazione",
         false},
    };
    started();
    click("Calcola");
    const QString mc = text("MC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.reference);
        sink_.messages.clear();
        const QImage picture = window_->picture().picture();
        setBoxes(c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]);
        if (c.menu) {
            test::trigger(*window_, c.action);
        } else {
            click(c.action);
        }
        ASSERT_EQ(sink_.texts(), std::vector<QString>{message});
        EXPECT_EQ(
            QStringList({text("Giorno"), text("Mese"), text("Anno"), text("Ore"), text("Minuti")}),
            c.boxes);
        EXPECT_EQ(text("MC"), mc);
        EXPECT_TRUE(window_->picture().picture() == picture);
        EXPECT_EQ(window_->findChild<frmEventi*>(), nullptr);
    }
}

TEST_F(InstantAndSite, TheAnimationStopsAtItsLastFrameInsideTheYears) {
    // From 31/12/9999 23:30 UT, frames of 8.27 minutes: 23:38, 23:47, 23:55,
    // then 0:03 of 1/1/10000, which is not drawn. Nothing else can stop the
    // run: the satellites, the spot and the diagram unticked.
    started();
    for (const char* tick : {"IO", "Europa", "Ganimede", "Callisto", "Brisel", "Rivoluzione"}) {
        control<QAbstractButton>(tick)->setChecked(false);
    }
    click("TU");
    setBoxes("31", "12", "9999", "23", "30");
    click("Calcola");
    sink_.messages.clear();
    click("Rotazione");
    EXPECT_EQ(sink_.texts(),
              std::vector<QString>{QStringLiteral("Casella Anno: l'anno deve essere compreso tra "
                                                  "-4712 e 9999; nulla è stato calcolato.")});
    EXPECT_EQ(dateTime(), QStringLiteral("31/12/9999 23:55"));
}

}  // namespace
}  // namespace tavrel::planet
