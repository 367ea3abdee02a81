#include "runtime_surface/twips.h"

#include <QWidget>

namespace tavrel::ui {

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

}  // namespace tavrel::ui
