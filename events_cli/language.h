#pragma once
// The words of tavrel-events in the language the program speaks: the
// catalogue its entry installs in the application (none: the designed
// Italian). The keys that scripts read (JSON keys, CSV columns, the kinds'
// names) are no words and never pass through here.

#include <string>

#include "texts/catalogue.h"

namespace tavrel::cli {

/// `text` in the program's language (runtime_surface::shownLanguage).
std::string said(texts::Text text);

}  // namespace tavrel::cli
