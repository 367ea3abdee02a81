// The four Galilean satellites as spacecraft pictures show them, each a lit
// globe on black: Io's sulphur plains and volcanoes, Europa's ice crossed by
// lineae, Ganymede's dark and grooved bright terrains, Callisto's craters.

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/generator/noise.h"
#include "assets/generator/pictures.h"
#include "assets/generator/render.h"

namespace tavrel::assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr int kSamples = 3;

// Angle between two unit vectors, radians.
double angleBetween(Vec3 a, Vec3 b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents it.
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0));
}

// A round mark on the globe: centre, angular radius, strength.
struct Spot {
    Vec3 centre;
    // Angular radius in radians, compared directly with angleBetween.
    double radius = 0.0;
    double strength = 0.0;
    // A value from 0 to 2 that picks the surroundings of a volcano on Io; Ganymede and Callisto
    // draw it but don't read it.
    int kind = 0;
};

// Each spot takes its draws in a fixed order: direction, radius, strength, kind. Adding, dropping
// or reordering a draw changes every later spot from the same generator. The count must not be
// negative, since it is converted to an unsigned size for the reserve. An exponent above 1 favours
// small radii: with Io's 0.010, 0.055 and 2.2, a draw of 0.5 gives about 0.020, well below the
// midpoint of 0.0325.
std::vector<Spot> scatter(Rng& rng, int count, double minRadius, double maxRadius,
                          double exponent) {
    std::vector<Spot> spots;
    spots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Spot s;
        s.centre = randomDirection(rng);
        // Many small ones, few large ones.
        s.radius = minRadius + (maxRadius - minRadius) * std::pow(rng.uniform(), exponent);
        s.strength = rng.uniform(0.3, 1.0);
        s.kind = static_cast<int>(rng.next() % 3);
        spots.push_back(s);
    }
    return spots;
}

// Bright rays around a fresh crater at `c`: streaks fanning out, fading with
// distance; 0 to about 1.
double rays(const Noise& noise, Vec3 q, Vec3 c, double reach) {
    const double d = angleBetween(q, c);
    // At the centre itself there is no direction to measure an angle from, so the result is 0
    // there as well as beyond the reach.
    if (d > reach || d < 1e-9) return 0.0;
    // e1 and e2 span the plane tangent to the globe at c. If c is exactly a pole the cross product
    // is zero, and the fallback of normalised, the z axis, is still perpendicular to c.
    const Vec3 e1 = normalised(cross(c, Vec3{0.0, 1.0, 0.0}));
    const Vec3 e2 = cross(c, e1);
    const Vec3 v = q - dot(q, c) * c;
    const double theta = std::atan2(dot(v, e2), dot(v, e1));
    // Sampling on a circle of cosine and sine keeps the pattern continuous where theta jumps from
    // pi to -pi. The small factor on d makes the noise change slowly outward, which draws it into
    // streaks. Negative noise becomes 0, leaving gaps between rays and keeping pow from a negative
    // base, which would give NaN.
    const double streak = std::pow(
        std::max(0.0, noise.fbm({16.0 * std::cos(theta), 16.0 * std::sin(theta), 2.0 * d}, 2)),
        1.5);
    // The last factor brings the brightness to exactly 0 at the reach, so the early return above
    // leaves no visible edge.
    return 2.0 * streak * std::exp(-d / (0.35 * reach)) * (1.0 - smoothstep(0.6, 1.0, d / reach));
}

// --- Io -------------------------------------------------------------------

class Io {
  public:
    // Each noise field has its own seed, so the patterns of the layers don't coincide.
    Io() : large_(101), medium_(102), frost_(103), fine_(104), edge_(105) {
        Rng rng(1610);
        volcanoes_ = scatter(rng, 55, 0.010, 0.055, 2.2);
    }
    // Colours the point q, a unit vector, by laying mixes one over another: plains, orange
    // patches, frost, polar caps, then volcanoes. The order decides what covers what, and the
    // volcanoes are drawn last so that the caps don't hide them.
    Colour operator()(Vec3 q) const {
        const double lat = latitudeOf(q);
        const double n1 = large_.fbm(3.0 * q, 5);
        Colour c = mix(Colour{226, 204, 96}, Colour{238, 232, 184}, smoothstep(-0.25, 0.35, n1));
        c = mix(c, Colour{212, 140, 62}, 0.55 * smoothstep(-0.05, 0.5, medium_.fbm(6.0 * q, 5)));
        c = mix(c, Colour{242, 240, 222}, 0.5 * smoothstep(0.3, 0.6, frost_.fbm(5.0 * q, 4)));
        // Latitude is in radians, so it is divided by kDegree before being compared with limits in
        // degrees.
        const double polar = smoothstep(35.0, 68.0, std::abs(lat) / kDegree);
        c = mix(c, Colour{140, 74, 46}, polar * (0.7 + 0.2 * n1));
        for (const Spot& v : volcanoes_) {
            const double d = angleBetween(q, v.centre);
            // This limit must stay beyond the widest mark below. The white halo ends at 3 ragged
            // radii, at most 4.8 plain ones, and the red ring, centred on 4, has faded to about 1%
            // of its peak at 5.5.
            if (d > 5.5 * v.radius) continue;
            // The noise lies within -1 to 1, so the ragged radius stays between 0.4 and 1.6 times
            // the plain one and never reaches zero.
            const double ragged = v.radius * (1.0 + 0.6 * edge_.fbm(30.0 * q, 3));
            if (v.kind == 0) {  // a red plume ring
                const double ring = (d - 4.0 * v.radius) / (0.7 * v.radius);
                c = mix(c, Colour{196, 88, 44}, 0.55 * v.strength * std::exp(-ring * ring));
            } else if (v.kind == 1) {  // a dark orange halo
                c = mix(c, Colour{168, 98, 48}, 0.5 * (1.0 - smoothstep(ragged, 2.6 * ragged, d)));
            } else {  // a white frost halo
                c = mix(c, Colour{244, 242, 230},
                        0.55 * (1.0 - smoothstep(ragged, 3.0 * ragged, d)));
            }
            // The dark vent comes after the ring or halo, so it stays on top for every kind.
            c = mix(c, Colour{36, 27, 22}, 0.92 * (1.0 - smoothstep(0.45 * ragged, ragged, d)));
        }
        return (1.0 + 0.07 * fine_.fbm(28.0 * q, 3)) * c;
    }

  private:
    Noise large_, medium_, frost_, fine_, edge_;
    std::vector<Spot> volcanoes_;
};

// --- Europa ---------------------------------------------------------------

struct Lineament {
    // Unit normal of the plane that cuts the globe in this line: its points satisfy dot(q, normal)
    // = offset.
    Vec3 normal;
    double offset = 0.0;  // small circles lie off the centre plane
    // Measured in the same units as offset, as a difference of dot products rather than as an
    // angle.
    double width = 0.0;
    double strength = 0.0;
    // Unit vector perpendicular to normal, marking the middle of the arc.
    Vec3 middle;
    // Cosine of the angle from the middle to either end, so a smaller value means a longer arc:
    // 110 degrees gives about -0.34.
    double reachCos = 0.0;  // extent along the circle
    bool ridged = false;
};

class Europa {
  public:
    // The index sets the class of each line. The first 12 are wide, strong and long; the next 8
    // are narrower and shorter but still near a great circle; the other 40 may lie up to 0.6 off
    // the centre plane. Both arms of each choice use one draw, so changing a class limit leaves
    // the later draws in step.
    Europa() : tone_(201), chaos_(202), speck_(203), wobble_(204), rays_(205) {
        Rng rng(1610'01);
        for (int i = 0; i < 60; ++i) {
            Lineament l;
            l.normal = randomDirection(rng);
            l.offset = i < 20 ? rng.uniform(-0.08, 0.08) : rng.uniform(-0.6, 0.6);
            l.width = i < 12 ? rng.uniform(0.008, 0.02) : rng.uniform(0.002, 0.008);
            l.strength = i < 12 ? rng.uniform(0.45, 0.75) : rng.uniform(0.2, 0.6);
            const Vec3 r = randomDirection(rng);
            // Removing the part of r along the normal leaves a direction in the plane of the
            // circle, as the comparison with along requires.
            l.middle = normalised(r - dot(r, l.normal) * l.normal);
            l.reachCos =
                std::cos((i < 12 ? rng.uniform(50.0, 110.0) : rng.uniform(12.0, 45.0)) * kDegree);
            l.ridged = rng.uniform() < 0.35;
            lineae_.push_back(l);
        }
        pwyll_ = normalised(Vec3{0.25, -0.45, 0.86});
    }
    Colour operator()(Vec3 q) const {
        const double t = tone_.fbm(2.0 * q, 4);
        Colour c = mix(Colour{222, 216, 202}, Colour{238, 238, 234}, smoothstep(-0.3, 0.3, t));
        const double chaos = smoothstep(0.0, 0.45, chaos_.fbm(2.2 * q, 6));
        c = mix(c, Colour{172, 136, 104}, 0.7 * chaos * (0.75 + 0.25 * speck_.fbm(40.0 * q, 2)));
        for (const Lineament& l : lineae_) {
            // Cosine of the angle, measured around the normal, between q and the middle of the
            // arc.
            const double along = dot(normalised(q - dot(q, l.normal) * l.normal), l.middle);
            // The fade below is already 0 at this limit, so skipping here cuts nothing visible and
            // saves the noise lookup.
            if (along < l.reachCos - 0.15) continue;
            const double d =
                (dot(q, l.normal) - l.offset + 0.006 * wobble_.fbm(10.0 * q, 3)) / l.width;
            // At four widths the profile exp(-16) is about one ten-millionth, so the cut is
            // invisible.
            if (std::abs(d) > 4.0) continue;
            const double fade = smoothstep(l.reachCos - 0.15, l.reachCos + 0.05, along);
            c = mix(c, Colour{148, 90, 64}, l.strength * fade * std::exp(-d * d));
            if (l.ridged) {
                // A pale crest 0.3 as wide as the line runs down its middle, leaving a dark stripe
                // on either side.
                const double ridge = d / 0.3;
                c = mix(c, Colour{240, 236, 228}, 0.5 * fade * std::exp(-ridge * ridge));
            }
        }
        // Pwyll: a young crater with a dark centre and bright rays.
        c = mix(c, Colour{246, 246, 244}, std::min(0.7, 0.5 * rays(rays_, q, pwyll_, 0.7)));
        // The dark centre is mixed in after the rays, which would otherwise whiten it.
        const double d = angleBetween(q, pwyll_);
        c = mix(c, Colour{130, 100, 80}, 0.8 * (1.0 - smoothstep(0.008, 0.02, d)));
        return c;
    }

  private:
    Noise tone_, chaos_, speck_, wobble_, rays_;
    std::vector<Lineament> lineae_;
    Vec3 pwyll_;
};

// --- Ganymede -------------------------------------------------------------

class Ganymede {
  public:
    Ganymede() : terrain_(301), tone_(302), groove_(303), rayNoise_(304), fine_(305) {
        Rng rng(1610'02);
        // Braces evaluate their elements from left to right, so centre is drawn before grooves
        // with any compiler. The arguments of an ordinary function call would not guarantee that
        // order.
        for (int i = 0; i < 14; ++i) cells_.push_back({randomDirection(rng), randomDirection(rng)});
        craters_ = scatter(rng, 260, 0.003, 0.02, 2.5);
        rayed_ = {normalised(Vec3{-0.35, 0.35, 0.87}), normalised(Vec3{0.45, -0.2, 0.87}),
                  normalised(Vec3{0.05, -0.6, 0.8})};
    }
    Colour operator()(Vec3 q) const {
        // Dark ancient terrain in broad regions, bright grooved lanes between.
        const double lane = 1.0 - smoothstep(0.03, 0.08, std::abs(groove_.fbm(2.4 * q, 4)));
        // Inside a full lane only 15% of the darkness is left, so lanes cut through the dark
        // regions.
        const double dark =
            smoothstep(-0.22, -0.04, terrain_.fbm(1.7 * q, 5)) * (1.0 - 0.85 * lane);
        const double tone = tone_.fbm(4.0 * q, 4);
        const Colour darkTerrain = (1.0 + 0.22 * tone) * Colour{98, 86, 72};
        Colour bright = (1.0 + 0.1 * tone) * Colour{182, 176, 166};
        // Grooves: parallel ridges, each cell of the bright terrain its own way.
        const Cell* nearest = &cells_.front();
        // Dot products of unit vectors are about -1 or more, so the first cell always beats this
        // start. The largest product belongs to the closest centre.
        double best = -2.0;
        for (const Cell& cell : cells_) {
            const double k = dot(q, cell.centre);
            if (k > best) {
                best = k;
                nearest = &cell;
            }
        }
        // Stripes repeat every 2 pi / 110, about 0.057, along the cell's groove direction, and the
        // noise shifts their phase by up to 2 radians so that they aren't perfectly straight.
        const double g = std::sin(110.0 * dot(q, nearest->grooves) + 2.0 * groove_.at(5.0 * q));
        bright = (1.0 + 0.035 * g) * bright;
        Colour c = mix(bright, darkTerrain, dark);
        // Polar frost.
        const double lat = std::abs(latitudeOf(q)) / kDegree;
        c = mix(c, Colour{210, 210, 216}, 0.45 * smoothstep(48.0, 72.0, lat));
        for (const Spot& s : craters_) {
            // The outer halo ends at two radii, so this limit loses nothing. A smaller cosine
            // means a larger angle, hence the direction of the test. It must grow if the halo
            // below does.
            if (dot(q, s.centre) < std::cos(2.0 * s.radius)) continue;
            const double d = angleBetween(q, s.centre);
            c = mix(c, Colour{232, 230, 224},
                    s.strength * (1.0 - smoothstep(0.3 * s.radius, s.radius, d)));
            c = mix(c, Colour{210, 206, 198},
                    0.3 * s.strength * (1.0 - smoothstep(s.radius, 2.0 * s.radius, d)));
        }
        for (const Vec3& r : rayed_) {
            c = mix(c, Colour{236, 236, 232}, std::min(0.7, 0.6 * rays(rayNoise_, q, r, 0.75)));
            // A solid bright centre covers the inner end of the rays, where rays itself returns 0
            // at the very middle.
            c = mix(c, Colour{248, 248, 246}, 1.0 - smoothstep(0.015, 0.035, angleBetween(q, r)));
        }
        return (1.0 + 0.05 * fine_.fbm(30.0 * q, 3)) * c;
    }

  private:
    struct Cell {
        Vec3 centre;
        // The ridges run across this direction, since brightness varies along it.
        Vec3 grooves;
    };
    Noise terrain_, tone_, groove_, rayNoise_, fine_;
    std::vector<Cell> cells_;
    std::vector<Spot> craters_;
    std::vector<Vec3> rayed_;
};

// --- Callisto -------------------------------------------------------------

class Callisto {
  public:
    Callisto() : tone_(401), patch_(402), ring_(403), fine_(404) {
        Rng rng(1610'03);
        // The steep exponent keeps nearly all of the 3200 craters tiny: a draw of 0.5 gives a
        // radius of about 0.0045, against a maximum of 0.03.
        craters_ = scatter(rng, 3200, 0.002, 0.03, 3.5);
        valhalla_ = normalised(Vec3{0.3, 0.28, 0.91});
    }
    Colour operator()(Vec3 q) const {
        Colour c = (1.0 + 0.16 * tone_.fbm(2.5 * q, 5)) * Colour{80, 68, 56};
        c = mix(c, Colour{104, 92, 78}, 0.5 * smoothstep(0.1, 0.4, patch_.fbm(5.0 * q, 4)));
        // Valhalla: a bright centre and faint broken rings.
        const double dv = angleBetween(q, valhalla_);
        c = mix(c, Colour{168, 158, 142}, 0.6 * (1.0 - smoothstep(0.05, 0.15, dv)));
        for (int k = 1; k <= 6; ++k) {
            // Distance from ring k in units of its thickness; the six rings lie from 0.205 to 0.53
            // radians out, 0.065 apart.
            const double r = (dv - (0.14 + 0.065 * k)) / 0.009;
            // Clamped to 0 to 1 and squared below, so low noise opens gaps in a ring.
            const double broken = std::clamp(0.5 + 0.8 * ring_.fbm(9.0 * q, 3), 0.0, 1.0);
            c = mix(c, Colour{140, 130, 114}, 0.25 * broken * broken * std::exp(-r * r));
        }
        for (const Spot& s : craters_) {
            // Matches the outer edge of the faint halo below, 2.2 radii; change the two together.
            if (dot(q, s.centre) < std::cos(2.2 * s.radius)) continue;
            const double d = angleBetween(q, s.centre);
            // Squaring widens the contrast between craters: a strength of 0.3 leaves 0.09, while 1
            // stays 1.
            const double fresh = s.strength * s.strength;
            c = mix(c, Colour{214, 208, 196},
                    fresh * (1.0 - smoothstep(0.25 * s.radius, s.radius, d)));
            c = mix(c, Colour{128, 118, 104},
                    0.3 * fresh * (1.0 - smoothstep(s.radius, 2.2 * s.radius, d)));
        }
        return (1.0 + 0.06 * fine_.fbm(32.0 * q, 3)) * c;
    }

  private:
    Noise tone_, patch_, ring_, fine_;
    std::vector<Spot> craters_;
    Vec3 valhalla_;
};

// Sunlight from a little left of and above the viewer: a nearly full globe.
const Vec3 kLight{-0.3, 0.22, 0.93};

}  // namespace

QImage ioPicture() {
    // The painter is built once per picture, so every point is coloured from the same set of
    // volcanoes.
    const Io io;
    // The first two numbers are the size stated for this picture in assets/assets.h and the next
    // two are half of them, so all four change together. The other three pictures follow the same
    // pattern.
    return renderGlobe({283, 248, 141.5, 124.0, 116.0, kLight, 8.0, 20.0}, io, kSamples);
}

QImage europaPicture() {
    const Europa europa;
    return renderGlobe({294, 286, 147.0, 143.0, 136.0, kLight, 5.0, -40.0}, europa, kSamples);
}

QImage ganymedePicture() {
    const Ganymede ganymede;
    return renderGlobe({283, 254, 141.5, 127.0, 119.0, kLight, 10.0, 60.0}, ganymede, kSamples);
}

QImage callistoPicture() {
    const Callisto callisto;
    return renderGlobe({227, 291, 113.5, 145.5, 106.0, kLight, 6.0, -15.0}, callisto, kSamples);
}

}  // namespace tavrel::assetgen
