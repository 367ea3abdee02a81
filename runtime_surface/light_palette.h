#pragma once
// The light face of the windows whose captions have fixed colours (red,
// blue, violet on the window's grey): on a dark desktop theme those colours
// would stand on a dark face, some of them unreadable, so such a window
// keeps a light palette of its own. Message boxes and the toolkit's dialogs
// are windows of their own and follow the desktop.

class QPalette;
class QWidget;

namespace tavrel::ui {

/// Whether a palette is dark: its window colour darker than its window text.
bool isDarkPalette(const QPalette& palette);

/// The light palette those windows keep: the style's standard palette when
/// it is light, else the toolkit's palette derived from a light grey button
/// face (240, 240, 240).
QPalette lightPalette();

/// Gives `window` the light palette whenever the application's (the
/// desktop's) palette is dark: now, and again when the desktop's palette
/// changes to a dark one while the window lives. Called first in the
/// window's construction, so that every palette its controls set on
/// themselves (their caption colours) stands on the light one. On a light
/// desktop nothing is changed.
void keepLightPalette(QWidget& window);

}  // namespace tavrel::ui
