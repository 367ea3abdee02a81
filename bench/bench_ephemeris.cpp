// The ephemeris work of one instant as the main window does it on every
// recomputation and on every animation frame: the central meridian with its
// text and the spot's place, the satellites for the planet view (scale 126),
// Jupiter's rising, culmination and setting, the Sun's altitude and the
// diameter text. The parts are also timed alone.
//
// The minutes advance from one iteration to the next over a day, so each
// iteration computes a new instant. The budgets are counted in the sincos
// calls of BM_Reference_Sincos, timed in the same run.

#include <benchmark/benchmark.h>

#include "bench/sincos_reference.h"
#include "ephemeris/central_meridian.h"
#include "ephemeris/diameter.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/satellites.h"
#include "ephemeris/site.h"
#include "ephemeris/twilight.h"
#include "texts/central_meridian_texts.h"
#include "texts/diameter_texts.h"
#include "texts/horizon_texts.h"

namespace {

using namespace tavrel::eph;
namespace texts = tavrel::texts;
using tavrel::bench::BM_Reference_Sincos;

BENCHMARK(BM_Reference_Sincos);

// The boxes and settings of an evening at the eyepiece in Rome.
constexpr double kDay = 26, kMonth = 9, kYear = 2022, kHour = 21;
constexpr float kFuso = 1.0f;  // "Ora Estiva"
constexpr double kDeltaT = 69;
constexpr double kSpotLongitude = 20;
constexpr Site kSite{12, 30, 41, 54};
constexpr char kSeparator = ',';
constexpr double kMinutesPerDay = 1440;

/// Minutes for the next iteration: one more, back to 0 after a day.
double nextMinutes(double minutes) {
    return minutes + 1 < kMinutesPerDay ? minutes + 1 : 0;
}

void centralMeridianPart(double minutes) {
    const GiornoJ2000 jd = GiornoGiulianoJ2000(kDay, kMonth, kYear, kHour, minutes, kFuso, kDeltaT);
    const JupiterPlace place = jupiterPlace(jd.d);
    const double CM = centralMeridian(jd.d, place);
    std::string mc = texts::mcText(CM, kSeparator);
    SpotGeometry spot = spotGeometry(CM, kSpotLongitude);
    benchmark::DoNotOptimize(mc);
    benchmark::DoNotOptimize(spot);
}

void posizioniPart(double minutes) {
    const JupiterForSatellites jup = PosizioniJupiter(kDay, kMonth, kYear, kHour, minutes, kFuso);
    SatelliteSet sat = PosizioniSatellites(jup, 126, jup.De);
    benchmark::DoNotOptimize(sat);
}

void transitoPart(double minutes) {
    texts::TransitoTexts t = texts::transitoTexts(
        Transito(kDay, kMonth, kYear, kHour, minutes, kFuso, kSite), true, kSeparator);
    benchmark::DoNotOptimize(t);
}

void solePart(double minutes) {
    double h = Sole(kDay, kMonth, kYear, kHour, minutes, kSite, kFuso);
    benchmark::DoNotOptimize(h);
}

void diametroPart() {
    std::string d = texts::diameterText(apparentDiameter(kDay, kMonth, kYear), kSeparator);
    benchmark::DoNotOptimize(d);
}

void BM_WholeInstant(benchmark::State& state) {
    double minutes = 0;
    for (auto _ : state) {
        centralMeridianPart(minutes);
        posizioniPart(minutes);
        transitoPart(minutes);
        solePart(minutes);
        diametroPart();
        minutes = nextMinutes(minutes);
    }
}
BENCHMARK(BM_WholeInstant);

/// One part alone, over the same instants as the whole.
void BM_Part(benchmark::State& state, void (*part)(double minutes)) {
    double minutes = 0;
    for (auto _ : state) {
        part(minutes);
        minutes = nextMinutes(minutes);
    }
}
BENCHMARK_CAPTURE(BM_Part, CentralMeridian, centralMeridianPart);
BENCHMARK_CAPTURE(BM_Part, Posizioni, posizioniPart);
BENCHMARK_CAPTURE(BM_Part, Transito, transitoPart);
BENCHMARK_CAPTURE(BM_Part, Sole, solePart);

void BM_Diametro(benchmark::State& state) {
    for (auto _ : state) diametroPart();
}
BENCHMARK(BM_Diametro);

}  // namespace

BENCHMARK_MAIN();
