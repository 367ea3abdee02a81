#pragma once
// Keys every window of the program shares.

class QWidget;

namespace tavrel::ui {

/// Esc closes `window` (its close event runs, as for the title bar's close
/// button), whichever of its controls has the focus; an open list or menu
/// takes its own Esc first.
void closeOnEscape(QWidget& window);

}  // namespace tavrel::ui
