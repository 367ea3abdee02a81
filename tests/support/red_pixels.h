#pragma once
// The check of night vision: a pixel is red when its green and blue
// components are both exactly 0.

#include <QImage>
#include <QRgb>

namespace tavrel::test {

/// How many pixels of `image` have a green or blue component above 0.
inline int nonRedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) != 0 || qBlue(p) != 0) ++count;
        }
    }
    return count;
}

}  // namespace tavrel::test
