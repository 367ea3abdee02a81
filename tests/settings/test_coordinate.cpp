// The observer dialog `Coordinate`: layout, load, "Salva", "OK", opening.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime_surface/twips.h"
#include "settings/coordinate.h"
#include "settings/local_clock_file.h"
#include "tests/settings/gui_test_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/escape_key.h"

namespace tavrel::settings {
namespace {

using test::LocaleGuard;
using test::RecordingSink;
using test::TempFolder;

// Drives the observer dialog through its named child widgets and checks what it shows, what it
// writes to Imp.txt, Deriva.txt and OraLocale.txt, and what it tells or asks. The dialog reads its
// files while it is being built, so a test puts them in the temporary folder before opening it,
// then edits boxes, clicks buttons and reads the files back. Messages go to a recorder and the
// save question to a scripted answer, so no test waits for a user. The helpers reach the dialog
// through the fixture's `window`, which must be set when they are called and becomes null once a
// closed dialog has been deleted.
constexpr char kTextBoxes[6][6] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

// Adds to DialogTest the scripted save question, the main window's date and helpers that find
// widgets by object name. The settings folder starts empty, so a test that puts no Imp.txt gets
// the message about the missing file when the dialog loads.
class CoordinateTest : public test::DialogTest<Coordinate> {
  protected:
    // Hides the base class's openWindow(), which passes the message recorder alone. The lambda
    // reads `shown` when it is called, not when the dialog opens, so a test may change the date up
    // to the moment it is needed.
    Coordinate& openWindow() {
        Coordinate::open(window, settings,
                         CoordinateServices{&messages, &question, [this] { return shown; }});
        return *window;
    }
    // Const although the box it returns can be written to: the dialog is reached through a pointer
    // and is no part of the fixture's own state, so const helpers such as type() can edit through
    // it.
    QLineEdit& box(const char* name) const {
        auto* found = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::array<QString, 6> boxTexts() const {
        std::array<QString, 6> texts;
        // kTextBoxes follows the order of the fields in Imp.txt, so texts[0] is the first number
        // of the record and texts[5] the last.
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = box(kTextBoxes[i]).text();
        return texts;
    }
    void type(const std::array<QString, 6>& texts) const {
        // setText() emits textChanged but not textEdited, so to the dialog this is a change made
        // by the program; typeInto() is the helper that acts as a user at the keyboard.
        for (std::size_t i = 0; i < texts.size(); ++i) box(kTextBoxes[i]).setText(texts[i]);
    }
    bool windowShown() const {
        const Coordinate* w = window.data();
        // A dialog that has been closed and deleted leaves the pointer null, which counts as not
        // shown rather than as an error.
        return w != nullptr && w->isVisible();
    }
    void click(const char* name) const {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        // ASSERT_NE needs a function returning void, and it leaves this helper only, not the test
        // that called it. QPushButton::click() does nothing on a disabled button.
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    /// The three ways of closing the dialog without "Salva".
    enum class Closing { OK, TitleBar, Esc };
    void closeBy(Closing closing) {
        switch (closing) {
            case Closing::OK:
                click("OK");
                break;
            case Closing::TitleBar:
                window->close();
                break;
            case Closing::Esc:
                ::tavrel::test::pressEscape(*window, &box("Text2"));
                break;
        }
        // A closed dialog is deleted through the event queue. Emptying it here lets the caller
        // check window.isNull() at once; after a cancelled closing the dialog is still alive and
        // the pointer stays set.
        test::runDeferredDeletes();
    }
    /// A closing without edits that "Salva" would write differently.
    struct Untouched {
        const char* name;
        Closing closing;
        const char* text1;  // typed into Text1 first; nullptr: nothing
        bool salva;         // "Salva" pressed before closing
    };

    /// Types `text` into the box `name`, emptied first, key by key as the
    /// user does (any characters, the locale's digits included).
    void typeInto(const char* name, const QString& text) {
        QLineEdit& edit = box(name);
        edit.clear();
        for (const QChar c : text) {
            // QLineEdit inserts the text a key event carries, so Key_unknown serves for characters
            // that have no key code of their own, such as Arabic digits. Each event emits
            // textEdited, which setText() does not. An empty `text` sends no event: the box is
            // just cleared.
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    QString site() const {
        const auto* label = window->findChild<QLabel*>(QStringLiteral("Sito"));
        EXPECT_NE(label, nullptr);
        // EXPECT_NE does not end the function, so a missing label is recorded as a failure and
        // read as an empty string.
        return label != nullptr ? label->text() : QString();
    }

    ::tavrel::test::ScriptedQuestion question;
    /// The main window's date, for "Aggiorna".
    ShownDate shown{15, 3, 2025};
};

TEST_F(CoordinateTest, WindowIsAFixedCentredDialogWithItsCaption) {
    const Coordinate& w = openWindow();
    EXPECT_EQ(w.objectName(), "Coordinate");
    EXPECT_EQ(w.windowTitle(), "Osservatore - Orvenna - Delta T");
    EXPECT_TRUE(w.isWindow());
    EXPECT_TRUE(w.isVisible());
    // The design's 4440 x 4575 twips, and three rows more below the buttons
    // for the spot's measured position, and one for the local clock's zone.
    const QSize size(ui::twipsToPixels(4440), ui::twipsToPixels(6375));
    // Size, minimum and maximum must agree, which is what keeps the user from resizing the window.
    // The height is the design's 4575 twips plus 1800 for the four added rows.
    EXPECT_EQ(w.size(), size);
    EXPECT_EQ(w.minimumSize(), size);
    EXPECT_EQ(w.maximumSize(), size);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    const QPoint centre = w.screen()->availableGeometry().center();
    // Halving an odd width or height rounds, so the two centres may differ by a pixel on each
    // axis; 2 is the sum of both. The frame is measured, title bar included, not the client area.
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST_F(CoordinateTest, ControlsHaveTheirCaptionsColoursTooltipsAndPlaces) {
    struct Row {
        const char* name;
        const char* caption;
        int left, top, width, height;  // twips
        QColor colour;
        const char* tooltip;
    };
    // The colours group the captions by subject: red for the longitude of the Orvenna and its
    // measurement, blue for the observer's site, violet for Delta T.
    const QColor red(255, 0, 0), blue(0, 0, 255), violet(192, 0, 192);
    // Label2, Label3, Label6 and Label7 have a little more room than first
    // laid out (1095 x 375, 1215 x 375, 375 x 255, 375 x 255) so that their
    // captions show whole.
    const Row labels[] = {
        {"Label1", "Longitudine della Orvenna (II)", 600, 600, 1455, 495, red, ""},
        {"Label4", "Gradi", 2880, 360, 495, 255, red, ""},
        {"Label2", "Longitudine dell'osservatore", 600, 1320, 1215, 405, blue, ""},
        {"Label5", "Gradi", 2400, 1080, 495, 255, blue, ""},
        {"Label6", "Primi", 3360, 1080, 495, 255, blue, ""},
        {"Label3", "Latitudine dell'osservatore", 600, 2040, 1215, 405, blue, ""},
        {"Label7", "Gradi", 2400, 1800, 495, 255, blue, ""},
        {"Label8", "Primi", 3360, 1800, 495, 255, blue, ""},
        {"Label10", "Secondi", 2760, 2520, 615, 255, violet, ""},
        {"Label9", "Delta T=TE-TU", 600, 2880, 1215, 375, violet,
         "Differenza tra il Tempo delle Effemeridi ed il Tempo Universale "},
        // The site in words (no file: every box 0), in the row under the latitude.
        {"Sito", "0° 0' E, 0° 0' N", 600, 2520, 2100, 255, blue,
         "Il luogo come lo leggono i calcoli: per ciascuna coordinata i gradi più i primi / 60"},
        // The measured position, in the rows under the buttons.
        {"Label11", "Data della misura", 600, 4140, 1815, 375, red, ""},
        {"Label12", "Deriva (gradi al mese)", 600, 4620, 1815, 375, red, ""},
        {"Label13", "Longitudine misurata", 600, 5100, 1815, 375, red, ""},
    };
    const Row buttons[] = {
        {"OK", "OK", 600, 3480, 1215, 495, QColor(), ""},
        {"Salva", "Salva", 2520, 3480, 1215, 495, QColor(), "Per salvare le impostazioni "},
        {"Aggiorna", "Aggiorna", 3240, 4620, 975, 375, QColor(),
         "Porta la longitudine della Orvenna alla data della finestra principale, secondo la "
         "deriva; Salva la conserva"},
    };
    // Only the places of these rows are compared. The empty captions, colours and tooltips just
    // fill the struct: Text2 to Text5 do have tooltips, which the test of the site in words reads.
    const Row boxes[] = {
        {"Text1", "", 2760, 600, 615, 375, QColor(), ""},
        {"Text2", "", 2280, 1320, 615, 375, QColor(), ""},
        {"Text3", "", 3240, 1320, 615, 375, QColor(), ""},
        {"Text4", "", 2280, 2040, 615, 375, QColor(), ""},
        {"Text5", "", 3240, 2040, 615, 375, QColor(), ""},
        {"Text6", "", 2760, 2760, 615, 375, QColor(), ""},
        {"DataMisura", "", 2520, 4140, 1335, 375, QColor(), ""},
        {"Deriva", "", 2520, 4620, 615, 375, QColor(), ""},
        {"LongMisurata", "", 2520, 5100, 615, 375, QColor(), ""},
    };
    const Coordinate& w = openWindow();
    // Left, top, width and height are converted one by one, so each is rounded by itself.
    // Converting the right and bottom edges instead could differ by a pixel.
    const auto place = [](const Row& r) {
        return QRect(ui::twipsToPixels(r.left), ui::twipsToPixels(r.top),
                     ui::twipsToPixels(r.width), ui::twipsToPixels(r.height));
    };
    for (const Row& r : labels) {
        SCOPED_TRACE(r.name);
        const auto* label = w.findChild<QLabel*>(r.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(label->geometry(), place(r));
        // A label draws its text in the palette's WindowText colour, so this is the colour the
        // user sees.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), r.colour);
        EXPECT_EQ(label->toolTip(), QString::fromUtf8(r.tooltip));
    }
    for (const Row& r : buttons) {
        SCOPED_TRACE(r.name);
        const auto* button = w.findChild<QPushButton*>(r.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(button->geometry(), place(r));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(r.tooltip));
    }
    for (const Row& r : boxes) {
        SCOPED_TRACE(r.name);
        const auto* edit = w.findChild<QLineEdit*>(r.name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->geometry(), place(r));
    }
}

// Each row writes an Imp.txt, builds a dialog on it under one locale and compares the six boxes.
// The file always uses a point and the boxes the locale's separator: 40.5 in the file shows as
// 40,5 under Italian. Fields the file lacks read 0.
TEST_F(CoordinateTest, LoadFillsTheBoxesByTheConversions) {
    struct Case {
        const char* name;
        QLocale locale;
        const char* file;  // nullptr: no file
        std::array<QString, 6> shown;
    };
    const QLocale point = QLocale::c();
    const QLocale comma(QLocale::Italian, QLocale::Italy);
    const Case cases[] = {
        {"the documented record",
         point,
         "65,12,30,45,0,64\r\n",
         {"65", "12", "30", "45", "0", "64"}},
        {"west and south: signed minutes",
         point,
         "26,-3,-30,-45.25,-0.5,69.2\r\n",
         {"26", "-3", "-30", "-45.25", "-0.5", "69.2"}},
        {"point separator keeps 40.5 in both",
         point,
         "105,40.5,29,40.5,54,69.5\r\n",
         {"105", "40.5", "29", "40.5", "54", "69.5"}},
        // Every box shows the user's separator and keeps the fraction.
        {"comma separator: 40,5 in Text2 and Text4",
         comma,
         "105,40.5,29,40.5,54,69.5\r\n",
         {"105", "40,5", "29", "40,5", "54", "69,5"}},
        {"short file", point, "65\r\n", {"65", "0", "0", "0", "0", "0"}},
        {"missing file", point, nullptr, {"0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard has to stand before the dialog is built, because the boxes are filled during
        // construction.
        const LocaleGuard locale(c.locale);
        const TempFolder here;
        if (c.file != nullptr) here.put("Imp.txt", c.file);
        // A recorder of its own for each row lets the number of messages be compared without
        // clearing what earlier rows left.
        RecordingSink sink;
        Coordinate dialog(here.settings(), {&sink, &question});
        // box() looks through `window`, so the dialog on the stack is lent to it for the
        // comparison. It is taken back before the row ends, because TearDown deletes whatever
        // `window` holds.
        window = &dialog;
        EXPECT_EQ(boxTexts(), c.shown);
        // A missing or short file is told once; its missing items read 0.
        const bool complete = c.file != nullptr && std::string_view(c.file) != "65\r\n";
        EXPECT_EQ(sink.messages.size(), complete ? 0u : 1u);
        window = nullptr;
    }
}

TEST_F(CoordinateTest, AnUnreadableFileShowsZerosAndOneMessage) {
    // A folder bearing the file's name exists but cannot be read as a file. This makes the read
    // fail without touching permissions, which a privileged user would pass over.
    ASSERT_TRUE(folder.dir().mkdir("Imp.txt"));
    openWindow();
    EXPECT_EQ(boxTexts(), (std::array<QString, 6>{"0", "0", "0", "0", "0", "0"}));
    // One failed read gives one message, although six boxes fall back to 0.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "Osservatore - Orvenna - Delta T");
    EXPECT_TRUE(messages.messages[0].text.startsWith("Impossibile leggere il file Imp.txt:"));
}

TEST_F(CoordinateTest, SalvaWritesTheLeadingNumberOfEachBox) {
    struct Case {
        const char* name;
        std::array<QString, 6> typed;
        const char* written;
    };
    // A box is read as far as it is a number: 12abc gives 12, blanks are skipped so that "1 5"
    // gives 15, and 4,5 gives 4 because the comma is not the separator here. A box without a
    // leading number gives 0. The result is written in its shortest form, so "7." becomes 7 and
    // "-0" becomes 0. Ranges are not checked.
    const Case cases[] = {
        {"the documented record", {"65", "12", "30", "45", "0", "64"}, "65,12,30,45,0,64\r\n"},
        {"12abc, empty, 1 5 and other leading numbers",
         {"12abc", "", "1 5", "  -3", "4,5", "abc"},
         "12,0,15,-3,4,0\r\n"},
        {"decimals and exponents",
         {"1e2", "0.5", ".25", "-0", "7.", "1E-07"},
         "100,0.5,0.25,0,7,1E-07\r\n"},
        {"out of range values saved as typed",
         {"400", "-200", "75", "95", "61", "-1"},
         "400,-200,75,95,61,-1\r\n"},
    };
    // One dialog serves the whole table, so each "Salva" must replace the line the row before it
    // wrote, not add to it.
    openWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.typed);
        click("Salva");
        EXPECT_EQ(folder.get("Imp.txt"), QByteArray(c.written));
    }
    // Twice: the same single line; the window stays open.
    click("Salva");
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("400,-200,75,95,61,-1\r\n"));
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(messages.messages.size(), 1u);  // only the load's missing file
}

TEST_F(CoordinateTest, CommaLocaleLoadThenSalvaKeepsTheFractions) {
    // Opening the dialog and saving at once must not change the settings.
    const LocaleGuard comma(QLocale(QLocale::Italian, QLocale::Italy));
    folder.put("Imp.txt", "105,40.5,29,40.5,54,69\r\n");
    openWindow();
    // Text2 and Text4 now show 40,5. A reading that stopped at the comma would write 40 and lose
    // the half degree without a word.
    click("Salva");
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("105,40.5,29,40.5,54,69\r\n"));
    // A fraction typed with a comma is read as one; "." is read too.
    type({"105,25", "12.5", "29", "41", "54", "69"});
    click("Salva");
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("105.25,12.5,29,41,54,69\r\n"));
}

TEST_F(CoordinateTest, SalvaReplacesADifferentlySpelledFile) {
    folder.put("IMP.TXT", "65,12,30,45,0,64\r\n");
    openWindow();
    EXPECT_EQ(box("Text1").text(), "65");
    box("Text1").setText("70");
    click("Salva");
    // Where the file system tells upper from lower case, IMP.TXT and Imp.txt are two files.
    // Finding a single entry shows that saving took the old spelling away, so a later load cannot
    // meet both.
    EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("70,12,30,45,0,64\r\n"));
}

TEST_F(CoordinateTest, AFailedSalvaTellsTheUserAndKeepsTheWindowOpen) {
    ASSERT_TRUE(folder.dir().mkdir("Imp.txt"));
    openWindow();
    // The folder standing in for Imp.txt makes the load fail too. Its message is dropped here so
    // that the one counted below is that of "Salva".
    messages.messages.clear();
    type({"65", "12", "30", "45", "0", "64"});
    click("Salva");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.startsWith("Impossibile scrivere il file Imp.txt:"));
    EXPECT_TRUE(windowShown());
    // The typed text survives the failure, so the user can try again without typing it once more.
    EXPECT_EQ(box("Text1").text(), "65");
}

TEST_F(CoordinateTest, OkEscAndTheTitleBarCloseWithoutAQuestionWhenNothingWouldChange) {
    // 40.123456789012345 is shown to 15 digits: saving would write
    // 40.1234567890123, yet nothing was edited, so nothing is asked.
    folder.put("Imp.txt", "65,12,30,40.123456789012345,0,64\r\n");
    // The order matters. "65 " is no edit as long as the file holds 65; after the last row's
    // "Salva" it holds 70, and the same text would count as a change.
    const Untouched rows[] = {
        {"OK, untouched", Closing::OK, nullptr, false},
        {"title bar, a box typed back to its number", Closing::TitleBar, "65 ", false},
        {"Esc after Salva", Closing::Esc, "70", true},
    };
    for (const Untouched& r : rows) {
        SCOPED_TRACE(r.name);
        openWindow();
        if (r.text1 != nullptr) box("Text1").setText(QString::fromUtf8(r.text1));
        if (r.salva) click("Salva");
        // Taken after the row's "Salva" and before the closing, so a difference below can come
        // only from the closing itself.
        const QByteArray before = folder.get("Imp.txt");
        closeBy(r.closing);
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(question.asked, 0);
        EXPECT_EQ(folder.get("Imp.txt"), before);
    }
    // Fifteen significant digits keep two before the point and thirteen after it, so
    // 40.123456789012345 becomes 40.1234567890123. It is the last row's "Salva" that writes it.
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("70,12,30,40.1234567890123,0,64\r\n"));
}

TEST_F(CoordinateTest, ClosingWithEditsAsksAndDoesWhatTheAnswerSays) {
    const char* record = "65,12,30,45,0,64\r\n";
    struct Answered {
        const char* name;
        ui::SaveAnswer answer;
        Closing closing;
        bool unwritable;    // Imp.txt replaced by a folder after the load
        const char* after;  // the file afterwards; nullptr: not a file
        bool open;          // the window still open, the box as typed
    };
    const Answered rows[] = {
        {"OK, Salva", ui::SaveAnswer::Save, Closing::OK, false, "99,12,30,45,0,64\r\n", false},
        {"title bar, Non salvare", ui::SaveAnswer::Discard, Closing::TitleBar, false, record,
         false},
        {"Esc, Annulla", ui::SaveAnswer::Cancel, Closing::Esc, false, record, true},
        {"OK, Salva on a file that cannot be written", ui::SaveAnswer::Save, Closing::OK, true,
         nullptr, true},
    };
    for (const Answered& r : rows) {
        SCOPED_TRACE(r.name);
        // Removes the folder an unwritable row leaves behind. On a plain file, or where there is
        // nothing, rmdir() fails and changes nothing.
        folder.dir().rmdir("Imp.txt");
        folder.put("Imp.txt", record);
        // Sets the count of questions back to 0 as well as the answer, so `asked` below counts
        // this row's alone. The row's answer has to be set after it.
        question = {};
        question.answer = r.answer;
        openWindow();
        messages.messages.clear();
        box("Text1").setText("99");
        if (r.unwritable) {
            // The file is swapped for a folder only after the load, so the dialog holds the real
            // record and it is the save that fails.
            QFile::remove(folder.path("Imp.txt"));
            ASSERT_TRUE(folder.dir().mkdir("Imp.txt"));
        }
        closeBy(r.closing);

        EXPECT_EQ(question.asked, 1);
        EXPECT_EQ(question.title, "Osservatore - Orvenna - Delta T");
        EXPECT_EQ(question.text, "Salvare le modifiche a Imp.txt?");
        if (r.after != nullptr) {
            EXPECT_EQ(folder.get("Imp.txt"), QByteArray(r.after));
            EXPECT_TRUE(messages.messages.empty());
        } else {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_TRUE(
                messages.messages[0].text.startsWith("Impossibile scrivere il file Imp.txt:"));
        }
        // A dialog stays open in two cases: the user cancels, or chooses to save and the save
        // fails. Closing in the second case would lose the edits.
        EXPECT_EQ(windowShown(), r.open);
        if (r.open) {
            EXPECT_EQ(box("Text1").text(), "99");
            // A window left open still has unsaved text and would ask again, so the second closing
            // discards it. If it stayed, the next row's openWindow() would raise it instead of
            // loading the new record.
            question.answer = ui::SaveAnswer::Discard;
            closeBy(Closing::TitleBar);
        }
        ASSERT_TRUE(window.isNull());
    }
}

TEST_F(CoordinateTest, TheSiteInWordsFollowsTheBoxesAsTyped) {
    folder.put("Imp.txt", "105,-74,-30,40,42,69\r\n");
    openWindow();
    // Degrees and minutes are added with their signs: -74 + -30/60 = -74.5, which reads 74° 30' O.
    // The sign of the sum picks O or E, and S or N.
    EXPECT_EQ(site(), "74° 30' O, 40° 42' N");
    // The minus sign on the degrees only: half a degree nearer Greenwich.
    box("Text3").setText("30");
    // Now -74 + 30/60 = -73.5: a positive minute brings a western site back towards 0, which is
    // why both boxes need the minus sign.
    EXPECT_EQ(site(), "73° 30' O, 40° 42' N");
    // South, then a box that is not a number (it counts as 0).
    box("Text4").setText("-33");
    box("Text5").setText("-52");
    EXPECT_EQ(site(), "73° 30' O, 33° 52' S");
    box("Text2").setText("abc");
    // Text2 counts as 0 and Text3 still holds 30, so the sum is +0.5 degrees and the letter turns
    // from O to E.
    EXPECT_EQ(site(), "0° 30' E, 33° 52' S");
    // Typing the site changes no file.
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("105,-74,-30,40,42,69\r\n"));

    // What the tooltips tell about a western or southern site.
    for (const char* name : {"Text2", "Text3", "Text4", "Text5"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(box(name).toolTip().contains("il segno meno va sia sui gradi sia sui primi"));
    }
    EXPECT_TRUE(box("Text2").toolTip().contains("74° 30' O si scrive -74 e -30"));
    EXPECT_TRUE(box("Text5").toolTip().contains("33° 52' S si scrive -33 e -52"));
}

TEST_F(CoordinateTest, TheDigitsOfAnArabicLocaleAreSavedAsTheNumbersTheyShow) {
    const LocaleGuard arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    folder.put("Imp.txt", "65,12,30,45,0,64\r\n");
    openWindow();
    // The third text starts with U+061C, the invisible Arabic letter mark that can stand before a
    // sign, and the reading has to pass over it. The fourth uses the Arabic decimal separator.
    type({"١٣", "-٧٤", "\u061C-٣٠", "٤٠٫٥", "٤٢", "٦٩"});
    // The fraction of a degree is carried into the minutes: 40.5 + 42/60 = 41.2 degrees, which
    // reads 41° 12'.
    EXPECT_EQ(site(), "74° 30' O, 41° 12' N");
    click("Salva");
    // The file keeps ASCII digits and ".".
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("13,-74,-30,40.5,42,69\r\n"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CoordinateTest, OpeningAgainRaisesTheOpenWindowOrReloadsAfterAClose) {
    folder.put("Imp.txt", "65,12,30,45,0,64\r\n");
    Coordinate* first = &openWindow();
    box("Text1").setText("typed");
    // As long as `window` points at a dialog, opening gives that same one back and does not read
    // the file again.
    EXPECT_EQ(&openWindow(), first);
    EXPECT_EQ(box("Text1").text(), "typed");  // the typed text is kept

    folder.put("Imp.txt", "70,12,30,45,0,64\r\n");
    question.answer = ui::SaveAnswer::Discard;  // the typed text is left unsaved
    window->close();
    // Until the deferred deletion has run, `window` still points at the closed dialog, and the
    // next opening would find it there.
    test::runDeferredDeletes();
    ASSERT_TRUE(window.isNull());
    openWindow();
    EXPECT_EQ(box("Text1").text(), "70");  // a new opening starts from the file
}

// ---------------------------------------------------------------------------
// The spot's measured position.

TEST_F(CoordinateTest, TheMeasuredPositionIsShownAsDeriva_txtHoldsIt) {
    struct Row {
        const char* name;
        QLocale locale;
        const char* file;  // Deriva.txt; nullptr: none
        const char* date;
        const char* drift;
        const char* longitude;
        std::size_t messages;
    };
    // Deriva.txt holds day, month, year, longitude and drift in that order, so in
    // 15,3,2024,105.5,1.25 the drift is the last field. A missing file is an ordinary state and
    // gives no message; a file with an impossible date gives one and leaves the three boxes empty.
    const Row rows[] = {
        {"a measurement", QLocale::c(), "15,3,2024,105.5,1.25\r\n", "15/3/2024", "1.25", "105.5",
         0},
        {"a comma locale", QLocale(QLocale::Italian, QLocale::Italy), "15,3,2024,105.5,-1.25\r\n",
         "15/3/2024", "-1,25", "105,5", 0},
        {"a drift longer than its box", QLocale::c(), "1,1,2026,60,3.0436875\r\n", "1/1/2026",
         "3.0436875", "60", 0},
        {"no file: no measurement, quietly", QLocale::c(), nullptr, "", "", "", 0},
        {"a date that does not exist: none, and one message", QLocale::c(),
         "31,2,2024,105.5,1.25\r\n", "", "", "", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const LocaleGuard locale(r.locale);
        folder.put("Imp.txt", "105,12,30,45,0,64\r\n");
        // Takes away the file of the row before, so that the row without a file really starts with
        // none.
        QFile::remove(folder.path("Deriva.txt"));
        if (r.file != nullptr) folder.put("Deriva.txt", r.file);
        messages.messages.clear();
        openWindow();
        EXPECT_EQ(box("DataMisura").text(), QString::fromUtf8(r.date));
        EXPECT_EQ(box("Deriva").text(), QString::fromUtf8(r.drift));
        EXPECT_EQ(box("LongMisurata").text(), QString::fromUtf8(r.longitude));
        // Each shows the beginning of its text.
        for (const char* name : {"DataMisura", "Deriva", "LongMisurata"}) {
            // setText() leaves the cursor at the end, and QLineEdit scrolls to keep it in view.
            // With the cursor at 0, a text wider than its box, such as 3.0436875, shows its first
            // digits.
            EXPECT_EQ(box(name).cursorPosition(), 0) << name;
        }
        // The current longitude stays Imp.txt's.
        EXPECT_EQ(box("Text1").text(), "105");
        EXPECT_EQ(messages.messages.size(), r.messages);
        question.answer = ui::SaveAnswer::Discard;
        closeBy(Closing::TitleBar);
    }
}

TEST_F(CoordinateTest, AggiornaCarriesTheMeasuredLongitudeToTheMainWindowsDate) {
    // L = L0 + drift x days / 30.436875 (the mean Gregorian month), to a
    // tenth of a degree in [0, 360); worked by hand.
    struct Row {
        const char* name;
        const char* file;   // Deriva.txt
        ShownDate shown;    // the main window's date
        const char* text1;  // after "Aggiorna"
    };
    // The second row in full: 2 x 92 / 30.436875 = 6.045, so 355 becomes 361.045, which wraps to
    // 1.045 and rounds to 1.0, shown without its zero. In the third, 60 days are 16 + 29 + 15,
    // February 2024 having 29, and they count backwards.
    const Row rows[] = {
        {"a year on: 105.5 + 1.25 x 11.992 = 120.49",
         "15,3,2024,105.5,1.25\r\n",
         {15, 3, 2025},
         "120.5"},
        {"past 360: 355 + 2 x 92 days = 361.05", "15,3,2024,355,2\r\n", {15, 6, 2024}, "1"},
        {"before the measurement: 105.5 - 1.25 x 60 days = 103.04",
         "15,3,2024,105.5,1.25\r\n",
         {15, 1, 2024},
         "103"},
        {"on the day itself", "15,3,2024,105.5,1.25\r\n", {15, 3, 2024}, "105.5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        folder.put("Imp.txt", "105,12,30,45,0,64\r\n");
        folder.put("Deriva.txt", r.file);
        // Must be set before "Aggiorna" is clicked, since the fixture's lambda hands the dialog
        // whatever date `shown` then holds.
        shown = r.shown;
        openWindow();
        click("Aggiorna");
        EXPECT_EQ(box("Text1").text(), QString::fromUtf8(r.text1));
        // Again: the same, from the measured longitude, not from the last result.
        click("Aggiorna");
        // Carrying the previous result on would add the drift twice: the first row would reach
        // about 135.5 instead of staying at 120.5.
        EXPECT_EQ(box("Text1").text(), QString::fromUtf8(r.text1));
        EXPECT_TRUE(messages.messages.empty());
        question.answer = ui::SaveAnswer::Discard;
        closeBy(Closing::TitleBar);
    }
    // A new measurement typed: its longitude is LongMisurata's, 200 - 1 x 31
    // days, whatever Text1 holds.
    folder.put("Deriva.txt", "15,3,2024,105.5,1.25\r\n");
    shown = {1, 2, 2025};
    openWindow();
    box("Text1").setText("150");
    typeInto("LongMisurata", "200");
    typeInto("DataMisura", "1/1/2025");
    typeInto("Deriva", "-1");
    click("Aggiorna");
    // -1 x 31 / 30.436875 = -1.02, so 200 becomes 198.98 and rounds to 199. Starting from the 150
    // in Text1 would give 149.
    EXPECT_EQ(box("Text1").text(), "199");
}

// The measured position is never lost to the current longitude: a session
// at the telescope, Text1 holding the longitude carried to an earlier date
// (64.7), Deriva.txt the spot measured at 60 on 1/1/2026 drifting 0.1
// degrees a day (3.0436875 a month). On 1/3/2026, 59 days on, the spot is
// at 60 + 5.9 = 65.9; carried from 64.7 it would read 70.6.
TEST_F(CoordinateTest, AMistypedMeasurementRetypedKeepsTheMeasuredLongitude) {
    // One box typed over; an empty text just clears the box.
    struct Edit {
        const char* box;
        const char* text;
    };
    struct Row {
        const char* name;
        std::vector<Edit> mistyped;  // then "Aggiorna", refused
        const char* fault;           // its message; nullptr: none, Text1 carried
        std::vector<Edit> retyped;   // then "Aggiorna" and "Salva"
        const char* text1;           // after "Aggiorna"
        const char* deriva;          // Deriva.txt after "Salva"
    };
    const char* const measured = "1,1,2026,60,3.0436875\r\n";
    // The rows share one pattern: disturb a box, press "Aggiorna", put things right, press
    // "Aggiorna" and "Salva". Wherever the measurement ends as it began, Deriva.txt must come out
    // byte for byte as it was. Only the last row really changes the measurement, and there the new
    // date and longitude are saved with the old drift.
    const Row rows[] = {
        {"a day February has not, then the date retyped",
         {{"DataMisura", "31/2/2026"}},
         "31/2/2026 non è una data. La longitudine non è stata aggiornata.",
         {{"DataMisura", "1/1/2026"}},
         "65.9",
         measured},
        {"a drift of letters, then retyped",
         {{"Deriva", "tre"}},
         "La deriva della Orvenna va scritta in gradi al mese, per esempio 1.5 o -0.8. La "
         "longitudine non è stata aggiornata.",
         {{"Deriva", "3.0436875"}},
         "65.9",
         measured},
        {"the current longitude typed over", {{"Text1", "100"}}, nullptr, {}, "65.9", measured},
        {"the measured longitude emptied, then retyped",
         {{"LongMisurata", ""}},
         "La longitudine misurata della Orvenna va scritta in gradi, da 0 a 360, per esempio "
         "105.5. La longitudine non è stata aggiornata.",
         {{"LongMisurata", "60"}},
         "65.9",
         measured},
        {"a new measurement in the three boxes: 200 + 0.1 x 28 days",
         {{"DataMisura", "31/2/2026"}},
         "31/2/2026 non è una data. La longitudine non è stata aggiornata.",
         {{"DataMisura", "1/2/2026"}, {"LongMisurata", "200"}},
         "202.8",
         "1,2,2026,200,3.0436875\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both files are written anew for each row, because the "Salva" of the row before has
        // replaced them.
        folder.put("Imp.txt", "64.7,12,30,45,0,64\r\n");
        folder.put("Deriva.txt", measured);
        shown = {1, 3, 2026};
        messages.messages.clear();
        openWindow();
        // Checked before anything is typed: the measured longitude is 60 from Deriva.txt, not the
        // 64.7 of Imp.txt. The expected results below rest on it.
        ASSERT_EQ(box("LongMisurata").text(), "60");
        for (const Edit& e : r.mistyped) typeInto(e.box, QString::fromUtf8(e.text));
        click("Aggiorna");
        if (r.fault != nullptr) {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, QString::fromUtf8(r.fault));
            // A refused "Aggiorna" must leave Text1 as it was. Showing the carried value already
            // would mean the date or drift at fault had been used in some way.
            EXPECT_NE(box("Text1").text(), QString::fromUtf8(r.text1));
        } else {
            EXPECT_TRUE(messages.messages.empty());
        }
        // Dropping the message of the refusal lets the check after "Salva" cover the second
        // "Aggiorna" and the save together.
        messages.messages.clear();
        for (const Edit& e : r.retyped) typeInto(e.box, QString::fromUtf8(e.text));
        click("Aggiorna");
        EXPECT_EQ(box("Text1").text(), QString::fromUtf8(r.text1));
        click("Salva");
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(folder.get("Deriva.txt"), QByteArray(r.deriva));
        // The number "Aggiorna" put in Text1 is what reaches the first field of Imp.txt; the other
        // five fields pass through unchanged.
        EXPECT_EQ(folder.get("Imp.txt"), QByteArray(r.text1) + ",12,30,45,0,64\r\n");
        closeBy(Closing::OK);
    }
}

TEST_F(CoordinateTest, SalvaKeepsTheMeasurementInDeriva_txtOrRemovesIt) {
    folder.put("Imp.txt", "105,12,30,45,0,64\r\n");
    folder.put("Deriva.txt", "15,3,2024,105.5,1.25\r\n");
    openWindow();
    // "Aggiorna" then "Salva": Imp.txt has the longitude carried to the
    // date, Deriva.txt the measurement as it was.
    click("Aggiorna");
    click("Salva");
    // The main window's date is the fixture's 15/3/2025, 365 days after the measurement: 105.5 +
    // 1.25 x 11.992 = 120.49, rounded to 120.5.
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("120.5,12,30,45,0,64\r\n"));
    EXPECT_EQ(folder.get("Deriva.txt"), QByteArray("15,3,2024,105.5,1.25\r\n"));
    // A new measurement, typed in the user's digits: the longitude in
    // LongMisurata, Text1 the current one.
    {
        // The guard covers the typing and the saving but not the opening. The untouched boxes
        // still hold ASCII digits, which must be read correctly beside the Arabic ones.
        const LocaleGuard arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
        box("Text1").setText(QStringLiteral("٢٠٠"));
        typeInto("LongMisurata", QStringLiteral("٢١٠"));
        typeInto("DataMisura", QStringLiteral("١/١/٢٠٢٥"));
        typeInto("Deriva", QStringLiteral("-٠٫٥"));
        click("Salva");
    }
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray("200,12,30,45,0,64\r\n"));
    EXPECT_EQ(folder.get("Deriva.txt"), QByteArray("1,1,2025,210,-0.5\r\n"));
    // The three boxes emptied: no measurement, no file.
    box("DataMisura").clear();
    box("Deriva").clear();
    box("LongMisurata").clear();
    click("Salva");
    // Saving an empty measurement deletes the file instead of writing an empty record, so the next
    // load finds no measurement and says nothing.
    EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));
    // And none is made where there was none.
    click("Salva");
    EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));
    EXPECT_TRUE(messages.messages.empty());
    // A change of the measurement alone is an edit to ask about.
    typeInto("Deriva", "2");
    typeInto("DataMisura", "1/1/2025");
    // LongMisurata is still empty, so this measurement could not be saved as it stands, yet it is
    // enough to raise the question. Cancelling keeps the dialog open; TearDown then deletes it
    // directly, which asks nothing.
    question.answer = ui::SaveAnswer::Cancel;
    closeBy(Closing::TitleBar);
    EXPECT_EQ(question.asked, 1);
}

TEST_F(CoordinateTest, ADateOrADriftThatIsNoneIsRefusedAndNothingIsSaved) {
    // The refusals are built in two parts: these strings name what is wrong, and the loop adds the
    // sentence that belongs to the button pressed.
    const QString date =
        "La data della misura va scritta come giorno/mese/anno, per esempio 15/3/2024.";
    const QString drift =
        "La deriva della Orvenna va scritta in gradi al mese, per esempio 1.5 o -0.8.";
    const QString beyond10_5 =
        "Una deriva della Orvenna di 10.5 gradi al mese non è plausibile: va scritta tra -10 e 10 "
        "gradi al mese.";
    // Kept apart from the text about the form of a date: 31/2/2024 is written correctly but names
    // a day that does not exist, and the message repeats it.
    const QString notADate = "31/2/2024 non è una data.";
    const QString longitude =
        "La longitudine misurata della Orvenna va scritta in gradi, da 0 a 360, per esempio "
        "105.5.";
    // The message shows the number as read, not the text as typed: 1e308 comes back as 1E+308.
    const QString beyond1e308 =
        "Una deriva della Orvenna di 1E+308 gradi al mese non è plausibile: va scritta tra -10 e "
        "10 gradi al mese.";
    struct Row {
        const char* name;
        const char* date;
        const char* drift;
        const char* longitude;
        // A reference, so the strings above have to be declared before the table and outlive it.
        const QString& fault;
    };
    // The date is judged first, then the drift, then the longitude, and the first fault is the one
    // told: a longitude alone lacks a drift too, but the date is named. These boxes are read more
    // strictly than Text1 to Text6, so "1 5" is refused here instead of read as 15. The longitude
    // may be 0 but must stay below 360.
    const Row rows[] = {
        {"a day the month has not", "31/2/2024", "1", "105.5", notADate},
        {"no year", "15/3", "1", "105.5", date},
        {"letters for a date", "ieri", "1", "105.5", date},
        {"a drift without its date", "", "1", "105.5", date},
        {"a longitude alone", "", "", "105.5", date},
        {"letters for a drift", "15/3/2024", "abc", "105.5", drift},
        {"a number and more", "15/3/2024", "1.5 gradi", "105.5", drift},
        {"a date without its drift", "15/3/2024", "", "105.5", drift},
        {"a blank inside the drift", "15/3/2024", "1 5", "105.5", drift},
        {"a drift beyond the plausible", "15/3/2024", "10.5", "105.5", beyond10_5},
        {"a drift of 1e308", "15/3/2024", "1e308", "105.5", beyond1e308},
        {"no measured longitude", "15/3/2024", "1", "", longitude},
        {"letters for a longitude", "15/3/2024", "1", "ovest", longitude},
        {"a longitude and more", "15/3/2024", "1", "105 gradi", longitude},
        {"a full turn", "15/3/2024", "1", "360", longitude},
        {"a negative longitude", "15/3/2024", "1", "-0.5", longitude},
    };
    const QByteArray imp = "105,12,30,45,0,64\r\n", deriva = "15,3,2024,105.5,1.25\r\n";
    folder.put("Imp.txt", imp);
    folder.put("Deriva.txt", deriva);
    openWindow();
    box("Text1").setText("110");  // an edit that would be saved
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        box("DataMisura").setText(QString::fromUtf8(r.date));
        box("Deriva").setText(QString::fromUtf8(r.drift));
        box("LongMisurata").setText(QString::fromUtf8(r.longitude));
        // Both buttons judge the measurement by the same rules, so each row is tried with each of
        // them.
        for (const char* button : {"Salva", "Aggiorna"}) {
            SCOPED_TRACE(button);
            messages.messages.clear();
            click(button);
            ASSERT_EQ(messages.messages.size(), 1u);
            // The first part is the same for both buttons; the second tells what was not done, the
            // saving or the carrying of the longitude.
            EXPECT_EQ(messages.messages[0].text,
                      r.fault + (std::string_view(button) == "Salva"
                                     ? " Nulla è stato salvato."
                                     : " La longitudine non è stata aggiornata."));
            EXPECT_EQ(box("Text1").text(), "110");
            // The measurement is judged before either file is written. Otherwise the 110 in Text1
            // would already be in Imp.txt when the bad measurement stopped the save.
            EXPECT_EQ(folder.get("Imp.txt"), imp);
            EXPECT_EQ(folder.get("Deriva.txt"), deriva);
            EXPECT_TRUE(windowShown());
        }
    }
}

TEST_F(CoordinateTest, WithoutTheMainWindowsDateAggiornaIsDisabled) {
    // The third service, the function giving the main window's date, is left out, so there is no
    // date to carry the longitude to. The dialog is never assigned to `window`, so the button is
    // looked up on it directly.
    Coordinate dialog(settings, CoordinateServices{&messages, &question});
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("Aggiorna"))->isEnabled());
}

// ---------------------------------------------------------------------------
// The local clock's zone, `FusoOrario`.

class CoordinateZoneTest : public CoordinateTest {
  protected:
    // The list is editable, so a zone can be picked or typed. pick() and typeZone() act out the
    // two ways, each with the signal a user would cause.
    QComboBox& zoneBox() const {
        auto* found = window->findChild<QComboBox*>(QStringLiteral("FusoOrario"));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    /// The user picks `name` from the list.
    void pick(const char* name) const {
        const int index = zoneBox().findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        zoneBox().setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice made by
        // the user, so the signal is sent by hand.
        emit zoneBox().activated(index);
    }
    /// The user types `name` and leaves the box.
    void typeZone(const char* name) const {
        zoneBox().setEditText(QString::fromLatin1(name));
        // Setting the text from code does not emit editingFinished(), which comes when the user
        // presses Enter or leaves the box, so it too is sent by hand.
        emit zoneBox().lineEdit()->editingFinished();
    }
    QByteArray oraLocale() const { return folder.get(QString::fromLatin1(kOraLocaleName)); }
    /// The messages about the zone (the load says that "Imp.txt" is missing).
    std::vector<QString> zoneMessages() const {
        std::vector<QString> found;
        for (const QString& text : messages.texts()) {
            // The match is case-sensitive. The first text finds the refusal of a zone, the second
            // a message that names the zone's file; the one about Imp.txt matches neither.
            if (text.contains(QStringLiteral("fuso orario")) ||
                text.contains(QString::fromLatin1(kOraLocaleName))) {
                found.push_back(text);
            }
        }
        return found;
    }
};

TEST_F(CoordinateZoneTest, ListsTheComputersZoneFirstThenTheSystemsZonesUnderTheSite) {
    Coordinate& w = openWindow();
    const auto* label = w.findChild<QLabel*>(QStringLiteral("Label14"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Fuso orario"));
    const auto twips = [](int l, int t, int wd, int h) {
        return QRect(ui::twipsToPixels(l), ui::twipsToPixels(t), ui::twipsToPixels(wd),
                     ui::twipsToPixels(h));
    };
    EXPECT_EQ(label->geometry(), twips(600, 5580, 1095, 375));
    QComboBox& zones = zoneBox();
    EXPECT_EQ(zones.geometry(), twips(1800, 5580, 2520, 375));
    EXPECT_TRUE(zones.isEditable());
    EXPECT_EQ(zones.itemText(0), QStringLiteral("Fuso orario del computer"));
    for (const char* name : {"America/New_York", "Australia/Sydney", "Europe/Rome"}) {
        // Greater than 0 checks two things at once: findText() gives -1 for a name not in the
        // list, and 0 is the computer's zone, which stays first.
        EXPECT_GT(zones.findText(QString::fromLatin1(name)), 0) << name;
    }
    // No file: the computer's zone shown, and nothing written by opening.
    EXPECT_EQ(zones.currentText(), QStringLiteral("Fuso orario del computer"));
    // get() returns this marker for a file that does not exist, which tells it apart from an empty
    // one.
    EXPECT_EQ(oraLocale(), "<absent>");
}

TEST_F(CoordinateZoneTest, AZoneChosenIsKeptAtOnceWithTheReferenceAsItWas) {
    struct Row {
        const char* name;
        QByteArray before;  ///< "OraLocale.txt" before; "" none
        QByteArray after;
    };
    // A line of OraLocale.txt is the clock reference, 0 or 1, a comma and the zone's name.
    // Choosing a zone changes the name and keeps the reference; a missing or damaged file counts
    // as 0.
    const Row rows[] = {
        {"no file yet", "", "0,America/New_York\r\n"},
        {"the local clock chosen", "1,Europe/Rome\r\n", "1,America/New_York\r\n"},
        {"a damaged file", "x", "0,America/New_York\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempFolder own;
        ASSERT_TRUE(own.valid());
        if (!r.before.isEmpty()) own.put(QString::fromLatin1(kOraLocaleName), r.before);
        QPointer<Coordinate> dialog;
        // Opened through a pointer of its own because each row has its own folder; `window` then
        // takes the same dialog so that pick() and typeZone() can find the list.
        Coordinate::open(dialog, own.settings(),
                         CoordinateServices{&messages, &question, [this] { return shown; }});
        window = dialog;
        // Connected after the opening, so the count holds just what the choices below cause.
        QSignalSpy told(dialog.data(), &Coordinate::fusoOrarioScelto);
        pick("America/New_York");
        EXPECT_EQ(own.get(QString::fromLatin1(kOraLocaleName)), r.after);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("America/New_York"));
        // The same zone again is nothing new.
        typeZone("America/New_York");
        EXPECT_EQ(told.size(), 1);
        // Deleting the dialog directly sends no close event, so no save question can come up
        // between rows.
        delete dialog.data();
        test::runDeferredDeletes();
    }
    // The recorder serves the three rows together, so this also shows that the damaged file was
    // replaced without a message.
    EXPECT_TRUE(zoneMessages().empty());
}

TEST_F(CoordinateZoneTest, OpensOnTheZoneKeptAndGoesBackToTheComputersZone) {
    folder.put(QString::fromLatin1(kOraLocaleName), "1,Australia/Sydney\r\n");
    openWindow();
    EXPECT_EQ(zoneBox().currentText(), QStringLiteral("Australia/Sydney"));
    QSignalSpy told(window.data(), &Coordinate::fusoOrarioScelto);
    typeZone("Fuso orario del computer");
    // An empty name after the comma stands for the computer's zone, and the signal carries the
    // same empty text. The list's own caption is never written, and the reference stays 1.
    EXPECT_EQ(oraLocale(), "1,\r\n");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), QString());
}

TEST_F(CoordinateZoneTest, AnUnknownZoneIsRefusedAndTheZoneKeptShownAgain) {
    folder.put(QString::fromLatin1(kOraLocaleName), "0,Europe/Rome\r\n");
    openWindow();
    QSignalSpy told(window.data(), &Coordinate::fusoOrarioScelto);
    typeZone("Europe/Atlantis");
    ASSERT_EQ(zoneMessages().size(), 1u);
    EXPECT_EQ(
        zoneMessages()[0],
        QStringLiteral("Il fuso orario \"Europe/Atlantis\" non esiste: resta quello di prima."));
    // The refused name is taken out of the box, which shows again the zone that is still in force,
    // so list and file agree. No signal is sent, since nothing changed.
    EXPECT_EQ(zoneBox().currentText(), QStringLiteral("Europe/Rome"));
    EXPECT_EQ(oraLocale(), "0,Europe/Rome\r\n");
    EXPECT_EQ(told.size(), 0);
    // A zone the file names that the system does not know shows the
    // computer's.
    delete window.data();
    // The first dialog has to be gone before the second opening, which would otherwise raise it
    // and never read the new file.
    test::runDeferredDeletes();
    folder.put(QString::fromLatin1(kOraLocaleName), "1,Europe/Atlantis\r\n");
    openWindow();
    // A name that is not in the list cannot be selected, so the dialog falls back on the first
    // entry.
    EXPECT_EQ(zoneBox().currentText(), QStringLiteral("Fuso orario del computer"));
}

}  // namespace
}  // namespace tavrel::settings
