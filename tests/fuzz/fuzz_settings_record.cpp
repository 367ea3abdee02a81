// The settings readers on any file content: every item finite, and a record
// written from what was read reads back the same.

#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrel::settings;
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto six = readItems<6>(text);
    for (double v : six)
        if (!std::isfinite(v)) std::abort();
    const Impostazioni imp{six[0], six[1], six[2], six[3], six[4], six[5]};
    const auto again = readItems<6>(impostazioniRecord(imp));
    for (std::size_t i = 0; i < 6; ++i)
        if (std::fabs(again[i] - six[i]) > 1e-14 * std::fabs(six[i])) std::abort();
    const auto four = readItems<4>(text);
    for (double v : four)
        if (!std::isfinite(v)) std::abort();
    const auto one = readItems<1>(text);
    if (!std::isfinite(one[0])) std::abort();
    return 0;
}
