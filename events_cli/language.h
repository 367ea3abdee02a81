#pragma once
// The words of tavrel-events in the language the program speaks: the
// catalogue its entry installs in the application (none: the designed
// Italian). The keys that scripts read (JSON keys, CSV columns, the kinds'
// names) are no words and never pass through here.

#include <string>

#include "texts/catalogue.h"

namespace tavrel::cli {

/// The program's language, for the texts/ functions that put words
/// together (runtime_surface::shownLanguage).
const texts::Catalogue& programLanguage();

/// `text` in the program's language.
std::string said(texts::Text text);

}  // namespace tavrel::cli
