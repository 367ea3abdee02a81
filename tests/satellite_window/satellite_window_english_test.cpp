// The satellite window and its photographs under English: the title with
// its date, time and eclipse note, the frames' names, and no Italian text
// left anywhere the window shows one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QString>

#include "satellite_window/frm_satelliti.h"
#include "satellite_window/photograph_window.h"
#include "satellite_window/satellite_diagram.h"
#include "tests/support/english_other.h"
#include "texts/number_texts.h"

namespace tavrel::satellites {
namespace {

// Draws the satellite diagram for fixed Universal Time instants and compares the window's title,
// then gathers the texts of the window and its photograph windows and scans them for Italian. at()
// turns a date and time into the request that drawSatelliteDiagram() applies to the window. The
// fixture holds English for the length of a test and closes the top-level windows at its end.
DiagramRequest at(double giorno, double mese, double anno, double ore, double minuti) {
    instant::Instant instant;
    instant.boxes = {giorno, mese, anno, ore, minuti};
    instant.fuso = -1;  // Universal Time
    return diagramRequest(instant, '.');
}

class SatelliteWindowInEnglish : public ::testing::Test {
  protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // With a null receiver this carries out the deferred deletions pending on any object, so a
        // window that deletes itself on closing is gone before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const test::ShownLanguage english{test::Language::English};
};

TEST_F(SatelliteWindowInEnglish, TheTitleSaysTheDateTimeAndEclipseInEnglish) {
    struct Case {
        const char* name;
        DiagramRequest request;
        const char* title;
    };
    // The instants of the eclipse notes the Italian tests find with the
    // theory itself.
    const Case cases[] = {
        {"no eclipse", at(7, 3, 2003, 21, 5), "Positions of the satellites on 7/3/2003 at 21:05"},
        {"Ganymede eclipsed", at(5, 1, 2003, 13, 21),
         "Positions of the satellites on 5/1/2003 at 13:21        - Eclipse of Ganymede -"},
        {"Callisto eclipsed", at(9, 1, 2003, 9, 9),
         "Positions of the satellites on 9/1/2003 at 9:09        - Eclipse of Callisto -"},
    };
    frmSatelliti window;
    EXPECT_EQ(window.windowTitle(), "Positions of the satellites:");
    // The same window is drawn again for each case, so a title must replace the previous one
    // whole, eclipse note included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawSatelliteDiagram(window, c.request);
        EXPECT_EQ(window.windowTitle(), c.title);
    }
}

TEST_F(SatelliteWindowInEnglish, NoTextOfTheWindowOrItsPhotographsIsItalian) {
    auto* window = new frmSatelliti;
    window->show();
    drawSatelliteDiagram(*window, at(5, 1, 2003, 13, 21));
    std::vector<QString> shown = test::visibleTexts(*window);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Frame3"))->accessibleName(), "Ganymede");
    for (int i = 0; i < kSatelliteCount; ++i) {
        // The photographs are opened after visibleTexts() has run, so their titles are added to
        // the list by hand.
        const PhotographWindow* photograph = showPhotographWindow(i, window);
        shown.push_back(photograph->windowTitle());
    }
    // Photographs count from 0 and frames from 1: index 2 and Frame3 are both Ganymede.
    EXPECT_EQ(showPhotographWindow(2, window)->windowTitle(), "Ganymede");
    test::expectNoUntranslatedItalian(shown);
}

}  // namespace
}  // namespace tavrel::satellites
