#include "runtime_surface/window_font.h"

#include <QFontDatabase>
#include <QStringView>
#include <cmath>

namespace tavrel::ui {

const QStringList& windowFontFamilies() {
    static const QStringList families = {
        QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"),         QStringLiteral("Liberation Sans"),
        QStringLiteral("Helvetica"),     QStringLiteral("DejaVu Sans")};
    return families;
}

QString firstInstalledFamily(const QStringList& preferred, const QStringList& installed) {
    for (const QString& family : preferred) {
        for (const QString& entry : installed) {
            // The font database lists a family that several foundries make
            // once for each, as "Name [Foundry]".
            QStringView name(entry);
            const qsizetype foundry = name.indexOf(QLatin1String(" ["));
            if (foundry >= 0 && name.endsWith(u']')) name = name.left(foundry);
            if (name.compare(family, Qt::CaseInsensitive) == 0) return family;
        }
    }
    return {};
}

QFont windowFont(bool bold) {
    // A family missing from the list costs the toolkit a search of the
    // system's font configuration for each font made from the list; the
    // first installed one is found here once.
    static const QStringList families = [] {
        const QString installed =
            firstInstalledFamily(windowFontFamilies(), QFontDatabase::families());
        return installed.isEmpty() ? windowFontFamilies() : QStringList{installed};
    }();
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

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

}  // namespace tavrel::ui
