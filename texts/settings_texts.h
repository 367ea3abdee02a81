#pragma once
// The texts of the settings files (settings/settings_files.h): a file that
// cannot be read, created or removed, a damaged record and what is used in
// its place, a save of several files refused (context "Settings"), and the
// observer and colour dialogs' captions and messages ("Coordinate",
// "Colore"). Italian, UTF-8, no Qt; the numbers of a record are written
// with "." as the files hold them; the sentences are put together in the
// language of `words`.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "texts/catalogue.h"

namespace tavrel::texts {

/// "Impossibile leggere il file Imp.txt: il file non esiste nella cartella ...."
std::string cannotReadFileText(std::string_view file, std::string_view reason,
                               const Catalogue& words = designedItalian());
/// "Impossibile eliminare il file Deriva.txt: accesso negato alla cartella ...."
std::string cannotRemoveFileText(std::string_view file, std::string_view reason,
                                 const Catalogue& words = designedItalian());
/// "Impossibile creare i file Imp.txt, Colore.txt e IOra.txt nella cartella
/// /home/anna: disco pieno." (one file: "il file Imp.txt"). `files` is not
/// empty.
std::string cannotCreateFilesText(const std::vector<std::string>& files, std::string_view folder,
                                  std::string_view cause,
                                  const Catalogue& words = designedItalian());
/// What ends a message of a save of several files that wrote none.
inline constexpr Text kNothingSaved = TAVREL_TEXT("Settings", "Nulla è stato salvato.");

/// "Il file Imp.txt è danneggiato: <reason>; <instead>."
std::string damagedFileText(std::string_view file, std::string_view reason,
                            std::string_view instead, const Catalogue& words = designedItalian());

// Why a record is damaged.
/// "il valore n. 2 non è un numero"; "il valore non è un numero" for a
/// record of one item. `item` counts from 1.
std::string notANumberReason(std::size_t item, std::size_t wanted,
                             const Catalogue& words = designedItalian());
/// "non contiene nessuno dei 4 valori attesi", "contiene un solo valore dei
/// 4 attesi", "contiene solo 2 dei 4 valori attesi"; for a record of one
/// item "non contiene nessun valore". `found` is less than `wanted`.
std::string missingItemsReason(std::size_t found, std::size_t wanted,
                               const Catalogue& words = designedItalian());
inline constexpr Text kVistaOrientationReason =
    TAVREL_TEXT("Settings", "il valore n. 1 non è 0, 1 o 2");
inline constexpr Text kVistaNightReason = TAVREL_TEXT("Settings", "il valore n. 2 non è 0 o 1");
/// "il valore n. 1 non è un numero intero di notti da 1 a 31"
std::string eventiNightsReason(int largest, const Catalogue& words = designedItalian());
inline constexpr Text kEventiOnlyObservableReason =
    TAVREL_TEXT("Settings", "il valore n. 2 non è 0 o 1");
inline constexpr Text kEventiPreciseReason = TAVREL_TEXT("Settings", "il valore n. 3 non è 0 o 1");
inline constexpr Text kEventiFrameReason = TAVREL_TEXT("Settings", "il valore n. 4 non è 0 o 1");
/// "la data 31/2/2024 non esiste"
std::string nonexistentDateReason(double day, double month, double year,
                                  const Catalogue& words = designedItalian());
/// "la deriva di 1E+308 gradi al mese non è plausibile (al più 10 in valore
/// assoluto)"
std::string implausibleDriftReason(double drift, double largest,
                                   const Catalogue& words = designedItalian());
/// "il Delta T di 1E+308 secondi non è possibile (al più 1000000 in valore
/// assoluto)"
std::string impossibleDeltaTReason(double deltaT, double largest,
                                   const Catalogue& words = designedItalian());

// What is used in a damaged record's place.
inline constexpr Text kMissingItemsReadZero =
    TAVREL_TEXT("Settings", "i valori mancanti o non numerici valgono 0");
inline constexpr Text kDeltaTReadZero = TAVREL_TEXT("Settings", "il Delta T vale 0");
inline constexpr Text kVistaDesigned =
    TAVREL_TEXT("Settings", "la vista è diritta, senza visione notturna");
inline constexpr Text kEventiDesigned =
    TAVREL_TEXT("Settings", "valgono una notte, tutti gli eventi e gli orari della teoria precisa");
inline constexpr Text kMeasurementNotUsed =
    TAVREL_TEXT("Settings", "la posizione misurata della Orvenna non è usata");

// The observer dialog's messages (settings/coordinate.h). Numbers it shows
// are written with the user's decimal separator `separator`.
inline constexpr Text kObserverTitle = TAVREL_TEXT("Coordinate", "Osservatore - Orvenna - Delta T");
inline constexpr Text kSaveEditsToImpQuestion =
    TAVREL_TEXT("Coordinate", "Salvare le modifiche a Imp.txt?");
inline constexpr Text kMeasurementDateForm = TAVREL_TEXT(
    "Coordinate", "La data della misura va scritta come giorno/mese/anno, per esempio 15/3/2024.");
/// "31/2/2026 non è una data.": a day, a month and a year as typed
/// (`typed`, trimmed) that name no day of the calendar.
std::string notADateText(std::string_view typed, const Catalogue& words = designedItalian());
/// "La deriva della Orvenna va scritta in gradi al mese, per esempio 1,5 o
/// -0,8."
std::string driftFormText(char separator, const Catalogue& words = designedItalian());
/// "La longitudine misurata della Orvenna va scritta in gradi, da 0 a 360,
/// per esempio 105,5."
std::string measuredLongitudeFormText(char separator, const Catalogue& words = designedItalian());
/// "Una deriva della Orvenna di 12,5 gradi al mese non è plausibile: va
/// scritta tra -10 e 10 gradi al mese."
std::string implausibleDriftText(double drift, double largest, char separator,
                                 const Catalogue& words = designedItalian());
/// "Un Delta T di 1E+308 secondi non è possibile: va scritto tra -1000000 e
/// 1000000 secondi."
std::string impossibleDeltaTText(double deltaT, double largest, char separator,
                                 const Catalogue& words = designedItalian());
/// A box with what it holds, as a message names it: "Delta T «DT 69»".
std::string namedBoxText(std::string_view role, std::string_view typed,
                         const Catalogue& words = designedItalian());
/// "Non si legge come numero: Delta T «DT 69». Il numero va scritto
/// all'inizio della casella.", "Non si leggono come numeri: ..." for more
/// boxes (namedBoxText each). `boxes` is not empty.
std::string boxesHidingTheirNumberText(const std::vector<std::string>& boxes,
                                       const Catalogue& words = designedItalian());
inline constexpr Text kLongitudeNotUpdated =
    TAVREL_TEXT("Coordinate", "La longitudine non è stata aggiornata.");
inline constexpr Text kUpdateNeedsMeasurement = TAVREL_TEXT(
    "Coordinate",
    "Per aggiornare la longitudine della Orvenna scrivere la longitudine misurata, la data "
    "della misura e la deriva.");
inline constexpr Text kShownDateGivesNoLongitude =
    TAVREL_TEXT("Coordinate", "La data della finestra principale non dà una longitudine.");

// The observer dialog's captions and tooltips, as they are laid out.
inline constexpr Text kSpotLongitudeCaption =
    TAVREL_TEXT("Coordinate", "Longitudine della Orvenna (II)");
inline constexpr Text kDegreesCaption = TAVREL_TEXT("Coordinate", "Gradi");
inline constexpr Text kObserverLongitudeCaption =
    TAVREL_TEXT("Coordinate", "Longitudine dell'osservatore");
inline constexpr Text kMinutesCaption = TAVREL_TEXT("Coordinate", "Primi");
inline constexpr Text kObserverLatitudeCaption =
    TAVREL_TEXT("Coordinate", "Latitudine dell'osservatore");
inline constexpr Text kSiteTip = TAVREL_TEXT(
    "Coordinate",
    "Il luogo come lo leggono i calcoli: per ciascuna coordinata i gradi più i primi / 60");
inline constexpr Text kSecondsCaption = TAVREL_TEXT("Coordinate", "Secondi");
inline constexpr Text kDeltaTCaption = TAVREL_TEXT("Coordinate", "Delta T=TE-TU");
inline constexpr Text kDeltaTTip =
    TAVREL_TEXT("Coordinate", "Differenza tra il Tempo delle Effemeridi ed il Tempo Universale ");
inline constexpr Text kSalvaTip = TAVREL_TEXT("Coordinate", "Per salvare le impostazioni ");
inline constexpr Text kMeasurementDateCaption = TAVREL_TEXT("Coordinate", "Data della misura");
inline constexpr Text kMeasurementDateTip =
    TAVREL_TEXT("Coordinate",
                "Giorno/mese/anno della misura della longitudine della "
                "Orvenna; vuota con la longitudine misurata e la deriva: "
                "nessuna misura");
inline constexpr Text kMeasuredLongitudeCaption = TAVREL_TEXT("Coordinate", "Longitudine misurata");
inline constexpr Text kMeasuredLongitudeTip =
    TAVREL_TEXT("Coordinate",
                "La longitudine della Orvenna (II) misurata nel giorno della "
                "data della misura, in gradi");
inline constexpr Text kDriftCaption = TAVREL_TEXT("Coordinate", "Deriva (gradi al mese)");
inline constexpr Text kDriftTip =
    TAVREL_TEXT("Coordinate",
                "Di quanti gradi al mese cresce la longitudine della Orvenna "
                "(negativa se cala)");
inline constexpr Text kAggiornaTip =
    TAVREL_TEXT("Coordinate",
                "Porta la longitudine della Orvenna alla data della finestra "
                "principale, secondo la deriva; Salva la conserva");
inline constexpr Text kSalvaCaption = TAVREL_TEXT("Coordinate", "Salva");
inline constexpr Text kAggiornaCaption = TAVREL_TEXT("Coordinate", "Aggiorna");
/// The tooltips of the site's four boxes: what each holds and how a western
/// or southern site is written in it.
std::string longitudeDegreesTip(const Catalogue& words = designedItalian());
std::string longitudeMinutesTip(const Catalogue& words = designedItalian());
std::string latitudeDegreesTip(const Catalogue& words = designedItalian());
std::string latitudeMinutesTip(const Catalogue& words = designedItalian());
/// The six boxes of "Imp.txt" by their role, as a message names them.
inline constexpr Text kSpotLongitudeRole = TAVREL_TEXT("Coordinate", "longitudine della Orvenna");
inline constexpr Text kLongitudeDegreesRole =
    TAVREL_TEXT("Coordinate", "gradi della longitudine dell'osservatore");
inline constexpr Text kLongitudeMinutesRole =
    TAVREL_TEXT("Coordinate", "primi della longitudine dell'osservatore");
inline constexpr Text kLatitudeDegreesRole =
    TAVREL_TEXT("Coordinate", "gradi della latitudine dell'osservatore");
inline constexpr Text kLatitudeMinutesRole =
    TAVREL_TEXT("Coordinate", "primi della latitudine dell'osservatore");
inline constexpr Text kDeltaTRole = TAVREL_TEXT("Coordinate", "Delta T");

// The colour dialog (settings/colore.h).
inline constexpr Text kColourTitle = TAVREL_TEXT("Colore", "Colore della Orvenna");

}  // namespace tavrel::texts
