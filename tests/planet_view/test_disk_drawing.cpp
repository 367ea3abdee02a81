// Pixel tests of the planet view's drawing: the sky around the disk, the
// latitude grid, the spot's ellipse and its strip mark, the satellites and
// their shadows. The planet view is a surface of the picture box's size
// (225 x 209 pixels, with its border) scaled (0,0)-(275,255) over a plain
// background picture; the strip is the satellite window's client area
// (632 x 115 pixels) scaled (0,0)-(270,57).

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>

#include "ephemeris/central_meridian.h"
#include "ephemeris/satellites.h"
#include "planet_view/disk_drawing.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/night_vision.h"
#include "tests/support/night_contrast.h"
#include "tests/support/test_application.h"

namespace tavrel::planet {
namespace {

const QColor kPhoto{150, 110, 70};  // the plain background picture under the drawing
const QColor kWhite{255, 255, 255};
const QColor kYellow{255, 255, 0};
const QColor kBlack{0, 0, 0};
const QColor kNight{0, 0, 128};
const QColor kSpot{200, 40, 20};

// The picture box: 3375 x 3135 twips at 15 twips a pixel, border on.
constexpr int kPictureWidth = 225;
constexpr int kPictureHeight = 209;

std::unique_ptr<ui::DrawingSurface> planetView(int magnification = 1) {
    test::application();
    auto surface = std::make_unique<ui::DrawingSurface>();
    surface->resize(kPictureWidth * magnification, kPictureHeight * magnification);
    surface->setBorder(true);
    QImage photo(kPictureWidth * magnification, kPictureHeight * magnification,
                 QImage::Format_RGB32);
    photo.fill(kPhoto);
    surface->setBackgroundPicture(photo);
    surface->setScale(0, 0, 275, 255);
    surface->clear();
    return surface;
}

std::unique_ptr<ui::DrawingSurface> strip() {
    test::application();
    auto surface = std::make_unique<ui::DrawingSurface>();
    surface->resize(632, 115);  // 9480 x 1725 twips
    surface->setBackgroundColour(kWhite);
    surface->setScale(0, 0, 270, 57);
    return surface;
}

/// The colour of the picture at user point (x, y).
QColor colourAt(const ui::DrawingSurface& surface, const QImage& picture, double x, double y) {
    const QPointF p = surface.toPixels(x, y);
    return picture.pixelColor(static_cast<int>(std::floor(p.x())),
                              static_cast<int>(std::floor(p.y())));
}

/// Whether some pixel within `reach` pixels of user point (x, y) is
/// `colour` laid at least 30 % over one of `others` (q = o + a (colour - o)
/// with a >= 0.3, to within 10 levels): outlines are smoothed, so a
/// one-pixel outline may share its coverage between two pixels.
bool outlinedNear(const ui::DrawingSurface& surface, double x, double y, const QColor& colour,
                  std::initializer_list<QColor> others, int reach = 1) {
    const QImage picture = surface.picture();
    const QPointF p = surface.toPixels(x, y);
    const int px = static_cast<int>(std::floor(p.x()));
    const int py = static_cast<int>(std::floor(p.y()));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at(px + dx, py + dy);
            if (!picture.valid(at)) continue;
            const QColor q = picture.pixelColor(at);
            for (const QColor& o : others) {
                const std::array<double, 3> toColour{colour.red() - o.red() + 0.0,
                                                     colour.green() - o.green() + 0.0,
                                                     colour.blue() - o.blue() + 0.0};
                const std::array<double, 3> toPixel{q.red() - o.red() + 0.0,
                                                    q.green() - o.green() + 0.0,
                                                    q.blue() - o.blue() + 0.0};
                double dot = 0, norm = 0;
                for (std::size_t k = 0; k < 3; ++k) {
                    dot += toPixel[k] * toColour[k];
                    norm += toColour[k] * toColour[k];
                }
                const double a = dot / norm;
                double residual = 0;
                for (std::size_t k = 0; k < 3; ++k) {
                    const double e = toPixel[k] - a * toColour[k];
                    residual += e * e;
                }
                if (a >= 0.3 && std::sqrt(residual) <= 10) return true;
            }
        }
    }
    return false;
}

QString name(const QColor& c) {
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

#define EXPECT_COLOUR(actual, expected) \
    EXPECT_EQ(name(actual).toStdString(), name(expected).toStdString())

/// Spot geometry for an angle theta (degrees), as the central meridian's
/// step gives it.
eph::SpotGeometry spotAt(double theta) {
    const double a = theta * 3.141592654 / 180;
    return {theta, 0.53 / std::fabs(std::sin(a)), std::cos(a)};
}

// ---------------------------------------------------------------- the sky

TEST(Sky, PaintsAroundTheLimbAndLeavesThePhotographInside) {
    auto view = planetView();
    paintSky(*view, kNight);
    const QImage picture = view->picture();
    struct Case {
        const char* where;
        double x, y;
        QColor expected;
    };
    // The limb: centre (134,129), radii 126 across and 117.81 up and down.
    const Case cases[] = {
        {"top-left corner", 2, 2, kNight},
        {"bottom-right corner", 273, 253, kNight},
        {"west of the limb on the equator", 3, 129, kNight},
        {"east of the limb on the equator", 270, 129, kNight},
        {"north-west beyond the limb", 30, 40, kNight},
        {"south-east beyond the limb", 240, 220, kNight},
        {"above the north pole", 134, 4, kNight},
        {"disk centre", 134, 129, kPhoto},
        {"inside the west limb", 15, 129, kPhoto},
        {"inside the east limb", 253, 129, kPhoto},
        {"inside the north limb", 134, 20, kPhoto},
        {"inside the south limb", 134, 238, kPhoto},
        {"inside the limb at 45 degrees", 214, 54, kPhoto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_COLOUR(colourAt(*view, picture, c.x, c.y), c.expected);
    }
    EXPECT_EQ(view->penWidth(), 1);
}

// ---------------------------------------------------------------- the grid

TEST(LatitudeGrid, DrawsMeridianLimbParallelsAndLabels) {
    auto view = planetView();
    view->setTextColour(QColor(224, 224, 224));
    drawLatitudeGrid(*view, ',');
    const QImage picture = view->picture();

    SCOPED_TRACE("central meridian, away from the parallels");
    EXPECT_COLOUR(colourAt(*view, picture, 134, 60), QColor(255, 0, 255));
    EXPECT_COLOUR(colourAt(*view, picture, 134, 200), QColor(255, 0, 255));
    SCOPED_TRACE("equator, over the meridian too");
    EXPECT_COLOUR(colourAt(*view, picture, 60, 129), QColor(0, 0, 255));
    EXPECT_COLOUR(colourAt(*view, picture, 134, 129), QColor(0, 0, 255));
    SCOPED_TRACE("parallel -30: rho = 124.905, row 129 + 62.42");
    EXPECT_COLOUR(colourAt(*view, picture, 180, 191.42), QColor(0, 0, 125));
    SCOPED_TRACE("limb at 45 degrees: (134 + 126 cos 45, 129 - 117.81 sin 45)");
    EXPECT_TRUE(outlinedNear(*view, 223.1, 45.7, QColor(0, 255, 255), {kPhoto}));
    EXPECT_COLOUR(colourAt(*view, picture, 200, 100), kPhoto);  // nothing between the lines

    // The +70 label starts at its point (98, 18.3), the -70 one at (98, 239.7).
    auto labelled = [&](double x0, double y0) {
        for (double y = y0 - 2; y < y0 + 12; y += 0.5) {
            for (double x = x0; x < x0 + 30; x += 0.5) {
                const QColor c = colourAt(*view, picture, x, y);
                if (c.red() > 190 && c.green() > 190 && c.blue() > 190) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(labelled(98, 18.3));
    EXPECT_TRUE(labelled(98, 239.7));
}

// ---------------------------------------------------------------- the spot

TEST(Spot, EllipseIsFilledWithTheSpotColourAndFlattened) {
    struct Case {
        const char* name;
        double theta;
    };
    // theta 90: centre (133,175), 17.5 across, 0.53 * 17.5 = 9.28 up and down;
    // theta 60: centre (193.5,175), 15.16 across, 0.612 * 15.16 = 9.28.
    for (const Case& c : {Case{"on the central meridian", 90}, Case{"east of it", 60}}) {
        SCOPED_TRACE(c.name);
        auto view = planetView();
        const eph::SpotGeometry spot = spotAt(c.theta);
        drawSpot(*view, spot, kSpot);
        const QImage picture = view->picture();
        const double x = 133 + spotOffsetOnDisk(spot);
        const double across = 17.5 * std::sin(c.theta * 3.141592654 / 180);
        EXPECT_COLOUR(colourAt(*view, picture, x, 175), kSpot);
        EXPECT_COLOUR(colourAt(*view, picture, x + across - 3, 175), kSpot);
        EXPECT_COLOUR(colourAt(*view, picture, x - across + 3, 175), kSpot);
        EXPECT_COLOUR(colourAt(*view, picture, x, 175 + 6.5), kSpot);
        EXPECT_COLOUR(colourAt(*view, picture, x, 175 - 12), kPhoto);
        EXPECT_COLOUR(colourAt(*view, picture, x, 175 + 12), kPhoto);
        EXPECT_COLOUR(colourAt(*view, picture, x + across + 3, 175), kPhoto);
        EXPECT_TRUE(outlinedNear(*view, x + across, 175, QColor(192, 192, 192), {kSpot, kPhoto}));
    }
}

TEST(Spot, EllipseWithoutAPositiveFiniteRadiusDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        eph::SpotGeometry spot;
    };
    const Case cases[] = {
        {"theta 270: negative radius", spotAt(270)},
        {"theta 180 with xs 0: zero radius", {180, 0.53, 0}},
        {"NaN aspect", {90, nan, 0}},
        {"infinite offset", {90, 0.53, std::numeric_limits<double>::infinity()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = planetView();
        const QImage before = view->picture();
        drawSpot(*view, c.spot, kSpot);
        EXPECT_EQ(view->picture(), before);
    }
}

TEST(Spot, AtNightARimSetsItApartFromTheRedDisk) {
    // The spot's brick red and the photograph's brown turn nearly the same
    // red at night (143 and 134): the filter alone would hide the spot.
    ASSERT_LT(test::contrastRatio(ui::NightVision::nightColour(kSpot.rgb()),
                                  ui::NightVision::nightColour(kPhoto.rgb())),
              1.2);
    test::application();
    QWidget window;
    auto view = planetView();
    view->setParent(&window);
    window.resize(view->size());
    window.show();
    const eph::SpotGeometry spot = spotAt(90);  // centre (133, 175), 17.5 across
    drawSpot(*view, spot, kSpot);
    const QImage designed = window.grab().toImage();

    // Switched on after the drawing, as the user does at the telescope.
    ui::NightVision night;
    night.setEnabled(true);
    const QImage shown = window.grab().toImage();
    const auto at = [&](double x, double y) {
        const QPointF p = view->toPixels(x, y);
        return shown.pixel(static_cast<int>(std::floor(p.x())),
                           static_cast<int>(std::floor(p.y())));
    };
    // The rim's brightest pixel across the right end of the ellipse.
    QRgb rim = 0;
    for (double x = 133 + 17.5 - 2; x <= 133 + 17.5 + 2; x += 0.25) rim = std::max(rim, at(x, 175));
    const QRgb fill = at(133, 175), disk = at(133 + 17.5 + 6, 175);
    EXPECT_GE(test::contrastRatio(rim, disk), 2.0);
    EXPECT_GE(test::contrastRatio(rim, fill), 2.0);

    // The drawing itself is the day's: every designed pixel once it ends.
    night.setEnabled(false);
    EXPECT_EQ(window.grab().toImage(), designed);
    EXPECT_TRUE(outlinedNear(*view, 133 + 17.5, 175, QColor(192, 192, 192), {kSpot, kPhoto}));
}

TEST(Spot, MarkOnTheStripIsASmallCircleInTheSpotColour) {
    auto s = strip();
    drawSpotMark(*s, 2.0, kSpot);  // centre (137, 32), radius 0.8 = 1.9 pixels
    const QImage picture = s->picture();
    EXPECT_COLOUR(colourAt(*s, picture, 137, 32), kSpot);
    EXPECT_COLOUR(colourAt(*s, picture, 137 + 3, 32), kWhite);
    EXPECT_COLOUR(colourAt(*s, picture, 137 - 3, 32), kWhite);
    EXPECT_COLOUR(colourAt(*s, picture, 137, 32 + 3), kWhite);
    EXPECT_COLOUR(colourAt(*s, picture, 135, 32), kWhite);  // not at xd = 0

    const QImage before = s->picture();
    drawSpotMark(*s, std::numeric_limits<double>::quiet_NaN(), kSpot);
    EXPECT_EQ(s->picture(), before);
}

// ---------------------------------------------------------------- satellites

/// Jupiter's phase angle psi = 10, so the shadow cone is centred on u = 190.
/// Every satellite starts at u = 270, which is drawn neither as near nor as
/// far, beside the disk's west limb at (4, 129 - Y).
struct SatelliteScene {
    eph::JupiterForSatellites jup;
    eph::SatelliteSet sat;
    eph::ShadowSet shadows;
    std::array<bool, 4> ticked{true, true, true, true};

    SatelliteScene() {
        jup.psi = 10;
        sat.u = {270, 270, 270, 270};
        sat.X = {-130, -130, -130, -130};
        sat.Y = {-100, -60, -20, 20};
        shadows.Xs = {-120, -120, -120, -120};
        shadows.Ys = {-110, -110, -110, -110};
    }
    void draw(ui::DrawingSurface& surface) const {
        // The same places in equatorial radii, 126 view units each, for the
        // states.
        eph::SatelliteSet inRadii = sat;
        for (std::size_t i = 0; i < 4; ++i) {
            inRadii.X[i] = sat.X[i] / 126;
            inRadii.Y[i] = sat.Y[i] / 126;
        }
        drawSatellitesOnDisk(surface, jup, sat, inRadii, shadows, ticked);
    }
};

TEST(Satellites, NearFarHiddenAndEclipsedCases) {
    struct Case {
        const char* name;
        std::size_t index;  // 0 Io .. 3 Callisto
        double u, X, Y, w;
        bool ticked;
        bool disc, shadow;  // expected to be drawn
    };
    // psi = 10: the cone is 190 - w < u < 190 + w; 126 view units is the
    // disk's radius.
    const Case cases[] = {
        {"u exactly 0: near, with its shadow", 0, 0, -60, 40, 0, true, true, true},
        {"u 300: second near pass, with its shadow", 1, 300, 50, -20, 0, true, true, true},
        {"near half beyond the limb is still drawn", 2, 30, 135, 0, 0, true, true, true},
        {"u exactly 90 beside the disk: far test only", 2, 90, 135, 0, 10, true, true, false},
        {"u exactly 90 over the disk: neither", 2, 90, 50, 0, 10, true, false, false},
        {"u exactly 270 beside the disk: neither", 3, 270, 135, 0, 10, true, false, false},
        {"far half inside the disk circle: hidden", 0, 150, 40, 10, 20, true, false, false},
        {"far half on the disk circle exactly: hidden", 0, 120, 126, 0, 20, true, false, false},
        {"far half within w of 180 + psi: eclipsed", 0, 185, -130, -5, 15, true, false, false},
        {"far half just before the cone", 0, 174, -130, -5, 15, true, true, false},
        {"far half just after the cone", 0, 206, -130, -5, 15, true, true, false},
        {"w 0: only u = 180 + psi is eclipsed", 3, 190, -130, 0, 0, true, false, false},
        {"w 0: next to 180 + psi is drawn", 3, 189, -130, 0, 0, true, true, false},
        {"unticked near satellite: no disc, no shadow", 0, 0, -60, 40, 0, false, false, false},
        {"unticked far satellite", 1, 120, 135, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SatelliteScene scene;
        scene.sat.u[c.index] = c.u;
        scene.sat.X[c.index] = c.X;
        scene.sat.Y[c.index] = c.Y;
        scene.sat.w[c.index] = c.w;
        scene.shadows.Xs[c.index] = 20;  // on the disk, clear of every disc above
        scene.shadows.Ys[c.index] = -70;
        scene.ticked[c.index] = c.ticked;
        auto view = planetView();
        scene.draw(*view);
        const QImage picture = view->picture();
        // North up: the offset (X, Y) is drawn at (134 + X, 129 - Y).
        EXPECT_COLOUR(colourAt(*view, picture, 134 + c.X, 129 - c.Y), c.disc ? kYellow : kPhoto);
        EXPECT_COLOUR(colourAt(*view, picture, 154, 199), c.shadow ? kBlack : kPhoto);
        // The untouched satellites at u = 270 stay undrawn.
        for (std::size_t j = 0; j < 4; ++j) {
            if (j == c.index) continue;
            EXPECT_COLOUR(colourAt(*view, picture, 4, 129 - scene.sat.Y[j]), kPhoto);
        }
    }
}

TEST(Satellites, ShadowsAreDrawnAfterEverySatellite) {
    // Europa's shadow (first pass) falls on Ganymede (second pass, drawn
    // later in the satellites' order): the shadow must still cover the disc.
    SatelliteScene scene;
    scene.sat.u[1] = 10;
    scene.shadows.Xs[1] = 30;
    scene.shadows.Ys[1] = 20;
    scene.sat.u[2] = 300;
    scene.sat.X[2] = 30;
    scene.sat.Y[2] = 20;
    auto view = planetView(8);  // 6.4 pixels a unit: the ring around the shadow is clear
    scene.draw(*view);
    const QImage picture = view->picture();
    EXPECT_COLOUR(colourAt(*view, picture, 164, 109), kBlack);
    EXPECT_COLOUR(colourAt(*view, picture, 164, 109 - 3.45), kYellow);  // the disc around it
    EXPECT_EQ(view->penWidth(), 1);
}

TEST(Satellites, DiscAndShadowRadii) {
    // On an eightfold picture (6.4 pixels a unit) each disc and shadow is
    // coloured 0.3 units inside its radius and not 0.3 units outside it.
    const std::array<double, 4> disc{3.2, 2.8, 4.6, 4.2};
    const std::array<double, 4> shadow{2.9, 2.3, 3.9, 2.8};
    const char* const names[] = {"Io", "Europa", "Ganymede", "Callisto"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        SatelliteScene scene;
        scene.sat.u[i] = 20;
        scene.sat.X[i] = -50;
        scene.sat.Y[i] = 0;
        scene.shadows.Xs[i] = 50;
        scene.shadows.Ys[i] = 0;
        auto view = planetView(8);
        scene.draw(*view);
        const QImage picture = view->picture();
        EXPECT_COLOUR(colourAt(*view, picture, 84 + disc[i] - 0.3, 129), kYellow);
        EXPECT_COLOUR(colourAt(*view, picture, 84 - disc[i] - 0.3, 129), kPhoto);
        EXPECT_COLOUR(colourAt(*view, picture, 84, 129 + disc[i] + 0.3), kPhoto);
        EXPECT_COLOUR(colourAt(*view, picture, 184 - shadow[i] + 0.3, 129), kBlack);
        EXPECT_COLOUR(colourAt(*view, picture, 184 + shadow[i] + 0.3, 129), kPhoto);
        EXPECT_TRUE(outlinedNear(*view, 84 + disc[i], 129, kBlack, {kYellow, kPhoto}));  // the rim
    }
}

TEST(Satellites, NonFiniteOffsetsDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SatelliteScene scene;
    scene.sat.u[0] = 10;
    scene.sat.X[0] = nan;
    scene.shadows.Ys[0] = std::numeric_limits<double>::infinity();
    scene.sat.u[1] = nan;
    auto view = planetView();
    const QImage before = view->picture();
    scene.draw(*view);
    EXPECT_EQ(view->picture(), before);
}

}  // namespace
}  // namespace tavrel::planet
