// Jupiter as a small telescope shows it: a creamy oblate disk crossed by
// brown-orange belts, greyish polar regions, festoons and ovals, darker
// toward the limb; no Great Red Spot, which the program draws itself.

#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/generator/noise.h"
#include "assets/generator/pictures.h"
#include "assets/generator/render.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/twips.h"

namespace tavrel::assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// The planet view's frame: the picture box `Tavrel` (3375 x 3135 twips with
// its border) scaled to (0,0)-(275,255) over its inner area, the picture
// drawn from the inner area's top left. The disk: centre (134, 129),
// equatorial radius 126, polar radius 117.81, limb
// rho(phi) = 117.81 + (126 - 117.81) cos phi for phi in [-90, 90] degrees.
constexpr int kPictureWidth = 227;
constexpr int kPictureHeight = 211;
constexpr double kCentreX = 134.0;
constexpr double kCentreY = 129.0;
constexpr double kEquatorialRadius = 126.0;
constexpr double kPolarRadius = 117.81;

QSize innerArea() {
    const int border = 2 * ui::DrawingSurface::kBorderPixels;
    return {ui::twipsToPixels(3375) - border, ui::twipsToPixels(3135) - border};
}

struct Band {
    double south;  // southern edge, degrees (the northern edge is the band before)
    Colour colour;
    double streaks;  // relative strength of the streaky texture
};

// North to south, each band reaching from the previous one's edge.
const std::array<Band, 17> kBands = {{
    {48.0, {138, 133, 126}, 0.10},   // north polar region
    {41.0, {180, 166, 146}, 0.08},   // north north temperate belts and zones
    {36.5, {186, 164, 138}, 0.10},   // north north temperate belt
    {31.0, {226, 216, 192}, 0.05},   // north temperate zone
    {24.5, {184, 148, 114}, 0.12},   // north temperate belt
    {18.0, {236, 226, 203}, 0.05},   // north tropical zone
    {7.0, {148, 90, 56}, 0.16},      // north equatorial belt
    {-6.5, {228, 211, 174}, 0.06},   // equatorial zone
    {-10.0, {160, 102, 66}, 0.14},   // south equatorial belt, north component
    {-15.5, {194, 154, 114}, 0.12},  // south equatorial belt zone
    {-19.5, {156, 99, 65}, 0.14},    // south equatorial belt, south component
    {-27.0, {236, 227, 205}, 0.04},  // south tropical zone
    {-32.5, {182, 150, 120}, 0.12},  // south temperate belt
    {-38.0, {226, 217, 196}, 0.05},  // south temperate zone
    {-42.5, {190, 170, 146}, 0.10},  // south south temperate belt
    {-49.0, {186, 173, 153}, 0.08},  // south south temperate zone
    {-90.0, {138, 133, 126}, 0.10},  // south polar region
}};

// Colour and streak strength at a latitude (degrees), blending across each
// edge over about a degree.
Colour bandColour(double lat, double& streaks) {
    Colour c = kBands.front().colour;
    streaks = kBands.front().streaks;
    for (std::size_t i = 1; i < kBands.size(); ++i) {
        const double edge = kBands[i - 1].south;
        const double t = smoothstep(edge + 0.7, edge - 0.7, lat);
        c = mix(c, kBands[i].colour, t);
        streaks += (kBands[i].streaks - streaks) * t;
    }
    return c;
}

double wrap(double angle) {
    return std::remainder(angle, 2.0 * kPi);
}

// A soft oval in latitude (degrees) and longitude (radians): 1 at its
// centre, 0 outside.
double oval(double lat, double lon, double lat0, double lon0, double halfLat, double halfLon) {
    const double a = wrap(lon - lon0) / halfLon;
    const double b = (lat - lat0) / halfLat;
    return 1.0 - smoothstep(0.6, 1.0, std::sqrt(a * a + b * b));
}

class Atmosphere {
  public:
    Atmosphere() : noise_(0x4A555049544552ULL), fine_(0x42454C5453ULL) {
        Rng rng(20240611);
        for (std::size_t i = 0; i < festoons_.size(); ++i) {
            festoons_[i].lon = -kPi + 2.0 * kPi * (static_cast<double>(i) + rng.uniform(0.2, 0.8)) /
                                          static_cast<double>(festoons_.size());
            festoons_[i].strength = rng.uniform(0.35, 0.9);
        }
        for (Feature& f : barges_) {
            f.lon = rng.uniform(-1.4, 1.4);
            f.strength = rng.uniform(14.0, 16.5);  // latitude
        }
        for (Feature& f : ovals_) {
            f.lon = rng.uniform(-1.5, 1.5);
            f.strength = rng.uniform(-36.0, -33.0);
        }
    }

    // Albedo colour at planetographic latitude `lat` (degrees) and longitude
    // `lon` (radians, 0 at the central meridian).
    Colour at(double lat, double lon) const {
        // Wavy band edges.
        const double wave = 1.8 * noise_.fbm({3.5 * lon, 0.18 * lat, 0.5}, 5);
        const double l = lat + wave;
        double streaks = 0.0;
        Colour c = bandColour(l, streaks);
        // Streaks drawn out along the bands by the winds.
        const double s = fine_.fbm({5.0 * lon, 0.9 * l, 3.3}, 5);
        c = (1.0 + streaks * 1.6 * s) * c;
        // Mottled, darker polar hoods.
        const double polar = smoothstep(47.0, 62.0, std::abs(l));
        const double mottle = noise_.fbm({4.0 * lon, 0.35 * lat, 7.1}, 5);
        c = (1.0 + polar * (0.12 * mottle - 0.22 * smoothstep(60.0, 88.0, std::abs(lat)))) * c;

        // Festoons: blue-grey plumes from the north equatorial belt's southern
        // edge, drawn out south-west into the equatorial zone, a dark hot spot
        // at the foot of each.
        if (l > 0.5 && l < 8.0) {
            const double t = std::clamp((7.2 - l) / 6.5, 0.0, 1.0);
            for (const Feature& f : festoons_) {
                const double centre = f.lon - 0.22 * t;
                const double width = 0.07 * (1.0 - 0.6 * t);
                const double d = wrap(lon - centre) / width;
                const double plume = std::exp(-d * d) * std::pow(1.0 - t, 0.6) * f.strength;
                c = mix(c, Colour{112, 110, 120}, 0.75 * plume);
                c = mix(c, Colour{100, 98, 110},
                        0.6 * f.strength * oval(l, lon, 6.9, f.lon, 1.1, 0.045));
            }
        }
        // Dark red-brown barges in the north equatorial belt.
        for (const Feature& f : barges_) {
            c = mix(c, Colour{108, 58, 44}, 0.8 * oval(l, lon, f.strength, f.lon, 1.2, 0.07));
        }
        // White ovals along the south temperate belt.
        for (const Feature& f : ovals_) {
            c = mix(c, Colour{244, 240, 230}, 0.9 * oval(lat, lon, f.strength, f.lon, 1.6, 0.055));
        }
        // A bright rift in the north equatorial belt.
        const double rift = oval(l, lon, 11.5, 0.35, 0.9, 0.45);
        return mix(c, Colour{214, 196, 166}, 0.6 * rift * (0.6 + 0.4 * s));
    }

  private:
    struct Feature {
        double lon = 0.0;
        double strength = 0.0;
    };
    Noise noise_;
    Noise fine_;
    std::array<Feature, 16> festoons_{};
    std::array<Feature, 3> barges_{};
    std::array<Feature, 4> ovals_{};
};

}  // namespace

QImage jupiterPicture() {
    const QSize area = innerArea();
    const ui::UserScale frame{0.0F, 0.0F, 275.0F, 255.0F};
    const QSizeF k = frame.pixelsPerUnit(area);
    const QPointF centre = frame.toPixels(kCentreX, kCentreY, area);
    const Atmosphere atmosphere;

    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    constexpr int samples = 4;
    for (int py = 0; py < kPictureHeight; ++py) {
        for (int px = 0; px < kPictureWidth; ++px) {
            Colour sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // The sample in user units from the disk's centre, y up.
                    const double dx = (px + (sx + 0.5) / samples - centre.x()) / k.width();
                    const double dy = (centre.y() - (py + (sy + 0.5) / samples)) / k.height();
                    const double phi = std::atan2(dy, std::abs(dx));
                    const double rho =
                        kPolarRadius + (kEquatorialRadius - kPolarRadius) * std::cos(phi);
                    const double s = std::hypot(dx, dy) / rho;
                    if (s >= 1.0) continue;
                    // On the unit globe: x right, y north, z toward us.
                    const double nx = std::copysign(s * std::cos(phi), dx);
                    const double ny = s * std::sin(phi);
                    const double nz = std::sqrt(std::max(0.0, 1.0 - s * s));
                    const double lat = std::asin(std::clamp(ny, -1.0, 1.0)) / kDegree;
                    const double lon = std::atan2(nx, nz);
                    // Limb darkening, with a little blue-grey haze at the edge.
                    const double dim = 0.36 + 0.64 * std::pow(nz, 0.55);
                    const Colour c = mix(atmosphere.at(lat, lon), Colour{150, 150, 160},
                                         0.25 * (1.0 - nz) * (1.0 - nz));
                    sum = sum + dim * c;
                }
            }
            setPixel(image, px, py, (1.0 / (samples * samples)) * sum);
        }
    }
    return image;
}

}  // namespace tavrel::assetgen
