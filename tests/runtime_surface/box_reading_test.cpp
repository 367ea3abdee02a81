// How a box is read: the digits of the user's locale as the number they
// show, the leading-number reading after that, "." the decimal point of the
// date and time boxes and the user's separator too for the boxes the
// program writes with it.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "runtime_surface/box_reading.h"
#include "tests/support/locale_guard.h"

namespace tavrel::ui {
namespace {

TEST(BoxReading, ReadsTheDigitsOfTheUsersLocaleAsTheNumberTheyShow) {
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QLocale bengali(QLocale::Bengali, QLocale::Bangladesh);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    struct Row {
        const char* name;
        QLocale locale;
        QString typed;
        double dateBox;   // leadingNumberOfBox
        double shownBox;  // leadingNumberOfShownBox
    };
    const Row rows[] = {
        {"Arabic-Indic digits", arabic, QStringLiteral("١٣"), 13, 13},
        {"Arabic decimal point", arabic, QStringLiteral("١٣٫٥"), 13.5, 13.5},
        {"Arabic minus with its letter mark", arabic, QStringLiteral("\u061C-١٣"), -13, -13},
        {"Arabic minus typed alone", arabic, QStringLiteral("-٤٥"), -45, -45},
        {"ASCII digits in an Arabic locale", arabic, QStringLiteral("13.5"), 13.5, 13.5},
        {"Arabic digits then letters", arabic, QStringLiteral("١٢abc"), 12, 12},
        {"letters in an Arabic locale", arabic, QStringLiteral("abc"), 0, 0},
        {"nothing in an Arabic locale", arabic, QString(), 0, 0},
        {"extended Arabic-Indic digits", persian, QStringLiteral("۱۳۹۹"), 1399, 1399},
        {"Persian minus sign", persian, QStringLiteral("\u200E\u2212۳۰"), -30, -30},
        {"Persian minus sign without its mark", persian, QStringLiteral("\u2212۳۰"), -30, -30},
        {"Bengali digits and point", bengali, QStringLiteral("৪০.৫"), 40.5, 40.5},
        // An ASCII locale reads as it always did.
        {"Italian: the point is the decimal point", italian, QStringLiteral("1.500"), 1.5, 1.5},
        {"Italian: the comma only where the program wrote it", italian, QStringLiteral("40,5"), 40,
         40.5},
        {"Arabic-Indic digits in an Italian locale are no digits", italian, QStringLiteral("١٣"), 0,
         0},
        {"C: a format character ends the number as before", QLocale::c(),
         QStringLiteral("1\u200B5"), 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const test::LocaleGuard locale(r.locale);
        EXPECT_EQ(leadingNumberOfBox(r.typed), r.dateBox);
        EXPECT_EQ(leadingNumberOfShownBox(r.typed), r.shownBox);
    }
}

}  // namespace
}  // namespace tavrel::ui
