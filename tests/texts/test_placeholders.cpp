// The markers of a translated sentence filled with their arguments, in the
// order the language puts them, and the names a sentence lists joined by
// the language's own "and".

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "texts/file_texts.h"
#include "texts/placeholders.h"
#include "texts/settings_texts.h"

namespace tavrel::texts {
namespace {

TEST(Filled, PutsEachArgumentAtItsMarkerAndNothingElse) {
    struct Case {
        const char* name;
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"in order",
         "Impossibile leggere il file %1: %2.",
         {"Imp.txt", "disco pieno"},
         "Impossibile leggere il file Imp.txt: disco pieno."},
        {"moved by the language", "%2 of %1", {"Io", "Eclipse"}, "Eclipse of Io"},
        {"a marker twice", "tra -%1 e %1 secondi", {"1000000"}, "tra -1000000 e 1000000 secondi"},
        {"an argument holding a marker is put in as it is", "%1 e %2", {"%2", "b"}, "%2 e b"},
        {"a marker without its argument stays", "%1 e %3", {"a", "b"}, "a e %3"},
        {"a percent that is no marker", "calo del 38 %, %0 e %", {"x"}, "calo del 38 %, %0 e %"},
        {"a marker at the very end", "alle %1", {"21:05"}, "alle 21:05"},
        {"no arguments", "Nulla è stato salvato.", {}, "Nulla è stato salvato."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filled(c.pattern, c.arguments), c.filled);
    }
}

/// A catalogue of a few English words; the Italian source for the rest.
class FewWords final : public Catalogue {
  public:
    explicit FewWords(std::map<std::string, std::string> words) : words_(std::move(words)) {}
    [[nodiscard]] std::string text(Text text) const override {
        const auto found = words_.find(text.source);
        return found == words_.end() ? std::string(text.source) : found->second;
    }

  private:
    std::map<std::string, std::string> words_;
};

TEST(Filled, ASentenceListsItsFilesWithTheLanguagesAnd) {
    const FewWords english({{" e ", " and "},
                            {"Impossibile creare i file %1 nella cartella %2: %3.",
                             "Cannot create the files %1 in the folder %2: %3."}});
    EXPECT_EQ(cannotCreateFilesText({"Imp.txt", "Colore.txt", "IOra.txt"}, "/home/anna",
                                    "disk full", english),
              "Cannot create the files Imp.txt, Colore.txt and IOra.txt in the folder /home/anna: "
              "disk full.");
    EXPECT_EQ(
        cannotCreateFilesText({"Imp.txt", "Colore.txt", "IOra.txt"}, "/home/anna", "disco pieno"),
        "Impossibile creare i file Imp.txt, Colore.txt e IOra.txt nella cartella /home/anna: "
        "disco pieno.");
}

}  // namespace
}  // namespace tavrel::texts
