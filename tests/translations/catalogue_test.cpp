// The English catalogue is complete: every text the program's sources mark
// (TAVREL_TEXT, tr()) has a finished, non-empty English translation in
// translations/en/*.ts, lrelease finds no unfinished entry, and each context
// lives in one file. The build gives the test lupdate, lrelease, the list of
// the program's sources and the list of the catalogue files.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tavrel::translations {
namespace {

/// One message of a Qt Linguist file.
struct Entry {
    QString context;
    QString source;
    QString translation;  ///< the translation, or its numerus forms joined
    bool finished = false;
};

/// The messages of the .ts file `path`; fails the test where it cannot be
/// read or parsed.
std::vector<Entry> entriesOf(const QString& path) {
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                entries.push_back(entry);
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entry.finished = type.isEmpty();
            entry.translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    if (xml.hasError()) {
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    }
    return entries;
}

/// The lines of the file the build wrote, `listPath`, that are not empty.
QStringList linesOf(const char* listPath) {
    QFile file(QString::fromUtf8(listPath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return lines;
}

QStringList catalogueFiles() {
    return linesOf(TAVREL_CATALOGUE_FILES_LIST);
}

struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun runTool(const char* program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(120000)) return {-1, process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

/// Every (context, source) the sources mark, as lupdate finds them.
std::vector<Entry> markedTexts(const QTemporaryDir& scratch) {
    const QString extracted = scratch.filePath(QStringLiteral("marked.ts"));
    const ToolRun lupdate = runTool(
        TAVREL_LUPDATE,
        {QStringLiteral("-tr-function-alias"), QStringLiteral("QT_TRANSLATE_NOOP+=TAVREL_TEXT"),
         QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-source-language"),
         QStringLiteral("it_IT"), QStringLiteral("-target-language"), QStringLiteral("en_GB"),
         QStringLiteral("@") + QString::fromUtf8(TAVREL_MARKED_SOURCES_LIST), QStringLiteral("-ts"),
         extracted});
    EXPECT_EQ(lupdate.exitCode, 0) << lupdate.output.toStdString();
    return entriesOf(extracted);
}

TEST(EnglishCatalogue, EveryMarkedTextHasAFinishedTranslation) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::vector<Entry> marked = markedTexts(scratch);
    ASSERT_FALSE(marked.empty()) << "lupdate found no marked text in the sources";

    std::map<std::pair<QString, QString>, Entry> translated;
    for (const QString& path : catalogueFiles()) {
        for (const Entry& e : entriesOf(path)) translated[{e.context, e.source}] = e;
    }
    for (const Entry& m : marked) {
        const auto found = translated.find({m.context, m.source});
        if (found == translated.end()) {
            ADD_FAILURE() << "no English for " << m.context.toStdString() << " \""
                          << m.source.toStdString() << "\"";
        } else if (!found->second.finished || found->second.translation.isEmpty()) {
            ADD_FAILURE() << "unfinished English for " << m.context.toStdString() << " \""
                          << m.source.toStdString() << "\"";
        }
    }
}

TEST(EnglishCatalogue, LreleaseFindsNothingUnfinished) {
    const QStringList files = catalogueFiles();
    ASSERT_FALSE(files.isEmpty());
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const ToolRun lrelease =
        runTool(TAVREL_LRELEASE, QStringList(files) << QStringLiteral("-qm")
                                                    << scratch.filePath(QStringLiteral("x.qm")));
    ASSERT_EQ(lrelease.exitCode, 0) << lrelease.output.toStdString();
    // "Generated 12 translation(s) (12 finished and 0 unfinished)"
    const QRegularExpression summary(QStringLiteral("\\((\\d+) finished and (\\d+) unfinished\\)"));
    auto matches = summary.globalMatch(lrelease.output);
    ASSERT_TRUE(matches.hasNext()) << lrelease.output.toStdString();
    while (matches.hasNext()) {
        EXPECT_EQ(matches.next().captured(2), QStringLiteral("0")) << lrelease.output.toStdString();
    }
    EXPECT_FALSE(lrelease.output.contains(QStringLiteral("untranslated")))
        << lrelease.output.toStdString();
}

TEST(EnglishCatalogue, EachContextLivesInOneFile) {
    std::map<QString, QString> fileOf;
    for (const QString& path : catalogueFiles()) {
        std::set<QString> contexts;
        for (const Entry& e : entriesOf(path)) contexts.insert(e.context);
        const QString file = QFileInfo(path).fileName();
        for (const QString& context : contexts) {
            const auto [where, added] = fileOf.try_emplace(context, file);
            EXPECT_TRUE(added) << "the context " << context.toStdString() << " is in "
                               << where->second.toStdString() << " and " << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace tavrel::translations
