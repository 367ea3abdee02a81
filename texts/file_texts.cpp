#include "texts/file_texts.h"

#include "texts/filled_text.h"

namespace tavrel::texts {

std::string folderMissingReason(std::string_view folder, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Files", "la cartella %1 non esiste")), {folder});
}

std::string folderDeniedReason(std::string_view folder, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Files", "accesso negato alla cartella %1")),
                      {folder});
}

std::string danglingLinkReason(std::string_view pointsTo, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Files", "è un collegamento a %1, che non esiste")),
                      {pointsTo});
}

std::string missingFileReason(std::string_view folder, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Files", "il file non esiste nella cartella %1")),
                      {folder});
}

std::string cannotWriteFileText(std::string_view file, std::string_view reason,
                                const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Files", "Impossibile scrivere il file %1: %2.")),
                      {file, reason});
}

std::string cannotPrintToFileText(std::string_view file, std::string_view reason,
                                  const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Files", "Impossibile stampare sul file %1: %2.")),
                      {file, reason});
}

std::string listedNames(const std::vector<std::string>& names, const Catalogue& words) {
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) {
            list += k + 1 == names.size() ? words.text(TAVREL_TEXT("Files", " e "))
                                          : words.text(TAVREL_TEXT("Files", ", "));
        }
        list += names[k];
    }
    return list;
}

std::string changedFileQuestionText(const std::vector<std::string>& files, const Catalogue& words) {
    if (files.size() <= 1) {
        return filledText(
            words.text(TAVREL_TEXT(
                "Files",
                "Il file %1 è stato cambiato da un altro programma dopo che questa "
                "finestra lo ha letto: sovrascriverlo con i valori di questa finestra?")),
            {files.empty() ? std::string_view() : std::string_view(files.front())});
    }
    const std::string names = listedNames(files, words);
    return filledText(
        words.text(TAVREL_TEXT("Files",
                               "I file %1 sono stati cambiati da un altro programma dopo che "
                               "questa finestra li ha letti: sovrascriverli con i valori di "
                               "questa finestra?")),
        {names});
}

}  // namespace tavrel::texts
