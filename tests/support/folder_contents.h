#pragma once
// What a folder holds, to compare byte for byte after a test: each entry by
// name with its bytes, a link as the text it points to, a folder as a
// folder, so that a file created, lost, cut short or left behind is seen.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace tavrel::test {

/// Name -> "bytes", "-> link text" or "<folder>", every entry, hidden ones
/// and leftovers included; subfolders listed as "sub/name".
inline std::map<std::string, std::string> folderContents(const QDir& folder,
                                                         const QString& prefix = {}) {
    std::map<std::string, std::string> contents;
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const QString path = folder.filePath(entry);
        const std::string name = (prefix + entry).toStdString();
        const QFileInfo info(path);
        if (info.isSymLink()) {
            std::error_code ec;
            contents[name] =
                "-> " +
                std::filesystem::read_symlink(QFile::encodeName(path).toStdString(), ec).string();
        } else if (info.isDir()) {
            contents[name] = "<folder>";
            const auto inner = folderContents(QDir(path), prefix + entry + QLatin1Char('/'));
            contents.insert(inner.begin(), inner.end());
        } else if (!info.isFile()) {
            contents[name] = "<not a plain file>";
        } else {
            QFile file(path);
            contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString()
                                                            : std::string("<unreadable>");
        }
    }
    return contents;
}

}  // namespace tavrel::test
