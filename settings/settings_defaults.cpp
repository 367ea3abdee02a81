#include "settings/settings_defaults.h"

namespace tavrel::settings {

Impostazioni defaultImpostazioni() {
    Impostazioni record;
    record.orvenna = 105;
    record.longGradi = 12;
    record.longPrimi = 29;
    record.latGradi = 41;
    record.latPrimi = 54;
    record.deltaT = 69;
    return record;
}

ColoreScelto defaultColore() {
    return ColoreScelto{255, 40, 0, 3};
}

int defaultSceltaOra(bool summerTimeNow) {
    return summerTimeNow ? 1 : 0;
}

WriteResult SettingsFolder::createMissing(bool summerTimeNow) const {
    WriteResult result;
    const auto note = [&result](const WriteResult& written) {
        if (written.ok) return;
        result.ok = false;
        if (!result.message.isEmpty()) result.message += QStringLiteral("\n\n");
        result.message += written.message;
    };
    // A file is missing when no spelling of its name is found: the reader's
    // Missing status, never Unreadable (a directory or a damaged file stays).
    if (readImpostazioni().status == ReadStatus::Missing)
        note(writeImpostazioni(defaultImpostazioni()));
    if (readColore().status == ReadStatus::Missing) note(writeColore(defaultColore()));
    if (readSceltaOra().status == ReadStatus::Missing)
        note(writeSceltaOra(defaultSceltaOra(summerTimeNow)));
    return result;
}

}  // namespace tavrel::settings
