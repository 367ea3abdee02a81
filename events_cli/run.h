#pragma once
// One run of tavrel-events: the command line read, the defaults taken from
// the settings folder's Imp.txt, the phenomena computed and written in the
// form asked for. Everything it reads from outside comes in Environment, so
// that a test runs it on a fixture folder at a fixed moment.

#include <QDir>
#include <QString>
#include <string>
#include <vector>

#include "calendar/calendar_file.h"

namespace tavrel::cli {

/// Where the settings are and when it is.
struct Environment {
    /// The working folder: the settings folder unless --data-folder.
    QDir workingFolder;
    /// The user's data folder for Tavrel ($XDG_DATA_HOME/Tavrel), the
    /// settings folder with --data-folder.
    QString dataFolder;
    /// The moment of the run, for a calendar's DTSTAMP.
    calendar::UtcInstant now;
};

struct Outcome {
    int exitCode = 0;
    std::string standardOutput, standardError;
};

/// Exit status of a wrong option or value, or of a span that cannot be
/// computed.
inline constexpr int kExitUsage = 2;

/// Runs the arguments after the program's name. Imp.txt is only read,
/// never created: where the folder has none, the values the program's
/// first start writes stand in; one that cannot be read or is damaged is
/// refused with its message (exit 2), and so is --data-folder where the
/// system names no data folder.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment);

}  // namespace tavrel::cli
