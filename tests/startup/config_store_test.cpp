// Reading the configuration store and starting the system-information tool.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "fakes.h"
#include "startup/config_store.h"

namespace tavrel::startup {
namespace {

using testing::FakeLauncher;
using testing::FakeStore;
using testing::RecordingSink;

// Runs GetKeyValue and StartSysInfo through tables of cases against an in-memory store and
// launcher, then repeats the main paths on real files with StandInStore and ProcessLauncher.
// GetKeyValue turns a stored value into text, and StartSysInfo uses such texts to pick the program
// it hands to the launcher. The outcome is read from the fakes: the starts attempted, the messages
// shown, and the numbers of keys opened and closed. Each table case builds its own fakes, so no
// count or message carries over to the next. The tests on real files are built only where neither
// Windows nor macOS is the target.
const QString kKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kProgram =
    QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe");
const QString kFolder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
const QString kFolderProgram = kFolder + QStringLiteral("\\MSINFO32.EXE");
// Stored strings may carry this zero as their last character. It counts towards the size the
// buffer is compared with, but must not reach the text handed back.
const QChar kZero(u'\0');

// Takes the characters as they are and adds no terminating zero, so each case decides whether
// there is one.
StoredValue string(const QString& characters) {
    return {ValueKind::String, characters};
}

// --- GetKeyValue -----------------------------------------------------------

struct KeyValueCase {
    const char* name;
    bool keyExists;
    std::optional<StoredValue> stored;  // the value "PATH" of the key
    bool expectedResult;
    QString expectedText;
};

// The result and the text are separate answers: an empty string and a value of another kind both
// give true with an empty text, while a missing key, a missing value or an overlong one gives
// false.
TEST(GetKeyValue, ReadsTheValueAndClosesTheKeyOnEveryPath) {
    // 1023 characters and the zero make 1024, which FakeStore still returns because it refuses
    // only sizes above the buffer's. One more character makes 1025, and the read fails instead of
    // cutting the text short.
    const QString filled(1023, u'x');
    const KeyValueCase cases[] = {
        {"key that cannot be opened", false, std::nullopt, false, ""},
        {"key without the value", true, std::nullopt, false, ""},
        {"string ending with its terminating zero", true, string(kProgram + kZero), true, kProgram},
        {"string without a terminating zero", true, string(kProgram), true, kProgram},
        {"empty string", true, string(QString(kZero)), true, ""},
        {"value of another kind names no program", true,
         StoredValue{ValueKind::Other, QStringLiteral("\x01\x02")}, true, ""},
        {"string that fills the 1024-character buffer", true, string(filled + kZero), true, filled},
        {"string one character beyond the buffer", true, string(filled + u'x' + kZero), false, ""},
    };
    for (const KeyValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeStore store;
        if (c.keyExists) store.putKey(kKey);
        // put() creates the key as well, so a case that stores a value must also set keyExists:
        // the expected number of opened keys is derived from that flag.
        if (c.stored) store.put(kKey, QStringLiteral("PATH"), *c.stored);
        // Starting from a text that is not empty shows that a failed read clears it; with an empty
        // start the failing cases would pass even if the text were left alone.
        QString text = QStringLiteral("left from before");

        const bool result = GetKeyValue(store, RootKey::LocalMachine, kKey, "PATH", text);

        EXPECT_EQ(result, c.expectedResult);
        EXPECT_EQ(text, c.expectedText);
        // The fake counts only opens that succeed, so a key that cannot be opened leaves both
        // counts at 0.
        EXPECT_EQ(store.counts().opened, c.keyExists ? 1 : 0);
        // A key counts as closed when its object is destroyed, so this also covers the paths that
        // leave early after a failed read.
        EXPECT_EQ(store.counts().closed, store.counts().opened);
    }
}

// --- StartSysInfo ----------------------------------------------------------

struct SysInfoCase {
    const char* name;
    std::optional<StoredValue> first;   // "PATH" of the MSINFO key
    bool firstKeyOnly;                  // the MSINFO key exists without "PATH"
    std::optional<StoredValue> second;  // "MSINFO" of the Shared Tools Location key
    // Files the launcher reports as existing. The cases of the first entry leave this empty and
    // still expect a start, so only the second entry's program depends on the file being there.
    QSet<QString> files;
    QSet<QString> startable;
    // Every path passed to start(), in order and including those that failed, so an unwanted
    // second try shows up here.
    QStringList expectedStarts;
    bool expectedMessage;
};

// The first entry names a whole program path, the second only a folder to which \MSINFO32.EXE is
// added. The second serves when the first cannot be read, not when its program fails to start: in
// the last case the folder's program could start, so trying it would add an attempt and suppress
// the message.
TEST(StartSysInfo, StartsTheFirstProgramFoundOrShowsTheMessage) {
    const SysInfoCase cases[] = {
        {"no entry in the store", {}, false, {}, {}, {}, {}, true},
        {"first entry starts its program",
         string(kProgram + kZero),
         false,
         {},
         {},
         {kProgram},
         {kProgram},
         false},
        {"first entry names a program that cannot be started",
         string(kProgram + kZero),
         false,
         {},
         {},
         {},
         {kProgram},
         true},
        {"first entry of another kind",
         StoredValue{ValueKind::Other, "1"},
         false,
         {},
         {},
         {},
         {},
         true},
        {"second entry but no MSINFO32.EXE in its folder",
         {},
         false,
         string(kFolder + kZero),
         {},
         {kFolderProgram},
         {},
         true},
        {"second entry with MSINFO32.EXE",
         {},
         false,
         string(kFolder + kZero),
         {kFolderProgram},
         {kFolderProgram},
         {kFolderProgram},
         false},
        {"first key without its value falls to the second entry",
         {},
         true,
         string(kFolder + kZero),
         {kFolderProgram},
         {kFolderProgram},
         {kFolderProgram},
         false},
        {"second entry's program fails to start",
         {},
         false,
         string(kFolder + kZero),
         {kFolderProgram},
         {},
         {kFolderProgram},
         true},
        {"a failed first start does not try the second entry",
         string(kProgram + kZero),
         false,
         string(kFolder + kZero),
         {kFolderProgram},
         {kFolderProgram},
         {kProgram},
         true},
    };
    for (const SysInfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeStore store;
        if (c.firstKeyOnly) store.putKey(kKey);
        if (c.first) store.put(kKey, QStringLiteral("PATH"), *c.first);
        if (c.second) store.put(kLocationKey, QStringLiteral("MSINFO"), *c.second);
        FakeLauncher launcher;
        launcher.files = c.files;
        launcher.startable = c.startable;
        RecordingSink sink;
        QWidget parent;

        StartSysInfo(store, launcher, sink, &parent);

        EXPECT_EQ(launcher.attempts, c.expectedStarts);
        // An assertion that stops the test, because the lines below index the first message.
        ASSERT_EQ(sink.messages.size(), c.expectedMessage ? 1u : 0u);
        if (c.expectedMessage) {
            EXPECT_EQ(sink.messages[0].title, "Tavrel");
            EXPECT_EQ(sink.messages[0].text,
                      "Le informazioni sul sistema non sono disponibili in questa fase");
            EXPECT_EQ(sink.messages[0].parent, &parent);
        }
        EXPECT_EQ(store.counts().closed, store.counts().opened);
    }
}

// --- The stand-in store and the system's launcher --------------------------

#if !defined(_WIN32) && !defined(Q_OS_MACOS)

/// Writes a shell script (run through its "#!" line, not by a shell of
/// ours) that creates the file `marker`, or one that is not executable.
QString writeTool(const QDir& folder, const QString& name, const QString& marker,
                  bool executable = true) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The marker's path stands in single quotes so that blanks in it survive the shell; it must
    // not contain a single quote itself.
    file.write("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
    file.close();
    // This replaces the whole permission set, so without the flag no execute bit is left from the
    // file's creation.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return QFileInfo(path).absoluteFilePath();
}

TEST(StandInStore, HasNoEntryWhenNoToolIsInstalled) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const StandInStore store({folder.path()});
    QString text = QStringLiteral("left from before");

    EXPECT_FALSE(GetKeyValue(store, RootKey::LocalMachine, kKey, "PATH", text));
    EXPECT_EQ(text, "");
    // The second entry is absent too, so StartSysInfo has nothing to try and goes straight to its
    // message.
    EXPECT_FALSE(GetKeyValue(store, RootKey::LocalMachine, kLocationKey, "MSINFO", text));

    FakeLauncher launcher;
    RecordingSink sink;
    StartSysInfo(store, launcher, sink, nullptr);
    EXPECT_TRUE(launcher.attempts.isEmpty());
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(StandInStore, FirstEntryNamesTheFirstInstalledTool) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    // This tool is passed over for lack of the execute bit, and kinfocenter is chosen ahead of
    // gnome-system-monitor, although both could run.
    writeTool(dir, "hardinfo", dir.filePath("m1"), /*executable=*/false);  // not a program
    const QString kinfocenter = writeTool(dir, "kinfocenter", dir.filePath("m2"));
    writeTool(dir, "gnome-system-monitor", dir.filePath("m3"));
    const StandInStore store({folder.path()});
    QString text;

    EXPECT_TRUE(GetKeyValue(store, RootKey::LocalMachine, kKey, "PATH", text));
    EXPECT_EQ(text, kinfocenter);
    // The tool is offered through the first entry alone; the second stays unreadable even with
    // tools installed.
    EXPECT_FALSE(GetKeyValue(store, RootKey::LocalMachine, kLocationKey, "MSINFO", text));
}

TEST(StartSysInfoOnThisSystem, StartsTheInstalledToolByItsPath) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A blank and a semicolon in the folder's name: a shell would split the command there.
    QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("strumenti; di sistema"));
    ASSERT_TRUE(dir.cd("strumenti; di sistema"));
    // The marker lies outside the oddly named folder, and only the script creates it, so its
    // presence proves that the tool really ran.
    const QString marker = QDir(folder.path()).filePath("started");
    writeTool(dir, "hardinfo", marker);
    const StandInStore store({dir.path()});
    ProcessLauncher launcher;
    RecordingSink sink;

    StartSysInfo(store, launcher, sink, nullptr);

    EXPECT_TRUE(sink.messages.empty());
    // The script may still be running when StartSysInfo returns, so the test polls for up to five
    // seconds instead of checking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
}

TEST(ProcessLauncher, TestsFilesAndReportsAProgramThatCannotStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    const QString plain = writeTool(dir, "plain", dir.filePath("m"), /*executable=*/false);
    ProcessLauncher launcher;

    // Existence does not depend on the execute bit: this same file is found here and refused by
    // start() below.
    EXPECT_TRUE(launcher.fileExists(plain));
    EXPECT_FALSE(launcher.fileExists(folder.path()));  // a folder is not a file
    EXPECT_FALSE(launcher.fileExists(dir.filePath("missing")));
    EXPECT_FALSE(launcher.fileExists(""));

    EXPECT_FALSE(launcher.start(dir.filePath("missing")));
    EXPECT_FALSE(launcher.start(plain));  // not executable
    EXPECT_FALSE(launcher.start(""));
}

#endif

}  // namespace
}  // namespace tavrel::startup
