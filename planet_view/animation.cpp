#include "planet_view/animation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <thread>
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
    StopRequests(const QWidget* button, bool& asked) : button_(button), asked_(asked) {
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
                asked_ = true;
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<const QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton || !onButton(watched, *mouse)) return false;
                if (event->type() == QEvent::MouseButtonRelease) asked_ = true;
                return true;
            }
            default:
                return false;
        }
    }

  private:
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
};

/// Marks the animation as running for as long as it lives.
class RunMark {
  public:
    explicit RunMark(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunMark() { flag_ = false; }
    RunMark(const RunMark&) = delete;
    RunMark& operator=(const RunMark&) = delete;

  private:
    bool& flag_;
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

Animation::Animation(AnimationSteps& steps, const QWidget& mainWindow, FramePause pause)
    : steps_(steps), mainWindow_(mainWindow), pause_(std::move(pause)) {}

void Animation::stopOnClickOf(const QWidget& button) {
    stopButton_ = &button;
}

void Animation::run() {
    if (running_) return;
    const RunMark running(running_);

    // Before the loop: the wait cursor and no input until the end, then the
    // window's start of a run (the stop flag cleared first).
    const ui::InputBlock noInput(&mainWindow_);
    const StopRequests stopKeys(stopButton_, stopAsked_);
    const AnimationStart start = steps_.startRun();
    const float fuso = start.instant.fuso;
    instant::Course course = instant::courseFrom(start.instant, start.sky.centralMeridian);
    // The sky of the frame shown: its horizon is shown at the start of the
    // next frame, as the boxes still show its instant then.
    instant::Sky shown = start.sky;

    for (int n = 1; n <= kMaxFrames; ++n) {
        // An eclipse announced during the previous frame ends the run; so do
        // the main window being closed and the user's Esc or click.
        if (steps_.eclipseAnnounced() || steps_.closing() || stopAsked_) break;

        // The frame's instant: the start plus n steps of 8.273294495
        // minutes. Beyond the years computed the previous frame stays shown.
        instant::Course next = course;
        const eph::DateTimeBoxes boxes = instant::advance(next, fuso);
        if (!eph::yearInRange(boxes.anno)) {
            steps_.tellYearOutOfRange();
            break;
        }
        course = next;

        // Clear both drawings (the frame is shown once drawn, below).
        steps_.clearDrawings();

        // Rising, culmination, setting and altitude, for the previous
        // frame's date and time, still in the boxes.
        steps_.Transito(shown);

        // `MC` and the spot's place, from the stepped central meridian.
        const eph::SpotGeometry spot =
            steps_.showCentralMeridian(course.CM, start.instant.spotLongitude);

        // The boxes, and the instant they show.
        const instant::Instant frame{steps_.TEMPOM(boxes), fuso, start.instant.site,
                                     start.instant.deltaT, start.instant.spotLongitude};
        shown = instant::skyOf(frame);

        // Twilight and the satellite diagram for the new instant.
        const QColor coloreCielo = steps_.twilightAndDiagram(frame, shown);

        // The spot's mark on the strip, sky and grid, the spot.
        steps_.markSpotOnStrip(spot, start.spotColour);
        steps_.paintSkyAndGrid(coloreCielo);
        steps_.drawSpotOnDisk(spot, start.spotColour);

        // Satellites and shadows.
        const OmbreOutputs ombre = steps_.Ombre(shown);

        // A shadow crossing the middle of the disk, or the spot on the
        // central meridian: the frame is shown and the run ends.
        if (const std::optional<FrameStop> stop =
                frameStop(FrameState{ombre, steps_.stopTicks(), spot.theta})) {
            steps_.showStop(*stop);
            showFrame();
            break;
        }

        // The pause.
        const double v = steps_.Intervallo();
        showFrame();
        if (steps_.closing() || stopAsked_) break;
        pauseFrame(v);
    }
    // The wait cursor goes and input comes back with `noInput`.
}

void Animation::showFrame() {
    // Everything the frame changed (the planet view, the boxes, the captions
    // and the satellite window) was marked for repainting as it was drawn:
    // the pending paints are done now, each widget once, and the window
    // system's exposures and pings answered. Input is eaten by the block.
    QCoreApplication::processEvents();
}

void Animation::pauseFrame(double microseconds) {
    if (!std::isfinite(microseconds) || microseconds <= 0) return;
    const Microseconds length(microseconds);
    if (pause_) {
        pause_(length);
    } else {
        waitHandlingEvents(length);
    }
}

void Animation::waitHandlingEvents(Microseconds length) {
    using Clock = std::chrono::steady_clock;
    // Short sleeps between which the window system's events are handled:
    // the wait costs no processor time and repaints and pings are served
    // within a few milliseconds.
    constexpr Clock::duration kSlice = std::chrono::milliseconds(4);
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
    while (!steps_.closing() && !stopAsked_) {
        QCoreApplication::processEvents();
        const Clock::time_point now = Clock::now();
        if (now >= end) break;
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, kSlice));
    }
}

}  // namespace tavrel::planet
