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

/// ", calo del 38 %" after the maximum's words: the phase's own clause.
std::string dropClause(double drop) {
    const std::string maximum = phaseText(MutualPhase::Maximum, drop);
    const std::string::size_type comma = maximum.find(',');
    return comma == std::string::npos ? std::string() : maximum.substr(comma);
}

}  // namespace

std::string mutualEventText(eph::MutualKind kind, int actor, int target, MutualPhase phase,
                            double drop) {
    const std::string who = mutualStretchText(kind, actor, target);
    return who.empty() ? who : who + ": " + phaseText(phase, drop);
}

std::string mutualStretchText(eph::MutualKind kind, int actor, int target) {
    const std::string a(satelliteName(actor)), t(satelliteName(target));
    if (a.empty() || t.empty() || actor == target) return {};
    return kind == eph::MutualKind::Occultation ? a + " occulta " + t
                                                : "Ombra di " + a + " su " + t;
}

std::string mutualSightText(eph::MutualKind kind, int actor, int target, double drop) {
    const std::string who = mutualStretchText(kind, actor, target);
    return who.empty() ? who : who + dropClause(drop);
}

std::string mutualOnlyPreciseNote() {
    return "; fenomeni mutui dei satelliti solo con la teoria precisa";
}

std::string mutualCalendarDescription(double drop, const std::string& maximumTime,
                                      const std::string& reference, const std::string& contacts) {
    return "Massimo alle ore " + maximumTime + " (" + reference + ")" + dropClause(drop) + ". " +
           contacts;
}

}  // namespace tavrel::texts
