// The ephemeris and text work of one instant (tests/support/whole_instant.h),
// from the boxes' numbers to the windows' numbers and texts, in its two sets:
// BM_WholeInstant the whole instant (the central meridian with `MC` and the
// spot, the planet view's satellites, the horizon with its texts, the Sun,
// the diameter text), BM_MeridianoInstant all that one Meridiano computes
// (those and the Sun's band, the satellite diagram, the shadows, both De
// texts and the five boxes). What the windows draw, and the reading of the
// box texts, are timed with the windows (bench_meridiano). The steps are
// also timed alone.
//
// The minutes advance from one iteration to the next over a day, so each
// iteration computes a new instant of the same date, as the animation and
// the minute buttons do. BM_FirstInstantOfADate moves the date a week on at
// every iteration instead, so that nothing of one date serves the next, as
// after a date typed in. The budgets are counted in the sincos calls of
// BM_Reference_Sincos, timed in the same run.

#include <benchmark/benchmark.h>

#include "bench/sincos_reference.h"
#include "tests/support/whole_instant.h"

namespace {

using tavrel::bench::BM_Reference_Sincos;
using namespace tavrel::test;

BENCHMARK(BM_Reference_Sincos);

// The boxes and settings of an evening at the eyepiece in Rome, summer time,
// in an Italian locale.
constexpr InstantBoxes kEvening{26, 9, 2022, 21, 0};
const InstantSettings kRome{{12, 30, 41, 54}, 1.0f, 69, 20, ','};
constexpr double kMinutesPerDay = 1440;
constexpr double kDaysPerNewDate = 7;
constexpr double kDaysPerYear = 365;

/// The next instant: a minute later, back to 0 after a day.
void nextMinute(InstantBoxes& b) {
    b.minuti = b.minuti + 1 < kMinutesPerDay ? b.minuti + 1 : 0;
}

/// The same time a week later (day numbers beyond the month carry over),
/// back to the first date after a year.
void nextDate(InstantBoxes& b) {
    const double next = b.giorno + kDaysPerNewDate;
    b.giorno = next < kEvening.giorno + kDaysPerYear ? next : kEvening.giorno;
}

/// Steps of an instant (one step or a whole set) over the instants of a
/// day, a minute apart.
template <class Steps>
void BM_Step(benchmark::State& state, Steps steps) {
    InstantBoxes b = kEvening;
    for (auto _ : state) {
        auto result = steps(b, kRome);
        benchmark::DoNotOptimize(result);
        nextMinute(b);
    }
}

void BM_WholeInstant(benchmark::State& state) {
    BM_Step(state, wholeInstant);
}
BENCHMARK(BM_WholeInstant);

void BM_MeridianoInstant(benchmark::State& state) {
    BM_Step(state, meridianoInstant);
}
BENCHMARK(BM_MeridianoInstant);

void BM_FirstInstantOfADate(benchmark::State& state) {
    InstantBoxes b = kEvening;
    for (auto _ : state) {
        MeridianoInstant instant = meridianoInstant(b, kRome);
        benchmark::DoNotOptimize(instant);
        nextDate(b);
    }
}
BENCHMARK(BM_FirstInstantOfADate);

// Each step alone, over the same instants.
BENCHMARK_CAPTURE(BM_Step, Sole, soleStep);
BENCHMARK_CAPTURE(BM_Step, Diagram, diagramStep);
BENCHMARK_CAPTURE(BM_Step, Diametro, diametroStep);
BENCHMARK_CAPTURE(BM_Step, Transito, transitoStep);
BENCHMARK_CAPTURE(BM_Step, CentralMeridian, centralMeridianStep);
BENCHMARK_CAPTURE(BM_Step, PlanetView, planetViewStep);
BENCHMARK_CAPTURE(BM_Step, Ombre, ombreStep);
// TEMPOM alone: with the Julian Day of step 9, not the central meridian.
BENCHMARK_CAPTURE(BM_Step, Tempom, [](const InstantBoxes& b, const InstantSettings& s) {
    return tempomStep(b, s,
                      tavrel::eph::GiornoGiulianoJ2000(b.giorno, b.mese, b.anno, b.ore, b.minuti,
                                                       s.fuso, s.deltaT));
});

}  // namespace

BENCHMARK_MAIN();
