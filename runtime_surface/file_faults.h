#pragma once
// Why a file could not be read or written, by cause, in Italian: the one
// classification every reader and writer of the program uses, so that the
// user reads "disco pieno" or "accesso negato" and never the toolkit's
// English error text.

#include <QFileDevice>
#include <QString>

namespace tavrel::ui {

enum class FileAccess { Read, Write };

enum class FileFault {
    None,
    Missing,         ///< no such file (a read)
    FolderMissing,   ///< the folder that should hold the file does not exist
    FolderDenied,    ///< the folder refuses a new file (no permission, read-only disk)
    FolderInTheWay,  ///< a folder stands in the file's place
    NotAPlainFile,   ///< a pipe, a device or a socket stands in the file's place
    DanglingLink,    ///< the name is a link to nothing
    LinkLoop,        ///< the name is a link in a loop of links
    AccessDenied,    ///< no permission to read the file or to replace it
    DiskFull,        ///< no room left for the file
    Failed,          ///< the read or write failed for another reason (a device error)
};

/// A fault with its Italian texts.
struct FileProblem {
    FileFault fault = FileFault::None;
    /// The cause alone: "disco pieno", "accesso negato", "al suo posto c'è
    /// una cartella"; empty for None.
    QString cause;
    /// The cause as a message gives it after "Impossibile scrivere il file
    /// Imp.txt: ": the folder is named where the folder is the cause
    /// ("accesso negato alla cartella /home/anna", "la cartella ... non
    /// esiste", "il file non esiste nella cartella ..."), a link to nothing
    /// names where it points; otherwise the cause.
    QString reason;
};

/// What is wrong with `path` for `access`. First what stands there: a
/// folder, a pipe or a device, a link to nothing, a loop of links, no file
/// (a read) or no folder, a file that may not be read (a read) or replaced
/// (a write). Then, for an operation that failed, the toolkit's `error` and
/// `systemError`, the C library's errno taken right after the failing call
/// (0 when not known): no room (ENOSPC, EDQUOT, EFBIG, or a write cut short)
/// is "disco pieno", no permission "accesso negato". A link to an existing
/// plain file is judged by that file and its folder. None when nothing stands
/// in the way and `error` is NoError.
FileProblem fileProblem(const QString& path, FileAccess access,
                        QFileDevice::FileError error = QFileDevice::NoError, int systemError = 0);

}  // namespace tavrel::ui
