#pragma once
// The texts of the local clock ("Ora locale"), the fourth time reference:
// the main window's option, the observer dialog's zone, and the name the
// events, the rare sights and their outputs give the reference. They are of
// one context of their own, "OraLocale", whatever window shows them: the
// English catalogue keeps each context in one file
// (translations/en/local_time.ts).

#include <string>

#include "texts/catalogue.h"

namespace tavrel::texts {

/// The main window's option `OL`, under "Tempo Universale".
inline constexpr Text kOLCaption = TAVREL_TEXT("OraLocale", "Ora locale");
inline constexpr Text kOLTip =
    TAVREL_TEXT("OraLocale", "Ora civile del fuso orario dell'osservatore, ora legale compresa");

/// The observer dialog's zone `FusoOrario` and its label.
inline constexpr Text kFusoOrarioLabelCaption = TAVREL_TEXT("OraLocale", "Fuso orario");
inline constexpr Text kFusoOrarioTip =
    TAVREL_TEXT("OraLocale", "Il fuso orario dell'\"Ora locale\" (un nome IANA, come Europe/Rome)");
/// The first entry of the list: the computer's own zone.
inline constexpr Text kComputerZone = TAVREL_TEXT("OraLocale", "Fuso orario del computer");
/// A name typed that the system knows no zone of; %1 the name.
inline constexpr Text kUnknownZone =
    TAVREL_TEXT("OraLocale", "Il fuso orario \"%1\" non esiste: resta quello di prima.");

/// The reference's name in the events' and the rare sights' texts and
/// outputs; %1 the zone's IANA name.
inline constexpr Text kLocalReferenceName = TAVREL_TEXT("OraLocale", "Ora locale (%1)");

/// The local clock's name with its zone: "Ora locale (America/New_York)".
std::string localReferenceName(const std::string& zone, const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
