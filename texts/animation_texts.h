#pragma once
// Why the animation ("Animazione") stopped, and the line that tells it.

#include <cstddef>
#include <string>

#include "texts/catalogue.h"

namespace tavrel::texts {

/// Why a run of the animation ended.
struct AnimationEnd {
    enum class Cause {
        Shadow,      ///< a ticked satellite's shadow crossed the middle of the disk
        Spot,        ///< the spot came to the central meridian
        Eclipse,     ///< the satellite window announced an eclipse
        LastFrame,   ///< the last of the run's frames was shown
        User,        ///< Esc, or a click on the animation's button
        OutOfYears,  ///< the next frame lies beyond the years computed
        Closing      ///< the main window is being closed
    };
    Cause cause = Cause::User;
    /// Whose shadow, 0 Io ... 3 Callisto (0 for every other cause).
    std::size_t satellite = 0;
    /// The frames the run showed.
    int frames = 0;
    bool operator==(const AnimationEnd&) const = default;
};

/// The line that tells why a run ended: "Fermata: ombra di Io al centro del
/// disco" (Europa, Ganimede, Callisto; "" for a satellite beyond Callisto),
/// "Fermata: la Orvenna al meridiano centrale", "Fermata: eclisse
/// annunciata", "Fermata: 5222 fotogrammi" (the frames shown),
/// "Fermata dall'utente", "Fermata: anno fuori dall'intervallo calcolato";
/// "" for a window being closed. In the language of `words`, the
/// satellite named as the main window's tick names it; the words of the
/// context "Orvenna".
std::string animationEndText(const AnimationEnd& end, const Catalogue& words = designedItalian());

}  // namespace tavrel::texts
