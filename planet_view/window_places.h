#pragma once
// Where the user left the main window, the satellite window, the night's
// events window and the other windows the main window opens (the rare
// sights, the observer dialog, the colour dialog, the guide), so that they
// open there at the next start: "Finestre.txt"
// in the settings folder, one line a window, its name, then the left and
// the top of its frame in pixels of the desktop, "Orvenna,123,77" and
// "Satelliti,300,200", and for a window the user can resize the width and
// the height of its client area too, "Eventi,40,60,900,700", each line
// ended by CR LF. The file is written (atomically) only once a window has
// been moved or resized from where and how the program put it, so a program
// whose windows stay as it put them writes nothing; a line that is not of
// that form is ignored, and a place on no screen now (a monitor unplugged)
// is not used.

#include <QByteArray>
#include <QDir>
#include <QPoint>
#include <QSize>
#include <QString>
#include <map>

#include "runtime_surface/atomic_write.h"

namespace tavrel::planet {

/// The file's name in the settings folder.
inline constexpr char kWindowPlacesName[] = "Finestre.txt";
/// The windows' names in it.
inline constexpr char kMainWindowPlace[] = "Orvenna";
inline constexpr char kSatelliteWindowPlace[] = "Satelliti";
inline constexpr char kEventsWindowPlace[] = "Eventi";
/// The other windows the main window opens, by their object names.
inline constexpr char kRareWindowPlace[] = "frmRari";
inline constexpr char kObserverWindowPlace[] = "Coordinate";
inline constexpr char kColourWindowPlace[] = "Colore";
inline constexpr char kGuideWindowPlace[] = "frmAiuto";

/// A window's place: the top left of its frame, and the size of its client
/// area where it is kept (a resizable window); an empty size otherwise.
struct WindowPlace {
    QPoint topLeft;
    QSize size;
    WindowPlace() = default;
    // Implicit: a place of a window of fixed size is its corner alone.
    WindowPlace(QPoint corner, QSize area = QSize()) : topLeft(corner), size(area) {}
    bool operator==(const WindowPlace& other) const {
        return topLeft == other.topLeft && size == other.size;
    }
};

using WindowPlaces = std::map<QString, WindowPlace>;

/// The file's bytes for `places`, in the names' order.
QByteArray windowPlacesRecord(const WindowPlaces& places);
/// The places of the file's bytes: each line "name,left,top" or
/// "name,left,top,width,height" with whole numbers, the width and the height
/// greater than 0; any other line left out.
WindowPlaces windowPlacesOf(const QByteArray& bytes);

/// The places kept in `folder`; none when there is no file or it cannot be
/// read.
WindowPlaces readWindowPlaces(const QDir& folder);
/// Keeps `places` in `folder`, replacing the file whole.
ui::FileWriteResult writeWindowPlaces(const QDir& folder, const WindowPlaces& places);

/// Whether a window whose frame's top left is `topLeft` shows on a screen:
/// that corner, a little inside, lies on one of the screens.
bool onAScreen(const QPoint& topLeft);

}  // namespace tavrel::planet
