// The program icon: a stylised Jupiter, banded and shaded, with its red spot,
// on a transparent ground.

#include <algorithm>
#include <cmath>

#include "assets/generator/noise.h"
#include "assets/generator/pictures.h"
#include "assets/generator/render.h"

namespace tavrel::assetgen {

namespace {

// Here lat is height on the disk from -1 to 1 (the sine of a latitude), while lon is in radians.
// Later marks paint over earlier ones, so the spot stays whole where it overlaps the southern
// belt.
Colour iconBands(double lat, double lon) {
    Colour c{242, 228, 194};
    const auto belt = [&](double centre, double half, Colour colour) {
        // Full colour reaches to 0.03 inside the half-width and is gone 0.03 outside it: the belt
        // at 0.26 is solid from 0.19 to 0.33 and vanishes at 0.13 and 0.39.
        c = mix(c, colour, 1.0 - smoothstep(half - 0.03, half + 0.03, std::abs(lat - centre)));
    };
    belt(0.26, 0.10, Colour{160, 86, 42});   // north equatorial belt
    belt(-0.25, 0.09, Colour{172, 98, 50});  // south equatorial belt
    belt(0.55, 0.05, Colour{190, 150, 112});
    belt(-0.56, 0.05, Colour{196, 160, 122});
    const double polar = smoothstep(0.72, 0.9, std::abs(lat));
    c = mix(c, Colour{156, 140, 124}, polar);
    // The red spot.
    const double a = (lon - 0.35) / 0.22;
    const double b = (lat + 0.4) / 0.1;
    return mix(c, Colour{204, 82, 48}, 1.0 - smoothstep(0.7, 1.0, std::sqrt(a * a + b * b)));
}

}  // namespace

QImage iconPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double centre = size / 2.0;
    const double radius = size * 0.47;
    const Vec3 light = normalised(Vec3{-0.45, 0.4, 0.8});
    constexpr int samples = 6;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum;
            int inside = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double x = (px + (sx + 0.5) / samples - centre) / radius;
                    const double y = (centre - (py + (sy + 0.5) / samples)) / (0.94 * radius);
                    const double rr = x * x + y * y;
                    // Samples off the disk are skipped before the square root below, which would
                    // otherwise get a negative number.
                    if (rr >= 1.0) continue;
                    const double z = std::sqrt(1.0 - rr);
                    const double lon = std::atan2(x, z);
                    const double shade =
                        (0.2 + 0.9 * std::max(0.0, dot(Vec3{x, y, z}, light))) * std::pow(z, 0.25);
                    sum = sum + std::min(1.1, shade) * iconBands(y, lon);
                    ++inside;
                }
            }
            // With no sample on the disk the pixel keeps its transparent fill, and the division
            // below is avoided.
            if (inside == 0) continue;
            // The mean is over the samples on the disk, not all 36, because coverage goes into
            // alpha. An edge pixel with 18 inside keeps its full colour at alpha 128; dividing by
            // 36 would darken the rim as well.
            const Colour c = (1.0 / inside) * sum;
            const int alpha = static_cast<int>(std::lround(255.0 * inside / (samples * samples)));
            const auto ch = [](double v) {
                return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
            };
            image.setPixel(px, py, qRgba(ch(c.r), ch(c.g), ch(c.b), alpha));
        }
    }
    return image;
}

}  // namespace tavrel::assetgen
