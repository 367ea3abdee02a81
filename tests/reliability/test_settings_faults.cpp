// Damaged settings files are told, not read silently as zeros; a record being
// written when the process dies is either the old one or the new one whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <chrono>
#include <thread>

#include "settings/settings_files.h"
#include "tests/settings/test_support.h"

namespace tavrel::reliability {
namespace {

using settings::ReadStatus;
using settings::SettingsFolder;
using settings::test::TempFolder;

enum class Reader { Imp, Colore, IOra };

struct ReadOutcome {
    ReadStatus status;
    QString message;
    double first;  // the first item as read
};

ReadOutcome readWith(const SettingsFolder& folder, Reader reader) {
    switch (reader) {
        case Reader::Imp: {
            const auto r = folder.readImpostazioni();
            return {r.status, r.message, r.value.orvenna};
        }
        case Reader::Colore: {
            const auto r = folder.readColore();
            return {r.status, r.message, r.value.r};
        }
        case Reader::IOra: {
            const auto r = folder.readSceltaOra();
            return {r.status, r.message, r.value};
        }
    }
    return {};
}

TEST(DamagedSettings, AFileShortOfItemsOrWithGarbageIsToldAndReadsItsNumbers) {
    struct Case {
        const char* name;
        const char* file;
        Reader reader;
        QByteArray content;
        ReadStatus status;
        const char* reason;  // what the message says after the file's name; "" when Ok
        double first;
    };
    const Case cases[] = {
        {"a complete record", "Imp.txt", Reader::Imp, "65,12,30,45,0,64\r\n", ReadStatus::Ok, "",
         65},
        {"extra items are not looked at", "Imp.txt", Reader::Imp, "65,12,30,45,0,64,abc\r\n",
         ReadStatus::Ok, "", 65},
        {"an item that begins with a number", "Imp.txt", Reader::Imp, " 65abc,12,30,45,0,6 4",
         ReadStatus::Ok, "", 65},
        {"empty", "Imp.txt", Reader::Imp, "", ReadStatus::Damaged,
         "non contiene nessuno dei 6 valori attesi", 0},
        {"blank lines only", "Imp.txt", Reader::Imp, " \r\n\t\r\n", ReadStatus::Damaged,
         "non contiene nessuno dei 6 valori attesi", 0},
        {"one item", "Imp.txt", Reader::Imp, "65\r\n", ReadStatus::Damaged,
         "contiene un solo valore dei 6 attesi", 65},
        {"cut off after five items", "Imp.txt", Reader::Imp, "65,12,30,45,0,", ReadStatus::Damaged,
         "contiene solo 5 dei 6 valori attesi", 65},
        {"garbage", "Imp.txt", Reader::Imp, "abc,def\r\nghi", ReadStatus::Damaged,
         "il valore n. 1 non è un numero", 0},
        {"an empty item between commas", "Imp.txt", Reader::Imp, "65,,30,45,0,64\r\n",
         ReadStatus::Damaged, "il valore n. 2 non è un numero", 65},
        {"a sign or point without digits", "Imp.txt", Reader::Imp, "65,12,-,.,0,64\r\n",
         ReadStatus::Damaged, "il valore n. 3 non è un numero", 65},
        {"binary bytes", "Imp.txt", Reader::Imp, QByteArray("\x89PNG\x00\x1a,\xff\xfe", 10),
         ReadStatus::Damaged, "il valore n. 1 non è un numero", 0},
        {"a short colour", "Colore.txt", Reader::Colore, "255,40\r\n", ReadStatus::Damaged,
         "contiene solo 2 dei 4 valori attesi", 255},
        {"a complete colour", "Colore.txt", Reader::Colore, "255,40,0,3\r\n", ReadStatus::Ok, "",
         255},
        {"an empty time reference", "IOra.txt", Reader::IOra, "", ReadStatus::Damaged,
         "non contiene nessun valore", 0},
        {"a word for a time reference", "IOra.txt", Reader::IOra, "estiva\r\n", ReadStatus::Damaged,
         "il valore non è un numero", 0},
        {"a number of no reference is a number", "IOra.txt", Reader::IOra, "2\r\n", ReadStatus::Ok,
         "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        folder.put(QString::fromLatin1(c.file), c.content);
        const ReadOutcome read = readWith(folder.settings(), c.reader);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.first, c.first);
        if (c.status == ReadStatus::Ok) {
            EXPECT_TRUE(read.message.isEmpty()) << read.message.toStdString();
            continue;
        }
        // One Italian sentence naming the file, the fault and its effect; the
        // folder is not the cause, so it is not named.
        const QString expected = QStringLiteral(
                                     "Il file %1 è danneggiato: %2; i valori mancanti o "
                                     "non numerici valgono 0.")
                                     .arg(QString::fromLatin1(c.file), QString::fromUtf8(c.reason));
        EXPECT_EQ(read.message.toStdString(), expected.toStdString());
    }
}

TEST(DamagedSettings, AHundredMegabytesWithoutARecordAreToldFromTheirStart) {
    const TempFolder folder;
    folder.put("Imp.txt", "");
    QFile huge(folder.path("Imp.txt"));
    ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));  // sparse: NUL bytes, cheap to make
    const auto start = std::chrono::steady_clock::now();
    const auto read = folder.settings().readImpostazioni();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(read.status, ReadStatus::Damaged);
    EXPECT_TRUE(read.message.contains(QStringLiteral("non è un numero")));
    // Only the first few kilobytes are read, even under a sanitizer.
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

// Kills a process that rewrites "Imp.txt" over and over, at random moments,
// as a power cut would stop the program: the file is always one whole record,
// the previous or the next, never a part of one.
TEST(InterruptedWrites, AWriterKilledMidwayLeavesOneWholeRecord) {
    const TempFolder folder;
    ASSERT_TRUE(folder.settings().writeImpostazioni({0, 0, 0, 0, 0, 0}).ok);
    const QRegularExpression whole(QStringLiteral("^(\\d+),\\1,\\1,\\1,\\1,\\1\\r\\n$"));
    QRandomGenerator random(20261221);  // fixed seed: the same moments each run
    int recordsSeen = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The writer tells through a pipe when its first record is written,
        // so that the random moments fall among its writes however loaded
        // the machine is (a writer not yet scheduled would be killed before
        // it had begun).
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            const SettingsFolder settings = folder.settings();
            for (double i = 1;; ++i) {
                if (!settings.writeImpostazioni({i, i, i, i, i, i}).ok) ::_exit(1);
                if (i == 1) {
                    const char written = 1;
                    if (::write(started[1], &written, 1) != 1) ::_exit(1);
                    ::close(started[1]);
                }
            }
        }
        ::close(started[1]);
        char written = 0;
        const ssize_t told = ::read(started[0], &written, 1);
        ::close(started[0]);
        ASSERT_EQ(told, 1) << "the writer ended before its first record";
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(200, 5000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: a write failed";

        const QByteArray bytes = folder.get("Imp.txt");
        const auto match = whole.match(QString::fromLatin1(bytes));
        ASSERT_TRUE(match.hasMatch()) << bytes.toStdString();
        recordsSeen += match.captured(1).toInt() > 0 ? 1 : 0;
        EXPECT_EQ(folder.settings().readImpostazioni().status, ReadStatus::Ok);
    }
    // The writer got some records through before it was killed.
    EXPECT_GT(recordsSeen, 0);
}

}  // namespace
}  // namespace tavrel::reliability
