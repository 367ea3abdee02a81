// tavrel-events under English: its help, its refusals and the words of its
// answers read in English, while the keys that scripts read (the JSON
// keys, the CSV columns, the kinds' names) are the same in both languages.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "events_cli/run.h"
#include "tests/support/english_other.h"

namespace {

using tavrel::cli::Environment;
using tavrel::cli::Outcome;
using tavrel::test::Language;

/// The application the catalogue is installed in, for the whole program.
void coreApplication() {
    // Static because QCoreApplication keeps a reference to argc and the argv pointer for its whole
    // life, which here outlasts this function.
    static int argc = 1;
    static char name[] = "events_cli_english_tests";
    static char* argv[] = {name, nullptr};
    // Qt allows a single application object, and each test's SetUp comes here, so calls after the
    // first find the instance and do nothing. It is never deleted.
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
}

/// Italian words of tavrel-events' sentences and of the events' names.
constexpr const char* kItalianWords[] = {
    "Sito",       "teoria",   "tempi in UTC", "osservabile", "Osservabile", "Tempi geocentrici",
    " alle ",     "Orvenna",  "modello di",   "Uso:",        "Opzioni",     "valore non valido",
    "sconosciut", "vuole",    "manca",        "prima di",    "dato due",    "istante",
    "transito",   "Ombra",    "Sole a",       "crepuscolo",  "sorge ",      "culmina ",
    "tramonta",   "occulta ", "eclissa ",     "calo del",    "Ganimede",    "ombre",
};

// A case-sensitive substring search: a stem such as "sconosciut" catches each ending, and
// "osservabile" needs its capitalised twin. Empty output passes, so callers also check for text
// that must be there.
void expectNoItalianWord(const std::string& output) {
    for (const char* word : kItalianWords) {
        EXPECT_EQ(output.find(word), std::string::npos) << "Italian \"" << word << "\" in\n"
                                                        << output;
    }
}

/// An iCalendar text with its folded lines unfolded.
std::string unfolded(std::string text) {
    // A fold is CR LF and one space, three characters. After the erase the following text sits at
    // the same index, so the search resumes there: "ab\r\n c" is cut at 2 and becomes "abc".
    for (std::size_t at = text.find("\r\n "); at != std::string::npos; at = text.find("\r\n ", at))
        text.erase(at, 3);
    return text;
}

// GoogleTest builds a new fixture for each test, so each gets its own folder, settings file and
// fixed instant, and no test sees what another left behind. A fatal failure in SetUp skips the
// test body.
class EventsCliInEnglish : public ::testing::Test {
  protected:
    void SetUp() override {
        coreApplication();
        ASSERT_TRUE(folder_.isValid());
        QFile imp(folder_.filePath(QStringLiteral("Imp.txt")));
        ASSERT_TRUE(imp.open(QIODevice::WriteOnly));
        // The answers' first line gives these numbers back: 12 + 29/60 is 12.4833 E, 41 + 54/60 is
        // 41.9 N, and 69 is Delta T in seconds. Changing them here changes the expected headers
        // below.
        imp.write("105,12,29,41,54,69\r\n");  // Rome, the spot at 105 degrees
        imp.close();
        environment_.workingFolder = QDir(folder_.path());
        environment_.now = {2027, 1, 4, 3, 39, 0, true};
    }
    Outcome run(Language language, const std::vector<std::string>& arguments) const {
        // A named local, so that it lives until the run has returned; an unnamed temporary would
        // be destroyed before the call.
        const tavrel::test::ShownLanguage shown(language);
        return tavrel::cli::run(arguments, environment_);
    }
    Outcome english(const std::vector<std::string>& arguments) const {
        return run(Language::English, arguments);
    }
    // Removed from disk with the fixture; environment_ holds just a path to it.
    QTemporaryDir folder_;
    Environment environment_;
};

TEST_F(EventsCliInEnglish, TheHelpIsEnglishAndSaysThatTheKeysStay) {
    // The first list spells out its type because the loop deduces the element type from it; the
    // bare lists after it are converted.
    for (const std::vector<std::string>& line : {std::vector<std::string>{"--help"},
                                                 {"nights", "--help"},
                                                 {"mutual", "--help"},
                                                 {"rare", "--help"}}) {
        SCOPED_TRACE(line.front());
        const Outcome help = english(line);
        EXPECT_EQ(help.exitCode, 0);
        // Searching backwards from 0 can match at the very start only, so this means "begins
        // with".
        EXPECT_EQ(help.standardOutput.rfind("Usage: tavrel-events ", 0), 0);
        EXPECT_NE(help.standardOutput.find("the JSON keys, the CSV column names"),
                  std::string::npos);
        expectNoItalianWord(help.standardOutput);
    }
}

TEST_F(EventsCliInEnglish, ARefusalNamesTheArgumentInEnglish) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* message;
    };
    // 2016-02-30 has the right form and a year within range, but February 2016 has 29 days, so it
    // is the calendar that refuses it.
    const Case cases[] = {
        {"no command", {}, "tavrel-events: missing command: nights, mutual or rare\n"},
        {"a date that does not exist",
         {"nights", "--date", "2016-02-30"},
         "tavrel-events: invalid value for --date: \"2016-02-30\" (a date YYYY-MM-DD from 1000 "
         "to 2999)\n"},
        {"a required option missing",
         {"mutual", "--from", "2016-01-01"},
         "tavrel-events: mutual needs --to\n"},
        {"an option given twice",
         {"nights", "--date", "2016-01-07", "--nights", "2", "--nights", "3"},
         "tavrel-events: --nights given twice\n"},
        {"an unknown option",
         {"rare", "--date", "2016-01-07"},
         "tavrel-events: unknown option for rare: \"--date\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome refused = english(c.arguments);
        EXPECT_EQ(refused.exitCode, tavrel::cli::kExitUsage);
        EXPECT_EQ(refused.standardOutput, "");
        // Compared whole: the message, then the hint line common to all refusals, and nothing
        // after it.
        EXPECT_EQ(refused.standardError,
                  std::string(c.message) + "For the list of options: tavrel-events --help\n");
    }
}

TEST_F(EventsCliInEnglish, TheAnswersWordsAreEnglishAndTheKeysTheSameInBothLanguages) {
    const std::vector<std::string> night = {"nights", "--date", "2016-01-07"};
    const Outcome text = english(night);
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.standardOutput.substr(0, text.standardOutput.find('\n')),
              "# Site 12.4833 E, 41.9 N; Delta T 69 s (Imp.txt); precise theory; times in UTC");
    expectNoItalianWord(text.standardOutput);
    // Each row ends with whether it can be seen.
    for (std::size_t at = text.standardOutput.find('\n'); at + 1 < text.standardOutput.size();
         at = text.standardOutput.find('\n', at + 1)) {
        // Here `at` is the newline before the row, so the header is skipped. The loop stops at the
        // closing newline, where at + 1 equals the size.
        const std::string row =
            text.standardOutput.substr(at + 1, text.standardOutput.find('\n', at + 1) - at - 1);
        // The two leading spaces matter: "not observable" has one space before its last word, so
        // it cannot pass as the first form.
        EXPECT_TRUE(row.ends_with("  observable") || row.ends_with("  not observable")) << row;
    }

    // Works on a copy, so `night` stays as it is for the next format.
    auto withFormat = [&night](const char* format) {
        std::vector<std::string> line = night;
        line.insert(line.end(), {"--format", format});
        return line;
    };
    // Unfolded first, since a fold may fall inside the sentence looked for or inside an Italian
    // word and hide it.
    const std::string ics = unfolded(english(withFormat("ics")).standardOutput);
    EXPECT_NE(ics.find("DESCRIPTION:Not observable at 12.4833 E\\, 41.9 N. Geocentric times\\; "
                       "Delta T 69 s. An instant: the entry lasts one minute."),
              std::string::npos)
        << ics;
    EXPECT_NE(ics.find("//EN"), std::string::npos);
    expectNoItalianWord(ics);
    const Outcome rare =
        english({"rare", "--from", "2015", "--to", "2015", "--kinds", "triple-shadow,mutual"});
    ASSERT_EQ(rare.exitCode, 0);
    EXPECT_NE(rare.standardOutput.find("Europa eclipses Ganymede: maximum"), std::string::npos);
    expectNoItalianWord(rare.standardOutput);

    // The forms scripts read: the JSON whole, the CSV's header and kinds.
    EXPECT_EQ(english(withFormat("json")).standardOutput,
              run(Language::Italian, withFormat("json")).standardOutput);
    const std::string csv = english(withFormat("csv")).standardOutput;
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "kind,satellites,start,end,umbra_start,umbra_end,peak,instant,delta_t,drop,"
              "observable,text");
    // The leading line break ties the kind to the first column of a row.
    EXPECT_NE(csv.find("\r\nshadow-transit,Europa,"), std::string::npos);
}

TEST_F(EventsCliInEnglish, TheDesignedItalianStaysWithoutTheCatalogue) {
    // The same night and site as the English test, so the two header lines differ in their words
    // alone.
    const Outcome text = run(Language::Italian, {"nights", "--date", "2016-01-07"});
    EXPECT_EQ(text.standardOutput.substr(0, text.standardOutput.find('\n')),
              "# Sito 12.4833 E, 41.9 N; Delta T 69 s (Imp.txt); teoria precisa; tempi in UTC");
    EXPECT_EQ(run(Language::Italian, {}).standardError,
              "tavrel-events: manca il comando: nights, mutual o rare\n"
              "Per l'elenco delle opzioni: tavrel-events --help\n");
}

}  // namespace
