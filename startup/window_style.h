#pragma once
// Fonts, colours and placement shared by the start-up windows.
//
// Fonts are sized in pixels at 96 dots per inch (a point is 4/3 of a pixel),
// as the fixed layouts are (15 twips a pixel), so that a text and the control
// it was laid out for grow together on any screen.

#include <QColor>
#include <QFont>

class QWidget;

namespace tavrel::startup {

/// Arial of `points` points at 96 dpi (pixel size = points * 4/3, rounded),
/// bold when asked. Where Arial is not installed, its metric twin (Liberation
/// Sans) stands in through the system's font substitution.
QFont arialFont(double points, bool bold);

/// The program's default font: a sans font of pixel size 11, standing for the
/// 8.25-point "MS Sans Serif" the layouts were drawn with.
QFont defaultApplicationFont();

/// Sets the colour of a control's text (its palette's window and button text).
void setTextColour(QWidget& control, const QColor& colour);

/// Moves a top-level window so that it is centred on the available area of
/// its screen (the primary screen when it has none yet). Before the window
/// is first shown its title bar and borders are not known yet, so the
/// window then lies lower and to the right by their size.
void centreOnScreen(QWidget& window);

}  // namespace tavrel::startup
