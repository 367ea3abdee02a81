// The satellite diagram and its printout, drawn for instants found with the
// satellite theory itself: each fixture states what the theory puts where,
// and the test first checks that the theory still agrees.

#include "satellite_window/satellite_diagram.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <cmath>
#include <string>

#include "ephemeris/numbers.h"
#include "ephemeris/satellites.h"
#include "runtime_surface/drawing_surface.h"
#include "satellite_window/frm_satelliti.h"
#include "texts/number_texts.h"

namespace tavrel::satellites {
namespace {

constexpr int kIo = 0, kEuropa = 1, kGanimede = 2, kCallisto = 3;

double box(const char* text) {
    return texts::leadingNumber(text);
}

/// The request of the main window for boxes holding these texts (each read
/// as its leading number) in the reference `fuso`.
DiagramRequest at(const char* giorno, const char* mese, const char* anno, const char* ore,
                  const char* minuti, float fuso = -1, char sep = '.') {
    instant::Instant instant;
    instant.boxes = {box(giorno), box(mese), box(anno), box(ore), box(minuti)};
    instant.fuso = fuso;
    return diagramRequest(instant, sep);
}

/// The theory for a request, with De as the diagram uses it (rounded to two
/// decimals) or unrounded as the printout uses it.
struct Geometry {
    eph::JupiterForSatellites jup;
    eph::SatelliteSet sat;

    bool onDisk(int i) const { return sq(X(i)) + sq(Y(i)) < 25; }
    bool hidden(int i) const { return onDisk(i) && 90 < u(i) && u(i) < 270; }
    bool beside(int i) const { return std::fabs(Y(i)) < 5 && sq(X(i)) + sq(Y(i)) > 25; }
    /// Orbit angle from mid-eclipse, degrees.
    double fromMidEclipse(int i) const { return u(i) - (180 + jup.psi); }
    bool inShadow(int i) const {
        return beside(i) && std::fabs(fromMidEclipse(i)) < sat.w[static_cast<std::size_t>(i)];
    }
    bool noted(int i) const {
        static constexpr double kHalf[4] = {2, 0.3, 0.15, 0.07};
        return beside(i) && std::fabs(fromMidEclipse(i)) < kHalf[i];
    }
    double X(int i) const { return sat.X[static_cast<std::size_t>(i)]; }
    double Y(int i) const { return sat.Y[static_cast<std::size_t>(i)]; }
    double u(int i) const { return sat.u[static_cast<std::size_t>(i)]; }
    static double sq(double a) { return a * a; }
};

Geometry geometry(const DiagramRequest& r, bool roundedDe) {
    Geometry g;
    g.jup = r.jupiter;
    const double de = roundedDe ? eph::nearestEven(g.jup.De * 100) / 100 : g.jup.De;
    g.sat = eph::satellitesInDrawingUnits(g.jup, 5, de);
    return g;
}

/// The drawing's pixel holding the strip point (x, y).
QColor pixel(const frmSatelliti& window, double x, double y) {
    const QPointF p = window.drawing().toPixels(x, y);
    return window.drawing().picture().pixelColor(static_cast<int>(std::floor(p.x())),
                                                 static_cast<int>(std::floor(p.y())));
}

/// The pixel at satellite i's centre.
QColor satellitePixel(const frmSatelliti& window, const Geometry& g, int i, double dx = 0) {
    return pixel(window, 135 + g.X(i) + dx, 30 - g.Y(i));
}

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0);

/// An outline pixel: the rim is drawn antialiased, so "black" is "dark".
bool dark(const QColor& c) {
    return qGray(c.rgb()) < 128;
}
const QColor kScreenColour[4] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 200, 255),
                                 QColor(255, 0, 255)};
const QString kTitle = QStringLiteral("Posizione dei satelliti per il giorno ");
const QString kNote[4] = {QStringLiteral("        - Eclisse di Io -"),
                          QStringLiteral("        - Eclisse di Europa -"),
                          QStringLiteral("        - Eclisse di Ganimede -"),
                          QStringLiteral("        - Eclisse di Callisto -")};

class SatelliteDiagramTest : public ::testing::Test {
  protected:
    frmSatelliti window;
};

// --- title ---------------------------------------------------------------

struct TitleCase {
    const char* name;
    DiagramRequest request;
    const char* expected;  ///< after "Posizione dei satelliti per il giorno "
};

TEST_F(SatelliteDiagramTest, TitleWritesEachFieldsLeadingNumberBack) {
    const TitleCase cases[] = {
        {"plain instant in mean time", at("7", "3", "2003", "21", "05", 0),
         "7/3/2003 alle ore 21:5"},
        {"leading numbers of untidy boxes", at("07", " 3", "2003 d.C.", "21h", "5 min", 0),
         "7/3/2003 alle ore 21:5"},
        {"minutes beyond 59 as typed", at("7", "3", "2003", "20", "65", 0),
         "7/3/2003 alle ore 20:65"},
        {"empty boxes read 0", at("", "", "", "", "", 0), "0/0/0 alle ore 0:0"},
        {"fraction with a comma separator", at("7", "3", "2003", "21", "5.5", 0, ','),
         "7/3/2003 alle ore 21:5,5"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Geometry g = geometry(c.request, true);
        for (int i = 0; i < 4; ++i) ASSERT_FALSE(g.noted(i)) << "fixture: no eclipse note due";
        const DiagramOutcome out = drawSatelliteDiagram(window, c.request);
        EXPECT_EQ(window.windowTitle(), kTitle + QString::fromUtf8(c.expected));
        EXPECT_FALSE(out.eclisse);
    }
}

// --- eclipse notes -------------------------------------------------------

struct EclipseCase {
    const char* name;  ///< found by scanning the theory minute by minute
    DiagramRequest request;
    int noted;                  ///< the satellite whose note stays
    std::array<bool, 4> notes;  ///< which satellites are within their half-window
};

TEST_F(SatelliteDiagramTest, EclipseNoteOfTheLastSatelliteWithinItsHalfWindow) {
    const EclipseCase cases[] = {
        {"Io 2003-03-20 01:25 UT",
         at("20", "3", "2003", "1", "25"),
         kIo,
         {true, false, false, false}},
        {"Europa 2003-01-02 00:43 UT",
         at("2", "1", "2003", "0", "43"),
         kEuropa,
         {false, true, false, false}},
        {"Ganymede 2003-01-05 13:21 UT, Europa black without note",
         at("5", "1", "2003", "13", "21"),
         kGanimede,
         {false, false, true, false}},
        {"Callisto 2003-01-09 09:09 UT",
         at("9", "1", "2003", "9", "9"),
         kCallisto,
         {false, false, false, true}},
        {"Io and Europa at once, 2000-01-14 00:06 UT",
         at("14", "1", "2000", "0", "6"),
         kEuropa,
         {true, true, false, false}},
        {"Callisto in summer time, 2003-01-09 11:09 (Fuso +1)",
         at("9", "1", "2003", "11", "9", 1),
         kCallisto,
         {false, false, false, true}},
    };
    for (const EclipseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Geometry g = geometry(c.request, true);
        for (int i = 0; i < 4; ++i) ASSERT_EQ(g.noted(i), c.notes[i]) << "fixture, satellite " << i;

        const DiagramOutcome out = drawSatelliteDiagram(window, c.request);
        EXPECT_TRUE(out.eclisse);
        const instant::DateTime& b = c.request.boxes;
        const QString plain = kTitle + QString::number(b.giorno) + "/" + QString::number(b.mese) +
                              "/" + QString::number(b.anno) + " alle ore " +
                              QString::number(b.ore) + ":" + QString::number(b.minuti);
        EXPECT_EQ(window.windowTitle(), plain + kNote[c.noted]);
        for (int i = 0; i < 4; ++i) {
            if (c.notes[i]) {
                EXPECT_EQ(satellitePixel(window, g, i), kBlack) << "satellite " << i;
            }
        }
    }
}

TEST_F(SatelliteDiagramTest, InTheShadowButOutsideTheHalfWindowIsBlackWithoutNote) {
    // Europa 2003-01-02 00:00 UT: 40 minutes before mid-eclipse.
    const DiagramRequest r = at("2", "1", "2003", "0", "0");
    const Geometry g = geometry(r, true);
    ASSERT_TRUE(g.inShadow(kEuropa));
    ASSERT_FALSE(g.noted(kEuropa));
    for (int i = 0; i < 4; ++i) ASSERT_FALSE(g.noted(i));

    const DiagramOutcome out = drawSatelliteDiagram(window, r);
    EXPECT_FALSE(out.eclisse);
    EXPECT_EQ(window.windowTitle(), kTitle + "2/1/2003 alle ore 0:0");
    EXPECT_EQ(satellitePixel(window, g, kEuropa), kBlack);
}

TEST_F(SatelliteDiagramTest, RedrawingClearsTheDrawingAndTheNote) {
    const DiagramRequest eclipse = at("9", "1", "2003", "9", "9");
    const Geometry ge = geometry(eclipse, true);
    drawSatelliteDiagram(window, eclipse);
    ASSERT_EQ(satellitePixel(window, ge, kCallisto), kBlack);

    const DiagramRequest later = at("9", "1", "2003", "21", "0");
    const DiagramOutcome out = drawSatelliteDiagram(window, later);
    EXPECT_FALSE(out.eclisse);
    EXPECT_EQ(window.windowTitle(), kTitle + "9/1/2003 alle ore 21:0");
    EXPECT_EQ(satellitePixel(window, ge, kCallisto), window.drawing().backgroundColour());
}

// --- what the diagram draws ---------------------------------------------

TEST_F(SatelliteDiagramTest, JupiterBeltsAndSatellitesInTheirColours) {
    struct SatelliteCase {
        const char* name;
        DiagramRequest request;
        int satellite;
        bool hidden;  ///< on the disk and behind it; else on the disk in front of it
    };
    const SatelliteCase cases[] = {
        {"Io behind the disk, 2003-01-01 04:57 UT", at("1", "1", "2003", "4", "57"), kIo, true},
        {"Callisto behind the disk, 2003-01-09 14:37 UT", at("9", "1", "2003", "14", "37"),
         kCallisto, true},
        {"Callisto in front of the disk, 2003-01-01 08:24 UT", at("1", "1", "2003", "8", "24"),
         kCallisto, false},
    };
    for (const SatelliteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Geometry g = geometry(c.request, true);
        ASSERT_TRUE(g.onDisk(c.satellite));
        ASSERT_EQ(g.hidden(c.satellite), c.hidden);
        ASSERT_LT(std::fabs(g.X(c.satellite)), 2.5) << "fixture: well inside the disk";

        drawSatelliteDiagram(window, c.request);
        EXPECT_EQ(satellitePixel(window, g, c.satellite),
                  c.hidden ? kWhite : kScreenColour[c.satellite]);
        // The black rim, radius 1: a white hidden satellite still shows on the white disk.
        EXPECT_TRUE(dark(satellitePixel(window, g, c.satellite, 1.0)));
        EXPECT_TRUE(dark(satellitePixel(window, g, c.satellite, -1.0)));
    }

    // Jupiter and its belts, away from every satellite (7/3/2003 21:05).
    drawSatelliteDiagram(window, at("7", "3", "2003", "21", "5", 0));
    const QColor belt(200, 130, 0);
    EXPECT_EQ(pixel(window, 135, 28.5), belt);
    EXPECT_EQ(pixel(window, 135, 31.5), belt);
    EXPECT_EQ(pixel(window, 135, 26), belt);
    EXPECT_EQ(pixel(window, 135, 34), belt);
    EXPECT_EQ(pixel(window, 131, 30), kWhite);    // the disk between the belts
    EXPECT_EQ(pixel(window, 135, 25.2), kWhite);  // north of the belts
    // The outline: radius 5 horizontally and as much vertically (a true circle).
    EXPECT_TRUE(dark(pixel(window, 139.8, 30)));
    EXPECT_TRUE(dark(pixel(window, 135, 24.2)));
    EXPECT_EQ(pixel(window, 141, 30), window.drawing().backgroundColour());
    EXPECT_EQ(pixel(window, 135, 23.5), window.drawing().backgroundColour());
    EXPECT_EQ(window.drawing().penWidth(), 1);
}

// --- De ------------------------------------------------------------------

TEST_F(SatelliteDiagramTest, DeShowsTwoDecimalsAfterTheDiagramAndAllDigitsAfterThePrintout) {
    struct DeCase {
        const char* name;
        DiagramRequest request;
    };
    const DeCase cases[] = {
        {"De near 2.85, point", at("14", "1", "2000", "0", "6")},
        {"De near 2.85, comma", at("14", "1", "2000", "0", "6", -1, ',')},
        {"De near 0.01, comma", at("2", "1", "2003", "0", "43", -1, ',')},
    };
    for (const DeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const char sep = c.request.decimalSeparator;
        const double de = geometry(c.request, false).jup.De;
        const QString other = sep == '.' ? QStringLiteral(",") : QStringLiteral(".");

        const QString shown = drawSatelliteDiagram(window, c.request).deText;
        const QRegularExpression twoDecimals(
            QStringLiteral("^-?[0-9]+(\\%1[0-9]{1,2})?$").arg(QLatin1Char(sep)));
        EXPECT_TRUE(twoDecimals.match(shown).hasMatch()) << shown.toStdString();
        EXPECT_NEAR(
            texts::leadingNumber(QString(shown).replace(QLatin1Char(sep), '.').toStdString()), de,
            0.005 + 1e-9);

        const QString full = drawSatellitePrintout(window, c.request).deText;
        EXPECT_FALSE(full.contains(other));
        EXPECT_GT(full.size(), 10) << full.toStdString();  // all 15 significant digits
        EXPECT_NEAR(
            texts::leadingNumber(QString(full).replace(QLatin1Char(sep), '.').toStdString()), de,
            1e-13);
    }
}

TEST_F(SatelliteDiagramTest, TheDiagramPlacesSatellitesWithTheRoundedDeThePrintoutWithTheFull) {
    // 2000-01-04 18:18.63 UT, De 2.883: Ganymede is entering the disk behind
    // it. With De rounded to 2.88 its offset Y is a little smaller and it is
    // already on the disk (hidden, white); with the full De it is still just
    // off the limb (its colour). The two readings differ for about 6 seconds.
    const DiagramRequest r = at("4", "1", "2000", "18", "18.63");
    const Geometry rounded = geometry(r, true);
    const Geometry full = geometry(r, false);
    ASSERT_TRUE(rounded.hidden(kGanimede));
    ASSERT_FALSE(full.hidden(kGanimede));
    ASSERT_FALSE(full.onDisk(kGanimede));

    drawSatelliteDiagram(window, r);
    EXPECT_EQ(satellitePixel(window, rounded, kGanimede), kWhite);
    drawSatellitePrintout(window, r);
    EXPECT_EQ(satellitePixel(window, full, kGanimede), QColor(0, 200, 255));
}

// --- printout ------------------------------------------------------------

/// Rows of `image` in [top, bottom) holding a dark pixel in columns [0, right).
std::vector<int> darkRows(const QImage& image, int top, int bottom, int right) {
    std::vector<int> rows;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        for (int x = 0; x < right; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

/// Runs of consecutive rows.
int bands(const std::vector<int>& rows) {
    int n = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k == 0 || rows[k] != rows[k - 1] + 1) ++n;
    }
    return n;
}

TEST_F(SatelliteDiagramTest, PrintoutOnWhiteWithLargeSatellitesAndTheDateBelowTheLastCircle) {
    // 7/3/2003 05:00 mean time: no eclipse, every satellite clear of the
    // disk, of the others and of the left edge; Callisto's circle is the
    // last one drawn.
    const DiagramRequest r = at("7", "3", "2003", "5", "00", 0);
    const Geometry g = geometry(r, false);
    for (int i = 0; i < 4; ++i) {
        ASSERT_FALSE(g.onDisk(i) || g.inShadow(i) || g.noted(i));
        for (int k = 0; k < i; ++k) ASSERT_GT(std::fabs(g.X(i) - g.X(k)), 5) << i << " " << k;
    }
    ASSERT_GT(135 + g.X(kCallisto), 40) << "fixture: Callisto away from the text";

    window.setSkyColour(QColor(0, 0, 128));
    window.setVisibilita(QStringLiteral("               Notte"));
    window.setElevazione(QStringLiteral("Altezza = 20°"));
    const DiagramOutcome out = drawSatellitePrintout(window, r);
    EXPECT_FALSE(out.eclisse);
    EXPECT_EQ(window.windowTitle(), kTitle + "7/3/2003 alle ore 5:0");

    // White paper, empty white labels.
    EXPECT_EQ(window.drawing().backgroundColour(), kWhite);
    EXPECT_EQ(pixel(window, 269, 56), kWhite);
    EXPECT_TRUE(window.visibilita().isEmpty());
    EXPECT_TRUE(window.elevazione().isEmpty());
    const QImage client = window.clientImage();
    for (const char* name : {"Visibilità", "Elevazione"}) {
        const QRect label = window.findChild<QLabel*>(QString::fromUtf8(name))->geometry();
        EXPECT_EQ(client.pixelColor(label.center()), kWhite) << name;
    }

    // Radius 2: the fill reaches 1.2 units from the centre (radius 1 would not).
    const QColor paperFill[4] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 200, 255),
                                 QColor(255, 150, 255)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(satellitePixel(window, g, i), paperFill[i]) << "satellite " << i;
        EXPECT_EQ(satellitePixel(window, g, i, 1.2), paperFill[i]) << "satellite " << i;
    }

    // The text lines start one line below Callisto's centre, at the left edge:
    // nothing dark above that, then two lines of text (date, time).
    const QImage picture = window.drawing().picture();
    const int centreRow =
        static_cast<int>(std::floor(window.drawing().toPixels(0, 30 - g.Y(kCallisto)).y()));
    const int lineHeight = QFontMetrics(window.drawing().textFont()).height();
    EXPECT_TRUE(darkRows(picture, 0, centreRow + lineHeight, 80).empty());
    const std::vector<int> text = darkRows(picture, centreRow + lineHeight, picture.height(), 80);
    ASSERT_FALSE(text.empty());
    EXPECT_LT(text.front(), centreRow + 2 * lineHeight);
    EXPECT_EQ(bands(text), 2);
    EXPECT_LT(text.back(), centreRow + 3 * lineHeight);

    // The same instant on screen afterwards: still white, labels still empty.
    drawSatelliteDiagram(window, r);
    EXPECT_EQ(pixel(window, 269, 56), kWhite);
    EXPECT_TRUE(darkRows(window.drawing().picture(), 0, picture.height(), 80).empty());
}

TEST_F(SatelliteDiagramTest, PrintoutCallistoNoteEndsWithTheFullDe) {
    const DiagramRequest r = at("9", "1", "2003", "9", "9", -1, ',');
    const Geometry g = geometry(r, false);
    ASSERT_TRUE(g.noted(kCallisto));

    const DiagramOutcome out = drawSatellitePrintout(window, r);
    EXPECT_TRUE(out.eclisse);
    EXPECT_EQ(window.windowTitle(),
              kTitle + "9/1/2003 alle ore 9:9" + kNote[kCallisto] + "De=" + out.deText);
    EXPECT_TRUE(out.deText.startsWith(QStringLiteral("0,01")));
    EXPECT_EQ(satellitePixel(window, g, kCallisto), kBlack);
    EXPECT_EQ(satellitePixel(window, g, kCallisto, 1.2), kBlack);  // the shadow disc, radius 2
}

// --- meaningless input ---------------------------------------------------

TEST_F(SatelliteDiagramTest, AnInstantBeyondTheTheorysRangeStillGivesFiniteTexts) {
    const DiagramRequest r = at("1", "1", "1e308", "0", "0");
    const DiagramOutcome screen = drawSatelliteDiagram(window, r);
    EXPECT_EQ(window.windowTitle(), kTitle + "1/1/1E+308 alle ore 0:0");
    const DiagramOutcome paper = drawSatellitePrintout(window, r);
    for (const QString& text : {screen.deText, paper.deText}) {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }
    EXPECT_EQ(pixel(window, 135, 25.2), kWhite);  // Jupiter is drawn whatever the satellites do
}

}  // namespace
}  // namespace tavrel::satellites
