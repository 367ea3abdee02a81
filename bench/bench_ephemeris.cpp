// The sky of one instant (instant/instant.h), the very computation the main
// window and the animation draw from: BM_SkyOfAnInstant the whole sky
// (the central meridian with Systems I and III and the spot, the Sun and its
// band, the horizon, the diameter, Jupiter and the planet view's satellites
// and shadows, the five boxes in normal form), BM_SkyAndItsTexts that and
// the satellite strip's satellites with every text the boxes show: all that
// one Meridiano computes. What the windows draw is timed with the windows
// (bench_meridiano, bench_animation), whose budgets are the frame's and
// Meridiano's; the instant is under one per cent of either, so it has no
// budget of its own. The parts are also timed alone.
//
// The minutes advance from one iteration to the next over a day, so each
// iteration computes a new instant of the same date, as the animation and
// the minute buttons do. BM_FirstInstantOfADate moves the date a week on at
// every iteration instead, as after a date typed in. BM_Reference_Sincos
// gives the figures in sincos calls.

#include <benchmark/benchmark.h>

#include "bench/sincos_reference.h"
#include "instant/instant.h"

namespace {

using tavrel::bench::BM_Reference_Sincos;
namespace instant = tavrel::instant;

BENCHMARK(BM_Reference_Sincos);

constexpr double kMinutesPerDay = 1440;
constexpr double kDaysPerNewDate = 7;
constexpr double kDaysPerYear = 365;
constexpr double kFirstDay = 26;
/// The decimal separator of an Italian locale.
constexpr char kSeparator = ',';

/// An evening at the eyepiece in Rome, summer time.
instant::Instant evening() {
    instant::Instant at;
    at.boxes = {kFirstDay, 9, 2022, 21, 0};
    at.fuso = 1.0F;
    at.site = {12, 30, 41, 54};
    at.deltaT = 69;
    at.spotLongitude = instant::spotLongitudeAsShown(20, kSeparator);
    return at;
}

/// The next instant: a minute later, back to 0 after a day.
void nextMinute(instant::Instant& at) {
    at.boxes.minuti = at.boxes.minuti + 1 < kMinutesPerDay ? at.boxes.minuti + 1 : 0;
}

/// The same time a week later (day numbers beyond the month carry over),
/// back to the first date after a year.
void nextDate(instant::Instant& at) {
    const double next = at.boxes.giorno + kDaysPerNewDate;
    at.boxes.giorno = next < kFirstDay + kDaysPerYear ? next : kFirstDay;
}

/// A part of the sky (or the whole) over the instants of a day, a minute
/// apart.
template <class Part>
void BM_Part(benchmark::State& state, Part part) {
    instant::Instant at = evening();
    for (auto _ : state) {
        auto result = part(at);
        benchmark::DoNotOptimize(result);
        nextMinute(at);
    }
}

/// All that one Meridiano computes of an instant.
struct SkyAndTexts {
    instant::Sky sky;
    instant::Satellites strip;
    instant::SkyTexts texts;
};
SkyAndTexts skyAndTexts(const instant::Instant& at) {
    SkyAndTexts out{instant::skyOf(at), {}, {}};
    out.strip = instant::diagramSatellites(out.sky.jupiter);
    out.texts = instant::skyTexts(out.sky, true, kSeparator);
    return out;
}

void BM_SkyOfAnInstant(benchmark::State& state) {
    BM_Part(state, instant::skyOf);
}
BENCHMARK(BM_SkyOfAnInstant);

void BM_SkyAndItsTexts(benchmark::State& state) {
    BM_Part(state, skyAndTexts);
}
BENCHMARK(BM_SkyAndItsTexts);

void BM_FirstInstantOfADate(benchmark::State& state) {
    instant::Instant at = evening();
    for (auto _ : state) {
        SkyAndTexts sky = skyAndTexts(at);
        benchmark::DoNotOptimize(sky);
        nextDate(at);
    }
}
BENCHMARK(BM_FirstInstantOfADate);

// Each part alone, over the same instants.
BENCHMARK_CAPTURE(BM_Part, CentralMeridian, instant::centralMeridianOf);
BENCHMARK_CAPTURE(BM_Part, PlanetView, [](const instant::Instant& at) {
    return instant::planetViewSatellites(instant::jupiterOf(at));
});
BENCHMARK_CAPTURE(BM_Part, Strip, [](const instant::Instant& at) {
    return instant::diagramSatellites(instant::jupiterOf(at));
});
BENCHMARK_CAPTURE(BM_Part, NormalForm,
                  [](const instant::Instant& at) { return instant::normalForm(at); });
BENCHMARK_CAPTURE(BM_Part, Computable, instant::computable);

}  // namespace

BENCHMARK_MAIN();
