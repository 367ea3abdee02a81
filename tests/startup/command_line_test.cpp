// The program's command line: --data-folder as the desktop entry passes it,
// --help and --version whatever else is on the line, and every other
// argument refused with a message naming it.

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

#include "startup/command_line.h"

namespace tavrel::startup {
namespace {

TEST(CommandLine, EachLineAsksForWhatItSays) {
    struct Case {
        const char* name;
        QStringList arguments;  // after the program's name
        StartRequest request;
        bool dataFolder;
        const char* refused;  // the argument the error names, or nullptr
    };
    const Case cases[] = {
        {"nothing: the working directory, as always", {}, StartRequest::Run, false, nullptr},
        {"the desktop entry's option", {"--data-folder"}, StartRequest::Run, true, nullptr},
        {"the option twice", {"--data-folder", "--data-folder"}, StartRequest::Run, true, nullptr},
        {"the long help", {"--help"}, StartRequest::Help, false, nullptr},
        {"the short help", {"-h"}, StartRequest::Help, false, nullptr},
        {"the version", {"--version"}, StartRequest::Version, false, nullptr},
        {"help after the option", {"--data-folder", "--help"}, StartRequest::Help, false, nullptr},
        {"help wins over a wrong argument", {"--bogus", "-h"}, StartRequest::Help, false, nullptr},
        {"the first of help and version wins",
         {"--version", "--help"},
         StartRequest::Version,
         false,
         nullptr},
        {"an unknown option", {"--bogus"}, StartRequest::UsageError, false, "--bogus"},
        {"a file name: the program opens none",
         {"Imp.txt"},
         StartRequest::UsageError,
         false,
         "Imp.txt"},
        {"the option with a value",
         {"--data-folder=/tmp"},
         StartRequest::UsageError,
         false,
         "--data-folder=/tmp"},
        {"the option misspelt",
         {"--data-folders"},
         StartRequest::UsageError,
         false,
         "--data-folders"},
        {"the first wrong argument is named",
         {"--data-folder", "one", "two"},
         StartRequest::UsageError,
         true,
         "one"},
        {"an empty argument", {""}, StartRequest::UsageError, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = readCommandLine(QStringList{"tavrel"} + c.arguments);
        EXPECT_EQ(line.request, c.request);
        if (c.request == StartRequest::Run || c.request == StartRequest::UsageError) {
            EXPECT_EQ(line.dataFolder, c.dataFolder);
        }
        if (c.refused == nullptr) {
            EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
        } else {
            EXPECT_EQ(line.error.toStdString(),
                      "tavrel: argomento non riconosciuto: \"" + std::string(c.refused) +
                          "\"\nPer l'elenco delle opzioni: tavrel --help\n");
        }
    }
}

TEST(CommandLine, TheProgramsOwnNameIsNotAnArgument) {
    // arguments()[0] is whatever the program was started as.
    EXPECT_EQ(readCommandLine({"--bogus"}).request, StartRequest::Run);
    EXPECT_EQ(readCommandLine({}).request, StartRequest::Run);
}

TEST(CommandLine, TheVersionAndTheHelpNameTheProgramAndItsOptions) {
    EXPECT_EQ(versionLine(), "tavrel 10.0.23\n");
    const QString help = helpText();
    EXPECT_TRUE(help.startsWith("Uso: tavrel [--data-folder]\n"));
    EXPECT_TRUE(help.endsWith('\n'));
    for (const char* option : {"--data-folder", "-h, --help", "--version", "~/.local/share/Tavrel"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}

}  // namespace
}  // namespace tavrel::startup
