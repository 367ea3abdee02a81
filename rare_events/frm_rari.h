#pragma once
// The window `frmRari` ("Eventi rari"): the rare sights of a span of years
// at the observer's site (rare_sights.h), in one table. The span
// (`DalAnno`, `AlAnno`) opens on this year, by the clock, and the next
// ten, and may run from 1000 to 3000; the kinds are ticked: the mutual
// events of the satellites (ticked at first), the double and triple shadow
// transits, Jupiter without satellites and a shadow over the spot. Each
// row: the start and end on the clock of the main window's reference, what
// happens, its duration; the observable ones in the night's table's bold
// dark green. The Delta T of the model of Espenak and Meeus is taken for
// each date and said above the table; for a shadow over the spot, where
// the spot stood is said too (`OrvennaUsata`): the measured position of
// "Deriva.txt" carried by its drift, with the dates it is good for, or
// else Imp.txt's longitude.
//
// The search runs off the window's thread, a year at a time
// (QtConcurrent), with a progress bar, the window answering meanwhile;
// "Interrompi" stops it, the years done kept. "Stampa" prints the table on
// numbered pages (the printer interface), "Esporta" writes the observable
// sights as an iCalendar file the user chooses, whole or not at all; a
// double click on a row, or Enter, sets the main window to its maximum
// (istanteScelto). Modeless, created on first use and brought to the front
// when open, deleted when closed; each search reads "Imp.txt" (the site,
// the spot's longitude), "Deriva.txt" and the reference afresh.

#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "night_events/frm_eventi.h"
#include "rare_events/rare_output.h"
#include "rare_events/rare_sights.h"
#include "rare_events/rare_table.h"

class QCheckBox;
class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tavrel::rare {

class frmRari : public QWidget {
    Q_OBJECT
  public:
    /// Builds the window (objectName "frmRari", title "Eventi rari") and
    /// starts the search of the default span. The services as the night's
    /// window takes them (`files` may be null); `fuso` the main window's
    /// reference as it is now.
    frmRari(const planet::EventiServices& services, planet::FusoSource fuso,
            QWidget* parent = nullptr);
    ~frmRari() override;

    /// Shows the window held by `window`, creating it when there is none.
    static frmRari* open(QPointer<frmRari>& window, const planet::EventiServices& services,
                         planet::FusoSource fuso, QWidget* parent = nullptr);

    /// Searches the span and the kinds chosen, a search still running
    /// dropped: "Imp.txt" and the reference read now. An "Imp.txt" that
    /// cannot be read is told and nothing is searched.
    void Cerca_Click();
    /// Stops a search: the years done stay. Nothing when none runs.
    void Interrompi_Click();
    void Stampa_Click();
    void Esporta_Click();
    void Chiudi_Click();
    void Eventi_Activated(const QModelIndex& index);
    /// Whether a search is running (the table then waits).
    bool searching() const { return running_ != nullptr; }

    /// The sights found, sorted by their start.
    const std::vector<RareSight>& sights() const { return sights_; }
    /// What "Stampa" prints.
    RarePrintout printout() const;

  signals:
    /// The maximum of the sight chosen, its minute on the clock of the main
    /// window's reference as it is now: the date and time boxes' values.
    void istanteScelto(double giorno, double mese, double anno, int ore, int minuti);

  private:
    void build();
    void yearFound(int k);
    /// The spot's line: where the spot stands, shown when its shadows are
    /// searched.
    void showSpot(const RareKinds& kinds, const RareSpot& spot);
    /// The search is over, interrupted or not: the table, the status.
    void finish(bool interrupted);
    void dropSearch();
    void warn(const QString& message);
    /// The main window's reference as it is now: its offset, and on the
    /// local clock its zone.
    instant::ClockReference clockReference() const;
    RareKinds kindsTicked() const;

    planet::EventiServices services_;
    std::unique_ptr<ui::FileChooser> ownFiles_;
    planet::FusoSource fuso_;
    /// The last search: its span, site and reference, each year's sights
    /// as found, and the whole sorted.
    int firstYear_ = 0, lastYear_ = 0;
    eph::Site site_;
    instant::ClockReference reference0_;
    std::vector<std::vector<RareSight>> byYear_;
    std::vector<bool> found_;
    int foundCount_ = 0;
    std::vector<RareSight> sights_;
    QFutureWatcher<std::vector<RareSight>>* running_ = nullptr;
    RareTable shown_;

    QSpinBox* DalAnno = nullptr;
    QSpinBox* AlAnno = nullptr;
    std::array<QCheckBox*, kRareKinds> Tipi{};
    QPushButton* Cerca = nullptr;
    QLabel* Osservatore = nullptr;
    QLabel* DeltaT = nullptr;
    QLabel* OrvennaUsata = nullptr;
    QTableView* Eventi = nullptr;
    QLabel* Stato = nullptr;
    QProgressBar* Avanzamento = nullptr;
    QPushButton* Interrompi = nullptr;
    QPushButton* Stampa = nullptr;
    QPushButton* Esporta = nullptr;
    QPushButton* Chiudi = nullptr;
};

}  // namespace tavrel::rare
