#include "events_cli/run.h"
#include "instant/local_clock.h"
#include "runtime_surface/time_zone.h"
#include "texts/filled_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ephemeris/rare_sights.h"
#include "events_cli/arguments.h"
#include "events_cli/language.h"
#include "events_cli/output.h"
#include "events_cli/phenomena.h"
#include "settings/settings_defaults.h"
#include "settings/settings_files.h"
#include "settings/settings_records.h"

namespace tavrel::cli {

namespace {

Outcome usage(std::string message) {
    return {kExitUsage, {}, std::move(message)};
}

std::string programError(const std::string& what) {
    return "tavrel-events: " + what + "\n";
}

/// The settings' values, or the message of a damaged Imp.txt or
/// Deriva.txt.
struct Settings {
    settings::Impostazioni values;
    /// The spot's measured position, read when the shadow over the spot is
    /// searched without --spot.
    std::optional<settings::DerivaOrvenna> drift;
    std::string error;
};

bool searchesTheSpot(const Options& options) {
    return options.subcommand == Subcommand::Rare &&
           std::find(options.kinds.begin(), options.kinds.end(), RareKind::ShadowOnSpot) !=
               options.kinds.end();
}

Settings readSettings(const Options& options, const Environment& environment) {
    if (options.dataFolder && environment.dataFolder.isEmpty()) {
        return {
            {},
            {},
            programError(said(TAVREL_TEXT(
                "tavrel-events", "--data-folder: il sistema non indica una cartella dei dati")))};
    }
    const QDir folder =
        options.dataFolder ? QDir(environment.dataFolder) : environment.workingFolder;
    const settings::SettingsFolder files(folder);
    const settings::ReadResult<settings::Impostazioni> read = files.readImpostazioni();
    Settings out;
    switch (read.status) {
        case settings::ReadStatus::Ok:
            out.values = read.value;
            break;
        case settings::ReadStatus::Missing:
            out.values = settings::defaultImpostazioni();
            break;
        case settings::ReadStatus::Unreadable:
        case settings::ReadStatus::Damaged:
            return {{}, {}, programError(read.message.toStdString())};
    }
    if (!searchesTheSpot(options) || options.spotLongitude) return out;
    const settings::ReadResult<std::optional<settings::DerivaOrvenna>> drift = files.readDeriva();
    switch (drift.status) {
        case settings::ReadStatus::Ok:
            out.drift = drift.value;
            return out;
        case settings::ReadStatus::Missing:
            return out;
        case settings::ReadStatus::Unreadable:
        case settings::ReadStatus::Damaged:
            break;
    }
    return {{}, {}, programError(drift.message.toStdString())};
}

SpanRequest spanOf(const Options& options, const Settings& settings) {
    const settings::Impostazioni& imp = settings.values;
    SpanRequest span;
    span.longitude = options.longitude.value_or(imp.longGradi + imp.longPrimi / 60);
    span.latitude = options.latitude.value_or(imp.latGradi + imp.latPrimi / 60);
    span.spotLongitude = options.spotLongitude.value_or(imp.orvenna);
    if (options.spotLongitude) {
        span.spotSource = SpotSource::Given;
    } else if (settings.drift) {
        span.spotSource = SpotSource::Drift;
        span.spotDrift = settings::spotMeasurement(*settings.drift);
    }
    span.spotSaid = searchesTheSpot(options);
    span.theory = options.theory;
    if (options.deltaT) {
        span.deltaT = *options.deltaT;
        span.deltaTSource = DeltaTSource::Given;
    } else if (options.subcommand == Subcommand::Nights) {
        span.deltaT = imp.deltaT;
        span.deltaTSource = DeltaTSource::Settings;
    } else {
        span.deltaTSource = DeltaTSource::Model;
    }
    return span;
}

/// The rare sights of the kinds asked for over the years: the one place
/// where each kind's search is called (the mutual events by theirs, the
/// others together by one search of the span).
PhenomenaResult rarePhenomena(const Options& options, const SpanRequest& span) {
    PhenomenaResult all;
    const double from = julianDayOf(options.fromYear, 1, 1);
    const double to = julianDayOf(options.toYear + 1, 1, 1);
    std::array<bool, 4> sights{};  // indexed by eph::RareKind
    bool mutual = false;
    for (const RareKind kind : options.kinds) {
        switch (kind) {
            case RareKind::Mutual:
                mutual = true;
                break;
            case RareKind::DoubleShadow:
                sights.at(static_cast<std::size_t>(eph::RareKind::DoubleShadowTransit)) = true;
                break;
            case RareKind::TripleShadow:
                sights.at(static_cast<std::size_t>(eph::RareKind::TripleShadowTransit)) = true;
                break;
            case RareKind::NoSatellites:
                sights.at(static_cast<std::size_t>(eph::RareKind::NoSatellites)) = true;
                break;
            case RareKind::ShadowOnSpot:
                sights.at(static_cast<std::size_t>(eph::RareKind::ShadowOverSpot)) = true;
                break;
        }
    }
    if (mutual) {
        all = mutualPhenomena(from, to, span);
        if (!all.error.empty()) return all;
    }
    if (std::find(sights.begin(), sights.end(), true) != sights.end()) {
        PhenomenaResult found = rareSightPhenomena(from, to, sights, span);
        if (!found.error.empty()) return found;
        all.rows.insert(all.rows.end(), found.rows.begin(), found.rows.end());
    }
    std::stable_sort(all.rows.begin(), all.rows.end(),
                     [](const Phenomenon& a, const Phenomenon& b) {
                         return a.firstInstant() < b.firstInstant();
                     });
    return all;
}

PhenomenaResult phenomenaOf(const Options& options, const SpanRequest& span) {
    switch (options.subcommand) {
        case Subcommand::Nights:
            return nightPhenomena(options.date.year, options.date.month, options.date.day,
                                  options.nights, span);
        case Subcommand::Mutual:
            return mutualPhenomena(
                julianDayOf(options.from.year, options.from.month, options.from.day),
                julianDayOf(options.to.year, options.to.month, options.to.day) + 1, span);
        case Subcommand::Rare:
            return rarePhenomena(options, span);
    }
    return {};
}

}  // namespace

namespace {

/// The clock of --reference and --zone into `context`; the message of a
/// zone the system does not know.
std::string clockOf(const Options& options, OutputContext& context) {
    switch (options.clock) {
        case ClockChoice::UT:
            return {};
        case ClockChoice::CET:
            context.clock = instant::ClockReference(0.0F);
            context.clockName = instant::referenceNameOf(context.clock, '.', programLanguage());
            return {};
        case ClockChoice::CEST:
            context.clock = instant::ClockReference(1.0F);
            context.clockName = instant::referenceNameOf(context.clock, '.', programLanguage());
            return {};
        case ClockChoice::Local:
            break;
    }
    const std::string name = options.zone.value_or(std::string());
    std::shared_ptr<const instant::TimeZone> zone = ui::timeZoneNamed(QString::fromStdString(name));
    if (!zone) {
        const std::string quotedName = "\"" + name + "\"";
        return "tavrel-events: " +
               texts::filledText(
                   said(TAVREL_TEXT("OraLocale", "fuso orario sconosciuto per --zone: %1")),
                   {quotedName}) +
               "\n" +
               texts::filledText(
                   said(TAVREL_TEXT("tavrel-events", "Per l'elenco delle opzioni: %1 --help")),
                   {"tavrel-events"}) +
               "\n";
    }
    context.clock = instant::ClockReference(-1.0F, std::move(zone));
    context.clockName = instant::referenceNameOf(context.clock, '.', programLanguage());
    return {};
}

}  // namespace

Outcome run(const std::vector<std::string>& arguments, const Environment& environment) {
    const Parsed parsed = parseArguments(arguments);
    switch (parsed.request) {
        case Request::Help:
            return {0, helpText(parsed.helpOf), {}};
        case Request::Version:
            return {0, versionLine(), {}};
        case Request::UsageError:
            return usage(parsed.error);
        case Request::Run:
            break;
    }
    const Options& options = parsed.options;
    const Settings settings = readSettings(options, environment);
    if (!settings.error.empty()) return usage(settings.error);
    const SpanRequest span = spanOf(options, settings);
    OutputContext context{span, environment.now};
    if (const std::string error = clockOf(options, context); !error.empty()) return usage(error);
    const PhenomenaResult result = phenomenaOf(options, span);
    if (!result.error.empty()) return usage(programError(result.error));
    return {0, formatted(result.rows, options.format, context), {}};
}

}  // namespace tavrel::cli
