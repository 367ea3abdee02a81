// The drawing surface turned as the telescope shows the planet: the drawing
// shown turned whole, texts upright where they show, the letters of the
// edges; the upright view unchanged.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/view_orientation.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A white surface of 100 x 60 pixels, no border, one user unit a pixel.
std::unique_ptr<DrawingSurface> plainSurface() {
    test::application();
    auto s = std::make_unique<DrawingSurface>();
    s->resize(100, 60);
    s->setBorder(false);
    s->setBackgroundColour(kWhite);
    s->setScale(0.0F, 0.0F, 100.0F, 60.0F);
    return s;
}

// The same with a red disc around user point (30.5, 20.5) and a blue one
// around (80.5, 45.5), each 3 pixels across.
std::unique_ptr<DrawingSurface> twoDiscs() {
    auto s = plainSurface();
    s->setFillColour(kRed);
    s->circle(30.5, 20.5, 1.5, kRed);
    s->setFillColour(kBlue);
    s->circle(80.5, 45.5, 1.5, kBlue);
    return s;
}

// Largest per-channel difference between two images of the same size, over
// the rectangle `within`.
int largestDifference(const QImage& a, const QImage& b, const QRect& within) {
    int largest = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return largest;
}

TEST(ViewOrientation, EachOrientationShowsAPointWhereTheTelescopeShowsIt) {
    // Pixel (30, 20) of the drawing: turned by 180 degrees it shows at
    // (99 - 30, 59 - 20); mirrored left to right at (99 - 30, 20).
    const struct {
        ViewOrientation orientation;
        QPoint red, blue;
    } rows[] = {
        {ViewOrientation::Diritta, {30, 20}, {80, 45}},
        {ViewOrientation::Capovolta, {69, 39}, {19, 14}},
        {ViewOrientation::Speculare, {69, 20}, {19, 45}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.orientation));
        auto s = twoDiscs();
        s->setOrientation(row.orientation);
        const QImage shown = s->picture();
        EXPECT_EQ(shown.pixelColor(row.red), kRed);
        EXPECT_EQ(shown.pixelColor(row.blue), kBlue);
        if (row.orientation != ViewOrientation::Diritta) {
            EXPECT_EQ(shown.pixelColor(30, 20), kWhite);
            EXPECT_EQ(shown.pixelColor(80, 45), kWhite);
        }
    }
}

TEST(ViewOrientation, TheUprightViewIsTheDrawingAndATurnedOneIsItTurnedWhole) {
    auto s = twoDiscs();
    const QImage drawn = s->picture();
    // Turning the view and back gives every pixel as drawn.
    s->setOrientation(ViewOrientation::Speculare);
    s->setOrientation(ViewOrientation::Diritta);
    EXPECT_EQ(s->picture(), drawn);
    // Turned, apart from the letters of the edges, every pixel of the view is
    // the drawing's pixel turned.
    for (const ViewOrientation o : {ViewOrientation::Capovolta, ViewOrientation::Speculare}) {
        SCOPED_TRACE(static_cast<int>(o));
        s->setOrientation(o);
        QImage shown = s->picture();
        QImage expected = drawn.mirrored(true, o == ViewOrientation::Capovolta);
        QPainter blank(&expected);
        QPainter blankShown(&shown);
        for (const Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge}) {
            const QRect box = edgeMarkBox('N', edge, shown.size(), s->textFont());
            const QRect wide = box.adjusted(-4, 0, 4, 0);  // room for the widest letter
            blank.fillRect(wide, Qt::black);
            blankShown.fillRect(wide, Qt::black);
        }
        blank.end();
        blankShown.end();
        EXPECT_EQ(shown, expected);
    }
}

TEST(ViewOrientation, TheLettersOfTheEdgesReadUpright) {
    // Each letter is the letter itself, drawn upright on its black box, not
    // its mirror image.
    const struct {
        ViewOrientation orientation;
        char top, bottom, left, right;
    } rows[] = {
        {ViewOrientation::Capovolta, 'S', 'N', 'O', 'E'},
        {ViewOrientation::Speculare, 'N', 'S', 'O', 'E'},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.orientation));
        auto s = twoDiscs();
        s->setOrientation(row.orientation);
        const QImage shown = s->picture();
        const struct {
            char letter;
            Qt::Edge edge;
        } marks[] = {{row.top, Qt::TopEdge},
                     {row.bottom, Qt::BottomEdge},
                     {row.left, Qt::LeftEdge},
                     {row.right, Qt::RightEdge}};
        for (const auto& mark : marks) {
            SCOPED_TRACE(mark.letter);
            const QRect box = edgeMarkBox(mark.letter, mark.edge, shown.size(), s->textFont());
            QImage letter(box.size(), QImage::Format_RGB32);
            letter.fill(Qt::black);
            QPainter p(&letter);
            QFont bold = s->textFont();
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(QColor(224, 224, 224));
            p.drawText(letter.rect(), Qt::AlignCenter, QString(QLatin1Char(mark.letter)));
            p.end();
            const QImage seen = shown.copy(box);
            EXPECT_EQ(seen, letter);
            if (mark.letter != 'O') {
                EXPECT_NE(seen, letter.mirrored(true, false));
            }
        }
        // Above in the middle, at the side a quarter of the way down.
        const QRect top = edgeMarkBox(row.top, Qt::TopEdge, shown.size(), s->textFont());
        EXPECT_EQ(top.top(), 0);
        EXPECT_NEAR(top.center().x(), 49.5, 1.0);
        const QRect right = edgeMarkBox(row.right, Qt::RightEdge, shown.size(), s->textFont());
        EXPECT_EQ(right.right(), 99);
        EXPECT_NEAR(right.center().y(), 15, 1.0);
    }
}

TEST(ViewOrientation, TheUprightViewHasNoLetters) {
    // The upright view is the drawing alone: a plain white surface stays
    // white.
    auto s = plainSurface();
    QImage white(100, 60, QImage::Format_RGB32);
    white.fill(kWhite);
    EXPECT_EQ(s->picture(), white);
    s->setOrientation(ViewOrientation::Capovolta);
    EXPECT_NE(s->picture(), white);
}

TEST(ViewOrientation, TextsPrintedInATurnedViewReadUprightWhereTheyShow) {
    // "+70" printed at pixel (10, 8) of the drawing: in the upright view its
    // box starts there; turned, the same box shows at the turned place with
    // the same pixels, not turned with the picture.
    const QString text = QStringLiteral("+70");
    auto upright = plainSurface();
    upright->setTextColour(QColor(0, 0, 0));
    upright->point(10, 8, kWhite);  // the text position
    upright->printText(text);
    const QImage uprightShown = upright->picture();
    for (const ViewOrientation o : {ViewOrientation::Capovolta, ViewOrientation::Speculare}) {
        SCOPED_TRACE(static_cast<int>(o));
        auto turned = plainSurface();
        turned->setOrientation(o);
        turned->setTextColour(QColor(0, 0, 0));
        turned->point(10, 8, kWhite);
        turned->printText(text);
        const QImage shown = turned->picture();
        // The text's box, whole pixels, in each view; where it shows turned,
        // within a pixel of the turned box.
        const QFontMetricsF metrics(turned->textFont());
        const QRect box =
            QRectF(10, 8, metrics.horizontalAdvance(text), metrics.height()).toAlignedRect();
        const QImage written = uprightShown.copy(box);
        const QRect turnedBox = orientedRect(QRectF(box), shown.size(), o).toRect();
        int best = 255;
        int mirroredBest = 255;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QImage seen = shown.copy(turnedBox.translated(dx, dy));
                const QRect all(QPoint(0, 0), box.size());
                best = std::min(best, largestDifference(seen, written, all));
                mirroredBest = std::min(
                    mirroredBest, largestDifference(seen, written.mirrored(true, false), all));
            }
        }
        EXPECT_LE(best, 2);
        EXPECT_GT(mirroredBest, 100);
    }
}

}  // namespace
}  // namespace tavrel::ui
