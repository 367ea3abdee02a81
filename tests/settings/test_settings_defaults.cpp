// First-run contents of the settings files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "settings/settings_defaults.h"
#include "tests/settings/test_support.h"
#include "tests/support/file_size_limit.h"

namespace tavrel::settings {
namespace {

using ::tavrel::test::FileSizeLimit;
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
    EXPECT_EQ(created.message.toStdString(),
              "Impossibile creare i file Imp.txt, Colore.txt e IOra.txt nella cartella " +
                  QDir::toNativeSeparators(folder.path("no-such-folder")).toStdString() +
                  ": la cartella non esiste.");
}

// When the first run cannot create the files, their records serve the run
// from memory: read quietly while the files are missing, kept up to date by
// the writes, and given up for a file as soon as one can be written.
TEST(SettingsFirstRun, RecordsThatCannotBeStoredServeTheRunFromMemory) {
    const TempFolder folder;
    folder.put("IOra.txt", "1\r\n");  // present: read from the file as always
    const SettingsFolder settings = folder.settings();
    {
        const FileSizeLimit full(2);
        const auto created = settings.createMissing(false);
        EXPECT_EQ(created.message.toStdString(),
                  "Impossibile creare i file Imp.txt e Colore.txt nella cartella " +
                      QDir::toNativeSeparators(folder.dir().absolutePath()).toStdString() +
                      ": disco pieno.");
        // Every copy reads the records quietly: the dialogs get one (the
        // copy is what is tested).
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const SettingsFolder copy = settings;
        const auto imp = copy.readImpostazioni();
        EXPECT_EQ(imp.status, ReadStatus::Ok);
        EXPECT_TRUE(imp.message.isEmpty());
        EXPECT_EQ(impostazioniRecord(imp.value), QByteArray("105,12,29,41,54,69\r\n"));
        EXPECT_EQ(coloreRecord(copy.readColore().value), QByteArray("255,40,0,3\r\n"));
        EXPECT_EQ(copy.readSceltaOra().value, 1);

        // The same record again is nothing to write; another is told and
        // still serves the run.
        EXPECT_TRUE(copy.writeColore(defaultColore()).ok);
        const auto written = copy.writeColore({255, 200, 100, 12});
        EXPECT_EQ(written.message.toStdString(),
                  "Impossibile scrivere il file Colore.txt: disco pieno.");
        EXPECT_EQ(settings.readColore().value.opzione, 12);
    }
    EXPECT_EQ(folder.entries(), QStringList({"IOra.txt"}));  // nothing created, nothing left

    // Room again: the next change is stored, and the file is read from then on.
    ASSERT_TRUE(settings.writeColore({255, 0, 0, 1}).ok);
    EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,0,0,1\r\n"));
    folder.put("Colore.txt", "255,80,0,5\r\n");
    EXPECT_EQ(settings.readColore().value.opzione, 5);
    EXPECT_EQ(folder.entries(), QStringList({"Colore.txt", "IOra.txt"}));
}

}  // namespace
}  // namespace tavrel::settings
