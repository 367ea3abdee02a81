#pragma once
// The unit of the computations' budgets: one call of the C library's sine
// and cosine of one angle, which the compiler makes one sincos call, as it
// does for most of the ephemeris' trigonometry. Timed by every program that
// times a computation, in the same run, so that a budget of "100 sincos
// calls" holds whatever the machine's speed at the time.
//
// The angles step through [0, 2 pi) by the golden fraction of a turn, so that
// no two calls in a row share an argument and the reduction the library does
// is that of the ephemeris' angles; each result goes through DoNotOptimize,
// so that neither the call nor the angle's step can be folded away.

#include <benchmark/benchmark.h>

#include <cmath>

namespace tavrel::bench {

inline void BM_Reference_Sincos(benchmark::State& state) {
    constexpr double kTurn = 6.283185307179586;
    constexpr double kStep = kTurn * 0.6180339887498949;
    double angle = 0.5;
    for (auto _ : state) {
        double sine = std::sin(angle);
        double cosine = std::cos(angle);
        benchmark::DoNotOptimize(sine);
        benchmark::DoNotOptimize(cosine);
        angle += kStep;
        if (angle >= kTurn) angle -= kTurn;
    }
}

}  // namespace tavrel::bench
