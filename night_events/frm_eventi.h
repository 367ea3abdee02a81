#pragma once
// The window `frmEventi` ("Eventi della notte"): the events of the
// observer's night, or of up to 31 consecutive nights (`Notti`), at the
// observer's site in one table. A night runs 24 hours from the site's mean
// noon, or the reference's civil noon where the reference is the site's own
// time (eph::nightStartMinute); the times are in the main window's
// reference. For each satellite the start and end of its transit over the
// disk, of its shadow's transit, of its eclipse and of its occultation,
// by the precise theory (`Precisa`, ticked) or by the views' (unticked: the
// table the planet view and the strip agree with), and each passage of the
// spot across the central meridian (ephemeris/events.h), with Jupiter's
// altitude and the twilight at each; the observable rows and the
// combinations are marked and a legend says how; `SoloOsservabili` hides the
// rows that are not observable; `Cornice` adds the night's frame (Jupiter's
// rise, culmination and set, the Sun at -6, -12 and -18 degrees) among the
// rows, in the table, its printout and its calendar. A double click on a
// row, or Enter, sets the main window to the event's minute (istanteScelto).
// Opened for an instant, it shows the night that contains it; "Stanotte"
// shows the night that contains now.
//
// Modeless, created on first use and brought to the front when open; it is
// deleted when the user closes it. Each computation of the table reads
// "Imp.txt" (the site, the spot's longitude, Delta T), "Deriva.txt" (the
// spot's measured position, which carries the spot to each night by its
// drift) and the main window's time reference afresh; the header gives the
// central meridian in Systems I and III at the first night's middle; a
// span of more than kNightsAtOnce nights is computed off the window's
// thread (QtConcurrent), with a progress bar, the window answering
// meanwhile; "Interrompi" beside the bar stops it, the nights not yet
// computed noted as interrupted. "Stampa" prints the table (a
// night on one page, a span on numbered pages), "Esporta" writes the
// observable events as an iCalendar file the user chooses, whole or not at
// all (runtime_surface/atomic_write.h).
//
// "Notti", "Solo osservabili", "Orari della teoria precisa" and "Sorgere,
// culmine e crepuscoli" are kept in "Eventi.txt" in the settings folder: a
// new window opens with them, and the file is written (atomically) only
// when the user changes one of them. A file that cannot be read or is
// damaged is told once and the designed choices (one night, every event,
// the precise theory, no frame) are used.

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "ephemeris/events.h"
#include "instant/local_clock.h"
#include "night_events/events_model.h"
#include "night_events/events_page.h"
#include "night_events/events_table.h"
#include "settings/settings_records.h"

class QCheckBox;
class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tavrel::settings {
class SettingsFolder;
}

namespace tavrel::ui {
class Clock;
class FileChooser;
class MessageSink;
class PrinterProvider;
}  // namespace tavrel::ui

namespace tavrel::planet {

/// What the window needs from the outside world. The pointers are not owned
/// and must outlive the window; only `files` may be null (the toolkit's save
/// dialog is then used).
struct EventiServices {
    settings::SettingsFolder* settings = nullptr;  ///< "Imp.txt"
    ui::MessageSink* messages = nullptr;           ///< faults of settings, printing, export
    ui::PrinterProvider* printers = nullptr;       ///< the printer of "Stampa"
    ui::Clock* clock = nullptr;                    ///< the export's time stamp
    ui::FileChooser* files = nullptr;              ///< the file "Esporta" writes
    /// The local clock's zone while "Ora locale" is the main window's
    /// reference, none otherwise (and without the function): the times
    /// are then shown on the zone's offset at each.
    std::function<std::shared_ptr<const instant::TimeZone>()> localZone{};
};

/// The main window's time reference `Fuso` as it is now: hours relative to
/// Central European mean time (-1 Universal Time, 0 mean time, +1 summer
/// time). Read each time the table is computed.
using FusoSource = std::function<float()>;

/// Spans of up to this many nights are computed at once; longer ones off
/// the window's thread, with a progress bar.
inline constexpr int kNightsAtOnce = 3;

class frmEventi : public QWidget {
    Q_OBJECT
  public:
    /// Builds the window (objectName "frmEventi", title "Eventi della
    /// notte") for the night of day/month/year (box values as the main
    /// window's date boxes hold them: a day beyond the month's length is
    /// carried over) and computes the table. `parent`: the main window, which
    /// the window then closes with itself; it is a window of its own.
    frmEventi(const EventiServices& services, FusoSource fuso, double day, double month,
              double year, QWidget* parent = nullptr);
    /// The same for the night that contains the instant day/month/year
    /// hour:minute on the clock of the reference (the main window's boxes):
    /// from the site's noon before it, or at it, to the noon after; after
    /// midnight the night that began the day before (daysToNightOf).
    frmEventi(const EventiServices& services, FusoSource fuso, double day, double month,
              double year, double hour, double minute, QWidget* parent = nullptr);
    ~frmEventi() override;

    /// Shows the window held by `window`, creating it for the given date when
    /// there is none; an open window is brought to the front with the nights
    /// it shows, computed again (the settings or the reference may have
    /// changed meanwhile).
    static frmEventi* open(QPointer<frmEventi>& window, const EventiServices& services,
                           FusoSource fuso, double day, double month, double year,
                           QWidget* parent = nullptr);
    /// The same, a window created for the night that contains the instant.
    static frmEventi* open(QPointer<frmEventi>& window, const EventiServices& services,
                           FusoSource fuso, double day, double month, double year, double hour,
                           double minute, QWidget* parent = nullptr);

    /// Computes the table for the window's nights: "Imp.txt", "Deriva.txt"
    /// and the reference read now, a computation still running dropped. An
    /// "Imp.txt" that is missing or cannot be read leaves the table empty (a
    /// table for a site that was not read would mislead); a damaged one is
    /// used as read. A "Deriva.txt" that is missing is no measured position;
    /// one that cannot be read or is damaged is not used (the nights take
    /// the longitude of "Imp.txt" and the header is as without one). Each
    /// fault is told once, until it is put right.
    void Calcola();
    /// Whether a span is still being computed: the table is empty meanwhile
    /// and "Stampa" and "Esporta" wait.
    bool computing() const { return !model_.complete(); }
    /// Stops a span's computation: the nights computed stay, the others are
    /// listed as interrupted. Nothing when none runs.
    void Interrompi_Click();

    // Handlers.
    void GiornoPrecedente_Click();
    void GiornoSuccessivo_Click();
    /// The night that contains now (the clock's instant on the reference's
    /// clock), as many nights as before.
    void Stanotte_Click();
    void Notti_Change();
    void Precisa_Click();
    void SoloOsservabili_Click();
    /// `Cornice` ticked: the nights' frames (Jupiter's rise, culmination
    /// and set, the Sun at -6, -12 and -18 degrees) among the table's and
    /// the printout's lines; never in the calendar "Esporta" writes.
    void Cornice_Click();
    void Eventi_Activated(const QModelIndex& index);
    void Stampa_Click();
    void Esporta_Click();
    void Chiudi_Click();

    /// What the window shows: the nights, their rows and their texts.
    const EventsModel& model() const { return model_; }
    /// Every night's rows in their order (the table's rows, for one night
    /// with every row shown).
    const std::vector<eph::EventRow>& rows() const { return model_.rows(); }
    /// The first night's date as the window shows it, "d/m/yyyy".
    QString dateText() const;
    /// The pages "Stampa" prints of the table as it is shown, for a printer
    /// whose page is `pageAspect` times as high as it is wide.
    EventsPages printouts(double pageAspect) const;
    /// The first of them for an A4 page: for one night the whole printout.
    QImage printout() const;

  signals:
    /// The instant of the event the user chose, its minute on the clock of
    /// the main window's reference as it is now: the date and time boxes'
    /// values.
    void istanteScelto(double giorno, double mese, double anno, int ore, int minuti);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    /// The legend of the rows' marks, in the colours of the hour.
    void showLegend();
    /// The controls and the layout; the columns are sized by the first
    /// `Calcola`, which the constructor runs next.
    void build();
    void stepDays(int days);
    /// Starts the computation of the model's nights off the window's
    /// thread.
    void computeInBackground();
    /// Night k of the running computation is ready.
    void nightComputed(int k);
    /// Drops a running computation, its results unread.
    void dropComputation();
    /// The computation is complete: the table, the status, the buttons.
    void finish();
    /// The labels above the table from the model.
    void showHeader();
    /// The table's lines from the model, then the column widths.
    void fillTable();
    /// Column widths that hold every text a column can show, whatever the
    /// night: the widest dates, times, event texts, altitudes and bands, and
    /// those of `lines`.
    void sizeColumns(const std::vector<EventsLine>& lines);
    eph::NightRequest request() const;
    /// The choices "Eventi.txt" keeps, set on the controls before the first
    /// computation; a fault of the file told.
    void restoreChoices();
    /// Keeps the controls' choices in "Eventi.txt" when they differ from
    /// those kept; a fault of the write told.
    void keepChoices();
    /// Tells a settings file's fault once, until the file is read without
    /// one (an empty message).
    void reportFault(const QString& file, const QString& message);
    void warn(const QString& message);

    EventiServices services_;
    std::unique_ptr<ui::FileChooser> ownFiles_;
    FusoSource fuso_;
    /// On the local clock, `r`'s reference offset made the zone's at the
    /// civil noon of its date; otherwise nothing changes.
    void localNightOffset(eph::NightRequest& r) const;
    /// The night's date as given and the days stepped from it since: the day
    /// number carries over months and years as the date boxes do.
    double day_ = 0, month_ = 0, year_ = 0;
    double daysStepped_ = 0;
    /// The minute of the day of the instant whose night is shown, on the
    /// reference's clock; NaN: the night that begins on the date.
    double instantMinute_ = std::numeric_limits<double>::quiet_NaN();

    /// The last computation, and the watcher of its nights while they are
    /// computed (none otherwise).
    EventsModel model_;
    QFutureWatcher<EventsNight>* running_ = nullptr;
    /// The lines the table shows, in its order.
    EventsTable shown_;

    /// The choices as "Eventi.txt" holds them (or the designed ones).
    settings::SceltaEventi keptChoices_;

    /// Settings faults already told, by file.
    std::map<QString, QString> toldFaults_;

    QPushButton* GiornoPrecedente = nullptr;
    QPushButton* GiornoSuccessivo = nullptr;
    QPushButton* Stanotte = nullptr;
    QLabel* NotteDel = nullptr;
    QLabel* Data = nullptr;
    QSpinBox* Notti = nullptr;
    QLabel* Intervallo = nullptr;
    QLabel* Osservatore = nullptr;
    QLabel* Deriva = nullptr;
    QLabel* Sistemi = nullptr;
    QLabel* Teoria = nullptr;
    QCheckBox* Precisa = nullptr;
    QCheckBox* SoloOsservabili = nullptr;
    QCheckBox* Cornice = nullptr;
    QTableView* Eventi = nullptr;
    QLabel* Legenda = nullptr;
    QLabel* Stato = nullptr;
    QProgressBar* Avanzamento = nullptr;
    QPushButton* Interrompi = nullptr;
    QPushButton* Stampa = nullptr;
    QPushButton* Esporta = nullptr;
    QPushButton* Chiudi = nullptr;
};

}  // namespace tavrel::planet
