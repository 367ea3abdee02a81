#include "events_cli/arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "ephemeris/mutual_events.h"
#include "events_cli/language.h"
#include "texts/filled_text.h"

#ifndef TAVREL_VERSION
#error "TAVREL_VERSION must name the program's version"
#endif

namespace tavrel::cli {

namespace {

constexpr std::string_view kProgram = "tavrel-events";

/// The options that take a value, and the subcommands they belong to.
enum class Option {
    Date,
    Nights,
    From,
    To,
    Kinds,
    Site,
    DeltaT,
    Spot,
    Theory,
    Format,
    Reference,
    Zone
};

struct OptionName {
    Option option;
    std::string_view name;
    /// Which subcommands take it: nights, mutual, rare.
    std::array<bool, 3> takenBy;
};

constexpr std::array<OptionName, 12> kOptions = {{
    {Option::Date, "--date", {true, false, false}},
    {Option::Nights, "--nights", {true, false, false}},
    {Option::From, "--from", {false, true, true}},
    {Option::To, "--to", {false, true, true}},
    {Option::Kinds, "--kinds", {false, false, true}},
    {Option::Site, "--site", {true, true, true}},
    {Option::DeltaT, "--delta-t", {true, true, true}},
    {Option::Spot, "--spot", {true, true, true}},
    {Option::Theory, "--theory", {true, true, true}},
    {Option::Format, "--format", {true, true, true}},
    {Option::Reference, "--reference", {true, true, true}},
    {Option::Zone, "--zone", {true, true, true}},
}};

constexpr std::array<std::string_view, 5> kRareKindNames = {
    "double-shadow", "triple-shadow", "no-satellites", "mutual", "shadow-on-spot"};

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

std::string usageError(const std::string& what) {
    return std::string(kProgram) + ": " + what + "\n" +
           texts::filledText(
               said(TAVREL_TEXT("tavrel-events", "Per l'elenco delle opzioni: %1 --help")),
               {kProgram}) +
           "\n";
}

std::string badValue(std::string_view option, std::string_view value, std::string_view wanted) {
    return usageError(
        texts::filledText(said(TAVREL_TEXT("tavrel-events", "valore non valido per %1: %2 (%3)")),
                          {option, quoted(value), wanted}));
}

/// A whole decimal number made of `text` alone.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

/// A finite decimal number made of `text` alone ("12.5", "-3", "1e2").
std::optional<double> realNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays.at(static_cast<std::size_t>(month - 1));
}

bool digitsOnly(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return !text.empty();
}

std::optional<int> yearOf(std::string_view text) {
    if (text.size() != 4 || !digitsOnly(text)) return std::nullopt;
    const std::optional<int> year = wholeNumber(text);
    if (!year || *year < kFirstYear || *year > kLastYear) return std::nullopt;
    return year;
}

/// YYYY-MM-DD, a date that exists, within the years of the theory.
std::optional<CivilDate> dateOf(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::string_view monthText = text.substr(5, 2), dayText = text.substr(8, 2);
    if (!digitsOnly(monthText) || !digitsOnly(dayText)) return std::nullopt;
    const std::optional<int> year = yearOf(text.substr(0, 4));
    const std::optional<int> month = wholeNumber(monthText), day = wholeNumber(dayText);
    if (!year || !month || !day || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

/// Days from 0001-01-01 of the proleptic Gregorian calendar.
long dayNumber(const CivilDate& d) {
    const int y = d.month <= 2 ? d.year - 1 : d.year;
    const int m = d.month <= 2 ? d.month + 12 : d.month;
    return 365L * y + y / 4 - y / 100 + y / 400 + (153 * (m - 3) + 2) / 5 + d.day;
}

constexpr texts::Text kDateWanted =
    TAVREL_TEXT("tavrel-events", "una data AAAA-MM-GG dal 1000 al 2999");
constexpr texts::Text kYearWanted = TAVREL_TEXT("tavrel-events", "un anno AAAA dal 1000 al 2999");

/// Reads --kinds into `options`; the message of a kind unknown, or "" when
/// all is well.
std::string readKinds(std::string_view value, Options& options) {
    std::vector<RareKind> kinds;
    std::size_t begin = 0;
    while (begin <= value.size()) {
        const std::size_t comma = value.find(',', begin);
        const std::size_t end = comma == std::string_view::npos ? value.size() : comma;
        const std::string_view name = value.substr(begin, end - begin);
        std::optional<RareKind> kind;
        for (std::size_t k = 0; k < kRareKindNames.size(); ++k) {
            if (kRareKindNames.at(k) == name) kind = static_cast<RareKind>(k);
        }
        if (!kind) {
            return badValue(
                "--kinds", value,
                said(TAVREL_TEXT("tavrel-events",
                                 "tipi separati da virgole fra double-shadow, triple-shadow, "
                                 "no-satellites, mutual, shadow-on-spot")));
        }
        if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
        begin = end + 1;
    }
    options.kinds = std::move(kinds);
    return {};
}

std::string readSite(std::string_view value, Options& options) {
    const std::size_t comma = value.find(',');
    const std::optional<double> lon =
        comma == std::string_view::npos ? std::nullopt : realNumber(value.substr(0, comma));
    const std::optional<double> lat =
        comma == std::string_view::npos ? std::nullopt : realNumber(value.substr(comma + 1));
    if (!lon || !lat || std::fabs(*lon) > 180 || std::fabs(*lat) > 90) {
        return badValue(
            "--site", value,
            said(TAVREL_TEXT("tavrel-events",
                             "LON,LAT in gradi decimali, est e nord positivi, |LON| <= 180, "
                             "|LAT| <= 90")));
    }
    options.longitude = lon;
    options.latitude = lat;
    return {};
}

std::string readBound(Option option, std::string_view name, std::string_view value,
                      Options& options) {
    if (options.subcommand == Subcommand::Rare) {
        const auto year = yearOf(value);
        if (!year) return badValue(name, value, said(kYearWanted));
        (option == Option::From ? options.fromYear : options.toYear) = *year;
        return {};
    }
    const auto date = dateOf(value);
    if (!date) return badValue(name, value, said(kDateWanted));
    (option == Option::From ? options.from : options.to) = *date;
    return {};
}

std::string readTheory(std::string_view name, std::string_view value, Options& options) {
    if (value == "precise") {
        options.theory = eph::SatelliteTheory::Precise;
    } else if (value == "views") {
        options.theory = eph::SatelliteTheory::Views;
    } else {
        return badValue(name, value, said(TAVREL_TEXT("tavrel-events", "precise o views")));
    }
    return {};
}

std::string readReference(std::string_view name, std::string_view value, Options& options) {
    constexpr std::array<std::string_view, 4> kClocks = {"UT", "CET", "CEST", "local"};
    for (std::size_t c = 0; c < kClocks.size(); ++c) {
        if (kClocks.at(c) == value) {
            options.clock = static_cast<ClockChoice>(c);
            return {};
        }
    }
    return badValue(name, value, said(TAVREL_TEXT("OraLocale", "UT, CET, CEST o local")));
}

std::string readZone(std::string_view name, std::string_view value, Options& options) {
    if (value.empty()) {
        return badValue(name, value,
                        said(TAVREL_TEXT("OraLocale", "un nome IANA, come America/New_York")));
    }
    options.zone = std::string(value);
    return {};
}

std::string readFormat(std::string_view name, std::string_view value, Options& options) {
    constexpr std::array<std::string_view, 4> kFormats = {"text", "csv", "json", "ics"};
    for (std::size_t f = 0; f < kFormats.size(); ++f) {
        if (kFormats.at(f) == value) {
            options.format = static_cast<OutputFormat>(f);
            return {};
        }
    }
    return badValue(name, value, said(TAVREL_TEXT("tavrel-events", "text, csv, json o ics")));
}

/// Delta T: seconds within a day either way.
constexpr double kLargestDeltaTSeconds = 86400;
constexpr double kFullCircleDegrees = 360;

/// Reads the value of one option into `options`; the message, or "".
std::string readValue(Option option, std::string_view name, std::string_view value,
                      Options& options) {
    switch (option) {
        case Option::Date: {
            const auto date = dateOf(value);
            if (!date) return badValue(name, value, said(kDateWanted));
            options.date = *date;
            return {};
        }
        case Option::Nights: {
            const auto nights = wholeNumber(value);
            if (!nights || *nights < 1 || *nights > kMaxNights) {
                return badValue(
                    name, value,
                    said(TAVREL_TEXT("tavrel-events", "un numero intero di notti da 1 a 366")));
            }
            options.nights = *nights;
            return {};
        }
        case Option::From:
        case Option::To:
            return readBound(option, name, value, options);
        case Option::Kinds:
            return readKinds(value, options);
        case Option::Site:
            return readSite(value, options);
        case Option::DeltaT:
            options.deltaT = realNumber(value);
            if (!options.deltaT || std::fabs(*options.deltaT) > kLargestDeltaTSeconds) {
                return badValue(
                    name, value,
                    said(TAVREL_TEXT("tavrel-events", "secondi, TT - UT, entro un giorno")));
            }
            return {};
        case Option::Spot:
            options.spotLongitude = realNumber(value);
            if (!options.spotLongitude || *options.spotLongitude < 0 ||
                *options.spotLongitude >= kFullCircleDegrees) {
                return badValue(
                    name, value,
                    said(TAVREL_TEXT("tavrel-events",
                                     "la longitudine nel sistema II, da 0 a meno di 360")));
            }
            return {};
        case Option::Theory:
            return readTheory(name, value, options);
        case Option::Format:
            return readFormat(name, value, options);
        case Option::Reference:
            return readReference(name, value, options);
        case Option::Zone:
            return readZone(name, value, options);
    }
    return {};
}

std::optional<Subcommand> subcommandOf(std::string_view word) {
    if (word == "nights") return Subcommand::Nights;
    if (word == "mutual") return Subcommand::Mutual;
    if (word == "rare") return Subcommand::Rare;
    return std::nullopt;
}

std::string_view subcommandName(Subcommand s) {
    switch (s) {
        case Subcommand::Nights:
            return "nights";
        case Subcommand::Mutual:
            return "mutual";
        case Subcommand::Rare:
            return "rare";
    }
    return {};
}

/// The requirements of the whole line once every option is read.
std::string checkComplete(const Options& o, const std::array<bool, kOptions.size()>& given) {
    const auto has = [&given](Option option) { return given.at(static_cast<std::size_t>(option)); };
    const auto missing = [&o](std::string_view option) {
        return usageError(texts::filledText(said(TAVREL_TEXT("tavrel-events", "%1 vuole %2")),
                                            {subcommandName(o.subcommand), option}));
    };
    switch (o.subcommand) {
        case Subcommand::Nights:
            if (!has(Option::Date)) return missing("--date");
            break;
        case Subcommand::Mutual:
        case Subcommand::Rare:
            if (!has(Option::From)) return missing("--from");
            if (!has(Option::To)) return missing("--to");
            break;
    }
    if (o.zone && o.clock != ClockChoice::Local) {
        return usageError(said(TAVREL_TEXT("OraLocale", "--zone soltanto con --reference local")));
    }
    if (o.subcommand != Subcommand::Nights && o.theory == eph::SatelliteTheory::Views) {
        return usageError(said(
            TAVREL_TEXT("tavrel-events",
                        "--theory views: gli eventi mutui vengono soltanto dalla teoria precisa")));
    }
    if (o.subcommand == Subcommand::Mutual) {
        const long days = dayNumber(o.to) - dayNumber(o.from) + 1;
        if (days < 1) return usageError(said(TAVREL_TEXT("tavrel-events", "--to prima di --from")));
        if (static_cast<double>(days) > eph::kMutualMaxDays) {
            return usageError(
                said(TAVREL_TEXT("tavrel-events", "da --from a --to al massimo 3660 giorni")));
        }
    }
    if (o.subcommand == Subcommand::Rare && o.toYear < o.fromYear) {
        return usageError(said(TAVREL_TEXT("tavrel-events", "--to prima di --from")));
    }
    // The search of the rare sights takes Delta T from the model for each
    // date, over centuries; one value given for all of them would be a
    // wrong answer said as right.
    const bool sightsOtherThanMutual = std::any_of(
        o.kinds.begin(), o.kinds.end(), [](RareKind kind) { return kind != RareKind::Mutual; });
    if (o.subcommand == Subcommand::Rare && o.deltaT && sightsOtherThanMutual) {
        return usageError(said(TAVREL_TEXT(
            "tavrel-events",
            "--delta-t: i fenomeni rari prendono Delta T dal modello di Espenak e Meeus "
            "(2006) per ogni data; un Delta T dato vale soltanto con --kinds mutual")));
    }
    return {};
}

Parsed errorOf(std::string message) {
    Parsed parsed;
    parsed.request = Request::UsageError;
    parsed.error = std::move(message);
    return parsed;
}

}  // namespace

std::string rareKindName(RareKind kind) {
    return std::string(kRareKindNames.at(static_cast<std::size_t>(kind)));
}

namespace {

/// --help or --version anywhere on the line, answered whatever else it
/// holds; none when the line asks for neither.
std::optional<Parsed> helpOrVersion(const std::vector<std::string>& arguments) {
    std::optional<Subcommand> first;
    for (const std::string& argument : arguments) {
        if (!first) first = subcommandOf(argument);
        if (argument == "-h" || argument == "--help") {
            Parsed parsed;
            parsed.request = Request::Help;
            parsed.helpOf = first;
            return parsed;
        }
        if (argument == "--version") {
            Parsed parsed;
            parsed.request = Request::Version;
            return parsed;
        }
    }
    return std::nullopt;
}

/// The option an argument names ("--date" or "--date=..."), when the
/// subcommand takes it.
const OptionName* optionOf(std::string_view name, Subcommand subcommand) {
    for (const OptionName& o : kOptions) {
        if (o.name == name && o.takenBy.at(static_cast<std::size_t>(subcommand))) return &o;
    }
    return nullptr;
}

/// Reads the options after the subcommand into `options`; the message of
/// the first wrong one, or "".
std::string readOptions(const std::vector<std::string>& arguments, Options& options,
                        std::array<bool, kOptions.size()>& given) {
    bool dataFolderGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--data-folder") {
            if (dataFolderGiven)
                return usageError(texts::filledText(
                    said(TAVREL_TEXT("tavrel-events", "%1 dato due volte")), {"--data-folder"}));
            dataFolderGiven = true;
            options.dataFolder = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionName* known = optionOf(name, options.subcommand);
        if (known == nullptr) {
            return usageError(texts::filledText(
                said(TAVREL_TEXT("tavrel-events", "opzione sconosciuta per %1: %2")),
                {subcommandName(options.subcommand), quoted(argument)}));
        }
        const auto index = static_cast<std::size_t>(known->option);
        if (given.at(index))
            return usageError(
                texts::filledText(said(TAVREL_TEXT("tavrel-events", "%1 dato due volte")), {name}));
        given.at(index) = true;
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return usageError(texts::filledText(
                said(TAVREL_TEXT("tavrel-events", "%1 vuole un valore")), {name}));
        }
        std::string message = readValue(known->option, name, value, options);
        if (!message.empty()) return message;
    }
    return {};
}

}  // namespace

Parsed parseArguments(const std::vector<std::string>& arguments) {
    if (std::optional<Parsed> asked = helpOrVersion(arguments)) return *asked;
    if (arguments.empty())
        return errorOf(usageError(
            said(TAVREL_TEXT("tavrel-events", "manca il comando: nights, mutual o rare"))));
    const std::optional<Subcommand> subcommand = subcommandOf(arguments.front());
    if (!subcommand) {
        return errorOf(usageError(texts::filledText(
            said(TAVREL_TEXT("tavrel-events", "comando sconosciuto: %1 (nights, mutual o rare)")),
            {quoted(arguments.front())})));
    }
    Parsed parsed;
    parsed.options.subcommand = *subcommand;
    // Without --kinds: every kind.
    for (std::size_t k = 0; k < kRareKindNames.size(); ++k) {
        parsed.options.kinds.push_back(static_cast<RareKind>(k));
    }
    std::array<bool, kOptions.size()> given{};
    std::string message = readOptions(arguments, parsed.options, given);
    if (message.empty()) message = checkComplete(parsed.options, given);
    if (!message.empty()) return errorOf(std::move(message));
    return parsed;
}

std::string versionLine() {
    return std::string(kProgram) + " " + TAVREL_VERSION + "\n";
}

std::string helpText(std::optional<Subcommand> subcommand) {
    const std::string commonOptions =
        said(TAVREL_TEXT("tavrel-events",
                         "\n"
                         "Opzioni comuni:\n"
                         "  --site LON,LAT      il sito in gradi decimali, est e nord positivi\n"
                         "                      (di norma quello di Imp.txt)\n"
                         "  --delta-t SECONDI   Delta T, TT - UT\n"
                         "  --spot LONGITUDINE  la longitudine della Orvenna nel sistema II\n"
                         "                      (di norma quella di Imp.txt)\n"
                         "  --theory precise|views  la teoria dei satelliti (di norma precise;\n"
                         "                      views soltanto per nights)\n"
                         "  --format text|csv|json|ics  la forma della risposta (di norma text)\n"
                         "  --data-folder       Imp.txt nella cartella dei dati dell'utente\n"
                         "                      ($XDG_DATA_HOME/Tavrel), non in quella di lavoro\n"
                         "  -h, --help          mostra questo aiuto ed esce\n"
                         "  --version           mostra la versione ed esce\n"
                         "\n"
                         "Tempi in UTC; contatti geocentrici; ogni fenomeno, osservabile o no.\n"
                         "Stato d'uscita: 0 con la risposta sull'uscita standard, 2 per un\n"
                         "argomento sbagliato. Guida completa: man tavrel-events\n"));
    // The local clock's two options, among the others before --data-folder.
    const std::string clockOptions = said(
        TAVREL_TEXT("OraLocale",
                    "  --reference UT|CET|CEST|local  l'ora dei tempi: UTC (di norma), ora\n"
                    "                      media o estiva dell'Europa centrale (UT+1, UT+2)\n"
                    "                      o l'ora locale di un fuso, ora legale compresa\n"
                    "  --zone NOME         il fuso dell'ora locale, un nome IANA come\n"
                    "                      America/New_York (di norma quello del computer)\n"));
    const std::string::size_type before = commonOptions.find("  --data-folder");
    const std::string common =
        before == std::string::npos
            ? commonOptions + clockOptions
            : commonOptions.substr(0, before) + clockOptions + commonOptions.substr(before);
    if (!subcommand) {
        return said(TAVREL_TEXT(
                   "tavrel-events",
                   "Uso: tavrel-events nights --date AAAA-MM-GG [--nights N] [opzioni]\n"
                   "     tavrel-events mutual --from AAAA-MM-GG --to AAAA-MM-GG [opzioni]\n"
                   "     tavrel-events rare --from AAAA --to AAAA [--kinds TIPI] [opzioni]\n"
                   "I fenomeni di Giove e dei satelliti galileiani, senza finestre.\n"
                   "Per l'aiuto di un comando: tavrel-events COMANDO --help\n")) +
               common;
    }
    switch (*subcommand) {
        case Subcommand::Nights:
            return said(TAVREL_TEXT(
                       "tavrel-events",
                       "Uso: tavrel-events nights --date AAAA-MM-GG [--nights N] [opzioni]\n"
                       "I fenomeni di N notti (1 se non dato, al massimo 366) dalla notte\n"
                       "della data: transiti, transiti d'ombra, eclissi e occultazioni dei\n"
                       "satelliti e i passaggi della Orvenna al meridiano centrale. Ogni\n"
                       "notte va dal mezzogiorno medio del sito al successivo, come nella\n"
                       "finestra degli eventi; Delta T quello di Imp.txt se non dato.\n")) +
                   common;
        case Subcommand::Mutual:
            return said(TAVREL_TEXT(
                       "tavrel-events",
                       "Uso: tavrel-events mutual --from AAAA-MM-GG --to AAAA-MM-GG [opzioni]\n"
                       "Le occultazioni e le eclissi mutue dei satelliti con il massimo fra\n"
                       "l'inizio di --from e la fine di --to (al massimo 3660 giorni), dalla\n"
                       "teoria precisa; Delta T dal modello di Espenak e Meeus (2006) per\n"
                       "ogni data se non dato.\n")) +
                   common;
        case Subcommand::Rare:
            return said(TAVREL_TEXT(
                       "tavrel-events",
                       "Uso: tavrel-events rare --from AAAA --to AAAA [--kinds TIPI] [opzioni]\n"
                       "I fenomeni rari che iniziano dal primo gennaio di --from alla fine\n"
                       "di --to, dalla teoria precisa. --kinds: tipi separati da virgole fra\n"
                       "  double-shadow   due o più ombre sul disco insieme\n"
                       "  triple-shadow   tre o più ombre sul disco insieme\n"
                       "  no-satellites   Giove senza satelliti: i quattro in transito,\n"
                       "                  occultati o eclissati insieme\n"
                       "  mutual          le occultazioni e le eclissi mutue\n"
                       "  shadow-on-spot  l'ombra di un satellite sulla Orvenna: la\n"
                       "                  longitudine di --spot, altrimenti la posizione\n"
                       "                  misurata di Deriva.txt con la sua deriva,\n"
                       "                  altrimenti quella di Imp.txt\n"
                       "(di norma tutti). Delta T dal modello di Espenak e Meeus (2006) per\n"
                       "ogni data; --delta-t soltanto con --kinds mutual.\n")) +
                   common;
    }
    return {};
}

}  // namespace tavrel::cli
