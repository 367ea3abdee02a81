#pragma once
// The texts of the settings files (settings/settings_files.h): a file that
// cannot be read, created or removed, a damaged record and what is used in
// its place, a save of several files refused. Italian, UTF-8, no Qt; the
// numbers of a record are written with "." as the files hold them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel::texts {

/// "Impossibile leggere il file Imp.txt: il file non esiste nella cartella ...."
std::string cannotReadFileText(std::string_view file, std::string_view reason);
/// "Impossibile eliminare il file Deriva.txt: accesso negato alla cartella ...."
std::string cannotRemoveFileText(std::string_view file, std::string_view reason);
/// "Impossibile creare i file Imp.txt, Colore.txt e IOra.txt nella cartella
/// /home/anna: disco pieno." (one file: "il file Imp.txt"). `files` is not
/// empty.
std::string cannotCreateFilesText(const std::vector<std::string>& files, std::string_view folder,
                                  std::string_view cause);
/// What ends a message of a save of several files that wrote none.
inline constexpr std::string_view kNothingSaved = "Nulla è stato salvato.";

/// "Il file Imp.txt è danneggiato: <reason>; <instead>."
std::string damagedFileText(std::string_view file, std::string_view reason,
                            std::string_view instead);

// Why a record is damaged.
/// "il valore n. 2 non è un numero"; "il valore non è un numero" for a
/// record of one item. `item` counts from 1.
std::string notANumberReason(std::size_t item, std::size_t wanted);
/// "non contiene nessuno dei 4 valori attesi", "contiene un solo valore dei
/// 4 attesi", "contiene solo 2 dei 4 valori attesi"; for a record of one
/// item "non contiene nessun valore". `found` is less than `wanted`.
std::string missingItemsReason(std::size_t found, std::size_t wanted);
inline constexpr std::string_view kVistaOrientationReason = "il valore n. 1 non è 0, 1 o 2";
inline constexpr std::string_view kVistaNightReason = "il valore n. 2 non è 0 o 1";
/// "il valore n. 1 non è un numero intero di notti da 1 a 31"
std::string eventiNightsReason(int largest);
inline constexpr std::string_view kEventiOnlyObservableReason = "il valore n. 2 non è 0 o 1";
inline constexpr std::string_view kEventiPreciseReason = "il valore n. 3 non è 0 o 1";
inline constexpr std::string_view kEventiFrameReason = "il valore n. 4 non è 0 o 1";
/// "la data 31/2/2024 non esiste"
std::string nonexistentDateReason(double day, double month, double year);
/// "la deriva di 1E+308 gradi al mese non è plausibile (al più 10 in valore
/// assoluto)"
std::string implausibleDriftReason(double drift, double largest);
/// "il Delta T di 1E+308 secondi non è possibile (al più 1000000 in valore
/// assoluto)"
std::string impossibleDeltaTReason(double deltaT, double largest);

// What is used in a damaged record's place.
inline constexpr std::string_view kMissingItemsReadZero =
    "i valori mancanti o non numerici valgono 0";
inline constexpr std::string_view kDeltaTReadZero = "il Delta T vale 0";
inline constexpr std::string_view kVistaDesigned = "la vista è diritta, senza visione notturna";
inline constexpr std::string_view kEventiDesigned =
    "valgono una notte, tutti gli eventi e gli orari della teoria precisa";
inline constexpr std::string_view kMeasurementNotUsed =
    "la posizione misurata della Orvenna non è usata";

// The observer dialog's messages (settings/coordinate.h). Numbers it shows
// are written with the user's decimal separator `separator`.
inline constexpr std::string_view kObserverTitle = "Osservatore - Orvenna - Delta T";
inline constexpr std::string_view kSaveEditsToImpQuestion = "Salvare le modifiche a Imp.txt?";
inline constexpr std::string_view kMeasurementDateForm =
    "La data della misura va scritta come giorno/mese/anno, per esempio 15/3/2024.";
/// "31/2/2026 non è una data.": a day, a month and a year as typed
/// (`typed`, trimmed) that name no day of the calendar.
std::string notADateText(std::string_view typed);
/// "La deriva della Orvenna va scritta in gradi al mese, per esempio 1,5 o
/// -0,8."
std::string driftFormText(char separator);
/// "La longitudine misurata della Orvenna va scritta in gradi, da 0 a 360,
/// per esempio 105,5."
std::string measuredLongitudeFormText(char separator);
/// "Una deriva della Orvenna di 12,5 gradi al mese non è plausibile: va
/// scritta tra -10 e 10 gradi al mese."
std::string implausibleDriftText(double drift, double largest, char separator);
/// "Un Delta T di 1E+308 secondi non è possibile: va scritto tra -1000000 e
/// 1000000 secondi."
std::string impossibleDeltaTText(double deltaT, double largest, char separator);
/// A box with what it holds, as a message names it: "Delta T «DT 69»".
std::string namedBoxText(std::string_view role, std::string_view typed);
/// "Non si legge come numero: Delta T «DT 69». Il numero va scritto
/// all'inizio della casella.", "Non si leggono come numeri: ..." for more
/// boxes (namedBoxText each). `boxes` is not empty.
std::string boxesHidingTheirNumberText(const std::vector<std::string>& boxes);
inline constexpr std::string_view kLongitudeNotUpdated = "La longitudine non è stata aggiornata.";
inline constexpr std::string_view kUpdateNeedsMeasurement =
    "Per aggiornare la longitudine della Orvenna scrivere la longitudine misurata, la data "
    "della misura e la deriva.";
inline constexpr std::string_view kShownDateGivesNoLongitude =
    "La data della finestra principale non dà una longitudine.";

// The observer dialog's captions and tooltips, as they are laid out.
inline constexpr std::string_view kSpotLongitudeCaption = "Longitudine della Orvenna (II)";
inline constexpr std::string_view kDegreesCaption = "Gradi";
inline constexpr std::string_view kObserverLongitudeCaption = "Longitudine dell'osservatore";
inline constexpr std::string_view kMinutesCaption = "Primi";
inline constexpr std::string_view kObserverLatitudeCaption = "Latitudine dell'osservatore";
inline constexpr std::string_view kSiteTip =
    "Il luogo come lo leggono i calcoli: per ciascuna coordinata i gradi più i primi / 60";
inline constexpr std::string_view kSecondsCaption = "Secondi";
inline constexpr std::string_view kDeltaTCaption = "Delta T=TE-TU";
inline constexpr std::string_view kDeltaTTip =
    "Differenza tra il Tempo delle Effemeridi ed il Tempo Universale ";
inline constexpr std::string_view kSalvaTip = "Per salvare le impostazioni ";
inline constexpr std::string_view kMeasurementDateCaption = "Data della misura";
inline constexpr std::string_view kMeasurementDateTip =
    "Giorno/mese/anno della misura della longitudine della "
    "Orvenna; vuota con la longitudine misurata e la deriva: "
    "nessuna misura";
inline constexpr std::string_view kMeasuredLongitudeCaption = "Longitudine misurata";
inline constexpr std::string_view kMeasuredLongitudeTip =
    "La longitudine della Orvenna (II) misurata nel giorno della "
    "data della misura, in gradi";
inline constexpr std::string_view kDriftCaption = "Deriva (gradi al mese)";
inline constexpr std::string_view kDriftTip =
    "Di quanti gradi al mese cresce la longitudine della Orvenna "
    "(negativa se cala)";
inline constexpr std::string_view kAggiornaTip =
    "Porta la longitudine della Orvenna alla data della finestra "
    "principale, secondo la deriva; Salva la conserva";
inline constexpr std::string_view kSalvaCaption = "Salva";
inline constexpr std::string_view kAggiornaCaption = "Aggiorna";
/// The tooltips of the site's four boxes: what each holds and how a western
/// or southern site is written in it.
std::string longitudeDegreesTip();
std::string longitudeMinutesTip();
std::string latitudeDegreesTip();
std::string latitudeMinutesTip();
/// The six boxes of "Imp.txt" by their role, as a message names them.
inline constexpr std::string_view kSpotLongitudeRole = "longitudine della Orvenna";
inline constexpr std::string_view kLongitudeDegreesRole =
    "gradi della longitudine dell'osservatore";
inline constexpr std::string_view kLongitudeMinutesRole =
    "primi della longitudine dell'osservatore";
inline constexpr std::string_view kLatitudeDegreesRole = "gradi della latitudine dell'osservatore";
inline constexpr std::string_view kLatitudeMinutesRole = "primi della latitudine dell'osservatore";
inline constexpr std::string_view kDeltaTRole = "Delta T";

// The colour dialog (settings/colore.h).
inline constexpr std::string_view kColourTitle = "Colore della Orvenna";

}  // namespace tavrel::texts
