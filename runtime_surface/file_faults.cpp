#include "runtime_surface/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tavrel::ui {

namespace {

namespace fs = std::filesystem;

fs::path fsPath(const QString& path) {
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromFsPath(const fs::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

FileProblem problem(FileFault fault, const QString& cause, const QString& reason = {}) {
    return FileProblem{fault, cause, reason.isEmpty() ? cause : reason};
}

FileProblem folderProblem(FileFault fault, const QString& folder) {
    if (fault == FileFault::FolderMissing) {
        return problem(fault, QStringLiteral("la cartella non esiste"),
                       QStringLiteral("la cartella %1 non esiste").arg(native(folder)));
    }
    return problem(fault, QStringLiteral("accesso negato"),
                   QStringLiteral("accesso negato alla cartella %1").arg(native(folder)));
}

bool noRoom(int systemError) {
#ifdef EDQUOT
    if (systemError == EDQUOT) return true;
#endif
    return systemError == ENOSPC || systemError == EFBIG;
}

bool refused(int systemError) {
    return systemError == EACCES || systemError == EPERM || systemError == EROFS;
}

// What stands at `path`, before any attempt: the faults that a look at the
// file system finds. `target` receives the file a link leads to.
FileProblem standing(const QString& path, FileAccess access, QString& target) {
    target = path;
    std::error_code ec;
    const fs::path p = fsPath(path);
    const fs::file_status own = fs::symlink_status(p, ec);
    if (ec == std::errc::permission_denied) {
        // The folder may not be looked into.
        return folderProblem(FileFault::FolderDenied, QFileInfo(path).absolutePath());
    }
    fs::file_status status = own;
    if (fs::is_symlink(own)) {
        status = fs::status(p, ec);
        if (ec == std::errc::permission_denied)
            return problem(FileFault::AccessDenied, QStringLiteral("accesso negato"));
        if (ec == std::errc::too_many_symbolic_link_levels) {
            return problem(FileFault::LinkLoop,
                           QStringLiteral("è un collegamento circolare, che non porta a nessun "
                                          "file"));
        }
        if (!fs::exists(status)) {
            std::error_code readEc;
            const QString pointsTo = fromFsPath(fs::read_symlink(p, readEc));
            return problem(FileFault::DanglingLink,
                           QStringLiteral("è un collegamento a un file che non esiste"),
                           readEc ? QString()
                                  : QStringLiteral("è un collegamento a %1, che non esiste")
                                        .arg(native(pointsTo)));
        }
        target = QFileInfo(path).canonicalFilePath();
    }
    if (fs::is_directory(status))
        return problem(FileFault::FolderInTheWay, QStringLiteral("al suo posto c'è una cartella"));
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            return problem(FileFault::NotAPlainFile,
                           QStringLiteral("al suo posto c'è qualcosa che non è un file ordinario"));
        }
        if (access == FileAccess::Read && !info.isReadable())
            return problem(FileFault::AccessDenied, QStringLiteral("accesso negato"));
        if (access == FileAccess::Write && !info.isWritable()) {
            return problem(FileFault::AccessDenied,
                           QStringLiteral("accesso negato: il file è di sola lettura"));
        }
        return {};
    }
    if (!QFileInfo(folder).isDir()) return folderProblem(FileFault::FolderMissing, folder);
    if (access == FileAccess::Read) {
        return problem(FileFault::Missing, QStringLiteral("il file non esiste"),
                       QStringLiteral("il file non esiste nella cartella %1").arg(native(folder)));
    }
    return {};
}

}  // namespace

FileProblem fileProblem(const QString& path, FileAccess access, QFileDevice::FileError error,
                        int systemError) {
    QString target;
    FileProblem seen = standing(path, access, target);
    if (seen.fault != FileFault::None || error == QFileDevice::NoError) return seen;

    // The operation failed although nothing stood in the way: its own error.
    const QString folder = QFileInfo(target).absolutePath();
    const bool writing = access == FileAccess::Write;
    if (writing && (noRoom(systemError) || error == QFileDevice::ResourceError))
        return problem(FileFault::DiskFull, QStringLiteral("disco pieno"));
    if (writing && error == QFileDevice::WriteError && systemError == 0) {
        // A write cut short with no error of its own: the disk filled up.
        return problem(FileFault::DiskFull, QStringLiteral("disco pieno"));
    }
    const bool openOrRename = error == QFileDevice::OpenError ||
                              error == QFileDevice::PermissionsError ||
                              error == QFileDevice::RenameError;
    if (refused(systemError) || error == QFileDevice::PermissionsError) {
        if (writing && !QFileInfo(folder).isWritable())
            return folderProblem(FileFault::FolderDenied, folder);
        return problem(FileFault::AccessDenied, QStringLiteral("accesso negato"));
    }
    if (writing && openOrRename && !QFileInfo(folder).isWritable())
        return folderProblem(FileFault::FolderDenied, folder);
    return problem(FileFault::Failed, writing ? QStringLiteral("scrittura non riuscita")
                                              : QStringLiteral("lettura non riuscita"));
}

}  // namespace tavrel::ui
