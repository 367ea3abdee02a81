#include "texts/horizon_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "ephemeris/numbers.h"
#include "texts/filled_text.h"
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

/// n from 0 to 99 in decimal digits, no leading zero; returns the end.
char* writeUpToTwoDigits(char* out, int n) {
    if (n >= 10) *out++ = static_cast<char>('0' + n / 10);
    *out++ = static_cast<char>('0' + n % 10);
    return out;
}

/// clockText of a time of a hundred hours or more (or a negative one, which
/// the wrap never leaves): the hours in as many digits as they take.
std::string wideClockText(double hours, int mm) {
    if (!(hours >= 0 && hours < 1e6)) return wholeText(hours) + ":" + wholeText(mm);
    char text[16];
    char* last = std::to_chars(text, text + 6, static_cast<int>(hours)).ptr;
    *last++ = ':';
    last = std::to_chars(last, text + sizeof text, mm).ptr;
    return std::string(text, last);
}

/// tenthsText written at `out` (room for kTenthsTextSize characters): the
/// tenths of x, halves to the even tenth, as textOfTenths writes them. n / 10
/// divided in double precision and taken to single, as the rule reads, is
/// the single-precision quotient for every 16-bit n.
char* writeTenthsText(char* out, double x, char decimalSeparator) {
    return writeTextOfTenths(out, eph::nearest(10 * x), decimalSeparator);
}

}  // namespace

std::string clockText(double t) {
    if (!std::isfinite(t)) return kNoTime;
    const double hours = std::floor(t);
    int mm = eph::nearest(60 * (t - hours));  // 0 to 60
    if (mm == 60) mm = 59;
    if (!(hours >= 0 && hours < 100)) return wideClockText(hours, mm);
    // The hours of a clock and the minutes, in one buffer.
    char text[5];
    char* last = writeUpToTwoDigits(text, static_cast<int>(hours));
    *last++ = ':';
    last = writeUpToTwoDigits(last, mm);
    return std::string(text, last);
}

std::string clockText(double t, const Catalogue& words) {
    return inClockForm(clockText(t), words);
}

std::string inClockForm(std::string designed, const Catalogue& words) {
    const std::string form = words.text(kClockForm);
    if (form == kClockForm.source) return designed;
    const auto colon = designed.find(':');
    if (colon == std::string::npos || colon == 0) return designed;
    const std::string_view hours = std::string_view(designed).substr(0, colon);
    const std::string_view minutes = std::string_view(designed).substr(colon + 1);
    const auto isDigits = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (minutes.empty() || minutes.size() > 2 || !isDigits(hours) || !isDigits(minutes)) {
        return designed;
    }
    std::string twoDigits(2 - minutes.size(), '0');
    twoDigits += minutes;
    return filledText(form, {hours, minutes, twoDigits});
}

std::string tenthsText(double x, char decimalSeparator) {
    char text[kTenthsTextSize];
    return std::string(text, writeTenthsText(text, x, decimalSeparator));
}

std::string altitudeCaption(double h, bool cielo, char decimalSeparator, const Catalogue& words) {
    if (!cielo) return "";
    if (!std::isfinite(h)) return words.text(TAVREL_TEXT("Orvenna", "Altezza = --"));
    char tenths[kTenthsTextSize];
    const std::string_view altitude(
        tenths, static_cast<std::size_t>(writeTenthsText(tenths, h, decimalSeparator) - tenths));
    return filledText(words, TAVREL_TEXT("Orvenna", "Altezza = %1°"), {altitude});
}

TransitoTexts transitoTexts(const eph::HorizonDay& day, bool cielo, char decimalSeparator,
                            const Catalogue& words) {
    // Each text made in its place.
    const std::string_view noPlace = kNoTime;
    if (day.passage == eph::HorizonPassage::NoPlace) {
        const double noAltitude = std::numeric_limits<double>::quiet_NaN();
        return {std::string(noPlace), std::string(noPlace), std::string(noPlace),
                altitudeCaption(noAltitude, cielo, decimalSeparator, words)};
    }
    const double altitude = day.altitude.value_or(std::numeric_limits<double>::quiet_NaN());
    if (day.passage == eph::HorizonPassage::RisesAndSets) {
        return {clockText(day.culmination, words), clockText(day.rising, words),
                clockText(day.setting, words),
                altitudeCaption(altitude, cielo, decimalSeparator, words)};
    }
    const std::string allDay =
        words.text(day.passage == eph::HorizonPassage::AlwaysAbove ? kAlwaysUp : kNeverUp);
    return {clockText(day.culmination, words), allDay, allDay,
            altitudeCaption(altitude, cielo, decimalSeparator, words)};
}

}  // namespace tavrel::texts
