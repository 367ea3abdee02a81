#pragma once
// Small settings every window of the program shares: the colour of a
// caption, the placement of a top-level window in the middle of its screen,
// and the user's decimal separator for the numbers the windows show.

class QColor;
class QWidget;

namespace tavrel::ui {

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
