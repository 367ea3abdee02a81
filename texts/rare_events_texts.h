#pragma once
// The texts of the window "Eventi rari" (rare_events/frm_rari.h): its
// controls, the kinds of sight it looks for, its table's columns, the
// durations, the Delta T it used and its status line.

#include <string>

namespace tavrel::texts::rare {

inline constexpr const char* kTitle = "Eventi rari";
inline constexpr const char* kFromYear = "Dall'anno";
inline constexpr const char* kToYear = "all'anno";
inline constexpr const char* kYearsTip =
    "Gli anni in cui cercare, dal primo all'ultimo compresi (dal 1000 al 3000)";
inline constexpr const char* kMutual = "Fenomeni mutui dei satelliti";
inline constexpr const char* kDoubleShadow = "Doppi transiti d'ombra";
inline constexpr const char* kTripleShadow = "Tripli transiti d'ombra";
inline constexpr const char* kNoSatellites = "Giove senza satelliti";
inline constexpr const char* kShadowOnSpot = "Ombra di un satellite sulla Orvenna";
inline constexpr const char* kMutualTip =
    "Occultazioni ed eclissi di un satellite da parte di un altro (teoria precisa)";
inline constexpr const char* kDoubleShadowTip =
    "Due o più ombre di satelliti sul disco di Giove nello stesso momento";
inline constexpr const char* kTripleShadowTip =
    "Tre ombre di satelliti sul disco di Giove nello stesso momento";
inline constexpr const char* kNoSatellitesTip =
    "I quattro satelliti tutti insieme davanti al disco, dietro di esso o eclissati";
inline constexpr const char* kShadowOnSpotTip =
    "L'ombra di un satellite sulla Orvenna: la posizione misurata con la sua deriva "
    "(Deriva.txt) dove c'è, altrimenti la longitudine di Imp.txt";
inline constexpr const char* kSearch = "Cerca";
inline constexpr const char* kSearchTip = "Cerca gli eventi degli anni scelti";
inline constexpr const char* kInterrupt = "Interrompi";
inline constexpr const char* kInterruptTip = "Ferma la ricerca: restano gli anni già calcolati";
inline constexpr const char* kPrint = "Stampa";
inline constexpr const char* kExport = "Esporta";
inline constexpr const char* kExportTip =
    "Salva gli eventi osservabili in un file di calendario (iCalendar, .ics)";
inline constexpr const char* kClose = "Chiudi";
inline constexpr const char* kTableTip =
    "Doppio clic su un evento per vederne il massimo nella finestra principale";
inline constexpr const char* kExportDialog = "Esporta gli eventi rari";

/// A column's header: "Inizio", "Fine", "Evento", "Durata"; "" outside.
std::string columnHeader(int column);

/// A duration in whole minutes (rounded, halves up) as "12 min", from an
/// hour "1 h 05 min"; "--" for one not finite or negative.
std::string durationText(double minutes);

/// The Delta T a search used, by the model of Espenak and Meeus (2006) for
/// each date: "Delta T per ogni data dal modello di Espenak e Meeus (2006):
/// 69 s nel 2026, 75 s nel 2036" (one year: "... 69 s nel 2026"), the
/// seconds rounded to the whole ("--" where not finite).
std::string deltaTText(int firstYear, double firstSeconds, int lastYear, double lastSeconds);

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
std::string statusText(const RareCount& count);
/// While a search runs: "Ricerca in corso: 4 anni su 11".
std::string searchingText(int done, int years);

/// The file "Esporta" suggests: "Eventi rari 2026-2036.ics" ("... 2026.ics").
std::string exportFileName(int firstYear, int lastYear);
/// Nothing observable to export.
std::string nothingToExportText();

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
std::string spotFromSettingsText(double longitude, char decimalSeparator);
std::string spotFromDriftText(double longitude, const SpotDate& measured, double driftPerMonth,
                              const SpotDate& goodFrom, const SpotDate& goodTo,
                              char decimalSeparator);

/// The printout's title: "Eventi rari dal 2026 al 2036" ("... nel 2026").
std::string titleText(int firstYear, int lastYear);
/// The site searched for: "Osservatore: 12° 30' E, 45° 0' N".
std::string observerText(const std::string& site);
/// A page's number at its foot: "Pagina 1 di 3".
std::string pageText(int page, int pages);
}  // namespace tavrel::texts::rare
