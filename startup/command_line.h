#pragma once
// The program's command line. Started from its desktop entry, Tavrel is
// given --data-folder and keeps its settings in the user's data folder;
// started without it (a terminal in a folder, `make run` in run/), it keeps
// them in the working directory exactly as it always has.
//
// The toolkit's own options (-platform, -style, ...) are taken out by the
// QApplication before the rest is read; --help and --version are answered
// before any window exists, so that they need no display.

#include <QString>
#include <QStringList>

namespace tavrel::startup {

/// What the command line asks for.
enum class StartRequest {
    Run,         ///< open the windows
    Help,        ///< print helpText() on standard output, exit 0
    Version,     ///< print versionLine() on standard output, exit 0
    UsageError,  ///< print `error` on standard error, exit kExitUsage
};

struct CommandLine {
    StartRequest request = StartRequest::Run;
    /// --data-folder: the settings in the user's data folder, not the
    /// working directory.
    bool dataFolder = false;
    /// For UsageError: the message naming the argument, ending in a line feed.
    QString error;
};

/// Exit status of a command line Tavrel does not understand.
inline constexpr int kExitUsage = 2;

/// Reads `arguments` (the program's name first, as
/// QCoreApplication::arguments() gives them). "-h" or "--help" asks for the
/// help and "--version" for the version, whatever else stands on the line
/// (the first of them wins); otherwise the first argument that is not
/// "--data-folder" makes the line a usage error.
CommandLine readCommandLine(const QStringList& arguments);

/// The usage and the options, in Italian, ending in a line feed.
QString helpText();

/// "tavrel 10.0.23" and a line feed.
QString versionLine();

}  // namespace tavrel::startup
