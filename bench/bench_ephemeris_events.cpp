// The table of a whole night's events: the satellites' transits, shadow
// transits, eclipses and occultations and the spot's passages over the 24
// hours after noon, stepped a minute at a time and refined to the second;
// by the views' theory, and by the precise theory as the events window asks
// for it (the spot's passages, the altitudes and the marks included), one
// night and the 31 nights of the longest span, a night at a time. Each
// iteration computes the night after the previous one, over a year, so
// that the nights differ in what they hold. The budgets are counted in the
// sincos calls of BM_Reference_Sincos, timed in the same run.

#include <benchmark/benchmark.h>

#include "bench/sincos_reference.h"
#include "ephemeris/events.h"

namespace {

using namespace tavrel::eph;
using tavrel::bench::BM_Reference_Sincos;

BENCHMARK(BM_Reference_Sincos);

/// An observer in Rome, summer time, the spot at 20 degrees; January 2016.
NightRequest romeInJanuary2016() {
    NightRequest request;
    request.month = 1;
    request.year = 2016;
    request.fuso = 1.0f;
    request.site = Site{12, 30, 41, 54};
    request.spotLongitude = 20;
    request.deltaT = 68;
    return request;
}

void BM_NightEvents(benchmark::State& state) {
    NightRequest request = romeInJanuary2016();
    double day = 1;
    for (auto _ : state) {
        request.day = day;
        std::vector<EventRow> rows = nightEvents(request);
        benchmark::DoNotOptimize(rows);
        day = day < 365 ? day + 1 : 1;  // day numbers beyond the month carry over
    }
}
BENCHMARK(BM_NightEvents)->Unit(benchmark::kMillisecond);

/// `nights` nights by the precise theory, the first a day after the
/// previous iteration's.
void runPreciseTable(benchmark::State& state, int nights) {
    NightRequest request = romeInJanuary2016();
    double day = 1;
    for (auto _ : state) {
        for (int k = 0; k < nights; ++k) {
            request.day = day + k;
            NightTable table = nightEvents(request, SatelliteTheory::Precise);
            benchmark::DoNotOptimize(table);
        }
        day = day < 365 ? day + 1 : 1;
    }
}
void BM_PreciseNightTable(benchmark::State& state) {
    runPreciseTable(state, 1);
}
void BM_PreciseMonthTable(benchmark::State& state) {
    runPreciseTable(state, 31);
}
BENCHMARK(BM_PreciseNightTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseMonthTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
