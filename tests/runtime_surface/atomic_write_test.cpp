// Writing a file whole or not at all: each fault a row, the folder checked
// byte for byte afterwards (the old file whole, nothing created where the
// write was refused, no temporary left) and the message by its cause.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "runtime_surface/atomic_write.h"
#include "runtime_surface/file_faults.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_contents.h"
#include "tests/support/unprivileged_scope.h"

namespace tavrel::ui {
namespace {

using Contents = std::map<std::string, std::string>;

constexpr QFileDevice::Permissions kOwnerAll =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A folder "set" where the file "Imp.txt" is written and a folder "other"
// where links may lead, in a fresh temporary folder.
class Folders {
  public:
    Folders() {
        root_.mkdir(QStringLiteral("set"));
        root_.mkdir(QStringLiteral("other"));
    }
    bool valid() const { return dir_.isValid(); }
    QDir root() const { return root_; }
    QString path(const char* relative) const { return root_.filePath(QString::fromUtf8(relative)); }
    QString native(const char* relative) const {
        return QDir::toNativeSeparators(QDir(path(relative)).absolutePath());
    }
    void put(const char* relative, const QByteArray& bytes) const {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void link(const char* pointsTo, const char* relative) const {
        ASSERT_TRUE(QFile::link(QString::fromUtf8(pointsTo), path(relative)));
    }

  private:
    QTemporaryDir dir_;
    QDir root_{dir_.path()};
};

struct WriteCase {
    const char* name;
    std::function<void(const Folders&)> arrange;
    const char* file;  // the file written, under the temporary folder
    bool asUser;       // file permissions must bind, as for a user
    bool fullDisk;     // no room beyond 4 bytes in any file
    FileFault fault;   // None: written
    std::function<QString(const Folders&)> reason;
    Contents after;  // the whole temporary folder afterwards
};

const QByteArray kNew = "65,12,30,45,0,64\r\n";
const QByteArray kOld = "105,12,29,41,54,69\r\n";

TEST(WriteFileAtomically, WritesWholeOrRefusesByCauseAndLeavesNothingBehind) {
    const auto fixed = [](const char* text) {
        return [text](const Folders&) { return QString::fromUtf8(text); };
    };
    const std::string oldBytes = kOld.toStdString();
    const std::string newBytes = kNew.toStdString();
    const WriteCase cases[] = {
        {"a new file",
         [](const Folders&) {},
         "set/Imp.txt",
         false,
         false,
         FileFault::None,
         {},
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", newBytes}}},
        {"an existing file replaced whole",
         [](const Folders& f) { f.put("set/Imp.txt", kOld); },
         "set/Imp.txt",
         false,
         false,
         FileFault::None,
         {},
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", newBytes}}},
        {"a link to a file is written through, the link kept",
         [](const Folders& f) {
             f.put("other/real.txt", kOld);
             f.link("../other/real.txt", "set/Imp.txt");
         },
         "set/Imp.txt",
         false,
         false,
         FileFault::None,
         {},
         {{"other", "<folder>"},
          {"other/real.txt", newBytes},
          {"set", "<folder>"},
          {"set/Imp.txt", "-> ../other/real.txt"}}},
        {"a full disk keeps the old file whole",
         [](const Folders& f) { f.put("set/Imp.txt", kOld); },
         "set/Imp.txt",
         false,
         true,
         FileFault::DiskFull,
         fixed("disco pieno"),
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", oldBytes}}},
        {"a full disk creates no file",
         [](const Folders&) {},
         "set/Imp.txt",
         false,
         true,
         FileFault::DiskFull,
         fixed("disco pieno"),
         {{"other", "<folder>"}, {"set", "<folder>"}}},
        {"a full disk keeps a link's file whole",
         [](const Folders& f) {
             f.put("other/real.txt", kOld);
             f.link("../other/real.txt", "set/Imp.txt");
         },
         "set/Imp.txt",
         false,
         true,
         FileFault::DiskFull,
         fixed("disco pieno"),
         {{"other", "<folder>"},
          {"other/real.txt", oldBytes},
          {"set", "<folder>"},
          {"set/Imp.txt", "-> ../other/real.txt"}}},
        {"a read-only file",
         [](const Folders& f) {
             f.put("set/Imp.txt", kOld);
             ASSERT_TRUE(QFile::setPermissions(f.path("set/Imp.txt"), QFileDevice::ReadOwner));
         },
         "set/Imp.txt",
         true,
         false,
         FileFault::AccessDenied,
         fixed("accesso negato: il file è di sola lettura"),
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", oldBytes}}},
        {"a read-only folder",
         [](const Folders& f) {
             f.put("set/Imp.txt", kOld);
             ASSERT_TRUE(QFile::setPermissions(f.path("set"),
                                               QFileDevice::ReadOwner | QFileDevice::ExeOwner));
         },
         "set/Imp.txt",
         true,
         false,
         FileFault::FolderDenied,
         [](const Folders& f) {
             return QStringLiteral("accesso negato alla cartella ") + f.native("set");
         },
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", oldBytes}}},
        {"a missing folder",
         [](const Folders&) {},
         "set/missing/Imp.txt",
         false,
         false,
         FileFault::FolderMissing,
         [](const Folders& f) {
             return QStringLiteral("la cartella %1 non esiste").arg(f.native("set/missing"));
         },
         {{"other", "<folder>"}, {"set", "<folder>"}}},
        {"a folder in the file's place",
         [](const Folders& f) { ASSERT_TRUE(f.root().mkdir(QStringLiteral("set/Imp.txt"))); },
         "set/Imp.txt",
         false,
         false,
         FileFault::FolderInTheWay,
         fixed("al suo posto c'è una cartella"),
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", "<folder>"}}},
        {"a link to a folder",
         [](const Folders& f) { f.link("../other", "set/Imp.txt"); },
         "set/Imp.txt",
         false,
         false,
         FileFault::FolderInTheWay,
         fixed("al suo posto c'è una cartella"),
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", "-> ../other"}}},
        {"a pipe in the file's place",
         [](const Folders& f) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(f.path("set/Imp.txt")).constData(), 0600), 0);
         },
         "set/Imp.txt",
         false,
         false,
         FileFault::NotAPlainFile,
         fixed("al suo posto c'è qualcosa che non è un file ordinario"),
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", "<not a plain file>"}}},
        {"a link to nothing creates nothing where it points",
         [](const Folders& f) { f.link("../other/missing.txt", "set/Imp.txt"); },
         "set/Imp.txt",
         false,
         false,
         FileFault::DanglingLink,
         fixed("è un collegamento a ../other/missing.txt, che non esiste"),
         {{"other", "<folder>"}, {"set", "<folder>"}, {"set/Imp.txt", "-> ../other/missing.txt"}}},
        {"a link into a missing folder",
         [](const Folders& f) { f.link("../nowhere/missing.txt", "set/Imp.txt"); },
         "set/Imp.txt",
         false,
         false,
         FileFault::DanglingLink,
         fixed("è un collegamento a ../nowhere/missing.txt, che non esiste"),
         {{"other", "<folder>"},
          {"set", "<folder>"},
          {"set/Imp.txt", "-> ../nowhere/missing.txt"}}},
        {"a loop of links is left as it is",
         [](const Folders& f) {
             f.link("loop.txt", "set/Imp.txt");
             f.link("Imp.txt", "set/loop.txt");
         },
         "set/Imp.txt",
         false,
         false,
         FileFault::LinkLoop,
         fixed("è un collegamento circolare, che non porta a nessun file"),
         {{"other", "<folder>"},
          {"set", "<folder>"},
          {"set/Imp.txt", "-> loop.txt"},
          {"set/loop.txt", "-> Imp.txt"}}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Folders folders;
        ASSERT_TRUE(folders.valid());
        c.arrange(folders);
        FileWriteResult result;
        {
            std::optional<test::UnprivilegedScope> user;
            if (c.asUser) {
                user.emplace(folders.root());
                ASSERT_TRUE(user->active()) << "could not take a user's identity";
            }
            std::optional<test::FileSizeLimit> full;
            if (c.fullDisk) full.emplace(4);
            result = writeFileAtomically(folders.path(c.file), kNew);
        }
        QFile::setPermissions(folders.path("set"), kOwnerAll);
        EXPECT_EQ(result.ok, c.fault == FileFault::None);
        EXPECT_EQ(result.problem.fault, c.fault);
        if (c.fault == FileFault::None) {
            EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
        } else {
            EXPECT_EQ(
                result.message.toStdString(),
                ("Impossibile scrivere il file Imp.txt: " + c.reason(folders) + ".").toStdString());
        }
        EXPECT_EQ(test::folderContents(folders.root()), c.after);
    }
}

TEST(FileProblem, AFailedCallIsToldByItsCause) {
    // What the C library reports at the failing call, as a full disk, a
    // quota or a device error would report it (they cannot be made in a
    // test): the cause the user reads.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = QDir(dir.path()).filePath(QStringLiteral("Imp.txt"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        const char* name;
        FileAccess access;
        QFileDevice::FileError error;
        int systemError;
        FileFault fault;
        const char* cause;
    };
    const Case cases[] = {
        {"no space left", FileAccess::Write, QFileDevice::ResourceError, ENOSPC,
         FileFault::DiskFull, "disco pieno"},
        {"the quota exceeded", FileAccess::Write, QFileDevice::WriteError, EDQUOT,
         FileFault::DiskFull, "disco pieno"},
        {"the largest file size reached", FileAccess::Write, QFileDevice::WriteError, EFBIG,
         FileFault::DiskFull, "disco pieno"},
        {"a write cut short", FileAccess::Write, QFileDevice::WriteError, 0, FileFault::DiskFull,
         "disco pieno"},
        {"no room for a new file", FileAccess::Write, QFileDevice::OpenError, ENOSPC,
         FileFault::DiskFull, "disco pieno"},
        {"a device error while writing", FileAccess::Write, QFileDevice::WriteError, EIO,
         FileFault::Failed, "scrittura non riuscita"},
        {"a rename refused", FileAccess::Write, QFileDevice::RenameError, EPERM,
         FileFault::AccessDenied, "accesso negato"},
        {"a read refused", FileAccess::Read, QFileDevice::OpenError, EACCES,
         FileFault::AccessDenied, "accesso negato"},
        {"a device error while reading", FileAccess::Read, QFileDevice::ReadError, EIO,
         FileFault::Failed, "lettura non riuscita"},
        {"nothing failed", FileAccess::Write, QFileDevice::NoError, 0, FileFault::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileProblem problem = fileProblem(existing, c.access, c.error, c.systemError);
        EXPECT_EQ(problem.fault, c.fault);
        EXPECT_EQ(problem.cause.toStdString(), c.cause);
        EXPECT_EQ(problem.reason.toStdString(), c.cause);  // the folder is not the cause
    }
}

// What would refuse a write, found before anything is written: what stands
// there, a folder that refuses the temporary, too little room.
TEST(WriteProblem, FindsWhatWouldRefuseAWriteBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        std::function<void(const Folders&)> arrange;
        bool asUser;
        qint64 size;
        FileFault fault;
    };
    const Case cases[] = {
        {"a new file in a writable folder", [](const Folders&) {}, false, 20, FileFault::None},
        {"an existing file", [](const Folders& f) { f.put("set/Imp.txt", kOld); }, false, 20,
         FileFault::None},
        {"a read-only folder, even to replace a file",
         [](const Folders& f) {
             f.put("set/Imp.txt", kOld);
             QFile::setPermissions(f.path("set"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         true, 20, FileFault::FolderDenied},
        {"a link into a read-only folder",
         [](const Folders& f) {
             f.put("other/real.txt", kOld);
             f.link("../other/real.txt", "set/Imp.txt");
             QFile::setPermissions(f.path("other"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         true, 20, FileFault::FolderDenied},
        {"a link to nothing", [](const Folders& f) { f.link("nowhere.txt", "set/Imp.txt"); }, false,
         20, FileFault::DanglingLink},
        {"more than any disk holds", [](const Folders&) {}, false,
         std::numeric_limits<qint64>::max(), FileFault::DiskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Folders folders;
        ASSERT_TRUE(folders.valid());
        c.arrange(folders);
        const auto before = test::folderContents(folders.root());
        FileProblem problem;
        {
            std::optional<test::UnprivilegedScope> user;
            if (c.asUser) user.emplace(folders.root());
            ASSERT_TRUE(!user || user->active()) << "could not take a user's identity";
            problem = writeProblem(folders.path("set/Imp.txt"), c.size);
        }
        QFile::setPermissions(folders.path("set"), kOwnerAll);
        QFile::setPermissions(folders.path("other"), kOwnerAll);
        EXPECT_EQ(problem.fault, c.fault) << problem.reason.toStdString();
        EXPECT_EQ(test::folderContents(folders.root()), before) << "nothing written";
    }
}

}  // namespace
}  // namespace tavrel::ui
