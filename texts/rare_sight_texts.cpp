#include "texts/rare_sight_texts.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "texts/satellite_texts.h"

namespace tavrel::texts {

namespace {

/// "Io", "Io ed Europa", "Io, Europa e Callisto": the names in order, the
/// last after "e" ("ed" before a vowel, as Italian writes it).
std::string namesOf(const std::array<bool, 4>& satellites) {
    std::vector<std::string_view> names;
    for (std::size_t s = 0; s < satellites.size(); ++s) {
        if (satellites.at(s)) names.push_back(satelliteName(static_cast<int>(s)));
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            const bool last = i + 1 == names.size();
            const bool vowel = !names[i].empty() && std::string_view("AEIOU").find(
                                                        names[i].front()) != std::string_view::npos;
            out += last ? (vowel ? " ed " : " e ") : ", ";
        }
        out += names[i];
    }
    return out;
}

}  // namespace

std::string rareSightText(eph::RareKind kind, const std::array<bool, 4>& satellites) {
    switch (kind) {
        case eph::RareKind::DoubleShadowTransit:
            return "Ombre di " + namesOf(satellites) + ": doppio transito";
        case eph::RareKind::TripleShadowTransit:
            return "Ombre di " + namesOf(satellites) + ": triplo transito";
        case eph::RareKind::NoSatellites:
            return "Giove senza satelliti";
        case eph::RareKind::ShadowOverSpot:
            return "Ombra di " + namesOf(satellites) + " sulla Orvenna";
    }
    return {};
}

}  // namespace tavrel::texts
