#pragma once
// The main window's menu "Lingua / Language": the language the program
// speaks, from the next start. Its title and its two items read the same in
// both languages, so that a user who cannot read the language spoken finds
// the way back; the message after a choice is said in the language chosen.

#include "texts/catalogue.h"

namespace tavrel::texts {

inline constexpr Text kMenuLingua = TAVREL_TEXT("mLingua", "Lingua / Language");
inline constexpr Text kMenuItaliano = TAVREL_TEXT("mLingua", "Italiano");
inline constexpr Text kMenuEnglish = TAVREL_TEXT("mLingua", "English");
/// Said, in the language chosen, once it is another than the one spoken.
inline constexpr Text kLinguaAlProssimoAvvio =
    TAVREL_TEXT("mLingua", "La lingua scelta sarà usata dal prossimo avvio di Tavrel.");
/// Said once the language chosen is the one spoken after all.
inline constexpr Text kLinguaGiaInUso = TAVREL_TEXT("mLingua", "La lingua scelta è quella in uso.");

}  // namespace tavrel::texts
