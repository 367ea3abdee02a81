/*
 * Computes the events of nights that run from noon to noon and turns a run of consecutive nights
 * into table lines and summary texts. computeNight gathers a night's events, its mutual events'
 * moments and its frame, or leaves a note when the night cannot be computed. EventsModel starts
 * with empty nights that already hold their requests, takes computed ones through setNight in
 * whatever order they come, and rebuilds the joined rows_ each time. Lines are made afresh on
 * request and carry indices into the stored nights, which rowOf follows back to the row. Clock
 * texts go through nightClock, so a zone changes how an instant reads and not the instant.
 */
#include "night_events/events_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "ephemeris/central_meridian.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/site.h"
#include "ephemeris/year_range.h"
#include "runtime_surface/shown_text.h"
#include "texts/event_texts.h"
#include "texts/mutual_event_texts.h"
#include "texts/night_events_texts.h"
#include "texts/night_frame_texts.h"
#include "texts/number_texts.h"
#include "texts/site_texts.h"

namespace tavrel::planet {

namespace {

/// The night's length, seconds: the end of its interval.
constexpr int kNightSeconds = 86400;
/// The middle of a night, seconds after its noon.
constexpr int kMidnightSeconds = kNightSeconds / 2;
// Turns a difference of fuso, held in hours, into the minutes noonMinute is counted in.
constexpr float kMinutesPerHour = 60;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

/// The program's language, for the texts put together from numbers.
const texts::Catalogue& words() {
    // Asked again at each call, so texts built on demand follow a change of language; a night's
    // note is different, being stored as finished text by computeNight.
    return runtime_surface::shownLanguage();
}

/// Whether the night of `request` falls in the years the window computes.
bool inWindowYears(const eph::NightRequest& request) {
    // The year is read at the civil noon of the night's date. With the request's own noonMinute
    // the clock could already stand on the next date, and a night of 31 December would be judged
    // by the following year.
    eph::NightRequest civil = request;
    civil.noonMinute = eph::kCivilNoonMinute;
    const double year = eph::eventClock(civil, 0).year;
    return eph::yearInRange(year);
}

/// How far outside the night a mutual event's maximum is looked for, days:
/// longer than any event lasts (the slowest, of Callisto, a few hours), so
/// that the moments of an event whose maximum lies beyond the night's
/// edges are found too.
constexpr double kMutualSearchMarginDays = 0.5;
/// Seconds by which a moment's instant, recovered from its Julian Day, may
/// fall short of the instant found (as the precise contacts take it).
constexpr double kMomentSlackSeconds = 1e-3;

/// Whether a night shows any line: one of its rows or mutual events'
/// moments, observable where only those are shown.
bool anyShown(const EventsNight& night, bool onlyObservable) {
    // The frame's instants are left out on purpose of this test's result: a night with frame lines
    // but no event still counts as showing nothing, and its heading says so.
    return std::any_of(night.rows.begin(), night.rows.end(),
                       [&](const eph::EventRow& e) { return e.observable || !onlyObservable; }) ||
           std::any_of(night.mutual.begin(), night.mutual.end(),
                       [&](const MutualRow& e) { return e.at.observable || !onlyObservable; });
}

/// The line of an instant of night k: its date and time, `what` happens,
/// Jupiter's altitude, the sky and the observable mark of `row`.
EventsLine lineAt(const EventsNight& night, int k, const eph::EventRow& row,
                  const std::string& what, char separator) {
    // The date is that of the instant on the night's clock, so lines after midnight carry the next
    // date although they belong to night k.
    const texts::EventClockTexts clock =
        texts::eventClockTexts(nightClock(night, row.secondsAfterNoon));
    EventsLine line;
    line.cells = {qs(clock.data),
                  qs(clock.ora),
                  qs(what),
                  qs(texts::eventAltitudeText(row.jupiterAltitude, separator)),
                  qs(texts::skyText(row.band, words())),
                  QString()};
    line.observable = row.observable;
    line.night = k;
    return line;
}

/// The line of the row r of night k.
EventsLine eventLine(const EventsNight& night, int k, std::size_t r, char separator) {
    const eph::EventRow& row = night.rows[r];
    EventsLine line = lineAt(
        night, k, row, texts::eventText(row.kind, row.satellite, row.begins, words()), separator);
    // The note's cell is empty from lineAt and is filled here alone, since combinations are marked
    // on the table's rows and not on mutual events or the frame.
    if (row.combination) line.cells[kNote] = combinationNote();
    line.combination = row.combination;
    // An index into this night's own rows, not into the model's joined rows_; rowOf reads it
    // together with line.night.
    line.row = static_cast<int>(r);
    return line;
}

/// The line of a mutual event's moment.
EventsLine mutualLine(const EventsNight& night, int k, std::size_t m, char separator) {
    const MutualRow& mutual = night.mutual[m];
    EventsLine line =
        lineAt(night, k, mutual.at,
               texts::mutualEventText(mutual.event.kind, mutual.event.actor, mutual.event.target,
                                      mutual.phase, mutual.event.drop, words()),
               separator);
    line.mutual = static_cast<int>(m);
    return line;
}

/// The line of a frame's instant.
EventsLine frameLine(const EventsNight& night, int k, std::size_t f, char separator) {
    const FrameRow& frame = night.frame[f];
    EventsLine line =
        lineAt(night, k, frame.at, texts::nightFrameText(frame.kind, words()), separator);
    line.frame = static_cast<int>(f);
    return line;
}

/// Night k's lines in time order, appended to `out`: its rows, with the
/// mutual events' moments and (withFrame) the frame's instants before each
/// row of a later second, the frame's last at the same second.
void nightLines(std::vector<EventsLine>& out, const EventsNight& night, int k, bool onlyObservable,
                bool withFrame, char separator) {
    // A three-way merge that relies on rows, mutual and frame each being in ascending time. m and
    // f are cursors that move forward only; without the frame, f starts at its end, so the frame's
    // loop never runs.
    std::size_t m = 0, f = withFrame ? 0 : night.frame.size();
    const auto shown = [&](const eph::EventRow& row) { return !onlyObservable || row.observable; };
    // Takes the moments strictly before `second`. The cursor also steps over moments that are not
    // shown; otherwise one hidden moment would hold back those after it.
    const auto mutualUpTo = [&](int second) {
        for (; m < night.mutual.size() && night.mutual[m].at.secondsAfterNoon < second; ++m) {
            if (shown(night.mutual[m].at)) out.push_back(mutualLine(night, k, m, separator));
        }
    };
    const auto othersUpTo = [&](int second) {
        for (; f < night.frame.size() && night.frame[f].at.secondsAfterNoon < second; ++f) {
            // One second past the frame's instant, so that a moment at that same second is written
            // before it. With a row, a moment and a frame instant all at 3600, the row comes
            // first, since othersUpTo(3600) stops short of them, then the moment, then the frame's
            // line.
            mutualUpTo(night.frame[f].at.secondsAfterNoon + 1);
            if (shown(night.frame[f].at)) out.push_back(frameLine(night, k, f, separator));
        }
        mutualUpTo(second);
    };
    for (std::size_t r = 0; r < night.rows.size(); ++r) {
        othersUpTo(night.rows[r].secondsAfterNoon);
        if (shown(night.rows[r])) out.push_back(eventLine(night, k, r, separator));
    }
    // Writes what is left after the last row, or the whole night when it has no rows. The
    // comparisons are strict, so 86401 is needed to include an instant at second 86400, the
    // night's last.
    othersUpTo(kNightSeconds + 1);
}

}  // namespace

std::vector<FrameRow> nightFrameRows(const eph::NightRequest& request) {
    std::vector<FrameRow> out;
    const eph::NightFrame frame = eph::nightFrame(request);
    for (int i = 0; i < eph::kNightFrameKinds; ++i) {
        const auto kind = static_cast<eph::NightFrameKind>(i);
        const std::optional<eph::NightFrameTime>& t = frame.at(kind);
        // A kind without an instant on this night gives no row, so the result may be shorter than
        // kNightFrameKinds, or empty.
        if (!t) continue;
        FrameRow row;
        row.kind = kind;
        row.at.jdUT = t->jdUT;
        row.at.secondsAfterNoon = t->secondsAfterNoon;
        eph::markRowAt(row.at, t->jdUT, request.site);
        out.push_back(row);
    }
    // The kinds come in the order of their enumeration, while nightLines needs them in time order.
    // The sort is stable, so two instants at the same second keep the order of their kinds.
    std::stable_sort(out.begin(), out.end(), [](const FrameRow& a, const FrameRow& b) {
        return a.at.secondsAfterNoon < b.at.secondsAfterNoon;
    });
    return out;
}

// Finds the mutual events around the night and keeps the start, maximum and end that fall inside
// it, each as a row of its own. An empty result stands both for a night without such moments and
// for a search that could not be made: a bound or Delta T that is not finite, or a status other
// than Ok.
std::vector<MutualRow> nightMutualRows(const eph::NightRequest& request) {
    std::vector<MutualRow> out;
    const double jd0 = eph::nightJulianDay(request, 0);
    const double jd1 = eph::nightJulianDay(request, kNightSeconds);
    if (!std::isfinite(jd0) || !std::isfinite(jd1) || !std::isfinite(request.deltaT)) return out;
    const eph::MutualEvents found = eph::mutualEvents(
        jd0 - kMutualSearchMarginDays, jd1 + kMutualSearchMarginDays, request.deltaT);
    if (found.status != eph::MutualStatus::Ok) return out;
    for (const eph::MutualEvent& e : found.events) {
        // The three moments are tested one by one, so an event that straddles the noon gives this
        // night just the moments on its side: with a start before jd0 and a maximum and end after
        // it, two rows come out, both holding the whole event.
        const std::array<std::pair<double, texts::MutualPhase>, 3> moments = {
            {{e.firstContact, texts::MutualPhase::Start},
             {e.maximum, texts::MutualPhase::Maximum},
             {e.lastContact, texts::MutualPhase::End}}};
        for (const auto& [jd, phase] : moments) {
            // The night is open at its first noon and closed at its last, so a moment exactly on
            // the noon between two nights goes to the earlier one and is not listed twice. A
            // contact that is not finite is passed over without dropping the event's other
            // moments.
            if (!std::isfinite(jd) || jd <= jd0 || jd > jd1) continue;
            const double seconds = (jd - jd0) * kNightSeconds;
            MutualRow row;
            // Rounds up to the first whole second not before the moment, after taking off the
            // slack: 3600.0004 becomes 3599.9994 and gives 3600, where a bare ceil would give
            // 3601; 3600.5 still gives 3601. A moment 0.0005 s after noon would come out as 0, and
            // the clamp makes it 1, inside the open start of the night.
            row.at.secondsAfterNoon = std::clamp(
                static_cast<int>(std::ceil(seconds - kMomentSlackSeconds)), 1, kNightSeconds);
            row.at.jdUT = jd;
            row.at.satellite = e.actor;
            eph::markRowAt(row.at, jd, request.site);
            row.event = e;
            row.phase = phase;
            out.push_back(row);
        }
    }
    // Events can overlap, so one's end may follow another's start and the rows above are not yet
    // in time order, which nightLines depends on. Sorting by Julian Day also orders moments within
    // the same second.
    std::stable_sort(out.begin(), out.end(),
                     [](const MutualRow& a, const MutualRow& b) { return a.at.jdUT < b.at.jdUT; });
    return out;
}

// Writes the number as text and reads it back, so the computation uses exactly the digits a reader
// sees. The point is fixed, whatever separator the window shows.
double spotLongitudeAsShown(double degrees) {
    return texts::leadingNumber(texts::textOfDouble(degrees, '.'));
}

QString eventsTitle() {
    return runtime_surface::shown(texts::night::kTitle);
}

QString eventsColumnHeader(int column) {
    return qs(texts::night::columnHeader(column, words()));
}

QString combinationNote() {
    return runtime_surface::shown(texts::night::kCombination);
}

QString observableLegend(char separator) {
    return qs(texts::night::observableLegend(separator, words()));
}

QString combinationLegend(char separator) {
    return qs(texts::night::combinationLegend(separator, words()));
}

// How many days to add to a date for the night that holds a minute counted from that date's
// midnight. With noonMinute 720, minute 600 gives floor(-120 / 1440) = -1, the night begun the day
// before; 720 gives 0 and 2200 gives 1. A minute that is not finite, or beyond about ten thousand
// years, gives 0.
double daysToNightOf(double minuteOfDay, int noonMinute) {
    constexpr double kMinutesPerDay = 1440;
    constexpr double kFarthestMinutes = 1e4 * 366 * kMinutesPerDay;
    if (!std::isfinite(minuteOfDay) || std::fabs(minuteOfDay) > kFarthestMinutes) return 0;
    return eph::floorOf((minuteOfDay - noonMinute) / kMinutesPerDay);
}

QString interruptedNote() {
    return qs(texts::night::interruptedNote(words()));
}

// The request is stored before any check, so a night that cannot be computed still knows its date
// and carries a note with no rows. The years are tested first, which spares the search for events
// outside them.
EventsNight computeNight(const eph::NightRequest& request, eph::SatelliteTheory theory) {
    EventsNight night;
    night.request = request;
    if (!inWindowYears(request)) {
        night.note = qs(texts::night::outsideYearsNote(words()));
        return night;
    }
    eph::NightTable table = eph::nightEvents(request, theory);
    switch (table.status) {
        case eph::NightStatus::Ok:
            night.rows = std::move(table.rows);
            night.frame = nightFrameRows(request);
            // Mutual events' moments are kept under the precise theory alone. Under another they
            // are still searched for, but just their number is stored, for theoryText to tell that
            // some were left out; it counts moments, so one event can add up to three.
            if (theory == eph::SatelliteTheory::Precise) {
                night.mutual = nightMutualRows(request);
            } else {
                night.mutualOnlyPrecise = static_cast<int>(nightMutualRows(request).size());
            }
            break;
        case eph::NightStatus::OutOfRange:
            night.note = qs(texts::night::outsidePreciseYearsNote(words()));
            break;
        case eph::NightStatus::InvalidInput:
            night.note = qs(texts::night::invalidInputNote(words()));
            break;
    }
    return night;
}

// The clock of an instant of the night: on the request's fixed fuso without a zone, otherwise on
// the offset the zone has at that very instant, which may differ between two instants of one
// night.
eph::EventClock nightClock(const EventsNight& night, int secondsAfterNoon) {
    if (!night.zone) return eph::eventClock(night.request, secondsAfterNoon);
    // The same night on the zone's offset at the instant: it begins as many
    // minutes later on that clock.
    const float fuso =
        instant::fusoAt(*night.zone, eph::nightJulianDay(night.request, secondsAfterNoon));
    eph::NightRequest onZone = night.request;
    // noonMinute and fuso must change together, or the night would begin at another instant. With
    // a fuso of 1 and a zone standing at 2, a noonMinute of 720 becomes 780 and the first instant
    // reads 13:00 instead of 12:00. If either offset is not finite, the request's own clock is
    // kept.
    if (std::isfinite(fuso) && std::isfinite(night.request.fuso)) {
        onZone.noonMinute +=
            static_cast<int>(std::lround((fuso - night.request.fuso) * kMinutesPerHour));
        onZone.fuso = fuso;
    }
    return eph::eventClock(onZone, secondsAfterNoon);
}

std::string nightReferenceName(const EventsNight& night, char separator) {
    return instant::referenceNameOf(instant::ClockReference(night.request.fuso, night.zone),
                                    separator, words());
}

// The count is clamped to 1 through kMaxNights, so there is a first night even for a count of zero
// or less. Requests are filled in at once by nightRequest, which reads first_ and settings_; both
// must be set before the body runs.
EventsModel::EventsModel(const eph::NightRequest& first, int nightCount,
                         eph::SatelliteTheory theory, const EventsSettingsRead& settings,
                         char separator)
    : first_(first), theory_(theory), settings_(settings), separator_(separator) {
    const int n = std::clamp(nightCount, 1, kMaxNights);
    nights_.resize(static_cast<std::size_t>(n));
    given_.assign(static_cast<std::size_t>(n), false);
    for (int k = 0; k < n; ++k) nights_[static_cast<std::size_t>(k)].request = nightRequest(k);
}

EventsModel::EventsModel(const eph::NightRequest& night, std::vector<eph::EventRow> rows,
                         const EventsSettingsRead& settings, char separator)
    : EventsModel(night, 1, eph::SatelliteTheory::Views, settings, separator) {
    // Goes through setNight like a computed night, so the count of given nights, the joined rows
    // and the clearing when the settings were not read all apply here too.
    setNight(0, EventsNight{night, std::move(rows), QString()});
}

// The request of night k: the first one moved on by k days, with the spot's longitude drifted to
// that date where a measurement exists. The day is just added, so 30 January with k = 3 holds day
// 33; code that needs a true date takes it from nightDate. Without a drifted longitude the first
// request's value stays.
eph::NightRequest EventsModel::nightRequest(int k) const {
    eph::NightRequest r = first_;
    r.day += k;
    if (settings_.measurement) {
        const eph::EventClock date = nightDate(k);
        const std::optional<double> L =
            eph::driftedLongitudeOn(*settings_.measurement, date.day, date.month, date.year);
        if (L) r.spotLongitude = spotLongitudeAsShown(*L);
    }
    return r;
}

eph::EventClock EventsModel::nightDate(int k) const {
    eph::NightRequest civil = first_;
    civil.day += k;
    civil.noonMinute = eph::kCivilNoonMinute;
    return eph::eventClock(civil, 0);
}

// Puts a computed night in its slot. An index out of range is ignored, and a night given twice
// replaces the earlier one but counts once in givenCount_. Replacing a night ends the life of its
// old rows, so pointers obtained from rowOf must not be kept across this call.
void EventsModel::setNight(int k, EventsNight night) {
    if (k < 0 || k >= nightCount()) return;
    const auto slot = static_cast<std::size_t>(k);
    if (!given_[slot]) {
        given_[slot] = true;
        ++givenCount_;
    }
    // With settings that could not be read no event is kept, and statusText shows the fault in
    // place of counts.
    if (!settings_.read) {
        night.rows.clear();
        night.mutual.clear();
        night.frame.clear();
    }
    // The model's zone overrides what the night came with, so that all its nights are read on one
    // clock.
    night.zone = zone_;
    nights_[slot] = std::move(night);
    // Rebuilt whole in the order of the nights, because they may arrive in any order and appending
    // would mix their dates.
    rows_.clear();
    for (const EventsNight& each : nights_)
        rows_.insert(rows_.end(), each.rows.begin(), each.rows.end());
}

std::vector<EventsLine> EventsModel::lines(bool onlyObservable, bool withFrame) const {
    std::vector<EventsLine> out;
    // A starting size for rows and headings; mutual and frame lines may make the vector grow
    // beyond it.
    out.reserve(rows_.size() + nights_.size());
    const bool span = nightCount() > 1;
    for (int k = 0; k < nightCount(); ++k) {
        const EventsNight& night = nights_[static_cast<std::size_t>(k)];
        if (span) {
            EventsLine heading;
            heading.heading = true;
            heading.night = k;
            // The night's own note comes first, then nothing when some event is shown, and
            // otherwise the words for no event, which depend on whether the list is limited to
            // observable ones.
            const std::string note = !night.note.isEmpty() ? night.note.toStdString()
                                     : anyShown(night, onlyObservable)
                                         ? std::string()
                                         : texts::night::noEventNote(onlyObservable, words());
            heading.cells[0] =
                qs(texts::night::nightHeading(nightDateText(k).toStdString(), note, words()));
            out.push_back(std::move(heading));
        }
        nightLines(out, night, k, onlyObservable, withFrame, separator_);
    }
    return out;
}

// Finds the stored row behind a line, or null for a heading or an index out of range. The mutual
// and frame indices are tested before the row's, as a line of either kind refers to its own list.
// The pointer leads into the model, which keeps ownership.
const eph::EventRow* EventsModel::rowOf(const EventsLine& line) const {
    if (line.heading || line.night < 0 || line.night >= nightCount()) return nullptr;
    const EventsNight& night = nights_[static_cast<std::size_t>(line.night)];
    if (line.mutual >= 0) {
        const auto m = static_cast<std::size_t>(line.mutual);
        return m < night.mutual.size() ? &night.mutual[m].at : nullptr;
    }
    if (line.frame >= 0) {
        const auto f = static_cast<std::size_t>(line.frame);
        return f < night.frame.size() ? &night.frame[f].at : nullptr;
    }
    const auto r = static_cast<std::size_t>(line.row);
    // The sign is tested before r is used: a row of -1 turns into a huge unsigned value in the
    // cast above, and never reaches the subscript.
    return line.row >= 0 && r < night.rows.size() ? &night.rows[r] : nullptr;
}

QString EventsModel::dateText() const {
    return nightDateText(0);
}

QString EventsModel::nightDateText(int k) const {
    // The night's own date, also where its noon falls on the next date's
    // clock.
    return qs(texts::eventClockTexts(nightDate(k)).data);
}

QString EventsModel::lastDateText() const {
    return nightCount() > 1 ? nightDateText(nightCount() - 1) : QString();
}

QString EventsModel::titleText() const {
    return qs(
        texts::night::titleText(dateText().toStdString(), lastDateText().toStdString(), words()));
}

QString EventsModel::intervalText() const {
    // nightClock and nightReferenceName take a night, so one is put together from the request and
    // the zone; it has no rows.
    EventsNight first;
    first.request = first_;
    first.zone = zone_;
    const texts::EventClockTexts start = texts::eventClockTexts(first_, 0);
    // The end of the last night, a full day after its start: for a single night of 7 January begun
    // at civil noon this is 8 January.
    const QString next =
        qs(texts::eventClockTexts(nightRequest(nightCount() - 1), kNightSeconds).data);
    const std::string reference = nightReferenceName(first, separator_);
    if (zone_) {
        // On the local clock the last noon is read on the offset it falls
        // on, an hour apart from the first across a change of the clock.
        EventsNight last;
        last.request = nightRequest(nightCount() - 1);
        last.zone = zone_;
        const texts::EventClockTexts from = texts::eventClockTexts(nightClock(first, 0));
        const texts::EventClockTexts to = texts::eventClockTexts(nightClock(last, kNightSeconds));
        // The longer text with both hours is used just when they differ, such as 12:00 at the
        // start and 13:00 at the end; otherwise one hour serves for both ends below.
        if (from.ora != to.ora) {
            return qs(texts::night::changingIntervalText(from.ora, from.data, to.ora, to.data,
                                                         reference, words()));
        }
    }
    // From civil noon the texts give its round hour.
    const std::string hour = first_.noonMinute == eph::kCivilNoonMinute ? std::string() : start.ora;
    return qs(texts::night::intervalText(start.data, hour, next.toStdString(), reference, words()));
}

QString siteInWords(const eph::Site& site, char separator, const texts::Catalogue& words) {
    return qs(texts::siteText(site, separator, words));
}

QString EventsModel::siteText() const {
    return siteInWords(first_.site, separator_);
}

QString EventsModel::observerText() const {
    if (!settings_.read) return qs(texts::night::observerText(false, {}, {}, {}, words()));
    // With a measured position the longitude is the drift's line.
    const std::string spot = settings_.measurement
                                 ? std::string()
                                 : texts::textOfDouble(first_.spotLongitude, separator_);
    return qs(texts::night::observerText(true, siteText().toStdString(), spot,
                                         texts::textOfDouble(first_.deltaT, separator_), words()));
}

// The longitudes come from nightRequest, so the text shows the same rounded values the nights are
// computed with. The second one is given just for a run of several nights.
QString EventsModel::driftText() const {
    if (!settings_.read || !settings_.measurement) return {};
    const int last = nightCount() - 1;
    return qs(texts::spotDriftText(
        *settings_.measurement, nightRequest(0).spotLongitude,
        last > 0 ? std::optional<double>(nightRequest(last).spotLongitude) : std::nullopt,
        separator_, words()));
}

QString EventsModel::systemsText() const {
    if (!settings_.read || !inWindowYears(first_)) return {};
    // The minute the main window's boxes would hold, read as it reads them.
    const eph::EventClock at = eph::eventClock(first_, kMidnightSeconds);
    // `at` was read on first_.fuso, so the same fuso must be passed here to return to the same
    // instant; a clock read through nightClock would not match it under a zone. The result is for
    // the first night's middle, 43200 seconds after its noon, also when the model spans several
    // nights.
    const double d = eph::GiornoGiulianoJ2000(at.day, at.month, at.year, at.hour, at.minute,
                                              first_.fuso, first_.deltaT)
                         .d;
    const eph::JupiterPlace place = eph::jupiterPlace(d);
    return qs(texts::nightSystemsText(eph::centralMeridianSystemI(d, place),
                                      eph::centralMeridianSystemIII(d, place), at, separator_,
                                      words()));
}

QString EventsModel::theoryText() const {
    // One night with moments left out is enough, and the note is added once however many nights
    // have them.
    const bool leftOut = std::any_of(nights_.begin(), nights_.end(),
                                     [](const EventsNight& n) { return n.mutualOnlyPrecise > 0; });
    return qs(texts::theoryText(theory_, separator_, words()) +
              (leftOut ? texts::mutualOnlyPreciseNote(words()) : std::string()));
}

// rows_ does not hold the mutual events' moments, so they are counted from the nights and added.
// The frame's instants are not events and stay out of the count.
int EventsModel::observableCount() const {
    int count = static_cast<int>(std::count_if(
        rows_.begin(), rows_.end(), [](const eph::EventRow& e) { return e.observable; }));
    for (const EventsNight& night : nights_) {
        count +=
            static_cast<int>(std::count_if(night.mutual.begin(), night.mutual.end(),
                                           [](const MutualRow& e) { return e.at.observable; }));
    }
    return count;
}

int EventsModel::mutualCount() const {
    std::size_t count = 0;
    for (const EventsNight& night : nights_) count += night.mutual.size();
    return static_cast<int>(count);
}

QString EventsModel::statusText() const {
    if (!settings_.read) return settings_.fault;
    texts::night::NightsCount count;
    count.nights = nightCount();
    count.given = givenCount_;
    // Counts rows and mutual moments alike, matching observableCount, so the observable number can
    // be set against this total. Combinations are looked for in rows_ alone.
    count.events = static_cast<long long>(rows_.size()) + mutualCount();
    count.observable = observableCount();
    count.combinations = std::count_if(rows_.begin(), rows_.end(),
                                       [](const eph::EventRow& e) { return e.combination; });
    count.noted = static_cast<int>(std::count_if(
        nights_.begin(), nights_.end(), [](const EventsNight& e) { return !e.note.isEmpty(); }));
    if (!nights_.empty()) count.firstNote = nights_.front().note.toStdString();
    return qs(texts::night::statusText(count, words()));
}

}  // namespace tavrel::planet
