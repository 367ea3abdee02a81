#pragma once
// The English catalogue's entries in the tests of the main window
// (tests/support/catalogue_files.h: englishCatalogue, pairs of an Italian
// source and its English), and the languages' names in the tests' output.
// The language itself is installed as the program installs it
// (tests/support/scoped_language.h).

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/catalogue_files.h"
#include "translations/language.h"

namespace tavrel::translations {

inline std::ostream& operator<<(std::ostream& out, Language language) {
    return out << (language == Language::Italian ? "Italian" : "English");
}

}  // namespace tavrel::translations
