#pragma once
// The pictures the generator draws. Each function is deterministic: the same
// program draws the same pixels.

#include <QImage>

namespace tavrel::assetgen {

/// Jupiter, 227 x 211, north up, on a black sky, its disk where the planet
/// view's frame puts it.
QImage jupiterPicture();

/// The Galilean satellites, each a lit globe on black: Io 283 x 248,
/// Europa 294 x 286, Ganymede 283 x 254, Callisto 227 x 291.
QImage ioPicture();
QImage europaPicture();
QImage ganymedePicture();
QImage callistoPicture();

/// The program icon, a small stylised Jupiter on a transparent ground,
/// `size` x `size` pixels.
QImage iconPicture(int size);

}  // namespace tavrel::assetgen
