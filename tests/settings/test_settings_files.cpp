// Readers and writers of "Imp.txt", "Colore.txt" and "IOra.txt".

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "settings/settings_files.h"
#include "tests/settings/test_support.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_contents.h"
#include "tests/support/unprivileged_scope.h"

namespace tavrel::settings {
namespace {

using ::tavrel::test::FileSizeLimit;
using ::tavrel::test::UnprivilegedScope;
using test::TempFolder;

constexpr char kRecord[] = "65,12,30,45,0,64\r\n";

using Contents = std::map<std::string, std::string>;

std::array<double, 6> asArray(const Impostazioni& r) {
    return {r.orvenna, r.longGradi, r.longPrimi, r.latGradi, r.latPrimi, r.deltaT};
}

// ---------------------------------------------------------------------------
// Reading files

TEST(SettingsFolderRead, ReadsTheThreeFiles) {
    const TempFolder folder;
    ASSERT_TRUE(folder.valid());
    folder.put("Imp.txt", kRecord);
    folder.put("Colore.txt", "255,160,100,10\r\n");
    folder.put("IOra.txt", "2\r\n");
    const SettingsFolder settings = folder.settings();

    const auto imp = settings.readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Ok);
    EXPECT_TRUE(imp.message.isEmpty());
    EXPECT_EQ(asArray(imp.value), (std::array<double, 6>{65, 12, 30, 45, 0, 64}));

    const auto colore = settings.readColore();
    EXPECT_EQ(colore.status, ReadStatus::Ok);
    EXPECT_EQ(colore.value.r, 255);
    EXPECT_EQ(colore.value.g, 160);
    EXPECT_EQ(colore.value.b, 100);
    EXPECT_EQ(colore.value.opzione, 10);

    const auto ora = settings.readSceltaOra();
    EXPECT_EQ(ora.status, ReadStatus::Ok);
    EXPECT_EQ(ora.value, 2);  // returned as read; the caller selects nothing
}

TEST(SettingsFolderRead, MissingFilesReadZeroWithAMessageNamingTheFile) {
    const TempFolder folder;
    const SettingsFolder settings = folder.settings();
    const auto imp = settings.readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Missing);
    EXPECT_EQ(asArray(imp.value), (std::array<double, 6>{}));
    EXPECT_TRUE(imp.message.startsWith("Impossibile leggere il file Imp.txt:"))
        << imp.message.toStdString();
    EXPECT_TRUE(settings.readColore().message.contains("Colore.txt"));
    EXPECT_EQ(settings.readSceltaOra().status, ReadStatus::Missing);
    EXPECT_TRUE(settings.readSceltaOra().message.contains("IOra.txt"));
}

TEST(SettingsFolderRead, NamesMatchWithoutRegardToCase) {
    const char* spellings[] = {"IMP.TXT", "Imp.Txt", "imp.txt"};
    for (const char* spelling : spellings) {
        SCOPED_TRACE(spelling);
        const TempFolder folder;
        folder.put(spelling, kRecord);
        const auto imp = folder.settings().readImpostazioni();
        EXPECT_EQ(imp.status, ReadStatus::Ok);
        EXPECT_EQ(imp.value.orvenna, 65);
        EXPECT_EQ(folder.settings().impostazioniPath(), folder.path(spelling));
    }
    const TempFolder folder;
    folder.put("COLORE.TXT", "255,0,0,1\r\n");
    folder.put("iora.txt", "1\r\n");
    EXPECT_EQ(folder.settings().readColore().value.opzione, 1);
    EXPECT_EQ(folder.settings().readSceltaOra().value, 1);
}

TEST(SettingsFolderRead, TheExactSpellingWinsOverOthers) {
    const TempFolder folder;
    folder.put("IMP.TXT", "1,1,1,1,1,1\r\n");
    folder.put("Imp.txt", kRecord);
    folder.put("imp.TXT", "2,2,2,2,2,2\r\n");
    if (folder.entries().size() < 3) GTEST_SKIP() << "the file system ignores letter case";
    EXPECT_EQ(folder.settings().readImpostazioni().value.orvenna, 65);
}

TEST(SettingsFolderRead, ADirectoryOrPipeInTheFilesPlaceIsUnreadable) {
    const TempFolder folder;
    ASSERT_TRUE(folder.dir().mkdir("Imp.txt"));
    const auto imp = folder.settings().readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Unreadable);
    EXPECT_EQ(asArray(imp.value), (std::array<double, 6>{}));
    EXPECT_TRUE(imp.message.startsWith("Impossibile leggere il file Imp.txt:"));
    EXPECT_TRUE(imp.message.contains("cartella"));

    // Opening a pipe for reading would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path("Colore.txt")).constData(), 0600), 0);
    const auto colore = folder.settings().readColore();
    EXPECT_EQ(colore.status, ReadStatus::Unreadable);
    EXPECT_TRUE(colore.message.contains("Colore.txt"));
}

TEST(SettingsFolderRead, AFileWithoutReadPermissionIsUnreadable) {
    const TempFolder folder;
    folder.put("IOra.txt", "1\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.path("IOra.txt"), QFileDevice::WriteOwner));
    const UnprivilegedScope user(folder.dir());
    if (!user.active()) GTEST_SKIP() << "running as root and could not take a user's identity";
    const auto ora = folder.settings().readSceltaOra();
    EXPECT_EQ(ora.status, ReadStatus::Unreadable);
    EXPECT_EQ(ora.value, 0);
    EXPECT_TRUE(ora.message.contains("IOra.txt"));
}

TEST(SettingsFolderRead, OnlyABoundedPrefixIsRead) {
    const TempFolder folder;
    // An item that starts beyond the first kReadLimit bytes is not seen.
    folder.put("Imp.txt", "65," + QByteArray(kReadLimit, ' ') + "12\r\n");
    const auto imp = folder.settings().readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Damaged);  // one item of six within the prefix
    EXPECT_EQ(imp.value.orvenna, 65);
    EXPECT_EQ(imp.value.longGradi, 0);

    // A 100 MB file (sparse: cheap to make) reads its record at once.
    folder.put("Colore.txt", "255,40,0,3\r\n");
    QFile huge(folder.path("Colore.txt"));
    ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));
    const auto colore = folder.settings().readColore();
    EXPECT_EQ(colore.status, ReadStatus::Ok);
    EXPECT_EQ(colore.value.g, 40);
    EXPECT_EQ(colore.value.opzione, 3);
}

// ---------------------------------------------------------------------------
// Writing files

TEST(SettingsFolderWrite, WritesTheRecordBytesAndReplacesTheWholeFile) {
    const TempFolder folder;
    const SettingsFolder settings = folder.settings();
    folder.put("Imp.txt", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\nold line\r\n");
    ASSERT_TRUE(settings.writeImpostazioni({65, 12, 30, 45, 0, 64}).ok);
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));
    // A second save leaves the same single line, not two.
    ASSERT_TRUE(settings.writeImpostazioni({65, 12, 30, 45, 0, 64}).ok);
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));

    ASSERT_TRUE(settings.writeColore({255, 0, 0, 1}).ok);
    EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,0,0,1\r\n"));
    ASSERT_TRUE(settings.writeSceltaOra(0).ok);
    EXPECT_EQ(folder.get("IOra.txt"), QByteArray("0\r\n"));
    ASSERT_TRUE(settings.writeSceltaOra(1).ok);
    EXPECT_EQ(folder.get("IOra.txt"), QByteArray("1\r\n"));
    EXPECT_EQ(folder.entries(), QStringList({"Colore.txt", "IOra.txt", "Imp.txt"}));
}

// A file whose record is the one a writer would write is left as it is,
// whatever its line ends; a file whose record differs in any item is
// replaced by the record's bytes.
TEST(SettingsFolderWrite, AFileHoldingTheRecordIsLeftAloneWhateverItsLineEnds) {
    struct Case {
        const char* name;
        const char* file;
        QByteArray held;
        std::function<WriteResult(const SettingsFolder&)> write;
        bool kept;  // the file left byte for byte; else it holds `written`
        QByteArray written;
    };
    const auto imp = [](const SettingsFolder& s) {
        return s.writeImpostazioni({65, 12, 30, 45, 0, 64});
    };
    const auto colore = [](const SettingsFolder& s) { return s.writeColore({255, 160, 100, 10}); };
    const auto iora = [](const SettingsFolder& s) { return s.writeSceltaOra(1); };
    const auto vista = [](const SettingsFolder& s) { return s.writeVista({2, true}); };
    const auto deriva = [](const SettingsFolder& s) {
        return s.writeDeriva({15, 3, 2024, 105.5, 1.25});
    };
    const Case cases[] = {
        {"Imp.txt ended by LF", "Imp.txt", "65,12,30,45,0,64\n", imp, true, {}},
        {"Imp.txt ended by CR", "Imp.txt", "65,12,30,45,0,64\r", imp, true, {}},
        {"Imp.txt without a line end", "Imp.txt", "65,12,30,45,0,64", imp, true, {}},
        {"Imp.txt with a byte order mark and blanks",
         "Imp.txt",
         "\xEF\xBB\xBF"
         "65, 12, 30, 45, 0, 64\n",
         imp,
         true,
         {}},
        {"Imp.txt with the same numbers written otherwise",
         "Imp.txt",
         "65.0,12,30,4.5e1,0,64\n",
         imp,
         true,
         {}},
        {"Colore.txt ended by LF", "Colore.txt", "255,160,100,10\n", colore, true, {}},
        {"IOra.txt ended by LF", "IOra.txt", "1\n", iora, true, {}},
        {"Vista.txt ended by LF", "Vista.txt", "2,1\n", vista, true, {}},
        {"Deriva.txt ended by LF", "Deriva.txt", "15,3,2024,105.5,1.25\n", deriva, true, {}},
        // A record that differs is written whole.
        {"Imp.txt with another Delta T", "Imp.txt", "65,12,30,45,0,65\n", imp, false,
         "65,12,30,45,0,64\r\n"},
        {"Imp.txt short of an item", "Imp.txt", "65,12,30,45,0\n", imp, false,
         "65,12,30,45,0,64\r\n"},
        {"Imp.txt with an item that is not a number", "Imp.txt", "65,12,30,45,x,64\n", imp, false,
         "65,12,30,45,0,64\r\n"},
        {"IOra.txt with mean time", "IOra.txt", "0\n", iora, false, "1\r\n"},
        {"Vista.txt without night vision", "Vista.txt", "2,0\n", vista, false, "2,1\r\n"},
        {"Deriva.txt with another drift", "Deriva.txt", "15,3,2024,105.5,1.2\n", deriva, false,
         "15,3,2024,105.5,1.25\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        folder.put(c.file, c.held);
        const WriteResult written = c.write(folder.settings());
        EXPECT_TRUE(written.ok) << written.message.toStdString();
        EXPECT_EQ(folder.get(c.file).toStdString(), (c.kept ? c.held : c.written).toStdString());
        EXPECT_EQ(folder.entries(), QStringList({QString::fromLatin1(c.file)}));
    }
}

TEST(SettingsFolderWrite, ADifferentlySpelledFileIsReplacedByTheExactName) {
    const TempFolder folder;
    folder.put("IMP.TXT", "1,1,1,1,1,1\r\n");
    folder.put("Imp.Txt", "2,2,2,2,2,2\r\n");
    const SettingsFolder settings = folder.settings();
    ASSERT_TRUE(settings.writeImpostazioni({65, 12, 30, 45, 0, 64}).ok);
    EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));
    EXPECT_EQ(settings.readImpostazioni().value.orvenna, 65);
}

TEST(SettingsFolderWrite, ADirectoryInTheFilesPlaceFailsAndIsKept) {
    const TempFolder folder;
    ASSERT_TRUE(folder.dir().mkdir("Colore.txt"));
    const auto written = folder.settings().writeColore({255, 0, 0, 1});
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.message.startsWith("Impossibile scrivere il file Colore.txt:"))
        << written.message.toStdString();
    EXPECT_TRUE(QFileInfo(folder.path("Colore.txt")).isDir());
    EXPECT_EQ(folder.entries(), QStringList({"Colore.txt"}));
}

TEST(SettingsFolderWrite, ADirectoryInTheExactPlaceKeepsAnotherSpelling) {
    // The write fails, so the old record under another spelling stays.
    const TempFolder folder;
    folder.put("IMP.TXT", kRecord);
    if (!folder.dir().mkdir("Imp.txt")) GTEST_SKIP() << "the file system ignores letter case";
    EXPECT_FALSE(folder.settings().writeImpostazioni({1, 2, 3, 4, 5, 6}).ok);
    EXPECT_EQ(folder.get("IMP.TXT"), QByteArray(kRecord));
}

TEST(SettingsFolderWrite, AFailedWriteKeepsThePreviousFileWhole) {
    const TempFolder folder;
    folder.put("Imp.txt", kRecord);
    WriteResult written;
    {
        const FileSizeLimit full(4);  // the new record is longer than 4 bytes
        written = folder.settings().writeImpostazioni({105, 12, 29, 41, 54, 69});
    }
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.message.toStdString(), "Impossibile scrivere il file Imp.txt: disco pieno.");
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));
    EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));  // no temporary left behind
}

TEST(SettingsFolderWrite, AReadOnlyFileIsNotReplaced) {
    const TempFolder folder;
    folder.put("IOra.txt", "1\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.path("IOra.txt"), QFileDevice::ReadOwner));
    const UnprivilegedScope user(folder.dir());
    if (!user.active()) GTEST_SKIP() << "running as root and could not take a user's identity";
    const auto written = folder.settings().writeSceltaOra(0);
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.message.contains("IOra.txt"));
    EXPECT_TRUE(written.message.contains("sola lettura"));
    EXPECT_EQ(folder.get("IOra.txt"), QByteArray("1\r\n"));
}

TEST(SettingsFolderWrite, AReadOnlyFolderFails) {
    const TempFolder folder;
    folder.put("IOra.txt", "1\r\n");
    const QString path = folder.dir().absolutePath();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool switched = false;
    {
        const UnprivilegedScope user(folder.dir());
        switched = user.active();
        if (switched) {
            const auto written = folder.settings().writeSceltaOra(0);
            EXPECT_FALSE(written.ok);
            EXPECT_EQ(written.message.toStdString(),
                      "Impossibile scrivere il file IOra.txt: accesso negato alla cartella " +
                          QDir::toNativeSeparators(path).toStdString() + ".");
            EXPECT_EQ(folder.get("IOra.txt"), QByteArray("1\r\n"));
        }
    }
    // The folder's owner may write again, so that it can be removed.
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!switched) GTEST_SKIP() << "running as root and could not take a user's identity";
}

TEST(SettingsFolderWrite, AMissingFolderFails) {
    const TempFolder folder;
    const SettingsFolder settings(QDir(folder.path("no-such-folder")));
    const auto written = settings.writeImpostazioni({65, 12, 30, 45, 0, 64});
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.message.toStdString(),
              "Impossibile scrivere il file Imp.txt: la cartella " +
                  QDir::toNativeSeparators(folder.path("no-such-folder")).toStdString() +
                  " non esiste.");
}

// ---------------------------------------------------------------------------
// Links

TEST(SettingsFolderLinks, ALinkToAFileIsFollowedALinkToNothingOrALoopIsRefused) {
    struct Case {
        const char* name;
        const char* link;   // what "set/Imp.txt" points to
        const char* other;  // the bytes of "other/Imp.txt", or nullptr for none
        ReadStatus read;
        const char* reason;  // what the messages say after the file's name; "" when fine
        Contents after;      // the temporary folder after the read and the write, but for
                             // the two other files the first run creates
    };
    const std::string newRecord = kRecord;
    const Case cases[] = {
        {"a link to a file",
         "../other/Imp.txt",
         "105,12,29,41,54,69\r\n",
         ReadStatus::Ok,
         "",
         {{"other", "<folder>"},
          {"other/Imp.txt", newRecord},
          {"set", "<folder>"},
          {"set/Imp.txt", "-> ../other/Imp.txt"}}},
        {"a link to nothing",
         "../other/missing.txt",
         nullptr,
         ReadStatus::Unreadable,
         "è un collegamento a ../other/missing.txt, che non esiste",
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", "-> ../other/missing.txt"}}},
        {"a link to itself",
         "Imp.txt",
         nullptr,
         ReadStatus::Unreadable,
         "è un collegamento circolare, che non porta a nessun file",
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", "-> Imp.txt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QDir root(scratch.path());
        ASSERT_TRUE(root.mkdir(QStringLiteral("set")) && root.mkdir(QStringLiteral("other")));
        if (c.other != nullptr) {
            QFile other(root.filePath(QStringLiteral("other/Imp.txt")));
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write(c.other);
        }
        ASSERT_TRUE(
            QFile::link(QString::fromUtf8(c.link), root.filePath(QStringLiteral("set/Imp.txt"))));
        const SettingsFolder settings(QDir(root.filePath(QStringLiteral("set"))));

        const auto read = settings.readImpostazioni();
        EXPECT_EQ(read.status, c.read);
        // The first run creates nothing through a link, whatever it leads to.
        EXPECT_TRUE(settings.createMissing(false).ok);
        const auto written = settings.writeImpostazioni({65, 12, 30, 45, 0, 64});
        if (c.read == ReadStatus::Ok) {
            EXPECT_EQ(read.value.orvenna, 105);
            EXPECT_TRUE(written.ok) << written.message.toStdString();
        } else {
            EXPECT_EQ(read.message.toStdString(),
                      std::string("Impossibile leggere il file Imp.txt: ") + c.reason + ".");
            EXPECT_FALSE(written.ok);
            EXPECT_EQ(written.message.toStdString(),
                      std::string("Impossibile scrivere il file Imp.txt: ") + c.reason + ".");
        }
        Contents after = c.after;
        after["set/Colore.txt"] = "255,40,0,3\r\n";
        after["set/IOra.txt"] = "0\r\n";
        EXPECT_EQ(::tavrel::test::folderContents(root), after);
    }
}

}  // namespace
}  // namespace tavrel::settings
