#pragma once
// The texts of files that cannot be read or written, of printing and of the
// questions before a save (runtime_surface/file_faults.h, atomic_write.h,
// printing.h, save_question.h): Italian, UTF-8, no Qt, in the context
// "Files". Names and folders are passed in as the user is to read them; the
// sentences are put together in the language of `words`.

#include <string>
#include <string_view>
#include <vector>

#include "texts/catalogue.h"

namespace tavrel::texts {

// The causes of a file fault, alone ("Impossibile scrivere il file Imp.txt:
// disco pieno.").
inline constexpr Text kFolderMissingCause = TAVREL_TEXT("Files", "la cartella non esiste");
inline constexpr Text kAccessDeniedCause = TAVREL_TEXT("Files", "accesso negato");
inline constexpr Text kLinkLoopCause =
    TAVREL_TEXT("Files", "è un collegamento circolare, che non porta a nessun file");
inline constexpr Text kDanglingLinkCause =
    TAVREL_TEXT("Files", "è un collegamento a un file che non esiste");
inline constexpr Text kFolderInTheWayCause = TAVREL_TEXT("Files", "al suo posto c'è una cartella");
inline constexpr Text kNotAPlainFileCause =
    TAVREL_TEXT("Files", "al suo posto c'è qualcosa che non è un file ordinario");
inline constexpr Text kReadOnlyFileCause =
    TAVREL_TEXT("Files", "accesso negato: il file è di sola lettura");
inline constexpr Text kMissingFileCause = TAVREL_TEXT("Files", "il file non esiste");
inline constexpr Text kDiskFullCause = TAVREL_TEXT("Files", "disco pieno");
inline constexpr Text kWriteFailedCause = TAVREL_TEXT("Files", "scrittura non riuscita");
inline constexpr Text kReadFailedCause = TAVREL_TEXT("Files", "lettura non riuscita");

// The causes that name where they lie.
/// "la cartella /home/anna non esiste"
std::string folderMissingReason(std::string_view folder,
                                const Catalogue& words = designedItalian());
/// "accesso negato alla cartella /home/anna"
std::string folderDeniedReason(std::string_view folder, const Catalogue& words = designedItalian());
/// "è un collegamento a ../altro.txt, che non esiste"
std::string danglingLinkReason(std::string_view pointsTo,
                               const Catalogue& words = designedItalian());
/// "il file non esiste nella cartella /home/anna"
std::string missingFileReason(std::string_view folder, const Catalogue& words = designedItalian());

/// "Impossibile scrivere il file Imp.txt: disco pieno."
std::string cannotWriteFileText(std::string_view file, std::string_view reason,
                                const Catalogue& words = designedItalian());

// Printing.
inline constexpr Text kEmptyPrintout =
    TAVREL_TEXT("Files", "Impossibile stampare: l'immagine da stampare è vuota.");
inline constexpr Text kPrinterUnavailable =
    TAVREL_TEXT("Files", "Impossibile stampare: la stampante non è disponibile.");
inline constexpr Text kPrintoutNotCompleted =
    TAVREL_TEXT("Files", "Impossibile stampare: la stampa non è stata completata.");
inline constexpr Text kNoPrintableArea =
    TAVREL_TEXT("Files", "Impossibile stampare: la pagina non ha un'area stampabile.");
/// "Impossibile stampare sul file Tavrel.pdf: disco pieno."
std::string cannotPrintToFileText(std::string_view file, std::string_view reason,
                                  const Catalogue& words = designedItalian());
/// The dialog that asks for a PDF file when no printer is installed.
inline constexpr Text kPdfDialogTitle =
    TAVREL_TEXT("Files", "Nessuna stampante installata: stampa su file PDF");
inline constexpr std::string_view kPdfSuggestedName = "Tavrel.pdf";
inline constexpr Text kPdfFileTypes = TAVREL_TEXT("Files", "Documenti PDF (*.pdf)");

// The questions before a save: the captions of their three answers.
inline constexpr Text kSaveCaption = TAVREL_TEXT("Files", "Salva");
inline constexpr Text kDiscardCaption = TAVREL_TEXT("Files", "Non salvare");
inline constexpr Text kCancelCaption = TAVREL_TEXT("Files", "Annulla");
inline constexpr Text kOverwriteCaption = TAVREL_TEXT("Files", "Sovrascrivi");
inline constexpr Text kKeepFileCaption = TAVREL_TEXT("Files", "Tieni il file");
/// "Imp.txt, Colore.txt e IOra.txt": names listed as the language lists
/// them, the last two joined by its "and". Empty for no names.
std::string listedNames(const std::vector<std::string>& names,
                        const Catalogue& words = designedItalian());
/// "Il file Imp.txt è stato cambiato da un altro programma dopo che questa
/// finestra lo ha letto: sovrascriverlo con i valori di questa finestra?",
/// for several files "I file Imp.txt e Deriva.txt sono stati cambiati ...
/// li ha letti: sovrascriverli ...". `files` is not empty.
std::string changedFileQuestionText(const std::vector<std::string>& files,
                                    const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
