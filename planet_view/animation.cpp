#include "planet_view/animation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "ephemeris/phenomena.h"
#include "ephemeris/year_range.h"
#include "runtime_surface/input_block.h"

namespace tavrel::planet {

namespace {

/// While it lives, Esc anywhere in the program and a click on `button` ask
/// the run to end, and are eaten; everything else is left to the block of
/// input. Installed after the block, it sees the events first.
class StopRequests final : public QObject {
  public:
    /// `asked` is set, and `onAsked` called, at each request.
    StopRequests(const QWidget* button, bool& asked, std::function<void()> onAsked)
        : button_(button), asked_(asked), onAsked_(std::move(onAsked)) {
        asked_ = false;
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    }
    ~StopRequests() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    }
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
                ask();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<const QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton || !onButton(watched, *mouse)) return false;
                if (event->type() == QEvent::MouseButtonRelease) ask();
                return true;
            }
            default:
                return false;
        }
    }

  private:
    void ask() {
        asked_ = true;
        if (onAsked_) onAsked_();
    }
    /// Whether a mouse event is on the button: sent to it, or to its window
    /// at a point over it.
    bool onButton(const QObject* watched, const QMouseEvent& mouse) const {
        if (button_ == nullptr) return false;
        if (watched == button_) return true;
        if (qobject_cast<const QWindow*>(watched) == nullptr) return false;
        return QApplication::widgetAt(mouse.globalPosition().toPoint()) == button_;
    }

    const QWidget* button_;
    bool& asked_;
    std::function<void()> onAsked_;
};

}  // namespace

std::optional<FrameStop> frameStop(const FrameState& frame) {
    // A shadow in the band, the satellite on the near half: the first pass
    // (0 <= u < 90) for the four satellites, then the second (270 < u <= 360).
    using NearHalfPass = bool (*)(double);
    for (const NearHalfPass onPass : {&eph::onNearHalfFirst, &eph::onNearHalfSecond}) {
        for (std::size_t i = 0; i < frame.ticks.satellites.size(); ++i) {
            if (frame.ticks.satellites[i] && onPass(frame.satellites.u[i]) &&
                eph::shadowInStopBand(frame.satellites.Xs[i], frame.satellites.Ys[i],
                                      eph::kShadowStopHalfWidth[i])) {
                return FrameStop{FrameStop::Cause::Shadow, i};
            }
        }
    }
    // The spot near the central meridian.
    if (frame.ticks.spot && eph::spotNearMeridian(frame.theta)) {
        return FrameStop{FrameStop::Cause::Spot, 0};
    }
    return std::nullopt;
}

/// What a run holds from its start to its end.
struct Animation::Run {
    /// The wait cursor and no input until the end, then the stop keys, which
    /// see the events first.
    ui::InputBlock noInput;
    StopRequests stopKeys;
    AnimationStart start;
    instant::Course course;
    /// The sky of the frame shown: its horizon is shown at the start of the
    /// next frame, as the boxes still show its instant then.
    instant::Sky shown;
    int frames = 0;
    /// Why the run ends, set by the frame that ends it.
    RunEnd end;

    Run(const QWidget& mainWindow, const QWidget* button, bool& asked,
        std::function<void()> onAsked)
        : noInput(&mainWindow), stopKeys(button, asked, std::move(onAsked)) {}
};

Animation::Animation(AnimationSteps& steps, const QWidget& mainWindow, FramePause pause)
    : steps_(steps), mainWindow_(mainWindow), pause_(std::move(pause)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { timedFrame(); });
}

Animation::~Animation() {
    // Destroyed during a run (the program ending): the input and the cursor
    // come back with the run, nobody is told.
    timer_.stop();
}

void Animation::stopOnClickOf(const QWidget& button) {
    stopButton_ = &button;
}

void Animation::whenEnded(std::function<void(const RunEnd&)> ended) {
    ended_ = std::move(ended);
}

void Animation::run() {
    if (running()) return;
    // A request ends the pause at once: the next frame, which ends the run,
    // comes now.
    run_ = std::make_unique<Run>(mainWindow_, stopButton_, stopAsked_, [this] { endPause(); });
    try {
        // The window's start of a run (the stop flag cleared first).
        run_->start = steps_.startRun();
        run_->course = instant::courseFrom(run_->start.instant, run_->start.sky.centralMeridian);
        run_->shown = run_->start.sky;
        if (!pause_) {
            timer_.start(0);
            return;
        }
        // Stepped: the frames back to back, the pause given in place of the
        // waits.
        while (const std::optional<double> pause = frame()) {
            if (std::isfinite(*pause) && *pause > 0) pause_(Microseconds(*pause));
        }
    } catch (...) {
        end();
        throw;
    }
    end();
}

void Animation::endPause() {
    if (timer_.isActive()) timer_.start(0);
}

void Animation::timedFrame() {
    if (!running()) return;
    std::optional<double> pause;
    try {
        pause = frame();
    } catch (...) {
        end();
        throw;
    }
    if (!pause) {
        end();
        return;
    }
    // The frame is shown when the event loop repaints; the next comes after
    // the pause, to the millisecond.
    const double ms = std::isfinite(*pause) && *pause > 0 ? std::round(*pause / 1000) : 0;
    timer_.start(std::chrono::milliseconds(static_cast<std::int64_t>(ms)));
}

std::optional<double> Animation::frame() {
    Run& r = *run_;
    // The frame's offset: the local clock's may change during the run.
    const eph::GiornoJ2000& startJD = r.start.sky.centralMeridian.jd;
    const float fuso =
        steps_.frameFuso(startJD.J + startJD.F + (r.course.Dd + instant::kFrameDays - startJD.Dd),
                         r.start.instant.fuso);
    // Past the last frame; an eclipse announced during the previous frame,
    // the main window being closed, the user's Esc or click.
    if (r.frames >= kMaxFrames || steps_.eclipseAnnounced() || steps_.closing() || stopAsked_) {
        using Cause = RunEnd::Cause;
        r.end.cause = steps_.closing()            ? Cause::Closing
                      : stopAsked_                ? Cause::User
                      : steps_.eclipseAnnounced() ? Cause::Eclipse
                                                  : Cause::LastFrame;
        return std::nullopt;
    }

    // The frame's instant: the start plus n steps of 8.273294495 minutes.
    // Beyond the years computed the previous frame stays shown.
    instant::Course next = r.course;
    const eph::DateTimeBoxes boxes = instant::advance(next, fuso);
    if (!eph::yearInRange(boxes.anno)) {
        steps_.tellYearOutOfRange();
        r.end.cause = RunEnd::Cause::OutOfYears;
        return std::nullopt;
    }
    r.course = next;
    ++r.frames;

    // Clear both drawings (the frame is shown once drawn).
    steps_.clearDrawings();

    // Rising, culmination, setting and altitude, for the previous frame's
    // date and time, still in the boxes.
    steps_.Transito(r.shown);

    // `MC` and the spot's place, from the stepped central meridian.
    // With a measured position, the spot's longitude is the drift's for
    // the frame's date.
    const eph::SpotGeometry spot = steps_.showCentralMeridian(
        r.course.CM,
        instant::spotLongitudeOn(r.start.instant, boxes.giorno, boxes.mese, boxes.anno));

    // The boxes, the instant they show and its spot's longitude.
    instant::Instant at = r.start.instant;
    at.fuso = fuso;
    at.boxes = steps_.TEMPOM(boxes);
    steps_.showSpotLongitude(at);
    r.shown = instant::skyOf(at);

    // Twilight and the satellite diagram for the new instant.
    const QColor coloreCielo = steps_.twilightAndDiagram(at, r.shown);

    // The spot's mark on the strip, sky and grid, the spot.
    steps_.markSpotOnStrip(spot, r.start.spotColour);
    steps_.paintSkyAndGrid(coloreCielo);
    steps_.drawSpotOnDisk(spot, r.start.spotColour);

    // Satellites and shadows.
    const OmbreOutputs ombre = steps_.Ombre(r.shown);

    // A shadow crossing the middle of the disk, or the spot on the central
    // meridian: the frame is shown and the run ends.
    if (const std::optional<FrameStop> stop =
            frameStop(FrameState{ombre, steps_.stopTicks(), spot.theta})) {
        steps_.showStop(*stop);
        r.end.cause =
            stop->cause == FrameStop::Cause::Shadow ? RunEnd::Cause::Shadow : RunEnd::Cause::Spot;
        r.end.satellite = stop->satellite;
        return std::nullopt;
    }

    // The pause (and `Massimo` written).
    const double v = steps_.Intervallo();
    if (steps_.closing() || stopAsked_) {
        r.end.cause = steps_.closing() ? RunEnd::Cause::Closing : RunEnd::Cause::User;
        return std::nullopt;
    }
    return v;
}

void Animation::end() {
    timer_.stop();
    RunEnd why = run_ ? run_->end : RunEnd{};
    if (run_) why.frames = run_->frames;
    // The wait cursor goes and input comes back with the run.
    run_.reset();
    if (ended_) ended_(why);
}

}  // namespace tavrel::planet
