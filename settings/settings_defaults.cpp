#include "settings/settings_defaults.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <string>
#include <vector>

#include "runtime_surface/shown_text.h"
#include "texts/settings_texts.h"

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
    QStringList notCreated;
    QString cause;
    const auto create = [&](const char* name, ReadStatus status, const auto& write,
                            const QByteArray& record) {
        // A file is missing when no spelling of its name is found: the
        // reader's Missing status, never Unreadable (a directory or a
        // damaged file stays).
        if (status != ReadStatus::Missing) return;
        const WriteResult written = write();
        if (written.ok) return;
        notCreated.append(QString::fromLatin1(name));
        if (cause.isEmpty()) cause = written.cause;
        (*held_)[QString::fromLatin1(name)] = record;
    };
    const Impostazioni imp = defaultImpostazioni();
    const ColoreScelto colore = defaultColore();
    const int ora = defaultSceltaOra(summerTimeNow);
    create(
        kImpostazioniName, readImpostazioni().status, [&] { return writeImpostazioni(imp); },
        impostazioniRecord(imp));
    create(
        kColoreName, readColore().status, [&] { return writeColore(colore); },
        coloreRecord(colore));
    create(
        kSceltaOraName, readSceltaOra().status, [&] { return writeSceltaOra(ora); },
        sceltaOraRecord(ora));
    if (notCreated.isEmpty()) return {};

    std::vector<std::string> files;
    for (const QString& name : notCreated) files.push_back(name.toStdString());
    WriteResult result;
    result.ok = false;
    result.cause = cause;
    result.message = QString::fromStdString(texts::cannotCreateFilesText(
        files, QDir::toNativeSeparators(folder_.absolutePath()).toStdString(), cause.toStdString(),
        runtime_surface::shownLanguage()));
    return result;
}

}  // namespace tavrel::settings
