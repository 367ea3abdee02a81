#pragma once
// The font of the fixed layouts: 8.25-point "MS Sans Serif" at 96 dpi, that
// is 11 pixels, which every caption's room was measured in. Where it is
// missing, the metric twin of Arial (Liberation Sans) stands in, then any
// sans font.

#include <QFont>

namespace tavrel::ui {

QFont windowFont(bool bold = false);

}  // namespace tavrel::ui
