// One `Meridiano` of the main window, offscreen, with the satellite window
// open: the twilight and the satellite diagram, both settings reads, the
// diameter, the horizon, the central meridian, the planet view (sky, spot,
// satellites and shadows), the spot's mark on the strip and the five boxes
// written back. The minutes advance by one from one iteration to the next, as
// the "+1" button would, so that every iteration computes a new instant.
//
// BM_Meridiano times the handler's own work, which is what the window thread
// is busy with before it can do anything else. BM_MeridianoOnScreen adds the
// repaint of both windows that the event loop does afterwards, so that it
// shows how long the eye waits for the new view. Both are budgeted in units
// of BM_Reference_Toolkit, timed in the same run.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QString>

#include "bench/toolkit_reference.h"
#include "bench/window_fixture.h"
#include "planet_view/orvenna.h"
#include "satellite_window/frm_satelliti.h"

namespace {

using namespace tavrel;
using tavrel::bench::BM_Reference_Toolkit;

BENCHMARK(BM_Reference_Toolkit)->Unit(benchmark::kMicrosecond);

/// The main window after its load (which ran the first `Meridiano` and
/// opened the satellite window), shown offscreen.
class LoadedWindow {
  public:
    LoadedWindow()
        : window_(planet::OrvennaServices{&settings_.folder(), &clock_, &messages_, &printers_}) {
        window_.show();
        window_.load();
        QCoreApplication::processEvents();
        minuti_ = window_.findChild<QComboBox*>(QStringLiteral("Minuti"));
    }

    /// Why the benchmark cannot measure what it should, or nullptr.
    const char* fault() const {
        if (!settings_.ok()) return "the settings files could not be written";
        if (minuti_ == nullptr) return "no box Minuti";
        if (window_.satelliteWindow() == nullptr || !window_.satelliteWindow()->isVisible()) {
            return "the satellite window is not open";
        }
        if (messages_.count != 0) return "the window reported a fault";
        return nullptr;
    }

    /// The minutes one further, as "+1" writes them before `Meridiano`
    /// carries them into the hour.
    void nextMinute() { minuti_->setEditText(QString::number(minuti_->currentText().toInt() + 1)); }

    planet::Orvenna& window() { return window_; }

  private:
    bench::SettingsFixture settings_;
    bench::FixedClock clock_{bench::eveningInRome()};
    bench::CountingSink messages_;
    bench::NoPrinters printers_;
    planet::Orvenna window_;
    QComboBox* minuti_ = nullptr;
};

void BM_Meridiano(benchmark::State& state) {
    bench::application();
    LoadedWindow loaded;
    if (const char* fault = loaded.fault()) {
        state.SkipWithError(fault);
        return;
    }
    for (auto _ : state) {
        loaded.nextMinute();
        loaded.window().Meridiano();
    }
    if (const char* fault = loaded.fault()) state.SkipWithError(fault);
}
BENCHMARK(BM_Meridiano)->Unit(benchmark::kMicrosecond);

void BM_MeridianoOnScreen(benchmark::State& state) {
    bench::application();
    LoadedWindow loaded;
    if (const char* fault = loaded.fault()) {
        state.SkipWithError(fault);
        return;
    }
    for (auto _ : state) {
        loaded.nextMinute();
        loaded.window().Meridiano();
        QCoreApplication::processEvents();
    }
    if (const char* fault = loaded.fault()) state.SkipWithError(fault);
}
BENCHMARK(BM_MeridianoOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::runBenchmarks(argc, argv);
}
