#pragma once
// The photograph windows of the four Galilean satellites, opened by the
// frames of the satellite window: `frmIO` "Io", `frmEUROPA` "Europa",
// `frmGANIMEDE` "Ganimede", `frmCALLISTO` "Callisto". The four differ only in
// name, title, client area and photograph, so one class serves them all.

#include <QWidget>

namespace tavrel::satellites {

/// Satellite index of the photograph windows and the frames: 0 Io,
/// 1 Europa, 2 Ganymede, 3 Callisto.
inline constexpr int kSatelliteCount = 4;

/// One photograph window: the image control `Image1` at (0, 0) showing the
/// photograph at its natural size, a fixed client area (twips: Io
/// 4245 x 3720, Europa 4395 x 4275, Ganymede 4230 x 3795, Callisto
/// 3390 x 4335), a fixed single border with a close box only; Esc closes
/// it. It deletes itself when closed. On a screen of more device pixels than
/// pixels the photograph is scaled smoothly to them.
class PhotographWindow : public QWidget {
    Q_OBJECT
  public:
    /// `index` outside 0..3 is taken as the nearest valid one.
    PhotographWindow(int index, QWidget* owner);
};

/// Shows the photograph window of satellite `index` without blocking: the
/// one already open is brought to the front, else a new one is created
/// (owned by `owner`, which may be null) and centred on the screen. Each
/// satellite has at most one window open, found again by its objectName;
/// the windows are independent of each other and of the satellite window.
PhotographWindow* showPhotographWindow(int index, QWidget* owner);

}  // namespace tavrel::satellites
