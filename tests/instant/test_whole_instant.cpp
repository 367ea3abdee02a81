// The instant against what the main window shows of it: for a table of
// instants across the three references, both decimal separators, leap
// days, the calendar's change in 1582 and boxes that overflow, the texts
// the module makes of the instant's sky are the window's box texts after
// "Calcola", one for one. The window reads its boxes once and draws what
// the module computes; nothing of its own is computed in between.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <string>

#include "instant/instant.h"
#include "planet_view/orvenna.h"
#include "satellite_window/frm_satelliti.h"
#include "tests/support/doubles.h"
#include "tests/support/locale_guard.h"
#include "tests/support/orvenna_harness.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"

namespace tavrel::instant {
namespace {

/// "Imp.txt": the spot at 105.6 (a fraction, which the Italian box writes
/// "105,6"), Rome, Delta T 69 s.
constexpr const char* kImp = "105.6,12,30,41,54,69\r\n";
const eph::Site kRome{12, 30, 41, 54};
constexpr double kDeltaT = 69;
constexpr double kSpot = 105.6;

struct Reference {
    const char* button;
    float fuso;
};
constexpr Reference kReferences[] = {{"TU", -1.0F}, {"TM", 0.0F}, {"OE", 1.0F}};

struct Boxes {
    const char* name;
    const char* giorno;
    const char* mese;
    const char* anno;
    const char* ore;
    const char* minuti;
};
constexpr Boxes kInstants[] = {
    {"an evening at the eyepiece", "26", "9", "2022", "21", "30"},
    {"a leap day", "29", "2", "2024", "23", "59"},
    {"the leap day of 2000", "29", "2", "2000", "0", "0"},
    {"no leap day in 1900: 29 February is 1 March", "29", "2", "1900", "4", "5"},
    {"the last Julian day of 1582", "4", "10", "1582", "20", "0"},
    {"the first Gregorian day of 1582", "15", "10", "1582", "20", "0"},
    {"a date of 1581, Julian on the way in", "10", "10", "1581", "3", "0"},
    {"minutes 60 carried into the next day", "31", "12", "2003", "23", "60"},
    {"minutes -1 carried into the year before", "1", "1", "2004", "0", "-1"},
    {"day 0: the last of the month before", "0", "3", "2023", "12", "0"},
    {"leading zeros and a fraction", "08", "03", "2003", "21", "5.5"},
};

class WholeInstant : public test::OrvennaWindowTest {
  protected:
    planet::Orvenna& started() {
        writeFile(QStringLiteral("Imp.txt"), kImp);
        writeFile(QStringLiteral("Colore.txt"), "255,0,0,1\r\n");
        writeFile(QStringLiteral("IOra.txt"), "0\r\n");
        planet::OrvennaServices services{folder_.get(), &clock_, &sink_, &printers_};
        services.pause = [](planet::Microseconds) {};
        window_ = std::make_unique<planet::Orvenna>(services);
        window_->load();
        return *window_;
    }
    QString lineEdit(const char* name) const { return control<QLineEdit>(name)->text(); }

    test::NoPrinters printers_;
};

double leading(const char* text) {
    return texts::leadingNumber(text);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

TEST_F(WholeInstant, TheModulesTextsAreTheWindowsBoxTexts) {
    int compared = 0;
    for (const char* localeName : {"it_IT", "en_GB"}) {
        const test::LocaleGuard locale{QLocale(QString::fromLatin1(localeName))};
        const char separator = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
        started();
        for (const Reference& reference : kReferences) {
            click(reference.button);
            for (const Boxes& b : kInstants) {
                SCOPED_TRACE(std::string(localeName) + ", " + reference.button + ", " + b.name);
                setText("Giorno", QString::fromLatin1(b.giorno));
                setText("Mese", QString::fromLatin1(b.mese));
                setText("Anno", QString::fromLatin1(b.anno));
                setText("Ore", QString::fromLatin1(b.ore));
                setText("Minuti", QString::fromLatin1(b.minuti));
                click("Calcola");

                Instant instant;
                instant.boxes = {leading(b.giorno), leading(b.mese), leading(b.anno),
                                 leading(b.ore), leading(b.minuti)};
                instant.fuso = reference.fuso;
                instant.site = kRome;
                instant.deltaT = kDeltaT;
                instant.spotLongitude = spotLongitudeAsShown(kSpot, separator);
                ASSERT_TRUE(computable(instant));
                const Sky sky = skyOf(instant);
                const SkyTexts shown = skyTexts(sky, true, separator);

                EXPECT_EQ(lineEdit("MC"), qs(shown.mc));
                EXPECT_TRUE(control<QLineEdit>("MC")->toolTip().endsWith(qs(shown.systems)));
                EXPECT_EQ(lineEdit("DiametroA"), qs(shown.diametroA));
                EXPECT_EQ(lineEdit("Culmine"), qs(shown.horizon.culmine));
                EXPECT_EQ(lineEdit("Sorgere"), qs(shown.horizon.sorgere));
                EXPECT_EQ(lineEdit("Tramonto"), qs(shown.horizon.tramonto));
                EXPECT_EQ(lineEdit("De"), qs(shown.de));
                EXPECT_EQ(lineEdit("Longitudine"), qs(texts::textOfDouble(kSpot, separator)));
                EXPECT_EQ(text("Giorno"), qs(shown.boxes.giorno));
                EXPECT_EQ(text("Mese"), qs(shown.boxes.mese));
                EXPECT_EQ(text("Anno"), qs(shown.boxes.anno));
                EXPECT_EQ(text("Ore"), qs(shown.boxes.ore));
                EXPECT_EQ(text("Minuti"), qs(shown.boxes.minuti));

                // The satellite window: the altitude and the title of the
                // instant as typed (the diagram is drawn before the boxes
                // are written back).
                const satellites::frmSatelliti* strip = window_->satelliteWindow();
                ASSERT_NE(strip, nullptr);
                EXPECT_EQ(strip->findChild<QLabel*>(QStringLiteral("Elevazione"))->text(),
                          qs(shown.horizon.elevazione));
                const DateTime& t = instant.boxes;
                EXPECT_TRUE(strip->windowTitle().startsWith(qs(
                    texts::diagramTitle(texts::diagramDateText(t.giorno, t.mese, t.anno, separator),
                                        texts::diagramTimeText(t.ore, t.minuti, separator)))));
                ++compared;
            }
        }
        window_.reset();
    }
    EXPECT_EQ(compared, 2 * 3 * static_cast<int>(std::size(kInstants)));
}

}  // namespace
}  // namespace tavrel::instant
