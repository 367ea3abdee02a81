#pragma once
// The English catalogue's entries in the tests of the main window: the
// catalogue files translations/en/*.ts, embedded in the test as
// :/catalogue/en/*.ts (this folder's CMakeLists.txt), read as pairs of an
// Italian source and its English. The language itself is installed as the
// program installs it (tests/support/scoped_language.h).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <ostream>
#include <vector>

#include "translations/language.h"

namespace tavrel::translations {

inline std::ostream& operator<<(std::ostream& out, Language language) {
    return out << (language == Language::Italian ? "Italian" : "English");
}

}  // namespace tavrel::translations

namespace tavrel::test {

/// One entry of the English catalogue.
struct CatalogueEntry {
    QString context, source, english;
};

/// Every entry of the English catalogue files.
inline std::vector<CatalogueEntry> englishCatalogue() {
    std::vector<CatalogueEntry> entries;
    const QDir folder(QStringLiteral(":/catalogue/en"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        QString context;
        CatalogueEntry entry;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                entry = CatalogueEntry{context, xml.readElementText(), {}};
            } else if (xml.name() == u"translation") {
                entry.english = xml.readElementText();
                entries.push_back(entry);
            }
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString();
    }
    return entries;
}

}  // namespace tavrel::test
