#pragma once
// A retained drawing surface: what is drawn is kept in an image until the
// surface is cleared (or its background colour set, which clears it too);
// paintEvent only shows that image. Coordinates are single-precision user
// units of the user scale (first corner top left, x right, y down).
//
// Pixel convention: the inner area's pixel (i, j) covers [i, i+1) x [j, j+1)
// of the continuous device coordinates toPixels() returns, so a user point
// lies in the pixel floor(toPixels(x, y)).
//
// Screens of more than one device pixel per pixel (a HiDPI display, or
// QT_SCALE_FACTOR=2): the retained image has the screen's device pixels, so
// that the disk, the lines, the satellites and the texts are drawn sharp
// rather than enlarged, and the background picture is scaled smoothly. The
// pixel convention then holds for the image's device pixels, pen widths
// count pixels of the widget (a pen of 1 is 2 device pixels wide at a ratio
// of 2), and picture() carries the ratio. At a ratio of 1 every pixel is what
// it is without this. The ratio is taken when the surface is made, cleared or
// shown.
//
// Cost: an animation frame draws hundreds of primitives and clears the
// surface once, so a primitive asks for at most one repaint until the next
// paint, clearing copies a prepared blank image, and the border is drawn
// from an image made once for the widget's size and palette.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QWidget>
#include <vector>

#include "runtime_surface/view_orientation.h"

namespace tavrel::ui {

/// A user scale: the user coordinates of the inner area's top-left corner
/// (left, top) and bottom-right corner (right, bottom), single precision.
/// The axes may be reversed (right < left, bottom < top); a scale of zero
/// width or height is never stored.
struct UserScale {
    float left = 0.0F;
    float top = 0.0F;
    float right = 1.0F;
    float bottom = 1.0F;

    /// Device pixels per user unit across an area of `area` pixels
    /// (negative for a reversed axis).
    QSizeF pixelsPerUnit(QSize area) const {
        return {static_cast<double>(area.width()) /
                    (static_cast<double>(right) - static_cast<double>(left)),
                static_cast<double>(area.height()) /
                    (static_cast<double>(bottom) - static_cast<double>(top))};
    }

    /// User point (x, y) to continuous device coordinates of an area of
    /// `area` pixels whose top-left pixel corner is (0, 0).
    QPointF toPixels(double x, double y, QSize area) const {
        const QSizeF k = pixelsPerUnit(area);
        return {(x - static_cast<double>(left)) * k.width(),
                (y - static_cast<double>(top)) * k.height()};
    }
};

class DrawingSurface : public QWidget {
    Q_OBJECT
  public:
    /// Width of the fixed single border on each side, in pixels.
    static constexpr int kBorderPixels = 2;

    explicit DrawingSurface(QWidget* parent = nullptr);

    /// A picture shown under the drawing (the planet photograph); clearing
    /// leaves it. Drawn at its natural size at the inner area's top left.
    /// Setting it clears the drawing.
    void setBackgroundPicture(const QImage& picture);
    /// The background colour; setting it clears the drawing, as clear() does.
    /// The default is the system's button-face colour.
    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;

    /// The border (fixed single, 2 pixels sunken) on or off. The inner area,
    /// which the user scale spans, is the widget less the border. What is
    /// drawn keeps its place from the inner area's top-left corner.
    void setBorder(bool on);
    bool hasBorder() const;
    /// Size of the inner area in pixels.
    QSize innerSize() const;

    /// How the inner area is shown (view_orientation.h): the drawing is kept
    /// as it is drawn and shown turned whole, with the letters of the edges;
    /// texts printed while the view is turned read upright where they show.
    /// Diritta (the default) shows the drawing as it is.
    void setOrientation(ViewOrientation orientation);
    ViewOrientation orientation() const;
    /// How far inside the inner area's edges the letters keep (the top of
    /// the satellite strip lies under its labels).
    void setMarkInsets(const QMargins& insets);

    /// User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right
    /// corner of the inner area. Non-finite values and a zero width or height
    /// are ignored (the scale stays as it was). Until a scale is set, one
    /// user unit is one pixel from the inner area's top left.
    void setScale(float x1, float y1, float x2, float y2);
    UserScale scale() const;

    /// Pen width in pixels for lines, outlines and points (at least 1).
    void setPenWidth(int pixels);
    int penWidth() const;
    /// Fill colour for circles and ellipses (the fill style is solid).
    void setFillColour(const QColor& colour);
    QColor fillColour() const;
    /// Colour of printed text; the default is the system's window-text colour.
    void setTextColour(const QColor& colour);
    QColor textColour() const;
    /// The text font: "MS Sans Serif" 8.25 point (11 pixels) where installed,
    /// else the system's sans-serif font at the same pixel size.
    QFont textFont() const;

    /// Erases drawing and text, leaving the background picture or colour;
    /// the current position becomes (0, 0).
    void clear();

    /// Segment between absolute points, pen-width wide with flat ends; the
    /// pixels whose centres the stroke covers are set. Current position
    /// (x2, y2). Nothing is drawn for non-finite points.
    void line(double x1, double y1, double x2, double y2, const QColor& colour);
    /// Whole circle or ellipse of radius r (horizontal units) outlined in the
    /// colour and filled with the fill colour. aspect = vertical radius /
    /// horizontal radius on the screen: r is the horizontal radius when
    /// aspect < 1, the vertical one when aspect > 1; aspect 1 is a true circle
    /// on the screen at any vertical scale. Negative r or aspect count by
    /// their magnitude. Current position (x, y).
    void circle(double x, double y, double r, const QColor& colour, double aspect = 1.0);
    /// Open arc (not filled) from `start` to `end` radians, counter-clockwise
    /// on the screen from the positive x axis, with the aspect rule of
    /// circle(). Angles are taken modulo 2 pi; equal angles give the whole
    /// outline. Current position (x, y).
    void arc(double x, double y, double r, const QColor& colour, double start, double end,
             double aspect = 1.0);
    /// One point, a pen-width dot; current position (x, y).
    void point(double x, double y, const QColor& colour);
    /// A rim shown over the drawing only while the surface's window is in
    /// night vision (NightVision::isNight): the outline of the ellipse
    /// circle(x, y, r, ..., aspect) draws, two pixels wide in the night's
    /// rim colour (NightMark::Rim). It is no part of picture() nor of the
    /// day's pixels, and goes with the drawing at clear(). The current
    /// position does not move.
    void nightRim(double x, double y, double r, double aspect = 1.0);
    /// Whether the background colour is the window's face (a strip without
    /// the sky's colour): while the window is in night vision the pixels
    /// of that colour show the night's face (NightMark::Face), which no
    /// light face outshines the texts with. Off at every background change.
    void setNightFace(bool on);

    /// Print a number: its default text with a blank before it unless
    /// negative and one after it, from the current position (the text's
    /// top-left corner) in the text colour; then to the start of the next
    /// line (the left edge of the scale, one text line down).
    void printNumber(double value, char decimalSeparator);
    /// Print a text, after an indent of two character columns when asked;
    /// then to the start of the next line.
    void printText(const QString& text, bool indent = false);
    /// An empty print: to the start of the next line.
    void printLine();

    double currentX() const;
    double currentY() const;

    /// The inner area: the background with the retained drawing, as the
    /// widget shows it inside its border (turned, with its letters, when the
    /// view is turned), in device pixels (its device pixel ratio that of the
    /// screen; innerSize() at a ratio of 1).
    QImage picture() const;
    /// Device pixels per pixel of the retained image.
    qreal pictureRatio() const;

    /// User units to continuous device pixels of the inner area (see the
    /// pixel convention above).
    QPointF toPixels(double x, double y) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    /// The retained image's size: the inner area in device pixels.
    QSize canvasSize() const;
    /// The pen width in device pixels.
    int devicePenWidth() const;
    /// User units to continuous device pixels of the retained image.
    QPointF toDevice(double x, double y) const;
    /// Takes the screen's device pixel ratio; a change makes the blank image
    /// again and, when `keepDrawing`, scales what is drawn to the new size.
    void takeScreenRatio(bool keepDrawing);
    /// Gives the retained image the inner area's size, keeping what is drawn
    /// at its place from the top-left corner.
    void fitCanvas();
    /// The retained image filled with the background colour and picture.
    void paintBackground(QImage& target) const;
    /// The inner area as clear() leaves it (shared, copied on the first
    /// drawing); made again after a change of size, colour or picture.
    const QImage& blank();
    /// The border as qDrawWinPanel draws it for the widget's size, palette
    /// and device pixel ratio; made again when one of them changes.
    const QImage& borderImage();
    /// Schedules a repaint unless one is already pending: the first change
    /// after a paint calls update(), the others until the next paint add
    /// nothing. A hidden widget schedules nothing (showing it paints it).
    void requestUpdate();
    /// Semi-axes in pixels of a circle of radius r with the aspect rule.
    QSizeF semiAxes(double r, double aspect) const;
    /// Sets the pixels [x0, xn] x [y0, yn] (indices as doubles, clipped).
    void fillPixels(double x0, double xn, double y0, double yn, const QColor& colour);
    void drawText(const QString& text, double indentPixels);
    /// A text whose box's top-left corner is at `origin` (pixels of the
    /// widget), drawn so that it reads upright once the view is turned.
    void drawTurnedText(const QString& text, QPointF origin);
    /// The retained image as the widget shows it.
    QImage shownCanvas() const;
    /// An image of the retained image's size as the widget shows it: turned
    /// with its letters, and carrying the device pixel ratio.
    QImage shownImage(const QImage& drawn) const;
    void nextLine();

    QImage canvas_;       // the inner area: background + drawing (Format_RGB32)
    QImage blank_;        // the inner area cleared; null when it must be made again
    QImage borderImage_;  // the whole widget with the border drawn; null: make again
    QImage background_;
    QColor backgroundColour_;
    QColor fillColour_{0, 0, 0};
    QColor textColour_{0, 0, 0};
    QFont font_;
    bool border_ = false;
    bool scaleSet_ = false;
    bool updatePending_ = false;
    int penWidth_ = 1;
    qreal ratio_ = 1;  // device pixels per pixel of canvas_ and blank_
    ViewOrientation orientation_ = ViewOrientation::Diritta;
    QMargins markInsets_;
    /// The rims nightRim() asked for, in user units.
    struct NightRim {
        double x, y, r, aspect;
    };
    std::vector<NightRim> nightRims_;
    bool nightFace_ = false;
    /// `drawn` (the canvas) as the night shows it: the night's face for the
    /// background's pixels when asked, the night rims over it.
    QImage atNight(const QImage& drawn) const;
    UserScale scale_;
    double curX_ = 0;
    double curY_ = 0;
};

}  // namespace tavrel::ui
