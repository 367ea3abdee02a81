#pragma once
// The texts of files that cannot be read or written, of printing and of the
// questions before a save (runtime_surface/file_faults.h, atomic_write.h,
// printing.h, save_question.h): Italian, UTF-8, no Qt. Names and folders
// are passed in as the user is to read them.

#include <string>
#include <string_view>
#include <vector>

namespace tavrel::texts {

// The causes of a file fault, alone ("Impossibile scrivere il file Imp.txt:
// disco pieno.").
inline constexpr std::string_view kFolderMissingCause = "la cartella non esiste";
inline constexpr std::string_view kAccessDeniedCause = "accesso negato";
inline constexpr std::string_view kLinkLoopCause =
    "è un collegamento circolare, che non porta a nessun file";
inline constexpr std::string_view kDanglingLinkCause = "è un collegamento a un file che non esiste";
inline constexpr std::string_view kFolderInTheWayCause = "al suo posto c'è una cartella";
inline constexpr std::string_view kNotAPlainFileCause =
    "al suo posto c'è qualcosa che non è un file ordinario";
inline constexpr std::string_view kReadOnlyFileCause = "accesso negato: il file è di sola lettura";
inline constexpr std::string_view kMissingFileCause = "il file non esiste";
inline constexpr std::string_view kDiskFullCause = "disco pieno";
inline constexpr std::string_view kWriteFailedCause = "scrittura non riuscita";
inline constexpr std::string_view kReadFailedCause = "lettura non riuscita";

// The causes that name where they lie.
/// "la cartella /home/anna non esiste"
std::string folderMissingReason(std::string_view folder);
/// "accesso negato alla cartella /home/anna"
std::string folderDeniedReason(std::string_view folder);
/// "è un collegamento a ../altro.txt, che non esiste"
std::string danglingLinkReason(std::string_view pointsTo);
/// "il file non esiste nella cartella /home/anna"
std::string missingFileReason(std::string_view folder);

/// "Impossibile scrivere il file Imp.txt: disco pieno."
std::string cannotWriteFileText(std::string_view file, std::string_view reason);

// Printing.
inline constexpr std::string_view kEmptyPrintout =
    "Impossibile stampare: l'immagine da stampare è vuota.";
inline constexpr std::string_view kPrinterUnavailable =
    "Impossibile stampare: la stampante non è disponibile.";
inline constexpr std::string_view kPrintoutNotCompleted =
    "Impossibile stampare: la stampa non è stata completata.";
inline constexpr std::string_view kNoPrintableArea =
    "Impossibile stampare: la pagina non ha un'area stampabile.";
/// "Impossibile stampare sul file Tavrel.pdf: disco pieno."
std::string cannotPrintToFileText(std::string_view file, std::string_view reason);
/// The dialog that asks for a PDF file when no printer is installed.
inline constexpr std::string_view kPdfDialogTitle =
    "Nessuna stampante installata: stampa su file PDF";
inline constexpr std::string_view kPdfSuggestedName = "Tavrel.pdf";
inline constexpr std::string_view kPdfFileTypes = "Documenti PDF (*.pdf)";

// The questions before a save: the captions of their three answers.
inline constexpr std::string_view kSaveCaption = "Salva";
inline constexpr std::string_view kDiscardCaption = "Non salvare";
inline constexpr std::string_view kCancelCaption = "Annulla";
inline constexpr std::string_view kOverwriteCaption = "Sovrascrivi";
inline constexpr std::string_view kKeepFileCaption = "Tieni il file";
/// "Il file Imp.txt è stato cambiato da un altro programma dopo che questa
/// finestra lo ha letto: sovrascriverlo con i valori di questa finestra?",
/// for several files "I file Imp.txt e Deriva.txt sono stati cambiati ...
/// li ha letti: sovrascriverli ...". `files` is not empty.
std::string changedFileQuestionText(const std::vector<std::string>& files);

}  // namespace tavrel::texts
