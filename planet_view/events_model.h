#pragma once
// The night's events window as data: the night it lists, its rows (numbers,
// ephemeris/events.h) and every text the window shows and its printout
// prints, each made here once (the rows' own texts by texts/event_texts.h).
// The table, the page (events_page.h) and the calendar (events_export.h)
// read the model, never the window's controls. Qt Core only: no widget.

#include <QString>
#include <array>
#include <vector>

#include "ephemeris/events.h"

namespace tavrel::planet {

/// The table's columns, in their order.
enum EventsColumn { kData, kOra, kEvento, kAltezza, kCielo, kNote, kEventsColumns };

/// The window's title, "Eventi della notte".
QString eventsTitle();
/// A column's header: "Data", "Ora", "Evento", "Altezza di Tavrel", "Cielo",
/// "Note".
QString eventsColumnHeader(int column);
/// The note of a combination's row, "Combinazione".
QString combinationNote();
/// The legend's two lines, with the user's decimal separator: what the bold
/// green of an observable row and the yellow of a combination mean.
QString observableLegend(char separator);
QString combinationLegend(char separator);

/// One line of the table and of the printout: its texts and its marks.
struct EventsLine {
    std::array<QString, kEventsColumns> cells;
    bool observable = false;   ///< bold dark green
    bool combination = false;  ///< light yellow, with its note
};

/// How the settings were read for the computation.
struct EventsSettingsRead {
    /// The site, the spot's longitude and Delta T were read (a damaged file
    /// counts: it is used as read). When false the model has no rows.
    bool read = true;
    /// Why not, as the window tells it; empty when read.
    QString fault;
};

class EventsModel {
  public:
    EventsModel() = default;
    /// The night `night` with the rows computed for it; texts with the
    /// user's decimal separator `separator`. When the settings were not read
    /// `rows` is ignored: the night has no rows and its status is the fault.
    EventsModel(const eph::NightRequest& night, std::vector<eph::EventRow> rows,
                const EventsSettingsRead& settings, char separator);

    const eph::NightRequest& request() const { return night_; }
    /// The rows, in the table's order.
    const std::vector<eph::EventRow>& rows() const { return rows_; }
    /// The table's lines, one for each row.
    std::vector<EventsLine> lines() const;

    /// The night's date, "d/m/yyyy" (the date of its noon on the clock of
    /// the site's own zone, also where the night begins after midnight on
    /// the reference's).
    QString dateText() const;
    /// The printout's title, "Eventi della notte del 7/1/2016".
    QString titleText() const;
    /// The hours the night covers and their reference: "Dalle ore 12 del
    /// 7/1/2016 alle ore 12 del 8/1/2016, ore in Tempo Universale"; from a
    /// site's mean noon "Dalle ore 17:56 del 7/1/2016 alle ore 17:56 del
    /// 8/1/2016 (mezzogiorno medio del luogo), ore in Tempo Medio".
    QString intervalText() const;
    /// The site, the spot's longitude and Delta T the rows were computed
    /// for: "Osservatore: 12° 30' E, 45° 0' N; longitudine della Orvenna
    /// 65°; Delta T 64 s"; "Osservatore: impostazioni non lette".
    QString observerText() const;
    /// The counts ("11 eventi, 4 osservabili, 1 combinazione."), "Nessun
    /// evento in queste 24 ore." or the settings' fault.
    QString statusText() const;
    /// How many rows are observable.
    int observableCount() const;
    /// The decimal separator of the texts.
    char separator() const { return separator_; }

  private:
    eph::NightRequest night_;
    std::vector<eph::EventRow> rows_;
    EventsSettingsRead settings_;
    char separator_ = '.';
};

/// Italian counts: countText(1, "evento", "eventi") is "1 evento",
/// countText(3, ...) "3 eventi".
QString countText(int n, const char* one, const char* many);

}  // namespace tavrel::planet
