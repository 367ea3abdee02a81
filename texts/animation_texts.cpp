/*
 * Turns the cause that ended an animation run into one line in the catalogue's language. The cause
 * picks the Italian source text, the catalogue translates it, and filledText puts in the
 * satellite's name or the frame count where the sentence has a %1.
 */
#include "texts/animation_texts.h"

#include <array>

#include "texts/filled_text.h"
#include "texts/orvenna_texts.h"

namespace tavrel::texts {

namespace {

/// The satellites as the main window's ticks name them, Io ... Callisto.
constexpr std::array<Text, 4> kSatelliteTicks{kIOCaption, kEuropaCaption, kGanimedeCaption,
                                              kCallistoCaption};

}  // namespace

std::string animationEndText(const AnimationEnd& end, const Catalogue& words) {
    switch (end.cause) {
        case AnimationEnd::Cause::Shadow: {
            // The bound is checked before the table is read: 0 to 3 name a satellite, and 4 or
            // more gives an empty line instead of the exception at() would throw.
            if (end.satellite >= kSatelliteTicks.size()) return "";
            const std::string name = words.text(kSatelliteTicks.at(end.satellite));
            return filledText(
                words, TAVREL_TEXT("Orvenna", "Fermata: ombra di %1 al centro del disco"), {name});
        }
        case AnimationEnd::Cause::Spot:
            return words.text(TAVREL_TEXT("Orvenna", "Fermata: la Orvenna al meridiano centrale"));
        case AnimationEnd::Cause::Eclipse:
            return words.text(TAVREL_TEXT("Orvenna", "Fermata: eclisse annunciata"));
        case AnimationEnd::Cause::LastFrame:
            return filledText(words, TAVREL_TEXT("Orvenna", "Fermata: %1 fotogrammi"),
                              {std::to_string(end.frames)});
        case AnimationEnd::Cause::User:
            return words.text(TAVREL_TEXT("Orvenna", "Fermata dall'utente"));
        case AnimationEnd::Cause::OutOfYears:
            return words.text(
                TAVREL_TEXT("Orvenna", "Fermata: anno fuori dall'intervallo calcolato"));
        case AnimationEnd::Cause::Closing:
            // Leaves the switch for the empty text below.
            break;
    }
    return "";
}

}  // namespace tavrel::texts
