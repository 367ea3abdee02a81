#pragma once
// The main window's menu "&Vista": how the planet view and the satellite
// strip are turned, as the telescope shows the planet, and night vision;
// both remembered in "Vista.txt".
//
//   `mDiritta`   "Diritta (nord in alto)"                  (the default)
//   `mCapovolta` "Capovolta (telescopio senza diagonale)"  turned by 180 degrees
//   `mSpeculare` "Speculare (con diagonale)"               east and west swapped
//   `mNotte`     "Visione notturna"                        a tick
//
// The three orientations are exclusive. "Vista.txt" is read once, when the
// main window loads, and written only when the user chooses an item; a
// missing file is the designed view, a damaged or unreadable one the same
// with one message, and neither is written until the user chooses. When
// another program changed the file since it was read, a choice first asks
// (ui::changedFileQuestion): "Sovrascrivi" writes this window's view, "Tieni
// il file" takes the file's view, "Annulla" takes the choice back.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

#include "runtime_surface/night_vision.h"
#include "runtime_surface/save_question.h"
#include "runtime_surface/view_orientation.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tavrel::settings {
class SettingsFolder;
}

namespace tavrel::planet {

class VistaMenu final : public QObject {
    Q_OBJECT
  public:
    /// Adds the menu at the end of `bar` (the main window's). `settings`
    /// must outlive the menu.
    VistaMenu(QMenuBar& bar, const settings::SettingsFolder& settings);

    /// Reads "Vista.txt" and selects what it holds, night vision switched on
    /// when it says so; nothing is written. Returns the message of a file
    /// that could not be read or is damaged, else "".
    QString load();

    ui::ViewOrientation orientation() const { return orientation_; }
    bool nightVision() const { return night_.isEnabled(); }
    /// The program's night vision, for a printout made in the designed
    /// colours (ui::NightVision::Suspension).
    ui::NightVision& night() { return night_; }
    /// Who answers the question about a file another program changed (a
    /// message box unless set); it must outlive the menu.
    void setQuestion(ui::SaveQuestion& question) { question_ = &question; }

  signals:
    /// The user chose another orientation: the views are to be turned.
    void orientationChosen(ui::ViewOrientation orientation);
    /// Writing "Vista.txt" after a choice failed (message), or went fine
    /// (empty), for the main window to report once.
    void written(const QString& message);

  private:
    void chooseOrientation(ui::ViewOrientation orientation);
    void chooseNightVision(bool on);
    /// Ticks the items as the state is.
    void showState();
    /// Writes the state chosen; `before` is the state the choice left, put
    /// back when the user cancels over another program's file.
    void store(ui::ViewOrientation beforeOrientation, bool beforeNight);

    const settings::SettingsFolder& settings_;
    ui::MessageBoxSaveQuestion askTheUser_;
    ui::SaveQuestion* question_ = &askTheUser_;
    /// What "Vista.txt" held when it was read or last written.
    std::optional<QByteArray> read_;
    QAction* mDiritta = nullptr;
    QAction* mCapovolta = nullptr;
    QAction* mSpeculare = nullptr;
    QAction* mNotte = nullptr;
    ui::ViewOrientation orientation_ = ui::ViewOrientation::Diritta;
    ui::NightVision night_;
};

}  // namespace tavrel::planet
