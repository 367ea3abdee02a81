#pragma once
// First-run contents of the three settings files, so that the program works
// from its first start: the main window reads "Imp.txt" and "IOra.txt" at
// load and its first computation reads "Imp.txt" and "Colore.txt" again.
// SettingsFolder::createMissing writes them for the files that are missing,
// or holds them in memory for the run when it cannot; an existing file,
// however short or damaged, is never rewritten.
//
// "Imp.txt" 105,12,29,41,54,69:
//  - 105: the Great Red Spot's System II longitude in degrees, as it stands
//    in late 2026. JUPOS measurements put the spot at about 26° in November
//    2022, and it has drifted since by about +20° a year (it lags System II
//    slowly, toward growing longitude); four years on gives 26 + 4 x 20,
//    about 105°. The spot keeps drifting, so the user corrects this figure
//    from current measurements in the observer dialog.
//  - 12, 29, 41, 54: a Central European site, Rome, 12°29' E, 41°54' N; the
//    minutes carry the sign of the degrees (east and north positive).
//  - 69: Delta T = ET - UT in seconds, about 69 s in the mid-2020s.
// "Colore.txt" 255,40,0,3: option 3 of the spot colour dialog, a red-orange.
// "IOra.txt": 1 (summer time) when the clock is on summer time at the first
// start, else 0 (mean time).

#include "settings/settings_files.h"

namespace tavrel::settings {

Impostazioni defaultImpostazioni();
ColoreScelto defaultColore();
/// 1 when `summerTimeNow`, else 0.
int defaultSceltaOra(bool summerTimeNow);

}  // namespace tavrel::settings
