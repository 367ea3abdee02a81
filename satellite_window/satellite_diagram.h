#pragma once
// The satellite diagram drawn into the satellite window: Jupiter, its belts
// and the four Galilean satellites at their apparent offsets, hidden and
// eclipsed satellites marked, an eclipse announced in the title. The
// satellites come computed with the instant (instant/instant.h), at the
// scale S = 5 drawing units per equatorial radius on the strip
// (0,0)-(270,57), Jupiter at (135, 30), north up and west to the right.

#include <QString>

#include "ephemeris/satellites.h"
#include "instant/instant.h"

namespace tavrel::satellites {

class frmSatelliti;

/// What the main window hands over of the instant it computes: the five
/// date and time numbers of its boxes (for the title and the date lines),
/// Jupiter and the Earth of that instant (instant::jupiterOf), and the
/// user's decimal separator.
struct DiagramRequest {
    instant::DateTime boxes;
    eph::JupiterForSatellites jupiter;
    char decimalSeparator = '.';
};

/// The request for the instant `at` (its boxes and reference).
DiagramRequest diagramRequest(const instant::Instant& at, char decimalSeparator);

/// What the main window writes back: the new text of its `De` box and
/// whether an eclipse note was written (then `Eclisse` becomes 1; it is
/// never cleared here).
struct DiagramOutcome {
    QString deText;
    bool eclisse = false;
};

/// The screen diagram. Clears the drawing, sets the title, draws with radius-1
/// satellites; De is shown with two decimals and the vertical offsets use
/// that rounded value (instant::diagramSatellites). The caller has shown the window.
DiagramOutcome drawSatelliteDiagram(frmSatelliti& window, const DiagramRequest& request);

/// The diagram for paper: white background and labels (emptied), radius-2
/// satellites, De unrounded (15 significant digits) both in the box and for
/// the offsets (instant::printoutSatellites), the Callisto note followed by "De=" and that text,
/// then the date and time written below the last circle's centre. The caller prints
/// window.clientImage() afterwards.
DiagramOutcome drawSatellitePrintout(frmSatelliti& window, const DiagramRequest& request);

}  // namespace tavrel::satellites
