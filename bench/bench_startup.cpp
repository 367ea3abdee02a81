// The start as the user sees it: from the moment the program is started to
// its main window mapped and drawn on a real X server, against the same start
// of the smallest Qt Widgets window that lays out a text.
//
// BM_StartToMainWindow starts this program again, a fresh process, with
// --start-once: the application as main() makes it, the splash window wired
// to the program's own main-window factory and its load, which creates the
// main window, runs its load (the scroll bar, "Imp.txt", "IOra.txt", "Tempo
// reale") and with it the first `Meridiano`, with the satellite window, and
// shows it; then the event loop until the main window's first exposure has
// been handled. The settings files are present. Its counter load_s is the
// part from constructing the splash window to the end of its load.
// BM_Reference_MinimalWindow is the reference: the same executable started
// the same way with --minimal-window, which shows a label and waits for it
// the same way. The fonts, the image decoding, the libraries and the X
// connection are paid as at a real start, by both.
//
// The X server is Xvfb, started by this program on a free display (no window
// manager); one untimed start of the label window comes before the first
// timed one, so that neither benchmark pays the server's first client.
// Everything runs on the processors this program may use, so that with
// scripts/bench.sh the server and the starts share its one processor.
//
// BM_StartToFirstViewWarm repeats the start from the splash window to the
// end of its load inside this one process, offscreen: what the start costs
// once the one-time work is done.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "bench/fresh_process.h"
#include "bench/window_fixture.h"
#include "startup/program.h"

namespace {

using namespace tavrel;
using bench::SteadyClock;

constexpr char kStartOnce[] = "--start-once";
constexpr char kMinimalWindow[] = "--minimal-window";
constexpr std::chrono::seconds kExposureTimeout{30};

/// A private X server for this program's starts, started on first use on a
/// free display and ended with the program.
class XServer {
  public:
    XServer() {
        // -displayfd: the server takes the first free display itself and
        // writes its number once it accepts connections.
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start();
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(10000)) {
            number += server_.readAllStandardOutput();
        }
        number = number.trimmed();
        if (!number.isEmpty()) display_ = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~XServer() {
        server_.terminate();
        if (!server_.waitForFinished(2000)) server_.kill();
        server_.waitForFinished(2000);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// The environment of a program shown on this server: the system's,
    /// with the xcb platform and the server's display; empty when the
    /// server did not start.
    std::optional<QProcessEnvironment> environment() const {
        if (display_.isEmpty()) return std::nullopt;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display_);
        return environment;
    }

  private:
    QProcess server_;
    QString display_;
};

std::unique_ptr<XServer>& serverSlot() {
    static std::unique_ptr<XServer> server;
    return server;
}

/// The server shared by the starts of this process; the first call starts
/// it and runs one untimed start of the reference window, so that neither
/// measured start pays the server's first client.
std::optional<QProcessEnvironment> onScreen() {
    std::unique_ptr<XServer>& server = serverSlot();
    if (!server) {
        server = std::make_unique<XServer>();
        if (const auto environment = server->environment()) {
            bench::runFresh({QString::fromLatin1(kMinimalWindow)}, *environment);
        }
    }
    return server->environment();
}

/// The seconds from the start of a fresh process run with `argument` to the
/// moment it reported its window exposed, and the words after that moment;
/// nothing when it failed.
std::optional<std::pair<double, QList<QByteArray>>> timedStart(const char* argument,
                                                               const QProcessEnvironment& screen) {
    SteadyClock::time_point started;
    const auto words = bench::runFresh({QString::fromLatin1(argument)}, screen, &started);
    if (!words) return std::nullopt;
    bool ok = false;
    const long long exposed = words->front().toLongLong(&ok);
    if (!ok) return std::nullopt;
    const double seconds = static_cast<double>(exposed - bench::steadyNanoseconds(started)) * 1e-9;
    return std::pair{seconds, words->mid(1)};
}

/// The child of BM_StartToMainWindow: the program's start, then the moment
/// its main window was first exposed and the seconds of the start from the
/// splash window to the end of its load.
int runStartOnce() {
    bench::application();
    startup::setUpApplication();
    bench::ProgramStart program;
    bench::FirstExposure exposure([&program]() -> QWidget* { return program.orvenna(); });
    const double load = program.start();
    const std::optional<SteadyClock::time_point> exposed = exposure.wait(kExposureTimeout);
    if (!exposed || program.fault() != nullptr) return 1;
    bench::report({QByteArray::number(bench::steadyNanoseconds(*exposed)),
                   QByteArray::number(load, 'g', 17)});
    return 0;
}

/// The child of BM_Reference_MinimalWindow: the reference window, then the
/// moment it was first exposed.
int runMinimalWindow() {
    bench::application();
    bench::MinimalWindow window;
    bench::FirstExposure exposure([&window]() -> QWidget* { return &window.widget(); });
    const std::optional<SteadyClock::time_point> exposed = exposure.wait(kExposureTimeout);
    if (!exposed) return 1;
    bench::report({QByteArray::number(bench::steadyNanoseconds(*exposed))});
    return 0;
}

/// Times one fresh start with `argument` on the X server in each iteration;
/// `report`, when given, is handed the words each start wrote after its
/// moment and says whether they are whole. False after an error, which
/// `failure` names.
bool timeStarts(benchmark::State& state, const char* argument, const char* failure,
                const std::function<bool(const QList<QByteArray>&)>& report = {}) {
    bench::application();
    const std::optional<QProcessEnvironment> screen = onScreen();
    if (!screen) {
        state.SkipWithError("Xvfb did not start: no X server to show the windows on");
        return false;
    }
    for (auto _ : state) {
        const auto start = timedStart(argument, *screen);
        if (!start || (report && !report(start->second))) {
            state.SkipWithError(failure);
            return false;
        }
        state.SetIterationTime(start->first);
    }
    return true;
}

void BM_Reference_MinimalWindow(benchmark::State& state) {
    timeStarts(state, kMinimalWindow, "the minimal window was not shown");
}
BENCHMARK(BM_Reference_MinimalWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_StartToMainWindow(benchmark::State& state) {
    double load = 0;
    const bool timed =
        timeStarts(state, kStartOnce, "the start did not reach a loaded main window on the screen",
                   [&load](const QList<QByteArray>& words) {
                       bool ok = false;
                       if (words.size() == 1) load += words.front().toDouble(&ok);
                       return ok;
                   });
    if (timed) {
        state.counters["load_s"] = benchmark::Counter(load, benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartToFirstViewWarm(benchmark::State& state) {
    bench::application();
    startup::setUpApplication();
    for (auto _ : state) {
        bench::ProgramStart program;
        const double seconds = program.start();
        QCoreApplication::processEvents();
        if (program.fault() != nullptr) {
            state.SkipWithError("the start did not reach a loaded main window");
            return;
        }
        state.SetIterationTime(seconds);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_StartToFirstViewWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kStartOnce) == 0) bench::endFresh(runStartOnce());
    if (argc == 2 && std::strcmp(argv[1], kMinimalWindow) == 0) bench::endFresh(runMinimalWindow());
    // The server ends while the application lives.
    return bench::runBenchmarks(argc, argv, [] { serverSlot().reset(); });
}
