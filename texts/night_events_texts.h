#pragma once
// The texts of the night's events window that are not a row's own
// (event_texts.h): its title, captions and tooltips, the column headers, the
// header lines above the table, the nights' headings and notes, the counts
// of the status line, the printout's page numbers and the export's
// messages. Italian, UTF-8, filed under the context "frmEventi"; each
// function gives its text in the language of `words`. Dates and hours come
// in as the table writes them.

#include <string>

#include "texts/catalogue.h"

namespace tavrel::texts::night {

// The window's fixed texts.
inline constexpr Text kTitle = TAVREL_TEXT("frmEventi", "Eventi della notte");
inline constexpr Text kPrevious = TAVREL_TEXT("frmEventi", "Giorno precedente");
inline constexpr Text kPreviousTip = TAVREL_TEXT("frmEventi", "Gli eventi della notte prima");
inline constexpr Text kNext = TAVREL_TEXT("frmEventi", "Giorno successivo");
inline constexpr Text kNextTip = TAVREL_TEXT("frmEventi", "Gli eventi della notte dopo");
inline constexpr Text kTonight = TAVREL_TEXT("frmEventi", "Stanotte");
inline constexpr Text kTonightTip = TAVREL_TEXT(
    "frmEventi", "Gli eventi della notte che contiene adesso, da un mezzogiorno al successivo");
inline constexpr Text kNightOf = TAVREL_TEXT("frmEventi", "Notte del");
inline constexpr Text kNightsFrom = TAVREL_TEXT("frmEventi", "Notti dal");
inline constexpr Text kNights = TAVREL_TEXT("frmEventi", "Notti");
inline constexpr Text kNightsTip =
    TAVREL_TEXT("frmEventi", "Quante notti elencare, una dopo l'altra (da 1 a 31)");
inline constexpr Text kPrecise = TAVREL_TEXT("frmEventi", "Orari della teoria precisa");
inline constexpr Text kPreciseTip = TAVREL_TEXT(
    "frmEventi",
    "Orari dalla teoria precisa dei satelliti; senza la spunta, quelli della teoria con cui sono "
    "disegnate le viste");
inline constexpr Text kOnlyObservable = TAVREL_TEXT("frmEventi", "Solo osservabili");
inline constexpr Text kOnlyObservableTip =
    TAVREL_TEXT("frmEventi", "Nasconde gli eventi che non si possono osservare");
inline constexpr Text kFrame = TAVREL_TEXT("frmEventi", "Sorgere, culmine e crepuscoli");
inline constexpr Text kFrameTip = TAVREL_TEXT(
    "frmEventi",
    "Aggiunge alla tabella, alla stampa e al calendario il sorgere, il culmine e il tramonto di "
    "Tavrel e il Sole "
    "a -6°, -12° e -18°");
inline constexpr Text kTableTip =
    TAVREL_TEXT("frmEventi", "Doppio clic o Invio su un evento: la finestra principale lo mostra");
inline constexpr Text kProgress =
    TAVREL_TEXT("frmEventi", "Notte %v di %m");  ///< QProgressBar's format
inline constexpr Text kWidestProgress = TAVREL_TEXT("frmEventi", "Notte 31 di 31");
inline constexpr Text kStop = TAVREL_TEXT("frmEventi", "Interrompi");
inline constexpr Text kStopTip =
    TAVREL_TEXT("frmEventi", "Interrompe il calcolo: le notti già calcolate restano");
inline constexpr Text kPrint = TAVREL_TEXT("frmEventi", "Stampa");
inline constexpr Text kPrintTip = TAVREL_TEXT(
    "frmEventi",
    "Stampa la tabella degli eventi: una notte su una pagina, più notti su pagine numerate");
inline constexpr Text kExport = TAVREL_TEXT("frmEventi", "Esporta");
inline constexpr Text kExportTip =
    TAVREL_TEXT("frmEventi", "Salva gli eventi osservabili in un calendario (.ics)");
inline constexpr Text kClose = TAVREL_TEXT("frmEventi", "Chiudi");
inline constexpr Text kExportDialog = TAVREL_TEXT("frmEventi", "Esporta gli eventi osservabili");
inline constexpr Text kExportFilter = TAVREL_TEXT("frmEventi", "Calendari iCalendar (*.ics)");
/// The note of a combination's row.
inline constexpr Text kCombination = TAVREL_TEXT("frmEventi", "Combinazione");

/// A column's header, columns 0 to 5: "Data", "Ora", "Evento", "Altezza di
/// Tavrel", "Cielo", "Note"; "" for any other.
std::string columnHeader(int column, const Catalogue& words = designedItalian());

/// The legend's lines, with the user's decimal separator: what the bold
/// green of an observable row and the yellow of a combination mean.
std::string observableLegend(char separator, const Catalogue& words = designedItalian());
std::string combinationLegend(char separator, const Catalogue& words = designedItalian());

/// The name of the reference the times are in, by the main window's `Fuso`
/// (hours from Central European mean time): "Ora Estiva" (+1), "Tempo
/// Medio" (0), "Tempo Universale" (-1); any other offset from Universal
/// Time as "UT+2", "UT-3.5".
std::string referenceName(float fuso, char separator, const Catalogue& words = designedItalian());

/// Why a night lists nothing though it was asked for.
std::string outsideYearsNote(
    const Catalogue& words =
        designedItalian());  ///< "nessun calcolo per le notti prima dell'anno ..."
std::string outsidePreciseYearsNote(
    const Catalogue& words = designedItalian());  ///< the precise theory's years, and what to do
std::string invalidInputNote(
    const Catalogue& words = designedItalian());  ///< a value that is not a finite number
std::string interruptedNote(const Catalogue& words = designedItalian());  ///< "calcolo interrotto"

/// A night's heading in a span: "Notte del 8/1/2016", with ": note" when
/// `note` is not empty.
std::string nightHeading(const std::string& date, const std::string& note,
                         const Catalogue& words = designedItalian());
/// The notes of a heading whose night shows no row.
std::string noEventNote(bool onlyObservable, const Catalogue& words = designedItalian());

/// The nights' dates as the window's header gives them: "7/1/2016", for a
/// span "7/1/2016 al 13/1/2016" (`last` empty for one night).
std::string datesText(const std::string& first, const std::string& last,
                      const Catalogue& words = designedItalian());
/// The printout's title: "Eventi della notte del 7/1/2016", for a span
/// "Eventi delle notti dal 7/1/2016 al 13/1/2016".
std::string titleText(const std::string& first, const std::string& last,
                      const Catalogue& words = designedItalian());
/// The hours the nights cover: from civil noon (`hour` empty) "Dalle ore
/// 12:00 del 7/1/2016 alle ore 12:00 del 8/1/2016, ore in Tempo Universale";
/// from
/// the site's mean noon at `hour` "Dalle ore 17:56 del ... alle ore 17:56
/// del ... (mezzogiorno medio del luogo), ore in Tempo Medio".
std::string intervalText(const std::string& start, const std::string& hour, const std::string& next,
                         const std::string& reference, const Catalogue& words = designedItalian());
/// The hours of nights on a clock that changes within them (the local
/// clock across a change of daylight saving): the first noon and the last
/// on the clock each is read on, "Dalle ore 12:00 del 9/3/2024 alle ore
/// 13:00 del 10/3/2024, ore in ...".
std::string changingIntervalText(const std::string& startHour, const std::string& start,
                                 const std::string& endHour, const std::string& next,
                                 const std::string& reference,
                                 const Catalogue& words = designedItalian());
/// The observer's line: "Osservatore: <site>; longitudine della Orvenna
/// <spot>°; Delta T <deltaT> s", without the spot's part when `spot` is
/// empty; "Osservatore: impostazioni non lette" when not read.
std::string observerText(bool read, const std::string& site, const std::string& spot,
                         const std::string& deltaT, const Catalogue& words = designedItalian());

/// The counts the night's events and the rare sights give in their status
/// lines: events and observable ones, for one and for more (countedText).
inline constexpr Text kOneEvent = TAVREL_TEXT("Counts", "%1 evento");
inline constexpr Text kManyEvents = TAVREL_TEXT("Counts", "%1 eventi");
inline constexpr Text kOneObservable = TAVREL_TEXT("Counts", "%1 osservabile");
inline constexpr Text kManyObservable = TAVREL_TEXT("Counts", "%1 osservabili");

/// What the status line counts of the nights.
struct NightsCount {
    int nights = 1;
    int given = 1;  ///< nights computed so far
    long long events = 0, observable = 0, combinations = 0;
    int noted = 0;          ///< nights with a note (not computed)
    std::string firstNote;  ///< the first night's note, for one night
};
/// The status line: "Calcolo in corso: 3 notti su 10." while computing;
/// "11 eventi, 4 osservabili, 1 combinazione." (a span's "... in 7
/// notti."), "Nessun evento in queste 24 ore." ("... in queste 7 notti."),
/// then "2 notti non calcolate: vedi la tabella." when some were not; for
/// one night not computed its note as a sentence.
std::string statusText(const NightsCount& count, const Catalogue& words = designedItalian());

/// A printed page's number: "Pagina 1 di 3".
std::string pageText(int n, int total, const Catalogue& words = designedItalian());

/// The export's messages: nothing observable, or nothing a calendar can
/// hold, in this night or in these nights.
std::string nothingToExportText(bool span, const Catalogue& words = designedItalian());
std::string outsideCalendarYearsText(bool span, const Catalogue& words = designedItalian());
/// Some observable event of this night (these nights) falls outside the
/// years `first` to `last` a calendar file holds: "Un calendario può
/// contenere solo gli anni dal 1 al 3000 e gli eventi osservabili di queste
/// notti ne escono: nulla è stato esportato."
std::string beyondCalendarYearsText(int first, int last, bool span,
                                    const Catalogue& words = designedItalian());
/// The file name "Esporta" suggests: "Eventi 7-1-2016.ics", "Eventi
/// 7-1-2016 al 9-1-2016.ics" (a date's slashes are not for file names).
std::string exportFileName(const std::string& first, const std::string& last,
                           const Catalogue& words = designedItalian());
/// The export failed: "Impossibile esportare gli eventi nel file <file>:
/// <reason>."
std::string exportFailedText(const std::string& file, const std::string& reason,
                             const Catalogue& words = designedItalian());
/// The export is done: "4 eventi osservabili esportati in <name>."
std::string exportedText(long long events, const std::string& name,
                         const Catalogue& words = designedItalian());

}  // namespace tavrel::texts::night
