#pragma once
// The drawing of the planet view: the sky around Jupiter's disk, the latitude
// grid, the Great Red Spot's ellipse (and its mark on the satellite strip),
// and the Galilean satellites with their shadows.
//
// Pure drawing: every function draws on a ui::DrawingSurface whose user scale
// the caller has already set, reads nothing else and keeps nothing. The
// planet view's frame is (0,0)-(275,255), y downward, with the disk centred at
// (134,129), equatorial radius 126 and polar radius 117.81 (ratio 0.935),
// north up and west to the right; the satellite strip's frame is
// (0,0)-(270,57). Angles are in degrees at the interfaces.
//
// Non-finite values never reach the surface: a spot or a satellite whose
// numbers are not finite is simply not drawn.

#include <array>

#include <QColor>

#include "ephemeris/central_meridian.h"
#include "ephemeris/satellites.h"

namespace tavrel::ui {
class DrawingSurface;
}

namespace tavrel::planet {

/// Paints the sky around the disk in `sky` (the twilight band's colour):
/// a 16-pixel line along the top edge, an 11-pixel line along the bottom edge,
/// and 181 rows 2 pixels wide from each side of the picture to the limb of
/// the flattened disk, one for each degree of latitude from -90 to 90
/// (with the rows' angles taken as i * 3.14 / 180 radians). The photograph
/// inside the limb is left uncovered. Leaves the pen width at 1.
void paintSky(ui::DrawingSurface& surface, const QColor& sky);

/// Draws the latitude grid over the picture, at the surface's current pen
/// width and without clearing it: the central meridian in light magenta
/// (255,0,255), the limb as an open cyan (0,255,255) arc from 0 to 6.27 radians
/// with aspect 0.935, and the parallels every 10 degrees from +70 to -70
/// (the equator (0,0,255), the others (0,0,125)), each labelled at the left,
/// from a black point at (2 i^2, row), with its latitude printed in the
/// surface's current text colour using `decimalSeparator`.
void drawLatitudeGrid(ui::DrawingSurface& surface, char decimalSeparator);

/// The half-widths of the track the spot moves along: 121 units on the planet
/// view, 5 on the satellite strip. The spot stands at its offset
/// (SpotGeometry::offset, cos theta) times the half-width from the central
/// meridian.
inline constexpr double kSpotTrackHalfWidthOnDisk = 121;
inline constexpr double kSpotTrackHalfWidthOnStrip = 5;
/// The spot's horizontal offset on the planet view, xs = 121 cos theta.
inline double spotOffsetOnDisk(const eph::SpotGeometry& spot) {
    return kSpotTrackHalfWidthOnDisk * spot.offset;
}
/// The spot's horizontal offset on the satellite strip, xd = 5 cos theta.
inline double spotOffsetOnStrip(const eph::SpotGeometry& spot) {
    return kSpotTrackHalfWidthOnStrip * spot.offset;
}

/// The spot's ellipse: centre (133 + xs, 175) (xs = spotOffsetOnDisk), horizontal radius
/// 17.5 sin(theta) (sine of theta * 3.141592654 / 180) with vertical radius
/// asp times it for asp < 1 (the surface's aspect rule otherwise), outlined
/// in light grey (192,192,192) and filled with `colour`, which becomes the
/// surface's fill colour. The caller tests visibility (spotVisibleOnDisk,
/// ephemeris/phenomena.h); a spot whose radius
/// is not a finite positive number, or whose aspect is not finite, draws
/// nothing.
void drawSpot(ui::DrawingSurface& surface, const eph::SpotGeometry& spot, const QColor& colour);

/// The spot's mark on the satellite strip (frame (0,0)-(270,57), Jupiter at
/// (135,30) with radius 5): a circle of radius 0.8 at (135 + xd, 32)
/// (xd = spotOffsetOnStrip) outlined
/// and filled in `colour`, which becomes the strip's fill colour. The caller
/// tests visibility (spotVisibleOnStrip, ephemeris/phenomena.h); a
/// non-finite xd draws nothing.
void drawSpotMark(ui::DrawingSurface& strip, double xd, const QColor& colour);

/// The Galilean satellites and their shadows on the planet view, for
/// offsets `sat` and `shadows` from the satellite theory in the view's units
/// (satellitesInDrawingUnits with 126 units to the radius; an offset (X, Y),
/// west and north positive, is drawn at (134 + X, 129 - Y)), and the same
/// instant in equatorial radii, `inRadii`, for the states:
///  - yellow (255,255,0) discs with a black rim, radii 3.2, 2.8, 4.6, 4.2
///    for Io, Europa, Ganymede, Callisto: first those with 0 <= u < 90, then
///    those with 270 < u <= 360 (the near half, wherever they stand), then
///    those on the far half that are neither behind the disk
///    (X^2 + Y^2 > 1 in radii) nor in Jupiter's shadow cone, i.e. with
///    90 <= u < 180 + psi - w or 180 + psi + w < u < 270 (the states of
///    ephemeris/phenomena.h);
///  - after every satellite, so that a shadow covers a disc it overlaps, the
///    shadows of the near-half satellites as black discs at (Xs, Ys), radii
///    2.9, 2.3, 3.9, 2.8, first those with 0 <= u < 90, then 270 < u <= 360.
/// A satellite takes part only when its entry of `ticked` is true (index 0 Io
/// .. 3 Callisto). Draws with pen width 1 and leaves the fill colour black.
void drawSatellitesOnDisk(ui::DrawingSurface& surface, const eph::JupiterForSatellites& jup,
                          const eph::SatelliteSet& sat, const eph::SatelliteSet& inRadii,
                          const eph::ShadowSet& shadows, const std::array<bool, 4>& ticked);

}  // namespace tavrel::planet
