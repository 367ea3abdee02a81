#include "runtime_surface/atomic_write.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "runtime_surface/shown_text.h"
#include "texts/file_texts.h"

namespace tavrel::ui {

namespace {

FileWriteResult failure(const QString& path, FileProblem problem) {
    FileWriteResult result;
    result.ok = false;
    result.message = QString::fromStdString(
        texts::cannotWriteFileText(QFileInfo(path).fileName().toStdString(),
                                   problem.reason.toStdString(), runtime_surface::shownLanguage()));
    result.problem = std::move(problem);
    return result;
}

}  // namespace

FileWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // What stands in the way is refused before a temporary is made.
    FileProblem before = fileProblem(path, FileAccess::Write);
    if (before.fault != FileFault::None) return failure(path, std::move(before));

    // A temporary beside the file (never the file itself: no direct-write
    // fallback), unbuffered so that every write reaches the file at once and
    // its failure is seen here. QSaveFile remembers only the errors write()
    // reports, and a write cut short by a full disk reports none: a buffered
    // write failing at close, or a short count taken as success, would be
    // renamed over the old file truncated.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int systemError = errno;
        return failure(path, fileProblem(path, FileAccess::Write, file.error(), systemError));
    }
    errno = 0;
    bool written = file.write(bytes) == bytes.size();
    if (written) {
        errno = 0;
        written = file.flush() && file.error() == QFileDevice::NoError;
    }
    if (!written) {
        const int systemError = errno;
        const QFileDevice::FileError error =
            file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
        file.cancelWriting();
        file.commit();  // discards the temporary
        return failure(path, fileProblem(path, FileAccess::Write, error, systemError));
    }
    // The rename over the old file.
    errno = 0;
    if (!file.commit()) {
        const int systemError = errno;
        return failure(path, fileProblem(path, FileAccess::Write, file.error(), systemError));
    }
    return {};
}

FileProblem writeProblem(const QString& path, qint64 size) {
    FileProblem standing = fileProblem(path, FileAccess::Write);
    if (standing.fault != FileFault::None) return standing;
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    // The temporary is made in the folder, even to replace a file: the
    // folder's refusal is told as the write would tell it.
    if (!QFileInfo(folder).isWritable())
        return fileProblem(target, FileAccess::Write, QFileDevice::OpenError, EACCES);
    std::error_code ec;
    const std::filesystem::space_info room =
        std::filesystem::space(std::filesystem::path(QFile::encodeName(folder).toStdString()), ec);
    if (!ec && size >= 0 && room.available < static_cast<std::uintmax_t>(size))
        return fileProblem(target, FileAccess::Write, QFileDevice::ResourceError, ENOSPC);
    return {};
}

}  // namespace tavrel::ui
