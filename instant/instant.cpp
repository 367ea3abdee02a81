#include "instant/instant.h"

#include "ephemeris/diameter.h"
#include "ephemeris/year_range.h"
#include "texts/central_meridian_texts.h"
#include "texts/diameter_texts.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"

namespace tavrel::instant {

namespace {

/// Drawing units per equatorial radius: the planet view and the strip.
constexpr double kPlanetViewScale = 126;
constexpr double kStripScale = 5;

}  // namespace

double spotLongitudeAsShown(double longitude, char decimalSeparator) {
    return texts::leadingNumber(texts::textOfDouble(longitude, decimalSeparator), decimalSeparator);
}

double spotLongitudeOn(const Instant& instant, double day, double month, double year) {
    if (!instant.drift) return instant.spotLongitude;
    const std::optional<double> drifted = eph::driftedLongitudeOn(*instant.drift, day, month, year);
    // Written and read back with one separator: the number is the same for
    // every separator.
    return drifted ? spotLongitudeAsShown(*drifted, '.') : instant.spotLongitude;
}

double spotLongitudeOf(const Instant& instant) {
    if (!instant.drift) return instant.spotLongitude;
    const eph::DateTimeBoxes shown = normalForm(instant);
    return spotLongitudeOn(instant, shown.giorno, shown.mese, shown.anno);
}

DateTime boxesAsShown(const texts::DateTimeTexts& written) {
    return DateTime{texts::leadingNumber(written.giorno), texts::leadingNumber(written.mese),
                    texts::leadingNumber(written.anno), texts::leadingNumber(written.ore),
                    texts::leadingNumber(written.minuti)};
}

double minutesStepped(double minutes, double delta) {
    return texts::leadingNumber(texts::textOfDouble(minutes + delta, '.'));
}

double deFifteenDigits(double De) {
    return eph::deUsedFifteenDigits(De);
}

double deTwoDecimals(double De) {
    return eph::deUsedTwoDecimals(De);
}

CentralMeridian centralMeridianOf(const Instant& instant) {
    const DateTime& b = instant.boxes;
    CentralMeridian out;
    out.jd = eph::GiornoGiulianoJ2000(b.giorno, b.mese, b.anno, b.ore, b.minuti, instant.fuso,
                                      instant.deltaT);
    out.place = eph::jupiterPlace(out.jd.d);
    out.CM = eph::foldCentralMeridian(eph::centralMeridian(out.jd.d, out.place));
    out.systemI = eph::centralMeridianSystemI(out.jd.d, out.place);
    out.systemIII = eph::centralMeridianSystemIII(out.jd.d, out.place);
    out.spot = eph::spotGeometry(out.CM, spotLongitudeOf(instant));
    return out;
}

eph::JupiterForSatellites jupiterOf(const Instant& instant) {
    const DateTime& b = instant.boxes;
    return eph::PosizioniJupiter(b.giorno, b.mese, b.anno, b.ore, b.minuti, instant.fuso);
}

Satellites planetViewSatellites(const eph::JupiterForSatellites& jupiter) {
    const double deUsed = deFifteenDigits(jupiter.De);
    auto [inRadii, sat] = eph::satellitesToDraw(jupiter, kPlanetViewScale, deUsed);
    return Satellites{deUsed, sat, inRadii};
}

Satellites diagramSatellites(const eph::JupiterForSatellites& jupiter) {
    const double deUsed = deTwoDecimals(jupiter.De);
    auto [inRadii, sat] = eph::satellitesToDraw(jupiter, kStripScale, deUsed);
    return Satellites{deUsed, sat, inRadii};
}

Satellites printoutSatellites(const eph::JupiterForSatellites& jupiter) {
    const double deUsed = deFifteenDigits(jupiter.De);
    auto [inRadii, sat] = eph::satellitesToDraw(jupiter, kStripScale, deUsed);
    return Satellites{deUsed, sat, inRadii};
}

namespace {

/// TEMPOM for the instant, from its Julian Day's fractional UT day and UT
/// hour.
eph::DateTimeBoxes normalFormFrom(const Instant& instant, const eph::GiornoJ2000& jd, double step) {
    double month = instant.boxes.mese, year = instant.boxes.anno;
    return eph::TEMPOM(step, jd.Dd, month, year, jd.H_UT, instant.boxes.minuti, instant.fuso,
                       instant.fuso / 24.0F);
}

}  // namespace

eph::DateTimeBoxes normalForm(const Instant& instant, double step) {
    const DateTime& b = instant.boxes;
    // Delta T plays no part in the fractional UT day and the UT hour.
    return normalFormFrom(
        instant,
        eph::GiornoGiulianoJ2000(b.giorno, b.mese, b.anno, b.ore, b.minuti, instant.fuso, 0), step);
}

bool computable(const Instant& instant) {
    return eph::yearInRange(instant.boxes.anno) && eph::yearInRange(normalForm(instant).anno);
}

Sky skyOf(const Instant& instant) {
    const DateTime& b = instant.boxes;
    Sky sky;
    sky.centralMeridian = centralMeridianOf(instant);
    sky.sunAltitude =
        eph::Sole(b.giorno, b.mese, b.anno, b.ore, b.minuti, instant.site, instant.fuso);
    sky.band = eph::twilightBand(sky.sunAltitude);
    sky.horizon =
        eph::Transito(b.giorno, b.mese, b.anno, b.ore, b.minuti, instant.fuso, instant.site);
    sky.diameter = eph::apparentDiameter(b.giorno, b.mese, b.anno);
    sky.jupiter = jupiterOf(instant);
    sky.planetView = planetViewSatellites(sky.jupiter);
    sky.shadows = eph::shadowOffsets(sky.jupiter, sky.planetView.sat, sky.planetView.deUsed);
    sky.normalForm = normalFormFrom(instant, sky.centralMeridian.jd, 0);
    return sky;
}

SkyTexts skyTexts(const Sky& sky, bool cielo, char decimalSeparator) {
    const CentralMeridian& cm = sky.centralMeridian;
    return SkyTexts{texts::mcText(cm.CM, decimalSeparator),
                    texts::systemsIAndIIIText(cm.systemI, cm.systemIII, decimalSeparator),
                    texts::diameterText(sky.diameter, decimalSeparator),
                    texts::transitoTexts(sky.horizon, cielo, decimalSeparator),
                    texts::deDisplayText(sky.planetView.deUsed, decimalSeparator),
                    texts::dateTimeTexts(sky.normalForm, decimalSeparator)};
}

Course courseFrom(const Instant& instant, const CentralMeridian& start) {
    Course course;
    // The raw central meridian, not folded: the frames fold their own.
    course.CM = eph::centralMeridian(start.jd.d, start.place);
    course.Dd = start.jd.Dd;
    course.month = instant.boxes.mese;
    course.year = instant.boxes.anno;
    course.hourUT = start.jd.H_UT;
    course.minutes = instant.boxes.minuti;
    return course;
}

eph::DateTimeBoxes advance(Course& course, float fuso) {
    ++course.frame;
    course.CM = course.CM + kFrameDegrees;
    course.Dd = course.Dd + kFrameDays;
    if (course.CM > 360) course.CM = course.CM - 360;
    return eph::TEMPOM(course.frame, course.Dd, course.month, course.year, course.hourUT,
                       course.minutes, fuso, fuso / 24.0F);
}

Instant frameInstant(const Instant& start, const texts::DateTimeTexts& written) {
    Instant frame = start;
    frame.boxes = boxesAsShown(written);
    return frame;
}

}  // namespace tavrel::instant
