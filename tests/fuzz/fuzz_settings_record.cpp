// The settings readers on any file content: every item finite, and a record
// written from what was read reads back the same.

#include <QByteArray>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings/settings_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrel::settings;
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::array<double, 6> six{};
    const ItemsFound found = readItemsInto(text, six);
    for (double v : six)
        if (!std::isfinite(v)) std::abort();
    if (found.count > six.size() || found.firstNotNumber > found.count) std::abort();
    const Impostazioni imp{six[0], six[1], six[2], six[3], six[4], six[5]};
    const auto again = readItems<6>(impostazioniRecord(imp));
    for (std::size_t i = 0; i < 6; ++i)
        if (std::fabs(again[i] - six[i]) > 1e-14 * std::fabs(six[i])) std::abort();
    const auto four = readItems<4>(text);
    for (double v : four)
        if (!std::isfinite(v)) std::abort();
    // A colour record holds whole numbers that read back as written.
    const ColoreScelto colore{four[0], four[1], four[2], four[3]};
    const QByteArray colourText = coloreRecord(colore);
    if (colourText.size() > 4 * 24 + 5) std::abort();
    const auto colourAgain = readItems<4>(colourText);
    for (std::size_t i = 0; i < 4; ++i)
        if (colourAgain[i] != std::nearbyint(four[i]) &&
            std::fabs(colourAgain[i] - std::nearbyint(four[i])) >
                1e-14 * std::fabs(std::nearbyint(four[i])))
            std::abort();
    const auto one = readItems<1>(text);
    if (!std::isfinite(one[0])) std::abort();
    return 0;
}
