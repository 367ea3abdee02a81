// The animation "Animazione" (Orvenna::MeridianoA): its stops at a shadow in
// the middle of the disk, the spot on the central meridian and an eclipse,
// the boxes frame by frame, the pause of each frame, and the windows taking
// no input while it runs and taking it again however it ends. Settings in a
// temporary folder, a fixed clock, and an injected pause that records each
// frame's length (or the real pause, where its timing is measured).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/satellites.h"
#include "ephemeris/site.h"
#include "planet_view/animation.h"
#include "planet_view/orvenna.h"
#include "runtime_surface/drawing_surface.h"
#include "satellite_window/frm_satelliti.h"
#include "settings/settings_files.h"
#include "tests/ephemeris/imcce_january_2016.h"
#include "tests/support/orvenna_harness.h"
#include "texts/central_meridian_texts.h"
#include "texts/horizon_texts.h"

namespace tavrel::planet {
namespace {

/// Length of one frame in minutes: 1/72 of a System II rotation.
constexpr double kFrameMinutes = 8.273294495;

/// A civil instant (no time zone rules: Universal Time) from its parts.
QDateTime at(int day, int month, int year, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

/// The instant of frame `frames` from `start`: start + frames * 8.273294495
/// minutes, to the millisecond.
QDateTime frameInstant(const QDateTime& start, int frames) {
    return start.addMSecs(static_cast<qint64>(std::llround(frames * kFrameMinutes * 60000)));
}

/// The boxes after `frames` frames from `start`: the frame's instant with
/// the minutes rounded to the nearest (a time at 59.5 minutes or more shows
/// 59, the hour unchanged), as "D/M/Y H:M".
QString afterFrames(const QDateTime& start, int frames) {
    const QDateTime exact = frameInstant(start, frames);
    const double minuteOfHour =
        exact.time().minute() + exact.time().second() / 60.0 + exact.time().msec() / 60000.0;
    QDateTime shown = exact.addSecs(-exact.time().second()).addMSecs(-exact.time().msec());
    if (minuteOfHour >= 59.5) {
        shown = shown.addSecs(qint64{60} * (59 - shown.time().minute()));
    } else if (minuteOfHour - std::floor(minuteOfHour) > 0.5) {
        shown = shown.addSecs(60);
    }
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(shown.date().day())
        .arg(shown.date().month())
        .arg(shown.date().year())
        .arg(shown.time().hour())
        .arg(shown.time().minute());
}

/// The central meridian (System II, degrees, two decimals) from which the
/// animation starts at a Universal Time instant, Delta T 68 s.
double centralMeridianAt(const QDateTime& start) {
    const eph::GiornoJ2000 jd =
        eph::GiornoGiulianoJ2000(start.date().day(), start.date().month(), start.date().year(),
                                 start.time().hour(), start.time().minute(), -1.0F, 68);
    return eph::centralMeridian(jd.d, eph::jupiterPlace(jd.d));
}

/// The spot longitude that puts the spot at the angle theta (degrees, 90 on
/// the central meridian, falling 5 a frame) at the start.
double spotLongitudeFor(const QDateTime& start, double theta) {
    return centralMeridianAt(start) - 90 + theta;
}

/// The first whole minute from `from` whose central meridian is a whole
/// quarter of a degree: every frame's angle is then exact in binary, and a
/// stop on the window's very edge is tested as such.
QDateTime quarterDegreeStart(const QDateTime& from) {
    for (int minute = 0; minute < 600; ++minute) {
        QDateTime start = from.addSecs(qint64{60} * minute);
        if (std::fmod(centralMeridianAt(start) * 4, 1) == 0) return start;
    }
    ADD_FAILURE() << "no quarter-degree central meridian in ten hours";
    return from;
}

/// The published phenomenon of January 2016 named `name`
/// (imcce_january_2016.h); a failure when there is none.
const test::PublishedPhenomenon& published(const char* name) {
    for (const test::PublishedPhenomenon& p : test::kImcceJanuary2016) {
        if (std::string_view(p.name) == name) return p;
    }
    ADD_FAILURE() << "no published phenomenon " << name;
    return test::kImcceJanuary2016[0];
}

/// The middle of a published phenomenon, Universal Time.
QDateTime middleOf(const test::PublishedPhenomenon& p) {
    return at(static_cast<int>(p.day), 1, 2016, 0, 0)
        .addMSecs(static_cast<qint64>(std::llround(p.middle() * 60000)));
}

const QColor kRed(200, 0, 0);
const QColor kStopBlue(0, 0, 250);
const char* const kSatellites[] = {"IO", "Europa", "Ganimede", "Callisto"};

/// Minutes from a to b.
double minutesBetween(const QDateTime& a, const QDateTime& b) {
    return static_cast<double>(a.msecsTo(b)) / 60000.0;
}

class AnimationTest : public test::OrvennaWindowTest {
  protected:
    /// "Imp.txt" with the spot at `spotLongitude`, a site at 12°30' E,
    /// 45°0' N and Delta T 68 s.
    void writeSpotLongitude(double spotLongitude) {
        writeFile(QStringLiteral("Imp.txt"),
                  QByteArray::number(spotLongitude, 'g', 17) + ",12,30,45,0,68\r\n");
    }

    /// The window loaded, the spot red, in Universal Time (each run sets the
    /// spot's longitude); `realPause` keeps the program's own pause,
    /// otherwise every pause is recorded and returns at once.
    Orvenna& make(bool realPause = false) {
        writeSpotLongitude(0);
        writeFile(QStringLiteral("Colore.txt"), "255,0,0,1\r\n");
        writeFile(QStringLiteral("IOra.txt"), "0\r\n");
        OrvennaServices services{folder_.get(), &clock_, &sink_, &printers_};
        if (!realPause) {
            services.pause = [this](Microseconds length) {
                pauses_.push_back(length.count());
                if (atPause_) atPause_();
            };
        }
        window_ = std::make_unique<Orvenna>(services);
        window_->load();
        click("TU");
        pauses_.clear();
        return *window_;
    }

    /// The five boxes set to a civil date and time.
    void setStart(const QDateTime& start) {
        setText("Giorno", QString::number(start.date().day()));
        setText("Mese", QString::number(start.date().month()));
        setText("Anno", QString::number(start.date().year()));
        setText("Ore", QString::number(start.time().hour()));
        setText("Minuti", QString::number(start.time().minute()));
    }
    void tick(const char* name, bool on) { control<QCheckBox>(name)->setChecked(on); }
    /// The line under the buttons that tells why the last run stopped.
    QString stopLine() const { return control<QLabel>("Fermata")->text(); }
    QColor caption(const char* name) const {
        return control<QCheckBox>(name)->palette().color(QPalette::WindowText);
    }

    /// Only the spot can stop the run: the satellites' boxes and
    /// "Rivoluzione dei satelliti" unticked.
    void spotOnly() {
        for (const char* name : kSatellites) tick(name, false);
        tick("Rivoluzione", false);
    }
    /// Runs the animation from `start` with the spot at the angle `theta`
    /// there.
    void runFrom(const QDateTime& start, double theta) {
        writeSpotLongitude(spotLongitudeFor(start, theta));
        setStart(start);
        window_->MeridianoA();
    }
    /// Frames drawn by a run that stopped at a shadow or the spot: the
    /// stopping frame makes no pause.
    int framesOfAnImmediateStop() const { return static_cast<int>(pauses_.size()) + 1; }
    /// A mouse click (press and release) at the middle of a widget, as the
    /// window system delivers it.
    static void mouseClick(QWidget& widget) {
        const QPointF middle(widget.width() / 2.0, widget.height() / 2.0);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, middle, widget.mapToGlobal(middle), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&widget, &event);
        }
    }
    static const QCursor* overrideCursor() { return QGuiApplication::overrideCursor(); }

    test::NoPrinters printers_;
    std::vector<double> pauses_;
    std::function<void()> atPause_;
};

// ---------------------------------------------------------------------------
// The stop rule of one frame (frameStop), at published instants.

/// The frame state at `minutes` after 0h UT of a day of `month`/`year`, as
/// the planet view computes it (S = 126, De to 15 digits), the spot of
/// longitude `L` (degrees of System II) on it and Delta T 59 s.
FrameState frameAt(double day, double month, double year, double minutes, const StopTicks& ticks,
                   double L = 0) {
    const eph::JupiterForSatellites jup =
        eph::PosizioniJupiter(day, month, year, 0, minutes, -1.0F);
    const double de = eph::deUsedFifteenDigits(jup.De);
    const eph::SatelliteSet sat = eph::satellitesInDrawingUnits(jup, 126, de);
    const eph::ShadowSet shadows = eph::shadowOffsets(jup, sat, de);
    const eph::GiornoJ2000 jd = eph::GiornoGiulianoJ2000(day, month, year, 0, minutes, -1.0F, 59);
    const double CM = eph::foldCentralMeridian(eph::centralMeridian(jd.d, eph::jupiterPlace(jd.d)));
    return FrameState{OmbreOutputs{shadows.Xs, sat.u, shadows.Ys}, ticks,
                      eph::spotGeometry(CM, L).theta};
}

const StopTicks kSatellitesTicked{{true, true, true, true}, false};

TEST(StopRule, AShadowStopsAtThePublishedMiddleOfItsTransitAndNotAtItsEnds) {
    // Every shadow transit of the IMCCE's January 2016 list: at the middle of
    // the published interval the shadow is in the band across the middle of
    // the disk (the theory's band holds the published middle with 1.7 minutes
    // to spare at the least, Ganymede's); at the published ingress and egress
    // it is at the limb. With its satellite unticked it stops nothing.
    int transits = 0;
    for (const test::PublishedPhenomenon& p : test::kImcceJanuary2016) {
        if (p.kind != test::Phenomenon::ShadowTransit) continue;
        SCOPED_TRACE(p.name);
        ++transits;
        const std::optional<FrameStop> mid =
            frameStop(frameAt(p.day, 1, 2016, p.middle(), kSatellitesTicked));
        EXPECT_EQ(mid, (FrameStop{FrameStop::Cause::Shadow, p.satellite}));
        EXPECT_EQ(frameStop(frameAt(p.day, 1, 2016, p.start, kSatellitesTicked)), std::nullopt);
        EXPECT_EQ(frameStop(frameAt(p.day, 1, 2016, p.end, kSatellitesTicked)), std::nullopt);
        StopTicks unticked = kSatellitesTicked;
        unticked.satellites.at(p.satellite) = false;
        EXPECT_EQ(frameStop(frameAt(p.day, 1, 2016, p.middle(), unticked)), std::nullopt);
    }
    EXPECT_GT(transits, 0);
}

TEST(StopRule, TheSpotStopsWithinTwoAndAHalfDegreesOfItsMeridianCrossing) {
    // Meeus, Astronomical Algorithms, example 43.a: on 1992 December 16 at
    // 0h UT the System II meridian of the illuminated disk is 72.74 degrees,
    // the geometric meridian 72.31 (less the phase correction of 0.43 of the
    // same chapter). A spot at 72.31 crosses the central meridian then;
    // Jupiter turns 2.5 degrees in 4.1 minutes.
    const struct {
        const char* name;
        double minutes;  // from the crossing
        bool ticked;
        bool stops;
    } cases[] = {
        {"5 minutes before: 3 degrees east", -5, true, false},
        {"3 minutes before", -3, true, true},
        {"at the crossing", 0, true, true},
        {"3 minutes after", 3, true, true},
        {"5 minutes after: 3 degrees west", 5, true, false},
        {"at the crossing, \"Orvenna\" unticked", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StopTicks ticks{{false, false, false, false}, c.ticked};
        const std::optional<FrameStop> stop =
            frameStop(frameAt(16, 12, 1992, c.minutes, ticks, 72.31));
        EXPECT_EQ(stop,
                  c.stops ? std::optional(FrameStop{FrameStop::Cause::Spot, 0}) : std::nullopt);
    }
}

TEST(StopRule, ShadowsComeBeforeTheSpotAndTheFirstNearPassBeforeTheSecond) {
    // Small frames with two candidates at once: which one the rule names
    // decides the caption that turns blue. Offsets in planet-view units.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        OmbreOutputs satellites;  // Xs, u, Ys
        double theta;
        std::optional<FrameStop> stop;
    } cases[] = {
        {"Io's shadow and the spot at once: the shadow",
         {{0, 200, 200, 200}, {10, 180, 180, 180}, {0, 0, 0, 0}},
         90,
         FrameStop{FrameStop::Cause::Shadow, 0}},
        {"Io on the second pass, Callisto on the first: Callisto",
         {{0, 200, 200, 0}, {350, 180, 180, 10}, {0, 0, 0, 0}},
         0,
         FrameStop{FrameStop::Cause::Shadow, 3}},
        {"Europa and Ganymede on the first pass: Europa",
         {{200, 1, -1, 200}, {180, 20, 30, 180}, {0, 10, 10, 0}},
         0,
         FrameStop{FrameStop::Cause::Shadow, 1}},
        {"a shadow in the band on the far half: the spot",
         {{0, 200, 200, 200}, {180, 180, 180, 180}, {0, 0, 0, 0}},
         90,
         FrameStop{FrameStop::Cause::Spot, 0}},
        {"not a number anywhere: no stop",
         {{kNaN, kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN, kNaN}},
         kNaN,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameStop(FrameState{c.satellites, {{true, true, true, true}, true}, c.theta}),
                  c.stop);
    }
}

// ---------------------------------------------------------------------------
// The three stops.

TEST_F(AnimationTest, StopsAtAShadowCrossingTheMiddleAndAfterTheFrameOfAnEclipseNote) {
    // Starts up to an hour and a half before the middle of a published
    // phenomenon, the spot 10 degrees past the central meridian (its stop
    // 70 frames away); the frames found by running the theory frame by frame.
    // - A shadow: the run stops at the first frame with the shadow in the
    //   band across the middle of the disk (|Xs| < 8.5 for Io, 7.5 for the
    //   others), up to the band's half-width in time (4.6, 5.2, 6.5 minutes
    //   of the shadow's motion) before the theory's mid-transit, and colours
    //   that satellite's caption.
    // - An eclipse: the satellite window's note is written at the frame
    //   given, the first within the note's half-window of orbit angle (0.15
    //   and 0.07 degrees: 4.3 and 4.7 minutes) of the theory's mid-eclipse;
    //   that frame still pauses and the next one ends the run. The window
    //   announces all four satellites, so the satellite's box on the main
    //   window does not matter.
    // The theory's middles lie within 5 minutes of the IMCCE's: the
    // tolerance in minutes between the stopping frame and the published
    // middle.
    enum class Stop { Shadow, Eclipse };
    const struct {
        const char* name;
        const char* phenomenon;  // imcce_january_2016.h
        Stop stop;
        const char* satellite;
        bool ticked;
        QDateTime start;
        int frames;
        double toleranceMinutes;
    } cases[] = {
        {"Io's shadow", "I.Sh 7 Jan 20:25-22:40", Stop::Shadow, "IO", true, at(7, 1, 2016, 20, 0),
         11, 10},
        {"Europa's shadow", "II.Sh 7 Jan 13:05-15:54", Stop::Shadow, "Europa", true,
         at(7, 1, 2016, 13, 0), 11, 11},
        // Io's eclipse note is written from 5:34 to 5:46: a start after it.
        {"Ganymede's shadow", "III.Sh 5 Jan 4:13-7:36", Stop::Shadow, "Ganimede", true,
         at(5, 1, 2016, 5, 40), 1, 12},
        {"Ganymede's eclipse, ticked", "III.Ec 1 Jan 14:12-17:39", Stop::Eclipse, "Ganimede", true,
         at(1, 1, 2016, 15, 0), 7, 10},
        {"Ganymede's eclipse, unticked", "III.Ec 1 Jan 14:12-17:39", Stop::Eclipse, "Ganimede",
         false, at(1, 1, 2016, 15, 0), 7, 10},
        {"Callisto's eclipse, ticked", "IV.Ec 2 Jan 11:32-15:10", Stop::Eclipse, "Callisto", true,
         at(2, 1, 2016, 12, 30), 6, 10},
        {"Callisto's eclipse, unticked", "IV.Ec 2 Jan 11:32-15:10", Stop::Eclipse, "Callisto",
         false, at(2, 1, 2016, 12, 30), 6, 10},
    };
    make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tick(c.satellite, c.ticked);
        pauses_.clear();
        runFrom(c.start, 80);
        const QString title = window_->satelliteWindow()->windowTitle();
        if (c.stop == Stop::Shadow) {
            ASSERT_EQ(framesOfAnImmediateStop(), c.frames);
            EXPECT_EQ(window_->eclisse(), 0);
            // The satellite diagram was drawn for the same instant.
            EXPECT_TRUE(
                title.endsWith(QStringLiteral("alle ore ") + text("Ore") + u':' + text("Minuti")));
            const QString name = std::string(c.satellite) == "IO" ? QStringLiteral("Io")
                                                                  : QString::fromUtf8(c.satellite);
            EXPECT_EQ(stopLine(),
                      QStringLiteral("Fermata: ombra di %1 al centro del disco").arg(name));
            // Every pause at the speed bar's 100.
            EXPECT_EQ(std::count(pauses_.begin(), pauses_.end(), 10000.0),
                      static_cast<long>(pauses_.size()));
        } else {
            ASSERT_EQ(static_cast<int>(pauses_.size()), c.frames);
            EXPECT_EQ(window_->eclisse(), 1);
            EXPECT_TRUE(title.endsWith(
                QStringLiteral("        - Eclisse di %1 -").arg(QString::fromUtf8(c.satellite))));
            EXPECT_EQ(stopLine(), QStringLiteral("Fermata: eclisse annunciata"));
        }
        EXPECT_EQ(dateTime(), afterFrames(c.start, c.frames));
        EXPECT_LE(std::fabs(minutesBetween(middleOf(published(c.phenomenon)),
                                           frameInstant(c.start, c.frames))),
                  c.toleranceMinutes);
        for (const char* name : kSatellites) {
            const bool blue = c.stop == Stop::Shadow && std::string(name) == c.satellite;
            EXPECT_EQ(caption(name), blue ? kStopBlue : kRed) << name;
        }
        tick(c.satellite, true);
    }
}

TEST_F(AnimationTest, AnUntickedSatellitesShadowNeverStopsItAndTheBlueIsCleared) {
    // Io's shadow stops the run at frame 11 (above); with its box unticked
    // the run goes on to the spot, 70 frames on, and the run's start has
    // turned Io's blue caption back to red.
    make();
    const QDateTime start = at(7, 1, 2016, 20, 0);
    runFrom(start, 80);
    ASSERT_EQ(framesOfAnImmediateStop(), 11);
    ASSERT_EQ(caption("IO"), kStopBlue);
    tick("IO", false);
    pauses_.clear();
    runFrom(start, 80);
    EXPECT_EQ(framesOfAnImmediateStop(), 70);
    EXPECT_EQ(dateTime(), afterFrames(start, 70));
    for (const char* name : kSatellites) EXPECT_EQ(caption(name), kRed) << name;
}

TEST_F(AnimationTest, SpotStopsTheRunWithinTwoAndAHalfDegreesOfTheCentralMeridian) {
    // theta falls 5 degrees a frame; the run stops at the first frame with
    // 87.5 <= theta <= 92.5, both ends included. Exact binary angles (a
    // quarter-degree start), so the edges are the edges.
    const struct {
        const char* name;
        double theta;  // at the start
        int frames;
    } cases[] = {
        {"a little above 87.5: a whole turn, 72 frames", 87.75, 72},
        {"exactly 87.5: 92.5 after 71 frames", 87.5, 71},
        {"just under 92.5: not at frame 1, 72 frames", 92.25, 72},
        {"exactly 92.5: 87.5 at frame 1", 92.5, 1},
        {"95: 90 at frame 1", 95, 1},
        {"exactly 97.5: 92.5 at frame 1", 97.5, 1},
        {"just over 97.5: frame 2", 97.75, 2},
    };
    make();
    spotOnly();
    const QDateTime start = quarterDegreeStart(at(10, 3, 2003, 18, 0));
    const double startCM = centralMeridianAt(start);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pauses_.clear();
        runFrom(start, c.theta);
        EXPECT_EQ(framesOfAnImmediateStop(), c.frames);
        EXPECT_EQ(dateTime(), afterFrames(start, c.frames));
        // `MC` shows the start's central meridian plus 5 degrees a frame.
        const double CM = std::fmod(startCM + 5 * c.frames, 360);
        EXPECT_EQ(text("MC"), QString::fromStdString(texts::mcText(CM, '.')));
        for (const char* name : kSatellites) EXPECT_EQ(caption(name), kRed) << name;
        EXPECT_EQ(stopLine(), QStringLiteral("Fermata: la Orvenna al meridiano centrale"));
    }
}

TEST_F(AnimationTest, WithoutTheSatellitesRevolutionTheirWindowStaysHiddenAndNoEclipseStops) {
    // Ganymede's eclipse (frame 7 above) does not stop the run; the spot
    // does, 70 frames on. A stop flag left set is cleared at the start.
    make();
    tick("Rivoluzione", false);
    const QDateTime start = at(1, 1, 2016, 15, 0);
    int shownFrames = 0;
    atPause_ = [&] {
        if (window_->satelliteWindow() && window_->satelliteWindow()->isVisible()) ++shownFrames;
    };
    window_->setEclisse(1);
    runFrom(start, 80);
    EXPECT_EQ(framesOfAnImmediateStop(), 70);
    EXPECT_EQ(dateTime(), afterFrames(start, 70));
    EXPECT_EQ(shownFrames, 0);
    ASSERT_NE(window_->satelliteWindow(), nullptr);
    EXPECT_FALSE(window_->satelliteWindow()->isVisible());
    EXPECT_EQ(window_->eclisse(), 0);
}

TEST_F(AnimationTest, WithOrvennaUntickedTheSpotIsNotTestedAndTheRunGoesAll5222Frames) {
    // A start that stops at frame 1 with "Orvenna" ticked; unticked, and
    // with nothing else to stop it, the run makes all 5222 frames, 30 days
    // and 3 minutes, pausing 10000 microseconds whatever the speed bar
    // says, and `Massimo` shows "100". The spot, 90 degrees at frame 1, is
    // not drawn there.
    make();
    spotOnly();
    tick("Brisel", false);
    control<QScrollBar>("Velocità")->setValue(37);
    bool spotDrawnAtFrame1 = true;
    atPause_ = [&] {
        if (pauses_.size() == 1) {
            const ui::DrawingSurface& picture = window_->picture();
            const QPointF centre = picture.toPixels(133, 175);
            spotDrawnAtFrame1 =
                picture.picture().pixelColor(static_cast<int>(centre.x()),
                                             static_cast<int>(centre.y())) == QColor(255, 0, 0);
        }
    };
    const QDateTime start = at(7, 1, 2016, 2, 0);
    runFrom(start, 95);
    EXPECT_EQ(pauses_.size(), 5222U);
    EXPECT_EQ(std::count(pauses_.begin(), pauses_.end(), 10000.0), 5222);
    EXPECT_EQ(text("Massimo"), QStringLiteral("100"));
    EXPECT_EQ(dateTime(), QStringLiteral("6/2/2016 2:3"));
    EXPECT_EQ(dateTime(), afterFrames(start, 5222));
    EXPECT_EQ(stopLine(), QStringLiteral("Fermata: 5222 fotogrammi"));
    EXPECT_FALSE(spotDrawnAtFrame1);
    EXPECT_EQ(overrideCursor(), nullptr);
}

// ---------------------------------------------------------------------------
// Each frame's work.

TEST_F(AnimationTest, BoxesShowEachFramesDateFromJanuaryAndFebruary) {
    // Month and year handed to TEMPOM become 13/14 and the year before after
    // the first frame; every frame's boxes must still be the start plus n
    // steps, across the end of the month (and of the year), in each time
    // reference.
    const struct {
        const char* name;
        QDateTime start;
        const char* reference;
    } cases[] = {
        {"31 January into February", at(31, 1, 2003, 20, 0), "TU"},
        {"28 February into March", at(28, 2, 2003, 20, 0), "TU"},
        {"28 February into the 29th of a leap year", at(28, 2, 2004, 20, 0), "TU"},
        {"31 December into the new year", at(31, 12, 2003, 20, 0), "TU"},
        {"31 January into February, summer time", at(31, 1, 2003, 20, 0), "OE"},
        {"31 January into February, mean time", at(31, 1, 2003, 20, 0), "TM"},
    };
    make();
    spotOnly();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.reference);
        int wrong = 0;
        QString firstWrong;
        pauses_.clear();
        atPause_ = [&] {
            const QString expected = afterFrames(c.start, static_cast<int>(pauses_.size()));
            if (dateTime() != expected && wrong++ == 0) {
                firstWrong = QStringLiteral("frame %1: %2, not %3")
                                 .arg(pauses_.size())
                                 .arg(dateTime(), expected);
            }
        };
        // The spot 88 degrees at the start of the civil time in the boxes
        // (the central meridian is that of the same instant in UT).
        const int hoursAheadOfUt = std::string(c.reference) == "TU"   ? 0
                                   : std::string(c.reference) == "TM" ? 1
                                                                      : 2;
        writeSpotLongitude(spotLongitudeFor(c.start.addSecs(qint64{-3600} * hoursAheadOfUt), 88));
        setStart(c.start);
        window_->MeridianoA();
        EXPECT_EQ(framesOfAnImmediateStop(), 72);
        EXPECT_EQ(wrong, 0) << firstWrong.toStdString();
        EXPECT_EQ(dateTime(), afterFrames(c.start, 72));
    }
    atPause_ = nullptr;
}

TEST_F(AnimationTest, TransitoSeesThePreviousFramesTime) {
    // Jupiter's altitude in the satellite window and the three times are
    // computed at the start of a frame, from the boxes of the frame before.
    make();
    spotOnly();
    QString frame1;
    atPause_ = [&] { frame1 = dateTime(); };
    const QDateTime start = at(8, 3, 2003, 20, 0);
    runFrom(start, 97.75);  // stops at frame 2
    ASSERT_EQ(framesOfAnImmediateStop(), 2);
    const QDateTime previous = start.addSecs(qint64{8} * 60);  // frame 1 shows 20:08
    ASSERT_EQ(frame1, afterFrames(start, 1));
    const eph::Site site{12, 30, 45, 0};
    const texts::TransitoTexts seen = texts::transitoTexts(
        eph::Transito(8, 3, 2003, previous.time().hour(), previous.time().minute(), -1, site), true,
        '.');
    const texts::TransitoTexts shown =
        texts::transitoTexts(eph::Transito(8, 3, 2003, 20, 17, -1, site), true, '.');
    ASSERT_EQ(dateTime(), QStringLiteral("8/3/2003 20:17"));
    ASSERT_NE(seen.elevazione, shown.elevazione);
    EXPECT_EQ(window_->satelliteWindow()->elevazione(), QString::fromStdString(seen.elevazione));
    EXPECT_EQ(text("Sorgere"), QString::fromStdString(seen.sorgere));
    EXPECT_EQ(text("Culmine"), QString::fromStdString(seen.culmine));
}

TEST_F(AnimationTest, LastFrameShowsSkyGridSpotAndStripMark) {
    // Every tick on (the grid too), a night start in January at 45° N; the
    // spot reaches the central meridian at frame 1 and stays drawn there.
    make();
    tick("Griglia", true);
    runFrom(at(7, 1, 2016, 2, 0), 95);
    ASSERT_EQ(framesOfAnImmediateStop(), 1);
    const ui::DrawingSurface& picture = window_->picture();
    const auto pixel = [](const ui::DrawingSurface& surface, double x, double y) {
        const QPointF p = surface.toPixels(x, y);
        return surface.picture().pixelColor(static_cast<int>(std::floor(p.x())),
                                            static_cast<int>(std::floor(p.y())));
    };
    EXPECT_EQ(pixel(picture, 1, 1), QColor(0, 0, 128));       // the night sky
    EXPECT_EQ(pixel(picture, 134, 40), QColor(255, 0, 255));  // the grid's meridian
    EXPECT_EQ(pixel(picture, 133, 175), QColor(255, 0, 0));   // the spot, theta 90
    satellites::frmSatelliti* strip = window_->satelliteWindow();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(pixel(strip->drawing(), 135, 32), QColor(255, 0, 0));  // the spot's mark
    EXPECT_EQ(strip->visibilita(), QStringLiteral("               Notte"));
    EXPECT_FALSE(text("De").isEmpty());
}

/// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST_F(AnimationTest, EachFrameIsPaintedOnScreenAsSoonAsItIsDrawn) {
    // The program's own timer: between two frames the event loop paints
    // the planet view, `MC` and the satellite strip of the frame drawn.
    make(true);
    window_->show();
    const QDateTime start = at(7, 1, 2016, 20, 0);  // 11 frames to Io's shadow
    window_->MeridianoA();                          // the satellite window shown
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->animating(); }, 5000));
    PaintCounter picture, mc, strip;
    auto* mcBox = window_->findChild<QLineEdit*>(QStringLiteral("MC"));
    window_->picture().installEventFilter(&picture);
    mcBox->installEventFilter(&mc);
    window_->satelliteWindow()->drawing().installEventFilter(&strip);
    // A frame begins by writing `MC`: the one before must have been painted.
    int frames = 0, unpainted = 0;
    const QMetaObject::Connection frameBegins =
        QObject::connect(mcBox, &QLineEdit::textChanged, mcBox, [&] {
            if (frames++ > 0 && (picture.count == 0 || mc.count == 0 || strip.count == 0)) {
                ++unpainted;
            }
            picture.count = mc.count = strip.count = 0;
        });
    runFrom(start, 80);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->animating(); }, 5000));
    QObject::disconnect(frameBegins);
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(unpainted, 0);
    // The last frame too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture.count > 0 && strip.count > 0; }, 1000));
}

TEST_F(AnimationTest, TheTimersFramesAreTheSteppedFrames) {
    // The same run stepped back to back (the tests' pause) and brought by
    // the program's timer: the same last frame, picture, strip and texts.
    // 11 frames from 7/1/2016 20:00 UT to Io's shadow, the satellite window
    // drawn on each.
    struct Seen {
        QImage picture, strip;
        QString boxes, mc, de, title;
        int frames = 0;
    };
    const auto runOnce = [this](bool timer) {
        make(timer);
        const QDateTime start = at(7, 1, 2016, 20, 0);
        Seen seen;
        auto* mc = control<QLineEdit>("MC");
        const QMetaObject::Connection counting =
            QObject::connect(mc, &QLineEdit::textChanged, mc, [&seen] { ++seen.frames; });
        runFrom(start, 80);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->animating(); }, 5000));
        QObject::disconnect(counting);
        seen.picture = window_->picture().picture();
        seen.strip = window_->satelliteWindow()->drawing().picture();
        seen.boxes = dateTime();
        seen.mc = text("MC");
        seen.de = text("De");
        seen.title = window_->satelliteWindow()->windowTitle();
        return seen;
    };
    const Seen stepped = runOnce(false);
    const Seen timed = runOnce(true);
    EXPECT_EQ(stepped.frames, 11);
    EXPECT_EQ(timed.frames, stepped.frames);
    EXPECT_EQ(timed.boxes, stepped.boxes);
    EXPECT_EQ(timed.mc, stepped.mc);
    EXPECT_EQ(timed.de, stepped.de);
    EXPECT_EQ(timed.title, stepped.title);
    EXPECT_TRUE(timed.picture == stepped.picture);
    EXPECT_TRUE(timed.strip == stepped.strip);
}

TEST_F(AnimationTest, TheTimersRunEndsAtOnceOnEscAClickOrTheMainWindowClosing) {
    // At the slowest speed a frame a second: the handler returns at once,
    // the run goes on by the timer, and a request made during the second's
    // wait ends it there, the boxes keeping the first frame's instant.
    enum class End { Esc, Click, Close };
    const struct {
        const char* name;
        End end;
    } cases[] = {{"Esc", End::Esc}, {"a click on Animazione", End::Click}, {"closing", End::Close}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(true);
        spotOnly();
        control<QScrollBar>("Velocità")->setValue(1);
        const QDateTime start = at(8, 3, 2003, 20, 0);
        runFrom(start, 200);  // the spot far from the central meridian
        ASSERT_TRUE(window_->animating());
        EXPECT_NE(overrideCursor(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dateTime() == afterFrames(start, 1); }, 2000));
        QElapsedTimer elapsed;
        elapsed.start();
        switch (c.end) {
            case End::Esc:
                QTest::keyClick(control<QComboBox>("Minuti"), Qt::Key_Escape);
                break;
            case End::Click:
                mouseClick(*control<QPushButton>("Rotazione"));
                break;
            case End::Close:
                window_->close();
                break;
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->animating(); }, 2000));
        EXPECT_LT(elapsed.elapsed(), 500);
        EXPECT_EQ(dateTime(), afterFrames(start, 1));
        EXPECT_EQ(overrideCursor(), nullptr);
        window_.reset();
    }
}

TEST_F(AnimationTest, SettingsFaultIsReportedOnceForTheWholeRun) {
    for (const char* file : {"Imp.txt", "Colore.txt"}) {
        SCOPED_TRACE(file);
        make();
        spotOnly();
        writeSpotLongitude(spotLongitudeFor(at(8, 3, 2003, 20, 0), 88));
        setStart(at(8, 3, 2003, 20, 0));
        sink_.messages.clear();
        ASSERT_TRUE(QFile::remove(dir_.filePath(QString::fromUtf8(file))));
        window_->MeridianoA();
        EXPECT_GT(pauses_.size(), 1U);
        ASSERT_EQ(sink_.texts().size(), 1U);
        EXPECT_TRUE(sink_.texts()[0].contains(QString::fromUtf8(file)));
        window_->MeridianoA();
        EXPECT_EQ(sink_.texts().size(), 1U);
    }
}

TEST_F(AnimationTest, ItalianLocaleKeepsTheSpotLongitudesFraction) {
    // "Longitudine" shows 105,6; read back as 105 the spot would stand 0.6
    // degrees further on and stop one frame earlier. A start whose central
    // meridian is 107.8 puts a spot at 105.6 at theta 87.8: 72 frames (at
    // 105, theta 87.2 stops after 71).
    QLocale::setDefault(QLocale(QLocale::Italian));
    make();
    spotOnly();
    writeSpotLongitude(105.6);
    QDateTime start = at(10, 3, 2003, 18, 0);
    for (int minute = 0; minute < 600; ++minute) {
        const double cm = centralMeridianAt(start);
        if (cm > 107.6 && cm < 108) break;
        start = start.addSecs(60);
    }
    ASSERT_GT(centralMeridianAt(start), 107.6);
    ASSERT_LT(centralMeridianAt(start), 108);
    setStart(start);
    window_->MeridianoA();
    EXPECT_EQ(text("Longitudine"), QStringLiteral("105,6"));
    EXPECT_EQ(framesOfAnImmediateStop(), 72);
}

// ---------------------------------------------------------------------------
// The pause.

TEST_F(AnimationTest, IntervalloTakesThePauseFromTheSpeedBarWithTheSpotTicked) {
    const struct {
        const char* name;
        bool brisel;
        int speed;
        double microseconds;
        const char* massimo;
    } cases[] = {
        {"fastest", true, 100, 10000, "100"},
        {"slowest", true, 1, 1000000, "1"},
        {"in between, fractions kept", true, 37, 1000000.0 / 37, "37"},
        {"spot unticked: 10000 whatever the bar", false, 37, 10000, "100"},
        {"spot unticked at the slowest", false, 1, 10000, "100"},
    };
    make();
    spotOnly();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tick("Brisel", c.brisel);
        control<QScrollBar>("Velocità")->setValue(c.speed);
        EXPECT_EQ(window_->Intervallo(), c.microseconds);
        EXPECT_EQ(text("Massimo"), QString::fromUtf8(c.massimo));
        // A run pauses that long after each frame (with the spot unticked
        // it runs on: stopped by an exception at its first pause).
        pauses_.clear();
        atPause_ = [] { throw std::runtime_error("basta"); };
        control<QLineEdit>("Massimo")->clear();
        EXPECT_THROW(runFrom(at(8, 3, 2003, 20, 0), 97.75), std::runtime_error);
        ASSERT_EQ(pauses_.size(), 1U);
        EXPECT_EQ(pauses_[0], c.microseconds);
        EXPECT_EQ(text("Massimo"), QString::fromUtf8(c.massimo));
        atPause_ = nullptr;
    }
}

TEST_F(AnimationTest, RealPauseWaitsTheSpeedBarsTimeWithoutSpinning) {
    // 72 frames at the fastest speed: 71 pauses of 10 ms, 0.71 s, measured
    // by the clock; sleeping, not counting, so the processor is mostly idle.
    make(true);
    spotOnly();
    const QDateTime start = at(8, 3, 2003, 20, 0);
    writeSpotLongitude(spotLongitudeFor(start, 88));
    setStart(start);
    QElapsedTimer elapsed;
    const std::clock_t cpuBefore = std::clock();
    elapsed.start();
    window_->MeridianoA();
    // The handler returns at once; the frames come by the timer.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->animating(); }, 5000));
    const qint64 ms = elapsed.elapsed();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    ASSERT_EQ(dateTime(), afterFrames(start, 72));
    EXPECT_GE(ms, 710);
    EXPECT_LT(ms, 1500);
    EXPECT_LT(cpuSeconds, 0.35);
}

TEST_F(AnimationTest, EscOrAClickOnAnimazioneEndsItAfterTheFrameShownAndNothingElseDoes) {
    // The spot alone would stop the run after 72 frames; the user's request
    // comes in frame 3's pause, and the run ends there, the boxes keeping
    // frame 3's instant.
    make();
    spotOnly();
    const QDateTime start = quarterDegreeStart(at(10, 3, 2003, 18, 0));
    enum class Ask { Esc, EscInTheSatelliteWindow, Click, Enter, F5 };
    const struct {
        const char* name;
        Ask ask;
        int frames;  // drawn until the run ends
    } cases[] = {
        {"Esc in the main window", Ask::Esc, 3},
        {"Esc in another window of the program", Ask::EscInTheSatelliteWindow, 3},
        {"a click on Animazione", Ask::Click, 3},
        {"Enter in a date box: blocked, the run goes on", Ask::Enter, 72},
        {"F5: blocked, the run goes on", Ask::F5, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tick("Rivoluzione", c.ask == Ask::EscInTheSatelliteWindow);
        pauses_.clear();
        atPause_ = [&] {
            if (pauses_.size() != 3) return;
            switch (c.ask) {
                case Ask::Esc:
                    QTest::keyClick(control<QComboBox>("Minuti"), Qt::Key_Escape);
                    break;
                case Ask::EscInTheSatelliteWindow:
                    QTest::keyClick(window_->satelliteWindow(), Qt::Key_Escape);
                    break;
                case Ask::Click:
                    mouseClick(*control<QPushButton>("Rotazione"));
                    break;
                case Ask::Enter:
                    QTest::keyClick(control<QComboBox>("Minuti"), Qt::Key_Return);
                    break;
                case Ask::F5:
                    QTest::keyClick(window_.get(), Qt::Key_F5);
                    break;
            }
        };
        runFrom(start, 87.75);
        atPause_ = nullptr;
        const int frames =
            c.frames == 72 ? framesOfAnImmediateStop() : static_cast<int>(pauses_.size());
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(dateTime(), afterFrames(start, c.frames));
        EXPECT_EQ(overrideCursor(), nullptr);
        EXPECT_EQ(stopLine(), c.frames == 72
                                  ? QStringLiteral("Fermata: la Orvenna al meridiano centrale")
                                  : QStringLiteral("Fermata dall'utente"));
    }
    // A computation of the boxes' instant is no run's end: the line goes.
    click("Calcola");
    EXPECT_EQ(stopLine(), QString());
    // A request made during a run does not end the next one.
    tick("Rivoluzione", false);
    pauses_.clear();
    runFrom(start, 87.75);
    EXPECT_EQ(framesOfAnImmediateStop(), 72);
}

// ---------------------------------------------------------------------------
// No input while it runs; input again however it ends.

TEST_F(AnimationTest, WindowsTakeNoInputWhileItRunsAndTakeItAgainHoweverItEnds) {
    enum class End { Shadow, Spot, Eclipse, Exception, Closed };
    const struct {
        const char* name;
        End end;
        QDateTime start;
        double theta;
    } cases[] = {
        {"a shadow", End::Shadow, at(7, 1, 2016, 20, 0), 80},
        {"the spot", End::Spot, at(7, 1, 2016, 20, 0), 135},
        {"an eclipse", End::Eclipse, at(1, 1, 2016, 15, 0), 80},
        {"an exception from the pause", End::Exception, at(7, 1, 2016, 20, 0), 80},
        {"the main window closed", End::Closed, at(7, 1, 2016, 20, 0), 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        window_->show();
        auto* treale = control<QPushButton>("TReale");
        int pausesWithInput = 0;
        bool waitCursor = true;
        atPause_ = [&] {
            // The clock's "Tempo reale" and a satellite photograph, clicked.
            const QString before = dateTime();
            const auto windows = QApplication::topLevelWidgets().size();
            mouseClick(*treale);
            mouseClick(*window_->satelliteWindow()->findChild<QWidget*>(QStringLiteral("Frame1")));
            if (dateTime() != before || QApplication::topLevelWidgets().size() != windows) {
                ++pausesWithInput;
            }
            const QCursor* cursor = overrideCursor();
            waitCursor = waitCursor && cursor && cursor->shape() == Qt::WaitCursor;
            if (c.end == End::Exception) throw std::runtime_error("guasto");
            if (c.end == End::Closed) window_->close();
        };
        if (c.end == End::Exception) {
            EXPECT_THROW(runFrom(c.start, c.theta), std::runtime_error);
        } else {
            runFrom(c.start, c.theta);
        }
        const int frames = framesOfAnImmediateStop();
        switch (c.end) {
            case End::Shadow:
                EXPECT_EQ(caption("IO"), kStopBlue);
                break;
            case End::Spot:  // theta 135 reaches 90 at frame 9, before Io's shadow
                EXPECT_EQ(frames, 9);
                break;
            case End::Eclipse:
                EXPECT_EQ(window_->eclisse(), 1);
                break;
            case End::Exception:
                EXPECT_EQ(pauses_.size(), 1U);
                EXPECT_EQ(dateTime(), afterFrames(c.start, 1));
                break;
            case End::Closed:  // during frame 1's pause: no second frame
                EXPECT_EQ(pauses_.size(), 1U);
                EXPECT_EQ(dateTime(), afterFrames(c.start, 1));
                // The main window closed the satellite window as it closed.
                EXPECT_FALSE(window_->satelliteWindow() && window_->satelliteWindow()->isVisible());
                break;
        }
        EXPECT_GT(pauses_.size(), 0U);
        EXPECT_EQ(pausesWithInput, 0);
        EXPECT_TRUE(waitCursor);
        // Afterwards: the normal cursor, and a click acts again.
        atPause_ = nullptr;
        EXPECT_EQ(overrideCursor(), nullptr);
        mouseClick(*treale);
        // The clock's 21:05 in Rome on the reference of the runs, UT.
        EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 20:5"));
        // And the animation can run again.
        pauses_.clear();
        if (c.end != End::Closed) {
            runFrom(at(8, 3, 2003, 20, 0), 97.75);
            EXPECT_EQ(framesOfAnImmediateStop(), 2);
        }
    }
}

}  // namespace
}  // namespace tavrel::planet
