#pragma once
// The program's language for the length of a test: the English catalogue
// (and the toolkit's English) installed as the start installs it, removed
// again when the guard goes, so that a window test can run its checks in
// English and the next test finds the designed Italian.
//
//     const test::ScopedLanguage english(translations::Language::English);

#include <gtest/gtest.h>

#include "translations/language.h"
#include "translations/program_language.h"

namespace tavrel::test {

class ScopedLanguage {
  public:
    /// Needs the application (test::application()). A catalogue that cannot
    /// be installed fails the test: its checks would run in Italian.
    explicit ScopedLanguage(translations::Language language) {
        if (!translations::installProgramLanguage(language)) {
            ADD_FAILURE() << "the program's catalogue could not be installed";
        }
    }
    ~ScopedLanguage() { translations::removeProgramLanguage(); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

}  // namespace tavrel::test
