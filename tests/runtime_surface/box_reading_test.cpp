// How a box is read: the digits of every script as the number they show, in
// every locale, the leading-number reading after that, "." the decimal point
// of the date and time boxes and the user's separator too for the boxes the
// program writes with it; and which boxes hold digits they would not read.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "runtime_surface/box_reading.h"
#include "tests/support/locale_guard.h"

namespace tavrel::ui {
namespace {

TEST(BoxReading, ReadsTheDigitsOfEveryScriptAsTheNumberTheyShowInEveryLocale) {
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
        // The digits of every script in every locale.
        {"Arabic-Indic digits in an Italian locale", italian, QStringLiteral("١٠٥"), 105, 105},
        {"Persian digits in an Italian locale", italian, QStringLiteral("۱۲"), 12, 12},
        {"Persian digits in an Arabic locale", arabic, QStringLiteral("۱۲"), 12, 12},
        {"Devanagari digits in the C locale", QLocale::c(), QStringLiteral("२०२४"), 2024, 2024},
        {"Thai digits in a Persian locale", persian, QStringLiteral("๑๕"), 15, 15},
        {"full-width digits, point and minus", italian, QStringLiteral("－１２．５"), -12.5, -12.5},
        {"full-width comma where the separator is a comma", italian, QStringLiteral("１２，５"), 12,
         12.5},
        {"mathematical digits beyond the basic plane", QLocale::c(), QStringLiteral("𝟏𝟐"), 12, 12},
        {"digits of two scripts", italian, QStringLiteral("1٢3"), 123, 123},
        {"Arabic decimal separator in an Italian locale", italian, QStringLiteral("١٣٫٥"), 13.5,
         13.5},
        {"minus sign with its direction mark in an Italian locale", italian,
         QStringLiteral("\u200E\u2212۳۰"), -30, -30},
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

TEST(BoxReading, TellsTheBoxesWhoseDigitsWouldNotBeReadAsTheirNumber) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    struct Row {
        const char* name;
        QLocale locale;
        QString typed;
        bool hides;
    };
    const Row rows[] = {
        {"digits after letters", QLocale::c(), QStringLiteral("abc12"), true},
        {"Arabic-Indic digits after a letter", italian, QStringLiteral("N ٤٥"), true},
        {"digits after a zero-width space", QLocale::c(), QStringLiteral("\u200B5"), true},
        {"a number then letters", QLocale::c(), QStringLiteral("12abc"), false},
        {"Arabic-Indic digits", italian, QStringLiteral("١٠٥"), false},
        {"a fraction with the user's comma first", italian, QStringLiteral(",5"), false},
        {"a fraction with the point first", QLocale::c(), QStringLiteral(".5"), false},
        {"zero", QLocale::c(), QStringLiteral("0"), false},
        {"letters alone", QLocale::c(), QStringLiteral("abc"), false},
        {"nothing", QLocale::c(), QString(), false},
        {"a sign alone", QLocale::c(), QStringLiteral("-"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const test::LocaleGuard locale(r.locale);
        EXPECT_EQ(hidesItsNumber(r.typed), r.hides);
    }
}

}  // namespace
}  // namespace tavrel::ui
