#pragma once
// Night vision: every window of the program dark red on black, so that the
// screen does not spoil the eyes' adaptation to the dark at the telescope.
//
// While it is on, each top-level window of the program (the main window, the
// satellite window and the photographs, the dialogs, menus, tooltips and
// messages, as each is shown) gets a dark palette and a filter that turns
// each of its pixels into red alone: red is 3/4 of the mean of the pixel's
// brightest component and its luminance, green and blue 0 (nightColour). So
// the
// drawings, the photographs and the colours a window sets for itself turn
// red too, and no pixel of the program's windows has any green or blue.
// Switched off, each window has its own palette back and no filter: the
// designed colours, exactly; a colour a window set for itself meanwhile is
// kept.
//
// The window system's frames and title bars are not the program's to
// colour.

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRgb>
#include <vector>

class QWidget;

namespace tavrel::ui {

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

    /// The night colour of a pixel: red 3/4 of the mean of its brightest
    /// component and its luminance (0.299 red + 0.587 green + 0.114 blue),
    /// green and blue 0, opaque. White is (191, 0, 0), black stays black;
    /// a blue caption (0, 0, 255) is (106, 0, 0), the night sky (0, 0, 128)
    /// (53, 0, 0).
    static QRgb nightColour(QRgb pixel);

    /// The palette a window has at night, before the red filter: black
    /// ground, white texts, dark grey boxes and buttons (dark red once
    /// filtered).
    static QPalette nightPalette();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// A window at night: its palette as it was, to give it back.
    struct Dressed {
        QPointer<QWidget> window;
        QPalette before;
    };

    void dress(QWidget* window);
    void undress(Dressed& dressed);

    bool enabled_ = false;
    std::vector<Dressed> dressed_;
    QPalette toolTipsBefore_;
};

}  // namespace tavrel::ui
