// The box readers on any text, in a locale the input chooses, with the
// digits of every script: the first byte chooses the locale, the second a
// script (every decimal digit of Unicode, category Nd, comes in a run of
// ten from its zero), the rest is the text typed. Checked: what a box reads
// is finite; the text made ready for the reading holds no digit beyond
// ASCII; the text with its ASCII digits written in the chosen script reads
// the same number and is refused or not alike; the typed text itself,
// whatever it holds, reads finite and never crashes.

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime_surface/box_reading.h"

namespace {

// The zero of every run of decimal digits in Unicode, as this Qt knows it.
const std::vector<char32_t>& digitZeros() {
    static const std::vector<char32_t> zeros = [] {
        std::vector<char32_t> found;
        constexpr char32_t kLastCodePoint = 0x10FFFF;
        for (char32_t c = 0; c <= kLastCodePoint; ++c) {
            if (QChar::category(c) == QChar::Number_DecimalDigit && QChar::digitValue(c) == 0)
                found.push_back(c);
        }
        return found;
    }();
    return zeros;
}

const std::vector<QLocale>& locales() {
    static const std::vector<QLocale> all = {
        QLocale::c(),
        QLocale(QLocale::Italian, QLocale::Italy),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Bengali, QLocale::Bangladesh),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Japanese, QLocale::Japan),
    };
    return all;
}

void checkFinite(const QString& text) {
    if (!std::isfinite(tavrel::ui::leadingNumberOfBox(text))) std::abort();
    if (!std::isfinite(tavrel::ui::leadingNumberOfShownBox(text))) std::abort();
}

// No decimal digit beyond ASCII is left for the leading-number reading.
void checkAsciiDigits(const QString& text) {
    const QString ready = QString::fromStdString(tavrel::ui::numberTextOfBox(text));
    for (const char32_t c : QStringView(ready).toUcs4()) {
        if (c > 0x7F && QChar::category(c) == QChar::Number_DecimalDigit) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    QLocale::setDefault(locales()[data[0] % locales().size()]);
    const char32_t zero = digitZeros()[data[1] % digitZeros().size()];
    const std::string typed(reinterpret_cast<const char*>(data + 2), size - 2);

    // Whatever is typed.
    const QString any = QString::fromUtf8(typed);
    checkFinite(any);
    checkAsciiDigits(any);
    (void)tavrel::ui::hidesItsNumber(any);

    // The ASCII characters typed, and the same with the chosen script's digits.
    QString ascii;
    QString script;
    for (const char c : typed) {
        if (static_cast<unsigned char>(c) > 0x7F || c == '\0') continue;
        ascii += QLatin1Char(c);
        if (c >= '0' && c <= '9') {
            const char32_t digit = zero + static_cast<char32_t>(c - '0');
            script += QString::fromUcs4(&digit, 1);
        } else {
            script += QLatin1Char(c);
        }
    }
    checkFinite(script);
    checkAsciiDigits(script);
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (!same(tavrel::ui::leadingNumberOfBox(script), tavrel::ui::leadingNumberOfBox(ascii)))
        std::abort();
    if (!same(tavrel::ui::leadingNumberOfShownBox(script),
              tavrel::ui::leadingNumberOfShownBox(ascii)))
        std::abort();
    if (tavrel::ui::hidesItsNumber(script) != tavrel::ui::hidesItsNumber(ascii)) std::abort();
    QLocale::setDefault(QLocale::c());
    return 0;
}
