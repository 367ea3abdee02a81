#include "satellite_window/satellite_diagram.h"

#include <QColor>
#include <array>
#include <cmath>
#include <string>

#include "ephemeris/phenomena.h"
#include "ephemeris/satellites.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "satellite_window/frm_satelliti.h"
#include "texts/satellite_texts.h"

namespace tavrel::satellites {

namespace {

struct Rgb {
    int r, g, b;
};

/// Drawing units per equatorial radius of Jupiter on the strip.
constexpr double kScale = 5;
constexpr double kCentreX = 135;
constexpr double kCentreY = 30;

constexpr std::array<Rgb, 4> kScreenFill{{{255, 0, 0}, {0, 255, 0}, {0, 200, 255}, {255, 0, 255}}};
constexpr std::array<Rgb, 4> kPaperFill{{{255, 0, 0}, {0, 255, 0}, {0, 200, 255}, {255, 150, 255}}};
constexpr Rgb kHiddenFill{255, 255, 255};

QColor colourOf(const Rgb& c) {
    return ui::rgb(c.r, c.g, c.b);
}

QString dateText(const DiagramRequest& request) {
    const instant::DateTime& b = request.boxes;
    return QString::fromStdString(
        texts::diagramDateText(b.giorno, b.mese, b.anno, request.decimalSeparator));
}

QString timeText(const DiagramRequest& request) {
    return QString::fromStdString(texts::diagramTimeText(request.boxes.ore, request.boxes.minuti,
                                                         request.decimalSeparator,
                                                         runtime_surface::shownLanguage()));
}

/// The title without an eclipse note: "... per il giorno 7/3/2003 alle ore 21:5".
QString plainTitle(const DiagramRequest& request) {
    return QString::fromStdString(texts::diagramTitle(dateText(request).toStdString(),
                                                      timeText(request).toStdString(),
                                                      runtime_surface::shownLanguage()));
}

QString eclipseNote(std::size_t satellite) {
    return QString::fromStdString(texts::eclipseNote(satellite, runtime_surface::shownLanguage()));
}

/// How the two diagrams differ once the theory has been run.
struct BodyStyle {
    double radius;                    ///< satellites' radius, horizontal units
    const std::array<Rgb, 4>* fills;  ///< normal fills, Io to Callisto
    QString callistoNoteSuffix;       ///< appended to the Callisto note
};

/// Jupiter, the belts, the satellites, then the shadow and eclipse-note tests
/// (the drawing after the theory). Returns whether a note was written; the
/// title is then the plain title with the last satellite's note.
bool drawBody(frmSatelliti& window, const QString& title, const eph::JupiterForSatellites& jup,
              const eph::SatelliteSet& sat, const eph::SatelliteSet& inRadii,
              const BodyStyle& style) {
    ui::DrawingSurface& drawing = window.drawing();
    const QColor black = ui::rgb(0, 0, 0);

    // Jupiter.
    drawing.setFillColour(ui::rgb(255, 255, 255));
    drawing.circle(kCentreX, kCentreY, kScale, black);

    // The belts; the pen is left at width 1.
    const QColor belt = ui::rgb(200, 130, 0);
    drawing.setPenWidth(2);
    drawing.line(130.5, 28.5, 139.5, 28.5, belt);
    drawing.line(130.5, 31.5, 139.5, 31.5, belt);
    drawing.setPenWidth(1);
    drawing.line(132, 26, 138.5, 26, belt);
    drawing.line(132, 34, 138.5, 34, belt);

    // A satellite whose offsets are not finite (a meaningless instant far
    // outside the double range of the theory) has no place to be drawn.
    auto placed = [&sat](std::size_t i) {
        return std::isfinite(sat.X[i]) && std::isfinite(sat.Y[i]);
    };

    // The satellites: white on the disk when behind it, else their colour.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!placed(i)) continue;
        const bool hidden = eph::occulted(inRadii.u[i], inRadii.X[i], inRadii.Y[i]);
        drawing.setFillColour(colourOf(hidden ? kHiddenFill : (*style.fills)[i]));
        drawing.circle(kCentreX + sat.X[i], kCentreY - sat.Y[i], style.radius, black);
    }

    // In the shadow: black; near mid-eclipse: the note in the title.
    bool eclisse = false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!placed(i)) continue;
        const double X = sat.X[i], Y = sat.Y[i], u = sat.u[i];
        const double xr = inRadii.X[i], yr = inRadii.Y[i];
        if (eph::eclipsed(u, xr, yr, inRadii.w[i], jup.psi)) {
            drawing.setFillColour(black);
            drawing.circle(kCentreX + X, kCentreY - Y, style.radius, black);
        }
        if (eph::nearMidEclipse(u, xr, yr, eph::kEclipseNoteHalfWindow[i], jup.psi)) {
            eclisse = true;
            QString noted = title + eclipseNote(i);
            if (i == 3) noted += style.callistoNoteSuffix;
            window.setWindowTitle(noted);
        }
    }
    return eclisse;
}

}  // namespace

DiagramRequest diagramRequest(const instant::Instant& at, char decimalSeparator) {
    return DiagramRequest{at.boxes, instant::jupiterOf(at), decimalSeparator};
}

DiagramOutcome drawSatelliteDiagram(frmSatelliti& window, const DiagramRequest& request) {
    const char sep = request.decimalSeparator;
    // Clear to the background colour.
    window.drawing().clear();
    // The title.
    const QString title = plainTitle(request);
    window.setWindowTitle(title);
    // The strip's coordinates.
    window.drawing().setScale(0, 0, 270, 57);
    // De to 15 digits, then at once to two decimals; the offsets use the
    // value the box then shows.
    const eph::JupiterForSatellites& jup = request.jupiter;
    const std::string deShown = texts::deDisplayText(instant::deFifteenDigits(jup.De), sep);
    const instant::Satellites satellites = instant::diagramSatellites(jup);
    const eph::SatelliteSet& sat = satellites.sat;
    // Jupiter, its belts, the satellites, their shadows and notes.
    DiagramOutcome outcome;
    outcome.deText = QString::fromStdString(deShown);
    outcome.eclisse = drawBody(window, title, jup, sat, satellites.inRadii,
                               BodyStyle{1, &kScreenFill, QString()});
    return outcome;
}

DiagramOutcome drawSatellitePrintout(frmSatelliti& window, const DiagramRequest& request) {
    const char sep = request.decimalSeparator;
    // White paper: setting the background clears the drawing; the labels
    // are emptied.
    window.setSkyColour(ui::rgb(255, 255, 255));
    window.setVisibilita(QString());
    window.setElevazione(QString());
    // Title and coordinates.
    const QString title = plainTitle(request);
    window.setWindowTitle(title);
    window.drawing().setScale(0, 0, 270, 57);
    // De to 15 significant digits, kept unrounded, used for the offsets.
    const eph::JupiterForSatellites& jup = request.jupiter;
    const instant::Satellites satellites = instant::printoutSatellites(jup);
    const eph::SatelliteSet& sat = satellites.sat;
    // Jupiter, its belts, the satellites, their shadows and notes.
    DiagramOutcome outcome;
    outcome.deText = QString::fromStdString(texts::deText(jup.De, sep));
    outcome.eclisse = drawBody(
        window, title, jup, sat, satellites.inRadii,
        BodyStyle{2, &kPaperFill, QString::fromStdString(texts::printoutDeNote(jup.De, sep))});
    // Date and time from the last circle's centre, one line down.
    ui::DrawingSurface& drawing = window.drawing();
    drawing.printLine();
    drawing.printText(dateText(request), true);
    drawing.printText(timeText(request), true);
    return outcome;
}

}  // namespace tavrel::satellites
