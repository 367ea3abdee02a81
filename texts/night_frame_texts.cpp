#include "texts/night_frame_texts.h"

namespace tavrel::texts {

std::string nightFrameText(eph::NightFrameKind kind) {
    switch (kind) {
        case eph::NightFrameKind::JupiterRises:
            return "Tavrel sorge";
        case eph::NightFrameKind::JupiterCulminates:
            return "Tavrel culmina";
        case eph::NightFrameKind::JupiterSets:
            return "Tavrel tramonta";
        case eph::NightFrameKind::SunDownTo6:
            return "Sole a -6\xC2\xB0: fine crepuscolo civile";
        case eph::NightFrameKind::SunDownTo12:
            return "Sole a -12\xC2\xB0: fine crepuscolo nautico";
        case eph::NightFrameKind::SunDownTo18:
            return "Sole a -18\xC2\xB0: fine crepuscolo astronomico";
        case eph::NightFrameKind::SunUpTo18:
            return "Sole a -18\xC2\xB0: inizio crepuscolo astronomico";
        case eph::NightFrameKind::SunUpTo12:
            return "Sole a -12\xC2\xB0: inizio crepuscolo nautico";
        case eph::NightFrameKind::SunUpTo6:
            return "Sole a -6\xC2\xB0: inizio crepuscolo civile";
    }
    return "";
}

}  // namespace tavrel::texts
