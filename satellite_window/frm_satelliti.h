#pragma once
// The satellite window: a long narrow strip on which the satellite diagram is
// drawn, four small captioned frames naming the satellites in their colours
// (a click opens the satellite's photograph) and two labels for the twilight
// phase and Jupiter's altitude, which the main window fills.
//
// Layout in twips (15 to a pixel): client area 9480 x 1725, placed at left
// 2940, top 510; the drawing covers the whole client area, the frames and
// labels sit on top of it along the top edge.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;

namespace tavrel::ui {
class DrawingSurface;
}

namespace tavrel::satellites {

class SatelliteFrame;

class frmSatelliti : public QWidget {
    Q_OBJECT
  public:
    /// Builds the window with its design properties: title
    /// "Posizione dei satelliti :", button-face background, empty labels,
    /// fixed size, close box only. It deletes itself when the user closes it;
    /// the owner holds a QPointer and builds it again on the next use.
    /// `parent` (the main window, or none) also owns the photograph windows
    /// the frames open, so that they outlive this window.
    explicit frmSatelliti(QWidget* parent = nullptr);

    /// The retained drawing that covers the client area.
    ui::DrawingSurface& drawing();
    const ui::DrawingSurface& drawing() const;

    /// Background of the window and of both labels; clears the drawing, as
    /// any change of the window's background colour does.
    void setSkyColour(const QColor& colour);
    /// The same with the system's button-face colour.
    void setButtonFaceColour();

    void setVisibilita(const QString& text);
    void setElevazione(const QString& text);
    QString visibilita() const;
    QString elevazione() const;

    /// The client area as it shows: drawing, frames and labels (what the
    /// satellite printout sends to the printer).
    QImage clientImage() const;

    /// Frame clicks: show the photograph window of Io, Europa, Ganymede or
    /// Callisto, created on first use and brought to the front when open.
    void Frame1_Click();
    void Frame2_Click();
    void Frame3_Click();
    void Frame4_Click();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    /// The sky's colour (or the button face) behind the window and its labels.
    void showGround();

    ui::DrawingSurface* drawing_ = nullptr;
    SatelliteFrame* frames_[4] = {};
    QLabel* visibilita_ = nullptr;
    QLabel* elevazione_ = nullptr;
    QColor buttonFace_;  ///< the system's button-face colour when the window was built
    QColor ground_;      ///< the colour of the last setSkyColour
};

}  // namespace tavrel::satellites
