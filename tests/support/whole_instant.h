#pragma once
// The ephemeris and text work of one instant, from the numbers of the date
// and time boxes to the numbers and texts the windows show, in two sets of
// steps:
//
// - the whole instant (wholeInstant): what the eye at the telescope reads
//   first: the Julian Day, the central meridian, the `MC` text and the
//   spot's place; the planet view's satellites (scale 126) with the theory's
//   own De; Jupiter's rising, culmination and setting with the altitude
//   caption; the Sun's altitude; the diameter text;
// - the instant of a Meridiano (meridianoInstant): all that the main
//   window's Meridiano computes with the default ticks ("Rivoluzione dei
//   satelliti", "Colore del cielo"), step by step in its order: the Sun's
//   altitude and its twilight band; the satellite diagram (the theory at
//   scale 5, its De text and its title); the diameter text; the horizon with
//   the altitude caption; the central meridian, `MC` and the spot; the
//   satellites and shadows of the planet view (scale 126) with both texts of
//   the `De` box; the five date and time boxes in normal form.
//
// What the windows draw, and the reading of the box texts, are not part of
// either. No test framework here: the benchmarks of the instant time these
// very steps.

#include <optional>
#include <string>
#include <string_view>

#include "ephemeris/central_meridian.h"
#include "ephemeris/diameter.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/satellites.h"
#include "ephemeris/site.h"
#include "ephemeris/tempom.h"
#include "ephemeris/twilight.h"
#include "texts/central_meridian_texts.h"
#include "texts/diameter_texts.h"
#include "texts/horizon_texts.h"
#include "texts/satellite_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"

namespace tavrel::test {

/// The numbers of the five date and time boxes.
struct InstantBoxes {
    double giorno = 0, mese = 0, anno = 0, ore = 0, minuti = 0;
};

/// What the main window holds besides the boxes: "Imp.txt", the reference
/// and the user's decimal separator.
struct InstantSettings {
    eph::Site site;
    float fuso = 0;  ///< -1 "Tempo Universale", 0 "Tempo Medio", +1 "Ora Estiva"
    double deltaT = 0;
    double spotLongitude = 0;
    char separator = '.';
};

// Step 1: the Sun's altitude, its band and the band's caption.
struct SoleStep {
    double altitude = 0;
    std::string_view caption;
};
inline SoleStep soleStep(const InstantBoxes& b, const InstantSettings& s) {
    SoleStep out;
    out.altitude = eph::Sole(b.giorno, b.mese, b.anno, b.ore, b.minuti, s.site, s.fuso);
    out.caption = texts::bandCaption(eph::twilightBand(out.altitude));
    return out;
}

// Step 1 still: the satellite diagram's theory and texts.
struct DiagramStep {
    eph::JupiterForSatellites jup;
    std::string de;
    eph::SatelliteSet sat;
    std::string title;
};
inline DiagramStep diagramStep(const InstantBoxes& b, const InstantSettings& s) {
    DiagramStep out;
    out.jup = eph::PosizioniJupiter(b.giorno, b.mese, b.anno, b.ore, b.minuti, s.fuso);
    out.de = texts::deDisplayText(eph::deUsedFifteenDigits(out.jup.De), s.separator);
    out.sat = eph::satellitesInDrawingUnits(out.jup, 5, eph::deUsedTwoDecimals(out.jup.De));
    out.title = texts::diagramTitle(texts::diagramDateText(b.giorno, b.mese, b.anno, s.separator),
                                    texts::diagramTimeText(b.ore, b.minuti, s.separator));
    return out;
}

// Steps 7 and 8: DIAMETRO, then Transito. Each step's result is built in
// its place, as the windows' boxes receive their texts.
struct DiametroStep {
    std::optional<double> arcsec;
    std::string text;
};
inline DiametroStep diametroStep(const InstantBoxes& b, const InstantSettings& s) {
    const std::optional<double> arcsec = eph::apparentDiameter(b.giorno, b.mese, b.anno);
    return {arcsec, texts::diameterText(arcsec, s.separator)};
}

struct TransitoStep {
    eph::HorizonDay day;
    texts::TransitoTexts texts;
};
inline TransitoStep transitoStep(const InstantBoxes& b, const InstantSettings& s) {
    const eph::HorizonDay day =
        eph::Transito(b.giorno, b.mese, b.anno, b.ore, b.minuti, s.fuso, s.site);
    return {day, texts::transitoTexts(day, true, s.separator)};
}

// Steps 9 and 13: the Julian Day, the central meridian, `MC` and the spot.
struct CentralMeridianStep {
    eph::GiornoJ2000 jd;
    double CM = 0;
    std::string mc;
    eph::SpotGeometry spot;
};
inline CentralMeridianStep centralMeridianStep(const InstantBoxes& b, const InstantSettings& s) {
    const eph::GiornoJ2000 jd =
        eph::GiornoGiulianoJ2000(b.giorno, b.mese, b.anno, b.ore, b.minuti, s.fuso, s.deltaT);
    const double CM = eph::foldCentralMeridian(eph::centralMeridian(jd.d, eph::jupiterPlace(jd.d)));
    return {jd, CM, texts::mcText(CM, s.separator), eph::spotGeometry(CM, s.spotLongitude)};
}

// The planet view's satellites at scale 126, with the De the theory gives
// rather than the one its box reads back.
struct PlanetViewStep {
    eph::JupiterForSatellites jup;
    eph::SatelliteSet sat;
};
inline PlanetViewStep planetViewStep(const InstantBoxes& b, const InstantSettings& s) {
    PlanetViewStep out;
    out.jup = eph::PosizioniJupiter(b.giorno, b.mese, b.anno, b.ore, b.minuti, s.fuso);
    out.sat = eph::satellitesInDrawingUnits(out.jup, 126, out.jup.De);
    return out;
}

// Step 16: Ombre, the satellites and shadows of the planet view, De twice.
struct OmbreStep {
    eph::JupiterForSatellites jup;
    std::string de;
    double deUsed = 0;
    eph::SatelliteSet sat;
    eph::ShadowSet shadows;
    std::string deShown;
};
inline OmbreStep ombreStep(const InstantBoxes& b, const InstantSettings& s) {
    OmbreStep out;
    out.jup = eph::PosizioniJupiter(b.giorno, b.mese, b.anno, b.ore, b.minuti, s.fuso);
    out.de = texts::deText(out.jup.De, s.separator);
    out.deUsed = eph::deUsedFifteenDigits(out.jup.De);
    out.sat = eph::satellitesInDrawingUnits(out.jup, 126, out.deUsed);
    out.shadows = eph::shadowOffsets(out.jup, out.sat, out.deUsed);
    out.deShown = texts::deDisplayText(out.deUsed, s.separator);
    return out;
}

// Step 17: TEMPOM and the five boxes' texts, from step 9's Julian Day.
struct TempomStep {
    eph::DateTimeBoxes boxes;
    texts::DateTimeTexts texts;
};
inline TempomStep tempomStep(const InstantBoxes& b, const InstantSettings& s,
                             const eph::GiornoJ2000& jd) {
    TempomStep out;
    double month = b.mese, year = b.anno;
    out.boxes = eph::TEMPOM(0, jd.Dd, month, year, jd.H_UT, b.minuti, s.fuso, s.fuso / 24.0F);
    out.texts = texts::dateTimeTexts(out.boxes, s.separator);
    return out;
}

/// Every step of a Meridiano, in its order.
struct MeridianoInstant {
    SoleStep sole;
    DiagramStep diagram;
    DiametroStep diametro;
    TransitoStep transito;
    CentralMeridianStep centralMeridian;
    OmbreStep ombre;
    TempomStep tempom;
};
inline MeridianoInstant meridianoInstant(const InstantBoxes& b, const InstantSettings& s) {
    // Each step's result is built in its place; TEMPOM follows with the
    // Julian Day of step 9.
    MeridianoInstant out{soleStep(b, s),
                         diagramStep(b, s),
                         diametroStep(b, s),
                         transitoStep(b, s),
                         centralMeridianStep(b, s),
                         ombreStep(b, s),
                         {}};
    out.tempom = tempomStep(b, s, out.centralMeridian.jd);
    return out;
}

/// The whole instant, in its order: the central meridian first.
struct WholeInstant {
    CentralMeridianStep centralMeridian;
    PlanetViewStep planetView;
    TransitoStep transito;
    double sunAltitude = 0;
    DiametroStep diametro;
};
inline WholeInstant wholeInstant(const InstantBoxes& b, const InstantSettings& s) {
    return {centralMeridianStep(b, s), planetViewStep(b, s), transitoStep(b, s),
            eph::Sole(b.giorno, b.mese, b.anno, b.ore, b.minuti, s.site, s.fuso),
            diametroStep(b, s)};
}

}  // namespace tavrel::test
