/*
 * Supplies the picture painters with repeatable randomness, smooth noise and the small vector
 * arithmetic they share. Rng carries a state that moves on with each draw, so its results depend
 * on the order of calls, and randomDirection takes two draws from it. Noise keeps only a seed and
 * hashes grid points, so its value at a point doesn't depend on earlier lookups. Painters
 * typically fix their features with Rng on construction, then combine fbm and smoothstep into
 * weights for mixing colours.
 */
#pragma once
// Deterministic pseudo-random numbers and value noise for the image
// generator: the same seed gives the same images on every machine (integer
// hashing only, no library generator whose sequence could change).

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavrel::assetgen {

/// splitmix64: a small, well-mixed 64-bit generator.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // The state advances by an odd constant before it is mixed, so a seed of 0 works and all 2^64
    // states are visited before any repeats. Unsigned overflow wraps by definition and is relied
    // on here.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    /// Uniform in [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    std::uint64_t state_;
};

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double k, Vec3 a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector gives the z axis instead of a division by zero, so the result always has a
// direction.
inline Vec3 normalised(Vec3 a) {
    const double n = std::sqrt(dot(a, a));
    return n > 0.0 ? (1.0 / n) * a : Vec3{0.0, 0.0, 1.0};
}

/// A random direction, uniform on the unit sphere.
inline Vec3 randomDirection(Rng& rng) {
    // Equal steps in z cover equal areas of a sphere, which makes the spread even; a uniform
    // latitude angle would crowd the poles.
    const double z = rng.uniform(-1.0, 1.0);
    const double t = rng.uniform(0.0, 2.0 * 3.14159265358979323846);
    const double r = std::sqrt(1.0 - z * z);
    return {r * std::cos(t), r * std::sin(t), z};
}

/// Value noise in three dimensions, about [-1, 1], smooth (quintic fade).
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : seed_(seed) {}

    double at(double x, double y, double z) const {
        // Floor, unlike a cast, rounds negative coordinates down: -0.3 belongs to cell -1 with
        // fraction 0.7, so the noise runs smoothly through zero.
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const double fz = std::floor(z);
        const auto ix = static_cast<std::int64_t>(fx);
        const auto iy = static_cast<std::int64_t>(fy);
        const auto iz = static_cast<std::int64_t>(fz);
        const double u = fade(x - fx);
        const double v = fade(y - fy);
        const double w = fade(z - fz);
        double c[2][2][2];
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                for (int d = 0; d < 2; ++d) c[a][b][d] = lattice(ix + a, iy + b, iz + d);
            }
        }
        const double x00 = lerp(c[0][0][0], c[1][0][0], u);
        const double x10 = lerp(c[0][1][0], c[1][1][0], u);
        const double x01 = lerp(c[0][0][1], c[1][0][1], u);
        const double x11 = lerp(c[0][1][1], c[1][1][1], u);
        return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
    }
    double at(Vec3 p) const { return at(p.x, p.y, p.z); }

    /// Fractal sum of `octaves` layers, each twice the frequency and half the
    /// amplitude of the one before; about [-1, 1].
    double fbm(Vec3 p, int octaves) const {
        double sum = 0.0;
        double amplitude = 1.0;
        double norm = 0.0;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * at(p);
            norm += amplitude;
            amplitude *= 0.5;
            // The factor 2.03 and the shifts keep the grid points of successive layers from
            // falling together, as they would at the origin with plain doubling.
            p = Vec3{p.x * 2.03 + 17.1, p.y * 2.03 - 5.3, p.z * 2.03 + 9.7};
        }
        // Dividing by the summed amplitudes keeps the range of a single layer. At least one octave
        // is needed, or this is 0 / 0.
        return sum / norm;
    }

  private:
    // Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
    static double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double lattice(std::int64_t x, std::int64_t y, std::int64_t z) const {
        std::uint64_t h = seed_;
        h ^= static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL;
        h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL;
        h ^= static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ULL;
        h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDULL;
        h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
        // The top 53 bits scaled by 2^-52 give [0, 2), shifted to [-1, 1).
        return static_cast<double>(h >> 11) * 0x1.0p-52 - 1.0;
    }
    std::uint64_t seed_;
};

// The edges must differ, but e0 may be the larger, which reverses the ramp: bandColour uses edges
// 48.7 and 47.3, giving 0.5 at latitude 48 and 1 from 47.3 southward.
inline double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace tavrel::assetgen
