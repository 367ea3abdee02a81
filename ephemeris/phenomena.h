#pragma once
// What an observer sees of the Galilean satellites and of the Great Red Spot
// at one instant: predicates over the outputs of the satellite theory
// (satellites.h) and of the spot geometry (central_meridian.h). The planet
// view, the satellite diagram and its printout, the animation's stop rule and
// the night's events all ask these, so the table of events never contradicts
// the views.
//
// Offsets (X, Y) of a satellite and (Xs, Ys) of its shadow are in equatorial
// radii (PosizioniSatelliti), west and north positive, so the disk is the
// unit circle; orbit angles u in degrees [0, 360), 0 nearest the Earth; psi the
// phase angle and w the half-width in orbit angle of the disk, degrees, as
// the theory gives them. Every bound is the one the views have always drawn
// with, strict or not as written. A NaN makes every predicate false.

#include <array>
#include <cstddef>

#include "ephemeris/central_meridian.h"

namespace tavrel::eph {

/// The near half of the orbit (the satellite between Jupiter and the
/// Earth), in the two passes in which the planet view draws the satellites
/// and their shadows and the animation tests its stop: first 0 <= u < 90,
/// then 270 < u <= 360. An angle of exactly 90 or 270 is on neither.
bool onNearHalfFirst(double u);
bool onNearHalfSecond(double u);
/// Either pass: 0 <= u < 90 or 270 < u <= 360.
bool onNearHalf(double u);

/// Inside the disk's circle: x^2 + y^2 < 1 (the circle itself is outside).
bool insideDisk(double x, double y);

/// In front of the disk (a transit): on the near half and inside the disk's
/// circle.
bool inTransit(double u, double X, double Y);

/// The shadow on the disk (a shadow transit): the satellite on the near half
/// and its shadow's point (Xs, Ys) inside the disk's circle.
bool shadowOnDisk(double u, double Xs, double Ys);

/// Hidden behind the disk (an occultation): inside the disk's circle and on
/// the far half strictly, 90 < u < 270.
bool occulted(double u, double X, double Y);

/// Eclipsed, in Jupiter's shadow and off the disk: |Y| < 1 and
/// X^2 + Y^2 > 1 (beside the disk within its height), and u within w of
/// the middle of the shadow, 180 + psi - w < u < 180 + psi + w.
bool eclipsed(double u, double X, double Y, double w, double psi);

/// The satellite window's eclipse note: beside the disk as for eclipsed, and
/// u within `halfWindow` of mid-eclipse, 180 + psi - h < u < 180 + psi + h.
bool nearMidEclipse(double u, double X, double Y, double halfWindow, double psi);
/// The note's half-window per satellite, degrees of orbit angle: Io,
/// Europa, Ganymede, Callisto.
inline constexpr std::array<double, 4> kEclipseNoteHalfWindow{2, 0.3, 0.15, 0.07};

/// Seen on the far half of the orbit, where the planet view draws it: beside
/// the disk's circle (X^2 + Y^2 > 1, at any height) and outside Jupiter's
/// shadow cone, 90 <= u < 180 + psi - w or 180 + psi + w < u < 270.
bool visibleOnFarHalf(double u, double X, double Y, double w, double psi);

/// The animation's stop: a shadow in the band across the middle of the
/// planet view, -k < Xs < k and |Ys| <= 127, tested on the shadows the view
/// has drawn and so in its units (126 to the equatorial radius),
/// with the half-width k of each satellite (Io, Europa, Ganymede,
/// Callisto). The near-half test is the caller's, in its two passes.
inline constexpr std::array<double, 4> kShadowStopHalfWidth{8.5, 7.5, 7.5, 7.5};
inline constexpr double kShadowStopHalfHeight = 127;
bool shadowInStopBand(double Xs, double Ys, double halfWidth);

/// The largest offset at which the planet view draws the spot's ellipse:
/// 111/121 of the track's half-width, not within about 23.5 degrees of a
/// limb. The planet view's track has a half-width of 121 units and the bound
/// was designed as |121 cos theta| <= 111 there; 121 times this double
/// rounds to 111 and 121 times the next one above it to more, so the test in
/// half-widths decides as that one does for every offset.
inline constexpr double kSpotOnDiskOffsetLimit = 111.0 / 121;

/// The offset below which the satellite strip marks the spot: 0.9 of the
/// track's half-width, designed as |5 cos theta| < 4.5 on the strip's track
/// of 5 units. This is the least double whose product with 5 rounds to 4.5
/// (0.9 itself is the next above), so the test decides as that one does.
inline constexpr double kSpotOnStripOffsetLimit = 0.8999999999999999;

/// The spot's ellipse on the planet view: the spot faces the observer
/// (0 < theta <= 180) and |offset| <= kSpotOnDiskOffsetLimit. False for any
/// non-finite value of the geometry.
bool spotVisibleOnDisk(const SpotGeometry& spot);

/// The spot's mark on the satellite strip: 0 < theta < 180 and
/// |offset| < kSpotOnStripOffsetLimit. False for any non-finite value of the
/// geometry.
bool spotVisibleOnStrip(const SpotGeometry& spot);

/// The spot's angle theta on the central meridian, and the half-width of the
/// window around it in which the animation stops and a shadow on the disk
/// makes a combination in the night's events, degrees.
inline constexpr double kSpotOnMeridianTheta = 90;
inline constexpr double kSpotMeridianHalfWindow = 2.5;

/// The spot within the window of the central meridian: 87.5 <= theta <= 92.5,
/// both ends included.
bool spotNearMeridian(double theta);

/// The spot on the central meridian or past it, towards the west limb:
/// theta <= 90. It passes the meridian where theta goes down through 90.
bool spotPastMeridian(double theta);

/// A combination in the night's events: two shadows on the disk at once, or
/// a shadow on the disk while the spot is near the central meridian.
bool combination(int shadowsOnDisk, bool spotNearMeridian);

}  // namespace tavrel::eph
