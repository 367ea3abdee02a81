#pragma once
// The command line of tavrel-events: a subcommand (nights, mutual, rare)
// and its options, read into numbers and choices, or the message naming
// the first argument that is wrong. Pure: no files, no clock; the help and
// the messages in the program's language (events_cli/language.h), the
// options' names and values as they are.

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/events.h"

namespace tavrel::cli {

enum class Subcommand { Nights, Mutual, Rare };

enum class OutputFormat { Text, Csv, Json, Ics };

/// The clock the times are written on (--reference): Universal Time,
/// Central European mean or summer time, or the local clock of a zone.
enum class ClockChoice { UT, CET, CEST, Local };

/// The kinds of rare sights --kinds names, in the order of the help.
enum class RareKind { DoubleShadow, TripleShadow, NoSatellites, Mutual, ShadowOnSpot };

/// A civil date of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 0, month = 0, day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

/// What a well-formed command line asks for. The optional values are those
/// given; without them the settings folder's (Imp.txt) or the Delta T model
/// stand in (events_cli/run.h).
struct Options {
    Subcommand subcommand = Subcommand::Nights;
    /// nights: the first night's date and how many nights.
    CivilDate date;
    int nights = 1;
    /// mutual: the span's first and last dates, both included.
    CivilDate from, to;
    /// rare: the first and last years, both included, and the kinds.
    int fromYear = 0, toYear = 0;
    std::vector<RareKind> kinds;
    /// --site LON,LAT: decimal degrees, east and north positive.
    std::optional<double> longitude, latitude;
    /// --delta-t SECONDS (TT - UT).
    std::optional<double> deltaT;
    /// --spot LONGITUDE: the spot's System II longitude, degrees.
    std::optional<double> spotLongitude;
    eph::SatelliteTheory theory = eph::SatelliteTheory::Precise;
    OutputFormat format = OutputFormat::Text;
    /// --reference: the clock of the times written (Universal Time unless
    /// given), and --zone, the local clock's IANA zone (none: the
    /// computer's).
    ClockChoice clock = ClockChoice::UT;
    std::optional<std::string> zone;
    /// --data-folder: the settings in the user's data folder.
    bool dataFolder = false;
};

/// The most nights one command lists.
inline constexpr int kMaxNights = 366;
/// The years a command can span: those of the precise theory.
inline constexpr int kFirstYear = 1000;
inline constexpr int kLastYear = 2999;

/// What the line asks for.
enum class Request { Run, Help, Version, UsageError };

struct Parsed {
    Request request = Request::Run;
    Options options;
    /// Help: the subcommand whose help is asked for, none for the program's.
    std::optional<Subcommand> helpOf;
    /// UsageError: the message naming the argument, ending in a line feed.
    std::string error;
};

/// Reads the arguments after the program's name. --help (or -h) anywhere
/// asks for the help of the subcommand before it, or the program's;
/// --version for the version. Otherwise the first argument is the
/// subcommand, each option takes one value (the next argument, or after
/// "="), an option given twice is an error, and the subcommand's required
/// options must all be there.
Parsed parseArguments(const std::vector<std::string>& arguments);

/// The usage of the program (none) or of a subcommand, ending in a line feed.
std::string helpText(std::optional<Subcommand> subcommand);

/// "tavrel-events 10.0.23" and a line feed.
std::string versionLine();

/// The option name of a rare kind, "double-shadow" ...
std::string rareKindName(RareKind kind);

}  // namespace tavrel::cli
