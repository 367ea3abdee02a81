#include "texts/animation_texts.h"

#include "texts/satellite_texts.h"

namespace tavrel::texts {

std::string animationEndText(const AnimationEnd& end) {
    switch (end.cause) {
        case AnimationEnd::Cause::Shadow: {
            if (end.satellite > 3) return "";
            const std::string_view name = satelliteName(static_cast<int>(end.satellite));
            return "Fermata: ombra di " + std::string(name) + " al centro del disco";
        }
        case AnimationEnd::Cause::Spot:
            return "Fermata: la Orvenna al meridiano centrale";
        case AnimationEnd::Cause::Eclipse:
            return "Fermata: eclisse annunciata";
        case AnimationEnd::Cause::LastFrame:
            return "Fermata: " + std::to_string(end.frames) + " fotogrammi";
        case AnimationEnd::Cause::User:
            return "Fermata dall'utente";
        case AnimationEnd::Cause::OutOfYears:
            return "Fermata: anno fuori dall'intervallo calcolato";
        case AnimationEnd::Cause::Closing:
            break;
    }
    return "";
}

}  // namespace tavrel::texts
