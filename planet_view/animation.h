#pragma once
// The animation "Animazione": from the boxes' instant, frames 1/72 of a
// System II rotation apart (5 degrees of central meridian, 8.273294495
// minutes), each drawn in the planet view and the satellite window and shown
// at once, until something worth seeing happens. The frame loop, the pause
// between frames and the stop rule live here; each frame's drawing is the
// main window's own work (the steps `Meridiano` runs too), asked for through
// `AnimationSteps` in a fixed order.

#include <QColor>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "ephemeris/central_meridian.h"
#include "instant/instant.h"
#include "texts/animation_texts.h"

class QWidget;

namespace tavrel::planet {

/// A length of time in microseconds, fractions kept (1000000 / 37 is
/// 27027.03 microseconds).
using Microseconds = std::chrono::duration<double, std::micro>;

/// The pause between two frames of the animation, given its length.
using FramePause = std::function<void(Microseconds)>;

/// At most 5222 frames (30 days and 3 minutes of the sky).
inline constexpr int kMaxFrames = 5222;
/// One frame: 5 degrees of System II central meridian, and 0.005745343 days
/// of the fractional UT day (the instant's course, instant/instant.h).
inline constexpr double kFrameDegrees = instant::kFrameDegrees;
inline constexpr double kFrameDays = instant::kFrameDays;

/// The twelve outputs of `Ombre`, picture units (S = 126), satellites in the
/// order Io, Europa, Ganymede, Callisto.
struct OmbreOutputs {
    std::array<double, 4> Xs{};  ///< shadows' offsets across the disk, sin(u - psi) r
    std::array<double, 4> u{};   ///< orbit angles after correction, degrees [0, 360)
    std::array<double, 4> Ys{};  ///< shadows' offsets up the disk (the satellites' own Y)
};

/// The ticks the stop rule reads.
struct StopTicks {
    std::array<bool, 4> satellites{};  ///< the boxes IO, Europa, Ganimede, Callisto
    bool spot = false;                 ///< the box "Orvenna"
};

/// What the stop rule reads of one frame.
struct FrameState {
    OmbreOutputs satellites;  ///< the frame's `Ombre`
    StopTicks ticks;
    double theta = 0;  ///< the spot's angle, degrees (90 on the central meridian)
};

/// Why a frame ends the run.
struct FrameStop {
    enum class Cause { Shadow, Spot };
    Cause cause = Cause::Spot;
    /// Whose shadow, 0 Io ... 3 Callisto (0 for the spot).
    std::size_t satellite = 0;
    bool operator==(const FrameStop&) const = default;
};

/// Why a run ended (its line's text: texts/animation_texts.h).
using RunEnd = texts::AnimationEnd;

/// The stop rule of one frame, the first that holds in this order: a ticked
/// satellite's shadow in the band across the middle of the disk with the
/// satellite on the first pass of the near half (0 <= u < 90), Io to
/// Callisto; the same on the second pass (270 < u <= 360); then, with
/// "Orvenna" ticked, the spot within 2.5 degrees of the central meridian.
/// No stop: std::nullopt (a NaN value stops nothing).
std::optional<FrameStop> frameStop(const FrameState& frame);

/// What the start of a run has read, for all its frames.
struct AnimationStart {
    QColor spotColour;         ///< "Colore.txt", read once for the run
    instant::Instant instant;  ///< the boxes' instant, read once
    instant::Sky sky;          ///< its sky: the horizon the first frame shows
};

/// The main window's work that the animation runs, each step as `Meridiano`
/// runs it.
class AnimationSteps {
  public:
    /// Before the first frame: the stop flag cleared, the border on, the
    /// settings files read once for the run, the satellites' captions back
    /// to red, the planet view's scale, the diameter, and the boxes' instant
    /// with its sky.
    virtual AnimationStart startRun() = 0;
    /// The satellite window announced an eclipse during the previous frame.
    virtual bool eclipseAnnounced() const = 0;
    /// The reference offset the frame at `jdUT` (Julian Day, Universal
    /// Time) is shown in: the start's `startFuso`, unless the reference is
    /// a clock whose offset changes (the local clock's daylight saving).
    virtual float frameFuso(double jdUT, float startFuso) {
        (void)jdUT;
        return startFuso;
    }
    /// The main window is being closed.
    virtual bool closing() const = 0;
    /// Tells the user that a frame's year lies beyond those computed.
    virtual void tellYearOutOfRange() = 0;
    /// Both drawings cleared.
    virtual void clearDrawings() = 0;
    /// Rising, culmination, setting and altitude of a sky's horizon day.
    virtual void Transito(const instant::Sky& sky) = 0;
    /// `MC` := the central meridian CM; where the spot of longitude L lies.
    virtual eph::SpotGeometry showCentralMeridian(double CM, double L) = 0;
    /// The five boxes written in normal form; the numbers they read back.
    virtual instant::DateTime TEMPOM(const eph::DateTimeBoxes& boxes) = 0;
    /// The spot's longitude of an instant shown (the drift's for its date).
    virtual void showSpotLongitude(const instant::Instant& shown) = 0;
    /// Twilight and the satellite diagram of an instant; the sky colour.
    virtual QColor twilightAndDiagram(const instant::Instant& at, const instant::Sky& sky) = 0;
    virtual void markSpotOnStrip(const eph::SpotGeometry& spot, const QColor& colour) = 0;
    virtual void paintSkyAndGrid(const QColor& sky) = 0;
    virtual void drawSpotOnDisk(const eph::SpotGeometry& spot, const QColor& colour) = 0;
    /// Satellites and shadows of a sky on the disk.
    virtual OmbreOutputs Ombre(const instant::Sky& sky) = 0;
    /// The ticks the stop rule reads, as they stand.
    virtual StopTicks stopTicks() const = 0;
    /// The stop shown: a stopping satellite's caption turns (0,0,250).
    virtual void showStop(const FrameStop& stop) = 0;
    /// The pause after a frame, microseconds (and `Massimo` written).
    virtual double Intervallo() = 0;

  protected:
    ~AnimationSteps() = default;
};

/// The frames of a run, one after the other. While a run lasts, the
/// program's windows show the wait cursor and take no input
/// (ui::InputBlock) but Esc and a click on the animation's own button, which
/// end the run after the frame shown; the cursor and the input come back
/// however it ends, an exception included. A run started while one runs is
/// ignored.
///
/// The frames are driven by a single-shot timer: each frame is drawn, the
/// window thread goes back to its event loop (which repaints what the
/// frame changed and answers the window system), and the timer brings the
/// next frame after `Intervallo`'s length. With a pause given (the tests'
/// and the benchmarks' double), the frames are stepped back to back inside
/// run() instead, the pause called in place of each wait and of the event
/// loop's turn (the double repaints when it wants the frames shown): the
/// same frames, the same stops.
class Animation {
  public:
    /// `steps` and `mainWindow` must outlive the animation. `pause` empty:
    /// the timer's wait of each pause's length; otherwise the function is
    /// called with the length and the next frame follows at once.
    Animation(AnimationSteps& steps, const QWidget& mainWindow, FramePause pause);
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// The button that starts a run ("Animazione"): a click on it while the
    /// run lasts ends the run. `button` must outlive the animation.
    void stopOnClickOf(const QWidget& button);
    /// Called when a run has ended, however it ended (not when the
    /// animation is destroyed during a run), with why it ended (an
    /// exception out of a frame: User).
    void whenEnded(std::function<void(const RunEnd&)> ended);

    /// Starts a run from the boxes' instant: for n = 1 to 5222, each frame
    ///  1. ends the run when an eclipse was announced during the previous
    ///     frame, the main window is being closed, or the user pressed Esc
    ///     or clicked the animation's button (the pause ends at once then);
    ///     it ends the run too, the user told and the previous frame left
    ///     shown, when the frame's instant lies beyond the years computed;
    ///  2. clears both drawings;
    ///  3. shows the horizon of the previous frame's instant;
    ///  4. steps the instant's course: CM by 5 degrees (less 360 above 360)
    ///     and the fractional UT day by 0.005745343 days;
    ///  5. writes `MC` and finds the spot (of the drift's longitude for the
    ///     frame's date, with a measured position);
    ///  6. writes the boxes for frame n, which give the frame's instant, and
    ///     the spot's longitude of that instant;
    ///  7. twilight and the satellite diagram of that instant;
    ///  8. the spot's mark on the strip; 9. the sky and the grid; 10. the
    ///     spot;
    ///  11. satellites and shadows;
    ///  12. stops at once, the frame shown, when the stop rule holds;
    ///  13. otherwise the frame is shown and the next follows after
    ///      `Intervallo`'s length.
    /// The boxes keep the last frame's instant. With the timer, run()
    /// returns once the first frame is scheduled.
    void run();
    bool running() const { return run_ != nullptr; }
    /// The pause under way ends now: the next frame comes at once, and ends
    /// the run when its reason holds (the main window closing).
    void endPause();

  private:
    struct Run;
    /// One frame; whether the run goes on, and after how long
    /// (microseconds).
    std::optional<double> frame();
    /// The timer's frame: the next one scheduled, or the run ended.
    void timedFrame();
    /// The input, the cursor and the stop keys back; `whenEnded` told.
    void end();

    AnimationSteps& steps_;
    const QWidget& mainWindow_;
    const QWidget* stopButton_ = nullptr;
    FramePause pause_;
    std::function<void(const RunEnd&)> ended_;
    /// The next frame's timer (the timer-driven runs).
    QTimer timer_;
    /// The run under way, none between runs.
    std::unique_ptr<Run> run_;
    /// The user asked the run to end.
    bool stopAsked_ = false;
};

}  // namespace tavrel::planet
