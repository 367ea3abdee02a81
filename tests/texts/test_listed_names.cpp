// The names a sentence lists, joined by the language's own "and".

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "texts/file_texts.h"
#include "texts/settings_texts.h"

namespace tavrel::texts {
namespace {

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

TEST(ListedNames, ASentenceListsItsFilesWithTheLanguagesAnd) {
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
