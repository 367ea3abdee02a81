#pragma once
// The window `frmEventi` ("Eventi della notte"): the night's events at the
// observer's site in one table, for the 24 hours of the observer's night: from
// the site's mean noon, or the reference's civil noon where the reference is
// the site's own time (eph::nightStartMinute); the times in the main window's
// reference.
// For each satellite the start and end of its transit over the disk, of its
// shadow's transit, of its eclipse and of its occultation, and each passage
// of the spot across the central meridian (ephemeris/events.h), with
// Jupiter's altitude and the twilight at each; the observable rows and the
// combinations are marked and a legend says how.
//
// Modeless, created on first use and brought to the front when open; it is
// deleted when the user closes it. Each computation of the table reads
// "Imp.txt" (the site, the spot's longitude, Delta T) and the main window's
// time reference afresh. "Stampa" prints the table on one page, "Esporta"
// writes the observable events as an iCalendar file the user chooses, whole
// or not at all (runtime_surface/atomic_write.h).

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "ephemeris/events.h"
#include "planet_view/events_model.h"

class QLabel;
class QPushButton;
class QTableWidget;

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
};

/// The main window's time reference `Fuso` as it is now: hours relative to
/// Central European mean time (-1 Universal Time, 0 mean time, +1 summer
/// time). Read each time the table is computed.
using FusoSource = std::function<float()>;

class frmEventi : public QWidget {
    Q_OBJECT
  public:
    /// Builds the window (objectName "frmEventi", title "Eventi della
    /// notte") for the night after noon of day/month/year (box values as the
    /// main window's date boxes hold them: a day beyond the month's length is
    /// carried over) and computes the table. `parent`: the main window, which
    /// the window then closes with itself; it is a window of its own.
    frmEventi(const EventiServices& services, FusoSource fuso, double day, double month,
              double year, QWidget* parent = nullptr);
    ~frmEventi() override;

    /// Shows the window held by `window`, creating it for the given date when
    /// there is none; an open window is brought to the front with the night
    /// it shows, computed again (the settings or the reference may have
    /// changed meanwhile).
    static frmEventi* open(QPointer<frmEventi>& window, const EventiServices& services,
                           FusoSource fuso, double day, double month, double year,
                           QWidget* parent = nullptr);

    /// Computes the table for the window's night: "Imp.txt" and the
    /// reference read now. A settings file that is missing or cannot be read
    /// leaves the table empty (a table for a site that was not read would
    /// mislead); a damaged one is used as read. Either is told once, until it
    /// is put right.
    void Calcola();

    // Handlers.
    void GiornoPrecedente_Click();
    void GiornoSuccessivo_Click();
    void Stampa_Click();
    void Esporta_Click();
    void Chiudi_Click();

    /// What the window shows: the night, its rows and their texts.
    const EventsModel& model() const { return model_; }
    /// The rows the table shows, in its order.
    const std::vector<eph::EventRow>& rows() const { return model_.rows(); }
    /// The night's date as the window shows it, "d/m/yyyy".
    QString dateText() const;
    /// The page "Stampa" prints: title, site and reference, the whole table
    /// with its marks, and the legend.
    QImage printout() const;

  private:
    /// The controls and the layout; the columns are sized by the first
    /// `Calcola`, which the constructor runs next.
    void build();
    void stepDays(int days);
    /// The labels and the table from the model.
    void showModel();
    /// The table's lines from the model, then the column widths.
    void fillTable();
    /// Column widths that hold every text a column can show, whatever the
    /// night: the widest dates, times, event texts, altitudes and bands, and
    /// those of `lines`.
    void sizeColumns(const std::vector<EventsLine>& lines);
    eph::NightRequest request() const;
    void reportFault(const QString& message);
    void warn(const QString& message);

    EventiServices services_;
    std::unique_ptr<ui::FileChooser> ownFiles_;
    FusoSource fuso_;
    /// The night's date as given and the days stepped from it since: the day
    /// number carries over months and years as the date boxes do.
    double day_ = 0, month_ = 0, year_ = 0;
    double daysStepped_ = 0;

    /// The last computation.
    EventsModel model_;

    /// Settings faults already told.
    std::set<QString> toldFaults_;

    QPushButton* GiornoPrecedente = nullptr;
    QPushButton* GiornoSuccessivo = nullptr;
    QLabel* Data = nullptr;
    QLabel* Intervallo = nullptr;
    QLabel* Osservatore = nullptr;
    QTableWidget* Eventi = nullptr;
    QLabel* Legenda = nullptr;
    QLabel* Stato = nullptr;
    QPushButton* Stampa = nullptr;
    QPushButton* Esporta = nullptr;
    QPushButton* Chiudi = nullptr;
};

}  // namespace tavrel::planet
