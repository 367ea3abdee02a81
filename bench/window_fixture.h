#pragma once
// What the window benchmarks share: the one application on the offscreen
// platform and the programs' main, the settings files of an evening at the eyepiece in Rome in a
// temporary folder, a clock fixed at that evening, message and printer
// services that show nothing, so that a benchmark never waits for a user,
// and the program's start as main() wires it.
//
// A benchmark that met a settings fault would time the wrong work: the
// message sink counts the messages, and the benchmarks end in an error when
// one was given.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTime>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "planet_view/orvenna.h"
#include "runtime_surface/message_sink.h"
#include "settings/settings_files.h"
#include "startup/config_store.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "startup/program.h"
#include "tests/support/doubles.h"

namespace tavrel::bench {

namespace detail {
inline std::unique_ptr<QApplication>& applicationSlot() {
    static std::unique_ptr<QApplication> app;
    return app;
}
}  // namespace detail

/// The application of the benchmark program, created on first use; the
/// offscreen platform unless the environment names another. It lives until
/// runBenchmarks() ends, not until the program's exit, when the toolkit's
/// own statics are gone (the pointing device that shown windows create would
/// outlive it otherwise).
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "tavrel_bench";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication>& app = detail::applicationSlot();
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        }
        app = std::make_unique<QApplication>(argc, argv);
    }
    return *app;
}

/// The main of a window benchmark program: the benchmarks the command line
/// selects, then `beforeTheEnd` (what must go while the application lives),
/// then the application.
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& beforeTheEnd = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeTheEnd) beforeTheEnd();
    detail::applicationSlot().reset();
    return 0;
}

/// 26 September 2022, 21:00 summer time: Jupiter at opposition, high in the
/// south-east of Rome, the Sun well below the horizon.
inline QDateTime eveningInRome() {
    return test::inRome(QDate(2022, 9, 26), QTime(21, 0, 0));
}

/// The clock of the tests; the benchmarks fix it at eveningInRome().
using test::FixedClock;

/// Counts the messages instead of showing them.
class CountingSink final : public ui::MessageSink {
  public:
    int count = 0;
    void warn(QWidget*, const QString&, const QString&) override { ++count; }
};

/// Every print is cancelled: the benchmarks do not print.
using test::NoPrinters;

/// A temporary settings folder holding the three files: the spot at 20° of
/// System II, Rome (12°30' E, 41°54' N), Delta T 69 s, a red spot, summer
/// time chosen last.
class SettingsFixture {
  public:
    SettingsFixture() : folder_(QDir(dir_.path())) {
        write(QString::fromLatin1(settings::kImpostazioniName), "20,12,30,41,54,69\r\n");
        write(QString::fromLatin1(settings::kColoreName), "255,0,0,1\r\n");
        write(QString::fromLatin1(settings::kSceltaOraName), "1\r\n");
    }

    /// False when the folder or one of its files could not be made.
    bool ok() const { return ok_; }
    settings::SettingsFolder& folder() { return folder_; }

  private:
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        ok_ = ok_ && dir_.isValid() && file.open(QIODevice::WriteOnly) &&
              file.write(bytes) == bytes.size();
    }

    QTemporaryDir dir_;
    settings::SettingsFolder folder_;
    bool ok_ = true;
};

/// The program's start with the benchmarks' services: the main-window
/// factory, then the splash window and its load, which creates and loads the
/// main window (its first `Meridiano` opens the satellite window) and shows
/// it. The windows live as long as the object.
class ProgramStart {
  public:
    /// `pause`: the animation's pause between frames (empty: a real wait).
    explicit ProgramStart(planet::FramePause pause = {}) : pause_(std::move(pause)) {}

    /// From constructing the splash window to the end of its load, seconds.
    /// Runs once.
    double start() {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point begin = Clock::now();
        factory_.emplace(
            planet::OrvennaServices{&settings_.folder(), &clock_, &messages_, &printers_, pause_},
            startup::InformazioniServices{store_.get(), &launcher_, &messages_});
        splash_.emplace([this] { return factory_->showOrvenna(); });
        splash_->load();
        const Clock::time_point end = Clock::now();
        splash_->show();
        return std::chrono::duration<double>(end - begin).count();
    }

    /// Why the start is not the one to measure, or nullptr: the settings
    /// files could not be written, the main window or the satellite window
    /// is missing, or a fault was reported.
    const char* fault() const {
        if (!settings_.ok()) return "the settings files could not be written";
        const planet::Orvenna* window = orvenna();
        if (window == nullptr) return "no main window";
        if (window->satelliteWindow() == nullptr) return "no satellite window";
        if (messages_.count != 0) return "the program reported a fault";
        return nullptr;
    }

    /// The main window, or nullptr before start().
    planet::Orvenna* orvenna() const { return factory_ ? factory_->orvenna() : nullptr; }

  private:
    planet::FramePause pause_;
    SettingsFixture settings_;
    FixedClock clock_{eveningInRome()};
    CountingSink messages_;
    NoPrinters printers_;
    std::unique_ptr<startup::ConfigurationStore> store_ = startup::systemConfigurationStore();
    startup::ProcessLauncher launcher_;
    // The splash goes before the factory, which deletes the main window.
    std::optional<startup::MainWindowFactory> factory_;
    std::optional<startup::frmSplash> splash_;
};

}  // namespace tavrel::bench
