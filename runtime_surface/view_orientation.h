#pragma once
// How the planet view and the satellite strip are turned to look as the
// telescope shows the planet, and the letters that say where north, south,
// east and west lie.
//
// The drawings are made north up and west to the right, as always; a turned
// view shows the same image turned whole (the photograph, the grid, the spot,
// the satellites and their shadows alike), pixel for pixel, with its texts
// upright and the four letters at its edges. The upright view shows no
// letters, so that it stays exactly as it has always been.

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

namespace tavrel::ui {

/// The orientations, numbered as "Vista.txt" stores them.
enum class ViewOrientation {
    Diritta = 0,    ///< north up, west to the right: the view as drawn
    Capovolta = 1,  ///< turned by 180 degrees: south up, west to the left
    Speculare = 2,  ///< east and west swapped: north up, west to the left
};

/// The orientation of a stored number; Diritta for any number but 1 and 2.
ViewOrientation viewOrientationOf(int number);

/// The image as the orientation shows it: Capovolta turned by 180 degrees,
/// Speculare mirrored left to right, Diritta unchanged.
QImage orientedImage(const QImage& image, ViewOrientation orientation);

/// Where a rectangle of an area of `area` pixels shows once the area is
/// turned; turning it again gives it back.
QRectF orientedRect(const QRectF& rect, QSize area, ViewOrientation orientation);

/// The letters at the edges of a view: "N" north, "S" south, "E" east, "O"
/// west. Diritta: N above, S below, E left, O right; Capovolta: S above, N
/// below, O left, E right; Speculare: N above, S below, O left, E right.
struct EdgeMarks {
    char top, bottom, left, right;
};
EdgeMarks edgeMarks(ViewOrientation orientation);

/// A letter of edgeMarks as the program's language writes it (texts/
/// site_texts.h: "W" for "O" in English); any other character as it is.
QString shownLetter(char letter);

/// Paints the four letters of a turned view over `image`, each on a small
/// black box at its edge of `image`'s rectangle less `insets` (the strip's
/// top edge lies under its labels): above and below in the middle, left and
/// right a quarter of the way down (clear of the disk's limb, of the grid's
/// equator and of the strip's satellites); in `font` made bold, light grey
/// (224,224,224). Paints nothing for Diritta.
void paintEdgeMarks(QImage& image, ViewOrientation orientation, const QFont& font,
                    const QMargins& insets = {});

/// The box of a letter as paintEdgeMarks places it: its rectangle in an
/// image of `size` pixels, for the tests and for whoever must keep clear of
/// it.
QRect edgeMarkBox(char letter, Qt::Edge edge, QSize size, const QFont& font,
                  const QMargins& insets = {});

}  // namespace tavrel::ui
