#pragma once
// The night's events window as data: the nights it lists (one, or a span of
// consecutive nights), their rows (numbers, ephemeris/events.h) and every
// text the window shows and its printout prints, each made here once (the
// rows' own texts by texts/event_texts.h). The table, the pages
// (events_page.h) and the calendar (events_export.h) read the model, never
// the window's controls. Qt Core only: no widget.

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ephemeris/events.h"
#include "ephemeris/mutual_events.h"
#include "ephemeris/night_frame.h"
#include "ephemeris/spot_drift.h"
#include "instant/local_clock.h"
#include "runtime_surface/shown_text.h"
#include "texts/catalogue.h"
#include "texts/mutual_event_texts.h"

namespace tavrel::planet {

/// The table's columns, in their order.
enum EventsColumn { kData, kOra, kEvento, kAltezza, kCielo, kNote, kEventsColumns };

/// The longest span the window lists, nights.
inline constexpr int kMaxNights = 31;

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

/// A mutual event of the satellites at one of its moments in a night: the
/// moment's instant and marks as the night's other rows have them (`at`:
/// jdUT, secondsAfterNoon, the altitudes, the sky and observable; its
/// satellite the actor, never a combination), the event and the moment.
struct MutualRow {
    eph::EventRow at;
    eph::MutualEvent event;
    texts::MutualPhase phase = texts::MutualPhase::Start;
};

/// The moments of the satellites' mutual events (ephemeris/mutual_events.h,
/// the request's Delta T) that fall in the night of `request`: first
/// contact, maximum and last contact (an eclipse's by the penumbra), each
/// at the first whole second at or after it, as the precise theory's
/// contacts are listed; in time order, an event's moments in their own.
/// Empty where the theory gives none or cannot reach the night.
std::vector<MutualRow> nightMutualRows(const eph::NightRequest& request);

/// An instant of the night's frame (ephemeris/night_frame.h: Jupiter's
/// rise, culmination and set, the Sun at -6, -12 and -18 degrees) with the
/// marks the night's other rows have (`at`: jdUT, secondsAfterNoon, the
/// altitudes, the sky and observable; no satellite) and its kind.
struct FrameRow {
    eph::EventRow at;
    eph::NightFrameKind kind = eph::NightFrameKind::JupiterRises;
};

/// The frame's instants of the night of `request` (eph::nightFrame), in
/// time order; none where the night has none.
std::vector<FrameRow> nightFrameRows(const eph::NightRequest& request);

/// One night of the model.
struct EventsNight {
    eph::NightRequest request;
    std::vector<eph::EventRow> rows;
    /// Why the night lists nothing though it was asked for (its year
    /// outside the window's, the precise theory's years, a value that is
    /// not finite); empty when it was computed.
    QString note;
    /// Its mutual events' moments (precise theory only), in time order.
    std::vector<MutualRow> mutual{};
    /// With the views' theory, how many moments of mutual events the
    /// precise theory lists in the night (the views' theory has none).
    int mutualOnlyPrecise = 0;
    /// The instants of its frame, in time order: lines of the table and
    /// of the printout, not events (neither counted nor in the calendar).
    std::vector<FrameRow> frame{};
    /// On the local clock, its zone (the model's, given by setNight): each
    /// time is shown on the zone's offset at its instant. None: every time
    /// on the request's reference.
    std::shared_ptr<const instant::TimeZone> zone{};
};

/// The civil date and clock time of secondsAfterNoon after the noon of the
/// night `night` (eph::eventClock): on the request's reference, or on the
/// local clock of the night's zone, with the zone's offset at that instant,
/// so that a night a change of the zone's offset crosses reads its times
/// on each side as the local clock shows them then. The night itself keeps
/// the span of its request (noon to noon on the offset it began with).
eph::EventClock nightClock(const EventsNight& night, int secondsAfterNoon);

/// The name of the reference the times of `night` are on: the request's
/// (texts::night::referenceName), or "Ora locale (America/New_York)".
std::string nightReferenceName(const EventsNight& night, char separator);

/// Days from an instant's date to the date of the night that contains it,
/// for nights that begin `noonMinute` minutes after midnight of their date
/// (eph::NightRequest::noonMinute, 0 to 1560): the instant `minuteOfDay`
/// minutes after midnight of its date on the same clock (a box's value:
/// below 0 or past 1439 carried as the boxes carry it) lies in the night
/// that began at or before it and ends at the next noon. 0 at and after the
/// noon of its own date, -1 before it (3:39 with nights from 12:00), -2 for
/// an instant before a noon that falls past midnight of the next date. An
/// instant that is not finite, or more than ten thousand years of minutes
/// away, gives 0: the night of the date.
double daysToNightOf(double minuteOfDay, int noonMinute);

/// The note of a night whose computation the user stopped, "calcolo
/// interrotto".
QString interruptedNote();

/// The night `request` computed by `theory`, or its note: a night whose
/// date falls outside the years the computations accept (eph::yearInRange,
/// the main window's) is not computed; a
/// night the theory cannot reach (eph::NightStatus) says so. The precise
/// theory adds the night's mutual events (nightMutualRows).
EventsNight computeNight(const eph::NightRequest& request, eph::SatelliteTheory theory);

/// One line of the table and of the printout: its texts and its marks.
struct EventsLine {
    std::array<QString, kEventsColumns> cells;
    bool observable = false;   ///< bold dark green
    bool combination = false;  ///< light yellow, with its note
    /// A night's heading in a span: its text in the first cell, across the
    /// whole line ("Notte del 8/1/2016", with the night's note or "nessun
    /// evento" when it lists nothing).
    bool heading = false;
    /// The night (index in nights()) and its row (index in its rows; -1 for
    /// a heading, a mutual event's line and a frame's line).
    int night = 0, row = -1;
    /// A mutual event's line: the index in its night's mutual rows; -1
    /// otherwise.
    int mutual = -1;
    /// A frame's line: the index in its night's frame rows; -1 otherwise.
    int frame = -1;
};

/// How the settings were read for the computation.
struct EventsSettingsRead {
    /// The site, the spot's longitude and Delta T were read (a damaged file
    /// counts: it is used as read). When false the model has no rows.
    bool read = true;
    /// Why not, as the window tells it; empty when read.
    QString fault;
    /// The spot's measured position ("Deriva.txt"), when there is one to
    /// use: each night then takes the longitude its drift gives for the
    /// night's date in place of the request's. None: every night the
    /// request's longitude, as it has always been.
    std::optional<eph::SpotMeasurement> measurement;
};

/// A site in words, whole degrees and minutes: "12° 30' E, 45° 0' N", the
/// compass letters in the language of `words` (Italian "O" for west is "W"
/// in English).
QString siteInWords(const eph::Site& site, char separator,
                    const texts::Catalogue& words = runtime_surface::shownLanguage());

/// The spot's longitude as the planet view has it: written into its box
/// and read back (15 significant digits), so that a longitude gives the
/// same passages whether it was typed or carried by the drift.
double spotLongitudeAsShown(double degrees);

class EventsModel {
  public:
    EventsModel() = default;
    /// `nightCount` nights (1 to kMaxNights) from the night `first`, each
    /// the next date, their satellites' events by `theory`; texts with the
    /// user's decimal separator `separator`. The nights have no rows until
    /// setNight gives them; when the settings were not read they keep none
    /// and the status is the fault.
    EventsModel(const eph::NightRequest& first, int nightCount, eph::SatelliteTheory theory,
                const EventsSettingsRead& settings, char separator);
    /// A model of one night with its rows given (a test's fixture).
    EventsModel(const eph::NightRequest& night, std::vector<eph::EventRow> rows,
                const EventsSettingsRead& settings, char separator);

    /// The request of night k (0 to nightCount() - 1): the first night's
    /// day plus k; with a measured position, the spot's longitude its drift
    /// gives for the night's own date (nightDate), the date of the noon the
    /// night begins at, as its heading names it: the drift is a function of
    /// dates, and the same date in the main window carries the spot to the
    /// same longitude ("Aggiorna" of the observer dialog). A night's events
    /// lie within 36 hours of that date's 0h: at a few degrees a month the
    /// spot moves less than a tenth of a degree meanwhile.
    eph::NightRequest nightRequest(int k) const;
    /// Night k's own date: the date of its noon on the clock of the site's
    /// own zone (whole day, month and year).
    eph::EventClock nightDate(int k) const;
    /// Night k as computed (computeNight), given the model's zone.
    void setNight(int k, EventsNight night);
    /// The local clock's zone of the times shown (each night's, as it is
    /// given); none: the request's reference. Set before the nights.
    void setLocalZone(std::shared_ptr<const instant::TimeZone> zone) { zone_ = std::move(zone); }
    const std::shared_ptr<const instant::TimeZone>& localZone() const { return zone_; }
    /// Whether every night has been given.
    bool complete() const { return givenCount_ == nightCount(); }
    /// How many nights have been given.
    int givenCount() const { return givenCount_; }
    /// Whether night k has been given.
    bool given(int k) const {
        return k >= 0 && k < nightCount() && given_[static_cast<std::size_t>(k)];
    }
    int nightCount() const { return static_cast<int>(nights_.size()); }
    const std::vector<EventsNight>& nights() const { return nights_; }
    eph::SatelliteTheory theory() const { return theory_; }
    bool settingsRead() const { return settings_.read; }
    /// The first night's request (the site, the spot, Delta T, the
    /// reference and the night's noon of every night).
    const eph::NightRequest& request() const { return first_; }

    /// Every night's rows, in the table's order (without the mutual events).
    const std::vector<eph::EventRow>& rows() const { return rows_; }
    /// The row a line shows (its instant and marks; a mutual event's or a
    /// frame's `at`); null for a heading or a line not of this model.
    const eph::EventRow* rowOf(const EventsLine& line) const;
    /// The table's lines: a span's nights each under its heading, one line
    /// for each row, the mutual events' moments among them in time order
    /// (after the other rows of the same second); `onlyObservable` leaves
    /// out the rows that are not observable; `withFrame` adds the nights'
    /// frames (FrameRow), each instant after the lines of its second.
    std::vector<EventsLine> lines(bool onlyObservable = false, bool withFrame = false) const;

    /// The first night's date, "d/m/yyyy" (the date of its noon on the
    /// clock of the site's own zone, also where the night begins after
    /// midnight on the reference's).
    QString dateText() const;
    /// Night k's date.
    QString nightDateText(int k) const;
    /// The last night's date for a span, empty for one night.
    QString lastDateText() const;
    /// The printout's title: "Eventi della notte del 7/1/2016", for a span
    /// "Eventi delle notti dal 7/1/2016 al 13/1/2016".
    QString titleText() const;
    /// The hours the nights cover and their reference: "Dalle ore 12:00 del
    /// 7/1/2016 alle ore 12:00 del 8/1/2016, ore in Tempo Universale"; from a
    /// site's mean noon "Dalle ore 17:56 del 7/1/2016 alle ore 17:56 del
    /// 8/1/2016 (mezzogiorno medio del luogo), ore in Tempo Medio".
    QString intervalText() const;
    /// The site, the spot's longitude and Delta T the rows were computed
    /// for: "Osservatore: 12° 30' E, 45° 0' N; longitudine della Orvenna
    /// 65°; Delta T 64 s"; "Osservatore: impostazioni non lette".
    QString observerText() const;
    /// With a measured position, the longitudes the nights took
    /// (texts::spotDriftText), and the observer's line says the site and
    /// Delta T alone: "Osservatore: 12° 30' E, 45° 0' N; Delta T 64 s".
    /// Empty without one.
    QString driftText() const;
    /// The central meridian in Systems I and III at the middle of the first
    /// night, 12 hours after its noon (the site's or the reference's
    /// midnight, no event of the night more than 12 hours
    /// away), read as the main window
    /// reads its boxes at that minute: "Meridiano centrale nel sistema I
    /// 267.7° e nel sistema III 349.7° alle ore 0:00 del 16/12/1992". Empty
    /// when the settings were not read or the night is not computed for its
    /// year.
    QString systemsText() const;
    /// The site in words, "12° 30' E, 45° 0' N".
    QString siteText() const;
    /// The theory the times come from and its accuracy (texts::theoryText);
    /// with the views' theory over nights that have mutual events by the
    /// precise one, followed by "; fenomeni mutui dei satelliti solo con la
    /// teoria precisa".
    QString theoryText() const;
    /// The counts ("11 eventi, 4 osservabili, 1 combinazione."; a span's
    /// "... in 7 notti."), "Nessun evento in queste 24 ore." ("... in
    /// queste 7 notti."), a night's note, or the settings' fault.
    QString statusText() const;
    /// How many rows are observable, the mutual events' moments counted.
    int observableCount() const;
    /// How many mutual events' moments the nights list.
    int mutualCount() const;
    /// The decimal separator of the texts.
    char separator() const { return separator_; }

  private:
    eph::NightRequest first_;
    eph::SatelliteTheory theory_ = eph::SatelliteTheory::Views;
    std::vector<EventsNight> nights_;
    std::vector<bool> given_;
    int givenCount_ = 0;
    std::vector<eph::EventRow> rows_;
    EventsSettingsRead settings_;
    char separator_ = '.';
    std::shared_ptr<const instant::TimeZone> zone_;
};

}  // namespace tavrel::planet
