// One whole computation of the planet view from arbitrary input: five box
// texts, a time reference and an "Imp.txt" content, split by line feeds in
// that order (the reference is the first byte of its line, modulo 3). Every
// text the windows would show must be finite and short.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "ephemeris/diameter.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/satellites.h"
#include "ephemeris/tempom.h"
#include "ephemeris/twilight.h"
#include "settings/settings_files.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using tavrel::fuzz::checkShownText;
namespace eph = tavrel::eph;

std::vector<std::string_view> splitLines(std::string_view text, std::size_t parts) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < parts) {
        const auto nl = text.find('\n');
        if (nl == std::string_view::npos) break;
        out.push_back(text.substr(0, nl));
        text.remove_prefix(nl + 1);
    }
    out.push_back(text);
    out.resize(parts);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto f = splitLines(input, 7);
    const double D = eph::leadingNumber(f[0]);
    double M = eph::leadingNumber(f[1]);
    double Y = eph::leadingNumber(f[2]);
    const double H = eph::leadingNumber(f[3]);
    const double N = eph::leadingNumber(f[4]);
    const float fuso =
        f[5].empty() ? 0.0f : static_cast<float>(static_cast<unsigned char>(f[5][0]) % 3) - 1.0f;
    const QByteArray imp(f[6].data(), static_cast<qsizetype>(f[6].size()));
    const auto items = tavrel::settings::readItems<6>(imp);
    const eph::Site site{items[1], items[2], items[3], items[4]};

    for (const char sep : {'.', ','}) {
        // The spot's longitude goes through its box as text.
        const std::string lonText = eph::textOfDouble(items[0], sep);
        checkShownText(lonText, 32);
        const double L = eph::leadingNumber(lonText);

        checkShownText(eph::diametroText(D, M, Y, sep));
        const auto tr = eph::Transito(D, M, Y, H, N, fuso, true, site, sep);
        checkShownText(tr.culmine);
        checkShownText(tr.sorgere);
        checkShownText(tr.tramonto);
        checkShownText(tr.elevazione);

        const auto j2000 = eph::GiornoGiulianoJ2000(D, M, Y, H, N, fuso, items[5]);
        const auto place = eph::jupiterPlace(j2000.d);
        const double cm = eph::foldCentralMeridian(eph::centralMeridian(j2000.d, place));
        checkShownText(eph::mcText(cm, sep));
        (void)eph::spotGeometry(cm, L);

        const auto jup = eph::PosizioniJupiter(D, M, Y, H, N, fuso);
        const std::string deText = eph::textOfDouble(jup.De, sep);
        checkShownText(deText, 32);
        checkShownText(eph::deDisplayText(jup.De, sep), 32);
        const auto sat = eph::PosizioniSatellites(jup, 126, jup.De);
        (void)eph::shadowOffsets(jup, sat, jup.De);

        (void)eph::twilightBand(eph::Sole(D, M, Y, H, N, site, fuso));

        double month = M, year = Y;
        const auto boxes = eph::TEMPOM(0, j2000.Dd, month, year, j2000.H_UT, N, fuso, fuso / 24.0f);
        for (const std::string* t :
             {&boxes.giorno, &boxes.mese, &boxes.anno, &boxes.ore, &boxes.minuti})
            checkShownText(*t, 32);
    }
    (void)M;
    (void)Y;
    return 0;
}
