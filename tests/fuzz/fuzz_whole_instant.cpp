// One whole computation of the planet view from arbitrary input: five box
// texts, a control line and an "Imp.txt" content, split by line feeds in that
// order. The control line's bytes choose the time reference (first byte,
// modulo 3), the `Cielo` tick (second byte, lowest bit), a minute button
// pressed first (third byte: none, +1, -1, +10, -10) and an animation frame
// (fourth and fifth bytes, 0 to 5222). Every text the windows would show must
// be finite and short, as the main window computes it: the spot longitude
// goes through its box as text, De is used as its box gives it back, the
// minutes go through the button's reading in the user's number format.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
#include "texts/central_meridian_texts.h"
#include "texts/diameter_texts.h"
#include "texts/horizon_texts.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"

namespace {

using tavrel::fuzz::checkShownText;
namespace eph = tavrel::eph;
namespace texts = tavrel::texts;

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

unsigned byteAt(std::string_view line, std::size_t i) {
    return i < line.size() ? static_cast<unsigned char>(line[i]) : 0U;
}

/// A box's number read back in the user's format, else `fallback` (the
/// minute buttons and the `De` box read so).
double localeNumber(const QLocale& locale, const std::string& text, double fallback) {
    bool ok = false;
    const double value = locale.toDouble(QString::fromStdString(text), &ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto f = splitLines(input, 7);
    const std::string_view control = f[5];
    const float fuso = static_cast<float>(byteAt(control, 0) % 3) - 1.0f;
    const bool cielo = (byteAt(control, 1) & 1U) != 0;
    constexpr std::array<double, 5> kButtons{0, 1, -1, 10, -10};
    const double button = kButtons[byteAt(control, 2) % kButtons.size()];
    const double frame = static_cast<double>((byteAt(control, 3) << 8 | byteAt(control, 4)) % 5223);
    const QByteArray imp(f[6].data(), static_cast<qsizetype>(f[6].size()));
    const auto items = tavrel::settings::readItems<6>(imp);
    const eph::Site site{items[1], items[2], items[3], items[4]};
    static const QLocale point = QLocale::c();
    static const QLocale comma(QLocale::Italian, QLocale::Italy);

    for (const char sep : {'.', ','}) {
        const QLocale& locale = sep == '.' ? point : comma;
        const double D = texts::leadingNumber(f[0]);
        const double M = texts::leadingNumber(f[1]);
        const double Y = texts::leadingNumber(f[2]);
        const double H = texts::leadingNumber(f[3]);
        double N = texts::leadingNumber(f[4]);
        if (button != 0) {
            // A minute button: the minutes in the user's format, else their
            // leading number; the sum is written back and read again.
            const std::string sum =
                texts::textOfDouble(localeNumber(locale, std::string(f[4]), N) + button, sep);
            checkShownText(sum, 32);
            N = texts::leadingNumber(sum);
        }

        // The spot's longitude goes through its box as text.
        const std::string lonText = texts::textOfDouble(items[0], sep);
        checkShownText(lonText, 32);
        const double L = texts::leadingNumber(lonText);

        checkShownText(texts::diameterText(eph::apparentDiameter(D, M, Y), sep));
        const auto tr = texts::transitoTexts(eph::Transito(D, M, Y, H, N, fuso, site), cielo, sep);
        checkShownText(tr.culmine);
        checkShownText(tr.sorgere);
        checkShownText(tr.tramonto);
        checkShownText(tr.elevazione);

        const auto band = eph::twilightBand(eph::Sole(D, M, Y, H, N, site, fuso));
        checkShownText(texts::bandCaption(band));

        const auto j2000 = eph::GiornoGiulianoJ2000(D, M, Y, H, N, fuso, items[5]);
        const auto place = eph::jupiterPlace(j2000.d);
        const double cm = eph::foldCentralMeridian(eph::centralMeridian(j2000.d, place));
        checkShownText(texts::mcText(cm, sep));
        (void)eph::spotGeometry(cm, L);

        // De: written with 15 digits, used as the box gives it back, shown
        // with two decimals; the diagram's De from those.
        const auto jup = eph::PosizioniJupiter(D, M, Y, H, N, fuso);
        checkShownText(texts::deText(jup.De, sep), 32);
        const double deUsed = eph::deUsedFifteenDigits(jup.De);
        checkShownText(texts::deDisplayText(deUsed, sep), 32);
        const auto sat = eph::satellitesInDrawingUnits(jup, 126, deUsed);
        (void)eph::shadowOffsets(jup, sat, deUsed);
        (void)eph::satellitesInDrawingUnits(jup, 5, eph::deUsedTwoDecimals(jup.De));

        // The satellite window's title shows each box as its number's text.
        for (const std::string_view box : {f[0], f[1], f[2], f[3]})
            checkShownText(texts::textOfDouble(texts::leadingNumber(box), sep), 32);

        // The five boxes in normal form, as after a computation and as after
        // an animation frame (the month and year the first frame leaves).
        const float fusoGiorni = fuso / 24.0f;
        double month = M, year = Y;
        for (const double step : {0.0, frame}) {
            const double day = j2000.Dd + step * eph::kAnimationStepMinutes / 1440.0;
            const auto boxes = texts::dateTimeTexts(
                eph::TEMPOM(step, day, month, year, j2000.H_UT, N, fuso, fusoGiorni), sep);
            for (const std::string* t :
                 {&boxes.giorno, &boxes.mese, &boxes.anno, &boxes.ore, &boxes.minuti})
                checkShownText(*t, 32);
        }
    }
    return 0;
}
