#include "ephemeris/night_frame.h"

#include <array>
#include <cmath>
#include <functional>

#include "ephemeris/horizon_steps.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/time_reference.h"

namespace tavrel::eph {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr int kNightSeconds = 86400;
constexpr int kSamples = kNightSeconds / kNightFrameStepSeconds + 1;
/// Civil noon on the clock, hours and minutes after midnight.
constexpr double kNoonHour = 12;
/// Enough steps of false position or of golden section to reach the
/// tolerance from one sampling step, with room to spare.
constexpr int kMaxRefinements = 100;

/// An altitude, degrees, at s seconds after the night's noon.
using AltitudeAt = std::function<double(double)>;

/// The altitude sampled every step from the noon, the samples before the
/// noon and after the night's end (index 0 and kSamples + 1) included for
/// a maximum on the night's edge.
struct Samples {
    std::array<double, kSamples + 2> h{};
    static double second(int i) { return (i - 1) * double{kNightFrameStepSeconds}; }
};

Samples sampled(const AltitudeAt& altitude) {
    Samples out;
    for (int i = 0; i < kSamples + 2; ++i) {
        out.h[static_cast<std::size_t>(i)] = altitude(Samples::second(i));
    }
    return out;
}

/// The root of g in [a, b], g(a) and g(b) of opposite signs (or g(b) == 0):
/// false position with the Illinois modification.
double rootBetween(const std::function<double(double)>& g, double a, double b, double ga,
                   double gb) {
    int side = 0;
    for (int k = 0; k < kMaxRefinements && b - a > kNightFrameToleranceSeconds; ++k) {
        const double c = (a * gb - b * ga) / (gb - ga);
        const double gc = g(c);
        if (!std::isfinite(gc)) break;
        if (gc == 0) return c;
        if ((gc > 0) == (ga > 0)) {
            a = c;
            ga = gc;
            if (side == -1) gb *= 0.5;  // the end kept twice is halved
            side = -1;
        } else {
            b = c;
            gb = gc;
            if (side == 1) ga *= 0.5;
            side = 1;
        }
    }
    return gb == 0 ? b : (a * gb - b * ga) / (gb - ga);
}

/// The first crossing of `threshold` after the noon, going down (the
/// altitude above it, then at or below it) or up.
std::optional<double> firstCrossing(const AltitudeAt& altitude, const Samples& s, double threshold,
                                    bool down) {
    for (int i = 1; i < kSamples; ++i) {
        const double g0 = s.h[static_cast<std::size_t>(i)] - threshold;
        const double g1 = s.h[static_cast<std::size_t>(i) + 1] - threshold;
        const bool crosses = down ? (g0 > 0 && g1 <= 0) : (g0 < 0 && g1 >= 0);
        if (!crosses) continue;
        const auto g = [&](double sec) { return altitude(sec) - threshold; };
        return rootBetween(g, Samples::second(i), Samples::second(i + 1), g0, g1);
    }
    return std::nullopt;
}

/// The first greatest altitude after the noon, within the night: a sample
/// no lower than the one before and higher than the one after brackets it,
/// then golden-section search.
std::optional<double> firstMaximum(const AltitudeAt& altitude, const Samples& s) {
    const double invPhi = (std::sqrt(5.0) - 1) / 2;
    for (int i = 1; i <= kSamples; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (!(s.h[k] >= s.h[k - 1] && s.h[k] > s.h[k + 1])) continue;
        double a = Samples::second(i - 1), b = Samples::second(i + 1);
        double c = b - invPhi * (b - a), d = a + invPhi * (b - a);
        double hc = altitude(c), hd = altitude(d);
        for (int n = 0; n < kMaxRefinements && b - a > kNightFrameToleranceSeconds; ++n) {
            if (hc > hd) {
                b = d;
                d = c;
                hd = hc;
                c = b - invPhi * (b - a);
                hc = altitude(c);
            } else {
                a = c;
                c = d;
                hc = hd;
                d = a + invPhi * (b - a);
                hd = altitude(d);
            }
        }
        const double top = (a + b) / 2;
        // A maximum before the noon or past the night's end is another
        // night's.
        if (top > 0 && top <= kNightSeconds) return top;
    }
    return std::nullopt;
}

}  // namespace

const std::optional<NightFrameTime>& NightFrame::at(NightFrameKind kind) const {
    switch (kind) {
        case NightFrameKind::JupiterRises:
            return jupiterRises;
        case NightFrameKind::JupiterCulminates:
            return jupiterCulminates;
        case NightFrameKind::JupiterSets:
            return jupiterSets;
        case NightFrameKind::SunDownTo6:
            return sunDownTo6;
        case NightFrameKind::SunDownTo12:
            return sunDownTo12;
        case NightFrameKind::SunDownTo18:
            return sunDownTo18;
        case NightFrameKind::SunUpTo18:
            return sunUpTo18;
        case NightFrameKind::SunUpTo12:
            return sunUpTo12;
        case NightFrameKind::SunUpTo6:
            break;
    }
    return sunUpTo6;
}

double nightNoonJulianDay(const NightRequest& request) {
    return GiornoGiuliano(request.day, request.month, request.year,
                          universalHour(kNoonHour, request.fuso),
                          static_cast<double>(request.noonMinute) - kNoonHour * 60);
}

NightFrame nightFrame(const NightRequest& request) {
    NightFrame frame;
    const double noon = nightNoonJulianDay(request);
    const Site& site = request.site;
    if (!std::isfinite(noon) || !std::isfinite(siteLongitude(site)) ||
        !std::isfinite(siteLatitude(site))) {
        return frame;
    }
    const auto timeOf = [noon](std::optional<double> s) -> std::optional<NightFrameTime> {
        if (!s) return std::nullopt;
        return NightFrameTime{noon + *s / kSecondsPerDay, static_cast<int>(std::lround(*s))};
    };

    const AltitudeAt jupiter = [&](double s) {
        return jupiterAltitudeAt(noon + s / kSecondsPerDay, site);
    };
    const Samples j = sampled(jupiter);
    frame.jupiterRises =
        timeOf(firstCrossing(jupiter, j, horizon_steps::kRisingAltitude, /*down=*/false));
    frame.jupiterCulminates = timeOf(firstMaximum(jupiter, j));
    frame.jupiterSets =
        timeOf(firstCrossing(jupiter, j, horizon_steps::kRisingAltitude, /*down=*/true));

    const AltitudeAt sun = [&](double s) { return sunAltitudeAt(noon + s / kSecondsPerDay, site); };
    const Samples h = sampled(sun);
    frame.sunDownTo6 = timeOf(firstCrossing(sun, h, kCivilTwilightSun, true));
    frame.sunDownTo12 = timeOf(firstCrossing(sun, h, kNauticalTwilightSun, true));
    frame.sunDownTo18 = timeOf(firstCrossing(sun, h, kAstronomicalTwilightSun, true));
    frame.sunUpTo18 = timeOf(firstCrossing(sun, h, kAstronomicalTwilightSun, false));
    frame.sunUpTo12 = timeOf(firstCrossing(sun, h, kNauticalTwilightSun, false));
    frame.sunUpTo6 = timeOf(firstCrossing(sun, h, kCivilTwilightSun, false));
    return frame;
}

}  // namespace tavrel::eph
