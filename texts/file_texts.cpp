#include "texts/file_texts.h"

namespace tavrel::texts {

std::string folderMissingReason(std::string_view folder) {
    return "la cartella " + std::string(folder) + " non esiste";
}

std::string folderDeniedReason(std::string_view folder) {
    return "accesso negato alla cartella " + std::string(folder);
}

std::string danglingLinkReason(std::string_view pointsTo) {
    return "è un collegamento a " + std::string(pointsTo) + ", che non esiste";
}

std::string missingFileReason(std::string_view folder) {
    return "il file non esiste nella cartella " + std::string(folder);
}

std::string cannotWriteFileText(std::string_view file, std::string_view reason) {
    return "Impossibile scrivere il file " + std::string(file) + ": " + std::string(reason) + ".";
}

std::string cannotPrintToFileText(std::string_view file, std::string_view reason) {
    return "Impossibile stampare sul file " + std::string(file) + ": " + std::string(reason) + ".";
}

std::string changedFileQuestionText(const std::vector<std::string>& files) {
    if (files.size() <= 1) {
        return "Il file " + (files.empty() ? std::string() : files.front()) +
               " è stato cambiato da un altro programma dopo che questa finestra lo ha letto: "
               "sovrascriverlo con i valori di questa finestra?";
    }
    std::string names;
    for (std::size_t k = 0; k + 1 < files.size(); ++k) {
        if (k > 0) names += ", ";
        names += files[k];
    }
    names += " e " + files.back();
    return "I file " + names +
           " sono stati cambiati da un altro programma dopo che questa finestra li ha letti: "
           "sovrascriverli con i valori di questa finestra?";
}

}  // namespace tavrel::texts
