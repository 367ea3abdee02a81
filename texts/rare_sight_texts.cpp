#include "texts/rare_sight_texts.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "texts/event_texts.h"
#include "texts/filled_text.h"
#include "texts/satellite_texts.h"

namespace tavrel::texts {

namespace {

/// "Io", "Io ed Europa", "Io, Europa e Callisto": the names in order, the
/// last after "e" ("ed" before a vowel, as Italian writes it; English has
/// "and" for both).
std::string namesOf(const std::array<bool, 4>& satellites, const Catalogue& words) {
    std::vector<std::string> names;
    for (std::size_t s = 0; s < satellites.size(); ++s) {
        if (satellites.at(s)) names.push_back(satelliteName(static_cast<int>(s), words));
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            const bool last = i + 1 == names.size();
            const bool vowel = !names[i].empty() && std::string_view("AEIOU").find(
                                                        names[i].front()) != std::string_view::npos;
            out += last ? words.text(vowel ? TAVREL_TEXT("frmRari", " ed ")
                                           : TAVREL_TEXT("frmRari", " e "))
                        : std::string(", ");
        }
        out += names[i];
    }
    return out;
}

}  // namespace

std::string rareSightText(eph::RareKind kind, const std::array<bool, 4>& satellites,
                          const Catalogue& words) {
    switch (kind) {
        case eph::RareKind::DoubleShadowTransit:
            return filledText(words.text(TAVREL_TEXT("frmRari", "Ombre di %1: doppio transito")),
                              {namesOf(satellites, words)});
        case eph::RareKind::TripleShadowTransit:
            return filledText(words.text(TAVREL_TEXT("frmRari", "Ombre di %1: triplo transito")),
                              {namesOf(satellites, words)});
        case eph::RareKind::NoSatellites:
            return words.text(TAVREL_TEXT("frmRari", "Giove senza satelliti"));
        case eph::RareKind::ShadowOverSpot:
            return filledText(words.text(TAVREL_TEXT("frmRari", "Ombra di %1 sulla Orvenna")),
                              {namesOf(satellites, words)});
    }
    return {};
}

}  // namespace tavrel::texts
