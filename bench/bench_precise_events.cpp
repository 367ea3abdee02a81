// The satellites' events by the precise theory: one night, and the longest
// span the table lists, 31 nights. Each iteration starts a day after the
// previous one, over a year, so that the nights differ in what they hold and
// the planets' places are tabulated afresh every time. Budgets are in
// sincos calls of BM_Reference_Sincos, timed in the same run.

#include <benchmark/benchmark.h>

#include "bench/sincos_reference.h"
#include "ephemeris/precise_events.h"

namespace {

using namespace tavrel::eph;
using tavrel::bench::BM_Reference_Sincos;

/// Noon UT of 2016 January 1, and Delta T for 2016, seconds.
constexpr double kFirstNoon = 2457389.0;
constexpr double kDeltaT = 68;

void runSpan(benchmark::State& state, int nights) {
    double day = 0;
    for (auto _ : state) {
        PreciseEvents events = preciseEvents(kFirstNoon + day, nights, kDeltaT);
        benchmark::DoNotOptimize(events);
        day = day < 365 ? day + 1 : 0;
    }
}

void BM_PreciseNight(benchmark::State& state) {
    runSpan(state, 1);
}
void BM_PreciseMonth(benchmark::State& state) {
    runSpan(state, kPreciseMaxNights);
}

BENCHMARK(BM_Reference_Sincos);
BENCHMARK(BM_PreciseNight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseMonth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
