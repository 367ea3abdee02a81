// "OraLocale.txt": the local clock chosen or not and its zone, kept across
// runs; anything but a record of ours reads as the designed choice.

#include <gtest/gtest.h>

#include <QFile>

#include "settings/local_clock_file.h"
#include "tests/settings/test_support.h"

namespace tavrel::settings {
namespace {

using test::TempFolder;

const QString kName = QString::fromLatin1(kOraLocaleName);

// Compares the exact bytes as well as the record read back, so a writer and a reader that changed
// the format together would still fail.
TEST(OraLocaleFile, RoundTripsEachChoiceAsOneLine) {
    struct Row {
        const char* name;
        OraLocale record;
        QByteArray bytes;
    };
    // The line is 1 or 0, a comma, the zone and CR LF. An empty zone stands for the computer's
    // own, giving "1,\r\n", and a zone is kept even when the clock is not chosen.
    const Row rows[] = {
        {"chosen, New York", {true, QStringLiteral("America/New_York")}, "1,America/New_York\r\n"},
        {"not chosen, the zone kept",
         {false, QStringLiteral("Australia/Sydney")},
         "0,Australia/Sydney\r\n"},
        {"chosen, the computer's zone", {true, QString()}, "1,\r\n"},
        {"a zone with a sign", {true, QStringLiteral("Etc/GMT+5")}, "1,Etc/GMT+5\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempFolder folder;
        ASSERT_TRUE(folder.valid());
        EXPECT_TRUE(writeOraLocale(folder.dir(), r.record).ok);
        EXPECT_EQ(folder.get(kName), r.bytes);
        EXPECT_EQ(readOraLocale(folder.dir()), r.record);
    }
}

TEST(OraLocaleFile, ReadsAnythingElseAsNotChosenOnTheComputersZone) {
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // Each row spoils one thing: the comma, the first item, or the characters or length of the
    // zone. The binary row passes its length of 5: two characters, then three raw bytes.
    const Row rows[] = {
        {"empty", ""},
        {"no comma", "1\r\n"},
        {"another first item", "2,America/New_York\r\n"},
        {"a path out of the zones", "1,../../etc/passwd\r\n"},
        {"a name with blanks inside", "1,America/New York\r\n"},
        {"binary bytes", QByteArray("1,\x01\xff\xfe", 5)},
        {"a name too long", "1," + QByteArray(200, 'A') + "\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempFolder folder;
        ASSERT_TRUE(folder.valid());
        folder.put(kName, r.bytes);
        EXPECT_EQ(readOraLocale(folder.dir()), OraLocale{});
    }
    // Nothing is put in this folder, so the file itself is absent.
    TempFolder missing;
    EXPECT_EQ(readOraLocale(missing.dir()), OraLocale{});
    // A folder in the file's place cannot be read, nor written.
    TempFolder blocked;
    // A directory under the file's name makes opening it fail without relying on permissions,
    // which some accounts can bypass.
    ASSERT_TRUE(QDir(blocked.dir()).mkdir(kName));
    EXPECT_EQ(readOraLocale(blocked.dir()), OraLocale{});
    EXPECT_FALSE(writeOraLocale(blocked.dir(), {true, QString()}).ok);
}

TEST(OraLocaleFile, ReadsTheLineWhateverItsEndAndIgnoresWhatFollows) {
    TempFolder folder;
    // The blanks around both items are dropped, unlike the blank inside a name refused above, and
    // a bare LF ends the line as well as CR LF does.
    folder.put(kName, " 1 , Europe/Rome \nmore lines\n");
    // The extra parentheses keep the macro from splitting the braced record at its comma.
    EXPECT_EQ(readOraLocale(folder.dir()), (OraLocale{true, QStringLiteral("Europe/Rome")}));
}

}  // namespace
}  // namespace tavrel::settings
