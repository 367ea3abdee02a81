#pragma once
// Helpers shared by the settings tests: a temporary settings folder and raw
// file access; the locale switch and the message recorder are those of
// tests/support.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "settings/settings_files.h"
#include "tests/support/doubles.h"
#include "tests/support/locale_guard.h"

namespace tavrel::settings::test {

/// A fresh, empty settings folder for one test.
class TempFolder {
  public:
    TempFolder() : folder_(dir_.path()) {}
    bool valid() const { return dir_.isValid(); }
    const QDir& dir() const { return folder_; }
    SettingsFolder settings() const { return SettingsFolder(folder_); }
    QString path(const QString& name) const { return folder_.filePath(name); }

    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    }
    QByteArray get(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }
    /// Every entry of the folder, hidden ones and leftovers included.
    QStringList entries() const {
        return folder_.entryList(
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

  private:
    QTemporaryDir dir_;
    QDir folder_;
};

/// The locale switch of every test.
using ::tavrel::test::LocaleGuard;

/// The recording sink of every test.
using ::tavrel::test::RecordingSink;

}  // namespace tavrel::settings::test
