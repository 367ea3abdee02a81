// tavrel-events: Jupiter's phenomena for a span, on standard output. No
// display, no application object of the toolkit's windows: Qt Core alone.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "events_cli/run.h"
#include "translations/language.h"
#include "translations/program_language.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    // The data folder as Tavrel names it: its application's data location.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavrel"));
    tavrel::cli::Environment environment;
    environment.workingFolder = QDir::current();
    environment.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The language of the settings folder the run reads (the remembered
    // choice, else the locale), before any text is made.
    const bool inDataFolder =
        std::find(arguments.begin(), arguments.end(), "--data-folder") != arguments.end() &&
        !environment.dataFolder.isEmpty();
    tavrel::translations::installProgramLanguage(tavrel::translations::startLanguage(
        inDataFolder ? QDir(environment.dataFolder) : environment.workingFolder));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    environment.now = {now.date().year(),
                       now.date().month(),
                       now.date().day(),
                       now.time().hour(),
                       now.time().minute(),
                       now.time().second(),
                       true};
    const tavrel::cli::Outcome outcome = tavrel::cli::run(arguments, environment);
    std::fwrite(outcome.standardOutput.data(), 1, outcome.standardOutput.size(), stdout);
    std::fwrite(outcome.standardError.data(), 1, outcome.standardError.size(), stderr);
    return outcome.exitCode;
}
