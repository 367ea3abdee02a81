// The two settings dialogs under English: no text they show is Italian
// left untranslated, and the sentences they put together read in English
// with their numbers and names in place.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <optional>

#include "settings/colore.h"
#include "settings/coordinate.h"
#include "tests/settings/gui_test_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/english_other.h"

namespace tavrel::settings {
namespace {

using ::tavrel::test::Language;

// Adds the English language, a scripted question and short helpers to the dialog fixture. A test
// fills the folder first, then opens the window, types, clicks and reads the last message; the
// order matters where the dialog reads its files on opening.
class DialogsInEnglish : public test::DialogTest<Coordinate> {
  protected:
    void SetUp() override {
        // The base is set up first and English starts after it, before any test body opens a
        // dialog.
        test::DialogTest<Coordinate>::SetUp();
        english.emplace(Language::English);
    }
    void TearDown() override {
        // The reverse order of SetUp: the base finishes its teardown with English still in force,
        // and only then is the language put back.
        test::DialogTest<Coordinate>::TearDown();
        english.reset();
    }
    Coordinate& openCoordinate() {
        // The services carry a fixed day, 15 March 2025, in place of today's, so no text depends
        // on when the test runs. The reference returned is good only until the window is deleted.
        Coordinate::open(window, settings, CoordinateServices{&messages, &question, [] {
                                                                  return ShownDate{15, 3, 2025};
                                                              }});
        return *window;
    }
    // Replaces the whole content of the box at once. The text goes through UTF-8, while box names
    // are plain Latin-1.
    void typeInto(const char* name, const char* text) const {
        window->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    }
    void click(const char* name) const {
        window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    // With no message yet it gives an empty string, so a missing message fails the comparison
    // instead of calling back() on an empty list.
    QString lastMessage() const {
        return messages.messages.empty() ? QString() : messages.messages.back().text;
    }

    // Optional so that the language can start in SetUp and end in TearDown at chosen points, not
    // with the fixture's construction and destruction.
    std::optional<::tavrel::test::ShownLanguage> english;
    ::tavrel::test::ScriptedQuestion question;
};

TEST_F(DialogsInEnglish, NoTextEitherDialogShowsIsItalian) {
    folder.put(QStringLiteral("Deriva.txt"), "15,3,2024,105.5,1.25\r\n");
    Coordinate& coordinate = openCoordinate();
    // A western, southern site: the site in words with its letters.
    typeInto("Text2", "-74");
    // The minutes boxes are left alone, which is why the site expected below reads 74° 0' W, 33°
    // 0' S.
    typeInto("Text4", "-33");
    // Collected after the typing, so the list includes the site in words.
    std::vector<QString> shown = ::tavrel::test::visibleTexts(coordinate);
    EXPECT_EQ(coordinate.windowTitle(), "Observer - Great Red Spot - Delta T");
    EXPECT_EQ(coordinate.findChild<QLabel*>(QStringLiteral("Sito"))->text(), "74° 0' W, 33° 0' S");

    const Colore colore(settings, messages);
    EXPECT_EQ(colore.windowTitle(), "Great Red Spot colour");
    // The second dialog's texts join the first's, and one check at the end covers both.
    for (const QString& text : ::tavrel::test::visibleTexts(colore)) shown.push_back(text);
    ::tavrel::test::expectNoUntranslatedItalian(shown);
}

// Each pass opens a new window, fills it with good values, spoils one box, presses Salva and
// expects one refusal with no file written.
TEST_F(DialogsInEnglish, TheRefusalsOfSalvaReadInEnglishWithTheirBoxesAndNumbers) {
    struct Case {
        const char* name;
        const char* box;
        const char* typed;
        const char* message;
    };
    // Each value breaks one rule: "DT 69" has letters before its number, 2e6 is 2000000 and passes
    // the limit of 1000000, February has no day 31, and 12.5 lies above 10. The message writes 2e6
    // out in full.
    const Case cases[] = {
        {"a box hiding its number", "Text6", "DT 69",
         "Not read as a number: Delta T “DT 69”. The number goes at the beginning of the box. "
         "Nothing was saved."},
        {"an impossible Delta T", "Text6", "2e6",
         "A Delta T of 2000000 seconds is not possible: it must lie between -1000000 and 1000000 "
         "seconds. Nothing was saved."},
        {"a date that names no day", "DataMisura", "31/2/2026",
         "31/2/2026 is not a date. Nothing was saved."},
        {"an implausible drift", "Deriva", "12.5",
         "A drift of the Great Red Spot of 12.5 degrees a month is not plausible: it must lie "
         "between -10 and 10 degrees a month. Nothing was saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openCoordinate();
        // Three acceptable values go in first and the case's box is overwritten after them, so the
        // refusal can come only from that box.
        typeInto("DataMisura", "15/3/2024");
        typeInto("Deriva", "1.25");
        typeInto("LongMisurata", "105.5");
        typeInto(c.box, c.typed);
        click("Salva");
        // Messages pile up over the passes and only the last is compared. The four texts differ,
        // so one left from an earlier pass would not match.
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(messages.messages.back().title, "Observer - Great Red Spot - Delta T");
        EXPECT_EQ(folder.get(QStringLiteral("Imp.txt")), "<absent>");
        // The window must be gone, with its deferred deletions run, before the next pass opens
        // another in its place.
        delete window.data();
        test::runDeferredDeletes();
    }
}

TEST_F(DialogsInEnglish, ADamagedFileAndTheQuestionOnClosingReadInEnglish) {
    // The second of the three values is not a number, hence "value no. 2". The message comes on
    // opening, with no click.
    folder.put(QStringLiteral("Imp.txt"), "65,abc,30\r\n");
    openCoordinate();
    EXPECT_EQ(lastMessage(),
              "The file Imp.txt is damaged: value no. 2 is not a number; the missing or "
              "non-numeric values count as 0.");
    typeInto("Text1", "70");
    // The answer is set before close(), because the question is asked while close() runs. The edit
    // to Text1 is what gives the window something unsaved to ask about.
    question.answer = ui::SaveAnswer::Cancel;
    window->close();
    EXPECT_EQ(question.text, "Save the changes to Imp.txt?");
    const ui::SaveCaptions unsaved = ui::unsavedEditsCaptions();
    EXPECT_EQ(QStringList({unsaved.save, unsaved.discard, unsaved.cancel}),
              QStringList({"Save", "Don't Save", "Cancel"}));
}

TEST_F(DialogsInEnglish, AFileChangedMeanwhileIsAskedAboutInEnglish) {
    folder.put(QStringLiteral("Imp.txt"), "65,12,30,45,0,64\r\n");
    openCoordinate();
    // Written after the window has read the file: the first value goes from 65 to 70, so what is
    // on disk no longer matches what was read.
    folder.put(QStringLiteral("Imp.txt"), "70,12,30,45,0,64\r\n");  // another program's save
    question.answer = ui::SaveAnswer::Cancel;
    click("Salva");
    EXPECT_EQ(question.text,
              "The file Imp.txt was changed by another program after this window read it: "
              "overwrite it with the values of this window?");
    const ui::SaveCaptions changed = ui::changedFileCaptions();
    EXPECT_EQ(QStringList({changed.save, changed.discard, changed.cancel}),
              QStringList({"Overwrite", "Keep the File", "Cancel"}));
    // Called directly with two names, since the click above involves one file only. Two names take
    // the plural, "files", "were" and "them", and are joined by "and".
    EXPECT_EQ(ui::changedFileQuestion({QStringLiteral("Imp.txt"), QStringLiteral("Deriva.txt")}),
              "The files Imp.txt and Deriva.txt were changed by another program after this window "
              "read them: overwrite them with the values of this window?");
}

}  // namespace
}  // namespace tavrel::settings
