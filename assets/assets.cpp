#include "assets/assets.h"

#include <QString>
#include <array>

#include "assets/lazy_icon.h"
#include "assets/pixel_file.h"

namespace tavrel::assets {

QImage planetPhotograph() {
    // Read once, from the pixels the build decoded: the splash window's logo
    // and the planet view share it.
    static const QImage photograph = readPicture(QStringLiteral(":/tavrel/planet.pixels"));
    return photograph;
}

QImage satellitePhotograph(int index) {
    static constexpr std::array<const char*, 4> kFiles = {
        ":/tavrel/io.jpg", ":/tavrel/europa.jpg", ":/tavrel/ganymede.jpg", ":/tavrel/callisto.jpg"};
    if (index < 0 || index >= static_cast<int>(kFiles.size())) return {};
    return QImage(QString::fromLatin1(kFiles[static_cast<std::size_t>(index)]));
}

QIcon programIcon() {
    // One icon for the application, which every window shows: each size is
    // read once, from the pixels the build decoded, when a window first needs
    // it (the X11 platform sends every size to the window manager).
    static const QIcon icon =
        lazyIcon({{QStringLiteral(":/tavrel/icon_32.pixels"), QSize(32, 32)},
                  {QStringLiteral(":/tavrel/icon_48.pixels"), QSize(48, 48)},
                  {QStringLiteral(":/tavrel/icon_256.pixels"), QSize(256, 256)}});
    return icon;
}

}  // namespace tavrel::assets
