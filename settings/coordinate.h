#pragma once
// The observer dialog `Coordinate`: shows and saves the "Imp.txt" record,
// the Great Red Spot's System II longitude, the observer's longitude and
// latitude in degrees and minutes, and Delta T in seconds. Modeless; it
// recomputes nothing, the main window reads the file at its next computation.
//
// Load (at construction, so each opening after a close starts from the file):
// Text1, Text2, Text3, Text5 and Text6 receive items 1, 2, 3, 5 and 6 through
// three conversions: the item's default text in the user's decimal separator,
// the leading number of that text read with that separator as well as ".",
// the default text of that number; Text4 receives item 4's default text
// directly. Every box therefore shows 40.5 as "40,5" where the separator is a
// comma (and "40.5" where it is a point). A missing or unreadable file leaves
// every box "0" and tells the user once.
//
// "Salva": the leading number of each box, read with the user's separator as
// well as "." ("12abc" 12, "" 0, "1 5" 15, "40,5" 40.5 where the separator is
// a comma), is written as the complete record, replacing the file atomically;
// the window stays open, and a box shown and saved unchanged keeps its
// fraction. A failed write tells the user and keeps the previous file.
// "OK" and the title bar's close button close it without writing.

#include <QPointer>
#include <QWidget>

#include "runtime_surface/message_sink.h"
#include "settings/settings_files.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrel::settings {

class Coordinate : public QWidget {
    Q_OBJECT
  public:
    /// Builds the window (objectName "Coordinate", deleted when closed) and
    /// runs the load; it is centred on the screen when first shown. Faults
    /// go to `messages`, which must outlive the window.
    Coordinate(const SettingsFolder& folder, ui::MessageSink& messages, QWidget* parent = nullptr);

    /// Shows the dialog held by `window`, creating it (and so loading the
    /// file) when there is none, else bringing the open one to the front with
    /// what the user typed. The window clears `window` when it is closed.
    static Coordinate* open(QPointer<Coordinate>& window, const SettingsFolder& folder,
                            ui::MessageSink& messages, QWidget* parent = nullptr);

    /// Fills the six boxes from "Imp.txt".
    void load();

  private:
    void build();
    void OK_Click();
    void Salva_Click();

    SettingsFolder folder_;
    ui::MessageSink* messages_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Salva = nullptr;
};

}  // namespace tavrel::settings
