#pragma once
// Small settings every window of the program shares: the program's style,
// the colour of a caption, the placement of a top-level window in the middle
// of its screen, and the user's decimal separator for the numbers the
// windows show.

class QColor;
class QStyle;
class QWidget;

namespace tavrel::ui {

/// The program's style: `base` (which it owns from then on) in every
/// respect, but that the standard icons of the menu bar's and the tool
/// bars' extension buttons (the button a bar shows only when its items do
/// not fit) are made by `base` when they are first drawn or measured
/// rather than when the bar is made: making them reads their images, and
/// with them the toolkit's image-format plugins, at every start, for a
/// button the designed windows never show. The icon, once made, is
/// `base`'s own, pixel for pixel.
QStyle* makeWindowStyle(QStyle* base);

/// Puts the application under makeWindowStyle() of the style it would use
/// (its default, or the one named with -style or QT_STYLE_OVERRIDE).
void installWindowStyle();

/// The colour of a label's or button's caption (its window text and button
/// text roles); at night the night's caption colour, the designed one again
/// by day (NightVision::showCaption).
void setCaptionColour(QWidget& control, const QColor& colour);

/// Centres a top-level window on the available area of its screen (the
/// primary screen when it has none yet). Before the window is first shown
/// its frame is not known and the client area is centred.
void centreOnScreen(QWidget& window);

/// Centres `window` on its screen when it is first shown, once: a window
/// that the user then moves stays where it was put.
void centreWhenFirstShown(QWidget& window);

/// The user's decimal separator (QLocale().decimalPoint()); "." when the
/// locale's is not a single ASCII character.
char userDecimalSeparator();

}  // namespace tavrel::ui
