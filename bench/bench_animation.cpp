// The animation "Animazione" offscreen with no pause between frames (its
// frames stepped back to back, each repainted in the pause's place): the
// whole work of its frames, both windows drawn and repainted (the horizon,
// the twilight and the satellite diagram, the central meridian, sky, spot,
// satellites and shadows, the five boxes), as the user watches it.
//
// BM_AnimationFrame times one frame: each iteration starts a run that the
// spot stops at its second frame, and times that second frame alone, from
// the first frame's pause to the end of the run. BM_AnimationRun times the
// longest run, 5222 frames (30 days and 3 minutes of the sky): the spot and
// the satellites' shadows are unticked, and the satellite window's eclipse
// notes are cleared at each pause, so that nothing stops it early while the
// satellite diagram is still drawn on every frame. Both report frames per
// second, and are budgeted in units of BM_Reference_Toolkit, timed in the
// same run.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "bench/toolkit_reference.h"
#include "bench/window_fixture.h"
#include "ephemeris/central_meridian.h"
#include "ephemeris/julian_day.h"
#include "planet_view/orvenna.h"
#include "satellite_window/frm_satelliti.h"
#include "settings/settings_files.h"

namespace {

using namespace tavrel;
using Clock = std::chrono::steady_clock;
using tavrel::bench::BM_Reference_Toolkit;

BENCHMARK(BM_Reference_Toolkit)->Unit(benchmark::kMicrosecond);

/// The main window after its load at the fixture's evening in Rome (summer
/// time), shown offscreen with the satellite window open, its animation
/// pausing through `atPause`.
class AnimatedWindow {
  public:
    /// The spot at 97.75 degrees at the start: 92.75 at frame 1, 87.75 at
    /// frame 2, inside the 2.5-degree window where it stops the run.
    AnimatedWindow() {
        placeSpot(97.75);
        window_ = std::make_unique<planet::Orvenna>(planet::OrvennaServices{
            &settings_.folder(), &clock_, &messages_, &printers_, [this](planet::Microseconds) {
                // The frame repainted, as the event loop repaints it between
                // the timer's frames.
                QCoreApplication::processEvents();
                ++pauses_;
                if (atPause) atPause();
            }});
        window_->show();
        window_->load();
        QCoreApplication::processEvents();
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            boxes_[i] = window_->findChild<QComboBox*>(QString::fromLatin1(kBoxes[i]));
            if (boxes_[i]) start_[i] = boxes_[i]->currentText();
        }
    }

    /// Why the benchmark cannot measure what it should, or nullptr.
    const char* fault() const {
        if (!settings_.ok() || !spotPlaced_) return "the settings files could not be written";
        for (const QComboBox* box : boxes_) {
            if (box == nullptr) return "a date or time box is missing";
        }
        if (window_->satelliteWindow() == nullptr || !window_->satelliteWindow()->isVisible()) {
            return "the satellite window is not open";
        }
        if (messages_.count != 0) return "the window reported a fault";
        return nullptr;
    }

    /// The boxes back at the evening the window loaded with.
    void backToStart() {
        for (std::size_t i = 0; i < kBoxes.size(); ++i) boxes_[i]->setEditText(start_[i]);
    }
    void tick(const char* name, bool on) {
        if (auto* box = window_->findChild<QCheckBox*>(QString::fromLatin1(name))) {
            box->setChecked(on);
        }
    }

    planet::Orvenna& window() { return *window_; }
    int pauses() const { return pauses_; }
    void resetPauses() { pauses_ = 0; }

    std::function<void()> atPause;

  private:
    /// "Imp.txt" of the fixture's site with the spot at the angle `theta`
    /// (degrees, 90 on the central meridian, 5 less each frame) at the
    /// evening's start.
    void placeSpot(double theta) {
        const eph::GiornoJ2000 jd = eph::GiornoGiulianoJ2000(26, 9, 2022, 21, 0, 1.0F, kDeltaT);
        const double cm = eph::centralMeridian(jd.d, eph::jupiterPlace(jd.d));
        settings::Impostazioni imp;
        imp.orvenna = cm - 90 + theta;
        imp.longGradi = 12;
        imp.longPrimi = 30;
        imp.latGradi = 41;
        imp.latPrimi = 54;
        imp.deltaT = kDeltaT;
        spotPlaced_ = settings_.folder().writeImpostazioni(imp).ok;
    }

    static constexpr double kDeltaT = 69;  // as the fixture's "Imp.txt" holds it
    static constexpr std::array<const char*, 5> kBoxes{"Giorno", "Mese", "Anno", "Ore", "Minuti"};

    bench::SettingsFixture settings_;
    bool spotPlaced_ = false;
    bench::FixedClock clock_{bench::eveningInRome()};
    bench::CountingSink messages_;
    bench::NoPrinters printers_;
    std::unique_ptr<planet::Orvenna> window_;
    std::array<QComboBox*, 5> boxes_{};
    std::array<QString, 5> start_;
    int pauses_ = 0;
};

void BM_AnimationFrame(benchmark::State& state) {
    bench::application();
    AnimatedWindow animated;
    if (const char* fault = animated.fault()) {
        state.SkipWithError(fault);
        return;
    }
    Clock::time_point frameStart;
    animated.atPause = [&] { frameStart = Clock::now(); };
    double seconds = 0;
    for (auto _ : state) {
        animated.backToStart();
        animated.resetPauses();
        animated.window().MeridianoA();
        QCoreApplication::processEvents();  // the last frame repainted
        const Clock::time_point end = Clock::now();
        if (animated.pauses() != 1) {
            state.SkipWithError("the run did not stop at its second frame");
            return;
        }
        const double frame = std::chrono::duration<double>(end - frameStart).count();
        seconds += frame;
        state.SetIterationTime(frame);
    }
    if (const char* fault = animated.fault()) state.SkipWithError(fault);
    state.counters["frames_per_second"] =
        seconds > 0 ? static_cast<double>(state.iterations()) / seconds : 0.0;
}
BENCHMARK(BM_AnimationFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AnimationRun(benchmark::State& state) {
    bench::application();
    AnimatedWindow animated;
    animated.tick("Brisel", false);
    for (const char* name : {"IO", "Europa", "Ganimede", "Callisto"}) animated.tick(name, false);
    if (const char* fault = animated.fault()) {
        state.SkipWithError(fault);
        return;
    }
    animated.atPause = [&] { animated.window().setEclisse(0); };
    constexpr int kFrames = 5222;
    double seconds = 0;
    for (auto _ : state) {
        animated.backToStart();
        animated.resetPauses();
        const Clock::time_point begin = Clock::now();
        animated.window().MeridianoA();
        QCoreApplication::processEvents();  // the last frame repainted
        seconds += std::chrono::duration<double>(Clock::now() - begin).count();
        if (animated.pauses() != kFrames) {
            state.SkipWithError("the run did not go all 5222 frames");
            return;
        }
    }
    if (const char* fault = animated.fault()) state.SkipWithError(fault);
    state.counters["frames_per_second"] =
        seconds > 0 ? static_cast<double>(state.iterations()) * kFrames / seconds : 0.0;
}
BENCHMARK(BM_AnimationRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::runBenchmarks(argc, argv);
}
