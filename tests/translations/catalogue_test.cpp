// The English catalogue is complete: every text the program's sources mark
// (TAVREL_TEXT, tr()) has a finished, non-empty English translation in
// translations/en/*.ts, lrelease finds no unfinished entry, and each context
// lives in one file. The build gives the test lupdate, lrelease, the list of
// the program's sources and the list of the catalogue files.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/catalogue_files.h"

namespace tavrel::translations {
namespace {

using test::CatalogueEntry;
using test::catalogueFiles;
using test::entriesOf;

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
std::vector<CatalogueEntry> markedTexts(const QTemporaryDir& scratch) {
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

/// What keeps `marked` from being shown in English by `catalogue`: each text
/// without a translation, or with one unfinished or empty, named.
QStringList untranslated(const std::vector<CatalogueEntry>& marked,
                         const std::vector<CatalogueEntry>& catalogue) {
    std::map<std::pair<QString, QString>, const CatalogueEntry*> translated;
    for (const CatalogueEntry& e : catalogue) translated[{e.context, e.source}] = &e;
    QStringList faults;
    for (const CatalogueEntry& m : marked) {
        const auto found = translated.find({m.context, m.source});
        const QString named = m.context + QStringLiteral(" \"") + m.source + u'"';
        if (found == translated.end()) {
            faults << QStringLiteral("no English for ") + named;
        } else if (!found->second->finished || found->second->translation.trimmed().isEmpty()) {
            faults << QStringLiteral("unfinished English for ") + named;
        }
    }
    return faults;
}

/// What lrelease says of `files` joined into one catalogue, when it finds
/// an entry unfinished or left untranslated (or fails); empty otherwise.
QString lreleaseFaults(const QStringList& files, const QTemporaryDir& scratch) {
    const ToolRun lrelease =
        runTool(TAVREL_LRELEASE, QStringList(files) << QStringLiteral("-qm")
                                                    << scratch.filePath(QStringLiteral("x.qm")));
    // "Generated 12 translation(s) (12 finished and 0 unfinished)"
    static const QRegularExpression summary(
        QStringLiteral("\\((\\d+) finished and (\\d+) unfinished\\)"));
    const QRegularExpressionMatch said = summary.match(lrelease.output);
    if (lrelease.exitCode != 0 || !said.hasMatch() || said.captured(2) != QStringLiteral("0") ||
        lrelease.output.contains(QStringLiteral("untranslated"))) {
        return lrelease.output.isEmpty() ? QStringLiteral("lrelease did not run") : lrelease.output;
    }
    return {};
}

/// Each context found in more than one of `files`, with the two files.
QStringList sharedContexts(const QStringList& files) {
    std::map<QString, QString> fileOf;
    QStringList faults;
    for (const QString& path : files) {
        std::set<QString> contexts;
        for (const CatalogueEntry& e : entriesOf(path)) contexts.insert(e.context);
        const QString file = QFileInfo(path).fileName();
        for (const QString& context : contexts) {
            const auto [where, added] = fileOf.try_emplace(context, file);
            if (!added) {
                faults << QStringLiteral("the context %1 is in %2 and %3")
                              .arg(context, where->second, file);
            }
        }
    }
    return faults;
}

QString writeFixture(const QTemporaryDir& scratch, const char* name, const char* messages) {
    QString path = scratch.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"en_GB\" sourcelanguage=\"it_IT\">\n") +
               messages + "</TS>\n");
    return path;
}

TEST(EnglishCatalogue, EveryMarkedTextHasAFinishedTranslation) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::vector<CatalogueEntry> marked = markedTexts(scratch);
    ASSERT_FALSE(marked.empty()) << "lupdate found no marked text in the sources";
    std::vector<CatalogueEntry> catalogue;
    for (const QString& path : catalogueFiles()) {
        for (CatalogueEntry& e : entriesOf(path)) catalogue.push_back(std::move(e));
    }
    for (const QString& fault : untranslated(marked, catalogue))
        ADD_FAILURE() << fault.toStdString();
}

TEST(EnglishCatalogue, LreleaseFindsNothingUnfinished) {
    const QStringList files = catalogueFiles();
    ASSERT_FALSE(files.isEmpty());
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    EXPECT_EQ(lreleaseFaults(files, scratch).toStdString(), "");
}

TEST(EnglishCatalogue, EachContextLivesInOneFile) {
    for (const QString& fault : sharedContexts(catalogueFiles()))
        ADD_FAILURE() << fault.toStdString();
}

// The checks above on small catalogues that hold each fault they look for.
TEST(CatalogueChecks, EachFaultIsFoundAndNamed) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString finished = writeFixture(scratch, "finished.ts", R"(<context>
    <name>frmA</name>
    <message><source>Sorge alle %1</source><translation>Rises at %1</translation></message>
</context>
)");
    const QString unfinished = writeFixture(scratch, "unfinished.ts", R"(<context>
    <name>frmB</name>
    <message><source>Tramonta</source><translation type="unfinished">Sets</translation></message>
    <message><source>Culmina</source><translation> </translation></message>
</context>
<context>
    <name>frmA</name>
    <message><source>Eclisse</source><translation>Eclipse</translation></message>
</context>
)");
    const std::vector<CatalogueEntry> marked{
        {"frmA", "Sorge alle %1", {}, false}, {"frmA", "Eclisse", {}, false},
        {"frmB", "Tramonta", {}, false},      {"frmB", "Culmina", {}, false},
        {"frmC", "Ombra", {}, false},
    };
    std::vector<CatalogueEntry> catalogue = entriesOf(finished);
    for (CatalogueEntry& e : entriesOf(unfinished)) catalogue.push_back(std::move(e));
    EXPECT_EQ(
        untranslated(marked, catalogue),
        QStringList({"unfinished English for frmB \"Tramonta\"",
                     "unfinished English for frmB \"Culmina\"", "no English for frmC \"Ombra\""}));

    EXPECT_EQ(lreleaseFaults({finished}, scratch), QString());
    EXPECT_NE(lreleaseFaults({finished, unfinished}, scratch), QString());

    EXPECT_EQ(sharedContexts({finished}), QStringList());
    EXPECT_EQ(sharedContexts({finished, unfinished}),
              QStringList({"the context frmA is in finished.ts and unfinished.ts"}));
}

}  // namespace
}  // namespace tavrel::translations
