// The spot colour dialog `Colore`: layout, swatches, load and clicks.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>

#include "runtime_surface/twips.h"
#include "settings/colore.h"
#include "settings/settings_defaults.h"
#include "tests/settings/gui_test_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/escape_key.h"

namespace tavrel::settings {
namespace {

using test::RecordingSink;
using test::TempFolder;

// Drives the spot colour dialog through its child widgets and compares Colore.txt in a temporary
// folder with the expected bytes, line ending included. The helpers look buttons up by object name
// in the dialog that `window` points at, so a test calls openWindow() or sets `window` itself
// before using them. Tests that need several dialogs build each on the stack with its own folder
// and sink. The last test needs no window and checks the records behind the options directly.
class ColoreTest : public test::DialogTest<Colore> {
  protected:
    QRadioButton& option(int n) const {
        auto* found = window->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n));
        EXPECT_NE(found, nullptr) << n;
        return *found;
    }
    /// The number of the marked option, 0 when none is.
    int marked() const {
        // Two or more marked options give -1, which no expected number equals: with 3 and 7
        // marked, found goes 0, 3, -1 and stays there.
        int found = 0;
        for (int n = 1; n <= 15; ++n)
            if (option(n).isChecked()) found = found == 0 ? n : -1;
        return found;
    }
};

TEST_F(ColoreTest, WindowIsAFixedCentredDialogWithItsCaption) {
    const Colore& w = openWindow();
    EXPECT_EQ(w.objectName(), "Colore");
    EXPECT_EQ(w.windowTitle(), "Colore della Orvenna");
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    const QSize size(ui::twipsToPixels(4680), ui::twipsToPixels(4725));
    EXPECT_EQ(w.minimumSize(), size);
    EXPECT_EQ(w.maximumSize(), size);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Centres are whole pixels, so halving an odd width or height may shift them; hence the
    // tolerance of 2.
    const QPoint centre = w.screen()->availableGeometry().center();
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 2);

    // The button has the same object name as the window. findChild looks only at descendants of
    // the given type, so it finds the button.
    const auto* ok = w.findChild<QPushButton*>("Colore");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(ui::twipsToPixels(1680), ui::twipsToPixels(3960),
                                    ui::twipsToPixels(1215), ui::twipsToPixels(495)));
}

TEST_F(ColoreTest, FifteenOptionsInFiveRowsOfThreeWithTheirCaptions) {
    // The captions are compared with their padding, including the trailing blanks of option 9.
    const char* captions[15] = {"      1", "      2", "      3", "      4",     "      5",
                                "      6", "      7", "      8", "      9    ", "     10",
                                "     11", "     12", "     13", "     14",     "     15"};
    const int columns[3] = {240, 1680, 3240};
    const int rows[5] = {240, 960, 1680, 2400, 3120};
    openWindow();
    // All options must share this one exclusive group, or marking one would not unmark the others
    // across rows.
    const QButtonGroup* group = option(1).group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        const QRadioButton& o = option(n);
        EXPECT_EQ(o.text(), QString::fromLatin1(captions[n - 1]));
        // Options run row by row. Option 8 has index 7: column 7 % 3 = 1 at 1680 twips, row 7 / 3
        // = 2 at 1680 twips.
        EXPECT_EQ(o.geometry(), QRect(ui::twipsToPixels(columns[(n - 1) % 3]),
                                      ui::twipsToPixels(rows[(n - 1) / 3]), ui::twipsToPixels(1215),
                                      ui::twipsToPixels(495)));
        EXPECT_EQ(o.group(), group);
    }
}

TEST_F(ColoreTest, EachOptionShowsItsSwatchUnderEveryStyle) {
    const QColor swatches[15] = {{255, 0, 0},     {255, 0, 100},   {255, 40, 0},   {255, 40, 100},
                                 {255, 80, 0},    {255, 80, 100},  {255, 130, 0},  {255, 130, 100},
                                 {255, 160, 0},   {255, 160, 100}, {255, 200, 0},  {255, 200, 100},
                                 {255, 200, 150}, {255, 200, 180}, {255, 200, 200}};
    // The list of styles depends on the platform and its plugins, so only Fusion is required by
    // name.
    const QStringList styles = QStyleFactory::keys();
    ASSERT_TRUE(styles.contains("Fusion"));
    for (const QString& style : styles) {
        SCOPED_TRACE(style.toStdString());
        // Set before the dialog is built, so that it is created and painted under this style.
        QApplication::setStyle(QStyleFactory::create(style));
        const TempFolder here;
        RecordingSink sink;
        Colore dialog(here.settings(), sink);
        const QImage shown = dialog.grab().toImage();
        for (int n = 1; n <= 15; ++n) {
            const auto* o = dialog.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n));
            ASSERT_NE(o, nullptr);
            // Right of the caption, away from the indicator and the focus frame.
            const QPoint inside = o->geometry().topRight() + QPoint(-3, o->height() / 2);
            // The grabbed image is in device pixels while widget geometry is in logical ones; at a
            // ratio of 2, point (80, 20) is read at (160, 40).
            const QPoint pixel = (QPointF(inside) * shown.devicePixelRatio()).toPoint();
            EXPECT_EQ(shown.pixelColor(pixel).rgb(), swatches[n - 1].rgb()) << "option " << n;
        }
    }
    // The style belongs to the whole application, so the last one tried would otherwise stay in
    // force.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

TEST_F(ColoreTest, LoadMarksTheStoredOptionAndRewritesItsRecord) {
    struct Case {
        const char* name;
        const char* file;   // nullptr: no file
        int marked;         // 0: none
        const char* after;  // nullptr: still no file
    };
    // The fourth field alone picks the option, and its shade then replaces the stored one:
    // 10,20,30,3 marks option 3 and becomes 255,40,0,3. The number must match exactly; 3.5 is not
    // cut to 3. When nothing is marked, the file keeps its bytes, trailing junk included.
    const Case cases[] = {
        {"the option's own record is kept", "255,160,100,10\r\n", 10, "255,160,100,10\r\n"},
        {"another shade is brought back to the option's", "10,20,30,3\r\n", 3, "255,40,0,3\r\n"},
        {"option 0 marks and writes nothing", "255,0,0,0\r\n", 0, "255,0,0,0\r\n"},
        {"a number of no option marks nothing", "255,40,0,3.5,junk\r\n", 0,
         "255,40,0,3.5,junk\r\n"},
        {"a short file marks nothing", "255,40\r\n", 0, "255,40\r\n"},
        {"a missing file marks nothing and creates nothing", nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder here;
        if (c.file != nullptr) here.put("Colore.txt", c.file);
        RecordingSink sink;
        Colore dialog(here.settings(), sink);
        // Lends the stack dialog to the fixture, because marked() searches through `window`.
        window = &dialog;
        EXPECT_EQ(marked(), c.marked);
        // For a missing file get() is expected to give the text "<absent>", which tells it from an
        // empty file.
        EXPECT_EQ(here.get("Colore.txt"), QByteArray(c.after != nullptr ? c.after : "<absent>"));
        EXPECT_TRUE(sink.messages.empty());
        // TearDown deletes what `window` still holds, and a dialog on the stack must not be
        // deleted that way.
        window = nullptr;
    }
}

TEST_F(ColoreTest, AnUnreadableFileIsToldAndMarksNothing) {
    // A directory under the file's name makes both reading and writing fail without relying on
    // file permissions.
    ASSERT_TRUE(folder.dir().mkdir("Colore.txt"));
    openWindow();
    EXPECT_EQ(marked(), 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "Colore della Orvenna");
    EXPECT_TRUE(messages.messages[0].text.startsWith("Impossibile leggere il file Colore.txt:"));
    // A click cannot replace the directory either, and says so.
    option(1).click();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(messages.messages[1].text.startsWith("Impossibile scrivere il file Colore.txt:"));
    EXPECT_TRUE(QFileInfo(folder.path("Colore.txt")).isDir());
}

TEST_F(ColoreTest, EachClickWritesItsShadeAndNumber) {
    const char* records[15] = {"255,0,0,1\r\n",      "255,0,100,2\r\n",    "255,40,0,3\r\n",
                               "255,40,100,4\r\n",   "255,80,0,5\r\n",     "255,80,100,6\r\n",
                               "255,130,0,7\r\n",    "255,130,100,8\r\n",  "255,160,0,9\r\n",
                               "255,160,100,10\r\n", "255,200,0,11\r\n",   "255,200,100,12\r\n",
                               "255,200,150,13\r\n", "255,200,180,14\r\n", "255,200,200,15\r\n"};
    openWindow();
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        option(n).click();
        EXPECT_EQ(marked(), n);
        EXPECT_EQ(folder.get("Colore.txt"), QByteArray(records[n - 1]));
    }
    // Clicking the marked option again writes it again.
    folder.put("Colore.txt", "0,0,0,15\r\n");
    // Option 15 is still marked from the loop, so this click changes no check state. Writing only
    // on a change of state would leave 0,0,0,15 in the file.
    option(15).click();
    EXPECT_EQ(folder.get("Colore.txt"), QByteArray(records[14]));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ColoreTest, Options5Then12ThenOkLeaveOption12) {
    openWindow();
    option(5).click();
    option(12).click();
    EXPECT_EQ(marked(), 12);
    auto* ok = window->findChild<QPushButton*>("Colore");
    ASSERT_NE(ok, nullptr);
    ok->click();
    // The closed window is deleted later, from the event queue; until that runs, `window` would
    // not be null.
    test::runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    // Each click has already written its record, so the file holds the last choice, not the first.
    EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,200,100,12\r\n"));
}

TEST_F(ColoreTest, EscClosesTheWindowWithoutWriting) {
    // This is option 10's own record, so loading leaves its bytes as they are and a later
    // difference could only come from Esc.
    folder.put("Colore.txt", "255,160,100,10\r\n");
    openWindow();
    ::tavrel::test::pressEscape(*window, &option(4));
    test::runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,160,100,10\r\n"));
}

TEST_F(ColoreTest, OpeningAgainRaisesTheOpenWindow) {
    folder.put("Colore.txt", "255,160,100,10\r\n");
    Colore* first = &openWindow();
    // The same address means the second opening reused the dialog instead of building another.
    EXPECT_EQ(&openWindow(), first);
    EXPECT_EQ(marked(), 10);
}

TEST(ColoreDefaults, TheFirstRunColourIsOption3) {
    // Comparing records covers the shade and the option number together.
    EXPECT_EQ(coloreRecord(defaultColore()), coloreRecord(coloreOpzione(3)));
    // 0 and 16 lie just outside the range 1 to 15. Both give number 0, which marks nothing when
    // loaded.
    EXPECT_EQ(coloreRecord(coloreOpzione(0)), QByteArray("0,0,0,0\r\n"));  // no such option
    EXPECT_EQ(coloreRecord(coloreOpzione(16)), QByteArray("0,0,0,0\r\n"));
}

}  // namespace
}  // namespace tavrel::settings
