#pragma once
// Night vision: every window of the program dark red on black, so that the
// screen does not spoil the eyes' adaptation to the dark at the telescope.
//
// While it is on, each top-level window of the program (the main window, the
// satellite window and the photographs, the dialogs, menus, tooltips and
// messages, as each is shown) gets a dark palette and a filter that turns
// each of its pixels into red alone: red is the mean of the pixel's
// brightest component and its luminance, green and blue 0 (nightColour). So
// the drawings, the photographs and the colours a window sets for itself
// turn red too, and no pixel of the program's windows has any green or blue.
// Switched off, each window has its own palette back and no filter: the
// designed colours, exactly; a colour a window set for itself meanwhile is
// kept.
//
// Legible in the dark: a colour that marks something by day (a caption's
// colour, a table row's green text or yellow ground) would turn a dim or a
// bright red that hides what it marks, so at night it gives way to the
// night's own colour for what it marks (nightMark): every text bright on a
// dark ground, at least 3:1 in luminance as WCAG 2 counts it (relative
// luminance from sRGB), and no ground brighter than the texts.
//
// The window system's frames and title bars are not the program's to
// colour.

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRgb>
#include <vector>

class QColor;
class QWidget;

namespace tavrel::ui {

/// What a colour marks, for the colour it takes at night.
enum class NightMark {
    Caption,        ///< a caption's own colour: bright text
    StrongText,     ///< a text that stands out (an observable event): bright text
    MarkedGround,   ///< a ground that marks a row (a combination): dark red
    HeadingGround,  ///< the ground of a heading row: dark red
    Frame,          ///< a thin frame that marks a box (a stale value): dim
    Face,           ///< a window's plain face behind a drawing: dark red
    Rim,            ///< the rim of a mark drawn on a photograph (the spot): bright
};

class NightVision final : public QObject {
    Q_OBJECT
  public:
    explicit NightVision(QObject* parent = nullptr);
    /// Switches night vision off.
    ~NightVision() override;
    NightVision(const NightVision&) = delete;
    NightVision& operator=(const NightVision&) = delete;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    /// While it lives, the windows have their designed colours, if night
    /// vision is on: a printout is made in them, for paper.
    class Suspension {
      public:
        explicit Suspension(NightVision& night) : night_(night), was_(night.isEnabled()) {
            night_.setEnabled(false);
        }
        ~Suspension() { night_.setEnabled(was_); }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

      private:
        NightVision& night_;
        bool was_;
    };

    /// The night colour of a pixel: red the mean of its brightest component
    /// and its luminance (0.299 red + 0.587 green + 0.114 blue), green and
    /// blue 0, opaque. White is (255, 0, 0), the brightest a text can be,
    /// black stays black; a blue drawing (0, 0, 255) is (142, 0, 0), the
    /// night sky (0, 0, 128) (71, 0, 0).
    static QRgb nightColour(QRgb pixel);

    /// Whether `control`'s window is in night vision now.
    static bool isNight(const QWidget& control);

    /// The colour `designed`, marking `mark`, takes in `control`'s window:
    /// `designed` itself by day, the night's colour for `mark` (before the
    /// red filter) at night. A window that asks for it asks again when its
    /// palette changes (QEvent::PaletteChange), as night vision switches.
    static QColor markColour(const QWidget& control, NightMark mark, const QColor& designed);

    /// The night's colour, before the red filter, for `mark`.
    static QColor nightMark(NightMark mark);

    /// Gives `control` its caption colour `designed` (its window text and
    /// button text roles), or the night's caption colour while its window
    /// is in night vision; night vision switching gives each caption the
    /// colour of the hour.
    static void showCaption(QWidget& control, const QColor& designed);

    /// The palette a window has at night, before the red filter: black
    /// ground, white texts, dark grey boxes and buttons (dark red once
    /// filtered).
    static QPalette nightPalette();

    /// Frames the box `box` in `designed`, `width` pixels wide (a style
    /// sheet "QLineEdit { border: 2px solid rgb(230, 120, 0); }" for a line
    /// edit), or in the night's thin dim frame while its window is in night
    /// vision; an invalid `designed` takes the frame away. Night vision
    /// switching gives each frame the look of the hour and the box the
    /// ground of its window's palette.
    static void showFrame(QWidget& box, const QColor& designed, int width);

    /// Shows the colour sample `control` (an option of the colour dialog)
    /// on the ground `designed` (a style sheet "QRadioButton {
    /// background-color: rgb(255, 0, 0); }"), or at night on the night's
    /// ground with `designed` in a band at its left, so that its caption
    /// stays legible.
    static void showSwatch(QWidget& control, const QColor& designed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// A window at night: its palette as it was, to give it back.
    struct Dressed {
        QPointer<QWidget> window;
        QPalette before;
    };

    void dress(QWidget* window);
    /// The captions' and frames' colours of the hour in `window`.
    static void showMarks(QWidget& window);
    void undress(Dressed& dressed);

    bool enabled_ = false;
    std::vector<Dressed> dressed_;
    QPalette toolTipsBefore_;
};

}  // namespace tavrel::ui
