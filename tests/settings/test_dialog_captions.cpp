// Every caption of the two dialogs shows whole in its control, with the
// dialogs' own font, in each language the program speaks.

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStyleFactory>
#include <iterator>

#include "runtime_surface/light_palette.h"
#include "settings/colore.h"
#include "settings/coordinate.h"
#include "tests/settings/gui_test_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/captions.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/english_other.h"

namespace tavrel::settings {
namespace {

// Fixture for both dialogs. The folder, sink and question are members, so they outlive the
// dialogs, which each test builds as locals around pointers or references to them.
class DialogCaptions : public ::testing::Test {
  protected:
    void SetUp() override {
        test::guiApplication();
        // setStyle takes ownership of the new style, so nothing here deletes it. Fusion comes with
        // Qt itself, so the frames and margins around the captions do not follow the native style
        // of the machine that runs the test.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    const test::TempFolder folder;
    test::RecordingSink sink;
    ::tavrel::test::ScriptedQuestion question;
};

class DialogCaptionsIn : public DialogCaptions,
                         public ::testing::WithParamInterface<::tavrel::test::Language> {};

TEST_P(DialogCaptionsIn, EveryCaptionFitsItsControl) {
    // Declared before the dialogs and outside their blocks, so the language is in place when they
    // build their captions and stays until both are gone.
    const ::tavrel::test::ShownLanguage language(GetParam());
    // The widest site in words, as each language writes it.
    const char* widestSite = GetParam() == ::tavrel::test::Language::Italian
                                 ? "179° 59' O, 89° 59' S"
                                 : "179° 59' W, 89° 59' S";
    {
        SCOPED_TRACE("Coordinate");
        Coordinate coordinate(folder.settings(), {&sink, &question});
        // The widest site in words.
        const char* widest[] = {"Text2", "-179", "Text3", "-59", "Text4", "-89", "Text5", "-59"};
        // The array holds pairs of box name and value, hence the step of 2: eight entries give
        // four passes. Degrees and minutes both carry the minus, so -179 with -59 reads 179° 59'
        // W, and -89 with -59 reads 89° 59' S.
        for (std::size_t i = 0; i < std::size(widest); i += 2) {
            coordinate.findChild<QLineEdit*>(QString::fromLatin1(widest[i]))
                ->setText(QString::fromLatin1(widest[i + 1]));
        }
        // An assertion that ends the test, because the fit of Sito means nothing unless it holds
        // its longest text: with a shorter site the check below could pass while a wider one is
        // cut.
        ASSERT_EQ(coordinate.findChild<QLabel*>(QStringLiteral("Sito"))->text(), widestSite);
        ::tavrel::test::expectCaptionsFit(
            coordinate,
            {"Label1", "Label2",  "Label3", "Label4",  "Label5",  "Label6",  "Label7",  "Label8",
             "Label9", "Label10", "Sito",   "Text1",   "Text2",   "Text3",   "Text4",   "Text5",
             "Text6",  "OK",      "Salva",  "Label11", "Label12", "Label13", "Aggiorna"});
    }
    {
        SCOPED_TRACE("Colore");
        const Colore colore(folder.settings(), sink);
        ::tavrel::test::expectCaptionsFit(
            colore, {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
                     "Option8", "Option9", "Option10", "Option11", "Option12", "Option13",
                     "Option14", "Option15", "Colore"});
    }
}

// Runs the parameterised test once for each language, so a caption that fits in one and is cut in
// the other fails under its own test name.
INSTANTIATE_TEST_SUITE_P(Languages, DialogCaptionsIn, ::tavrel::test::bothLanguages(),
                         ::tavrel::test::languageTestName);

// Checks the palette the window holds and also the pixels it paints, since a style could draw a
// face that differs from the palette.
TEST_F(DialogCaptions, OnADarkDesktopTheCaptionsKeepTheirColoursOnALightFace) {
    // Set before the dialogs are built and left in force until the inner block has destroyed them.
    const ::tavrel::test::DarkDesktop dark;
    {
        Coordinate coordinate(folder.settings(), {&sink, &question});
        Colore colore(folder.settings(), sink);
        // The casts give both pointers one type; without them the braced list could not be deduced
        // for the loop.
        for (QWidget* window :
             {static_cast<QWidget*>(&coordinate), static_cast<QWidget*>(&colore)}) {
            SCOPED_TRACE(window->objectName().toStdString());
            EXPECT_EQ(window->palette().color(QPalette::Window),
                      ui::lightPalette().color(QPalette::Window));
            // The face as drawn, at the bottom right corner where no control is.
            const QImage face = window->grab().toImage();
            // The last pixel lies at width - 1 and height - 1, so this one is a step in from the
            // corner: (198, 98) in a 200 by 100 image. The sizes come from the image itself, so
            // the point stays inside it on a scaled screen too.
            EXPECT_EQ(QColor(face.pixel(face.width() - 2, face.height() - 2)),
                      ui::lightPalette().color(QPalette::Window));
        }
        const auto* label1 = coordinate.findChild<QLabel*>(QStringLiteral("Label1"));
        // The label's own red must survive while its background follows the light palette, so the
        // two roles are checked apart.
        EXPECT_EQ(label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(label1->palette().color(QPalette::Window),
                  ui::lightPalette().color(QPalette::Window));
    }
}

TEST_F(DialogCaptions, LabelsUseTheDialogFontOfPixelSizeEleven) {
    const Coordinate coordinate(folder.settings(), {&sink, &question});
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9", "Label10"}) {
        SCOPED_TRACE(name);
        const QLabel* label = coordinate.findChild<const QLabel*>(QString::fromLatin1(name));
        // Stops at a missing label before the next line dereferences it.
        ASSERT_NE(label, nullptr);
        // QFontInfo tells the size of the font really matched on this machine, where the label's
        // QFont would only repeat the size asked for.
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 11);
    }
}

}  // namespace
}  // namespace tavrel::settings
