/*
 * Turns a colour function on the unit sphere into a shaded picture. For each sample point of a
 * pixel, renderGlobe finds the sphere's point facing the viewer, rotates it into the body frame to
 * look up its colour, and shades it with the light in the viewer's frame. The averaged samples
 * pass through setPixel, which clamps and rounds them, and saveImage writes the finished image.
 */
#include "assets/generator/render.h"

#include <QImageWriter>
#include <algorithm>
#include <cmath>

namespace tavrel::assetgen {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

int channel(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

}  // namespace

double latitudeOf(Vec3 q) {
    // Rounding can leave y a hair beyond 1, where asin would give NaN.
    return std::asin(std::clamp(q.y, -1.0, 1.0));
}
double longitudeOf(Vec3 q) {
    // Zero on the +z axis and growing toward +x, within -pi to pi.
    return std::atan2(q.x, q.z);
}

void setPixel(QImage& image, int x, int y, Colour c) {
    image.setPixel(x, y, qRgb(channel(c.r), channel(c.g), channel(c.b)));
}

QImage renderGlobe(const GlobeView& view, const std::function<Colour(Vec3)>& surface, int samples) {
    QImage image(view.width, view.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    const Vec3 light = normalised(view.light);
    const double lon0 = view.centralLongitudeDegrees * kDegree;
    const double tilt = view.tiltDegrees * kDegree;
    const double n = samples;
    for (int py = 0; py < view.height; ++py) {
        for (int px = 0; px < view.width; ++px) {
            Colour sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // With samples = 2 the points lie 0.25 and 0.75 into the pixel.
                    const double x = (px + (sx + 0.5) / n - view.centreX) / view.radius;
                    const double y = (view.centreY - (py + (sy + 0.5) / n)) / view.radius;
                    const double rr = x * x + y * y;
                    // Points off the disk add nothing yet still count in n * n, so a half-covered
                    // limb pixel comes out half as bright.
                    if (rr >= 1.0) continue;
                    const Vec3 p{x, y, std::sqrt(1.0 - rr)};
                    // To the body frame: undo the tilt, then the rotation.
                    const double cy = std::cos(tilt);
                    const double sny = std::sin(tilt);
                    const Vec3 t{p.x, p.y * cy - p.z * sny, p.y * sny + p.z * cy};
                    const double cl = std::cos(lon0);
                    const double sl = std::sin(lon0);
                    // With no tilt the disk's centre (0, 0, 1) becomes (sin lon0, 0, cos lon0),
                    // whose longitude is lon0.
                    const Vec3 q{t.x * cl + t.z * sl, t.y, -t.x * sl + t.z * cl};
                    // Lommel-Seeliger with a share of Lambert: the flat,
                    // evenly lit look of an airless body, a soft terminator.
                    const double mu0 = dot(p, light);
                    const double mu = p.z;
                    const double lit = smoothstep(-0.03, 0.08, mu0);
                    const double m0 = std::max(mu0, 0.0);
                    const double ls = m0 + mu > 0.0 ? m0 / (m0 + mu) : 0.0;
                    // Where light and viewer are both overhead, ls is 0.5 and the shade 0.72 * 0.8
                    // + 0.28 = 0.856.
                    const double shade = lit * (0.72 * std::min(1.0, 1.6 * ls) + 0.28 * m0);
                    sum = sum + shade * surface(q);
                }
            }
            setPixel(image, px, py, (1.0 / (n * n)) * sum);
        }
    }
    return image;
}

bool saveImage(const QImage& image, const QString& path, int quality) {
    QImageWriter writer(path);
    if (path.endsWith(QStringLiteral(".jpg"))) {
        writer.setFormat("jpeg");
        writer.setQuality(quality);
        writer.setOptimizedWrite(true);
    } else {
        writer.setFormat("png");
    }
    return writer.write(image);
}

}  // namespace tavrel::assetgen
