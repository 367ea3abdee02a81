#pragma once
// The main window `Orvenna`: the date and time the user works with, the time
// reference, the observer values read from "Imp.txt", the ticks that decide
// what is drawn, the planet view `Tavrel`, the numeric results and the menus.
//
// Every computing routine is a method that reads its inputs from the window's
// boxes (their leading numbers) and state afresh, calls the ephemeris and
// writes its results back as texts; nothing computed survives from one run to
// the next. One thread: every handler runs to its end.

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>

#include "ephemeris/time_reference.h"
#include "planet_view/animation.h"
#include "runtime_surface/view_orientation.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tavrel::settings {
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
class VistaMenu;
}  // namespace tavrel::planet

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
    /// The pause between two animation frames. Empty (the default): a real
    /// wait of that length measured by the monotonic clock, during which the
    /// windows are repainted and the window system answered, so that the
    /// speed bar means the same on every machine. Tests give a function that
    /// returns at once (or records the lengths); the frames are the same.
    FramePause pause{};
    /// The observer dialog's question about unsaved edits; none (the
    /// default): the toolkit's message box.
    ui::SaveQuestion* question = nullptr;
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
    /// run is the animation's (Animation::run), from this window's steps; a
    /// year out of range starts none, as `Meridiano` computes none.
    void MeridianoA();
    /// The pause between two animation frames, microseconds: with "Orvenna"
    /// ticked 1000000 / the speed bar's value (10000 at the fastest, 100;
    /// 1000000 at 1), which `Massimo` then shows; unticked 10000 and
    /// `Massimo` "100", whatever the bar shows.
    double Intervallo() override;
    /// Writes `Giorno`, `Mese`, `Anno`, `Ore`, `Minuti` from a Julian-Day-path
    /// date (day with the UT fraction, month, year; month and year in-out) and
    /// a clock time (UT hour, minutes, the animation's frame number `step`).
    void TEMPOM(double step, double day, double& month, double& year, double hour,
                double minutes) override;
    /// `DiametroA` := Jupiter's apparent diameter (seconds of arc, one decimal)
    /// for 0h UT of the date in the date boxes.
    void DIAMETRO();
    /// `Culmine`, `Sorgere`, `Tramonto` and the satellite window's
    /// `Elevazione` for the date boxes and the site (degrees and minutes,
    /// east and north positive, each part with its own sign).
    void Transito(double longGradi, double longPrimi, double latGradi, double latPrimi);
    /// `AltezzaSole` := the Sun's altitude (degrees) at the site for the
    /// boxes' instant.
    void Sole();
    /// Satellites and shadows on the disk; writes `De`.
    OmbreOutputs Ombre() override;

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
    /// `FusoGiorni`: `Fuso` in days, Fuso / 24 in single precision.
    float fusoGiorni() const { return eph::referenceOffsetDays(Fuso); }
    /// `FusoOre`: `Fuso` in hours, for `TEMPOM`'s hour step.
    float fusoOre() const { return Fuso; }
    double altezzaSole() const { return AltezzaSole; }
    std::int16_t eclisse() const { return Eclisse; }
    void setEclisse(std::int16_t value) { Eclisse = value; }

    /// The satellite window, or nullptr when it does not exist (never opened,
    /// or closed by the user).
    satellites::frmSatelliti* satelliteWindow() const;
    /// The planet view.
    ui::DrawingSurface& picture() const { return *Tavrel; }
    /// The menu "&Vista": the views' orientation and night vision.
    VistaMenu& vista() const { return *vista_; }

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

    /// `Meridiano`'s work, the year already checked.
    void computeView();

    // Steps shared by `Meridiano` and `MeridianoA`.

    /// What a run reads of the settings files.
    struct RunSettings {
        double deltaT = 0;  ///< Delta T, seconds (item 6 of "Imp.txt")
        QColor spotColour;  ///< "Colore.txt" items 1-3
    };
    /// With "Rivoluzione dei satelliti" ticked: the Sun's altitude, the
    /// satellite window's twilight colours and caption, and the satellite
    /// diagram; unticked: the satellite window hidden. Returns the sky
    /// colour, black when no band applies.
    QColor twilightAndDiagram() override;
    /// "Imp.txt": `Longitudine` and the site from items 1-5, a fault reported
    /// once; returns item 6, Delta T (seconds).
    double readImpostazioni();
    /// The border of `Tavrel` back on, "Imp.txt" (all six items: `Longitudine`
    /// and the site) and "Colore.txt"; faults reported once.
    RunSettings readRunSettings();
    /// The spot's longitude, degrees: `Longitudine` read back with the user's
    /// decimal separator it was written with.
    double spotLongitude() const;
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
    /// and III for the instant d (dynamical days from J2000.0) at Jupiter's
    /// place.
    void showSystemsIAndIII(double d, const eph::JupiterPlace& place);
    /// Systems I and III for the boxes' instant, as `Meridiano` reads it.
    void showSystemsIAndIIIOfTheBoxes();
    /// "Deriva.txt": when its measured position is more than 60 days from
    /// the boxes' date, `Longitudine` has a mark (an orange frame) and its
    /// tooltip says the measurement's date and age; otherwise neither.
    void showMeasurementAge();
    /// The planet view and the satellite strip turned as chosen in "&Vista".
    void turnViews(ui::ViewOrientation orientation);

    // The animation's own steps (AnimationSteps).

    /// Before the first frame: `Eclisse` := 0; the border, "Imp.txt" and
    /// "Colore.txt" once for the run; the four satellites' captions back to
    /// (200,0,0); the planet view's scale, the spot's longitude and
    /// `DIAMETRO` (not updated later); the boxes' instant and its central
    /// meridian.
    AnimationStart startRun() override;
    bool eclipseAnnounced() const override { return Eclisse == 1; }
    bool closing() const override { return closing_; }
    /// The planet view and the satellite window's drawing (when it exists)
    /// cleared.
    void clearDrawings() override;
    /// `Transito` at the site of "Imp.txt".
    void horizonAtTheSite() override;
    StopTicks stopTicks() const override;
    /// A shadow's stop turns its satellite's caption (0,0,250).
    void showStop(const FrameStop& stop) override;

    // Handlers.
    void OE_Click();
    void TM_Click();
    void TU_Click();
    void TReale_Click();
    void stepMinutes(double delta);
    void Calcola_Click();
    void Tavrel_DblClick();
    void Rotazione_Click();
    void Velocita_Change();
    void satelliteTick_Click(QCheckBox* box);
    void mCoordinate_Click();
    void mColori_Click();
    void mEventi_Click();
    void mAiuto_Click();
    /// An event chosen in the night's events window: its minute into the
    /// date and time boxes (in the window's reference), then `Meridiano`.
    void Eventi_Scelto(double giorno, double mese, double anno, int ore, int minuti);
    void endProgram();

    /// The satellite window, created hidden when it does not exist.
    satellites::frmSatelliti& satelliteWindowCreated();
    /// Shows the satellite window and draws on it with `draw` (the diagram
    /// or its printout) for the boxes and the reference; writes `De` and
    /// sets `Eclisse` when an eclipse is announced.
    using DiagramDrawing = satellites::DiagramOutcome (*)(satellites::frmSatelliti&,
                                                          const satellites::DiagramRequest&);
    satellites::frmSatelliti& satelliteDiagramDrawn(DiagramDrawing draw);
    /// Leading number of a box's text, the digits of the user's locale read
    /// as the number they show ("." the decimal point): every computation's
    /// reading, and the minute buttons'.
    static double boxValue(const QComboBox* box);
    /// Whether the year box holds a year that can be computed; if not, tells
    /// the user once, naming the box and the range.
    bool yearComputable() override;
    void writeDateTime(const QString& giorno, const QString& mese, const QString& anno,
                       const QString& ore, const QString& minuti);

    /// Reports a settings fault once: `key` names the file and the operation;
    /// an empty message (the operation went fine) forgets an earlier fault, so
    /// that it is reported again when it comes back.
    void reportFault(const QString& key, const QString& message);
    void printImageOf(const QImage& image);

    OrvennaServices services_;

    // Window-level state (zero at creation: "Tempo Medio").
    /// Hours relative to Central European mean time: -1 "Tempo Universale",
    /// 0 "Tempo Medio", 1 "Ora Estiva" (`fusoGiorni` and `fusoOre` follow).
    float Fuso = 0;
    double AltezzaSole = 0;  ///< the Sun's altitude, degrees
    double LongGradi = 0, LongPrimi = 0, LatGradi = 0;
    double LatPrimi = 0;
    std::int16_t Eclisse = 0;  ///< the animation's stop flag

    // Controls, named as the window's design names them.
    QComboBox* Giorno = nullptr;
    QComboBox* Mese = nullptr;
    QComboBox* Anno = nullptr;
    QComboBox* Ore = nullptr;
    QComboBox* Minuti = nullptr;
    QRadioButton* OE = nullptr;
    QRadioButton* TM = nullptr;
    QRadioButton* TU = nullptr;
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
    QCheckBox* Brisel = nullptr;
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

    QAction* mStampa = nullptr;
    QAction* mSatelliti2 = nullptr;
    QAction* mEsci = nullptr;
    QAction* mCoordinate = nullptr;
    QAction* mColori = nullptr;
    QAction* mSatelliti = nullptr;
    QAction* mInformazioni = nullptr;
    QAction* mEventi = nullptr;

    VistaMenu* vista_ = nullptr;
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
    QPointer<frmAiuto> aiuto_;

    /// Settings faults already reported, by file and operation.
    std::map<QString, QString> reportedFaults_;
    /// A double click's second release is not a click.
    bool swallowRelease_ = false;
    bool closing_ = false;
    Animation animation_;
};

}  // namespace tavrel::planet
