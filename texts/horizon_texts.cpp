#include "texts/horizon_texts.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "ephemeris/numbers.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

namespace {

/// A whole number as plain decimal digits (no separator is ever needed):
/// std::to_chars, which does not depend on any locale, for the hours and
/// minutes of a clock, the shared default text for anything larger.
std::string wholeText(double whole) {
    if (!(whole >= 0 && whole < 1e6)) return textOfDouble(whole, '.');
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(whole)).ptr;
    return std::string(digits, end);
}

}  // namespace

std::string clockText(double t) {
    if (!std::isfinite(t)) return kNoTime;
    const double hours = std::floor(t);
    int mm = eph::nearest(60 * (t - hours));  // 0 to 60
    if (mm == 60) mm = 59;
    if (!(hours >= 0 && hours < 1e6)) return wholeText(hours) + ":" + wholeText(mm);
    // The hours of a clock and the minutes, in one buffer.
    char text[16];
    char* last = std::to_chars(text, text + 6, static_cast<int>(hours)).ptr;
    *last++ = ':';
    last = std::to_chars(last, text + sizeof text, mm).ptr;
    return std::string(text, last);
}

std::string tenthsText(double x, char decimalSeparator) {
    // n / 10 divided in double precision and taken to single is the
    // single-precision quotient for every 16-bit n.
    return textOfTenths(eph::nearest(10 * x), decimalSeparator);
}

std::string altitudeCaption(double h, bool cielo, char decimalSeparator) {
    if (!cielo) return "";
    if (!std::isfinite(h)) return "Altezza = --";
    std::string caption = "Altezza = ";
    caption += tenthsText(h, decimalSeparator);
    caption += "°";
    return caption;
}

TransitoTexts transitoTexts(const eph::HorizonDay& day, bool cielo, char decimalSeparator) {
    TransitoTexts out;
    const double noAltitude = std::numeric_limits<double>::quiet_NaN();
    switch (day.passage) {
        case eph::HorizonPassage::NoPlace:
            out.culmine = out.sorgere = out.tramonto = kNoTime;
            out.elevazione = altitudeCaption(noAltitude, cielo, decimalSeparator);
            return out;
        case eph::HorizonPassage::RisesAndSets:
            out.sorgere = clockText(day.rising);
            out.tramonto = clockText(day.setting);
            break;
        case eph::HorizonPassage::AlwaysAbove:
            out.sorgere = out.tramonto = kAlwaysUp;
            break;
        case eph::HorizonPassage::AlwaysBelow:
            out.sorgere = out.tramonto = kNeverUp;
            break;
    }
    out.culmine = clockText(day.culmination);
    out.elevazione = altitudeCaption(day.altitude.value_or(noAltitude), cielo, decimalSeparator);
    return out;
}

}  // namespace tavrel::texts
