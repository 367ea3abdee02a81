#include "assets/assets.h"

#include <QString>
#include <array>

#include "assets/lazy_icon.h"

namespace tavrel::assets {

QImage planetPhotograph() {
    // Decoded once: the splash window's logo and the planet view share it.
    static const QImage photograph(QStringLiteral(":/tavrel/planet.jpg"));
    return photograph;
}

QImage satellitePhotograph(int index) {
    static constexpr std::array<const char*, 4> kFiles = {
        ":/tavrel/io.jpg", ":/tavrel/europa.jpg", ":/tavrel/ganymede.jpg", ":/tavrel/callisto.jpg"};
    if (index < 0 || index >= static_cast<int>(kFiles.size())) return {};
    return QImage(QString::fromLatin1(kFiles[static_cast<std::size_t>(index)]));
}

QIcon programIcon() {
    // One icon for every window and the application: each size is decoded
    // once, when a window first needs it.
    static const QIcon icon =
        lazyIcon({{QStringLiteral(":/tavrel/icon_32.png"), QSize(32, 32)},
                  {QStringLiteral(":/tavrel/icon_48.png"), QSize(48, 48)},
                  {QStringLiteral(":/tavrel/icon_256.png"), QSize(256, 256)}});
    return icon;
}

}  // namespace tavrel::assets
