#include "runtime_surface/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "runtime_surface/shown_text.h"
#include "texts/file_texts.h"

namespace tavrel::ui {

namespace {

namespace fs = std::filesystem;

// A text of texts/ as the toolkit's string.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A marked text in the program's language.
QString qs(texts::Text text) {
    return runtime_surface::shown(text);
}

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
        return problem(fault, qs(texts::kFolderMissingCause),
                       qs(texts::folderMissingReason(native(folder).toStdString(),
                                                     runtime_surface::shownLanguage())));
    }
    return problem(fault, qs(texts::kAccessDeniedCause),
                   qs(texts::folderDeniedReason(native(folder).toStdString(),
                                                runtime_surface::shownLanguage())));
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
            return problem(FileFault::AccessDenied, qs(texts::kAccessDeniedCause));
        if (ec == std::errc::too_many_symbolic_link_levels) {
            return problem(FileFault::LinkLoop, qs(texts::kLinkLoopCause));
        }
        if (!fs::exists(status)) {
            std::error_code readEc;
            const QString pointsTo = fromFsPath(fs::read_symlink(p, readEc));
            return problem(FileFault::DanglingLink, qs(texts::kDanglingLinkCause),
                           readEc
                               ? QString()
                               : qs(texts::danglingLinkReason(native(pointsTo).toStdString(),
                                                              runtime_surface::shownLanguage())));
        }
        target = QFileInfo(path).canonicalFilePath();
    }
    if (fs::is_directory(status))
        return problem(FileFault::FolderInTheWay, qs(texts::kFolderInTheWayCause));
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            return problem(FileFault::NotAPlainFile, qs(texts::kNotAPlainFileCause));
        }
        if (access == FileAccess::Read && !info.isReadable())
            return problem(FileFault::AccessDenied, qs(texts::kAccessDeniedCause));
        if (access == FileAccess::Write && !info.isWritable()) {
            return problem(FileFault::AccessDenied, qs(texts::kReadOnlyFileCause));
        }
        return {};
    }
    if (!QFileInfo(folder).isDir()) return folderProblem(FileFault::FolderMissing, folder);
    if (access == FileAccess::Read) {
        return problem(FileFault::Missing, qs(texts::kMissingFileCause),
                       qs(texts::missingFileReason(native(folder).toStdString(),
                                                   runtime_surface::shownLanguage())));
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
        return problem(FileFault::DiskFull, qs(texts::kDiskFullCause));
    if (writing && error == QFileDevice::WriteError && systemError == 0) {
        // A write cut short with no error of its own: the disk filled up.
        return problem(FileFault::DiskFull, qs(texts::kDiskFullCause));
    }
    const bool openOrRename = error == QFileDevice::OpenError ||
                              error == QFileDevice::PermissionsError ||
                              error == QFileDevice::RenameError;
    if (refused(systemError) || error == QFileDevice::PermissionsError) {
        if (writing && !QFileInfo(folder).isWritable())
            return folderProblem(FileFault::FolderDenied, folder);
        return problem(FileFault::AccessDenied, qs(texts::kAccessDeniedCause));
    }
    if (writing && openOrRename && !QFileInfo(folder).isWritable())
        return folderProblem(FileFault::FolderDenied, folder);
    return problem(FileFault::Failed,
                   qs(writing ? texts::kWriteFailedCause : texts::kReadFailedCause));
}

}  // namespace tavrel::ui
