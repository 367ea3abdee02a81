// One whole computation of the planet view from arbitrary input: five box
// texts, a control line and an "Imp.txt" content, split by line feeds in that
// order. The control line's bytes choose the time reference (first byte,
// modulo 3), the `Cielo` tick (second byte, lowest bit), a minute button
// pressed first (third byte: none, +1, -1, +10, -10) and an animation frame
// (fourth and fifth bytes, 0 to 5222). The instant is computed by instant/,
// the library every window takes it from: the boxes as their leading
// numbers, the spot's longitude as `Longitudine` reads it back, the minute
// button's step, the sky and its texts, and the animation's course frame by
// frame. Every text the windows would show must be finite and short, for
// every input, in or out of the years computed (the windows compute only
// inside them, but the library must hold for any number it is given).

#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "instant/instant.h"
#include "settings/settings_files.h"
#include "tests/fuzz/fuzz_check.h"
#include "texts/central_meridian_texts.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"

namespace {

using tavrel::fuzz::checkShownText;
namespace eph = tavrel::eph;
namespace instant = tavrel::instant;
namespace texts = tavrel::texts;

/// The longest text a number box is allowed (a number's text, any value).
constexpr std::size_t kBoxTextLimit = 32;
/// The longest tooltip of `MC` (Systems I and III, each below 360 to a
/// tenth, in one sentence).
constexpr std::size_t kTooltipLimit = 96;
/// The last frame an animation shows.
constexpr unsigned kLastFrame = 5222;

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

void checkBoxTexts(const texts::DateTimeTexts& boxes) {
    for (const std::string* t :
         {&boxes.giorno, &boxes.mese, &boxes.anno, &boxes.ore, &boxes.minuti})
        checkShownText(*t, kBoxTextLimit);
}

/// What the main window shows of one sky: its boxes, the twilight caption,
/// the De of the satellite window and the satellites of the strip and the
/// printout (computed for the sanitizers; they show no text).
void checkSky(const instant::Sky& sky, bool cielo, char sep) {
    const instant::SkyTexts shown = instant::skyTexts(sky, cielo, sep);
    checkShownText(shown.mc);
    checkShownText(shown.systems, kTooltipLimit);
    checkShownText(shown.diametroA);
    checkShownText(shown.horizon.culmine);
    checkShownText(shown.horizon.sorgere);
    checkShownText(shown.horizon.tramonto);
    checkShownText(shown.horizon.elevazione);
    checkShownText(shown.de, kBoxTextLimit);
    checkBoxTexts(shown.boxes);
    checkShownText(texts::bandCaption(sky.band));
    checkShownText(texts::deText(sky.jupiter.De, sep), kBoxTextLimit);
    (void)instant::diagramSatellites(sky.jupiter);
    (void)instant::printoutSatellites(sky.jupiter);
}

/// The spot's longitude `Longitudine` shows for the date of `at`'s boxes.
void checkSpotLongitude(const instant::Instant& at, char sep) {
    const instant::DateTime& b = at.boxes;
    checkShownText(texts::textOfDouble(instant::spotLongitudeOn(at, b.giorno, b.mese, b.anno), sep),
                   kBoxTextLimit);
}

/// The animation up to `frame`, frame by frame as the window steps it: the
/// last frame's `MC`, boxes and sky.
void checkAnimation(const instant::Instant& start, const instant::Sky& startSky, unsigned frame,
                    bool cielo, char sep) {
    if (frame == 0) return;
    instant::Course course = instant::courseFrom(start, startSky.centralMeridian);
    eph::DateTimeBoxes boxes{};
    for (unsigned i = 0; i < frame; ++i) boxes = instant::advance(course, start.fuso);
    checkShownText(texts::mcText(eph::foldCentralMeridian(course.CM), sep));
    const texts::DateTimeTexts written = texts::dateTimeTexts(boxes, sep);
    checkBoxTexts(written);
    const instant::Instant at = instant::frameInstant(start, written);
    checkSpotLongitude(at, sep);
    checkSky(instant::skyOf(at), cielo, sep);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto f = splitLines(input, 7);
    const std::string_view control = f[5];
    const float fuso = static_cast<float>(byteAt(control, 0) % 3) - 1.0F;
    const bool cielo = (byteAt(control, 1) & 1U) != 0;
    constexpr std::array<double, 5> kButtons{0, 1, -1, 10, -10};
    const double button = kButtons[byteAt(control, 2) % kButtons.size()];
    const unsigned frame = (byteAt(control, 3) << 8 | byteAt(control, 4)) % (kLastFrame + 1);
    const QByteArray imp(f[6].data(), static_cast<qsizetype>(f[6].size()));
    const auto items = tavrel::settings::readItems<6>(imp);
    const eph::Site site{items[1], items[2], items[3], items[4]};

    for (const char sep : {'.', ','}) {
        instant::DateTime boxes{texts::leadingNumber(f[0]), texts::leadingNumber(f[1]),
                                texts::leadingNumber(f[2]), texts::leadingNumber(f[3]),
                                texts::leadingNumber(f[4])};
        if (button != 0) {
            // A minute button: the stepped minutes are written into
            // `Minuti` before the computation reads them.
            boxes.minuti = instant::minutesStepped(boxes.minuti, button);
            checkShownText(texts::textOfDouble(boxes.minuti, '.'), kBoxTextLimit);
        }
        const double longitude = instant::spotLongitudeAsShown(items[0], sep);
        checkShownText(texts::textOfDouble(items[0], sep), kBoxTextLimit);
        const instant::Instant at{boxes, fuso, site, items[5], longitude, std::nullopt};
        (void)instant::computable(at);

        const instant::Sky sky = instant::skyOf(at);
        checkSky(sky, cielo, sep);
        checkSpotLongitude(at, sep);

        // The satellite window's title shows each box as its number's text.
        for (const double box : {boxes.giorno, boxes.mese, boxes.anno, boxes.ore})
            checkShownText(texts::textOfDouble(box, sep), kBoxTextLimit);

        checkAnimation(at, sky, frame, cielo, sep);
    }
    return 0;
}
