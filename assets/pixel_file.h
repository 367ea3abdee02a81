#pragma once
// A picture kept as the pixels the toolkit decodes from its file, so that
// the program copies them instead of decoding the file at every start. The
// build writes one pixel file for each picture the start shows (the planet
// photograph and the three icon sizes) with the toolkit of the machine that
// builds, so that a pixel file holds exactly what decoding its picture there
// gives.
//
// A pixel file is a header (a mark, the byte order of the machine that wrote
// it, width, height, bytes per line, the toolkit's pixel format and the
// resolution in dots per metre) and then the image's bytes, line after line,
// as the toolkit lays them out in memory. Only images without a colour table
// or a colour space are kept so: nothing else of a decoded image is kept.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tavrel::assets {

/// The bytes of the pixel file of `image`; empty when the image is null or
/// has a colour table or a colour space, which a pixel file cannot keep.
QByteArray pixelFile(const QImage& image);

/// The image of a picture file: a pixel file's pixels as they were written,
/// any other file decoded by the toolkit. A null image when the file cannot
/// be read, or is a pixel file that is cut short, written with another byte
/// order or whose header names no image the toolkit can hold.
QImage readPicture(const QString& path);

}  // namespace tavrel::assets
