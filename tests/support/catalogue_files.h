#pragma once
// The English catalogue as its Qt Linguist files hold it, for the tests:
// every message of translations/en/*.ts, and the check that a text a window
// shows is not one of the Italian source texts left untranslated.
//
// A test target that includes this header is given the list of the
// catalogue files by the build: tavrel_test_catalogue(target) in
// tests/CMakeLists.txt.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

#ifndef TAVREL_CATALOGUE_FILES_LIST
#error "the build names the catalogue files: tavrel_test_catalogue(target)"
#endif

namespace tavrel::test {

/// One message of a Qt Linguist file.
struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;  ///< the translation (numerus forms joined)
    bool finished = false;
};

/// The messages of the .ts file `path`; a failure where it cannot be read
/// or parsed.
inline std::vector<CatalogueEntry> entriesOf(const QString& path) {
    std::vector<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) entries.push_back(entry);
        if (!xml.isStartElement()) continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = CatalogueEntry{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError()) {
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    }
    return entries;
}

/// The catalogue files, translations/en/*.ts, as the build lists them.
inline QStringList catalogueFiles() {
    QFile list(QString::fromUtf8(TAVREL_CATALOGUE_FILES_LIST));
    if (!list.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the list of the catalogue files";
        return {};
    }
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

/// Every message of every catalogue file.
inline std::vector<CatalogueEntry> englishCatalogue() {
    std::vector<CatalogueEntry> all;
    for (const QString& path : catalogueFiles()) {
        for (CatalogueEntry& entry : entriesOf(path)) all.push_back(std::move(entry));
    }
    return all;
}

/// The Italian source texts whose English reads otherwise, as patterns:
/// a placeholder (%1, %2, ...) stands for any text, an accelerator's "&" is
/// not part of what is read.
class ItalianSources {
  public:
    ItalianSources() {
        for (const CatalogueEntry& entry : englishCatalogue()) {
            if (plain(entry.source) == plain(entry.translation)) continue;  // "OK", "English"
            // Each piece between placeholders read as written.
            static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
            const QStringList pieces = plain(entry.source).split(placeholder);
            QStringList escaped;
            for (const QString& piece : pieces) escaped << QRegularExpression::escape(piece);
            // "%1", "%1 %2" or "%1: %2" would match any text: only a source
            // with a word of its own between the placeholders is looked for.
            static const QRegularExpression letter(QStringLiteral("\\p{L}"));
            if (!pieces.join(QString()).contains(letter)) continue;
            const QString pattern = escaped.join(QStringLiteral(".*"));
            sources_.push_back(entry.source);
            patterns_.emplace_back(QRegularExpression::anchoredPattern(pattern),
                                   QRegularExpression::DotMatchesEverythingOption);
        }
    }

    /// The source text `shown` is, when it is one of them (or one of them
    /// with its placeholders filled); empty otherwise.
    QString sourceOf(const QString& shown) const {
        const QString read = plain(shown);
        if (read.trimmed().isEmpty()) return {};
        for (std::size_t i = 0; i < patterns_.size(); ++i) {
            if (patterns_[i].match(read).hasMatch()) return sources_[i];
        }
        return {};
    }

    /// How many there are: none means the catalogue was not read.
    std::size_t size() const { return sources_.size(); }

  private:
    /// The text as read: without the accelerators' "&" ("&&" is one "&").
    static QString plain(QString text) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(u'&');
        text.replace(u'\x01', u'&');
        return text;
    }

    std::vector<QString> sources_;
    std::vector<QRegularExpression> patterns_;
};

}  // namespace tavrel::test
