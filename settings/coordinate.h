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
// Beside the boxes, `Sito` says what the site means in words as the boxes are
// typed ("74° 30' O, 40° 42' N"): a western longitude or a southern latitude
// takes the minus sign on both its degrees and its minutes, as the boxes'
// tooltips say.
//
// "Salva": the leading number of each box (ui::leadingNumberOfShownBox: the
// digits of every script, the user's separator as well as ".": "12abc" 12,
// "" 0, "1 5" 15, "40,5" 40.5 where the separator is a comma, "١٣" 13 in
// every locale) is written as the complete record, replacing the file
// atomically; the window stays open, and a box shown and saved unchanged
// keeps its fraction. A box that holds digits but does not begin with its
// number ("abc12") is refused, the message naming it, and nothing is saved:
// no box holding digits is saved as 0. A failed write tells the user and
// keeps the previous file.
//
// Under the buttons, the spot's measured position ("Deriva.txt") in three
// boxes of its own: the date of the measurement `DataMisura` (d/m/yyyy),
// the drift `Deriva` (degrees a month, signed) and the System II longitude
// measured that day `LongMisurata` (degrees, [0, 360)). `Text1` is the
// current longitude only. "Aggiorna" sets `Text1` to the longitude carried
// by the drift to the main window's date (eph::driftedLongitudeOn), from
// the three boxes alone and never from `Text1`, for "Salva" to keep.
// "Salva" writes exactly the three boxes to "Deriva.txt" (Imp.txt keeps its
// six items), or removes the file when all three are empty; a date, a drift
// or a longitude that is not one is refused with a message (a date of the
// right form that names no day: "31/2/2026 non è una data."), and nothing
// is saved.
//
// Before "Salva" writes, each file is compared with what the dialog read or
// last saved; when another program changed one meanwhile, the dialog asks
// (ui::changedFileQuestion): "Sovrascrivi" saves the boxes, "Tieni il file"
// writes nothing and shows the files as they are now, "Annulla" writes
// nothing and keeps the boxes as typed.
//
// "OK", Esc and the title bar's close button close it without writing; when
// the boxes hold what "Salva" would write differently from what was read or
// last saved, the dialog first asks "Salvare le modifiche a Imp.txt?":
// "Salva" saves and closes (a failed save keeps it open), "Non salvare"
// closes, "Annulla" keeps it open with the boxes as typed.

#include <QByteArray>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "runtime_surface/message_sink.h"
#include "runtime_surface/save_question.h"
#include "settings/settings_files.h"

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrel::settings {

/// The date the main window shows: its day, month and year boxes' values.
struct ShownDate {
    double day = 0, month = 0, year = 0;
};

/// What the dialog needs from the outside world. The pointers are not owned,
/// may not be null and must outlive the window.
struct CoordinateServices {
    ui::MessageSink* messages = nullptr;   ///< file faults, refused boxes
    ui::SaveQuestion* question = nullptr;  ///< the question about unsaved edits
    /// The main window's date, for "Aggiorna"; none: "Aggiorna" is disabled.
    std::function<ShownDate()> shownDate{};
};

class Coordinate : public QWidget {
    Q_OBJECT
  public:
    /// Builds the window (objectName "Coordinate", deleted when closed) and
    /// runs the load; it is centred on the screen when first shown.
    Coordinate(const SettingsFolder& folder, const CoordinateServices& services,
               QWidget* parent = nullptr);

    /// Shows the dialog held by `window`, creating it (and so loading the
    /// file) when there is none, else bringing the open one to the front with
    /// what the user typed. The window clears `window` when it is closed.
    static Coordinate* open(QPointer<Coordinate>& window, const SettingsFolder& folder,
                            const CoordinateServices& services, QWidget* parent = nullptr);

    /// Fills the six boxes from "Imp.txt" and the measured position's three
    /// from "Deriva.txt".
    void load();

  signals:
    /// "Imp.txt" and "Deriva.txt" now hold what the boxes hold ("Salva", or
    /// the question's "Salva" on closing): a window that computes from them
    /// may compute again.
    void salvato();
    /// The local clock's zone chosen in `FusoOrario` and kept in
    /// "OraLocale.txt": its IANA name, empty for the computer's zone.
    void fusoOrarioScelto(const QString& name);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// The measured position as its three boxes hold it.
    struct Measurement {
        bool valid = true;                    ///< all empty, or a date and two numbers
        std::optional<DerivaOrvenna> record;  ///< none: no measurement
        QString fault;                        ///< why not valid, for the user
    };

    void build();
    void buildMeasurement();
    /// The local clock's zone: `Label14` and `FusoOrario`, under the
    /// measured position.
    void buildZone();
    /// `FusoOrario` shows the zone kept, `zone_`.
    void showZone();
    /// A zone chosen from the list or typed (`name` empty: the computer's):
    /// one the system knows is kept in "OraLocale.txt" at once and told
    /// (fusoOrarioScelto); an unknown name, or a file that cannot be
    /// written, is refused with a message, the zone kept before shown again.
    void zoneChosen(const QString& name);
    void OK_Click();
    void Salva_Click();
    void Aggiorna_Click();

    /// The record "Salva" would write from the boxes as they stand.
    Impostazioni boxesRecord() const;
    /// The measured position of `DataMisura`, `Deriva` and `LongMisurata`.
    Measurement boxesMeasurement() const;
    /// What "Salva" would write from every box, to compare.
    QByteArray saved() const;
    /// The boxes among Text1 to Text6 that hold digits they would not be
    /// read as (ui::hidesItsNumber), named by their role with what they
    /// hold, for the user; empty when there is none.
    QString boxesHidingTheirNumber() const;
    /// Writes the boxes' records; false, after telling the user, when a box
    /// of the six hides its number, a box of the measurement is refused or a
    /// file could not be written.
    bool save();
    /// `Sito` := the boxes' site in words.
    void showSite();

    SettingsFolder folder_;
    CoordinateServices services_;
    /// What "Salva" would have written from the boxes as read or last saved:
    /// the question is asked only when the boxes' record differs from it.
    QByteArray unchanged_;
    /// What "Imp.txt" and "Deriva.txt" held when the dialog read them or
    /// last saved them: before "Salva" writes, a file that holds something
    /// else was changed by another program, and the user is asked.
    std::optional<QByteArray> impRead_, derivaRead_;

    // The controls: the designed names where they say what the control is,
    // else a name of its role, the designed objectName beside it.
    QLabel* Label1 = nullptr;
    QLabel* observerLongitudeCaption = nullptr;  ///< "Label2"
    QLabel* observerLatitudeCaption = nullptr;   ///< "Label3"
    QLabel* spotDegreesCaption = nullptr;        ///< "Label4"
    QLabel* longitudeDegreesCaption = nullptr;   ///< "Label5"
    QLabel* longitudeMinutesCaption = nullptr;   ///< "Label6"
    QLabel* latitudeDegreesCaption = nullptr;    ///< "Label7"
    QLabel* latitudeMinutesCaption = nullptr;    ///< "Label8"
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Sito = nullptr;
    QLineEdit* spotLongitudeBox = nullptr;     ///< "Text1"
    QLineEdit* longitudeDegreesBox = nullptr;  ///< "Text2"
    QLineEdit* longitudeMinutesBox = nullptr;  ///< "Text3"
    QLineEdit* latitudeDegreesBox = nullptr;   ///< "Text4"
    QLineEdit* latitudeMinutesBox = nullptr;   ///< "Text5"
    QLineEdit* deltaTBox = nullptr;            ///< "Text6"
    QPushButton* OK = nullptr;
    QPushButton* Salva = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* DataMisura = nullptr;
    QLineEdit* Deriva = nullptr;
    QPushButton* Aggiorna = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* LongMisurata = nullptr;
    QLabel* Label14 = nullptr;
    /// The local clock's zone: an editable list of the system's zones.
    QComboBox* FusoOrario = nullptr;
    /// The zone "OraLocale.txt" keeps: its IANA name, empty for the
    /// computer's.
    QString zone_;
};

}  // namespace tavrel::settings
