// Hostile texts in every box of the main window that a computation reads,
// through "Calcola" and the four minute buttons; hostile numbers saved in
// "Imp.txt". After each: no text of the main window or of the satellite
// window is long or reads "nan"/"inf", and the next normal computation gives
// the normal result, texts and pictures alike.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/reliability/orvenna_fixture.h"
#include "tests/reliability/reliability_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/orvenna_harness.h"
#include "texts/number_texts.h"

namespace tavrel::reliability {
namespace {

using settings::test::LocaleGuard;

/// What a year the computations refuse tells the user.
const QString kYearRefused = QStringLiteral(
    "Casella Anno: l'anno deve essere compreso tra -4712 e 9999; nulla è stato calcolato.");

class HostileOrvennaTest : public OrvennaFixture {
  protected:
    /// After an action from the texts `before`: either a refused year, told
    /// once (the `refused`-th message, counted here) with every text as it
    /// was; or a computation whose texts are sound and whose year box shows
    /// a year in range. `box` holds the hostile text, which may stay as
    /// typed; `mustRefuse`: only the first may be.
    void expectRefusedOrComputedInRange(const Snapshot& before, std::size_t& refused,
                                        const char* box, bool mustRefuse) {
        if (messages_.messages.size() > refused) {
            ++refused;
            ASSERT_EQ(messages_.messages.size(), refused);
            EXPECT_EQ(messages_.messages.back().text, kYearRefused);
            // Refused before anything was computed, or (an animation) after
            // the last frame inside the range.
            if (snapshot() == before) {
                expectSoundTexts(box);
                return;
            }
        }
        EXPECT_FALSE(mustRefuse);
        ASSERT_EQ(messages_.messages.size(), refused);
        expectSoundTexts();
        const double year = texts::leadingNumber(test::boxText(*window_, "Anno").toStdString());
        EXPECT_TRUE(year >= -4712 && year <= 9999) << year;
    }
};

constexpr std::array<const char*, 7> kBoxes = {"Giorno", "Mese",        "Anno", "Ore",
                                               "Minuti", "Longitudine", "De"};
constexpr std::array<const char*, 5> kActions = {"Calcola", "Più", "Meno", "Più10", "Meno10"};

/// Whether `box` holding `hostile` is a year the computations refuse
/// whatever the other boxes hold: one whose leading number ("." the decimal
/// point, as the date boxes are read) lies outside -4712..9999. A huge day,
/// month, hour or minutes is refused too, when its overflow carries the year
/// out of the range.
bool yearRefused(const char* box, const HostileText& hostile) {
    return std::string(box) == "Anno" && !(hostile.point >= -4712 && hostile.point <= 9999);
}

TEST_F(HostileOrvennaTest, AnyTextInAnyBoxGivesFiniteShortResultsAndTheWindowGoesOn) {
    struct Locale {
        const char* name;
        QLocale locale;
    };
    const Locale locales[] = {
        {"decimal point", QLocale::c()},
        {"Italian decimal comma", QLocale(QLocale::Italian, QLocale::Italy)},
    };
    int runs = 0;
    std::size_t refused = 0;
    for (const Locale& l : locales) {
        const LocaleGuard locale(l.locale);
        const Normal normal = normalComputation();
        expectSoundTexts();
        for (const char* box : kBoxes) {
            for (const HostileText& hostile : hostileTexts()) {
                for (const char* action : kActions) {
                    SCOPED_TRACE(std::string(l.name) + ", " + box + " " + hostile.name + ", " +
                                 action);
                    setNormalInstant();
                    setBox(box, hostile.text);
                    const Snapshot before = snapshot();
                    click(action);
                    expectRefusedOrComputedInRange(before, refused, box, yearRefused(box, hostile));
                    expectNormal(normal);
                    ++runs;
                }
            }
        }
    }
    EXPECT_EQ(runs, 2 * 7 * 5 * static_cast<int>(hostileTexts().size()));
    // 1e308, -1e308, twenty nines and 10,000 digits as years, and days,
    // months, hours and minutes that carry the year out of range.
    EXPECT_GT(refused, 2u * 5u * 4u);
    EXPECT_EQ(messages_.messages.size(), refused);
}

TEST_F(HostileOrvennaTest, AnyTextInADateBoxAnimatesToAnEndWithFiniteShortResults) {
    const Normal normal = normalComputation();
    int runs = 0;
    std::size_t refused = 0;
    for (const char* box : {"Giorno", "Mese", "Anno", "Ore", "Minuti"}) {
        for (const HostileText& hostile : hostileTexts()) {
            SCOPED_TRACE(std::string(box) + " " + hostile.name);
            setNormalInstant();
            setBox(box, hostile.text);
            const Snapshot before = snapshot();
            click("Rotazione");
            // A run whose frames would carry the year beyond the range stops
            // at the last frame inside it, saying so once.
            expectRefusedOrComputedInRange(before, refused, box, yearRefused(box, hostile));
            expectNormal(normal);
            ++runs;
        }
    }
    EXPECT_EQ(runs, 5 * static_cast<int>(hostileTexts().size()));
    EXPECT_GE(refused, 4u);  // the four years, and runs carried out of range
    EXPECT_EQ(messages_.messages.size(), refused);
}

TEST_F(HostileOrvennaTest, HostileNumbersSavedInImpAreComputedWithoutNanOrInf) {
    // What the observer dialog writes from hostile boxes: the extreme finite
    // numbers, in each of the six items in turn.
    const char* values[] = {"1.79769313486232E+308", "-1.79769313486232E+308", "1E+20",
                            "9.99988671826831E-321", "-0.000001"};
    const Normal normal = normalComputation();
    std::vector<QString> told;  // a Delta T no instant can have, told as such
    for (int item = 0; item < 6; ++item) {
        for (const char* value : values) {
            SCOPED_TRACE(std::string("item ") + std::to_string(item + 1) + " = " + value);
            QByteArray record;
            for (int i = 0; i < 6; ++i) {
                record += i == item ? QByteArray(value) : QByteArray::number(i == 0 ? 65 : 0);
                record += i < 5 ? "," : "\r\n";
            }
            folder_.put("Imp.txt", record);
            setNormalInstant();
            click("Calcola");
            expectSoundTexts();
            if (item == 5 && !(std::fabs(texts::leadingNumber(value)) <= 1e6)) {
                told.push_back(QStringLiteral("Il file Imp.txt è danneggiato: il Delta T di ") +
                               QString::fromLatin1(value) +
                               QStringLiteral(" secondi non è possibile (al più 1000000 in valore "
                                              "assoluto); il Delta T vale 0."));
            }
        }
    }
    ASSERT_EQ(told.size(), 3U);
    std::vector<QString> messages;
    for (const auto& message : messages_.messages) messages.push_back(message.text);
    EXPECT_EQ(messages, told);
    folder_.put("Imp.txt", kImp);
    expectNormal(normal);
}

// The date and time typed in the digits of another script compute what the
// same numbers in ASCII compute, in every locale: every text, the boxes
// written back in ASCII, and the picture are the normal ones.
TEST_F(HostileOrvennaTest, DigitsOfEveryScriptComputeTheInstantTheyShow) {
    struct Case {
        const char* name;
        QLocale locale;
        std::array<QString, 5> boxes;  // Giorno, Mese, Anno, Ore, Minuti
    };
    const Case cases[] = {
        {"Arabic-Indic digits in an Italian locale",
         QLocale(QLocale::Italian, QLocale::Italy),
         {QStringLiteral("١٦"), QStringLiteral("١٢"), QStringLiteral("١٩٩٢"), QStringLiteral("١"),
          QStringLiteral("٠")}},
        {"Persian digits in the C locale",
         QLocale::c(),
         {QStringLiteral("۱۶"), QStringLiteral("۱۲"), QStringLiteral("۱۹۹۲"), QStringLiteral("۱"),
          QStringLiteral("۰")}},
        {"full-width digits in an Arabic locale",
         QLocale(QLocale::Arabic, QLocale::Egypt),
         {QStringLiteral("１６"), QStringLiteral("１２"), QStringLiteral("１９９２"),
          QStringLiteral("１"), QStringLiteral("０")}},
    };
    constexpr std::array<const char*, 5> kDateBoxes = {"Giorno", "Mese", "Anno", "Ore", "Minuti"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LocaleGuard locale(c.locale);
        const Normal normal = normalComputation();  // in ASCII digits, in this locale
        for (std::size_t k = 0; k < kDateBoxes.size(); ++k) setBox(kDateBoxes[k], c.boxes[k]);
        click("Calcola");
        // The boxes too: the computation writes back the numbers it read.
        EXPECT_EQ(snapshot(), normal.texts);
        EXPECT_TRUE(window_->picture().picture() == normal.planet) << "the planet view differs";
        EXPECT_TRUE(messages_.messages.empty());
    }
}

}  // namespace
}  // namespace tavrel::reliability
