// First-run contents of the settings files.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "settings/settings_defaults.h"
#include "tests/settings/test_support.h"

namespace tavrel::settings {
namespace {

using test::TempFolder;

TEST(SettingsFirstRun, CreatesTheThreeFilesWithTheirDefaults) {
    struct Case {
        const char* name;
        bool summerTimeNow;
        const char* ora;
    };
    const Case cases[] = {{"summer time", true, "1\r\n"}, {"mean time", false, "0\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto created = folder.settings().createMissing(c.summerTimeNow);
        EXPECT_TRUE(created.ok) << created.message.toStdString();
        EXPECT_EQ(folder.get("Imp.txt"), QByteArray("105,12,29,41,54,69\r\n"));
        EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,40,0,3\r\n"));
        EXPECT_EQ(folder.get("IOra.txt"), QByteArray(c.ora));
    }
}

TEST(SettingsFirstRun, ExistingFilesAreNeverRewritten) {
    const TempFolder folder;
    folder.put("IMP.TXT", "65\r\n");                // short, and spelled differently
    folder.put("IOra.txt", "garbage");              // not a number
    ASSERT_TRUE(folder.dir().mkdir("Colore.txt"));  // unreadable: left as it is
    const auto created = folder.settings().createMissing(true);
    EXPECT_TRUE(created.ok);
    EXPECT_EQ(folder.get("IMP.TXT"), QByteArray("65\r\n"));
    EXPECT_EQ(folder.get("IOra.txt"), QByteArray("garbage"));
    EXPECT_TRUE(QFileInfo(folder.path("Colore.txt")).isDir());
    EXPECT_EQ(folder.entries(), QStringList({"Colore.txt", "IMP.TXT", "IOra.txt"}));

    // Only the missing one is created.
    ASSERT_TRUE(folder.dir().rmdir("Colore.txt"));
    EXPECT_TRUE(folder.settings().createMissing(false).ok);
    EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,40,0,3\r\n"));
    EXPECT_EQ(folder.get("IMP.TXT"), QByteArray("65\r\n"));
}

TEST(SettingsFirstRun, FailureNamesEveryFileNotCreated) {
    const TempFolder folder;
    const SettingsFolder settings(QDir(folder.path("no-such-folder")));
    const auto created = settings.createMissing(false);
    EXPECT_FALSE(created.ok);
    EXPECT_TRUE(created.message.contains("Imp.txt"));
    EXPECT_TRUE(created.message.contains("Colore.txt"));
    EXPECT_TRUE(created.message.contains("IOra.txt"));
}

}  // namespace
}  // namespace tavrel::settings
