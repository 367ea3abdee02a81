#include "events_cli/output.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "texts/event_texts.h"
#include "texts/mutual_event_texts.h"
#include "texts/night_frame_texts.h"
#include "texts/number_texts.h"
#include "texts/rare_sight_texts.h"

#ifndef TAVREL_VERSION
#error "TAVREL_VERSION must name the program's version"
#endif

namespace tavrel::cli {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kMinutesPerDay = 1440;
/// How long an instant's calendar entry lasts, seconds.
constexpr double kInstantEntrySeconds = 60;

/// `x` to `decimals` decimals, "." the separator, no trailing zeros.
std::string rounded(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return texts::textOfDouble(std::round(x * scale) / scale, '.');
}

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

std::string twoDigits(int n) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%02d", n);
    return buffer.data();
}

/// Minutes the clock runs ahead of Universal Time at jdUT.
long minutesAhead(double jdUT, const instant::ClockReference& clock) {
    const float fuso = clock.at(jdUT);
    return std::isfinite(fuso) ? std::lround((static_cast<double>(fuso) + 1) * 60) : 0;
}

/// "2016-01-07 20:25", the instant rounded to the nearest minute, on the
/// clock `clock`.
std::string minuteText(double jdUT, const instant::ClockReference& clock) {
    const double onClock = jdUT + static_cast<double>(minutesAhead(jdUT, clock)) / kMinutesPerDay;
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
            return "Delta T dal modello di Espenak e Meeus (2006) per ogni data";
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
    if (!span.spotSaid) return {};
    switch (span.spotSource) {
        case SpotSource::Given:
            return "; Orvenna a " + rounded(span.spotLongitude, 2) + "° (--spot)";
        case SpotSource::Settings:
            return "; Orvenna a " + rounded(span.spotLongitude, 2) + "° (Imp.txt)";
        case SpotSource::Drift:
            if (!span.spotDrift) break;
            return "; Orvenna misurata a " + rounded(span.spotDrift->longitude, 2) + "° il " +
                   measurementDateText(*span.spotDrift) + ", deriva " +
                   rounded(span.spotDrift->driftPerMonth, 2) + "° al mese (Deriva.txt)";
    }
    return {};
}

std::string siteText(const SpanRequest& span) {
    return rounded(std::fabs(span.longitude), 4) + (span.longitude < 0 ? " O, " : " E, ") +
           rounded(std::fabs(span.latitude), 4) + (span.latitude < 0 ? " S" : " N");
}

std::string whenText(const Phenomenon& p, const instant::ClockReference& clock) {
    if (p.start && p.end) return minuteText(*p.start, clock) + " .. " + minuteText(*p.end, clock);
    return minuteText(p.firstInstant(), clock);
}

std::string textLine(const Phenomenon& p, const instant::ClockReference& clock) {
    std::string line = whenText(p, clock) + "  " + phenomenonText(p);
    if (p.peak) line += " alle " + minuteText(*p.peak, clock).substr(11);
    return line + (p.observable ? "  osservabile" : "  non osservabile") + "\n";
}

std::string textAnswer(const std::vector<Phenomenon>& rows, const OutputContext& context) {
    const SpanRequest& span = context.span;
    std::string out = "# Sito " + siteText(span) + "; " + deltaTSourceText(span) + "; teoria " +
                      (span.theory == eph::SatelliteTheory::Precise ? "precisa" : "delle viste") +
                      spotSourceText(span) + "; tempi in " + context.clockName + "\n";
    for (const Phenomenon& p : rows) out += textLine(p, context.clock);
    return out;
}

std::string satellitesList(const Phenomenon& p, std::string_view separator) {
    std::string list;
    for (const int s : p.satellites) {
        list += (list.empty() ? "" : std::string(separator)) + englishSatelliteName(s);
    }
    return list;
}

/// A CSV field, quoted as RFC 4180 asks when it holds a comma, a quote or
/// a line end.
std::string csvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

std::string isoOrEmpty(const std::optional<double>& t, const instant::ClockReference& clock) {
    return t ? isoInstantOn(*t, clock) : std::string();
}

std::string csvAnswer(const std::vector<Phenomenon>& rows, const instant::ClockReference& clock) {
    constexpr std::string_view kEnd = "\r\n";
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
        for (const std::string& f : fields) line += (line.empty() ? "" : ",") + csvField(f);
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
    members += ", \"delta_t\": " + rounded(p.deltaT, 2);
    if (p.drop) members += ", \"drop\": " + rounded(*p.drop, 4);
    members += std::string(", \"observable\": ") + (p.observable ? "true" : "false");
    return "{" + members + "}";
}

std::string jsonAnswer(const std::vector<Phenomenon>& rows, const instant::ClockReference& clock) {
    if (rows.empty()) return "[]\n";
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += "  " + jsonObject(rows[i], clock) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

std::string icsDescription(const Phenomenon& p, const SpanRequest& span) {
    std::string d =
        std::string(p.observable ? "Osservabile" : "Non osservabile") + " a " + siteText(span) +
        ". Tempi geocentrici; Delta T " + rounded(p.deltaT, 2) + " s" +
        (span.deltaTSource == DeltaTSource::Model ? " (modello di Espenak e Meeus, 2006)." : ".");
    if (p.peak) {
        // A rare sight's peak is its middle, a mutual event's its maximum.
        d += (rareKindOf(p.kind) ? " A metà alle " : " Massimo alle ") + isoInstant(*p.peak) + ".";
    }
    if (p.umbraStart && p.umbraEnd) {
        d += " Ombra dalle " + isoInstant(*p.umbraStart) + " alle " + isoInstant(*p.umbraEnd) + ".";
    }
    if (!(p.start && p.end)) d += " Un istante: la voce dura un minuto.";
    return d;
}

std::string icsAnswer(const std::vector<Phenomenon>& rows, const OutputContext& context) {
    std::vector<calendar::CalendarEntry> entries;
    entries.reserve(rows.size());
    const std::string site =
        rounded(context.span.longitude, 4) + "_" + rounded(context.span.latitude, 4);
    for (const Phenomenon& p : rows) {
        // The night's frame is no sight to be reminded of: not in the
        // calendar.
        if (p.frame) continue;
        calendar::CalendarEntry e;
        const bool interval = p.start && p.end;
        e.startJD = interval ? *p.start : p.firstInstant();
        e.endJD = interval ? *p.end : e.startJD + kInstantEntrySeconds / kSecondsPerDay;
        // The kind, the satellites, the sides listed, the first instant and
        // the site: the same in every export of the phenomenon from the site.
        e.uid = kindName(p.kind);
        e.uid += "-";
        e.uid += p.satellites.empty() ? "spot" : satellitesList(p, "-");
        e.uid += "-";
        e.uid += p.start ? "s" : "";
        e.uid += p.end ? "e" : "";
        e.uid += "-";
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
        std::string("-//Tavrel//tavrel-events ") + TAVREL_VERSION + "//IT";
    const std::string zone = context.clock.zone ? context.clock.zone->name() : std::string();
    return calendar::calendarText(entries, context.stamp, productId, zone).text;
}

}  // namespace

std::string englishSatelliteName(int satellite) {
    constexpr std::array<std::string_view, 4> kNames = {"Io", "Europa", "Ganymede", "Callisto"};
    if (satellite < 0 || satellite >= static_cast<int>(kNames.size())) return {};
    return std::string(kNames.at(static_cast<std::size_t>(satellite)));
}

std::string kindName(PhenomenonKind kind) {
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
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month,
                  t.day, t.hour, t.minute, t.second);
    return buffer.data();
}

std::string isoInstantOn(double jdUT, const instant::ClockReference& clock) {
    if (!clock.zone && clock.fuso == -1.0F) return isoInstant(jdUT);
    const long ahead = minutesAhead(jdUT, clock);
    const calendar::UtcInstant t =
        calendar::utcOfJulianDay(jdUT + static_cast<double>(ahead) / kMinutesPerDay);
    if (!t.valid) return {};
    const long magnitude = ahead < 0 ? -ahead : ahead;
    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                  t.year, t.month, t.day, t.hour, t.minute, t.second, ahead < 0 ? '-' : '+',
                  magnitude / 60, magnitude % 60);
    return buffer.data();
}

std::string phenomenonText(const Phenomenon& p) {
    if (p.frame) return texts::nightFrameText(*p.frame);
    if (isMutual(p)) {
        const auto kind = p.kind == PhenomenonKind::MutualOccultation ? eph::MutualKind::Occultation
                                                                      : eph::MutualKind::Eclipse;
        return texts::mutualEventText(kind, p.satellites.at(0), p.satellites.at(1),
                                      texts::MutualPhase::Maximum, p.drop.value_or(std::nan("")));
    }
    if (const std::optional<eph::RareKind> rare = rareKindOf(p.kind)) {
        std::array<bool, 4> satellites{};
        for (const int s : p.satellites) {
            if (s >= 0 && s < static_cast<int>(satellites.size())) {
                satellites.at(static_cast<std::size_t>(s)) = true;
            }
        }
        return texts::rareSightText(*rare, satellites);
    }
    const eph::EventKind kind = eventKindOf(p.kind);
    if (kind == eph::EventKind::SpotOnMeridian)
        return texts::eventText(kind, eph::kNoSatellite, false);
    const int satellite = p.satellites.at(0);
    if (p.start && p.end) return texts::eventStretchText(kind, satellite);
    return texts::eventText(kind, satellite, p.start.has_value());
}

std::string formatted(const std::vector<Phenomenon>& rows, OutputFormat format,
                      const OutputContext& context) {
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
