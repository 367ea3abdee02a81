#include "startup/window_style.h"

#include <cmath>

namespace tavrel::startup {

QFont arialFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    const double pixels = std::isfinite(points) && points > 0 ? points * 4.0 / 3.0 : 11.0;
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setBold(bold);
    return font;
}

QFont defaultApplicationFont() {
    return arialFont(8.25, false);
}

}  // namespace tavrel::startup
