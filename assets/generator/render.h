#pragma once
// Colours and the globe renderer shared by the pictures of the generator.

#include <QImage>
#include <QString>
#include <functional>

#include "assets/generator/noise.h"

namespace tavrel::assetgen {

/// A colour with channels in 0..255 (values beyond are clamped on output).
struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

inline Colour operator+(Colour a, Colour b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Colour operator*(double k, Colour a) {
    return {k * a.r, k * a.g, k * a.b};
}
/// a when t = 0, b when t = 1.
inline Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// How a globe is seen: its place in the picture (pixels, y down), the
/// direction the sunlight comes from (x right, y up, z toward the viewer),
/// and the body's orientation (degrees of tilt of its north pole toward the
/// viewer, and the longitude at the disk's centre).
struct GlobeView {
    int width = 0;
    int height = 0;
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    Vec3 light{0.0, 0.0, 1.0};
    double tiltDegrees = 0.0;
    double centralLongitudeDegrees = 0.0;
};

/// The body-frame unit vector's latitude and longitude, radians.
double latitudeOf(Vec3 q);
double longitudeOf(Vec3 q);

/// Renders a lit airless globe on black: `surface` gives the albedo colour
/// at a body-frame unit vector (y toward the north pole). Each pixel
/// averages samples x samples points, which also smooths the limb.
QImage renderGlobe(const GlobeView& view, const std::function<Colour(Vec3)>& surface, int samples);

/// Writes a colour into a pixel of an RGB32 image.
void setPixel(QImage& image, int x, int y, Colour c);

/// Saves as JPEG (quality 0..100) or PNG by the file's suffix; false on failure.
bool saveImage(const QImage& image, const QString& path, int quality);

}  // namespace tavrel::assetgen
