#include "ephemeris/phenomena.h"

#include <cmath>

namespace tavrel::eph {

namespace {

/// Jupiter's shadow is centred opposite the Sun: orbit angle 180 + psi.
double antisolar(double psi) {
    return 180 + psi;
}

/// Beside the disk within its height: |Y| < 1 and X^2 + Y^2 > 1.
bool besideDisk(double X, double Y) {
    return std::fabs(Y) < 1 && X * X + Y * Y > 1;
}

bool finiteSpot(const SpotGeometry& spot) {
    return std::isfinite(spot.theta) && std::isfinite(spot.asp) && std::isfinite(spot.offset);
}

}  // namespace

bool onNearHalfFirst(double u) {
    return 0 <= u && u < 90;
}
bool onNearHalfSecond(double u) {
    return 270 < u && u <= 360;
}
bool onNearHalf(double u) {
    return onNearHalfFirst(u) || onNearHalfSecond(u);
}

bool insideDisk(double x, double y) {
    return x * x + y * y < 1;
}

bool inTransit(double u, double X, double Y) {
    return onNearHalf(u) && insideDisk(X, Y);
}

bool shadowOnDisk(double u, double Xs, double Ys) {
    return onNearHalf(u) && insideDisk(Xs, Ys);
}

bool occulted(double u, double X, double Y) {
    return insideDisk(X, Y) && 90 < u && u < 270;
}

bool eclipsed(double u, double X, double Y, double w, double psi) {
    return besideDisk(X, Y) && u > antisolar(psi) - w && u < antisolar(psi) + w;
}

bool nearMidEclipse(double u, double X, double Y, double halfWindow, double psi) {
    return eclipsed(u, X, Y, halfWindow, psi);
}

bool visibleOnFarHalf(double u, double X, double Y, double w, double psi) {
    const double cone = antisolar(psi);
    const bool outsideCone = (90 <= u && u < cone - w) || (u < 270 && u > cone + w);
    return X * X + Y * Y > 1 && outsideCone;
}

bool shadowInStopBand(double Xs, double Ys, double halfWidth) {
    return -halfWidth < Xs && Xs < halfWidth && std::fabs(Ys) <= kShadowStopHalfHeight;
}

bool spotVisibleOnDisk(const SpotGeometry& spot) {
    if (!finiteSpot(spot)) return false;
    // theta <= 0 (a spot longitude far out of range) is the hidden hemisphere,
    // where the ellipse's radius would be negative.
    return spot.theta > 0 && !(spot.theta > 180 || std::fabs(spot.offset) > kSpotOnDiskOffsetLimit);
}

bool spotVisibleOnStrip(const SpotGeometry& spot) {
    if (!finiteSpot(spot)) return false;
    return spot.theta > 0 && spot.theta < 180 && std::fabs(spot.offset) < kSpotOnStripOffsetLimit;
}

bool spotNearMeridian(double theta) {
    return theta >= kSpotOnMeridianTheta - kSpotMeridianHalfWindow &&
           theta <= kSpotOnMeridianTheta + kSpotMeridianHalfWindow;
}

bool spotPastMeridian(double theta) {
    return theta <= kSpotOnMeridianTheta;
}

bool combination(int shadowsOnDisk, bool spotNearMeridian) {
    return shadowsOnDisk >= 2 || (shadowsOnDisk >= 1 && spotNearMeridian);
}

}  // namespace tavrel::eph
