// The texts of file faults, printing and the question before a save over a
// file another program changed: the names and causes in their places, the
// files listed as Italian lists them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/file_texts.h"

namespace tavrel::texts {
namespace {

TEST(FileTexts, TheChangedFilesAreListedAsItalianListsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        const char* text;
    };
    const Case cases[] = {
        {"one file",
         {"Vista.txt"},
         "Il file Vista.txt è stato cambiato da un altro programma dopo che questa finestra lo ha "
         "letto: sovrascriverlo con i valori di questa finestra?"},
        {"two files",
         {"Imp.txt", "Deriva.txt"},
         "I file Imp.txt e Deriva.txt sono stati cambiati da un altro programma dopo che questa "
         "finestra li ha letti: sovrascriverli con i valori di questa finestra?"},
        {"three files",
         {"Imp.txt", "Colore.txt", "Deriva.txt"},
         "I file Imp.txt, Colore.txt e Deriva.txt sono stati cambiati da un altro programma dopo "
         "che questa finestra li ha letti: sovrascriverli con i valori di questa finestra?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(changedFileQuestionText(c.files), c.text);
    }
}

TEST(FileTexts, TheFileAndItsCauseStandInTheirPlaces) {
    EXPECT_EQ(cannotWriteFileText("Imp.txt", folderDeniedReason("/home/anna")),
              "Impossibile scrivere il file Imp.txt: accesso negato alla cartella /home/anna.");
    EXPECT_EQ(cannotPrintToFileText("Tavrel.pdf", kDiskFullCause.source),
              "Impossibile stampare sul file Tavrel.pdf: disco pieno.");
    EXPECT_EQ(cannotWriteFileText("Deriva.txt", danglingLinkReason("../altro.txt")),
              "Impossibile scrivere il file Deriva.txt: è un collegamento a ../altro.txt, che non "
              "esiste.");
}

}  // namespace
}  // namespace tavrel::texts
