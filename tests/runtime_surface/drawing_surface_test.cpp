// Pixel tests of the retained drawing surface, read back through picture().

#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include "runtime_surface/drawing_surface.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);

// Largest per-channel difference between two colours.
int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// True when `pixel` is nearer to `colour` than to either of the two others:
// an antialiased edge pixel counts as what covers most of it.
bool mostly(const QColor& pixel, const QColor& colour, const QColor& other1, const QColor& other2) {
    const int d = distance(pixel, colour);
    return d < distance(pixel, other1) && d < distance(pixel, other2);
}

// The smallest rectangle holding every pixel that differs from `background`
// by more than half the channel range (antialiased fringes left out).
QRect inkBounds(const QImage& image, const QColor& background) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (distance(at(image, x, y), background) > 128) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A white surface of w x h pixels, no border, one user unit a pixel.
std::unique_ptr<DrawingSurface> pixelSurface(int w, int h) {
    test::application();
    auto s = std::make_unique<DrawingSurface>();
    s->resize(w, h);
    s->setBorder(false);
    s->setBackgroundColour(kWhite);
    s->setScale(0.0F, 0.0F, static_cast<float>(w), static_cast<float>(h));
    return s;
}

// The frame of the planet view: 225 x 209 pixels with the border, the inner
// 221 x 205 pixels spanned by (0,0)-(275,255).
std::unique_ptr<DrawingSurface> planetFrame() {
    test::application();
    auto s = std::make_unique<DrawingSurface>();
    s->resize(225, 209);
    s->setBorder(true);
    s->setBackgroundColour(kWhite);
    s->setScale(0.0F, 0.0F, 275.0F, 255.0F);
    return s;
}

// --- circles, ellipses and arcs ---------------------------------------------

TEST(DrawingSurfaceCircle, FillsTheInsideAndOutlinesTheRimAndMovesThePosition) {
    auto s = pixelSurface(201, 201);
    s->setFillColour(kRed);
    // Centre on a pixel centre and a whole radius: the rim runs through the
    // centres of pixels (140, 100) and (100, 60).
    s->circle(100.5, 100.5, 40.0, kBlue);
    const QImage p = s->picture();
    EXPECT_EQ(at(p, 100, 100), kRed);
    EXPECT_EQ(at(p, 137, 100), kRed);
    EXPECT_TRUE(mostly(at(p, 140, 100), kBlue, kRed, kWhite));
    EXPECT_TRUE(mostly(at(p, 100, 60), kBlue, kRed, kWhite));
    EXPECT_TRUE(mostly(at(p, 61, 100), kBlue, kRed, kWhite) ||
                mostly(at(p, 60, 100), kBlue, kRed, kWhite));
    EXPECT_EQ(at(p, 142, 100), kWhite);
    EXPECT_EQ(at(p, 100, 58), kWhite);
    EXPECT_DOUBLE_EQ(s->currentX(), 100.5);
    EXPECT_DOUBLE_EQ(s->currentY(), 100.5);
}

// Semi-axes on the screen for a radius of 50 horizontal units on a scale of
// 2 pixels a unit across and 0.5 down: the radius is 100 pixels.
struct AspectCase {
    const char* name;
    double aspect;
    double horizontalPixels;  // expected semi-axes
    double verticalPixels;
};

TEST(DrawingSurfaceCircle, AspectRuleOnANonSquareScale) {
    const AspectCase cases[] = {
        {"aspect below 1: r across, asp*r down", 0.5, 100.0, 50.0},
        {"aspect above 1: r down, r/asp across", 2.0, 50.0, 100.0},
        {"aspect 1: round on the screen", 1.0, 100.0, 100.0},
        {"negative aspect counts by its size", -0.5, 100.0, 50.0},
    };
    for (const AspectCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = pixelSurface(260, 260);
        s->setScale(0.0F, 0.0F, 130.0F, 520.0F);  // 2 px a unit across, 0.5 down
        s->setFillColour(kBlue);
        s->circle(65.0, 260.0, 50.0, kBlue, c.aspect);
        const QRect ink = inkBounds(s->picture(), kWhite);
        // Extent of a 1-pixel outline centred on the ellipse: 2 semi-axes + 1.
        EXPECT_NEAR(ink.width(), 2.0 * c.horizontalPixels + 1.0, 2.0);
        EXPECT_NEAR(ink.height(), 2.0 * c.verticalPixels + 1.0, 2.0);
        EXPECT_NEAR(ink.center().x() + 0.5, 130.0, 1.0);
        EXPECT_NEAR(ink.center().y() + 0.5, 130.0, 1.0);
    }
}

TEST(DrawingSurfaceArc, OpenArcIsNotFilledAndLeavesItsGapJustBelowThePositiveXAxis) {
    auto s = pixelSurface(701, 701);
    s->setFillColour(kRed);
    // Rim through pixel centres on column 650; 2 pi - 6.27 radians of 300
    // pixels leave a gap of about 4 pixels, from the axis downwards.
    s->arc(350.5, 350.5, 300.0, kBlue, 0.0, 6.27);
    const QImage p = s->picture();
    EXPECT_EQ(at(p, 350, 350), kWhite) << "an open arc is never filled";
    const auto onArc = [&p](int x, int y) { return mostly(at(p, x, y), kBlue, kRed, kWhite); };
    EXPECT_TRUE(onArc(650, 347)) << "the arc starts on the axis going up";
    EXPECT_EQ(at(p, 650, 352), kWhite) << "the gap lies just below the axis";
    EXPECT_TRUE(onArc(650, 358)) << "the arc ends below the gap";
    EXPECT_TRUE(onArc(50, 350)) << "the arc runs all the way round";
    EXPECT_TRUE(onArc(350, 50));
    EXPECT_DOUBLE_EQ(s->currentX(), 350.5);
}

TEST(DrawingSurfaceArc, LimbArcOfThePlanetFrameIsAnEllipseWithTheGivenAspect) {
    auto s = planetFrame();
    s->arc(134.0, 129.0, 126.0, kBlue, 0.0, 6.27, 0.935);
    const QRect ink = inkBounds(s->picture(), kWhite);
    const double across = 126.0 * 221.0 / 275.0;  // semi-axes in pixels
    EXPECT_NEAR(ink.width(), 2.0 * across + 1.0, 2.0);
    EXPECT_NEAR(ink.height(), 2.0 * 0.935 * across + 1.0, 2.0);
}

// --- lines and points -------------------------------------------------------

struct LineWidthCase {
    const char* name;
    int width;
    double y;  // pixel coordinate of the horizontal line
    int firstRow;
    int lastRow;
};

TEST(DrawingSurfaceLine, PenWidthSetsTheRowsAHorizontalLineCovers) {
    const LineWidthCase cases[] = {
        {"width 1 on a pixel edge", 1, 10.0, 10, 10},
        {"width 1 inside a pixel", 1, 10.7, 10, 10},
        {"width 2 before a pixel's middle", 2, 10.3, 9, 10},
        {"width 2 after a pixel's middle", 2, 10.7, 10, 11},
        {"width 11", 11, 20.0, 15, 25},
        {"width 16 on the top edge: half of it is seen", 16, 0.0, 0, 7},
    };
    for (const LineWidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = pixelSurface(40, 40);
        s->setPenWidth(c.width);
        s->line(5.2, c.y, 15.6, c.y, kRed);
        const QRect ink = inkBounds(s->picture(), kWhite);
        EXPECT_EQ(ink.top(), c.firstRow);
        EXPECT_EQ(ink.bottom(), c.lastRow);
        // Flat ends: the columns whose centres lie between the end points.
        EXPECT_EQ(ink.left(), 5);
        EXPECT_EQ(ink.right(), 15);
        EXPECT_DOUBLE_EQ(s->currentX(), 15.6);
        EXPECT_DOUBLE_EQ(s->currentY(), c.y);
    }
}

TEST(DrawingSurfaceLine, SlopedVerticalAndPointsCoverTheirPixelsOnly) {
    auto s = pixelSurface(60, 60);
    s->line(30.4, 50.0, 30.4, 10.0, kBlue);  // vertical, width 1, drawn upwards
    s->setPenWidth(3);
    s->line(5.0, 5.0, 25.0, 25.0, kRed);  // sloped, 3 pixels wide
    s->setPenWidth(1);
    s->point(50.9, 50.1, kGreen);
    const QImage p = s->picture();
    EXPECT_EQ(at(p, 30, 30), kBlue);
    EXPECT_EQ(at(p, 29, 30), kWhite);
    EXPECT_EQ(at(p, 31, 30), kWhite);
    EXPECT_EQ(at(p, 30, 9), kWhite);
    EXPECT_LE(distance(at(p, 15, 15), kRed), 16) << "on the sloped line";
    EXPECT_EQ(at(p, 18, 12), kWhite) << "2.1 pixels off the sloped line's axis";
    EXPECT_EQ(at(p, 3, 3), kWhite) << "flat end, nothing before the start";
    EXPECT_EQ(at(p, 50, 50), kGreen);
    EXPECT_EQ(inkBounds(p, kWhite).bottom(), 50) << "the point is one pixel";
    EXPECT_DOUBLE_EQ(s->currentX(), 50.9);
    EXPECT_DOUBLE_EQ(s->currentY(), 50.1);
}

TEST(DrawingSurfaceLine, NonFiniteAndFarAwayCoordinatesDrawNothingAndNeverFail) {
    auto s = pixelSurface(30, 30);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s->line(0.0, nan, 10.0, 10.0, kRed);
    s->circle(inf, 10.0, 5.0, kRed);
    s->circle(10.0, 10.0, 1.0e300, kRed, 0.5);
    s->arc(10.0, 10.0, 5.0, kRed, nan, 1.0);
    s->line(-1.0e300, -1.0e300, 1.0e300, 5.0e299, kRed);  // sloped, clipped away
    s->point(1.0e300, 0.0, kRed);
    EXPECT_TRUE(inkBounds(s->picture(), kWhite).isEmpty());
    // A huge horizontal line is clipped to the picture, not skipped.
    s->line(-1.0e300, 20.0, 1.0e300, 20.0, kBlue);
    EXPECT_EQ(at(s->picture(), 0, 20), kBlue);
    EXPECT_EQ(at(s->picture(), 29, 20), kBlue);
    // A scale of zero width is refused; the previous one stays.
    s->setScale(5.0F, 0.0F, 5.0F, 10.0F);
    EXPECT_FLOAT_EQ(s->scale().right, 30.0F);
}

// --- clearing, background and border ---------------------------------------

TEST(DrawingSurfaceClear, KeepsTheBackgroundPictureAndResetsThePosition) {
    auto s = pixelSurface(40, 30);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(kGreen);
    picture.setPixelColor(3, 4, kBlue);
    s->setBackgroundPicture(picture);
    s->setPenWidth(16);
    s->line(0.0, 5.0, 40.0, 5.0, kRed);
    s->point(30.0, 25.0, kRed);
    s->clear();
    const QImage p = s->picture();
    EXPECT_EQ(at(p, 0, 0), kGreen);
    EXPECT_EQ(at(p, 3, 4), kBlue);
    EXPECT_EQ(at(p, 19, 9), kGreen);
    EXPECT_EQ(at(p, 25, 5), kWhite) << "beyond the picture: the background colour";
    EXPECT_EQ(at(p, 30, 25), kWhite);
    EXPECT_EQ(s->currentX(), 0.0);
    EXPECT_EQ(s->currentY(), 0.0);
}

TEST(DrawingSurfaceClear, SettingTheBackgroundColourClearsTheDrawing) {
    auto s = pixelSurface(20, 20);
    s->setFillColour(kRed);
    s->circle(10.0, 10.0, 5.0, kBlue);
    s->setBackgroundColour(kGreen);
    const QImage p = s->picture();
    EXPECT_TRUE(inkBounds(p, kGreen).isEmpty()) << "nothing but the new colour";
    EXPECT_EQ(at(p, 10, 10), kGreen);
    EXPECT_EQ(s->currentX(), 0.0);
    EXPECT_EQ(s->currentY(), 0.0);
}

TEST(DrawingSurfaceBorder, TheScaleSpansTheInnerAreaWithOrWithoutTheBorder) {
    auto s = planetFrame();
    EXPECT_EQ(s->innerSize(), QSize(221, 205));
    EXPECT_EQ(s->toPixels(275.0, 255.0), QPointF(221.0, 205.0));
    EXPECT_NEAR(s->toPixels(134.0, 129.0).x(), 107.69, 0.01);
    s->point(10.0, 10.0, kRed);  // pixel (8, 8) of the inner area
    const QPoint dot = s->toPixels(10.0, 10.0).toPoint();

    // On screen the inner area starts inside the 2-pixel frame.
    const QImage shown = s->grab().toImage();
    EXPECT_NE(shown.pixelColor(0, 0), kWhite) << "the sunken frame";
    EXPECT_EQ(shown.pixelColor(dot.x() + 2, dot.y() + 2), kRed);

    s->setBorder(false);
    EXPECT_EQ(s->innerSize(), QSize(225, 209));
    EXPECT_EQ(s->toPixels(275.0, 255.0), QPointF(225.0, 209.0));
    EXPECT_NEAR(s->toPixels(134.0, 129.0).x(), 134.0 * 225.0 / 275.0, 1e-9);
    const QImage p = s->picture();
    EXPECT_EQ(p.size(), QSize(225, 209));
    EXPECT_EQ(at(p, dot.x(), dot.y()), kRed) << "the drawing keeps its place";
    EXPECT_EQ(s->grab().toImage().pixelColor(0, 0), kWhite) << "no frame any more";
}

// --- printing text ----------------------------------------------------------

// Columns holding text ink in rows [top, top + height).
QRect textInk(const QImage& image, int top, int height) {
    return inkBounds(image.copy(0, top, image.width(), height), kWhite).translated(0, top);
}

bool hasColour(const QImage& image, const QRect& rows, const QColor& colour) {
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (distance(at(image, x, y), colour) <= 48) return true;
        }
    }
    return false;
}

TEST(DrawingSurfacePrint, NumbersTakeABlankUnlessNegativeAndEachPrintEndsTheLine) {
    auto s = planetFrame();
    s->setTextColour(kBlue);
    const QFontMetricsF fm(s->textFont());
    const double unitsPerLine = fm.height() * 255.0 / 205.0;

    s->point(40.0, 30.0, kWhite);  // the grid's way of placing the text
    s->printNumber(70.0, ',');
    EXPECT_DOUBLE_EQ(s->currentX(), 0.0);
    EXPECT_NEAR(s->currentY(), 30.0 + unitsPerLine, 1e-4);

    s->point(40.0, 90.0, kWhite);
    s->printNumber(-70.0, ',');
    s->printNumber(0.5, ',');  // from the left edge, one line below
    s->printText(QStringLiteral("Io"), true);
    EXPECT_NEAR(s->currentY(), 90.0 + 3.0 * unitsPerLine, 1e-4);

    const QImage p = s->picture();
    const double left = s->toPixels(40.0, 0.0).x();
    const int lineRows = static_cast<int>(fm.height());
    const QRect positive = textInk(p, static_cast<int>(s->toPixels(0.0, 30.0).y()), lineRows);
    const QRect negative = textInk(p, static_cast<int>(s->toPixels(0.0, 90.0).y()), lineRows);
    const int secondRow = static_cast<int>(s->toPixels(0.0, 90.0 + unitsPerLine).y());
    const QRect half = textInk(p, secondRow, lineRows);
    const QRect indented = textInk(p, secondRow + lineRows, lineRows);
    ASSERT_FALSE(positive.isEmpty());
    ASSERT_FALSE(negative.isEmpty());
    EXPECT_TRUE(hasColour(p, positive, kBlue)) << "in the text colour";
    const double blank = fm.horizontalAdvance(QLatin1Char(' '));
    EXPECT_GE(positive.left() - left, blank - 1.0) << "a blank before a positive number";
    EXPECT_LT(negative.left() - left, blank - 1.0) << "the minus sign takes the blank's place";
    EXPECT_LT(half.left(), blank + 2.0) << "the next line starts at the left edge";
    EXPECT_GE(half.width(), fm.horizontalAdvance(QStringLiteral("0,5")) - 3.0);
    EXPECT_GE(indented.left(), 2.0 * fm.averageCharWidth() - 1.0) << "two columns of indent";
}

}  // namespace
}  // namespace tavrel::ui
