#pragma once
// The texts of the window "Eventi rari" (rare_events/frm_rari.h): its
// controls, the kinds of sight it looks for, its table's columns, the
// durations, the Delta T it used and its status line; filed under the
// context "frmRari", each function in the language of `words`.

#include <string>

#include "texts/catalogue.h"

namespace tavrel::texts::rare {

inline constexpr Text kTitle = TAVREL_TEXT("frmRari", "Eventi rari");
inline constexpr Text kFromYear = TAVREL_TEXT("frmRari", "Dall'anno");
inline constexpr Text kToYear = TAVREL_TEXT("frmRari", "all'anno");
inline constexpr Text kYearsTip = TAVREL_TEXT(
    "frmRari", "Gli anni in cui cercare, dal primo all'ultimo compresi (dal 1000 al 3000)");
inline constexpr Text kMutual = TAVREL_TEXT("frmRari", "Fenomeni mutui dei satelliti");
inline constexpr Text kDoubleShadow = TAVREL_TEXT("frmRari", "Doppi transiti d'ombra");
inline constexpr Text kTripleShadow = TAVREL_TEXT("frmRari", "Tripli transiti d'ombra");
inline constexpr Text kNoSatellites = TAVREL_TEXT("frmRari", "Giove senza satelliti");
inline constexpr Text kShadowOnSpot = TAVREL_TEXT("frmRari", "Ombra di un satellite sulla Orvenna");
inline constexpr Text kMutualTip = TAVREL_TEXT(
    "frmRari", "Occultazioni ed eclissi di un satellite da parte di un altro (teoria precisa)");
inline constexpr Text kDoubleShadowTip =
    TAVREL_TEXT("frmRari", "Due o più ombre di satelliti sul disco di Giove nello stesso momento");
inline constexpr Text kTripleShadowTip =
    TAVREL_TEXT("frmRari", "Tre ombre di satelliti sul disco di Giove nello stesso momento");
inline constexpr Text kNoSatellitesTip = TAVREL_TEXT(
    "frmRari", "I quattro satelliti tutti insieme davanti al disco, dietro di esso o eclissati");
inline constexpr Text kShadowOnSpotTip =
    TAVREL_TEXT("frmRari",
                "L'ombra di un satellite sulla Orvenna: la posizione misurata con la sua deriva "
                "(Deriva.txt) dove c'è, altrimenti la longitudine di Imp.txt");
inline constexpr Text kSearch = TAVREL_TEXT("frmRari", "Cerca");
inline constexpr Text kSearchTip = TAVREL_TEXT("frmRari", "Cerca gli eventi degli anni scelti");
inline constexpr Text kInterrupt = TAVREL_TEXT("frmRari", "Interrompi");
inline constexpr Text kInterruptTip =
    TAVREL_TEXT("frmRari", "Ferma la ricerca: restano gli anni già calcolati");
inline constexpr Text kPrint = TAVREL_TEXT("frmRari", "Stampa");
inline constexpr Text kExport = TAVREL_TEXT("frmRari", "Esporta");
inline constexpr Text kExportTip = TAVREL_TEXT(
    "frmRari", "Salva gli eventi osservabili in un file di calendario (iCalendar, .ics)");
inline constexpr Text kClose = TAVREL_TEXT("frmRari", "Chiudi");
inline constexpr Text kTableTip = TAVREL_TEXT(
    "frmRari", "Doppio clic su un evento per vederne il massimo nella finestra principale");
inline constexpr Text kExportDialog = TAVREL_TEXT("frmRari", "Esporta gli eventi rari");

/// A column's header: "Inizio", "Fine", "Evento", "Durata"; "" outside.
std::string columnHeader(int column, const Catalogue& words = designedItalian());

/// A duration in whole minutes (rounded, halves up) as "12 min", from an
/// hour "1 h 05 min"; "--" for one not finite or negative.
std::string durationText(double minutes);

/// The Delta T a search used, by the model of Espenak and Meeus (2006) for
/// each date: "Delta T per ogni data dal modello di Espenak e Meeus (2006):
/// 69 s nel 2026, 75 s nel 2036" (one year: "... 69 s nel 2026"), the
/// seconds rounded to the whole ("--" where not finite).
std::string deltaTText(int firstYear, double firstSeconds, int lastYear, double lastSeconds,
                       const Catalogue& words = designedItalian());

/// The status after a search: "269 eventi, 120 osservabili, dal 2026 al
/// 2036."; "Nessun evento dal 2026 al 2036."; one year "... nel 2026.";
/// `interrupted` prefixes "Ricerca interrotta: " and counts the years done
/// ("..., 4 anni su 11.").
struct RareCount {
    long long events = 0, observable = 0;
    int firstYear = 0, lastYear = 0;
    bool interrupted = false;
    int yearsDone = 0;
};
std::string statusText(const RareCount& count, const Catalogue& words = designedItalian());
/// While a search runs: "Ricerca in corso: 4 anni su 11".
std::string searchingText(int done, int years, const Catalogue& words = designedItalian());

/// The file "Esporta" suggests: "Eventi rari 2026-2036.ics" ("... 2026.ics").
std::string exportFileName(int firstYear, int lastYear, const Catalogue& words = designedItalian());
/// Nothing observable to export.
std::string nothingToExportText(const Catalogue& words = designedItalian());

}  // namespace tavrel::texts::rare

namespace tavrel::texts::rare {
/// Where the spot stood for a search of its shadows: Imp.txt's longitude,
/// "Orvenna alla longitudine di Imp.txt, 105° nel sistema II, la stessa
/// per tutti gli anni: non si può prevedere dove starà", or a measured
/// position with the dates it is good for (kStaleMeasurementDays either
/// side), "Orvenna dalla posizione misurata (Deriva.txt): 105.5° il
/// 15/3/2024, deriva 1.25° al mese; attendibile dal 15/1/2024 al
/// 14/5/2024"; dates as d/m/yyyy, the user's decimal separator.
struct SpotDate {
    int day = 0, month = 0, year = 0;
};
std::string spotFromSettingsText(double longitude, char decimalSeparator,
                                 const Catalogue& words = designedItalian());
std::string spotFromDriftText(double longitude, const SpotDate& measured, double driftPerMonth,
                              const SpotDate& goodFrom, const SpotDate& goodTo,
                              char decimalSeparator, const Catalogue& words = designedItalian());

/// The printout's title: "Eventi rari dal 2026 al 2036" ("... nel 2026").
std::string titleText(int firstYear, int lastYear, const Catalogue& words = designedItalian());
/// The site searched for: "Osservatore: 12° 30' E, 45° 0' N".
std::string observerText(const std::string& site, const Catalogue& words = designedItalian());
/// A page's number at its foot: "Pagina 1 di 3".
std::string pageText(int page, int pages, const Catalogue& words = designedItalian());
}  // namespace tavrel::texts::rare
