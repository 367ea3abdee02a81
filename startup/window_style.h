#pragma once
// Fonts shared by the start-up windows.
//
// Fonts are sized in pixels at 96 dots per inch (a point is 4/3 of a pixel),
// as the fixed layouts are (15 twips a pixel), so that a text and the control
// it was laid out for grow together on any screen.

#include <QFont>

namespace tavrel::startup {

/// Arial of `points` points at 96 dpi (pixel size = points * 4/3, rounded),
/// bold when asked. Where Arial is not installed, its metric twin (Liberation
/// Sans) stands in through the system's font substitution.
QFont arialFont(double points, bool bold);

/// The program's default font: a sans font of pixel size 11, standing for the
/// 8.25-point "MS Sans Serif" the layouts were drawn with.
QFont defaultApplicationFont();

}  // namespace tavrel::startup
