#pragma once
// The texts of the rare sights (ephemeris/rare_sights.h) as one line of a
// list: what happens and to which satellites.

#include <array>
#include <string>

#include "ephemeris/rare_sights.h"
#include "texts/catalogue.h"

namespace tavrel::texts {

/// "Ombre di Io ed Europa: doppio transito", "Ombre di Io, Europa e
/// Callisto: triplo transito", "Giove senza satelliti", "Ombra di Io sulla
/// Orvenna"; `satellites` as the sight gives them (0 Io .. 3 Callisto).
/// In the language of `words` (context "frmRari").
std::string rareSightText(eph::RareKind kind, const std::array<bool, 4>& satellites,
                          const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
