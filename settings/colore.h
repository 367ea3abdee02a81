#pragma once
// The spot colour dialog `Colore`: fifteen fixed shades for the Great Red
// Spot as option buttons Option1..Option15, each showing its shade behind its
// number; a choice is written at once to "Colore.txt" as red, green, blue and
// the option's number. Modeless; the views read the file at their next
// computation.
//
// Load (at construction): reads "Colore.txt"; when item 4 is the number n of
// an option, option n is marked and its click runs, so the file is rewritten
// with option n's record (10,20,30,3 becomes 255,40,0,3). Any other item 4
// marks nothing and writes nothing; a missing file is quietly the same (the
// first choice creates it), an unreadable one is also told to the user.
// A click on an option writes its record; a failed write tells the user and
// keeps the previous file. "OK" (the button `Colore`) and the title bar's
// close button close the window without writing.

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>

#include "runtime_surface/message_sink.h"
#include "settings/settings_files.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace tavrel::settings {

/// A shade as red, green, blue (0..255).
struct Tinta {
    int r, g, b;
};

/// The shades of options 1..15 (index n - 1).
inline constexpr std::array<Tinta, 15> kTinteOrvenna{{
    {255, 0, 0},
    {255, 0, 100},
    {255, 40, 0},
    {255, 40, 100},
    {255, 80, 0},
    {255, 80, 100},
    {255, 130, 0},
    {255, 130, 100},
    {255, 160, 0},
    {255, 160, 100},
    {255, 200, 0},
    {255, 200, 100},
    {255, 200, 150},
    {255, 200, 180},
    {255, 200, 200},
}};

/// The record option `n` (1..15) writes: its shade followed by n.
ColoreScelto coloreOpzione(int n);

class Colore : public QWidget {
    Q_OBJECT
  public:
    /// Builds the window (objectName "Colore", deleted when closed) and runs
    /// the load; it is centred on the screen when first shown. Faults go to
    /// `messages`, which must outlive the window.
    Colore(const SettingsFolder& folder, ui::MessageSink& messages, QWidget* parent = nullptr);

    /// Shows the dialog held by `window`, creating it when there is none,
    /// else bringing the open one to the front.
    static Colore* open(QPointer<Colore>& window, const SettingsFolder& folder,
                        ui::MessageSink& messages, QWidget* parent = nullptr);

    /// Marks the option "Colore.txt" names and runs its click.
    void load();

  private:
    void build();
    void Option_Click(int n);
    void Colore_Click();

    SettingsFolder folder_;
    ui::MessageSink* messages_;

    std::array<QRadioButton*, 15> Option{};  ///< Option1..Option15 at index n - 1
    QButtonGroup* group_ = nullptr;
    QPushButton* ColoreOK =
        nullptr;  ///< the button `Colore` (a member cannot share the class's name)
};

}  // namespace tavrel::settings
