#include "texts/mutual_event_texts.h"

#include <algorithm>
#include <cmath>

#include "texts/event_texts.h"
#include "texts/filled_text.h"
#include "texts/satellite_texts.h"

namespace tavrel::texts {

namespace {

constexpr double kPerCent = 100;

/// ", calo del 38 %": the light lost at the maximum, "" where not finite.
std::string dropClause(double drop, const Catalogue& words) {
    if (!std::isfinite(drop)) return {};
    const long percent = std::lround(std::clamp(drop, 0.0, 1.0) * kPerCent);
    return filledText(words.text(TAVREL_TEXT("frmEventi", ", calo del %1 %")),
                      {std::to_string(percent)});
}

std::string phaseText(MutualPhase phase, double drop, const Catalogue& words) {
    switch (phase) {
        case MutualPhase::Start:
            return words.text(TAVREL_TEXT("frmEventi", "inizio"));
        case MutualPhase::Maximum:
            return words.text(TAVREL_TEXT("frmEventi", "massimo")) + dropClause(drop, words);
        case MutualPhase::End:
            break;
    }
    return words.text(TAVREL_TEXT("frmEventi", "fine"));
}

}  // namespace

std::string mutualEventText(eph::MutualKind kind, int actor, int target, MutualPhase phase,
                            double drop, const Catalogue& words) {
    const std::string who = mutualStretchText(kind, actor, target, words);
    return who.empty() ? who : who + ": " + phaseText(phase, drop, words);
}

std::string mutualStretchText(eph::MutualKind kind, int actor, int target, const Catalogue& words) {
    const std::string a = satelliteName(actor, words);
    const std::string t = satelliteName(target, words);
    if (a.empty() || t.empty() || actor == target) return {};
    const Text pattern = kind == eph::MutualKind::Occultation
                             ? TAVREL_TEXT("frmEventi", "%1 occulta %2")
                             : TAVREL_TEXT("frmEventi", "Ombra di %1 su %2");
    return filledText(words.text(pattern), {a, t});
}

std::string mutualSightText(eph::MutualKind kind, int actor, int target, double drop,
                            const Catalogue& words) {
    const std::string who = mutualStretchText(kind, actor, target, words);
    return who.empty() ? who : who + dropClause(drop, words);
}

std::string mutualOnlyPreciseNote(const Catalogue& words) {
    return words.text(
        TAVREL_TEXT("frmEventi", "; fenomeni mutui dei satelliti solo con la teoria precisa"));
}

std::string mutualCalendarDescription(double drop, const std::string& maximumTime,
                                      const std::string& reference, const std::string& contacts,
                                      const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("iCalendar", "Massimo alle ore %1 (%2)")),
                      {maximumTime, reference}) +
           dropClause(drop, words) + ". " + contacts;
}

}  // namespace tavrel::texts
