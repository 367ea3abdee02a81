#include "ephemeris/galilean_e5.h"

#include <cmath>

#include "ephemeris/angles.h"

namespace tavrel::eph {

namespace {

constexpr double kRadiansPerDegree = kPi / 180;
/// The theory's epoch, 1976 August 10, 0h TT.
constexpr double kE5Epoch = 2443000.5;
/// Speed of light, km/s, and seconds in a day.
constexpr double kLightKmPerSecond = 299792.458;
constexpr double kSecondsPerDay = 86400;
/// Meeus's astronomical unit in Jupiter radii of the theory.
constexpr double kE5RadiiPerAu = 2095;

/// Sine and cosine of an angle in degrees. The theory's fundamental angles
/// are reduced to [0, 360) first (remainderDegrees), so that the arguments formed
/// from them stay within a few thousand degrees and keep their precision
/// at any date.
double sind(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
double cosd(double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

/// An angle carried as its cosine and sine: the series' arguments, integer
/// combinations of the fundamental angles and a few constants, come from
/// one sine and cosine of each angle by the addition formulae (the error of
/// the products, some 1e-15 of a radian, is far below the theory's).
struct Turn {
    double c = 1, s = 0;
};
Turn turnOf(double degrees) {
    return {cosd(degrees), sind(degrees)};
}
Turn operator+(const Turn& a, const Turn& b) {
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}
Turn operator-(const Turn& a) {
    return {a.c, -a.s};
}
Turn operator-(const Turn& a, const Turn& b) {
    return a + -b;
}
Turn operator*(int k, const Turn& a) {
    const Turn step = k < 0 ? -a : a;
    Turn out;
    for (int n = k < 0 ? -k : k; n > 0; --n) out = out + step;
    return out;
}
Turn operator+(const Turn& a, double degrees) {
    return a + turnOf(degrees);
}
Turn operator-(const Turn& a, double degrees) {
    return a + turnOf(-degrees);
}
double sind(const Turn& a) {
    return a.s;
}
double cosd(const Turn& a) {
    return a.c;
}

}  // namespace

GalileanPositions galileanE5(double jdTT) {
    const double t = jdTT - kE5Epoch;

    // Mean longitudes, longitudes of the perijoves and of the nodes on
    // Jupiter's equatorial plane, degrees.
    const Turn l1 = turnOf(remainderDegrees(106.07719 + 203.488955790 * t));
    const Turn l2 = turnOf(remainderDegrees(175.73161 + 101.374724735 * t));
    const Turn l3 = turnOf(remainderDegrees(120.55883 + 50.317609207 * t));
    const Turn l4 = turnOf(remainderDegrees(84.44459 + 21.571071177 * t));
    const Turn pi1 = turnOf(remainderDegrees(97.0881 + 0.16138586 * t));
    const Turn pi2 = turnOf(remainderDegrees(154.8663 + 0.04726307 * t));
    const Turn pi3 = turnOf(remainderDegrees(188.1840 + 0.00712734 * t));
    const Turn pi4 = turnOf(remainderDegrees(335.2868 + 0.00184000 * t));
    const Turn om1 = turnOf(remainderDegrees(312.3346 - 0.13279386 * t));
    const Turn om2 = turnOf(remainderDegrees(100.4411 - 0.03263064 * t));
    const Turn om3 = turnOf(remainderDegrees(119.1942 - 0.00717703 * t));
    const Turn om4 = turnOf(remainderDegrees(322.6186 - 0.00175934 * t));
    // The principal inequality in the longitude of Jupiter, the phase of the
    // free libration, the node of Jupiter's equator, the mean anomalies of
    // Jupiter and Saturn and the longitude of Jupiter's perihelion.
    const double Gamma = 0.33033 * sind(remainderDegrees(163.679 + 0.0010512 * t)) +
                         0.03439 * sind(remainderDegrees(34.486 - 0.0161731 * t));
    const Turn Phi = turnOf(remainderDegrees(199.6766 + 0.17379190 * t));
    const double psiDegrees = remainderDegrees(316.5182 - 0.00000208 * t);
    const Turn psi = turnOf(psiDegrees);
    const Turn G = turnOf(remainderDegrees(30.23756 + 0.0830925701 * t) + Gamma);
    const Turn Gp = turnOf(remainderDegrees(31.97853 + 0.0334597339 * t));
    constexpr double Pi = 13.469942;

    // Periodic terms in longitude, degrees.
    const double S1 =
        0.47259 * sind(2 * (l1 - l2)) - 0.03478 * sind(pi3 - pi4) +
        0.01081 * sind(l2 - 2 * l3 + pi3) + 0.00738 * sind(Phi) +
        0.00713 * sind(l2 - 2 * l3 + pi2) - 0.00674 * sind(pi1 + pi3 - 2 * Pi - 2 * G) +
        0.00666 * sind(l2 - 2 * l3 + pi4) + 0.00445 * sind(l1 - pi3) - 0.00354 * sind(l1 - l2) -
        0.00317 * sind(2 * psi - 2 * Pi) + 0.00265 * sind(l1 - pi4) - 0.00186 * sind(G) +
        0.00162 * sind(pi2 - pi3) + 0.00158 * sind(4 * (l1 - l2)) - 0.00155 * sind(l1 - l3) -
        0.00138 * sind(psi + om3 - 2 * Pi - 2 * G) - 0.00115 * sind(2 * (l1 - 2 * l2 + om2)) +
        0.00089 * sind(pi2 - pi4) + 0.00085 * sind(l1 + pi3 - 2 * Pi - 2 * G) +
        0.00083 * sind(om2 - om3) + 0.00053 * sind(psi - om2);
    const double S2 =
        1.06476 * sind(2 * (l2 - l3)) + 0.04256 * sind(l1 - 2 * l2 + pi3) +
        0.03581 * sind(l2 - pi3) + 0.02395 * sind(l1 - 2 * l2 + pi4) + 0.01984 * sind(l2 - pi4) -
        0.01778 * sind(Phi) + 0.01654 * sind(l2 - pi2) + 0.01334 * sind(l2 - 2 * l3 + pi2) +
        0.01294 * sind(pi3 - pi4) - 0.01142 * sind(l2 - l3) - 0.01057 * sind(G) -
        0.00775 * sind(2 * psi - 2 * Pi) + 0.00524 * sind(2 * (l1 - l2)) - 0.00460 * sind(l1 - l3) +
        0.00316 * sind(psi - 2 * G + om3 - 2 * Pi) - 0.00203 * sind(pi1 + pi3 - 2 * Pi - 2 * G) +
        0.00146 * sind(psi - om3) - 0.00145 * sind(2 * G) + 0.00125 * sind(psi - om4) -
        0.00115 * sind(l1 - 2 * l3 + pi3) - 0.00094 * sind(2 * (l2 - om2)) +
        0.00086 * sind(2 * (l1 - 2 * l2 + om2)) - 0.00086 * sind(5 * Gp - 2 * G + 52.225) -
        0.00078 * sind(l2 - l4) - 0.00064 * sind(3 * l3 - 7 * l4 + 4 * pi4) +
        0.00064 * sind(pi1 - pi4) - 0.00063 * sind(l1 - 2 * l3 + pi4) + 0.00058 * sind(om3 - om4) +
        0.00056 * sind(2 * (psi - Pi - G)) + 0.00056 * sind(2 * (l2 - l4)) +
        0.00055 * sind(2 * (l1 - l3)) + 0.00052 * sind(3 * l3 - 7 * l4 + pi3 + 3 * pi4) -
        0.00043 * sind(l1 - pi3) + 0.00041 * sind(5 * (l2 - l3)) + 0.00041 * sind(pi4 - Pi) +
        0.00032 * sind(om2 - om3) + 0.00032 * sind(2 * (l3 - G - Pi));
    const double S3 =
        0.16490 * sind(l3 - pi3) + 0.09081 * sind(l3 - pi4) - 0.06907 * sind(l2 - l3) +
        0.03784 * sind(pi3 - pi4) + 0.01846 * sind(2 * (l3 - l4)) - 0.01340 * sind(G) -
        0.01014 * sind(2 * (psi - Pi)) + 0.00704 * sind(l2 - 2 * l3 + pi3) -
        0.00620 * sind(l2 - 2 * l3 + pi2) - 0.00541 * sind(l3 - l4) +
        0.00381 * sind(l2 - 2 * l3 + pi4) + 0.00235 * sind(psi - om3) + 0.00198 * sind(psi - om4) +
        0.00176 * sind(Phi) + 0.00130 * sind(3 * (l3 - l4)) + 0.00125 * sind(l1 - l3) -
        0.00119 * sind(5 * Gp - 2 * G + 52.225) + 0.00109 * sind(l1 - l2) -
        0.00100 * sind(3 * l3 - 7 * l4 + 4 * pi4) + 0.00091 * sind(om3 - om4) +
        0.00080 * sind(3 * l3 - 7 * l4 + pi3 + 3 * pi4) - 0.00075 * sind(2 * l2 - 3 * l3 + pi3) +
        0.00072 * sind(pi1 + pi3 - 2 * Pi - 2 * G) + 0.00069 * sind(pi4 - Pi) -
        0.00058 * sind(2 * l3 - 3 * l4 + pi4) - 0.00057 * sind(l3 - 2 * l4 + pi4) +
        0.00056 * sind(l3 + pi3 - 2 * Pi - 2 * G) - 0.00052 * sind(l2 - 2 * l3 + pi1) -
        0.00050 * sind(pi2 - pi3) + 0.00048 * sind(l3 - 2 * l4 + pi3) -
        0.00045 * sind(2 * l2 - 3 * l3 + pi4) - 0.00041 * sind(pi2 - pi4) - 0.00038 * sind(2 * G) -
        0.00037 * sind(pi3 - pi4 + om3 - om4) -
        0.00032 * sind(3 * l3 - 7 * l4 + 2 * pi3 + 2 * pi4) + 0.00030 * sind(4 * (l3 - l4)) +
        0.00029 * sind(l3 + pi4 - 2 * Pi - 2 * G) - 0.00028 * sind(om3 + psi - 2 * Pi - 2 * G) +
        0.00026 * sind(l3 - Pi - G) + 0.00024 * sind(l2 - 3 * l3 + 2 * l4) +
        0.00021 * sind(2 * (l3 - Pi - G)) - 0.00021 * sind(l3 - pi2) +
        0.00017 * sind(2 * (l3 - pi3));
    const double S4 =
        0.84287 * sind(l4 - pi4) + 0.03431 * sind(pi4 - pi3) - 0.03305 * sind(2 * (psi - Pi)) -
        0.03211 * sind(G) - 0.01862 * sind(l4 - pi3) + 0.01186 * sind(psi - om4) +
        0.00623 * sind(l4 + pi4 - 2 * G - 2 * Pi) + 0.00387 * sind(2 * (l4 - pi4)) -
        0.00284 * sind(5 * Gp - 2 * G + 52.225) - 0.00234 * sind(2 * (psi - pi4)) -
        0.00223 * sind(l3 - l4) - 0.00208 * sind(l4 - Pi) + 0.00178 * sind(psi + om4 - 2 * pi4) +
        0.00134 * sind(pi4 - Pi) + 0.00125 * sind(2 * (l4 - G - Pi)) - 0.00117 * sind(2 * G) -
        0.00112 * sind(2 * (l3 - l4)) + 0.00107 * sind(3 * l3 - 7 * l4 + 4 * pi4) +
        0.00102 * sind(l4 - G - Pi) + 0.00096 * sind(2 * l4 - psi - om4) +
        0.00087 * sind(2 * (psi - om4)) - 0.00085 * sind(3 * l3 - 7 * l4 + pi3 + 3 * pi4) +
        0.00085 * sind(l3 - 2 * l4 + pi4) - 0.00081 * sind(2 * (l4 - psi)) +
        0.00071 * sind(l4 + pi4 - 2 * Pi - 3 * G) + 0.00061 * sind(l1 - l4) -
        0.00056 * sind(psi - om3) - 0.00054 * sind(l3 - 2 * l4 + pi3) + 0.00051 * sind(l2 - l4) +
        0.00042 * sind(2 * (psi - G - Pi)) + 0.00039 * sind(2 * (pi4 - om4)) +
        0.00036 * sind(psi + Pi - pi4 - om4) + 0.00035 * sind(2 * Gp - G + 188.37) -
        0.00035 * sind(l4 - pi4 + 2 * Pi - 2 * psi) - 0.00032 * sind(l4 + pi4 - 2 * Pi - G) +
        0.00030 * sind(2 * Gp - 2 * G + 149.15) +
        0.00029 * sind(3 * l3 - 7 * l4 + 2 * pi3 + 2 * pi4) +
        0.00028 * sind(l4 - pi4 + 2 * psi - 2 * Pi) - 0.00028 * sind(2 * (l4 - om4)) -
        0.00027 * sind(pi3 - pi4 + om3 - om4) - 0.00026 * sind(5 * Gp - 3 * G + 188.37) +
        0.00025 * sind(om4 - om3) - 0.00025 * sind(l2 - 3 * l3 + 2 * l4) -
        0.00023 * sind(3 * (l3 - l4)) + 0.00021 * sind(2 * l4 - 2 * Pi - 3 * G) -
        0.00021 * sind(2 * l3 - 3 * l4 + pi4) + 0.00019 * sind(l4 - pi4 - G) -
        0.00019 * sind(2 * l4 - pi3 - pi4) - 0.00018 * sind(l4 - pi4 + G) -
        0.00016 * sind(l4 + pi3 - 2 * Pi - 2 * G);

    // True longitudes, degrees.
    const Turn L1 = l1 + S1, L2 = l2 + S2, L3 = l3 + S3, L4 = l4 + S4;

    // Latitudes on Jupiter's equatorial plane (the series give tan B).
    const double B1 = std::atan(0.0006393 * sind(L1 - om1) + 0.0001825 * sind(L1 - om2) +
                                0.0000329 * sind(L1 - om3) - 0.0000311 * sind(L1 - psi) +
                                0.0000093 * sind(L1 - om4) +
                                0.0000075 * sind(3 * L1 - 4 * l2 - 1.9927 * S1 + om2) +
                                0.0000046 * sind(L1 + psi - 2 * Pi - 2 * G));
    const double B2 = std::atan(
        0.0081004 * sind(L2 - om2) + 0.0004512 * sind(L2 - om3) - 0.0003284 * sind(L2 - psi) +
        0.0001160 * sind(L2 - om4) + 0.0000272 * sind(l1 - 2 * l3 + 1.0146 * S2 + om2) -
        0.0000144 * sind(L2 - om1) + 0.0000143 * sind(L2 + psi - 2 * Pi - 2 * G) +
        0.0000035 * sind(L2 - psi + G) - 0.0000028 * sind(l1 - 2 * l3 + 1.0146 * S2 + om3));
    const double B3 = std::atan(
        0.0032402 * sind(L3 - om3) - 0.0016911 * sind(L3 - psi) + 0.0006847 * sind(L3 - om4) -
        0.0002797 * sind(L3 - om2) + 0.0000321 * sind(L3 + psi - 2 * Pi - 2 * G) +
        0.0000051 * sind(L3 - psi + G) - 0.0000045 * sind(L3 - psi - G) -
        0.0000045 * sind(L3 + psi - 2 * Pi) + 0.0000037 * sind(L3 + psi - 2 * Pi - 3 * G) +
        0.0000030 * sind(2 * l2 - 3 * L3 + 4.03 * S3 + om2) -
        0.0000021 * sind(2 * l2 - 3 * L3 + 4.03 * S3 + om3));
    const double B4 = std::atan(
        -0.0076579 * sind(L4 - psi) + 0.0044134 * sind(L4 - om4) - 0.0005112 * sind(L4 - om3) +
        0.0000773 * sind(L4 + psi - 2 * Pi - 2 * G) + 0.0000104 * sind(L4 - psi + G) -
        0.0000102 * sind(L4 - psi - G) + 0.0000088 * sind(L4 + psi - 2 * Pi - 3 * G) -
        0.0000038 * sind(L4 + psi - 2 * Pi - G));

    // Radius vectors, Jupiter radii.
    const double R1 = 5.90569 * (1 - 0.0041339 * cosd(2 * (l1 - l2)) - 0.0000387 * cosd(l1 - pi3) -
                                 0.0000214 * cosd(l1 - pi4) + 0.0000170 * cosd(l1 - l2) -
                                 0.0000131 * cosd(4 * (l1 - l2)) + 0.0000106 * cosd(l1 - l3) -
                                 0.0000066 * cosd(l1 + pi3 - 2 * Pi - 2 * G));
    const double R2 =
        9.39657 *
        (1 + 0.0093848 * cosd(l1 - l2) - 0.0003116 * cosd(l2 - pi3) - 0.0001744 * cosd(l2 - pi4) -
         0.0001442 * cosd(l2 - pi2) + 0.0000553 * cosd(l2 - l3) + 0.0000523 * cosd(l1 - l3) -
         0.0000290 * cosd(2 * (l1 - l2)) + 0.0000164 * cosd(2 * (l2 - om2)) +
         0.0000107 * cosd(l1 - 2 * l3 + pi3) - 0.0000102 * cosd(l2 - pi1) -
         0.0000091 * cosd(2 * (l1 - l3)));
    const double R3 =
        14.98832 *
        (1 - 0.0014388 * cosd(l3 - pi3) - 0.0007919 * cosd(l3 - pi4) + 0.0006342 * cosd(l2 - l3) -
         0.0001761 * cosd(2 * (l3 - l4)) + 0.0000294 * cosd(l3 - l4) -
         0.0000156 * cosd(3 * (l3 - l4)) + 0.0000156 * cosd(l1 - l3) - 0.0000153 * cosd(l1 - l2) +
         0.0000070 * cosd(2 * l2 - 3 * l3 + pi3) - 0.0000051 * cosd(l3 + pi3 - 2 * Pi - 2 * G));
    const double R4 =
        26.36273 *
        (1 - 0.0073546 * cosd(l4 - pi4) + 0.0001621 * cosd(l4 - pi3) + 0.0000974 * cosd(l3 - l4) -
         0.0000543 * cosd(l4 + pi4 - 2 * Pi - 2 * G) - 0.0000271 * cosd(2 * (l4 - pi4)) +
         0.0000182 * cosd(l4 - Pi) + 0.0000177 * cosd(2 * (l3 - l4)) -
         0.0000167 * cosd(2 * l4 - psi - om4) + 0.0000167 * cosd(psi - om4) -
         0.0000155 * cosd(2 * (l4 - Pi - G)) + 0.0000142 * cosd(2 * (l4 - psi)) +
         0.0000105 * cosd(l1 - l4) + 0.0000092 * cosd(l2 - l4) - 0.0000089 * cosd(l4 - Pi - G) -
         0.0000062 * cosd(l4 + pi4 - 2 * Pi - 3 * G) + 0.0000048 * cosd(2 * (l4 - om4)));

    // Precession from the theory's B1950 frame to the equinox of the date,
    // added to the longitudes and to psi (their differences do not change).
    const double T0 = (jdTT - 2433282.423) / 36525;
    const double P = 1.3966626 * T0 + 0.0003088 * T0 * T0;
    const double psiDate = psiDegrees + P;
    // Inclination of Jupiter's equator on its orbit; node and inclination of
    // Jupiter's orbit on the ecliptic of the date (Meeus, table 31.A).
    const double T = (jdTT - 2415020.5) / 36525;
    const double I = 3.120262 + 0.0006 * T;
    const double Tj = (jdTT - 2451545.0) / 36525;
    const double Om = 100.464407 + Tj * (1.0209774 + Tj * (0.00040315 + Tj * 0.000000404));
    const double inc = 1.303267 + Tj * (-0.0054965 + Tj * (0.00000466 - Tj * 0.000000002));
    const double Phi2 = psiDate - Om;

    // From Jupiter's equator (x towards the node psi) to the ecliptic of
    // the date: rotations by I, psi - Omega, i and Omega.
    const double cI = cosd(I), sI = sind(I), cF = cosd(Phi2), sF = sind(Phi2);
    const double ci = cosd(inc), si = sind(inc), cO = cosd(Om), sO = sind(Om);
    const auto toEcliptic = [&](double X, double Y, double Z) {
        const double A1 = X, B1r = Y * cI - Z * sI, C1 = Y * sI + Z * cI;
        const double A2 = A1 * cF - B1r * sF, B2r = A1 * sF + B1r * cF, C2 = C1;
        const double A3 = A2, B3r = B2r * ci - C2 * si, C3 = B2r * si + C2 * ci;
        return EclipticVector{A3 * cO - B3r * sO, A3 * sO + B3r * cO, C3};
    };
    const auto place = [&](const Turn& L, double B, double R) {
        const Turn u = L - psi;  // from the node; P cancels
        return toEcliptic(R * cosd(u) * std::cos(B), R * sind(u) * std::cos(B), R * std::sin(B));
    };

    GalileanPositions out;
    out.satellite = {place(L1, B1, R1), place(L2, B2, R2), place(L3, B3, R3), place(L4, B4, R4)};
    out.pole = toEcliptic(0, 0, 1);
    out.meanMotion = {203.488955790 * kRadiansPerDegree, 101.374724735 * kRadiansPerDegree,
                      50.317609207 * kRadiansPerDegree, 21.571071177 * kRadiansPerDegree};
    return out;
}

SkyOffsets projectToSky(const std::array<EclipticVector, 4>& at, const EclipticVector& pole,
                        const Viewpoint& viewer) {
    const double cl = cosd(viewer.longitude), sl = sind(viewer.longitude);
    const double cb = cosd(viewer.latitude), sb = sind(viewer.latitude);
    // To the viewer's sky: A west, C north of the ecliptic, B away from
    // the viewer.
    struct Sky {
        double A, B, C;
    };
    const auto toSky = [&](const EclipticVector& v) {
        const double A5 = v.x * sl - v.y * cl, B5 = v.x * cl + v.y * sl, C5 = v.z;
        return Sky{A5, C5 * sb + B5 * cb, C5 * cb - B5 * sb};
    };
    const Sky p = toSky(pole);
    // Turn about the line of sight so that Jupiter's axis points up.
    const double D = std::atan2(p.A, p.C);
    const double cD = std::cos(D), sD = std::sin(D);
    SkyOffsets out;
    out.declination = std::asin(-p.B) / kRadiansPerDegree;
    for (std::size_t i = 0; i < 4; ++i) {
        const Sky s = toSky(at[i]);
        const double W = viewer.distance / (viewer.distance + s.B / kE5RadiiPerAu);
        out.X[i] = (s.A * cD - s.C * sD) * W;
        out.Y[i] = (s.A * sD + s.C * cD) * W;
        out.Z[i] = s.B;
    }
    return out;
}

SkyOffsets meeusSkyOffsets(const GalileanPositions& positions, const Viewpoint& viewer) {
    const SkyOffsets first = projectToSky(positions.satellite, positions.pole, viewer);
    // A satellite Z radii nearer than Jupiter is seen Z radii of light later.
    constexpr double kLightDaysPerRadius = kE5JupiterRadiusKm / kLightKmPerSecond / kSecondsPerDay;
    std::array<EclipticVector, 4> moved = positions.satellite;
    for (std::size_t i = 0; i < 4; ++i) {
        const EclipticVector velocity = cross(positions.pole, positions.satellite[i]);
        const double shift = -first.Z[i] * kLightDaysPerRadius * positions.meanMotion[i];
        moved[i].x += velocity.x * shift;
        moved[i].y += velocity.y * shift;
        moved[i].z += velocity.z * shift;
    }
    return projectToSky(moved, positions.pole, viewer);
}

}  // namespace tavrel::eph
