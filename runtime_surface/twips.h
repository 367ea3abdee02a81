#pragma once
// Fixed layouts are given in twips (1/1440 inch): 15 twips a pixel at 96 dpi.

#include <QColor>
#include <QRect>

class QWidget;

namespace tavrel::ui {

constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}

/// Places a widget at left, top with width x height, all in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

/// A colour given as red, green, blue.
inline QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

}  // namespace tavrel::ui
