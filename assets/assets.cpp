#include "assets/assets.h"

#include <QString>
#include <array>

namespace tavrel::assets {

QImage planetPhotograph() {
    return QImage(QStringLiteral(":/tavrel/planet.jpg"));
}

QImage satellitePhotograph(int index) {
    static constexpr std::array<const char*, 4> kFiles = {
        ":/tavrel/io.jpg", ":/tavrel/europa.jpg", ":/tavrel/ganymede.jpg", ":/tavrel/callisto.jpg"};
    if (index < 0 || index >= static_cast<int>(kFiles.size())) return {};
    return QImage(QString::fromLatin1(kFiles[static_cast<std::size_t>(index)]));
}

QIcon programIcon() {
    QIcon icon;
    for (const char* file :
         {":/tavrel/icon_32.png", ":/tavrel/icon_48.png", ":/tavrel/icon_256.png"}) {
        icon.addFile(QString::fromLatin1(file));
    }
    return icon;
}

}  // namespace tavrel::assets
