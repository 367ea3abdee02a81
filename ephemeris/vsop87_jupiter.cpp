// The coefficients below are those of astronomy-engine 2.1.19, Copyright (c)
// 2019-2023 Don Cross, under the MIT licence, whose text the package's
// copyright file (cmake/package/copyright) carries.

#include "ephemeris/vsop87_jupiter.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace tavrel::eph {

namespace {

/// VSOP87's epoch J2000.0 (Julian Day TDB) and its unit of time, the
/// Julian millennium, days.
constexpr double kVsopEpoch = 2451545.0;
constexpr double kDaysPerMillennium = 365250;

/// One term a cos(phase + frequency t): a in radians (longitude, latitude)
/// or astronomical units (radius), phase in radians, frequency in radians a
/// millennium.
struct Term {
    double amplitude, phase, frequency;
};

// The series, VSOP87D Jupiter cut as astronomy-engine 2.1.19 has it.
constexpr Term kLongitude0[] = {
    {0.59954691494, 0, 0},
    {0.09695898719, 5.06191793158, 529.6909650946},
    {0.00573610142, 1.44406205629, 7.1135470008},
    {0.00306389205, 5.41734730184, 1059.3819301892},
    {0.00097178296, 4.14264726552, 632.7837393132},
    {0.00072903078, 3.64042916389, 522.5774180938},
    {0.00064263975, 3.41145165351, 103.0927742186},
    {0.00039806064, 2.29376740788, 419.4846438752},
    {0.00038857767, 1.27231755835, 316.3918696566},
    {0.00027964629, 1.7845459182, 536.8045120954},
    {0.0001358973, 5.7748104079, 1589.0728952838},
    {0.00008246349, 3.5822792584, 206.1855484372},
    {0.00008768704, 3.63000308199, 949.1756089698},
    {0.00007368042, 5.0810119427, 735.8765135318},
    {0.0000626315, 0.02497628807, 213.299095438},
    {0.00006114062, 4.51319998626, 1162.4747044078},
    {0.00004905396, 1.32084470588, 110.2063212194},
    {0.00005305285, 1.30671216791, 14.2270940016},
    {0.00005305441, 4.18625634012, 1052.2683831884},
    {0.00004647248, 4.69958103684, 3.9321532631},
    {0.00003045023, 4.31676431084, 426.598190876},
    {0.00002609999, 1.56667394063, 846.0828347512},
    {0.00002028191, 1.06376530715, 3.1813937377},
    {0.00001764763, 2.14148655117, 1066.49547719},
    {0.00001722972, 3.88036268267, 1265.5674786264},
    {0.00001920945, 0.97168196472, 639.897286314},
    {0.00001633223, 3.58201833555, 515.463871093},
    {0.00001431999, 4.29685556046, 625.6701923124},
    {0.00000973272, 4.09764549134, 95.9792272178},
};
constexpr Term kLongitude1[] = {
    {529.69096508814, 0, 0},
    {0.00489503243, 4.2208293947, 529.6909650946},
    {0.00228917222, 6.02646855621, 7.1135470008},
    {0.00030099479, 4.54540782858, 1059.3819301892},
    {0.0002072092, 5.45943156902, 522.5774180938},
    {0.00012103653, 0.16994816098, 536.8045120954},
    {0.00006067987, 4.42422292017, 103.0927742186},
    {0.00005433968, 3.98480737746, 419.4846438752},
    {0.00004237744, 5.89008707199, 14.2270940016},
};
constexpr Term kLongitude2[] = {
    {0.00047233601, 4.32148536482, 7.1135470008},
    {0.00030649436, 2.929777887, 529.6909650946},
    {0.00014837605, 3.14159265359, 0},
};
constexpr Term kLatitude0[] = {
    {0.02268615702, 3.55852606721, 529.6909650946},
    {0.00109971634, 3.90809347197, 1059.3819301892},
    {0.00110090358, 0, 0},
    {0.00008101428, 3.60509572885, 522.5774180938},
    {0.00006043996, 4.25883108339, 1589.0728952838},
    {0.00006437782, 0.30627119215, 536.8045120954},
};
constexpr Term kLatitude1[] = {
    {0.00078203446, 1.52377859742, 529.6909650946},
};
constexpr Term kRadius0[] = {
    {5.20887429326, 0, 0},
    {0.25209327119, 3.49108639871, 529.6909650946},
    {0.00610599976, 3.84115365948, 1059.3819301892},
    {0.00282029458, 2.57419881293, 632.7837393132},
    {0.00187647346, 2.07590383214, 522.5774180938},
    {0.00086792905, 0.71001145545, 419.4846438752},
    {0.00072062974, 0.21465724607, 536.8045120954},
    {0.00065517248, 5.9799588479, 316.3918696566},
    {0.00029134542, 1.67759379655, 103.0927742186},
    {0.00030135335, 2.16132003734, 949.1756089698},
    {0.00023453271, 3.54023522184, 735.8765135318},
    {0.00022283743, 4.19362594399, 1589.0728952838},
    {0.00023947298, 0.2745803748, 7.1135470008},
    {0.00013032614, 2.96042965363, 1162.4747044078},
    {0.0000970336, 1.90669633585, 206.1855484372},
    {0.00012749023, 2.71550286592, 1052.2683831884},
    {0.00007057931, 2.18184839926, 1265.5674786264},
    {0.00006137703, 6.26418240033, 846.0828347512},
    {0.00002616976, 2.00994012876, 1581.959348283},
};
constexpr Term kRadius1[] = {
    {0.0127180152, 2.64937512894, 529.6909650946},
    {0.00061661816, 3.00076460387, 1059.3819301892},
    {0.00053443713, 3.89717383175, 522.5774180938},
    {0.00031185171, 4.88276958012, 536.8045120954},
    {0.00041390269, 0, 0},
};

/// A series' value and its rate (a millennium) at the time t (millennia).
struct Value {
    double value = 0, rate = 0;
};
template <std::size_t N>
Value seriesAt(const Term (&terms)[N], double t) {
    Value v;
    for (const Term& term : terms) {
        const double angle = term.phase + term.frequency * t;
        v.value += term.amplitude * std::cos(angle);
        v.rate -= term.amplitude * term.frequency * std::sin(angle);
    }
    return v;
}

/// S0 + t S1 + t^2 S2 and its rate.
Value powers(const Value& s0, const Value& s1, const Value& s2, double t) {
    return {s0.value + t * (s1.value + t * s2.value),
            s0.rate + s1.value + t * s1.rate + 2 * t * s2.value + t * t * s2.rate};
}

/// VSOP87's ecliptic J2000 to the J2000 mean equator: the rotation
/// astronomy-engine applies (the obliquity 23.4392803 degrees and the
/// small turn between VSOP87's frame and FK5's).
std::array<double, 3> toEquator(const std::array<double, 3>& e) {
    return {e[0] + 0.000000440360 * e[1] - 0.000000190919 * e[2],
            -0.000000479966 * e[0] + 0.917482137087 * e[1] - 0.397776982902 * e[2],
            0.397776982902 * e[1] + 0.917482137087 * e[2]};
}

}  // namespace

HeliocentricState vsop87Jupiter(double jdTT) {
    HeliocentricState out;
    if (!std::isfinite(jdTT)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        out.position = {nan, nan, nan};
        out.velocity = out.position;
        return out;
    }
    const double t = (jdTT - kVsopEpoch) / kDaysPerMillennium;
    const Value none;
    const Value l =
        powers(seriesAt(kLongitude0, t), seriesAt(kLongitude1, t), seriesAt(kLongitude2, t), t);
    const Value b = powers(seriesAt(kLatitude0, t), seriesAt(kLatitude1, t), none, t);
    const Value r = powers(seriesAt(kRadius0, t), seriesAt(kRadius1, t), none, t);
    const double cl = std::cos(l.value), sl = std::sin(l.value);
    const double cb = std::cos(b.value), sb = std::sin(b.value);
    const std::array<double, 3> position = {r.value * cb * cl, r.value * cb * sl, r.value * sb};
    // The rates a millennium, then a day.
    const double dl = l.rate, db = b.rate, dr = r.rate;
    std::array<double, 3> rate = {dr * cb * cl - r.value * sb * db * cl - r.value * cb * sl * dl,
                                  dr * cb * sl - r.value * sb * db * sl + r.value * cb * cl * dl,
                                  dr * sb + r.value * cb * db};
    for (double& x : rate) x /= kDaysPerMillennium;
    out.position = toEquator(position);
    out.velocity = toEquator(rate);
    return out;
}

}  // namespace tavrel::eph
