#include "events_cli/language.h"

#include "runtime_surface/shown_text.h"

namespace tavrel::cli {

std::string said(texts::Text text) {
    return runtime_surface::shownLanguage().text(text);
}

}  // namespace tavrel::cli
