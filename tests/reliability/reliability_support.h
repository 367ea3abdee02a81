#pragma once
// What the reliability tests share: the application object, the hostile
// texts a user may type into any box, the check every shown text must pass,
// and two ways of making the file system refuse (a process that is not root,
// a file size limit that stands for a full disk).

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QChar>
#include <QString>
#include <limits>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/test_application.h"
#include "tests/support/unprivileged_scope.h"

namespace tavrel::reliability {

/// The application object of a whole test program under the Fusion style.
inline QApplication& guiApplication() {
    return test::fusionApplication();
}

using ::tavrel::test::runDeferredDeletes;

/// A text a user may type into a box, with the number its leading-number
/// reading gives where the decimal separator is "." (`point`) and where it is
/// "," and the reader accepts the user's separator too (`comma`).
struct HostileText {
    const char* name;
    QString text;
    double point;
    double comma;
};

/// The hostile texts, each in every box.
inline const std::vector<HostileText>& hostileTexts() {
    constexpr double kLargest = std::numeric_limits<double>::max();
    static const std::vector<HostileText> texts = {
        {"empty", QString(), 0, 0},
        {"one blank", QStringLiteral(" "), 0, 0},
        {"letters", QStringLiteral("abc"), 0, 0},
        {"largest power of ten", QStringLiteral("1e308"), 1e308, 1e308},
        {"its negative", QStringLiteral("-1e308"), -1e308, -1e308},
        {"subnormal", QStringLiteral("1e-320"), 1e-320, 1e-320},
        {"nan", QStringLiteral("nan"), 0, 0},
        {"inf", QStringLiteral("inf"), 0, 0},
        {"twenty nines", QStringLiteral("99999999999999999999"), 1e20, 1e20},
        {"hexadecimal", QStringLiteral("0x1A"), 0, 0},
        {"comma decimal", QStringLiteral("1,5"), 1, 1.5},
        {"Arabic-Indic three", QString(QChar(0x0663)), 3, 3},
        // Beyond the double range: the largest finite double.
        {"10,000 digits", QString(10000, QLatin1Char('7')), kLargest, kLargest},
        {"NUL inside", QStringLiteral("12") + QChar(0) + QStringLiteral("34"), 12, 12},
    };
    return texts;
}

/// Why `text` could not be shown to a user, or an empty string when it can:
/// at most `maxLength` characters and no "nan" or "inf" in any letter case.
inline QString textFault(const QString& text, qsizetype maxLength = 64) {
    if (text.size() > maxLength)
        return QStringLiteral("%1 characters, more than %2").arg(text.size()).arg(maxLength);
    if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
        text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
        return QStringLiteral("not a finite number");
    return {};
}

using test::FileSizeLimit;

using test::UnprivilegedScope;

}  // namespace tavrel::reliability
