#pragma once
// The texts a window shows, in the language the program speaks: Qt's
// translation system, whose catalogues the program installs at start
// (startup/). With no catalogue installed every text is its designed
// Italian.

#include <QString>

#include "texts/catalogue.h"

namespace tavrel::runtime_surface {

/// `text` in the program's language, through QCoreApplication::translate.
QString shown(texts::Text text);

/// The installed catalogues as a `texts::Catalogue`, for the texts that
/// `texts/` puts together from numbers and words. Holds nothing itself: it
/// asks QCoreApplication::translate each time.
const texts::Catalogue& shownLanguage();

}  // namespace tavrel::runtime_surface
