// Start to first drawn view: from constructing the splash window, wired to
// the program's own main-window factory, to the end of the splash window's
// load, which creates the main window, runs its load (the scroll bar,
// "Imp.txt", "IOra.txt", "Tempo reale") and with it the first `Meridiano`,
// with the satellite window, and shows it. Offscreen, with the settings
// files present.
//
// BM_StartToFirstView is the start the user sees: every iteration is a fresh
// process (this program run with --start-once), so the fonts, the image
// decoding and the widgets' first layout are paid as at a real start. Its
// counter from_main_s adds what comes before the splash window in that
// process: the application object and the platform.
// BM_StartToFirstViewWarm repeats the start inside one process, which shows
// what the start costs once the one-time work is done.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "bench/window_fixture.h"
#include "startup/program.h"

namespace {

using namespace tavrel;
using Clock = std::chrono::steady_clock;

constexpr char kStartOnce[] = "--start-once";

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// One start as main() does it; its seconds, or nothing when it did not
/// reach a loaded main window with the satellite window, or reported a fault.
std::optional<double> startOnce() {
    bench::ProgramStart program;
    const double seconds = program.start();
    QCoreApplication::processEvents();
    if (program.fault() != nullptr) return std::nullopt;
    return seconds;
}

/// The child process: the application as main() makes it, one start, and
/// on standard output the start's seconds and the seconds since main().
int runStartOnce(Clock::time_point mainEntered) {
    bench::application();
    startup::setUpApplication();
    const std::optional<double> start = startOnce();
    if (!start) return 1;
    // QByteArray::number writes "." whatever the locale the application
    // object took from the environment, as toDouble() reads it back.
    const QByteArray line = QByteArray::number(*start, 'g', 17) + ' ' +
                            QByteArray::number(secondsBetween(mainEntered, Clock::now()), 'g', 17) +
                            '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    return 0;
}

void BM_StartToFirstView(benchmark::State& state) {
    bench::application();
    const QString program = QCoreApplication::applicationFilePath();
    double fromMain = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(program, QStringList{QString::fromLatin1(kStartOnce)});
        const bool finished = child.waitForFinished(60000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
            figures.size() != 2) {
            state.SkipWithError("the start did not reach a loaded main window");
            return;
        }
        state.SetIterationTime(figures[0].toDouble());
        fromMain += figures[1].toDouble();
    }
    state.counters["from_main_s"] =
        benchmark::Counter(fromMain, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstView)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartToFirstViewWarm(benchmark::State& state) {
    bench::application();
    startup::setUpApplication();
    for (auto _ : state) {
        const std::optional<double> start = startOnce();
        if (!start) {
            state.SkipWithError("the start did not reach a loaded main window");
            return;
        }
        state.SetIterationTime(*start);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_StartToFirstViewWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point mainEntered = Clock::now();
    if (argc == 2 && std::strcmp(argv[1], kStartOnce) == 0) return runStartOnce(mainEntered);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
