// The satellite window's design, its colours and labels, its client image,
// and the photograph windows its frames open.

#include "satellite_window/frm_satelliti.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/light_palette.h"
#include "satellite_window/photograph_window.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/english_other.h"
#include "tests/support/escape_key.h"

namespace tavrel::satellites {
namespace {

/// Runs the deferred deletions of windows closed with WA_DeleteOnClose.
void processDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    processDeletions();
}

class SatelliteWindowTest : public ::testing::Test {
  protected:
    void TearDown() override { closeAllWindows(); }
};

struct ControlDesign {
    const char* name;
    QRect pixels;  ///< twips / 15
};

TEST_F(SatelliteWindowTest, DesignProperties) {
    auto* window = new frmSatelliti;
    EXPECT_EQ(window->objectName(), "frmSatelliti");
    EXPECT_EQ(window->windowTitle(), "Posizione dei satelliti :");
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    // Client area 9480 x 1725 twips, fixed; placed at 2940, 510.
    EXPECT_EQ(window->size(), QSize(632, 115));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->pos(), QPoint(196, 34));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(window->drawing().geometry(), QRect(0, 0, 632, 115));
    EXPECT_FALSE(window->drawing().hasBorder());

    const ControlDesign controls[] = {
        {"Frame1", QRect(8, 0, 25, 17)},        {"Frame2", QRect(32, 0, 49, 17)},
        {"Frame3", QRect(80, 0, 65, 17)},       {"Frame4", QRect(144, 0, 49, 17)},
        {"Visibilità", QRect(240, 0, 193, 17)}, {"Elevazione", QRect(528, 0, 105, 17)},
    };
    for (const ControlDesign& c : controls) {
        SCOPED_TRACE(c.name);
        auto* control = window->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.pixels);
    }
    for (const char* name : {"Visibilità", "Elevazione"}) {
        SCOPED_TRACE(name);
        auto* label = window->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    }
    EXPECT_EQ(window->drawing().backgroundColour(),
              QApplication::palette().color(QPalette::Button));
}

/// Pixels of `colour` (within a small distance, for antialiased text) in `area`.
struct ColourSpan {
    int count = 0;
    int right = -1;  ///< rightmost column holding one
};
ColourSpan spanOf(const QImage& image, const QRect& box, const QColor& colour) {
    ColourSpan span;
    const QRect area = box & image.rect();  // `Elevazione` overruns the client area by a pixel
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                    std::abs(p.blue() - colour.blue()) <
                60) {
                ++span.count;
                span.right = std::max(span.right, x);
            }
        }
    }
    return span;
}

/// The captions in each language: the frames' own and the labels' longest
/// texts as the planet view writes them.
class SatelliteCaptionsIn : public SatelliteWindowTest,
                            public ::testing::WithParamInterface<test::Language> {};

TEST_P(SatelliteCaptionsIn, CaptionsShowWholeInTheirBoxes) {
    const test::ShownLanguage language(GetParam());
    const bool italian = GetParam() == test::Language::Italian;
    frmSatelliti window;
    window.setSkyColour(QColor(0, 0, 128));
    window.setVisibilita(italian ? QStringLiteral("    Crepuscolo astronomico")
                                 : QStringLiteral("    Astronomical twilight"));
    window.setElevazione(italian ? QStringLiteral("Altezza = -12.3°")
                                 : QStringLiteral("Altitude = -12.3°"));
    const QImage image = window.clientImage();
    ASSERT_EQ(image.size(), QSize(632, 115));
    struct Caption {
        const char* control;
        QColor colour;
    };
    const Caption captions[] = {
        {"Frame1", QColor(255, 0, 0)},       {"Frame2", QColor(0, 128, 0)},
        {"Frame3", QColor(0, 0, 255)},       {"Frame4", QColor(192, 0, 192)},
        {"Visibilità", QColor(255, 255, 0)}, {"Elevazione", QColor(255, 255, 0)},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.control);
        const QRect box = window.findChild<QWidget*>(QString::fromUtf8(c.control))->geometry();
        const ColourSpan span = spanOf(image, box, c.colour);
        EXPECT_GT(span.count, 5);
        // A clipped caption would run into the box's last visible columns.
        EXPECT_LT(span.right, std::min(box.right(), image.width() - 1) - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SatelliteCaptionsIn, test::bothLanguages(),
                         test::languageTestName);

TEST_F(SatelliteWindowTest, SkyColourPaintsWindowAndLabelsAndClearsTheDrawing) {
    frmSatelliti window;
    window.drawing().setScale(0, 0, 270, 57);
    window.drawing().setFillColour(QColor(255, 0, 0));
    window.drawing().circle(135, 30, 5, QColor(255, 0, 0));
    const QPointF centre = window.drawing().toPixels(135, 30);
    ASSERT_EQ(window.drawing().picture().pixelColor(centre.toPoint()), QColor(255, 0, 0));

    window.setSkyColour(QColor(0, 0, 255));
    EXPECT_EQ(window.drawing().picture().pixelColor(centre.toPoint()), QColor(0, 0, 255));
    for (const char* name : {"Visibilità", "Elevazione"}) {
        auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 255)) << name;
    }
    // The same colour again, as every animation frame sets it: the drawing
    // is still cleared, the frames keep the button face.
    window.drawing().circle(135, 30, 5, QColor(255, 0, 0));
    window.setSkyColour(QColor(0, 0, 255));
    EXPECT_EQ(window.drawing().picture().pixelColor(centre.toPoint()), QColor(0, 0, 255));
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        auto* frame = window.findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(frame, nullptr) << name;
        // The ground beside the caption, above the etched box.
        EXPECT_EQ(frame->grab().toImage().pixelColor(1, 1),
                  QApplication::palette().color(QPalette::Button))
            << name;
    }

    // A palette given to the whole window (night vision, a light face on a
    // dark desktop) keeps the sky behind the labels; the drawing is kept.
    window.drawing().circle(135, 30, 5, QColor(255, 0, 0));
    window.setPalette(QPalette(QColor(60, 60, 60)));
    for (const char* name : {"Visibilità", "Elevazione"}) {
        auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 255)) << name;
    }
    EXPECT_EQ(window.drawing().picture().pixelColor(centre.toPoint()), QColor(255, 0, 0));
    window.setPalette(QPalette());

    window.setButtonFaceColour();
    EXPECT_EQ(window.drawing().backgroundColour(), QApplication::palette().color(QPalette::Button));

    window.setVisibilita(QStringLiteral("               Giorno"));
    window.setElevazione(QStringLiteral("Altezza = 3,5°"));
    EXPECT_EQ(window.visibilita(), "               Giorno");  // leading blanks kept
    EXPECT_EQ(window.elevazione(), "Altezza = 3,5°");
}

TEST_F(SatelliteWindowTest, OnADarkDesktopTheFaceAndTheCaptionsStayAsDesigned) {
    const test::DarkDesktop dark;
    frmSatelliti window;
    const QColor light = ui::lightPalette().color(QPalette::Button);
    EXPECT_EQ(window.palette().color(QPalette::Window), light);
    EXPECT_EQ(window.drawing().backgroundColour(), light);
    // Frame1's caption "Io" in red on the light face, where the frame is drawn.
    const QImage shown = window.grab().toImage();
    auto* frame = window.findChild<QWidget*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    bool red = false;
    for (int x = frame->x(); x < frame->x() + frame->width(); ++x) {
        for (int y = frame->y(); y < frame->y() + frame->height(); ++y) {
            const QColor c = shown.pixelColor(x, y);
            red = red || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() - 2), light);
}

TEST_F(SatelliteWindowTest, EscClosesAPhotograph) {
    EXPECT_TRUE(test::escapeCloses(*showPhotographWindow(2, nullptr)));
}

TEST_F(SatelliteWindowTest, ClosingDiscardsTheWindowAndTheNextOneHasTheDesign) {
    QPointer<frmSatelliti> held = new frmSatelliti;
    held->show();
    held->setWindowTitle(QStringLiteral("Posizione dei satelliti per il giorno 1/1/2000"));
    held->setSkyColour(QColor(0, 0, 128));
    held->setVisibilita(QStringLiteral("               Notte"));
    held->close();
    processDeletions();
    EXPECT_TRUE(held.isNull());

    held = new frmSatelliti;
    EXPECT_EQ(held->windowTitle(), "Posizione dei satelliti :");
    EXPECT_TRUE(held->visibilita().isEmpty());
    EXPECT_EQ(held->drawing().backgroundColour(), QApplication::palette().color(QPalette::Button));
    delete held.data();
}

struct PhotographDesign {
    void (frmSatelliti::*click)();
    const char* objectName;
    const char* title;
    QSize client;  ///< twips / 15
};

const PhotographDesign kPhotographs[] = {
    {&frmSatelliti::Frame1_Click, "frmIO", "Io", QSize(283, 248)},
    {&frmSatelliti::Frame2_Click, "frmEUROPA", "Europa", QSize(293, 285)},
    {&frmSatelliti::Frame3_Click, "frmGANIMEDE", "Ganimede", QSize(282, 253)},
    {&frmSatelliti::Frame4_Click, "frmCALLISTO", "Callisto", QSize(226, 289)},
};

PhotographWindow* openPhotograph(const char* objectName) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(objectName) && w->isVisible()) {
            return qobject_cast<PhotographWindow*>(w);
        }
    }
    return nullptr;
}

int countOpen(const char* objectName) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(objectName) && w->isVisible()) ++n;
    }
    return n;
}

TEST_F(SatelliteWindowTest, FrameClicksOpenEachPhotographOnce) {
    auto* window = new frmSatelliti;
    window->show();
    for (const PhotographDesign& p : kPhotographs) {
        SCOPED_TRACE(p.objectName);
        (window->*p.click)();
        PhotographWindow* photo = openPhotograph(p.objectName);
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->windowTitle(), QString::fromLatin1(p.title));
        EXPECT_EQ(photo->size(), p.client);
        EXPECT_EQ(photo->minimumSize(), photo->maximumSize());
        EXPECT_FALSE(photo->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(photo->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        auto* image = photo->findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pos(), QPoint(0, 0));
        ASSERT_FALSE(image->pixmap().isNull());
        // Natural size: it fills the client area or overruns it by a pixel or two.
        const QSize natural = image->pixmap().size();
        EXPECT_EQ(image->size(), natural);
        EXPECT_GE(natural.width(), p.client.width());
        EXPECT_LE(natural.width(), p.client.width() + 2);
        EXPECT_GE(natural.height(), p.client.height());
        EXPECT_LE(natural.height(), p.client.height() + 2);

        // A second click brings the same window forward instead of a new one.
        (window->*p.click)();
        EXPECT_EQ(openPhotograph(p.objectName), photo);
        EXPECT_EQ(countOpen(p.objectName), 1);
    }
}

TEST_F(SatelliteWindowTest, PhotographsOutliveTheSatelliteWindowAndReopenAfterClosing) {
    QPointer<frmSatelliti> window = new frmSatelliti;
    window->show();
    window->Frame2_Click();
    QPointer<PhotographWindow> europa = openPhotograph("frmEUROPA");
    ASSERT_FALSE(europa.isNull());

    window->close();
    processDeletions();
    ASSERT_TRUE(window.isNull());
    PhotographWindow* stillOpen = europa.data();
    ASSERT_NE(stillOpen, nullptr);
    EXPECT_TRUE(stillOpen->isVisible());

    // A new satellite window finds the open photograph.
    window = new frmSatelliti;
    window->show();
    window->Frame2_Click();
    EXPECT_EQ(openPhotograph("frmEUROPA"), europa.data());
    EXPECT_EQ(countOpen("frmEUROPA"), 1);

    // Closed, it is created again on the next click.
    stillOpen->close();
    processDeletions();
    EXPECT_TRUE(europa.isNull());
    window->Frame2_Click();
    EXPECT_EQ(countOpen("frmEUROPA"), 1);
}

TEST_F(SatelliteWindowTest, AMouseClickOnAFrameOpensItsPhotograph) {
    auto* window = new frmSatelliti;
    window->show();
    QWidget* frame = window->findChild<QWidget*>(QStringLiteral("Frame3"));
    ASSERT_NE(frame, nullptr);
    const QPointF inside(10, 8);
    QMouseEvent press(QEvent::MouseButtonPress, inside, frame->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, frame->mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    QApplication::sendEvent(frame, &release);
    EXPECT_NE(openPhotograph("frmGANIMEDE"), nullptr);
    EXPECT_EQ(openPhotograph("frmIO"), nullptr);
}

}  // namespace
}  // namespace tavrel::satellites
