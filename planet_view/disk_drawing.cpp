#include "planet_view/disk_drawing.h"

#include <cmath>
#include <cstddef>

#include "ephemeris/angles.h"
#include "ephemeris/phenomena.h"
#include "runtime_surface/drawing_surface.h"

namespace tavrel::planet {

namespace {

// The planet view's frame: disk centre, equatorial and polar radii.
constexpr double kCentreX = 134;
constexpr double kCentreY = 129;
constexpr double kEquatorialRadius = 126;
constexpr double kPolarRadius = 117.81;

const QColor kLightGrey{192, 192, 192};   // palette 7
const QColor kLightCyan{0, 255, 255};     // palette 11
const QColor kLightMagenta{255, 0, 255};  // palette 13
const QColor kBlack{0, 0, 0};
const QColor kYellow{255, 255, 0};
const QColor kEquatorBlue{0, 0, 255};
const QColor kParallelBlue{0, 0, 125};

/// One row of the flattened disk at a latitude-like angle a (degrees, taken
/// as a * 3.14 / 180: the sky rows and the grid's parallels take π to three
/// digits): rho = 117.81 + (126 - 117.81) cos a is the radius of
/// the ellipse-like limb in that direction, y = rho sin a the row's offset
/// from the centre (down positive) and w = sqrt(rho^2 - y^2) its half-width.
struct LimbRow {
    double y = 0;
    double w = 0;
};

LimbRow limbRow(double degrees) {
    const double a = eph::toRadians(degrees, eph::kPiThreeDigits);
    const double rho = kPolarRadius + (kEquatorialRadius - kPolarRadius) * std::cos(a);
    const double y = rho * std::sin(a);
    return {y, std::sqrt(rho * rho - y * y)};
}

/// The sky's 181 rows, i = -90 .. 90 degrees; computed once, since the sky
/// is painted on every frame of the animation.
constexpr int kSkyRows = 181;
const std::array<LimbRow, kSkyRows>& skyRows() {
    static const std::array<LimbRow, kSkyRows> rows = [] {
        std::array<LimbRow, kSkyRows> table{};
        for (std::size_t k = 0; k < table.size(); ++k) {
            table[k] = limbRow(static_cast<double>(k) - 90);
        }
        return table;
    }();
    return rows;
}

/// The grid's 15 parallels, i = -7 .. 7 at 10 i degrees.
constexpr int kParallels = 15;
const std::array<LimbRow, kParallels>& parallelRows() {
    static const std::array<LimbRow, kParallels> rows = [] {
        std::array<LimbRow, kParallels> table{};
        for (std::size_t k = 0; k < table.size(); ++k) {
            table[k] = limbRow(10 * (static_cast<double>(k) - 7));
        }
        return table;
    }();
    return rows;
}

// Disc and shadow radii in picture units, Io, Europa, Ganymede, Callisto.
constexpr std::array<double, 4> kDiscRadius{3.2, 2.8, 4.6, 4.2};
constexpr std::array<double, 4> kShadowRadius{2.9, 2.3, 3.9, 2.8};

/// A filled disc at offset (x, y) from the disk centre, north up; offsets
/// that are not finite draw nothing.
void disc(ui::DrawingSurface& surface, double x, double y, double radius) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    surface.circle(kCentreX + x, kCentreY - y, radius, kBlack);
}

}  // namespace

void paintSky(ui::DrawingSurface& surface, const QColor& sky) {
    // Above and below the disk.
    surface.setPenWidth(16);
    surface.line(0, 0, 275, 0, sky);
    surface.setPenWidth(11);
    surface.line(0, 255, 275, 255, sky);
    // Left and right of the limb, one row per degree.
    surface.setPenWidth(2);
    for (const LimbRow& row : skyRows()) {
        const double y = kCentreY + row.y;
        surface.line(0, y, kCentreX - row.w, y, sky);
        surface.line(kCentreX + row.w, y, 275, y, sky);
    }
    surface.setPenWidth(1);
}

void drawLatitudeGrid(ui::DrawingSurface& surface, char decimalSeparator) {
    // The central meridian.
    surface.line(kCentreX, 10, kCentreX, 245, kLightMagenta);
    // The limb, an open arc 2 pi - 6.27 radians short of a full turn.
    surface.arc(kCentreX, kCentreY, kEquatorialRadius, kLightCyan, 0, 6.27, 0.935);
    // The parallels, each with its label at the left: +70 at the top.
    for (int i = -7; i <= 7; ++i) {
        const auto index = static_cast<std::size_t>(static_cast<long>(i) + 7);
        const LimbRow& row = parallelRows()[index];
        const double y = kCentreY + row.y;
        surface.line(kCentreX - row.w, y, kCentreX + row.w, y,
                     i == 0 ? kEquatorBlue : kParallelBlue);
        surface.point(static_cast<double>(2 * i * i), y, kBlack);
        surface.printNumber(static_cast<double>(-10 * i), decimalSeparator);
    }
}

void drawSpot(ui::DrawingSurface& surface, const eph::SpotGeometry& spot, const QColor& colour) {
    const double radius = 17.5 * std::sin(eph::toRadians(spot.theta));
    const double xs = spotOffsetOnDisk(spot);
    if (!std::isfinite(radius) || !(radius > 0) || !std::isfinite(spot.asp) || !std::isfinite(xs)) {
        return;
    }
    surface.setFillColour(colour);
    surface.circle(133 + xs, 175, radius, kLightGrey, spot.asp);
    // At night the red spot on the red disk would differ by a few levels:
    // a wide bright rim sets it apart.
    surface.nightRim(133 + xs, 175, radius, spot.asp);
}

void drawSpotMark(ui::DrawingSurface& strip, double xd, const QColor& colour) {
    if (!std::isfinite(xd)) return;
    strip.setFillColour(colour);
    strip.circle(135 + xd, 32, 0.8, colour);
}

void drawSatellitesOnDisk(ui::DrawingSurface& surface, const eph::JupiterForSatellites& jup,
                          const eph::SatelliteSet& sat, const eph::SatelliteSet& inRadii,
                          const eph::ShadowSet& shadows, const std::array<bool, 4>& ticked) {
    surface.setPenWidth(1);
    // Satellites in yellow with a black rim.
    surface.setFillColour(kYellow);
    // The near half, in two passes.
    for (std::size_t i = 0; i < 4; ++i) {
        if (ticked[i] && eph::onNearHalfFirst(sat.u[i]))
            disc(surface, sat.X[i], sat.Y[i], kDiscRadius[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (ticked[i] && eph::onNearHalfSecond(sat.u[i])) {
            disc(surface, sat.X[i], sat.Y[i], kDiscRadius[i]);
        }
    }
    // The far half, unless behind the disk or in the planet's shadow cone.
    for (std::size_t i = 0; i < 4; ++i) {
        if (ticked[i] &&
            eph::visibleOnFarHalf(inRadii.u[i], inRadii.X[i], inRadii.Y[i], inRadii.w[i], jup.psi))
            disc(surface, sat.X[i], sat.Y[i], kDiscRadius[i]);
    }
    // Shadows in black, after every satellite, near half only.
    surface.setFillColour(kBlack);
    for (std::size_t i = 0; i < 4; ++i) {
        if (ticked[i] && eph::onNearHalfFirst(sat.u[i])) {
            disc(surface, shadows.Xs[i], shadows.Ys[i], kShadowRadius[i]);
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (ticked[i] && eph::onNearHalfSecond(sat.u[i])) {
            disc(surface, shadows.Xs[i], shadows.Ys[i], kShadowRadius[i]);
        }
    }
}

}  // namespace tavrel::planet
