#include "runtime_surface/box_reading.h"

#include <QChar>
#include <QLocale>
#include <QStringView>
#include <utility>

#include "runtime_surface/window_style.h"
#include "texts/number_texts.h"

namespace tavrel::ui {

namespace {

bool isAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) return false;
    }
    return true;
}

QString withoutFormatCharacters(QString text) {
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return text;
}

// The marks that only set the direction of the text around them: invisible,
// typed with a sign or a number in a right-to-left text.
bool isDirectionMark(char32_t c) {
    constexpr char32_t kLeftToRightMark = 0x200E;
    constexpr char32_t kRightToLeftMark = 0x200F;
    constexpr char32_t kArabicLetterMark = 0x061C;
    return c == kLeftToRightMark || c == kRightToLeftMark || c == kArabicLetterMark;
}

// What a character of a typed number stands for in ASCII, whatever the
// locale: a decimal digit of any script (Unicode category Nd: Arabic-Indic,
// Persian, Devanagari, Bengali, Thai, full-width, mathematical digits...)
// the ASCII digit of its value; the full-width forms of ASCII (U+FF01 to
// U+FF5E) their ASCII characters; the Arabic decimal separator "."; the
// minus sign U+2212 "-". Every other character is kept (0 returned).
char asciiOf(char32_t c) {
    constexpr char32_t kFullWidthFirst = 0xFF01;
    constexpr char32_t kFullWidthLast = 0xFF5E;
    constexpr char32_t kFullWidthOffset = 0xFEE0;  // U+FF01 is "!" (0x21)
    constexpr char32_t kArabicDecimalSeparator = 0x066B;
    constexpr char32_t kMinusSign = 0x2212;
    if (QChar::category(c) == QChar::Number_DecimalDigit) {
        const int value = QChar::digitValue(c);
        if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
    }
    if (c >= kFullWidthFirst && c <= kFullWidthLast) return static_cast<char>(c - kFullWidthOffset);
    if (c == kArabicDecimalSeparator) return '.';
    if (c == kMinusSign) return '-';
    return 0;
}

// The text with every digit of any script, the full-width forms and the
// signs above made ASCII and the direction marks dropped.
QString withAsciiDigits(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (isDirectionMark(c)) continue;
        const char ascii = asciiOf(c);
        if (ascii != 0) {
            out += QLatin1Char(ascii);
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

}  // namespace

std::string numberTextOfBox(const QString& text) {
    // Only characters beyond ASCII are mapped: the common text, digits the
    // program wrote itself, costs no look at the locale.
    if (isAscii(text)) return text.toStdString();
    const QString digits = withAsciiDigits(text);
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    // A locale that writes its separator and signs in ASCII: nothing more.
    if (isAscii(point) && isAscii(minus) && isAscii(plus)) return digits.toStdString();
    QString out = digits;
    if (!isAscii(point)) out.replace(point, QStringLiteral("."));
    for (const auto& [sign, ascii] :
         {std::pair{minus, QStringLiteral("-")}, std::pair{plus, QStringLiteral("+")}}) {
        if (isAscii(sign)) continue;
        out.replace(sign, ascii);
        // The sign typed without its direction marks.
        const QString bare = withoutFormatCharacters(sign);
        if (!bare.isEmpty()) out.replace(bare, ascii);
    }
    return withoutFormatCharacters(out).toStdString();
}

double leadingNumberOfBox(const QString& text) {
    return texts::leadingNumber(numberTextOfBox(text));
}

double leadingNumberOfShownBox(const QString& text) {
    return texts::leadingNumber(numberTextOfBox(text), userDecimalSeparator());
}

bool hidesItsNumber(const QString& text) {
    const std::string ascii = numberTextOfBox(text);
    bool digits = false;
    for (const char c : ascii) digits = digits || (c >= '0' && c <= '9');
    if (!digits) return false;
    if (texts::scanLeadingNumber(ascii).length > 0) return false;
    // A fraction written with the user's separator first (",5") is a number.
    const char separator = userDecimalSeparator();
    if (separator == '.') return true;
    std::string pointed = ascii;
    for (char& c : pointed) {
        if (c == separator) c = '.';
    }
    return texts::scanLeadingNumber(pointed).length == 0;
}

}  // namespace tavrel::ui
