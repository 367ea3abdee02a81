#pragma once
// "OraLocale.txt": whether the local clock ("Ora locale") is the main
// window's time reference, and its zone. One line: 1 or 0, a comma, and the
// zone's IANA name (empty for the computer's own zone), ended by CR LF:
// "1,America/New_York". The file exists once the user chooses a reference
// or a zone; "IOra.txt" keeps its own meaning beside it.
//
// Reading: a missing file, one that cannot be read or one whose line is not
// that (another first item, a name with characters no zone name has) is the
// designed choice: the local clock not chosen, the computer's zone. Writing:
// through ui::writeFileAtomically, whole or not at all.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

#include "runtime_surface/atomic_write.h"

namespace tavrel::settings {

inline constexpr char kOraLocaleName[] = "OraLocale.txt";

struct OraLocale {
    bool chosen = false;  ///< "Ora locale" is the time reference
    QString zone;         ///< IANA name; empty: the computer's zone
    friend bool operator==(const OraLocale&, const OraLocale&) = default;
};

/// The file's bytes for `record`.
QByteArray oraLocaleRecord(const OraLocale& record);
/// The record of the file's bytes; none when they are not one.
std::optional<OraLocale> oraLocaleOf(const QByteArray& bytes);

/// The record of "OraLocale.txt" in `folder`; the designed choice when the
/// file is missing, unreadable or damaged.
OraLocale readOraLocale(const QDir& folder);
/// "OraLocale.txt" in `folder` made `record`; a file that already holds it
/// is not written.
ui::FileWriteResult writeOraLocale(const QDir& folder, const OraLocale& record);

}  // namespace tavrel::settings
