#pragma once
// What the two settings dialogs share: their font, their fixed window frame,
// their placement, their reopening in front and the user's decimal separator.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tavrel::settings {

/// A sans font of pixel size 11, the size of the 8.25-point "MS Sans Serif"
/// the layouts were drawn with at 96 dpi (15 twips a pixel): MS Sans Serif
/// where it exists, else Arial or its metric twin Liberation Sans.
QFont dialogFont();

/// Makes `window` a fixed-size top-level window with a title bar and a close
/// button but no minimize or maximize button; the client area is
/// `widthTwips` x `heightTwips`. It is deleted when closed.
void setUpFixedDialog(QWidget& window, const QString& objectName, const QString& caption,
                      int widthTwips, int heightTwips);

/// Centres a top-level window on the available area of its screen.
void centreOnScreen(QWidget& window);

/// Shows a modeless dialog in front and active, restored first when it was
/// minimized: what opening it again from its menu item does.
void bringToFront(QWidget& window);

/// The colour of a label's or button's caption.
void setCaptionColour(QWidget& control, const QColor& colour);

/// The user's decimal separator (QLocale().decimalPoint()); "." when the
/// locale's is not a single ASCII character.
char userDecimalSeparator();

}  // namespace tavrel::settings
