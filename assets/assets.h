#pragma once
// The program's pictures, embedded in the executable: the photograph of
// Jupiter, the four satellites' photographs and the program icon. They are
// drawn by the generator in assets/generator (see assets/README.md).

#include <QIcon>
#include <QImage>

namespace tavrel::assets {

/// Jupiter, 227 x 211 pixels, north up, on a black sky: the pixels of
/// planet.jpg as the toolkit decodes it, decoded by the build, read on the
/// first call and shared by the copies the later calls return. Drawn at its
/// natural size from the top left of the planet view's inner area, its disk
/// lies where the view's frame puts it (centre (134, 129), equatorial radius
/// 126, polar radius 117.81 in the user scale (0,0)-(275,255)).
QImage planetPhotograph();

/// A satellite's photograph: 0 Io (283 x 248), 1 Europa (294 x 286),
/// 2 Ganymede (283 x 254), 3 Callisto (227 x 291). Any other index gives a
/// null image.
QImage satellitePhotograph(int index);

/// The program icon (32, 48 and 256 pixels, the pixels of its three files as
/// the toolkit decodes them): one icon, whose copies share each size, read
/// when a window first asks for that size. The application's icon, which
/// every window shows.
QIcon programIcon();

}  // namespace tavrel::assets
