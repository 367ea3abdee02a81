/*
 * Turns a list of phenomena into one finished string, as text, CSV, JSON or an iCalendar file.
 * formatted picks the writer, and each writer takes the rows in the order given and keeps nothing
 * between calls. Instants come in as Julian days of Universal Time and are moved to the chosen
 * clock only while being written, by minuteText for the text form and by isoInstantOn for CSV and
 * JSON; the calendar is handed the Julian days unmoved. phenomenonText words a row for a person in
 * the text, CSV and calendar forms, while kindName and englishSatelliteName give the untranslated
 * names.
 */
#include "events_cli/output.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "events_cli/language.h"
#include "texts/event_texts.h"
#include "texts/filled_text.h"
#include "texts/mutual_event_texts.h"
#include "texts/night_frame_texts.h"
#include "texts/number_texts.h"
#include "texts/rare_sight_texts.h"
#include "texts/site_texts.h"

#ifndef TAVREL_VERSION
#error "TAVREL_VERSION must name the program's version"
#endif

namespace tavrel::cli {

namespace {

// Julian days count in days, so these two turn seconds and minutes into fractions of a day.
constexpr double kSecondsPerDay = 86400;
constexpr double kMinutesPerDay = 1440;
/// How long an instant's calendar entry lasts, seconds.
constexpr double kInstantEntrySeconds = 60;

/// `x` to `decimals` decimals, "." the separator, no trailing zeros.
std::string rounded(double x, int decimals) {
    // With 2 decimals, 105.256 becomes 10525.6, rounds to 10526 and comes back as 105.26; halves
    // round away from zero.
    const double scale = std::pow(10.0, decimals);
    return texts::textOfDouble(std::round(x * scale) / scale, '.');
}

// The default takes in the rare, mutual and frame kinds as well as the spot, so phenomenonText
// must deal with those before it calls this. A new satellite kind without a case here would be
// worded as the spot's passage.
eph::EventKind eventKindOf(PhenomenonKind kind) {
    switch (kind) {
        case PhenomenonKind::Transit:
            return eph::EventKind::Transit;
        case PhenomenonKind::ShadowTransit:
            return eph::EventKind::ShadowTransit;
        case PhenomenonKind::Occultation:
            return eph::EventKind::Occultation;
        case PhenomenonKind::Eclipse:
            return eph::EventKind::Eclipse;
        default:
            return eph::EventKind::SpotOnMeridian;
    }
}

/// The rare sight a row is, none for the other rows.
std::optional<eph::RareKind> rareKindOf(PhenomenonKind kind) {
    // icsDescription also asks this whether a peak is a middle or a maximum, so a new rare kind
    // needs its case here for both its sentence and its calendar note.
    switch (kind) {
        case PhenomenonKind::DoubleShadow:
            return eph::RareKind::DoubleShadowTransit;
        case PhenomenonKind::TripleShadow:
            return eph::RareKind::TripleShadowTransit;
        case PhenomenonKind::NoSatellites:
            return eph::RareKind::NoSatellites;
        case PhenomenonKind::ShadowOnSpot:
            return eph::RareKind::ShadowOverSpot;
        default:
            return std::nullopt;
    }
}

bool isMutual(const Phenomenon& p) {
    return p.kind == PhenomenonKind::MutualOccultation || p.kind == PhenomenonKind::MutualEclipse;
}

// Pads with a zero, 7 giving "07". The buffer holds seven characters and the closing zero;
// snprintf cuts anything longer.
std::string twoDigits(int n) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%02d", n);
    return buffer.data();
}

/// Minutes the clock runs ahead of Universal Time at jdUT.
long minutesAhead(double jdUT, const instant::ClockReference& clock) {
    // The clock's number stands one hour below its offset from Universal Time: -1 gives 0 minutes,
    // 0 gives 60 and -6 gives -300. Whole minutes let the offset be written as hh:mm, and a number
    // that is not finite counts as Universal Time.
    const float fuso = clock.at(jdUT);
    return std::isfinite(fuso) ? std::lround((static_cast<double>(fuso) + 1) * 60) : 0;
}

/// "2016-01-07 20:25", the instant rounded to the nearest minute, on the
/// clock `clock`.
std::string minuteText(double jdUT, const instant::ClockReference& clock) {
    const double onClock = jdUT + static_cast<double>(minutesAhead(jdUT, clock)) / kMinutesPerDay;
    // The rounding is done on the day number, before it is split into date and time, so 23:59:40
    // carries over to 00:00 of the next date.
    const calendar::UtcInstant t =
        calendar::utcOfJulianDay(std::round(onClock * kMinutesPerDay) / kMinutesPerDay);
    if (!t.valid) return "--";
    return std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day) + " " +
           twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

std::string deltaTSourceText(const SpanRequest& span) {
    switch (span.deltaTSource) {
        case DeltaTSource::Given:
            return "Delta T " + rounded(span.deltaT, 2) + " s (--delta-t)";
        case DeltaTSource::Settings:
            return "Delta T " + rounded(span.deltaT, 2) + " s (Imp.txt)";
        case DeltaTSource::Model:
            // The model's value changes with the date, so no number is given here; the CSV, JSON
            // and calendar forms write each row's own deltaT.
            return said(TAVREL_TEXT("tavrel-events",
                                    "Delta T dal modello di Espenak e Meeus (2006) per ogni data"));
    }
    return {};
}

/// "15/3/2024", the date of a measurement.
std::string measurementDateText(const eph::SpotMeasurement& m) {
    return rounded(m.day, 0) + "/" + rounded(m.month, 0) + "/" + rounded(m.year, 0);
}

/// Where the spot's longitude came from: "; Orvenna a 105° (Imp.txt)",
/// "; Orvenna misurata a 105.5° il 15/3/2024, deriva 1.25° al mese
/// (Deriva.txt)"; "" when the spot is not searched.
std::string spotSourceText(const SpanRequest& span) {
    // textAnswer sets this text straight after the theory's name with no separator, which is why
    // the sentences below begin with a semicolon and why an empty one leaves no trace.
    if (!span.spotSaid) return {};
    switch (span.spotSource) {
        case SpotSource::Given:
            return texts::filledText(said(TAVREL_TEXT("tavrel-events", "; Orvenna a %1° (--spot)")),
                                     {rounded(span.spotLongitude, 2)});
        case SpotSource::Settings:
            return texts::filledText(
                said(TAVREL_TEXT("tavrel-events", "; Orvenna a %1° (Imp.txt)")),
                {rounded(span.spotLongitude, 2)});
        case SpotSource::Drift:
            // Without the measurement there is nothing to fill the sentence with, so the break
            // leads to the empty text at the end.
            if (!span.spotDrift) break;
            return texts::filledText(
                said(
                    TAVREL_TEXT("tavrel-events",
                                "; Orvenna misurata a %1° il %2, deriva %3° al mese (Deriva.txt)")),
                {rounded(span.spotDrift->longitude, 2), measurementDateText(*span.spotDrift),
                 rounded(span.spotDrift->driftPerMonth, 2)});
    }
    return {};
}

std::string siteText(const SpanRequest& span) {
    // The sides' letters: east, west (Ovest), north, south.
    const std::string side = said(span.longitude < 0 ? texts::kWestLetter : texts::kEastLetter);
    const std::string half = said(span.latitude < 0 ? texts::kSouthLetter : texts::kNorthLetter);
    return rounded(std::fabs(span.longitude), 4) + " " + side + ", " +
           rounded(std::fabs(span.latitude), 4) + " " + half;
}

std::string whenText(const Phenomenon& p, const instant::ClockReference& clock) {
    // Only a row with both ends is written as a stretch; one cut to a single end, or a lone
    // instant, shows the one time from firstInstant.
    if (p.start && p.end) return minuteText(*p.start, clock) + " .. " + minuteText(*p.end, clock);
    return minuteText(p.firstInstant(), clock);
}

std::string textLine(const Phenomenon& p, const instant::ClockReference& clock) {
    std::string line = whenText(p, clock) + "  " + phenomenonText(p);
    if (p.peak) {
        // The line already opens with a date, so the peak adds its time alone. In "2016-01-07
        // 20:25" ten date characters and a space come first, and dropping eleven leaves "20:25"; a
        // change to minuteText's layout must change this number too.
        line += texts::filledText(said(TAVREL_TEXT("tavrel-events", " alle %1")),
                                  {minuteText(*p.peak, clock).substr(11)});
    }
    return line + "  " +
           said(p.observable ? TAVREL_TEXT("tavrel-events", "osservabile")
                             : TAVREL_TEXT("tavrel-events", "non osservabile")) +
           "\n";
}

// The header is written even when there are no rows, so an empty answer still tells the site, the
// Delta T and the theory it holds for.
std::string textAnswer(const std::vector<Phenomenon>& rows, const OutputContext& context) {
    const SpanRequest& span = context.span;
    const std::string theory = said(span.theory == eph::SatelliteTheory::Precise
                                        ? TAVREL_TEXT("tavrel-events", "teoria precisa")
                                        : TAVREL_TEXT("tavrel-events", "teoria delle viste"));
    std::string header =
        texts::filledText(said(TAVREL_TEXT("tavrel-events", "# Sito %1; %2; %3%4; tempi in UTC")),
                          {siteText(span), deltaTSourceText(span), theory, spotSourceText(span)});
    // On another clock, its name in place of the sentence's last "UTC".
    if (const std::string::size_type at = header.rfind("UTC");
        context.clockName != "UTC" && at != std::string::npos) {
        // 3 is the length of "UTC". A translated header without that word stays as it is.
        header.replace(at, 3, context.clockName);
    }
    std::string out = header + "\n";
    for (const Phenomenon& p : rows) out += textLine(p, context.clock);
    return out;
}

// The names are the English ones because the list goes into the CSV column and the calendar's uid,
// which must not vary with the language. Satellites 0 and 1 with "-" give "Io-Europa"; no
// satellites give an empty string.
std::string satellitesList(const Phenomenon& p, std::string_view separator) {
    std::string list;
    for (const int s : p.satellites) {
        if (!list.empty()) list += separator;
        list += englishSatelliteName(s);
    }
    return list;
}

/// A CSV field, quoted as RFC 4180 asks when it holds a comma, a quote or
/// a line end.
std::string csvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote inside a quoted field is doubled, so say "hi" goes out as "say ""hi""".
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// A missing time becomes an empty field, so each record keeps all its columns.
std::string isoOrEmpty(const std::optional<double>& t, const instant::ClockReference& clock) {
    return t ? isoInstantOn(*t, clock) : std::string();
}

std::string csvAnswer(const std::vector<Phenomenon>& rows, const instant::ClockReference& clock) {
    constexpr std::string_view kEnd = "\r\n";
    // The column names and the fields below are matched by position alone. Adding, moving or
    // dropping a column means changing both, and the array's size of 12 when the count changes.
    std::string out =
        "kind,satellites,start,end,umbra_start,umbra_end,peak,instant,delta_t,drop,observable,"
        "text";
    out += kEnd;
    for (const Phenomenon& p : rows) {
        const std::array<std::string, 12> fields = {kindName(p.kind),
                                                    satellitesList(p, ","),
                                                    isoOrEmpty(p.start, clock),
                                                    isoOrEmpty(p.end, clock),
                                                    isoOrEmpty(p.umbraStart, clock),
                                                    isoOrEmpty(p.umbraEnd, clock),
                                                    isoOrEmpty(p.peak, clock),
                                                    isoOrEmpty(p.instant, clock),
                                                    rounded(p.deltaT, 2),
                                                    p.drop ? rounded(*p.drop, 4) : std::string(),
                                                    p.observable ? "true" : "false",
                                                    phenomenonText(p)};
        std::string line;
        for (const std::string& f : fields) {
            // An empty line means that no field has been added yet. This holds because the first
            // field is the kind's name, which is never empty; a first column that could be empty
            // would lose its comma.
            if (!line.empty()) line += ',';
            line += csvField(f);
        }
        out += line;
        out += kEnd;
    }
    return out;
}

/// A JSON string of our own texts, with the escapes RFC 8259 requires.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> buffer{};
            std::snprintf(buffer.data(), buffer.size(), "\\u%04x", c);
            out += buffer.data();
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonObject(const Phenomenon& p, const instant::ClockReference& clock) {
    std::string members = "\"kind\": " + jsonString(kindName(p.kind)) + ", \"satellites\": [";
    for (std::size_t i = 0; i < p.satellites.size(); ++i) {
        members += (i == 0 ? "" : ", ") + jsonString(englishSatelliteName(p.satellites[i]));
    }
    members += "]";
    // The table fixes the order of the members and points at the row's own values to spare copies.
    // A time that is absent leaves its member out altogether, where the CSV form writes an empty
    // field.
    const std::array<std::pair<std::string_view, const std::optional<double>*>, 6> times = {{
        {"start", &p.start},
        {"end", &p.end},
        {"umbra_start", &p.umbraStart},
        {"umbra_end", &p.umbraEnd},
        {"peak", &p.peak},
        {"instant", &p.instant},
    }};
    for (const auto& [name, t] : times) {
        if (*t) members += ", " + jsonString(name) + ": " + jsonString(isoInstantOn(**t, clock));
    }
    // Numbers go out unquoted, which relies on rounded writing "." as the separator in any
    // language.
    members += ", \"delta_t\": " + rounded(p.deltaT, 2);
    if (p.drop) members += ", \"drop\": " + rounded(*p.drop, 4);
    members += std::string(", \"observable\": ") + (p.observable ? "true" : "false");
    return "{" + members + "}";
}

std::string jsonAnswer(const std::vector<Phenomenon>& rows, const instant::ClockReference& clock) {
    if (rows.empty()) return "[]\n";
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // JSON allows no comma after the last element, so the last row ends with a line feed
        // alone.
        out += "  " + jsonObject(rows[i], clock) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

// The times inside the description are in Universal Time whatever clock was chosen, and
// isoInstant's "Z" says so to a reader whose entry is shown in a zone.
std::string icsDescription(const Phenomenon& p, const SpanRequest& span) {
    std::string d =
        texts::filledText(
            said(p.observable ? TAVREL_TEXT("tavrel-events", "Osservabile a %1.")
                              : TAVREL_TEXT("tavrel-events", "Non osservabile a %1.")),
            {siteText(span)}) +
        texts::filledText(said(TAVREL_TEXT("tavrel-events", " Tempi geocentrici; Delta T %1 s")),
                          {rounded(p.deltaT, 2)}) +
        (span.deltaTSource == DeltaTSource::Model
             ? said(TAVREL_TEXT("tavrel-events", " (modello di Espenak e Meeus, 2006)."))
             : std::string("."));
    if (p.peak) {
        // A rare sight's peak is its middle, a mutual event's its maximum.
        d += texts::filledText(
            said(rareKindOf(p.kind) ? TAVREL_TEXT("tavrel-events", " A metà alle %1.")
                                    : TAVREL_TEXT("tavrel-events", " Massimo alle %1.")),
            {isoInstant(*p.peak)});
    }
    if (p.umbraStart && p.umbraEnd) {
        d += texts::filledText(said(TAVREL_TEXT("tavrel-events", " Ombra dalle %1 alle %2.")),
                               {isoInstant(*p.umbraStart), isoInstant(*p.umbraEnd)});
    }
    // The same test as interval in icsAnswer, which gives these rows their one-minute end; the two
    // must stay alike for this sentence to be true.
    if (!(p.start && p.end)) {
        d += said(TAVREL_TEXT("tavrel-events", " Un istante: la voce dura un minuto."));
    }
    return d;
}

std::string icsAnswer(const std::vector<Phenomenon>& rows, const OutputContext& context) {
    std::vector<calendar::CalendarEntry> entries;
    entries.reserve(rows.size());
    // This becomes part of each uid, so four decimals decide which sites count as one: 12.34561
    // and 12.34564 both give 12.3456.
    const std::string site =
        rounded(context.span.longitude, 4) + "_" + rounded(context.span.latitude, 4);
    for (const Phenomenon& p : rows) {
        // The night's frame is no sight to be reminded of: not in the
        // calendar.
        if (p.frame) continue;
        calendar::CalendarEntry e;
        // A row cut by the span's edge has one end only and is entered like an instant, from
        // firstInstant to 60 / 86400 of a day later.
        const bool interval = p.start && p.end;
        e.startJD = interval ? *p.start : p.firstInstant();
        e.endJD = interval ? *p.end : e.startJD + kInstantEntrySeconds / kSecondsPerDay;
        // The kind, the satellites, the sides listed, the first instant and
        // the site: the same in every export of the phenomenon from the site.
        e.uid = kindName(p.kind);
        e.uid += "-";
        e.uid += p.satellites.empty() ? "spot" : satellitesList(p, "-");
        e.uid += "-";
        // "se" marks a whole phenomenon, "s" or "e" one cut to that side. A row with neither
        // leaves two hyphens together, as in
        // spot-transit-spot--2016-01-07T20:25:13Z-12.5_41.9@tavrel-events.
        e.uid += p.start ? "s" : "";
        e.uid += p.end ? "e" : "";
        e.uid += "-";
        // Written in Universal Time and not on the chosen clock, so exports on different clocks
        // share their uids and a calendar program can recognise the entry. A first instant that
        // moves by a second makes a new uid.
        e.uid += isoInstant(p.firstInstant());
        e.uid += "-";
        e.uid += site;
        e.uid += "@tavrel-events";
        e.summary = phenomenonText(p);
        e.description = icsDescription(p, context.span);
        e.location = siteText(context.span);
        entries.push_back(std::move(e));
    }
    const std::string productId =
        std::string("-//Tavrel//tavrel-events ") + TAVREL_VERSION + "//" +
        // The language of the calendar's texts (RFC 5545's product identifier).
        said(TAVREL_TEXT("tavrel-events", "IT"));
    // Only the zone's name is passed on; the entries' Julian days are the same with or without it.
    const std::string zone = context.clock.zone ? context.clock.zone->name() : std::string();
    return calendar::calendarText(entries, context.stamp, productId, zone).text;
}

}  // namespace

std::string englishSatelliteName(int satellite) {
    constexpr std::array<std::string_view, 4> kNames = {"Io", "Europa", "Ganymede", "Callisto"};
    // The range is checked before the cast, which would turn a negative number into a huge index.
    if (satellite < 0 || satellite >= static_cast<int>(kNames.size())) return {};
    return std::string(kNames.at(static_cast<std::size_t>(satellite)));
}

std::string kindName(PhenomenonKind kind) {
    // The enumerator's value is the index, so the names must keep the order of PhenomenonKind, and
    // a kind added there needs its name in the same place. A value beyond the last name makes at
    // throw std::out_of_range. The names also open the calendar's uids, so renaming one changes
    // those too.
    constexpr std::array<std::string_view, 15> kNames = {"transit",        "shadow-transit",
                                                         "occultation",    "eclipse",
                                                         "spot-transit",   "mutual-occultation",
                                                         "mutual-eclipse", "double-shadow",
                                                         "triple-shadow",  "no-satellites",
                                                         "shadow-on-spot", "rise",
                                                         "culmination",    "set",
                                                         "twilight"};
    return std::string(kNames.at(static_cast<std::size_t>(kind)));
}

std::string isoInstant(double jdUT) {
    const calendar::UtcInstant t = calendar::utcOfJulianDay(jdUT);
    if (!t.valid) return {};
    std::array<char, 32> buffer{};
    // The year is padded to four digits, as ISO 8601 asks, which minuteText does not do.
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month,
                  t.day, t.hour, t.minute, t.second);
    return buffer.data();
}

std::string isoInstantOn(double jdUT, const instant::ClockReference& clock) {
    // The exact comparison works because a float holds -1 exactly. A clock with a zone never takes
    // this path, so a zone with no offset writes "+00:00" and not "Z".
    if (!clock.zone && clock.fuso == -1.0F) return isoInstant(jdUT);
    const long ahead = minutesAhead(jdUT, clock);
    const calendar::UtcInstant t =
        calendar::utcOfJulianDay(jdUT + static_cast<double>(ahead) / kMinutesPerDay);
    if (!t.valid) return {};
    // The sign is written apart from the digits because integer division would lose it: -30 / 60
    // is 0, yet the offset must read "-00:30". With -300 the result is "-05:00".
    const long magnitude = ahead < 0 ? -ahead : ahead;
    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                  t.year, t.month, t.day, t.hour, t.minute, t.second, ahead < 0 ? '-' : '+',
                  magnitude / 60, magnitude % 60);
    return buffer.data();
}

// The order of the tests matters: frame, mutual and rare rows must leave before eventKindOf, which
// would take them for the spot.
std::string phenomenonText(const Phenomenon& p) {
    const texts::Catalogue& words = programLanguage();
    if (p.frame) return texts::nightFrameText(*p.frame, words);
    if (isMutual(p)) {
        const auto kind = p.kind == PhenomenonKind::MutualOccultation ? eph::MutualKind::Occultation
                                                                      : eph::MutualKind::Eclipse;
        // A mutual row must list two satellites, or at throws std::out_of_range. A drop that is
        // not known is passed as NaN.
        return texts::mutualEventText(kind, p.satellites.at(0), p.satellites.at(1),
                                      texts::MutualPhase::Maximum, p.drop.value_or(std::nan("")),
                                      words);
    }
    if (const std::optional<eph::RareKind> rare = rareKindOf(p.kind)) {
        // The list becomes one flag per satellite, so 0 and 2 set the first and the third. Numbers
        // outside 0 to 3 are passed over without an error.
        std::array<bool, 4> satellites{};
        for (const int s : p.satellites) {
            if (s >= 0 && s < static_cast<int>(satellites.size())) {
                satellites.at(static_cast<std::size_t>(s)) = true;
            }
        }
        return texts::rareSightText(*rare, satellites, words);
    }
    const eph::EventKind kind = eventKindOf(p.kind);
    if (kind == eph::EventKind::SpotOnMeridian)
        return texts::eventText(kind, eph::kNoSatellite, false, words);
    // The kinds that reach this line need at least one satellite in the row, as at throws on an
    // empty list.
    const int satellite = p.satellites.at(0);
    if (p.start && p.end) return texts::eventStretchText(kind, satellite, words);
    // One side at most is left here: with a start the beginning is worded, without one the end, as
    // in "Io: fine transito".
    return texts::eventText(kind, satellite, p.start.has_value(), words);
}

std::string formatted(const std::vector<Phenomenon>& rows, OutputFormat format,
                      const OutputContext& context) {
    // CSV and JSON need only the clock, as they name neither the site nor the theory. With no
    // default, a compiler that checks switches can warn when a new form has no case.
    switch (format) {
        case OutputFormat::Text:
            return textAnswer(rows, context);
        case OutputFormat::Csv:
            return csvAnswer(rows, context.clock);
        case OutputFormat::Json:
            return jsonAnswer(rows, context.clock);
        case OutputFormat::Ics:
            return icsAnswer(rows, context);
    }
    return {};
}

}  // namespace tavrel::cli
