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

}  // namespace tavrel::ui
