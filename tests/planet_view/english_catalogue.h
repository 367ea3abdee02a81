#pragma once
// The English catalogue in the tests of the main window: the catalogue
// files translations/en/*.ts compiled into one .qm and embedded with the
// files themselves (english_catalogue.qrc of this folder's build), a scope
// that speaks a language while it lives, and the catalogue's entries.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <ostream>
#include <vector>

namespace tavrel::test {

/// The languages the windows are tested in.
enum class Language { Italian, English };

inline std::ostream& operator<<(std::ostream& out, Language language) {
    return out << (language == Language::Italian ? "Italian" : "English");
}

/// While it lives, the program speaks `language`: English installs the
/// English catalogue, Italian (the designed texts) installs none.
class LanguageScope {
  public:
    explicit LanguageScope(Language language) {
        if (language != Language::English) return;
        translator_ = std::make_unique<QTranslator>();
        EXPECT_TRUE(translator_->load(QStringLiteral(":/i18n/tavrel_en.qm")));
        QCoreApplication::installTranslator(translator_.get());
    }
    ~LanguageScope() {
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

  private:
    std::unique_ptr<QTranslator> translator_;
};

/// One entry of the English catalogue.
struct CatalogueEntry {
    QString context, source, english;
};

/// Every entry of the English catalogue files.
inline std::vector<CatalogueEntry> englishCatalogue() {
    std::vector<CatalogueEntry> entries;
    const QDir folder(QStringLiteral(":/i18n/en"));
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
