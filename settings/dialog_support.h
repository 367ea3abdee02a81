#pragma once
// What the program's dialogs and tool windows share: their font, the fixed
// frame of the two settings dialogs, the resizable one of the windows of
// events, their named buttons and their reopening in front. Captions, placement and the decimal
// separator are runtime_surface/window_style.h's.

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace tavrel::settings {

/// A sans font of pixel size 11, the size of the 8.25-point "MS Sans Serif"
/// the layouts were drawn with at 96 dpi (15 twips a pixel): MS Sans Serif
/// where it exists, else Arial or its metric twin Liberation Sans.
QFont dialogFont();

/// Makes `window` a fixed-size top-level window with a title bar and a close
/// button but no minimize or maximize button; the client area is
/// `widthTwips` x `heightTwips`. It is deleted when closed, centred on its
/// screen when first shown, closed by Esc and kept light on a dark desktop
/// (ui::keepLightPalette: called before the window's controls are made).
void setUpFixedDialog(QWidget& window, const QString& objectName, const QString& caption,
                      int widthTwips, int heightTwips);

/// Makes `window` a resizable top-level window (the night's events, the
/// rare sights) named `objectName` with the title `caption`: kept light on
/// a dark desktop (called before its controls are made), closed by Esc,
/// centred on its screen when first shown, deleted when closed, in the
/// dialogs' font.
void setUpToolWindow(QWidget& window, const QString& objectName, const QString& caption);

/// A push button of `parent` named `objectName`, with `caption` and, when
/// not empty, the tooltip `tip`; never a default button, so that Enter
/// stays with the control that has the focus.
QPushButton* namedButton(QWidget& parent, const char* objectName, const QString& caption,
                         const QString& tip = QString());

/// Shows a modeless dialog in front and active, restored first when it was
/// minimized: what opening it again from its menu item does.
void bringToFront(QWidget& window);

}  // namespace tavrel::settings
