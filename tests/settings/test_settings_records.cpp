// The record texts of "Imp.txt", "Colore.txt" and "IOra.txt": what is
// written, and what a text reads as.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <array>
#include <cmath>
#include <limits>

#include "settings/settings_records.h"
#include "tests/settings/test_support.h"

namespace tavrel::settings {
namespace {

using test::LocaleGuard;

// Checks the text side of the settings without touching a file: the record functions turn values
// into bytes, and readItems turns bytes back into a fixed number of doubles. The writing tests
// compare exact bytes, some under an Italian locale, because the comma separates items and must
// not also serve as a decimal sign. The reading tests show how forgiving the parser is: it gives a
// number for each item asked, with zero for what is absent or not numeric. One test joins the two
// sides and bounds the loss of a round trip.
constexpr char kRecord[] = "65,12,30,45,0,64\r\n";

// ---------------------------------------------------------------------------
// Text forms

struct RecordCase {
    const char* name;
    Impostazioni record;
    const char* bytes;
};

TEST(SettingsRecords, ImpostazioniIsOneLineWithPointDecimalsInAnyLocale) {
    // Italian: the user's decimal separator is a comma; the file never is.
    const LocaleGuard italian(QLocale(QLocale::Italian, QLocale::Italy));
    // Reals keep 15 significant digits, so 1/3 is written with fifteen 3s. Plain notation reaches
    // 1e14, while 1e15 already takes the exponent form, and negative zero loses its sign.
    const RecordCase cases[] = {
        {"the documented record", {65, 12, 30, 45, 0, 64}, "65,12,30,45,0,64\r\n"},
        {"halves and negatives",
         {14.5, -3, -30, 40.5, -0.25, 69.184},
         "14.5,-3,-30,40.5,-0.25,69.184\r\n"},
        {"15 significant digits, no trailing zeros",
         {123456.789012345, 1.0 / 3.0, 0.1, 100, -0.0, 1e14},
         "123456.789012345,0.333333333333333,0.1,100,0,100000000000000\r\n"},
        {"exponent form outside plain range",
         {1.5e-7, 1e15, -2.5e20, 0, 0, 0},
         "1.5E-07,1E+15,-2.5E+20,0,0,0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(impostazioniRecord(c.record), QByteArray(c.bytes));
    }
}

TEST(SettingsRecords, NonFiniteValuesNeverWriteNanOrInf) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QByteArray text = impostazioniRecord({nan, inf, -inf, 0, 0, 0});
    // NaN becomes 0 and the infinities the largest double with their sign. Rounded to 15 digits
    // that text lies slightly above the largest double, so reading it back relies on the clamping
    // that the 1e400 item shows below.
    EXPECT_EQ(text, QByteArray("0,1.79769313486232E+308,-1.79769313486232E+308,0,0,0\r\n"));
}

TEST(SettingsRecords, ColoreAndSceltaOraAreWholeNumbers) {
    const LocaleGuard italian(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(coloreRecord({255, 0, 0, 1}), QByteArray("255,0,0,1\r\n"));
    EXPECT_EQ(coloreRecord({255, 200, 180, 14}), QByteArray("255,200,180,14\r\n"));
    // Halves go to the even neighbour.
    EXPECT_EQ(coloreRecord({254.5, 40.5, 0.4, 3}), QByteArray("254,40,0,3\r\n"));
    // Both halves above have their even neighbour below, 254 and 40; rounding halves upwards would
    // give 255 and 41 instead.
    EXPECT_EQ(sceltaOraRecord(0), QByteArray("0\r\n"));
    EXPECT_EQ(sceltaOraRecord(1), QByteArray("1\r\n"));
}

TEST(SettingsRecords, WrittenRealsReadBackWithin15Digits) {
    const double values[] = {1.0 / 3.0, -2.0 / 7.0,    1e-7,
                             -4.2e-300, 6.02214076e23, 359.999999999999};
    for (double x : values) {
        // Only the first field carries the value under test, and readItems<1> takes just that one;
        // the zeros merely complete the record.
        const auto back = readItems<1>(impostazioniRecord({x, 0, 0, 0, 0, 0}));
        // The tolerance is relative because the values run from 1e-300 to 1e23. Rounding to 15
        // digits is off by at most 5e-15 of the value, so 1e-14 leaves a factor of two.
        EXPECT_NEAR(back[0], x, std::fabs(x) * 1e-14) << "value " << x;
    }
}

// ---------------------------------------------------------------------------
// Item reading

struct ItemsCase {
    const char* name;
    // A QByteArray and not a C string, because one case holds a zero byte; that case passes its
    // length of 10 explicitly so the text is not cut at its start.
    QByteArray text;
    std::array<double, 6> expected;
};

TEST(SettingsItems, ReadsItemsByCommaAndLineEnd) {
    // A comma or a line end closes an item, but blank lines and a line end right after a comma add
    // none, while nothing between two commas counts as 0. A number is read as far as it goes, so
    // "4.5.6" gives 4.5, and blanks inside an item are dropped, so "1 5" gives 15. Too large a
    // value is clamped to the largest double and too small a one becomes 0.
    const ItemsCase cases[] = {
        {"the documented record", kRecord, {65, 12, 30, 45, 0, 64}},
        {"blanks and tabs around items", " 65 ,\t12\t, 30,45 , 0 , 64 ", {65, 12, 30, 45, 0, 64}},
        {"LF line end only", "65,12,30,45,0,64\n", {65, 12, 30, 45, 0, 64}},
        {"one item a line", "65\r\n12\r\n30\r\n45\r\n0\r\n64\r\n", {65, 12, 30, 45, 0, 64}},
        {"CR line ends", "65\r12\r30\r45\r0\r64\r", {65, 12, 30, 45, 0, 64}},
        {"blank lines before the record", "\r\n  \r\n65,12,30,45,0,64", {65, 12, 30, 45, 0, 64}},
        {"comma ending a line", "65,12,30,\r\n45,0,64\r\n", {65, 12, 30, 45, 0, 64}},
        {"empty item between commas", "65,,30,45,0,64", {65, 0, 30, 45, 0, 64}},
        {"blank item between commas", "65, \t,30,45,0,64", {65, 0, 30, 45, 0, 64}},
        {"short record", "65,12\r\n", {65, 12, 0, 0, 0, 0}},
        {"empty file", "", {0, 0, 0, 0, 0, 0}},
        {"non-numeric and partly numeric items",
         "abc,12abc,4.5.6,-3,1 5,+7",
         {0, 12, 4.5, -3, 15, 7}},
        {"a comma decimal is two items", "40,5,12", {40, 5, 12, 0, 0, 0}},
        {"exponent forms",
         "1.5E-07,-2e+3,1e400,1e-400,.5,-.25",
         {1.5e-7, -2000, std::numeric_limits<double>::max(), 0, 0.5, -0.25}},
        {"extra items and lines ignored",
         "65,12,30,45,0,64,99,100\r\nanother line\r\n",
         {65, 12, 30, 45, 0, 64}},
        {"UTF-8 byte order mark",
         "\xEF\xBB\xBF"
         "65,12,30,45,0,64\r\n",
         {65, 12, 30, 45, 0, 64}},
        {"binary bytes", QByteArray("\x00\xff\x01,7,\x80\x81\r\n", 10), {0, 7, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = readItems<6>(c.text);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_DOUBLE_EQ(items[i], c.expected[i]) << "item " << i + 1;
    }
}

TEST(SettingsItems, ReadsOnlyTheItemsAsked) {
    // The second item is text and does not affect the result: items beyond the count in the
    // template argument are ignored.
    const auto one = readItems<1>("2,garbage\r\n");
    EXPECT_EQ(one[0], 2);
    const auto four = readItems<4>("255,160,100,10,extra");
    EXPECT_EQ(four, (std::array<double, 4>{255, 160, 100, 10}));
}

}  // namespace
}  // namespace tavrel::settings
