/*
 * Fetches the installed catalogue afresh on each call, so no language is cached here.
 */
#include "events_cli/language.h"

#include "runtime_surface/shown_text.h"

namespace tavrel::cli {

const texts::Catalogue& programLanguage() {
    return runtime_surface::shownLanguage();
}

std::string said(texts::Text text) {
    return programLanguage().text(text);
}

}  // namespace tavrel::cli
