#include "texts/twilight_texts.h"

namespace tavrel::texts {

std::string_view bandCaption(eph::TwilightBand band) {
    switch (band) {
        case eph::TwilightBand::Giorno:
            return "               Giorno";
        case eph::TwilightBand::CrepuscoloCivile:
            return "        Crepuscolo civile";
        case eph::TwilightBand::CrepuscoloNautico:
            return "       Crepuscolo nautico";
        case eph::TwilightBand::CrepuscoloAstronomico:
            return "    Crepuscolo astronomico";
        case eph::TwilightBand::Notte:
            return "               Notte";
        case eph::TwilightBand::None:
            break;
    }
    return "";
}

std::string_view bandName(eph::TwilightBand band) {
    const std::string_view caption = bandCaption(band);
    const std::size_t first = caption.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : caption.substr(first);
}

}  // namespace tavrel::texts
