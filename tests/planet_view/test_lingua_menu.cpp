// The main window's menu "Lingua / Language": after the designed menus, the
// same in both languages, the language of the next start checked, a choice
// remembered in "Lingua.txt" and told in the language chosen.

#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <memory>

#include "planet_view/lingua_menu.h"
#include "planet_view/orvenna.h"
#include "tests/support/orvenna_harness.h"
#include "tests/support/scoped_language.h"

namespace tavrel::planet {
namespace {

using translations::Language;

/// The messages' locale for a test (the language a folder without
/// "Lingua.txt" starts in), the environment's own given back after it.
class MessagesLocale {
  public:
    explicit MessagesLocale(const char* name) : saved_(qgetenv("LC_ALL")) {
        qputenv("LC_ALL", name);
    }
    ~MessagesLocale() { qputenv("LC_ALL", saved_); }
    MessagesLocale(const MessagesLocale&) = delete;
    MessagesLocale& operator=(const MessagesLocale&) = delete;

  private:
    QByteArray saved_;
};

class LinguaMenuTest : public test::OrvennaWindowTest {
  protected:
    Orvenna& started() {
        writeStandardSettings();
        window_ =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        window_->load();
        return *window_;
    }
    /// "mItaliano" or "mEnglish" as checked, "none" or "both" otherwise.
    QString checked() const {
        const bool italian = control<QAction>("mItaliano")->isChecked();
        const bool english = control<QAction>("mEnglish")->isChecked();
        if (italian == english) return italian ? QStringLiteral("both") : QStringLiteral("none");
        return italian ? QStringLiteral("mItaliano") : QStringLiteral("mEnglish");
    }
    QByteArray lingua() const {
        QFile file(dir_.filePath(QStringLiteral("Lingua.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList told() const {
        QStringList texts;
        for (const auto& message : sink_.messages) texts << message.title + u'|' + message.text;
        return texts;
    }

    test::NoPrinters printers_;
    MessagesLocale locale_{"C.UTF-8"};
};

// In each language, with the designed menus in that language before it.
TEST_F(LinguaMenuTest, AfterTheDesignedMenusShownWholeInTheBar) {
    for (const Language language : {Language::Italian, Language::English}) {
        SCOPED_TRACE(language == Language::Italian ? "Italian" : "English");
        const test::ScopedLanguage spoken(language);
        Orvenna& window = started();
        window.show();
        QMenuBar* bar = window.menuBar();
        const QList<QAction*> top = bar->actions();
        ASSERT_GE(top.size(), 2);
        auto* lingua = control<QMenu>("mLingua");
        ASSERT_NE(lingua, nullptr);
        EXPECT_EQ(top.back()->menu(), lingua);
        EXPECT_EQ(top[top.size() - 2]->menu(), control<QMenu>("mVista"));
        EXPECT_EQ(lingua->title(), QStringLiteral("Lingua / Language"));
        QStringList items;
        for (const QAction* item : lingua->actions())
            items << item->objectName() + u'=' + item->text() +
                         (item->isCheckable() ? "" : " (plain)");
        EXPECT_EQ(items, QStringList({"mItaliano=Italiano", "mEnglish=English"}));
        // Whole within the bar, on its one row: not in the extension of what
        // does not fit, and the window keeps its designed height.
        for (QAction* item : top) {
            const QRect where = bar->actionGeometry(item);
            EXPECT_FALSE(where.isEmpty()) << item->text().toStdString();
            EXPECT_TRUE(bar->rect().contains(where)) << item->text().toStdString();
            EXPECT_EQ(where.top(), bar->actionGeometry(top.front()).top())
                << item->text().toStdString();
        }
        window_.reset();
    }
}

TEST_F(LinguaMenuTest, ChoosingEnglishRemembersItAndSaysSoInEnglish) {
    started();
    EXPECT_EQ(checked(), QStringLiteral("mItaliano")) << "the C locale: the designed Italian";
    EXPECT_EQ(lingua(), QByteArray("(missing)")) << "nothing written until a choice";

    test::trigger(*window_, "mEnglish");
    EXPECT_EQ(lingua(), QByteArray("en\n"));
    EXPECT_EQ(checked(), QStringLiteral("mEnglish"));
    EXPECT_EQ(told(), QStringList({"Lingua / Language|The language chosen will be used from "
                                   "Tavrel's next start."}));
    EXPECT_EQ(window_->lingua().chosen(), Language::English);

    // Back to the language spoken: remembered, and said in it.
    sink_.messages.clear();
    test::trigger(*window_, "mItaliano");
    EXPECT_EQ(lingua(), QByteArray("it\n"));
    EXPECT_EQ(checked(), QStringLiteral("mItaliano"));
    EXPECT_EQ(told(), QStringList({"Lingua / Language|La lingua scelta è quella in uso."}));
}

TEST_F(LinguaMenuTest, TheLanguageOfTheNextStartIsChecked) {
    struct Row {
        const char* name;
        const char* locale;
        QByteArray file;  // empty: no Lingua.txt
        const char* checked;
    };
    const Row rows[] = {
        {"English remembered over an Italian locale", "it_IT.UTF-8", "en\n", "mEnglish"},
        {"Italian remembered over an English locale", "en_US.UTF-8", "it\n", "mItaliano"},
        {"nothing remembered, an English locale", "en_US.UTF-8", "", "mEnglish"},
        {"nothing remembered, a German locale", "de_DE.UTF-8", "", "mEnglish"},
        {"a damaged file: the locale's", "it_CH.UTF-8", "xx\n", "mItaliano"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const MessagesLocale locale(r.locale);
        QFile::remove(dir_.filePath(QStringLiteral("Lingua.txt")));
        if (!r.file.isEmpty()) writeFile(QStringLiteral("Lingua.txt"), r.file);
        started();
        EXPECT_EQ(checked(), QString::fromLatin1(r.checked));
        EXPECT_TRUE(sink_.messages.empty()) << "a start says nothing of the language";
        window_.reset();
    }
}

TEST_F(LinguaMenuTest, AChoiceThatCannotBeWrittenIsToldAndNotChecked) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Lingua.txt")));
    started();
    test::trigger(*window_, "mEnglish");
    EXPECT_EQ(checked(), QStringLiteral("mItaliano"));
    ASSERT_EQ(sink_.messages.size(), 1U);
    EXPECT_TRUE(sink_.messages[0].text.contains(QStringLiteral("Lingua.txt")))
        << sink_.messages[0].text.toStdString();
    EXPECT_EQ(window_->lingua().chosen(), Language::Italian);
}

TEST_F(LinguaMenuTest, InEnglishTheMenuReadsTheSameAndSpeaksEnglish) {
    const test::ScopedLanguage english(Language::English);
    writeFile(QStringLiteral("Lingua.txt"), "en\n");
    started();
    auto* lingua = control<QMenu>("mLingua");
    ASSERT_NE(lingua, nullptr);
    EXPECT_EQ(lingua->title(), QStringLiteral("Lingua / Language"));
    EXPECT_EQ(control<QAction>("mItaliano")->text(), QStringLiteral("Italiano"));
    EXPECT_EQ(control<QAction>("mEnglish")->text(), QStringLiteral("English"));
    EXPECT_EQ(checked(), QStringLiteral("mEnglish"));

    test::trigger(*window_, "mItaliano");
    EXPECT_EQ(told(), QStringList({"Lingua / Language|La lingua scelta sarà usata dal prossimo "
                                   "avvio di Tavrel."}));
    sink_.messages.clear();
    test::trigger(*window_, "mEnglish");
    EXPECT_EQ(told(), QStringList({"Lingua / Language|The language chosen is the one in use."}));
}

}  // namespace
}  // namespace tavrel::planet
