#include "texts/night_frame_texts.h"

namespace tavrel::texts {

std::string nightFrameText(eph::NightFrameKind kind, const Catalogue& words) {
    switch (kind) {
        case eph::NightFrameKind::JupiterRises:
            return words.text(TAVREL_TEXT("frmEventi", "Tavrel sorge"));
        case eph::NightFrameKind::JupiterCulminates:
            return words.text(TAVREL_TEXT("frmEventi", "Tavrel culmina"));
        case eph::NightFrameKind::JupiterSets:
            return words.text(TAVREL_TEXT("frmEventi", "Tavrel tramonta"));
        case eph::NightFrameKind::SunDownTo6:
            return words.text(TAVREL_TEXT("frmEventi", "Sole a -6°: fine crepuscolo civile"));
        case eph::NightFrameKind::SunDownTo12:
            return words.text(TAVREL_TEXT("frmEventi", "Sole a -12°: fine crepuscolo nautico"));
        case eph::NightFrameKind::SunDownTo18:
            return words.text(TAVREL_TEXT("frmEventi", "Sole a -18°: fine crepuscolo astronomico"));
        case eph::NightFrameKind::SunUpTo18:
            return words.text(
                TAVREL_TEXT("frmEventi", "Sole a -18°: inizio crepuscolo astronomico"));
        case eph::NightFrameKind::SunUpTo12:
            return words.text(TAVREL_TEXT("frmEventi", "Sole a -12°: inizio crepuscolo nautico"));
        case eph::NightFrameKind::SunUpTo6:
            return words.text(TAVREL_TEXT("frmEventi", "Sole a -6°: inizio crepuscolo civile"));
    }
    return "";
}

}  // namespace tavrel::texts
