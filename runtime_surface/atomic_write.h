#pragma once
// The one way the program writes a file (the settings files, an exported
// calendar): whole or not at all.

#include <QByteArray>
#include <QString>

#include "runtime_surface/file_faults.h"

namespace tavrel::ui {

struct FileWriteResult {
    bool ok = true;
    FileProblem problem;  ///< why not, when not ok
    /// "Impossibile scrivere il file Imp.txt: disco pieno." (the file's name,
    /// then the problem's reason) when not ok; empty when ok.
    QString message;
};

/// Makes `bytes` the whole content of the file `path`. QSaveFile writes a
/// temporary file beside it, unbuffered, each write checked and flushed
/// before the commit renames it over the old file: a full disk, a crash or
/// any failure leaves the old file whole (or no file, where there was none)
/// and no temporary behind. A link to an existing plain file is written
/// through: the file it leads to is replaced, the link kept. A link to
/// nothing, a loop of links, a folder, a pipe or a device in the file's
/// place, a read-only file or a missing folder are refused before anything
/// is created; the result says which (fileProblem).
FileWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);

/// What would refuse writeFileAtomically(path, bytes of `size`), found
/// before anything is written, for a save of several files that writes
/// none unless all can be written: what stands at `path` (fileProblem), a
/// folder that would not take the temporary beside the file (the folder of
/// the file a link leads to), and, where the file system tells its free
/// space, too little room for the new file. None when nothing is seen in
/// the way; a disk that fills meanwhile is still told by the write.
FileProblem writeProblem(const QString& path, qint64 size);

}  // namespace tavrel::ui
