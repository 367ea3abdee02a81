// The pixel checks of the real-window test, and the icon checks of the
// install test.
//
//   screen_check view SHOT MAIN SATELLITES SETTINGS D M Y H N [VIEW NIGHT]
//     SHOT        a screenshot of the whole screen (PNG)
//     MAIN        the main window's geometry "x,y,width,height" in screen
//                 pixels, menu bar included (xdotool getwindowgeometry)
//     SATELLITES  the satellite window's geometry, the same way
//     SETTINGS    the folder with the Imp.txt, Colore.txt and IOra.txt the
//                 program was started with
//     D M Y H N   the date and time typed into the boxes before "Calcola"
//     VIEW NIGHT  the orientation chosen in the menu "Vista" (0 Diritta, 1
//                 Capovolta, 2 Speculare) and night vision (0 off, 1 on);
//                 0 0 when not given
//   Predicts from the ephemeris where the Great Red Spot stands and which
//   twilight band colours the sky for that instant and site, and checks that
//   the screen shows the spot's colour there, on the disk and on the strip,
//   and the band's colour around the disk and behind the strip: turned as the
//   view is, with the letters of the edges in a turned view, and in their
//   night colours with night vision, where no pixel of either window may
//   have any green or blue.
//
//   screen_check png FILE WIDTH HEIGHT
//     checks that FILE is a PNG picture of WIDTH x HEIGHT pixels.
//
// Exit status: 0 when every check holds, 1 when one fails, 2 for a usage
// error or a fixture that does not show what the checks need.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/site.h"
#include "ephemeris/twilight.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/night_vision.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/view_orientation.h"
#include "runtime_surface/window_font.h"
#include "settings/settings_files.h"
#include "texts/number_texts.h"
#include "texts/twilight_texts.h"

namespace {

using tavrel::ui::twipsToPixels;

constexpr int kPass = 0;
constexpr int kFail = 1;
constexpr int kUsage = 2;

/// The main window's client area and its picture box `Tavrel`, twips.
constexpr int kClientHeightTwips = 6540;
constexpr int kPictureLeftTwips = 3120, kPictureTopTwips = 1800;
constexpr int kPictureWidthTwips = 3375, kPictureHeightTwips = 3135;
/// The visible-disk frame of the planet view and of the satellite strip.
constexpr float kPictureScaleWidth = 275, kPictureScaleHeight = 255;
constexpr float kStripScaleWidth = 270, kStripScaleHeight = 57;
/// The half-widths of the spot's track on the planet view and on the strip:
/// the spot stands at its offset (cos theta) times these.
constexpr double kSpotTrackOnDisk = 121, kSpotTrackOnStrip = 5;

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

bool parseGeometry(const char* text, Geometry& out) {
    const QStringList parts = QString::fromLocal8Bit(text).split(QLatin1Char(','));
    if (parts.size() != 4) return false;
    bool ok[4] = {};
    out = {parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]),
           parts[3].toInt(&ok[3])};
    return ok[0] && ok[1] && ok[2] && ok[3] && out.width > 0 && out.height > 0;
}

QString rgbText(QRgb c) {
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

QRgb toQRgb(const tavrel::eph::Rgb& c) {
    return qRgb(c.r, c.g, c.b);
}

/// One named check of a screen pixel against a colour, printed as it runs.
class Checks {
  public:
    explicit Checks(const QImage& shot) : shot_(shot) {}

    /// The screen pixel (x, y) shows `expected` exactly (a 24-bit server
    /// shows the program's colours unchanged; the surfaces do not smooth).
    void is(const QString& what, int x, int y, QRgb expected) {
        const QRgb actual = pixel(x, y);
        report(what, x, y, (actual & 0xFFFFFF) == (expected & 0xFFFFFF),
               QStringLiteral("expected ") + rgbText(expected) + QStringLiteral(", got ") +
                   rgbText(actual));
    }
    /// Every pixel of the square of half-side `half` around (x, y) shows
    /// `expected`; the first that does not is reported.
    void isAround(const QString& what, int x, int y, int half, QRgb expected) {
        for (int dy = -half; dy <= half; ++dy) {
            for (int dx = -half; dx <= half; ++dx) {
                if ((pixel(x + dx, y + dy) & 0xFFFFFF) != (expected & 0xFFFFFF)) {
                    is(what, x + dx, y + dy, expected);
                    return;
                }
            }
        }
        is(what + QStringLiteral(" (and the %1 pixels around)")
                      .arg((2 * half + 1) * (2 * half + 1) - 1),
           x, y, expected);
    }
    /// The screen pixel (x, y) shows none of `forbidden`.
    void isNot(const QString& what, int x, int y, const std::vector<QRgb>& forbidden) {
        const QRgb actual = pixel(x, y);
        bool ok = true;
        for (const QRgb c : forbidden) ok = ok && (actual & 0xFFFFFF) != (c & 0xFFFFFF);
        report(what, x, y, ok, QStringLiteral("got ") + rgbText(actual));
    }
    /// No pixel of the screen rectangle `area` has any green or blue; the
    /// first that has is reported.
    void onlyRed(const QString& what, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = pixel(x, y);
                if (qGreen(p) != 0 || qBlue(p) != 0) {
                    report(what, x, y, false, QStringLiteral("got ") + rgbText(p));
                    return;
                }
            }
        }
        report(what + QStringLiteral(" (all %1 pixels)").arg(area.width() * area.height()),
               area.left(), area.top(), true, QStringLiteral("no green or blue"));
    }
    bool allPassed() const { return failures_ == 0; }

  private:
    QRgb pixel(int x, int y) const {
        return shot_.valid(x, y) ? shot_.pixel(x, y) : qRgba(0, 0, 0, 0);
    }
    void report(const QString& what, int x, int y, bool ok, const QString& detail) {
        if (!ok) ++failures_;
        std::printf("%s %s at screen (%d,%d): %s\n", ok ? "ok  " : "FAIL", qPrintable(what), x, y,
                    qPrintable(detail));
    }

    const QImage& shot_;
    int failures_ = 0;
};

/// A surface's inner area on the screen with its user scale and the way it
/// is turned: user point to the screen pixel that shows it (the surface's
/// pixel convention, then the pixel turned as the view is).
struct ScreenFrame {
    int left = 0, top = 0;
    QSize area;
    tavrel::ui::UserScale scale;
    tavrel::ui::ViewOrientation orientation = tavrel::ui::ViewOrientation::Diritta;

    QPoint pixelOf(double x, double y) const {
        const QPointF p = scale.toPixels(x, y, area);
        int px = static_cast<int>(std::floor(p.x()));
        int py = static_cast<int>(std::floor(p.y()));
        if (orientation != tavrel::ui::ViewOrientation::Diritta) px = area.width() - 1 - px;
        if (orientation == tavrel::ui::ViewOrientation::Capovolta) py = area.height() - 1 - py;
        return {left + px, top + py};
    }
};

int checkView(char** argv) {
    using namespace tavrel;
    const QImage shot(QString::fromLocal8Bit(argv[0]));
    Geometry main, strip;
    if (shot.isNull()) {
        std::printf("cannot read the screenshot %s\n", argv[0]);
        return kUsage;
    }
    if (!parseGeometry(argv[1], main) || !parseGeometry(argv[2], strip)) {
        std::printf("a window geometry is not x,y,width,height\n");
        return kUsage;
    }
    const settings::SettingsFolder folder{QDir(QString::fromLocal8Bit(argv[3]))};
    const auto imp = folder.readImpostazioni();
    const auto colore = folder.readColore();
    const auto ora = folder.readSceltaOra();
    if (imp.status != settings::ReadStatus::Ok || colore.status != settings::ReadStatus::Ok ||
        ora.status != settings::ReadStatus::Ok) {
        std::printf("the settings folder %s lacks a settings file\n", argv[3]);
        return kUsage;
    }
    double box[5] = {};
    for (int i = 0; i < 5; ++i) box[i] = texts::leadingNumber(argv[4 + i]);
    const ui::ViewOrientation orientation =
        ui::viewOrientationOf(argv[9] != nullptr ? std::atoi(argv[9]) : 0);
    const bool night = argv[9] != nullptr && std::atoi(argv[10]) == 1;
    const bool turned = orientation != ui::ViewOrientation::Diritta;
    // The colour the screen shows for a designed colour.
    const auto shown = [night](QRgb colour) {
        return night ? ui::NightVision::nightColour(colour) : colour;
    };
    const double D = box[0], M = box[1], Y = box[2], H = box[3], N = box[4];
    // "IOra.txt": 1 summer time, 0 mean time, anything else leaves mean time.
    const float fuso = ora.value == 1 ? 1.0F : 0.0F;

    // Where the spot stands and which band colours the sky, as the planet
    // view computes them for this instant and site.
    const eph::GiornoJ2000 j = eph::GiornoGiulianoJ2000(D, M, Y, H, N, fuso, imp.value.deltaT);
    const double CM = eph::foldCentralMeridian(eph::centralMeridian(j.d, eph::jupiterPlace(j.d)));
    const eph::SpotGeometry spot = eph::spotGeometry(CM, imp.value.orvenna);
    const eph::Site site{imp.value.longGradi, imp.value.longPrimi, imp.value.latGradi,
                         imp.value.latPrimi};
    const double sun = eph::Sole(D, M, Y, H, N, site, fuso);
    const eph::TwilightBand band = eph::twilightBand(sun);
    const QRgb sky = shown(toQRgb(eph::bandColour(band)));
    const QRgb spotColour = shown(qRgb(eph::nearest(colore.value.r), eph::nearest(colore.value.g),
                                       eph::nearest(colore.value.b)));
    std::printf(
        "instant %g/%g/%g %g:%g, CM %.2f, spot at theta %.2f (xs %.2f), Sun at %.2f "
        "degrees: %s; view %d, night vision %s\n",
        D, M, Y, H, N, CM, spot.theta, kSpotTrackOnDisk * spot.offset, sun,
        std::string(texts::bandName(band)).c_str(), static_cast<int>(orientation),
        night ? "on" : "off");
    // The fixture must put the spot well inside the disk and the strip and
    // the Sun inside a band, or the checks below would prove nothing.
    if (!(spot.theta > 30 && spot.theta < 150) || band == eph::TwilightBand::None) {
        std::printf(
            "the fixture does not show the spot near the central meridian under a "
            "known sky\n");
        return kUsage;
    }

    Checks checks(shot);

    // The planet view: the picture box's inner area, below the menu bar
    // (the window's height less the client area's).
    const int clientTop = main.y + main.height - twipsToPixels(kClientHeightTwips);
    const int border = ui::DrawingSurface::kBorderPixels;
    const ScreenFrame picture{main.x + twipsToPixels(kPictureLeftTwips) + border,
                              clientTop + twipsToPixels(kPictureTopTwips) + border,
                              QSize(twipsToPixels(kPictureWidthTwips) - 2 * border,
                                    twipsToPixels(kPictureHeightTwips) - 2 * border),
                              ui::UserScale{0, 0, kPictureScaleWidth, kPictureScaleHeight},
                              orientation};

    // The sky fills the picture's corners and sides up to its edges, and
    // stops at the border.
    const struct {
        const char* name;
        double x, y;
    } skyPoints[] = {
        {"top left", 3, 3},         {"top right", 272, 3},        {"bottom left", 3, 252},
        {"bottom right", 272, 252}, {"left of the disk", 3, 129}, {"right of the disk", 272, 129},
    };
    for (const auto& p : skyPoints) {
        const QPoint at = picture.pixelOf(p.x, p.y);
        checks.is(QStringLiteral("sky colour, planet view ") + QString::fromLatin1(p.name), at.x(),
                  at.y(), sky);
    }
    const int midRow = picture.top + picture.area.height() / 2;
    const int midColumn = picture.left + picture.area.width() / 4;
    checks.is(QStringLiteral("sky colour, first column of the picture"), picture.left, midRow, sky);
    checks.isNot(QStringLiteral("picture border, left of it"), picture.left - 1, midRow, {sky});
    checks.is(QStringLiteral("sky colour, first row of the picture"), midColumn, picture.top, sky);
    checks.isNot(QStringLiteral("picture border, above it"), midColumn, picture.top - 1, {sky});

    // The photograph shows through on the disk, away from the spot.
    for (const QPoint at : {picture.pixelOf(134, 60), picture.pixelOf(60, 110)}) {
        checks.isNot(QStringLiteral("disk shows the photograph"), at.x(), at.y(),
                     {sky, spotColour});
    }

    // The spot's ellipse, filled with the spot colour: its middle and the
    // pixels two around it (its semi-axes are 14 and 7 pixels or more here).
    const QPoint spotCentre = picture.pixelOf(133 + kSpotTrackOnDisk * spot.offset, 175);
    checks.isAround(QStringLiteral("spot colour on the disk"), spotCentre.x(), spotCentre.y(), 2,
                    spotColour);

    // The satellite strip: its client area is the whole window.
    const ScreenFrame stripFrame{strip.x, strip.y, QSize(strip.width, strip.height),
                                 ui::UserScale{0, 0, kStripScaleWidth, kStripScaleHeight},
                                 orientation};
    const QPoint mark = stripFrame.pixelOf(135 + kSpotTrackOnStrip * spot.offset, 32);
    checks.is(QStringLiteral("spot colour on the strip's Jupiter"), mark.x(), mark.y(), spotColour);
    for (const double x : {20.0, 250.0}) {
        const QPoint at = stripFrame.pixelOf(x, 40);
        checks.is(QStringLiteral("sky colour behind the strip"), at.x(), at.y(), sky);
    }
    // The `Visibilità` label (left 3600 twips) takes the sky colour too; its
    // caption starts with blanks.
    checks.is(QStringLiteral("sky colour behind the twilight label"),
              strip.x + twipsToPixels(3600) + 1, strip.y + 1, sky);

    // A turned view says where north is: the letter's black box in the
    // middle of the picture's top edge, and of the strip's below its labels.
    if (turned) {
        const char north = ui::edgeMarks(orientation).top;
        const QRect top = ui::edgeMarkBox(north, Qt::TopEdge, picture.area, ui::windowFont());
        checks.is(QStringLiteral("the letter above the planet view, its box"),
                  picture.left + top.left(), picture.top + top.top(), qRgb(0, 0, 0));
        const QRect stripTop =
            ui::edgeMarkBox(north, Qt::TopEdge, stripFrame.area, ui::windowFont(),
                            QMargins(0, twipsToPixels(255), 0, 0));
        checks.is(QStringLiteral("the letter above the strip's Jupiter, its box"),
                  strip.x + stripTop.left(), strip.y + stripTop.top(), qRgb(0, 0, 0));
    }
    // Night vision: nothing but red in either window.
    if (night) {
        checks.onlyRed(QStringLiteral("night vision, the main window"),
                       QRect(main.x, main.y, main.width, main.height));
        checks.onlyRed(QStringLiteral("night vision, the satellite window"),
                       QRect(strip.x, strip.y, strip.width, strip.height));
    }

    return checks.allPassed() ? kPass : kFail;
}

int checkPng(char** argv) {
    const QImage image(QString::fromLocal8Bit(argv[0]), "PNG");
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const bool ok = !image.isNull() && image.width() == width && image.height() == height;
    std::printf("%s %s is a %dx%d PNG picture (%s)\n", ok ? "ok  " : "FAIL", argv[0], width, height,
                image.isNull()
                    ? "unreadable"
                    : qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
    return ok ? kPass : kFail;
}

}  // namespace

int main(int argc, char** argv) {
    // The letters' boxes are measured in the program's font: the toolkit's
    // fonts, without a screen of their own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication fonts(argc, argv);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "view" && (argc == 11 || argc == 13)) return checkView(argv + 2);
    if (command == "png" && argc == 5) return checkPng(argv + 2);
    std::fprintf(stderr,
                 "usage: screen_check view SHOT X,Y,W,H X,Y,W,H SETTINGS D M Y H N [VIEW NIGHT]\n"
                 "       screen_check png FILE WIDTH HEIGHT\n");
    return kUsage;
}
