#pragma once
// The main window `Orvenna`: the date and time the user works with, the time
// reference, the observer values read from "Imp.txt", the ticks that decide
// what is drawn, the planet view `Tavrel`, the numeric results and the menus.
//
// Every computation reads the window's boxes (their leading numbers) and
// state once into an instant (instant/instant.h), computes that instant's sky
// there, draws it and writes its texts; nothing computed survives from one
// run to the next. One thread: every handler runs to its end.

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ephemeris/time_reference.h"
#include "instant/instant.h"
#include "instant/local_clock.h"
#include "planet_view/animation.h"
#include "planet_view/minute_timer.h"
#include "planet_view/window_places.h"
#include "runtime_surface/view_orientation.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tavrel::settings {
struct Impostazioni;
class SettingsFolder;
class Coordinate;
class Colore;
}  // namespace tavrel::settings

namespace tavrel::satellites {
class frmSatelliti;
struct DiagramOutcome;
struct DiagramRequest;
}  // namespace tavrel::satellites

namespace tavrel::planet {
class frmAiuto;
class frmEventi;
struct EventiServices;
class LinguaMenu;
class VistaMenu;
}  // namespace tavrel::planet

namespace tavrel::rare {
class frmRari;
}  // namespace tavrel::rare

namespace tavrel::ui {
class Clock;
class DrawingSurface;
class MessageSink;
class PrinterProvider;
class SaveQuestion;
}  // namespace tavrel::ui

namespace tavrel::planet {

/// What the window needs from the outside world. The pointers are not owned,
/// none may be null, and all must outlive the window.
struct OrvennaServices {
    settings::SettingsFolder* settings = nullptr;  ///< the three settings files
    ui::Clock* clock = nullptr;                    ///< the instant (UTC) for "Tempo reale"
    ui::MessageSink* messages = nullptr;           ///< faults of settings files and printing
    ui::PrinterProvider* printers = nullptr;       ///< the printer for the two printouts
    /// The pause between two animation frames. Empty (the default): the
    /// animation's timer brings each frame after the pause's length, the
    /// event loop repainting the windows and answering the window system
    /// meanwhile, so that the speed bar means the same on every machine.
    /// Tests and benchmarks give a function that returns at once (or
    /// records the lengths, or repaints): the frames are then stepped back
    /// to back inside the handler, the same frames and the same stops.
    FramePause pause{};
    /// The observer dialog's question about unsaved edits; none (the
    /// default): the toolkit's message box.
    ui::SaveQuestion* question = nullptr;
    /// What brings "Segui l'orologio"'s minutes; none (the default): the
    /// toolkit's timer.
    MinuteTimer* minutes = nullptr;
};

/// The main window. It gives the animation (animation.h) the steps of each
/// frame, the same steps `Meridiano` runs.
class Orvenna : public QMainWindow, private AnimationSteps {
    Q_OBJECT
  public:
    explicit Orvenna(const OrvennaServices& services, QWidget* parent = nullptr);
    ~Orvenna() override;

    /// The window's load handler: the speed scroll bar, "Imp.txt" (items 1-5),
    /// "IOra.txt" (selects "Ora Estiva" or "Tempo Medio" with the full effect
    /// of a click) and then "Tempo reale".
    void load();

    // Computing routines, also run by the animation.

    /// Computes and draws the planet view for the boxes' instant and ends by
    /// rewriting the five date and time boxes in normal form. "Imp.txt" is
    /// read first, so that the twilight and the horizon are of one site. A
    /// year outside -4712..9999 (or not finite) computes nothing: one message
    /// names the box and the range, and the boxes stay as typed.
    void Meridiano();
    /// The animation ("Animazione"): from the boxes' instant, steps of 1/72 of
    /// a System II rotation (5 degrees of central meridian, 8.273294495
    /// minutes), each drawn in the planet view and the satellite window and
    /// shown at once, until a ticked satellite's shadow crosses the middle of
    /// the disk (its caption turns (0,0,250)), the spot comes within 2.5
    /// degrees of the central meridian, the satellite window announces an
    /// eclipse (noticed at the start of the next frame), the main window is
    /// closed, or after 5222 frames (30 days and 3 minutes). Between frames
    /// it waits `Intervallo`'s length. While it runs the program's windows
    /// show the wait cursor and take no input; both are restored however it
    /// ends, an exception included. Esc, or a click on "Animazione", ends it
    /// after the frame shown. The boxes keep the last frame's instant. The
    /// run is the animation's (Animation::run), from this window's steps,
    /// its frames brought by a timer (the handler returns at once); a year
    /// out of range starts none, as `Meridiano` computes none, and a frame
    /// beyond the years ends it, the previous frame shown.
    void MeridianoA();
    /// Whether an animation is running.
    bool animating() const { return animation_.running(); }
    /// The pause between two animation frames, microseconds: with "Orvenna"
    /// ticked 1000000 / the speed bar's value (10000 at the fastest, 100;
    /// 1000000 at 1), which `Massimo` then shows; unticked 10000 and
    /// `Massimo` "100", whatever the bar shows.
    double Intervallo() override;
    /// Writes `Giorno`, `Mese`, `Anno`, `Ore`, `Minuti` in normal form (as
    /// instant::normalForm or the animation's frame give them); returns the
    /// numbers the boxes then read back.
    instant::DateTime TEMPOM(const eph::DateTimeBoxes& boxes) override;
    /// `DiametroA` := Jupiter's apparent diameter (seconds of arc, one decimal)
    /// at 0h UT of the sky's date.
    void DIAMETRO(const instant::Sky& sky);
    /// `Culmine`, `Sorgere`, `Tramonto` and the satellite window's
    /// `Elevazione` of the sky's horizon day.
    void Transito(const instant::Sky& sky) override;
    /// `AltezzaSole` := the Sun's altitude (degrees) of the sky.
    void Sole(const instant::Sky& sky);
    /// Satellites and shadows of the sky on the disk; writes `De`.
    OmbreOutputs Ombre(const instant::Sky& sky) override;
    /// The same for the instant the boxes show now.
    OmbreOutputs Ombre();

    // Handlers that other routines call directly.

    /// The latitude grid over the current picture, without clearing it.
    void Tavrel_Click();
    /// Shows the satellite window (creating it when needed) and draws the
    /// satellite diagram; writes `De` and sets `Eclisse` on an eclipse note.
    void mSatelliti_Click();
    /// Redraws the satellite diagram for paper and prints it.
    void mSatelliti2_Click();
    /// Switches the picture's border off and prints the window's image.
    void mStampa_Click();

    // Window-level state, read by the animation and the tests.

    float fuso() const { return Fuso; }
    /// The reference offset the boxes' instant is read with now: `Fuso`
    /// on the three designed references; on the local clock ("Ora
    /// locale"), the zone's offset at the civil time the boxes show.
    float fusoOfTheBoxes() const;
    /// Whether the local clock ("Ora locale") is the time reference.
    bool onLocalClock() const;
    /// The local clock's zone: the one chosen in the observer dialog, or
    /// the computer's.
    const instant::TimeZone& localZone() const { return *localZone_; }
    /// `FusoGiorni`: `Fuso` in days, Fuso / 24 in single precision.
    float fusoGiorni() const { return eph::referenceOffsetDays(Fuso); }
    /// `FusoOre`: `Fuso` in hours, for `TEMPOM`'s hour step.
    float fusoOre() const { return Fuso; }
    double altezzaSole() const { return AltezzaSole; }
    bool eclisse() const { return eclipseAnnounced_; }
    void setEclisse(bool announced) { eclipseAnnounced_ = announced; }

    /// The satellite window, or nullptr when it does not exist (never opened,
    /// or closed by the user).
    satellites::frmSatelliti* satelliteWindow() const;
    /// The planet view.
    ui::DrawingSurface& picture() const { return *Tavrel; }
    /// The menu "&Vista": the views' orientation and night vision.
    VistaMenu& vista() const { return *vista_; }
    /// The menu "Lingua / Language": the language of the next start.
    LinguaMenu& lingua() const { return *lingua_; }

  signals:
    /// "I&nformazioni" was clicked: the About window is to be shown.
    void informazioniRequested();

  protected:
    /// Closing the main window ends the program, after every other window
    /// closed: one that stays open (the observer dialog with unsaved edits,
    /// the user answering "Annulla") keeps the program running.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window's parts, as the constructor builds them.

    /// Name, caption, font and the fixed border (the icon is the
    /// application's).
    void setUpWindow();
    /// The client area and every control on it, from the layout table
    /// (orvenna_layout.h).
    void buildControls();
    /// The planet view's photograph, border, text and fill colours, scale,
    /// and its clicks.
    void setUpPicture();
    /// The menu bar, its items and their handlers.
    void buildMenus();
    /// The controls' handlers, Enter in the date and time boxes, and the
    /// shortcuts: F5 "Calcola", Ctrl+P "Stampa Tavrel", Ctrl+Q "Chiudi" (on
    /// "Esci"), F1 the help window.
    void connectControls();
    /// The window's fixed size, centred on the screen.
    void fixSizeAndCentre();

    /// `Meridiano`'s work for the boxes' numbers `boxes`, their year already
    /// checked: the settings read, the instant's sky computed, drawn and
    /// written. Returns the numbers the boxes read back in normal form.
    instant::DateTime computeView(const instant::DateTime& boxes);

    // Steps shared by `Meridiano` and `MeridianoA`.

    /// What a computation reads of the settings files.
    struct RunSettings {
        eph::Site site;            ///< items 2-5 of "Imp.txt"
        double deltaT = 0;         ///< Delta T, seconds (item 6 of "Imp.txt")
        double spotLongitude = 0;  ///< item 1, as `Longitudine` shows it
        QColor spotColour;         ///< "Colore.txt" items 1-3
        /// "Deriva.txt": the spot's measured position, none without one.
        std::optional<eph::SpotMeasurement> drift;
    };
    /// With "Rivoluzione dei satelliti" ticked: the Sun's altitude, the
    /// satellite window's twilight colours and caption, and the satellite
    /// diagram of the instant `at` and its sky; unticked: the satellite
    /// window hidden. Returns the sky colour, black when no band applies.
    QColor twilightAndDiagram(const instant::Instant& at, const instant::Sky& sky) override;
    /// "Imp.txt": `Longitudine` and the site from items 1-5, a fault reported
    /// once; returns the record.
    settings::Impostazioni readImpostazioni();
    /// The border of `Tavrel` back on, "Imp.txt" (all six items: `Longitudine`
    /// and the site), "Colore.txt" and "Deriva.txt"; faults reported once.
    RunSettings readRunSettings();
    /// The instant of the boxes' numbers `boxes` in the window's reference,
    /// with the site, Delta T and the spot of `run`.
    instant::Instant instantOf(const instant::DateTime& boxes, const RunSettings& run) const;
    /// The sky around the disk (with "Colore del cielo" and "Rivoluzione dei
    /// satelliti" ticked) and the latitude grid (with "Griglia" ticked).
    void paintSkyAndGrid(const QColor& sky) override;
    /// `MC` := the central meridian CM (degrees, folded once above 360) to
    /// one decimal; returns where the spot of longitude L lies.
    eph::SpotGeometry showCentralMeridian(double CM, double L) override;
    /// The spot's mark on the satellite strip, with "Orvenna" and
    /// "Rivoluzione dei satelliti" ticked and the spot in view there.
    void markSpotOnStrip(const eph::SpotGeometry& spot, const QColor& colour) override;
    /// The spot's ellipse, with "Orvenna" ticked and the spot in view.
    void drawSpotOnDisk(const eph::SpotGeometry& spot, const QColor& colour) override;
    /// The tooltip of `MC`: its own, then the central meridian in Systems I
    /// and III of the central meridian `cm`.
    void showSystemsIAndIII(const instant::CentralMeridian& cm);
    /// Systems I and III for the boxes' instant, as `Meridiano` reads it.
    void showSystemsIAndIIIOfTheBoxes();
    /// `Longitudine` for the instant `shown` (its boxes the date shown):
    /// with a measured position ("Deriva.txt", the instant's drift) the
    /// drift's longitude for that date, and a tooltip that says so; when the
    /// measurement is more than 60 days from that date, a mark (an orange
    /// frame) and the tooltip says its date and age. Without one, the box
    /// keeps "Imp.txt"'s longitude and its designed tooltip, unmarked.
    void showSpotLongitude(const instant::Instant& shown) override;
    /// The planet view and the satellite strip turned as chosen in "&Vista",
    /// and `Label7` naming the pole at the top.
    void turnViews(ui::ViewOrientation orientation);

    // The animation's own steps (AnimationSteps).

    /// Before the first frame: the stop flag cleared; the border, "Imp.txt"
    /// and "Colore.txt" once for the run; the four satellites' captions back
    /// to (200,0,0); the planet view's scale and `DIAMETRO` (not updated
    /// later); the boxes' instant and its sky.
    AnimationStart startRun() override;
    bool eclipseAnnounced() const override { return eclipseAnnounced_; }
    /// On the local clock, the zone's offset at the frame, held as the
    /// offset the boxes are written on.
    float frameFuso(double jdUT, float startFuso) override;
    bool closing() const override { return closing_; }
    /// The planet view and the satellite window's drawing (when it exists)
    /// cleared.
    void clearDrawings() override;
    StopTicks stopTicks() const override;
    /// A shadow's stop turns its satellite's caption (0,0,250).
    void showStop(const FrameStop& stop) override;

    // Handlers.
    void OE_Click();
    void TM_Click();
    void TU_Click();
    /// "Ora locale": the local clock of the zone chosen, remembered in
    /// "OraLocale.txt" ("IOra.txt" is not written). Nothing is recomputed.
    void OL_Click();
    /// A designed reference chosen by the user ("Ora Estiva", "Tempo Medio"
    /// or "Tempo Universale" clicked) after the local clock: "OraLocale.txt"
    /// then says it is not chosen (the zone kept). Otherwise nothing is
    /// written.
    void localClockLeft();
    /// The zone chosen in the observer dialog (an IANA name, empty for the
    /// computer's): the local clock's zone from now on.
    void FusoOrario_Scelto(const QString& name);
    /// The boxes' numbers `boxes` on the window's reference: the local
    /// clock's reading (instant::onLocalClock) with "Ora locale", else the
    /// boxes as they are with `Fuso`.
    instant::LocalReading onReference(const instant::DateTime& boxes) const;
    /// The instant of the boxes `boxes` on the window's reference, with no
    /// site, Delta T or spot: what the diagram and the checks take.
    instant::Instant bareInstant(const instant::DateTime& boxes) const;
    void TReale_Click();
    /// "Segui l'orologio" ticked: "Tempo reale" now and again at every
    /// whole minute of the clock (a minute that comes during an animation
    /// computes nothing); unticked, the minutes stop. Typing into a date or
    /// time box, a minute button or an event chosen untick it: the instant
    /// is then the user's.
    void Segui_Click(bool on);
    /// The minute come: "Tempo reale" and the next minute awaited.
    void nextMinute();
    /// The next whole minute of the clock awaited.
    void awaitNextMinute();
    /// The line under the buttons := why the run ended.
    void showRunEnd(const RunEnd& end);
    void stepMinutes(double delta);
    void Calcola_Click();
    void Tavrel_DblClick();
    void Rotazione_Click();
    void Velocita_Change();
    void satelliteTick_Click(QCheckBox* box);
    void mCoordinate_Click();
    /// The observer dialog saved: the view computed again from the files
    /// (as `Meridiano`, when no animation runs and the boxes' year can be
    /// computed; nothing is said otherwise), so that a saved measured
    /// position shows at once.
    void Coordinate_Salvato();
    void mColori_Click();
    void mEventi_Click();
    /// The rare sights' window; a sight chosen there goes to Eventi_Scelto.
    void mRari_Click();
    /// The services of the events' and the rare sights' windows: the
    /// local clock's zone while it is the reference.
    EventiServices eventiServices() const;
    void mAiuto_Click();
    /// An event chosen in the night's events window: its minute into the
    /// date and time boxes (in the window's reference), then `Meridiano`;
    /// this window is then raised and activated, in front of the events.
    void Eventi_Scelto(double giorno, double mese, double anno, int ore, int minuti);
    void endProgram();

    /// The satellite window, created hidden when it does not exist.
    satellites::frmSatelliti& satelliteWindowCreated();
    /// Shows the satellite window and draws on it with `draw` (the diagram
    /// or its printout) of the instant `at`, whose Jupiter and Earth are
    /// `jupiter`; writes `De` and sets the stop flag when an eclipse is
    /// announced.
    using DiagramDrawing = satellites::DiagramOutcome (*)(satellites::frmSatelliti&,
                                                          const satellites::DiagramRequest&);
    satellites::frmSatelliti& satelliteDiagramDrawn(DiagramDrawing draw, const instant::Instant& at,
                                                    const eph::JupiterForSatellites& jupiter);
    /// The satellite diagram (or its printout) of the boxes' instant, read
    /// once, when its year can be computed.
    satellites::frmSatelliti* diagramOfTheBoxes(DiagramDrawing draw);
    /// Leading number of a box's text, the digits of the user's locale read
    /// as the number they show ("." the decimal point): every computation's
    /// reading, and the minute buttons'.
    static double boxValue(const QComboBox* box);
    /// The five date and time boxes, each read once.
    instant::DateTime boxesRead() const;
    /// Whether the boxes' numbers `boxes` give an instant that can be
    /// computed in the window's reference: the year typed and the year they
    /// show once their overflow is carried (31/12/9999 23:65 is out); if
    /// not, tells the user once, naming the box and the range.
    bool computableOrTold(const instant::DateTime& boxes);
    /// Tells the user that the year lies outside those computed.
    void tellYearOutOfRange() override;
    void writeDateTime(const QString& giorno, const QString& mese, const QString& anno,
                       const QString& ore, const QString& minuti);

    /// Reports a settings fault once: `key` names the file and the operation;
    /// an empty message (the operation went fine) forgets an earlier fault, so
    /// that it is reported again when it comes back.
    void reportFault(const QString& key, const QString& message);
    /// `window` moved to the place kept under `name` ("Finestre.txt"), when
    /// one is kept and on a screen, and a `resizable` one given the size kept
    /// with it; where it then stands is noted.
    void placeWindow(QWidget& window, const char* name, bool resizable = false);
    /// A window just made placed (placeWindow) and watched, so that its place
    /// is kept when it is hidden or closed.
    void placeAndWatch(QWidget& window, const char* name, bool resizable);
    /// A window whose place "Finestre.txt" keeps: the window, while it
    /// exists, its name in the file and whether its size is kept too. The
    /// pointer is a QWidget's, so that it can be read while the window is
    /// being destroyed (its Hide comes from QWidget's destructor, when it
    /// is no longer of its own class).
    struct PlacedWindow {
        QPointer<QWidget> window;
        const char* name;
        bool resizable;
    };
    /// The places of the windows moved since they were placed written to
    /// "Finestre.txt" (nothing written when none moved); a fault reported
    /// once.
    void keepWindowPlaces();
    void printImageOf(const QImage& image);

    OrvennaServices services_;

    // Window-level state (zero at creation: "Tempo Medio").
    /// Hours relative to Central European mean time: -1 "Tempo Universale",
    /// 0 "Tempo Medio", 1 "Ora Estiva" (`fusoGiorni` and `fusoOre` follow).
    float Fuso = 0;
    double AltezzaSole = 0;  ///< the Sun's altitude, degrees
    double LongGradi = 0, LongPrimi = 0, LatGradi = 0;
    double LatPrimi = 0;
    /// `Eclisse`, the animation's stop flag: the satellite window announced an
    /// eclipse (set by the diagram, cleared when a run starts).
    bool eclipseAnnounced_ = false;

    // Controls, named as the window's design names them.
    QComboBox* Giorno = nullptr;
    QComboBox* Mese = nullptr;
    QComboBox* Anno = nullptr;
    QComboBox* Ore = nullptr;
    QComboBox* Minuti = nullptr;
    QRadioButton* OE = nullptr;
    QRadioButton* TM = nullptr;
    QRadioButton* TU = nullptr;
    QRadioButton* OL = nullptr;
    QPushButton* Piu = nullptr;
    QPushButton* Meno = nullptr;
    QPushButton* Piu10 = nullptr;
    QPushButton* Meno10 = nullptr;
    QLineEdit* Longitudine = nullptr;
    QLineEdit* MC = nullptr;
    QLineEdit* DiametroA = nullptr;
    QLineEdit* De = nullptr;
    QLineEdit* Sorgere = nullptr;
    QLineEdit* Culmine = nullptr;
    QLineEdit* Tramonto = nullptr;
    ui::DrawingSurface* Tavrel = nullptr;
    /// "Orvenna", objectName "Brisel": the spot drawn, and its stop in the
    /// animation.
    QCheckBox* spotTick = nullptr;
    QCheckBox* Rivoluzione = nullptr;
    QCheckBox* Griglia = nullptr;
    QCheckBox* IO = nullptr;
    QCheckBox* Europa = nullptr;
    QCheckBox* Ganimede = nullptr;
    QCheckBox* Callisto = nullptr;
    QCheckBox* Cielo = nullptr;
    QScrollBar* Velocita = nullptr;
    QLineEdit* Massimo = nullptr;
    QPushButton* Calcola = nullptr;
    QPushButton* Rotazione = nullptr;
    QPushButton* TReale = nullptr;
    QPushButton* Chiudi = nullptr;
    /// "Polo   N" above the picture, "Polo   S" when the view is turned.
    QLabel* Label7 = nullptr;
    /// "Segui l'orologio", and the line that tells why an animation stopped.
    QCheckBox* Segui = nullptr;
    QLabel* Fermata = nullptr;

    QAction* mStampa = nullptr;
    QAction* mSatelliti2 = nullptr;
    QAction* mEsci = nullptr;
    QAction* mCoordinate = nullptr;
    QAction* mColori = nullptr;
    QAction* mSatelliti = nullptr;
    QAction* mInformazioni = nullptr;
    QAction* mEventi = nullptr;
    QAction* mRari = nullptr;

    VistaMenu* vista_ = nullptr;
    LinguaMenu* lingua_ = nullptr;
    /// The tooltips the layout gives `MC` and `Longitudine`.
    QString mcTip_;
    QString longitudineTip_;
    /// `Longitudine` shows the mark of a stale measurement.
    bool staleMarked_ = false;

    // Windows opened from here, created on first use.
    QPointer<satellites::frmSatelliti> satelliti_;
    QPointer<settings::Coordinate> coordinate_;
    QPointer<settings::Colore> colore_;
    QPointer<frmEventi> eventi_;
    QPointer<rare::frmRari> rari_;
    QPointer<frmAiuto> aiuto_;
    /// The windows opened from here whose places are kept (placeAndWatch).
    std::vector<PlacedWindow> watched_;

    /// Settings faults already reported, by file and operation.
    std::map<QString, QString> reportedFaults_;
    /// A double click's second release is not a click.
    bool swallowRelease_ = false;
    bool closing_ = false;
    Animation animation_;
    /// The windows' places read from "Finestre.txt" and kept since, and
    /// where each window was placed or last kept, by name.
    WindowPlaces places_;
    WindowPlaces placedAt_;
    /// The toolkit's timer, when the services give none.
    std::unique_ptr<QtMinuteTimer> ownMinutes_;
    MinuteTimer* minutes_ = nullptr;
    /// The local clock's zone, never null (the computer's at first).
    std::shared_ptr<const instant::TimeZone> localZone_;
    /// Its IANA name as "OraLocale.txt" keeps it: empty for the computer's.
    QString localZoneName_;
    /// On the local clock, the reference offset the boxes were last written
    /// on ("Tempo reale", a computation, an animation's frame): in the hour
    /// a change repeats, the boxes are read on it again (onLocalClock).
    std::optional<float> writtenFuso_;
    /// "OraLocale.txt" was made to say the local clock is chosen (its
    /// selection at start or a click), and not yet that it was left.
    bool localClockKept_ = false;
};

}  // namespace tavrel::planet
