// What the main window says beyond System II: the central meridian in
// Systems I and III in the tooltip of `MC`, and the age of the spot's
// measured position ("Deriva.txt") flagged on `Longitudine` when it is stale.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <memory>

#include "planet_view/orvenna.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

const QString kLongitudineTip = QStringLiteral("Longitudine in gradi della orvenna nel sistema II");
const QString kMcTip =
    QStringLiteral("Longitudine in gradi del meridiano centrale di Tavrel nel sistema II");

class MeasuredSpotTest : public test::OrvennaWindowTest {
  protected:
    Orvenna& started(const QByteArray& imp = test::kImp) {
        writeFile(QStringLiteral("Imp.txt"), imp);
        writeFile(QStringLiteral("Colore.txt"), test::kColore);
        writeFile(QStringLiteral("IOra.txt"), test::kIOra);
        window_ =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        window_->load();
        return *window_;
    }
    void computeFor(const char* giorno, const char* mese, const char* anno) {
        setText("Giorno", QString::fromUtf8(giorno));
        setText("Mese", QString::fromUtf8(mese));
        setText("Anno", QString::fromUtf8(anno));
        setText("Ore", QStringLiteral("21"));
        setText("Minuti", QStringLiteral("0"));
        click("Calcola");
    }
    QLineEdit& longitudine() const { return *control<QLineEdit>("Longitudine"); }

    test::NoPrinters printers_;
};

TEST_F(MeasuredSpotTest, TheMcTooltipGivesSystemsIAndIIIForTheInstant) {
    // Meeus's example 43.a, 1992 December 16 at 0h UT with Delta T 59 s:
    // System I 267.71 and System III 349.69 by this program's geometry
    // (tests/ephemeris/test_central_meridian.cpp).
    started("65,12,30,45,0,59\r\n");
    click("TU");
    setText("Giorno", QStringLiteral("16"));
    setText("Mese", QStringLiteral("12"));
    setText("Anno", QStringLiteral("1992"));
    setText("Ore", QStringLiteral("0"));
    setText("Minuti", QStringLiteral("0"));
    click("Calcola");
    EXPECT_EQ(text("MC"), QStringLiteral("72.3"));
    EXPECT_EQ(control<QLineEdit>("MC")->toolTip(),
              kMcTip + QStringLiteral("\nMeridiano centrale nel sistema I 267.7° e nel sistema "
                                      "III 349.7°"));
}

TEST_F(MeasuredSpotTest, AMeasurementMoreThanSixtyDaysOldIsFlaggedOnLongitudine) {
    // Measured on 1 January 2024: 29 February is 59 days later (a leap
    // year), 1 March 60, 2 March 61.
    writeFile(QStringLiteral("Deriva.txt"), "1,1,2024,70.5,1.5\r\n");
    started();
    // The box shows the drift's longitude for each date: 70.5 + 1.5 a
    // month of 30.436875 days.
    const struct {
        const char* day;
        const char* month;
        bool flagged;
        const char* longitude;
    } rows[] = {{"29", "2", false, "73.4076572414218"},
                {"1", "3", false, "73.4569395675476"},
                {"2", "3", true, "73.5062218936734"},
                {"1", "1", false, "70.5"}};
    const QString driftNote = QStringLiteral(
        "\nLongitudine della data mostrata, dalla deriva (misurata 70.5° il 1/1/2024, deriva "
        "1.5° al mese)");
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1/%2/2024").arg(row.day, row.month).toStdString());
        computeFor(row.day, row.month, "2024");
        if (row.flagged) {
            EXPECT_EQ(longitudine().toolTip(),
                      kLongitudineTip + driftNote +
                          QStringLiteral("\nLa posizione della Orvenna è stata misurata il "
                                         "1/1/2024, 61 giorni prima della data mostrata:\nla sua "
                                         "longitudine può essersi scostata di alcuni gradi da "
                                         "quella prevista con la deriva;\nconviene misurarla di "
                                         "nuovo."));
            EXPECT_FALSE(longitudine().styleSheet().isEmpty());
        } else {
            EXPECT_EQ(longitudine().toolTip(), kLongitudineTip + driftNote);
            EXPECT_TRUE(longitudine().styleSheet().isEmpty());
        }
        EXPECT_EQ(text("Longitudine"), QString::fromUtf8(row.longitude));
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(MeasuredSpotTest, WithoutDerivaTxtLongitudineIsAsDesigned) {
    started();
    computeFor("2", "3", "2024");
    EXPECT_EQ(longitudine().toolTip(), kLongitudineTip);
    EXPECT_TRUE(longitudine().styleSheet().isEmpty());
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("Deriva.txt"))));
}

TEST_F(MeasuredSpotTest, ADamagedDerivaTxtIsReportedOnceAndFlagsNothing) {
    writeFile(QStringLiteral("Deriva.txt"), "31,2,2024,70.5,1.5\r\n");
    started();
    computeFor("2", "6", "2024");
    computeFor("3", "6", "2024");
    ASSERT_EQ(sink_.messages.size(), 1U);
    EXPECT_EQ(sink_.messages[0].text,
              QStringLiteral("Il file Deriva.txt è danneggiato: la data 31/2/2024 non esiste; la "
                             "posizione misurata della Orvenna non è usata."));
    EXPECT_EQ(longitudine().toolTip(), kLongitudineTip);
    EXPECT_TRUE(longitudine().styleSheet().isEmpty());
}

}  // namespace
}  // namespace tavrel::planet
