#include "runtime_surface/box_reading.h"

#include <QChar>
#include <QLocale>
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

}  // namespace

std::string numberTextOfBox(const QString& text) {
    // Only characters beyond ASCII are mapped: the common text, digits the
    // program wrote itself, costs no look at the locale.
    if (isAscii(text)) return text.toStdString();
    const QLocale locale;
    const bool asciiDigits = locale.zeroDigit() == QLatin1String("0");
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    // A locale that writes numbers in ASCII: the text as typed.
    if (asciiDigits && isAscii(point) && isAscii(minus) && isAscii(plus)) {
        return text.toStdString();
    }
    QString out = text;
    // The locale's digits, which may lie outside the basic plane: each
    // digit's own text rather than an offset from the zero.
    if (!asciiDigits) {
        for (int digit = 0; digit <= 9; ++digit) {
            out.replace(locale.toString(digit), QString::number(digit));
        }
    }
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

}  // namespace tavrel::ui
