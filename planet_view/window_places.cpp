#include "planet_view/window_places.h"

#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QScreen>

namespace tavrel::planet {

namespace {

/// How far inside its corner a window must be on a screen, pixels: enough
/// of its title bar to take it with the mouse.
constexpr int kOnScreenMargin = 20;

}  // namespace

QByteArray windowPlacesRecord(const WindowPlaces& places) {
    QByteArray bytes;
    for (const auto& [name, place] : places) {
        bytes += name.toUtf8() + ',' + QByteArray::number(place.topLeft.x()) + ',' +
                 QByteArray::number(place.topLeft.y());
        if (!place.size.isEmpty()) {
            bytes += ',' + QByteArray::number(place.size.width()) + ',' +
                     QByteArray::number(place.size.height());
        }
        bytes += "\r\n";
    }
    return bytes;
}

WindowPlaces windowPlacesOf(const QByteArray& bytes) {
    WindowPlaces places;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QList<QByteArray> items = raw.trimmed().split(',');
        if ((items.size() != 3 && items.size() != 5) || items[0].isEmpty()) continue;
        bool xOk = false, yOk = false;
        const int x = items[1].toInt(&xOk);
        const int y = items[2].toInt(&yOk);
        if (!xOk || !yOk) continue;
        QSize size;
        if (items.size() == 5) {
            bool wOk = false, hOk = false;
            size = QSize(items[3].toInt(&wOk), items[4].toInt(&hOk));
            if (!wOk || !hOk || size.isEmpty()) continue;
        }
        places[QString::fromUtf8(items[0])] = WindowPlace(QPoint(x, y), size);
    }
    return places;
}

WindowPlaces readWindowPlaces(const QDir& folder) {
    QFile file(folder.filePath(QString::fromLatin1(kWindowPlacesName)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A few lines; anything longer is no file of ours.
    constexpr qint64 kMaxBytes = 4096;
    return windowPlacesOf(file.read(kMaxBytes));
}

ui::FileWriteResult writeWindowPlaces(const QDir& folder, const WindowPlaces& places) {
    return ui::writeFileAtomically(folder.filePath(QString::fromLatin1(kWindowPlacesName)),
                                   windowPlacesRecord(places));
}

bool onAScreen(const QPoint& topLeft) {
    return QGuiApplication::screenAt(topLeft + QPoint(kOnScreenMargin, kOnScreenMargin)) != nullptr;
}

}  // namespace tavrel::planet
