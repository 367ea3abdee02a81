// Every caption of the two dialogs shows whole in its control, with the
// dialogs' own font.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QString>
#include <QStyleFactory>

#include "settings/colore.h"
#include "settings/coordinate.h"
#include "tests/settings/gui_test_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/captions.h"

namespace tavrel::settings {
namespace {

class DialogCaptions : public ::testing::Test {
  protected:
    void SetUp() override {
        test::guiApplication();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    const test::TempFolder folder;
    test::RecordingSink sink;
};

TEST_F(DialogCaptions, EveryCaptionFitsItsControl) {
    {
        SCOPED_TRACE("Coordinate");
        const Coordinate coordinate(folder.settings(), sink);
        ::tavrel::test::expectCaptionsFit(
            coordinate, {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                         "Label8", "Label9", "Label10", "Text1", "Text2", "Text3", "Text4", "Text5",
                         "Text6", "OK", "Salva"});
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

TEST_F(DialogCaptions, LabelsUseTheDialogFontOfPixelSizeEleven) {
    const Coordinate coordinate(folder.settings(), sink);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9", "Label10"}) {
        SCOPED_TRACE(name);
        const QLabel* label = coordinate.findChild<const QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 11);
    }
}

}  // namespace
}  // namespace tavrel::settings
