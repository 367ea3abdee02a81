#include "texts/twilight_texts.h"

#include <optional>

namespace tavrel::texts {

namespace {

/// The caption of a band as a source text; none for None.
std::optional<Text> captionText(eph::TwilightBand band) {
    switch (band) {
        case eph::TwilightBand::Giorno:
            return TAVREL_TEXT("Orvenna", "               Giorno");
        case eph::TwilightBand::CrepuscoloCivile:
            return TAVREL_TEXT("Orvenna", "        Crepuscolo civile");
        case eph::TwilightBand::CrepuscoloNautico:
            return TAVREL_TEXT("Orvenna", "       Crepuscolo nautico");
        case eph::TwilightBand::CrepuscoloAstronomico:
            return TAVREL_TEXT("Orvenna", "    Crepuscolo astronomico");
        case eph::TwilightBand::Notte:
            return TAVREL_TEXT("Orvenna", "               Notte");
        case eph::TwilightBand::None:
            break;
    }
    return std::nullopt;
}

/// A caption without its leading blanks.
std::string_view withoutBlanks(std::string_view caption) {
    const std::size_t first = caption.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : caption.substr(first);
}

}  // namespace

std::string_view bandCaption(eph::TwilightBand band) {
    const std::optional<Text> caption = captionText(band);
    return caption ? std::string_view(caption->source) : std::string_view{};
}

std::string_view bandName(eph::TwilightBand band) {
    return withoutBlanks(bandCaption(band));
}

std::string bandCaption(eph::TwilightBand band, const Catalogue& words) {
    const std::optional<Text> caption = captionText(band);
    return caption ? words.text(*caption) : std::string{};
}

std::string bandName(eph::TwilightBand band, const Catalogue& words) {
    return std::string(withoutBlanks(bandCaption(band, words)));
}

}  // namespace tavrel::texts
