// The main window with a measured position of the spot ("Deriva.txt"):
// every computation, and every frame of the animation, takes the spot's
// longitude the drift gives for the date shown (the rule the night's events
// take), `Longitudine` shows it, and a position saved in the observer dialog
// shows at once.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cmath>
#include <memory>

#include "planet_view/orvenna.h"
#include "runtime_surface/drawing_surface.h"
#include "settings/coordinate.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

/// A drift of 0.3 degrees a day (9.1310625 a month of 30.436875 days),
/// within the plausible 10 degrees a month.
constexpr double kDegreesPerDay = 0.3;
constexpr double kDegreesPerMonth = 9.1310625;

/// The distance between two System II longitudes, degrees [0, 180].
double longitudeGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

class DriftLongitudeTest : public test::OrvennaWindowTest {
  protected:
    /// The window loaded in Universal Time, the spot red, every animation
    /// pause returning at once.
    void start(const QByteArray& imp = test::kImp) {
        writeFile(QStringLiteral("Imp.txt"), imp);
        writeFile(QStringLiteral("Colore.txt"), test::kColore);
        writeFile(QStringLiteral("IOra.txt"), test::kIOra);
        OrvennaServices services{folder_.get(), &clock_, &sink_, &printers_};
        services.pause = [](Microseconds) {};
        window_ = std::make_unique<Orvenna>(services);
        window_->load();
        click("TU");
    }
    void setInstant(const char* giorno, const char* mese, const char* anno, const char* ore,
                    const char* minuti) {
        setText("Giorno", QString::fromUtf8(giorno));
        setText("Mese", QString::fromUtf8(mese));
        setText("Anno", QString::fromUtf8(anno));
        setText("Ore", QString::fromUtf8(ore));
        setText("Minuti", QString::fromUtf8(minuti));
    }
    double number(const char* box) const { return text(box).toDouble(); }
    QImage picture() const { return window_->picture().picture(); }

    test::NoPrinters printers_;
};

TEST_F(DriftLongitudeTest, EveryComputationTakesTheDriftsLongitudeForTheDateShown) {
    // The central meridian of 11 January 2024, 21:00 UT; a measurement ten
    // days earlier drifting 0.3 degrees a day puts the spot right on it.
    start();
    setInstant("11", "1", "2024", "21", "0");
    click("Calcola");
    const double cm = number("MC");
    const QImage withImpTxt = picture();
    const QByteArray measured = QByteArray::number(cm - 10 * kDegreesPerDay, 'f', 1);
    writeFile(QStringLiteral("Deriva.txt"),
              "1,1,2024," + measured + "," + QByteArray::number(kDegreesPerMonth, 'f', 7) + "\r\n");

    const struct {
        const char* name;
        const char* day;
        double daysAfter;
    } rows[] = {{"the measurement's date", "1", 0},
                {"ten days later", "11", 10},
                {"a day before it", "0", -1}};  // 0/1/2024 is 31/12/2023
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setInstant(row.day, "1", "2024", "21", "0");
        click("Calcola");
        EXPECT_NEAR(number("Longitudine"), measured.toDouble() + kDegreesPerDay * row.daysAfter,
                    1e-9);
        EXPECT_EQ(control<QLineEdit>("Longitudine")->toolTip(),
                  QStringLiteral("Longitudine in gradi della orvenna nel sistema II\n"
                                 "Longitudine della data mostrata, dalla deriva (misurata ") +
                      QString::fromLatin1(measured) +
                      QStringLiteral("° il 1/1/2024, deriva 9.1310625° al mese)"));
    }

    // Ten days on, the picture is the one "Imp.txt" holding the drift's
    // longitude draws, and not the one of its own 65 degrees.
    setInstant("11", "1", "2024", "21", "0");
    click("Calcola");
    const QImage withDrift = picture();
    const QString shown = text("Longitudine");
    EXPECT_NE(withDrift, withImpTxt);
    QFile::remove(dir_.filePath(QStringLiteral("Deriva.txt")));
    writeFile(QStringLiteral("Imp.txt"), shown.toLatin1() + ",12,30,45,0,64\r\n");
    click("Calcola");
    EXPECT_EQ(picture(), withDrift);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DriftLongitudeTest, EachAnimationFrameTakesTheDriftForItsOwnDate) {
    // A drift of 0.3 degrees a day, the spot 3 degrees ahead of the central
    // meridian at 23:55 UT on 11 January. The first frame is on the 12th,
    // where the spot stands 0.3 degrees further: the boxes show the spot of
    // the 12th, not of the 11th, where the run stops.
    start();
    control<QCheckBox>("Brisel")->setChecked(true);
    for (const char* name : {"IO", "Europa", "Ganimede", "Callisto", "Rivoluzione"}) {
        control<QCheckBox>(name)->setChecked(false);
    }
    setInstant("11", "1", "2024", "23", "55");
    click("Calcola");
    const double cm = number("MC");
    writeFile(QStringLiteral("Deriva.txt"), "11,1,2024," + QByteArray::number(cm + 3, 'f', 1) +
                                                "," + QByteArray::number(kDegreesPerMonth, 'f', 7) +
                                                "\r\n");
    setInstant("11", "1", "2024", "23", "55");
    window_->MeridianoA();

    EXPECT_EQ(text("Giorno"), QStringLiteral("12"));
    EXPECT_NEAR(number("Longitudine"), cm + 3 + kDegreesPerDay, 0.05 + 1e-9);
    EXPECT_LT(longitudeGap(number("MC"), number("Longitudine")), 2.5);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DriftLongitudeTest, APositionSavedInTheObserverDialogShowsAtOnce) {
    start();
    setInstant("11", "1", "2024", "21", "0");
    click("Calcola");
    EXPECT_EQ(text("Longitudine"), QStringLiteral("65"));

    test::trigger(*window_, "mCoordinate");
    auto* dialog = window_->findChild<settings::Coordinate*>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("70.5"));
    dialog->findChild<QLineEdit*>(QStringLiteral("LongMisurata"))->setText(QStringLiteral("70.5"));
    dialog->findChild<QLineEdit*>(QStringLiteral("DataMisura"))
        ->setText(QStringLiteral("1/1/2024"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Deriva"))
        ->setText(QStringLiteral("3.0436875"));  // 0.1 degrees a day
    test::click(*dialog, "Salva");

    EXPECT_EQ(text("Longitudine"), QStringLiteral("71.5"));
    EXPECT_TRUE(sink_.messages.empty());
    dialog->close();
}

}  // namespace
}  // namespace tavrel::planet
