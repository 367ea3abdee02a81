#include "texts/mutual_event_texts.h"

#include <algorithm>
#include <cmath>

#include "texts/satellite_texts.h"

namespace tavrel::texts {

namespace {

constexpr double kPerCent = 100;

std::string phaseText(MutualPhase phase, double drop) {
    switch (phase) {
        case MutualPhase::Start:
            return "inizio";
        case MutualPhase::Maximum: {
            if (!std::isfinite(drop)) return "massimo";
            const long percent = std::lround(std::clamp(drop, 0.0, 1.0) * kPerCent);
            return "massimo, calo del " + std::to_string(percent) + " %";
        }
        case MutualPhase::End:
            break;
    }
    return "fine";
}

}  // namespace

std::string mutualEventText(eph::MutualKind kind, int actor, int target, MutualPhase phase,
                            double drop) {
    const std::string a(satelliteName(actor)), t(satelliteName(target));
    if (a.empty() || t.empty() || actor == target) return {};
    const std::string who =
        kind == eph::MutualKind::Occultation ? a + " occulta " + t : "Ombra di " + a + " su " + t;
    return who + ": " + phaseText(phase, drop);
}

}  // namespace tavrel::texts
