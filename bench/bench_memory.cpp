// The program's memory: the peak resident size after the start (splash
// window, main window, first `Meridiano`, satellite window) and after 5222
// animation frames with no pause, and the growth of the resident size from
// frame 100 to frame 5222 and over the second half of the run (frame 2611 to
// 5222). The toolkit fills its caches (glyphs, text layouts) during the first
// few hundred frames, so the first figure holds that one-time growth; the
// second is zero when a frame leaves nothing behind.
//
// Every frame does the whole work: the default ticks draw the spot, the
// satellites, their shadows, the sky and the satellite diagram. An animation
// stops by itself at a shadow on the middle of the disk, the spot on the
// central meridian or an eclipse, which a month holds many of, so the
// animation is started again from where it stopped until 5222 frames have
// been drawn, and told to end after the 5222nd (the stop flag the satellite
// window sets). A frame is counted when it writes its central meridian into
// `MC`, which every frame does once and with a new value.
//
// The figures are those of this process, which runs nothing else: the
// benchmark library's own share is a few hundred kilobytes. Counters in
// bytes; the benchmark runs once.
//
// BM_Reference_MinimalWindowMemory is the reference: the peak resident size
// of this program run again, a fresh process, with --minimal-window, which
// shows the smallest Qt Widgets window that lays out a text on the same
// platform and ends, in its counter peak_bytes.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <cstring>
#include <optional>

#include "bench/fresh_process.h"
#include "bench/window_fixture.h"
#include "planet_view/orvenna.h"

namespace {

using namespace tavrel;

constexpr int kFrames = 5222;
constexpr int kSettledFrame = 100;
constexpr int kHalfFrame = kFrames / 2;
constexpr char kMinimalWindow[] = "--minimal-window";

/// A line "Name:   1234 kB" of /proc/self/status in bytes, or nothing where
/// the system has no such file or line.
std::optional<double> statusBytes(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith(prefix)) continue;
        const QList<QByteArray> parts = line.mid(prefix.size()).simplified().split(' ');
        bool ok = false;
        const double kilobytes = parts.value(0).toDouble(&ok);
        if (ok && parts.value(1) == "kB") return kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<double> peakResident() {
    return statusBytes("VmHWM");
}
std::optional<double> resident() {
    return statusBytes("VmRSS");
}

/// The child of BM_Reference_MinimalWindowMemory: the reference window shown
/// and drawn, then the process's peak resident size in bytes.
int runMinimalWindow() {
    bench::application();
    bench::MinimalWindow window;
    QCoreApplication::processEvents();
    const std::optional<double> peak = peakResident();
    if (!peak) return 1;
    bench::report({QByteArray::number(*peak, 'f', 0)});
    return 0;
}

void BM_Reference_MinimalWindowMemory(benchmark::State& state) {
    bench::application();
    for (auto _ : state) {
        const auto words = bench::runFresh({QString::fromLatin1(kMinimalWindow)},
                                           QProcessEnvironment::systemEnvironment());
        if (!words) {
            state.SkipWithError("the minimal window did not report its memory");
            return;
        }
        state.counters["peak_bytes"] = words->front().toDouble();
    }
}
/// The resident sizes the animation leaves: at kSettledFrame, at kHalfFrame
/// and after the last frame, with the frames drawn.
struct RunResidents {
    std::optional<double> settled, half, last;
    int frames = 0;
};

/// Runs the animation, starting it again where it stops, until kFrames
/// frames are drawn (each frame writes `mc`), reading the resident size on
/// the way.
RunResidents animateAllFrames(planet::Orvenna& window, QLineEdit* mc) {
    RunResidents run;
    bool animating = false;
    const QMetaObject::Connection counting = QObject::connect(mc, &QLineEdit::textChanged, mc, [&] {
        if (!animating) return;
        ++run.frames;
        if (run.frames == kSettledFrame) run.settled = resident();
        if (run.frames == kHalfFrame) run.half = resident();
        if (run.frames == kFrames) window.setEclisse(1);  // ends the run after this frame
    });
    // Each run draws at least one frame, so this ends.
    while (run.frames < kFrames) {
        animating = true;
        window.MeridianoA();
        animating = false;
    }
    QObject::disconnect(counting);  // the counts live in this call
    run.last = resident();
    return run;
}

void BM_Memory(benchmark::State& state) {
    bench::application();
    startup::setUpApplication();
    for (auto _ : state) {
        bench::ProgramStart program([](planet::Microseconds) {});
        program.start();
        QCoreApplication::processEvents();
        const std::optional<double> afterStart = peakResident();
        if (program.fault() != nullptr || !afterStart) {
            state.SkipWithError(program.fault() ? program.fault() : "no /proc/self/status");
            return;
        }
        planet::Orvenna& window = *program.orvenna();
        auto* mc = window.findChild<QLineEdit*>(QStringLiteral("MC"));
        if (mc == nullptr) {
            state.SkipWithError("no box MC");
            return;
        }

        const RunResidents run = animateAllFrames(window, mc);
        const std::optional<double> afterRun = peakResident();
        if (!run.settled || !run.half || !run.last || !afterRun) {
            state.SkipWithError("the resident size could not be read");
            return;
        }
        state.counters["peak_after_start_bytes"] = *afterStart;
        state.counters["peak_after_run_bytes"] = *afterRun;
        state.counters["growth_bytes"] = *run.last - *run.settled;
        state.counters["late_growth_bytes"] = *run.last - *run.half;
        state.counters["frames"] = run.frames;
    }
}
BENCHMARK(BM_Memory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
// After the program's own figures, which are those of this process alone.
BENCHMARK(BM_Reference_MinimalWindowMemory)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kMinimalWindow) == 0) bench::endFresh(runMinimalWindow());
    return bench::runBenchmarks(argc, argv);
}
