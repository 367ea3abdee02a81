// tavrel-events run on a fixture settings folder at a fixed moment: each
// command line with its exit status, its standard output and its standard
// error.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/mutual_events.h"
#include "events_cli/phenomena.h"
#include "events_cli/run.h"

namespace {

using tavrel::cli::Environment;
using tavrel::cli::Outcome;
using tavrel::cli::run;

/// Imp.txt of Rome: the spot at 105 degrees, 12°29' E, 41°54' N, Delta T 69 s.
constexpr char kRome[] = "105,12,29,41,54,69\r\n";
/// Imp.txt of New York, 74° W, 40°42' N, kept in the user's data folder.
constexpr char kNewYork[] = "200,-74,0,40,42,69\r\n";

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class EventsCli : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        writeFile(folder_.filePath(QStringLiteral("work/Imp.txt")), kRome);
        writeFile(folder_.filePath(QStringLiteral("data/Imp.txt")), kNewYork);
        environment_.workingFolder = QDir(folder_.filePath(QStringLiteral("work")));
        environment_.dataFolder = folder_.filePath(QStringLiteral("data"));
        environment_.now = {2027, 1, 4, 3, 39, 0, true};
    }
    Outcome runOn(const std::vector<std::string>& arguments) const {
        return run(arguments, environment_);
    }
    QTemporaryDir folder_;
    Environment environment_;
};

/// The night of 7 January 2016 at Rome by the precise theory, from the
/// site's noon (12h UT: Rome's mean noon is within an hour of it). The
/// shadow of Io enters at 20:25 and leaves at 22:40, the minutes the IMCCE
/// published for that night; the other times are the night's table's.
/// The shadow is observable by its end: Jupiter has not risen at Rome when
/// it enters, and has when it leaves. Among them the night's frame:
/// the Sun at -6, -12 and -18 degrees, Jupiter's rise (21:23), culmination
/// and set, the same by either theory.
constexpr char kRomeNight[] =
    "# Sito 12.4833 E, 41.9 N; Delta T 69 s (Imp.txt); teoria precisa; tempi in UTC\n"
    "2016-01-07 13:05 .. 2016-01-07 15:53  Ombra di Europa: transito  non osservabile\n"
    "2016-01-07 15:20  Orvenna al meridiano centrale  non osservabile\n"
    "2016-01-07 15:23 .. 2016-01-07 18:07  Europa: transito  non osservabile\n"
    "2016-01-07 16:26  Sole a -6°: fine crepuscolo civile  non osservabile\n"
    "2016-01-07 17:01  Sole a -12°: fine crepuscolo nautico  non osservabile\n"
    "2016-01-07 17:34  Sole a -18°: fine crepuscolo astronomico  non osservabile\n"
    "2016-01-07 20:25 .. 2016-01-07 22:40  Ombra di Io: transito  osservabile\n"
    "2016-01-07 21:23  Tavrel sorge  non osservabile\n"
    "2016-01-07 21:32 .. 2016-01-07 23:46  Io: transito  osservabile\n"
    "2016-01-08 01:16  Orvenna al meridiano centrale  osservabile\n"
    "2016-01-08 03:39  Tavrel culmina  osservabile\n"
    "2016-01-08 04:58  Sole a -18°: inizio crepuscolo astronomico  osservabile\n"
    "2016-01-08 05:32  Sole a -12°: inizio crepuscolo nautico  osservabile\n"
    "2016-01-08 06:06  Sole a -6°: inizio crepuscolo civile  non osservabile\n"
    "2016-01-08 09:55  Tavrel tramonta  non osservabile\n"
    "2016-01-08 11:12  Orvenna al meridiano centrale  non osservabile\n";

/// The same night by the theory the views are drawn with.
constexpr char kRomeNightViews[] =
    "# Sito 12.4833 E, 41.9 N; Delta T 69 s (Imp.txt); teoria delle viste; tempi in UTC\n"
    "2016-01-07 13:06 .. 2016-01-07 15:53  Ombra di Europa: transito  non osservabile\n"
    "2016-01-07 15:20  Orvenna al meridiano centrale  non osservabile\n"
    "2016-01-07 15:24 .. 2016-01-07 18:10  Europa: transito  non osservabile\n"
    "2016-01-07 16:26  Sole a -6°: fine crepuscolo civile  non osservabile\n"
    "2016-01-07 17:01  Sole a -12°: fine crepuscolo nautico  non osservabile\n"
    "2016-01-07 17:34  Sole a -18°: fine crepuscolo astronomico  non osservabile\n"
    "2016-01-07 20:27 .. 2016-01-07 22:42  Ombra di Io: transito  osservabile\n"
    "2016-01-07 21:23  Tavrel sorge  non osservabile\n"
    "2016-01-07 21:34 .. 2016-01-07 23:49  Io: transito  osservabile\n"
    "2016-01-08 01:16  Orvenna al meridiano centrale  osservabile\n"
    "2016-01-08 03:39  Tavrel culmina  osservabile\n"
    "2016-01-08 04:58  Sole a -18°: inizio crepuscolo astronomico  osservabile\n"
    "2016-01-08 05:32  Sole a -12°: inizio crepuscolo nautico  osservabile\n"
    "2016-01-08 06:06  Sole a -6°: inizio crepuscolo civile  non osservabile\n"
    "2016-01-08 09:55  Tavrel tramonta  non osservabile\n"
    "2016-01-08 11:12  Orvenna al meridiano centrale  non osservabile\n";

TEST_F(EventsCli, AnswersACommandLineOnStandardOutput) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string output;
    };
    const Case cases[] = {
        {"a night at Rome, Imp.txt's site and Delta T",
         {"nights", "--date", "2016-01-07"},
         kRomeNight},
        {"the same with each option written with =",
         {"nights", "--date=2016-01-07", "--site=12.483333333333333,41.9", "--delta-t=69"},
         std::string(kRomeNight)
             .replace(std::string(kRomeNight).find("(Imp.txt)"), 9, "(--delta-t)")},
        {"the views' theory, a minute or two from the precise one",
         {"nights", "--date", "2016-01-07", "--theory", "views"},
         kRomeNightViews},
        {"the version", {"--version"}, std::string("tavrel-events ") + TAVREL_VERSION + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runOn(c.arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.standardOutput, c.output);
        EXPECT_EQ(outcome.standardError, "");
    }
}

TEST_F(EventsCli, RefusesAWrongLineNamingTheArgument) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* named;  ///< what the message must name
    };
    const Case cases[] = {
        {"no subcommand", {}, "manca il comando"},
        {"an unknown subcommand", {"tonight"}, "\"tonight\""},
        {"a date that does not exist",
         {"nights", "--date", "2016-02-30"},
         "--date: \"2016-02-30\""},
        {"a date in another form", {"nights", "--date", "7/1/2016"}, "--date: \"7/1/2016\""},
        {"a year the theory does not reach", {"nights", "--date", "0999-12-31"}, "--date"},
        {"no date", {"nights", "--nights", "3"}, "nights vuole --date"},
        {"no nights", {"nights", "--date", "2016-01-07", "--nights", "0"}, "--nights: \"0\""},
        {"too many nights", {"nights", "--date", "2016-01-07", "--nights", "367"}, "--nights"},
        {"a site without latitude",
         {"nights", "--date", "2016-01-07", "--site", "12.5"},
         "--site: \"12.5\""},
        {"a longitude past 180",
         {"nights", "--date", "2016-01-07", "--site", "181,0"},
         "--site: \"181,0\""},
        {"a Delta T that is not a number",
         {"nights", "--date", "2016-01-07", "--delta-t", "nan"},
         "--delta-t: \"nan\""},
        {"a spot at 360", {"nights", "--date", "2016-01-07", "--spot", "360"}, "--spot: \"360\""},
        {"an unknown theory",
         {"nights", "--date", "2016-01-07", "--theory", "meeus"},
         "--theory: \"meeus\""},
        {"an unknown format",
         {"nights", "--date", "2016-01-07", "--format", "xml"},
         "--format: \"xml\""},
        {"an option given twice",
         {"nights", "--date", "2016-01-07", "--date", "2016-01-08"},
         "--date dato due volte"},
        {"an option without its value", {"nights", "--date"}, "--date vuole un valore"},
        {"another subcommand's option",
         {"nights", "--date", "2016-01-07", "--kinds", "mutual"},
         "\"--kinds\""},
        {"a span that ends before it begins",
         {"mutual", "--from", "2026-11-02", "--to", "2026-11-01"},
         "--to prima di --from"},
        {"a span longer than ten years",
         {"mutual", "--from", "2020-01-01", "--to", "2030-12-31"},
         "3660 giorni"},
        {"mutual events by the views' theory",
         {"mutual", "--from", "2026-11-01", "--to", "2026-11-02", "--theory", "views"},
         "--theory views"},
        {"rare years given as dates",
         {"rare", "--from", "2026-01-01", "--to", "2027"},
         "--from: \"2026-01-01\""},
        {"one Delta T for sights searched over years",
         {"rare", "--from", "2015", "--to", "2015", "--kinds", "mutual,triple-shadow", "--delta-t",
          "69"},
         "--delta-t: i fenomeni rari"},
        {"the rare sights by the views' theory",
         {"rare", "--from", "2015", "--to", "2015", "--kinds", "no-satellites", "--theory",
          "views"},
         "--theory views"},
        {"an empty name among the kinds",
         {"rare", "--from", "2015", "--to", "2015", "--kinds", "mutual,,triple-shadow"},
         "--kinds: \"mutual,,triple-shadow\""},
        {"an unknown rare kind",
         {"rare", "--from", "2026", "--to", "2027", "--kinds", "comet"},
         "--kinds: \"comet\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runOn(c.arguments);
        EXPECT_EQ(outcome.exitCode, tavrel::cli::kExitUsage);
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_NE(outcome.standardError.find(c.named), std::string::npos) << outcome.standardError;
        EXPECT_EQ(outcome.standardError.rfind("tavrel-events: ", 0), 0U);
    }
}

TEST_F(EventsCli, HelpOfTheProgramAndOfEachSubcommand) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* begins;
    };
    const Case cases[] = {
        {"the program's", {"--help"}, "Uso: tavrel-events nights"},
        {"the program's, whatever follows", {"-h", "--format", "xml"}, "Uso: tavrel-events nights"},
        {"nights'", {"nights", "--help"}, "Uso: tavrel-events nights --date"},
        {"mutual's, after a wrong value",
         {"mutual", "--from", "x", "--help"},
         "Uso: tavrel-events mutual --from"},
        {"rare's", {"rare", "-h"}, "Uso: tavrel-events rare --from AAAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runOn(c.arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.standardOutput.rfind(c.begins, 0), 0U) << outcome.standardOutput;
        EXPECT_EQ(outcome.standardError, "");
    }
}

TEST_F(EventsCli, TakesItsDefaultsFromTheSettingsFolder) {
    // --data-folder reads New York's Imp.txt: the header names its site,
    // and the night begins at its mean noon, 16:56 UT.
    const Outcome dataFolder = runOn({"nights", "--date", "2016-01-07", "--data-folder"});
    ASSERT_EQ(dataFolder.exitCode, 0) << dataFolder.standardError;
    EXPECT_EQ(dataFolder.standardOutput.rfind("# Sito 74 O, 40.7 N; Delta T 69 s (Imp.txt)", 0),
              0U);
    const std::size_t firstLine = dataFolder.standardOutput.find('\n') + 1;
    EXPECT_GT(dataFolder.standardOutput.substr(firstLine, 16), "2016-01-07 16:56");

    // Without Imp.txt the first start's values stand in (Rome, 69 s), and
    // nothing is written into the folder.
    QFile::remove(environment_.workingFolder.filePath(QStringLiteral("Imp.txt")));
    const Outcome missing = runOn({"nights", "--date", "2016-01-07"});
    EXPECT_EQ(missing.standardOutput, kRomeNight);
    EXPECT_TRUE(environment_.workingFolder.entryList(QDir::Files).isEmpty());

    // An Imp.txt that is damaged or cannot be read is said, not guessed
    // around; so is a data folder the system does not name.
    const auto refused = [this](const std::vector<std::string>& arguments, const char* named) {
        const Outcome outcome = runOn(arguments);
        EXPECT_EQ(outcome.exitCode, tavrel::cli::kExitUsage);
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_NE(outcome.standardError.find(named), std::string::npos) << outcome.standardError;
    };
    writeFile(environment_.workingFolder.filePath(QStringLiteral("Imp.txt")), "105,12\r\n");
    refused({"nights", "--date", "2016-01-07"}, "Imp.txt");
    QFile::remove(environment_.workingFolder.filePath(QStringLiteral("Imp.txt")));
    ASSERT_TRUE(environment_.workingFolder.mkdir(QStringLiteral("Imp.txt")));
    refused({"nights", "--date", "2016-01-07"}, "Imp.txt");
    environment_.dataFolder.clear();
    refused({"nights", "--date", "2016-01-07", "--data-folder"}, "--data-folder");
}

TEST_F(EventsCli, CutsAPhenomenonAtTheSpansEdgesAndJoinsItAcrossNights) {
    // Io's transit of 11 January 2016, 10:26:38 to 12:40:30, crosses the
    // noon (12h UT) that ends the night of the 10th: each night alone
    // keeps the side inside it, two nights the whole transit, once. On the
    // 9th Europa goes from Jupiter's shadow behind the disk unseen: the
    // table's disappearance and reappearance, each its own side.
    struct Case {
        const char* name;
        const char* date;
        const char* nights;
        const char* line;
    };
    const Case cases[] = {
        {"the night of the start", "2016-01-10", "1",
         "transit,Io,2016-01-11T10:26:38Z,,,,,,69,,false,Io: inizio transito"},
        {"the night of the end", "2016-01-11", "1",
         "transit,Io,,2016-01-11T12:40:30Z,,,,,69,,false,Io: fine transito"},
        {"both nights", "2016-01-10", "2",
         "transit,Io,2016-01-11T10:26:38Z,2016-01-11T12:40:30Z,,,,,69,,false,Io: transito"},
        {"an eclipse that ends behind the disk", "2016-01-08", "2",
         "eclipse,Europa,2016-01-09T08:08:27Z,,,,,,69,,false,Europa: inizio eclisse"},
        {"the occultation it ends in", "2016-01-08", "2",
         "occultation,Europa,,2016-01-09T13:07:09Z,,,,,69,,false,Europa: fine occultazione"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome =
            runOn({"nights", "--date", c.date, "--nights", c.nights, "--format", "csv"});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
        EXPECT_NE(outcome.standardOutput.find(std::string("\r\n") + c.line + "\r\n"),
                  std::string::npos)
            << outcome.standardOutput;
    }
    // The transit once only over both nights.
    const Outcome both =
        runOn({"nights", "--date", "2016-01-10", "--nights", "2", "--format", "csv"});
    EXPECT_EQ(both.standardOutput.find("transit,Io,2016-01-11T10:26:38Z,,"), std::string::npos);
    EXPECT_EQ(both.standardOutput.find("transit,Io,,2016-01-11T12:40:30Z"), std::string::npos);
}

TEST_F(EventsCli, WritesCsvAsRfc4180) {
    // Two satellites and a text with a comma: both fields quoted; CR LF
    // line ends; one header line.
    const Outcome csv = runOn({"mutual", "--from", "2026-11-01", "--to", "2026-11-01", "--delta-t",
                               "69", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.standardError;
    EXPECT_EQ(csv.standardOutput.substr(0, csv.standardOutput.find("\r\n") + 2),
              "kind,satellites,start,end,umbra_start,umbra_end,peak,instant,delta_t,drop,"
              "observable,text\r\n");
    EXPECT_NE(csv.standardOutput.find("\r\nmutual-occultation,\"Io,Ganymede\",2026-11-01T"),
              std::string::npos);
    EXPECT_NE(csv.standardOutput.find(",\"Io occulta Ganimede: massimo, calo del 20 %\"\r\n"),
              std::string::npos);
    EXPECT_EQ(csv.standardOutput.find('\n', 0), csv.standardOutput.find("\r\n") + 1);
}

TEST_F(EventsCli, GivesEveryCalendarEntryAnEndAndTheSiteInItsIdentity) {
    const Outcome rome = runOn({"nights", "--date", "2016-01-07", "--format", "ics"});
    const Outcome newYork =
        runOn({"nights", "--date", "2016-01-07", "--format", "ics", "--site", "-74,40.7"});
    ASSERT_EQ(rome.exitCode, 0);
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    // The seven phenomena; the night's frame (Jupiter's rise, culmination
    // and set, the twilights) is listed, not put in the calendar.
    EXPECT_EQ(count(rome.standardOutput, "BEGIN:VEVENT"), 7);
    EXPECT_EQ(count(rome.standardOutput, "\r\nDTEND:"), 7);
    EXPECT_EQ(rome.standardOutput.find("Tavrel sorge"), std::string::npos);
    EXPECT_EQ(rome.standardOutput.find("crepuscolo"), std::string::npos);
    // The spot's passage at 15:20:19 lasts a minute, and says so.
    EXPECT_NE(rome.standardOutput.find("DTSTART:20160107T152019Z\r\nDTEND:20160107T152119Z"),
              std::string::npos);
    EXPECT_NE(rome.standardOutput.find("la voce dura un minuto"), std::string::npos);
    // The UIDs of two sites differ.
    const auto uids = [](const std::string& text) {
        std::vector<std::string> found;
        for (std::size_t at = text.find("\r\nUID:"); at != std::string::npos;
             at = text.find("\r\nUID:", at + 1)) {
            found.push_back(text.substr(at, text.find("\r\nDTSTAMP", at) - at));
        }
        return found;
    };
    for (const std::string& uid : uids(rome.standardOutput)) {
        for (const std::string& other : uids(newYork.standardOutput)) EXPECT_NE(uid, other);
    }
    EXPECT_NE(rome.standardOutput.find("DTSTAMP:20270104T033900Z"), std::string::npos);
}

TEST_F(EventsCli, SaysWhichDeltaTTheMutualEventsTake) {
    const Outcome model = runOn({"mutual", "--from", "2026-11-01", "--to", "2026-11-01"});
    ASSERT_EQ(model.exitCode, 0) << model.standardError;
    EXPECT_EQ(model.standardOutput.rfind(
                  "# Sito 12.4833 E, 41.9 N; Delta T dal modello di Espenak e Meeus (2006) per "
                  "ogni data; teoria precisa; tempi in UTC\n",
                  0),
              0U);
    // The model gives about 75 s in late 2026 (its extrapolation).
    const Outcome json =
        runOn({"rare", "--from", "2026", "--to", "2026", "--kinds", "mutual", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.standardError;
    EXPECT_NE(json.standardOutput.find("\"delta_t\": 75."), std::string::npos);
    // The mutual events among the rare sights of a year are the year's own.
    const Outcome year =
        runOn({"mutual", "--from", "2026-01-01", "--to", "2026-12-31", "--format", "json"});
    EXPECT_EQ(json.standardOutput, year.standardOutput);
    // Without --kinds every kind is searched: the year's mutual events and
    // its double shadow transits among them.
    const Outcome rare = runOn({"rare", "--from", "2026", "--to", "2026", "--format", "json"});
    ASSERT_EQ(rare.exitCode, 0) << rare.standardError;
    EXPECT_NE(rare.standardOutput.find("{\"kind\": \"mutual-occultation\""), std::string::npos);
    EXPECT_NE(rare.standardOutput.find("{\"kind\": \"double-shadow\""), std::string::npos);
}

/// Seconds from 0h of `day` (YYYY-MM-DD) to the ISO instant of member
/// `name` of a JSON object line; NaN when the member is missing or falls on
/// another day.
double secondsIntoDay(const std::string& object, const std::string& name, const std::string& day) {
    const std::string key = "\"" + name + "\": \"";
    const std::size_t at = object.find(key);
    if (at == std::string::npos) return std::nan("");
    const std::string iso = object.substr(at + key.size(), 20);  // 2015-01-24T06:39:33Z
    if (iso.substr(0, 10) != day) return std::nan("");
    return std::stod(iso.substr(11, 2)) * 3600 + std::stod(iso.substr(14, 2)) * 60 +
           std::stod(iso.substr(17, 2));
}

/// The number of member `name` of a JSON object line.
double numberOf(const std::string& object, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = object.find(key);
    return at == std::string::npos ? std::nan("") : std::stod(object.substr(at + key.size()));
}

TEST_F(EventsCli, FindsTheRareSightsOfThePublishedLists) {
    // J. Meeus's lists (tests/ephemeris/data/rare/README.md), Dynamical
    // Time to the minute: the output is in UT, its delta_t the difference.
    // A time of the list as seconds into the day; -1 where it gives none.
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* day;
        const char* kindAndSatellites;
        double startTT, endTT, peakTT;
    };
    constexpr double kHour = 3600, kMinute = 60;
    const Case cases[] = {
        {"the triple shadow transit of 2015 January 24, its middle at 06:41 TT",
         {"rare", "--from", "2015", "--to", "2015", "--kinds", "triple-shadow"},
         "2015-01-24",
         "{\"kind\": \"triple-shadow\", \"satellites\": [\"Io\", \"Europa\", \"Callisto\"]",
         -1,
         -1,
         6 * kHour + 41 * kMinute},
        {"Jupiter without satellites on 2009 September 3, 04:44 to 06:30 TT",
         {"rare", "--from", "2009", "--to", "2009", "--kinds", "no-satellites"},
         "2009-09-03",
         "{\"kind\": \"no-satellites\", \"satellites\": [\"Io\", \"Europa\", \"Ganymede\", "
         "\"Callisto\"]",
         4 * kHour + 44 * kMinute,
         6 * kHour + 30 * kMinute,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "json"});
        const Outcome outcome = runOn(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
        // The year's one sight of its kind, a line of the array.
        const std::string& out = outcome.standardOutput;
        ASSERT_EQ(out.rfind("[\n  {", 0), 0U) << out;
        const std::size_t begin = out.find('{'), end = out.find('\n', begin);
        ASSERT_EQ(end + 3, out.size()) << out;  // the line, then "\n]\n"
        const std::string object = out.substr(begin, end - begin);
        EXPECT_EQ(object.rfind(c.kindAndSatellites, 0), 0U) << object;
        const double deltaT = numberOf(object, "delta_t");
        EXPECT_NEAR(deltaT, 67, 3);  // the model about 2009-2015
        const std::array<std::pair<const char*, double>, 3> times = {
            {{"start", c.startTT}, {"end", c.endTT}, {"peak", c.peakTT}}};
        for (const auto& [name, tt] : times) {
            SCOPED_TRACE(name);
            if (tt >= 0) {
                EXPECT_NEAR(secondsIntoDay(object, name, c.day) + deltaT, tt, kMinute);
            }
        }
        // A peak (the middle) where the list gives one, none for an interval.
        EXPECT_EQ(object.find("\"peak\"") != std::string::npos, c.peakTT >= 0);
    }
}

TEST_F(EventsCli, WritesARareSightInEveryForm) {
    // The triple of 2015 January 24 at Rome, Jupiter setting at dawn, and
    // at New York, high after midnight.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<std::string> holds;
    };
    const Case cases[] = {
        {"text at Rome",
         {"--format", "text"},
         {"# Sito 12.4833 E, 41.9 N; Delta T dal modello di Espenak e Meeus (2006) per ogni "
          "data; teoria precisa; tempi in UTC\n",
          "\n2015-01-24 06:27 .. 2015-01-24 06:52  Ombre di Io, Europa e Callisto: triplo "
          "transito alle 06:40  non osservabile\n"}},
        {"text at New York",
         {"--format", "text", "--site", "-74,40.7"},
         {"\n2015-01-24 06:27 .. 2015-01-24 06:52  Ombre di Io, Europa e Callisto: triplo "
          "transito alle 06:40  osservabile\n"}},
        {"csv",
         {"--format", "csv"},
         {"\r\ntriple-shadow,\"Io,Europa,Callisto\",2015-01-24T06:27:01Z,2015-01-24T06:52:04Z,,,"
          "2015-01-24T06:39:33Z,,69.04,,false,\"Ombre di Io, Europa e Callisto: triplo "
          "transito\"\r\n"}},
        {"ics",
         {"--format", "ics"},
         {"\r\nDTSTART:20150124T062701Z\r\nDTEND:20150124T065204Z\r\n",
          "\r\nSUMMARY:Ombre di Io\\, Europa e Callisto: triplo transito\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"rare", "--from",  "2015",         "--to",
                                              "2015", "--kinds", "triple-shadow"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Outcome outcome = runOn(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
        for (const std::string& held : c.holds) {
            EXPECT_NE(outcome.standardOutput.find(held), std::string::npos)
                << outcome.standardOutput;
        }
    }
}

TEST_F(EventsCli, SaysWhereTheSpotStandsForTheShadowOverIt) {
    // Europa's shadows cross the south tropical zone in early 1990. The
    // spot from --spot, from Imp.txt (105), or from the measured position
    // of Deriva.txt carried by its drift, each said in the header.
    const QString deriva = environment_.workingFolder.filePath(QStringLiteral("Deriva.txt"));
    const auto rows = [](const Outcome& o) {
        return o.standardOutput.substr(o.standardOutput.find('\n') + 1);
    };
    const std::vector<std::string> spot = {"rare", "--from",  "1990",          "--to",
                                           "1990", "--kinds", "shadow-on-spot"};
    std::vector<std::string> given = spot;
    given.insert(given.end(), {"--spot", "50"});

    const Outcome fixed = runOn(given);
    ASSERT_EQ(fixed.exitCode, 0) << fixed.standardError;
    EXPECT_NE(fixed.standardOutput.find("; Orvenna a 50° (--spot); tempi in UTC\n"),
              std::string::npos);
    EXPECT_NE(fixed.standardOutput.find("Ombra di Europa sulla Orvenna alle "), std::string::npos);
    const Outcome settings = runOn(spot);
    EXPECT_NE(settings.standardOutput.find("; Orvenna a 105° (Imp.txt); tempi in UTC\n"),
              std::string::npos);

    writeFile(deriva, "10,1,1990,50,10\r\n");
    const Outcome drifting = runOn(spot);
    ASSERT_EQ(drifting.exitCode, 0) << drifting.standardError;
    EXPECT_NE(drifting.standardOutput.find(
                  "; Orvenna misurata a 50° il 10/1/1990, deriva 10° al mese (Deriva.txt); "),
              std::string::npos)
        << drifting.standardOutput;
    // Ten degrees a month moves the spot, and so its shadows, over the year.
    EXPECT_NE(rows(drifting), rows(fixed));
    // --spot stands in for the measurement.
    EXPECT_EQ(runOn(given).standardOutput, fixed.standardOutput);

    // A damaged Deriva.txt is said, unless --spot makes it needless.
    writeFile(deriva, "10,1,1990\r\n");
    const Outcome damaged = runOn(spot);
    EXPECT_EQ(damaged.exitCode, tavrel::cli::kExitUsage);
    EXPECT_EQ(damaged.standardOutput, "");
    EXPECT_NE(damaged.standardError.find("Deriva.txt"), std::string::npos) << damaged.standardError;
    EXPECT_EQ(runOn(given).standardOutput, fixed.standardOutput);
    // Nor is it read, or the spot said, when the spot is not searched.
    const Outcome triple =
        runOn({"rare", "--from", "2015", "--to", "2015", "--kinds", "triple-shadow"});
    EXPECT_EQ(triple.exitCode, 0) << triple.standardError;
    EXPECT_EQ(triple.standardOutput.find("Orvenna"), std::string::npos);
}

/// The times at the start of each line of a text answer ("2024-03-10
/// 01:52", and the end of a stretch after " .. "), as written.
std::vector<QDateTime> lineTimes(const std::string& answer) {
    std::vector<QDateTime> times;
    const QStringList lines = QString::fromStdString(answer).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith(u'#')) continue;
        times.push_back(QDateTime::fromString(line.left(16), QStringLiteral("yyyy-MM-dd HH:mm")));
        if (line.mid(16, 4) == QStringLiteral(" .. ")) {
            times.push_back(
                QDateTime::fromString(line.mid(20, 16), QStringLiteral("yyyy-MM-dd HH:mm")));
        }
    }
    return times;
}

TEST_F(EventsCli, WritesTheTimesOnTheReferenceAskedTheLocalClockAcrossItsChange) {
    // The night of 9 March 2024 in New York: its clock goes from UT-5 to
    // UT-4 at 7:00 UT, and each time is on the offset of its own instant.
    const std::vector<std::string> night = {"nights",   "--date",    "2024-03-09", "--site",
                                            "-74,40.7", "--delta-t", "69",         "--spot",
                                            "100",      "--theory",  "views"};
    const Outcome universal = runOn(night);
    ASSERT_EQ(universal.exitCode, 0);
    const std::vector<QDateTime> ut = lineTimes(universal.standardOutput);
    ASSERT_GT(ut.size(), 10u);
    const QDateTime change(QDate(2024, 3, 10), QTime(7, 0));
    struct Case {
        const char* name;
        std::vector<std::string> reference;
        const char* header;
        int hoursBefore, hoursAfter;  ///< the clock's offset before and after the change
    };
    const Case cases[] = {
        {"Universal Time, as without the option", {"--reference", "UT"}, "; tempi in UTC\n", 0, 0},
        {"Central European mean time", {"--reference", "CET"}, "; tempi in Tempo Medio\n", 1, 1},
        {"Central European summer time", {"--reference", "CEST"}, "; tempi in Ora Estiva\n", 2, 2},
        {"the local clock of New York",
         {"--reference", "local", "--zone", "America/New_York"},
         "; tempi in Ora locale (America/New_York)\n",
         -5,
         -4},
    };
    bool bothSides = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = night;
        arguments.insert(arguments.end(), c.reference.begin(), c.reference.end());
        const Outcome outcome = runOn(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
        const std::string header =
            outcome.standardOutput.substr(0, outcome.standardOutput.find('\n') + 1);
        EXPECT_TRUE(header.ends_with(c.header)) << header;
        const std::vector<QDateTime> shown = lineTimes(outcome.standardOutput);
        ASSERT_EQ(shown.size(), ut.size());
        for (std::size_t i = 0; i < ut.size(); ++i) {
            const int hours = ut[i] < change ? c.hoursBefore : c.hoursAfter;
            EXPECT_EQ(shown[i], ut[i].addSecs(3600LL * hours)) << i;
            bothSides |= ut[i] < change && ut[i].addDays(1) > change;
        }
    }
    EXPECT_TRUE(bothSides);
    EXPECT_EQ(runOn(night).standardOutput, universal.standardOutput);
}

TEST_F(EventsCli, WritesCsvAndJsonTimesWithTheLocalClocksOffset) {
    const std::vector<std::string> night = {
        "nights",    "--date",      "2024-03-09", "--site", "-74,40.7",
        "--delta-t", "69",          "--spot",     "100",    "--theory",
        "views",     "--reference", "local",      "--zone", "America/New_York",
        "--format",  "json"};
    const Outcome json = runOn(night);
    ASSERT_EQ(json.exitCode, 0);
    EXPECT_NE(json.standardOutput.find("\"2024-03-09T20:5"), std::string::npos);
    EXPECT_NE(json.standardOutput.find("-05:00\""), std::string::npos);
    EXPECT_NE(json.standardOutput.find("-04:00\""), std::string::npos);
    EXPECT_EQ(json.standardOutput.find("Z\""), std::string::npos);
    std::vector<std::string> csv = night;
    csv.back() = "csv";
    EXPECT_NE(runOn(csv).standardOutput.find("-04:00,"), std::string::npos);
}

TEST_F(EventsCli, RefusesAReferenceOrAZoneItDoesNotKnow) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        const char* named;
    };
    const Case cases[] = {
        {"another reference", {"--reference", "EST"}, "--reference"},
        {"a zone without the local clock", {"--zone", "Europe/Rome"}, "--zone"},
        {"a zone the system does not know",
         {"--reference", "local", "--zone", "Mars/Base"},
         "Mars/Base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"nights", "--date", "2024-03-09"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const Outcome outcome = runOn(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_NE(outcome.standardError.find(c.named), std::string::npos) << outcome.standardError;
    }
    const std::string help = runOn({"--help"}).standardOutput;
    EXPECT_NE(help.find("--reference UT|CET|CEST|local"), std::string::npos);
    EXPECT_NE(help.find("--zone NOME"), std::string::npos);
}

}  // namespace

TEST(MutualPhenomena, StretchesJoinWithoutLosingOrRepeatingAnEvent) {
    // The season of 2026-2027, a stretch of 30 days at a time with each
    // stretch looking an hour past its ends, against one computation of
    // the whole span with the same Delta T: the same events, once each.
    // The maximum of 31 October 2026, 00:40 UT, lies 40 minutes past the
    // seam of 31 October, 0h: both stretches find it.
    constexpr double kFrom = 2461284.5;  // 2026 September 1, 0h UT
    constexpr double kTo = 2461710.5;    // 2027 November 1, 0h UT
    tavrel::cli::SpanRequest span;
    span.longitude = 12.5;
    span.latitude = 41.9;
    span.deltaT = 69;
    span.deltaTSource = tavrel::cli::DeltaTSource::Given;
    const tavrel::cli::PhenomenaResult stretched = tavrel::cli::mutualPhenomena(kFrom, kTo, span);
    const tavrel::eph::MutualEvents whole = tavrel::eph::mutualEvents(kFrom, kTo, 69);
    ASSERT_EQ(whole.status, tavrel::eph::MutualStatus::Ok);
    ASSERT_TRUE(stretched.error.empty());
    ASSERT_GT(whole.events.size(), 100U);
    ASSERT_EQ(stretched.rows.size(), whole.events.size());
    for (std::size_t i = 0; i < whole.events.size(); ++i) {
        SCOPED_TRACE(i);
        const tavrel::eph::MutualEvent& e = whole.events[i];
        const tavrel::cli::Phenomenon& p = stretched.rows[i];
        EXPECT_EQ(p.satellites, (std::vector<int>{e.actor, e.target}));
        EXPECT_NEAR(*p.peak, e.maximum, 1.0 / 86400);
        EXPECT_NEAR(*p.start, e.firstContact, 1.0 / 86400);
    }
}
