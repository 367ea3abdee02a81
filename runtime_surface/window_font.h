#pragma once
// The font of the fixed layouts: 8.25-point "MS Sans Serif" at 96 dpi, that
// is 11 pixels, which every caption's room was measured in. Where it is
// missing, the metric twin of Arial (Liberation Sans) stands in, then any
// sans font.

#include <QFont>
#include <QString>
#include <QStringList>

namespace tavrel::ui {

/// The families of the window font in their order of preference: "MS Sans
/// Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Helvetica",
/// "DejaVu Sans".
const QStringList& windowFontFamilies();

/// The first of `preferred` that `installed` holds, as the toolkit matches a
/// family name to its font database: in any case, a listed "Name [Foundry]"
/// standing for "Name". Empty when there is none.
QString firstInstalledFamily(const QStringList& preferred, const QStringList& installed);

/// The window font, 11 pixels, bold when asked. It names the first family of
/// windowFontFamilies() that the system has, found once for the program's
/// run: the family the toolkit would take from the whole list, without its
/// looking for the missing families again for every window and size. Where
/// none of them is installed it names the whole list, and the toolkit's
/// own fall-back chooses.
QFont windowFont(bool bold = false);

/// Arial of `points` points at 96 dpi (pixel size = points * 4/3, rounded),
/// bold when asked: the captions of the start-up windows. Where Arial is not
/// installed, its metric twin (Liberation Sans) stands in through the
/// system's font substitution. Sized in pixels as the fixed layouts are (15
/// twips a pixel), so that a text and the control it was laid out for grow
/// together on any screen.
QFont arialFont(double points, bool bold);

/// The program's default font: arialFont of 8.25 points, pixel size 11,
/// standing for the 8.25-point "MS Sans Serif" the layouts were drawn with.
QFont defaultApplicationFont();

}  // namespace tavrel::ui
