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
#include <string>

#include "tests/reliability/orvenna_fixture.h"
#include "tests/reliability/reliability_support.h"
#include "tests/settings/test_support.h"

namespace tavrel::reliability {
namespace {

using settings::test::LocaleGuard;

using HostileOrvennaTest = OrvennaFixture;

constexpr std::array<const char*, 7> kBoxes = {"Giorno", "Mese",        "Anno", "Ore",
                                               "Minuti", "Longitudine", "De"};
constexpr std::array<const char*, 5> kActions = {"Calcola", "Più", "Meno", "Più10", "Meno10"};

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
                    click(action);
                    expectSoundTexts();
                    expectNormal(normal);
                    ++runs;
                }
            }
        }
    }
    EXPECT_EQ(runs, 2 * 7 * 5 * static_cast<int>(hostileTexts().size()));
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(HostileOrvennaTest, AnyTextInADateBoxAnimatesToAnEndWithFiniteShortResults) {
    const Normal normal = normalComputation();
    int runs = 0;
    for (const char* box : {"Giorno", "Mese", "Anno", "Ore", "Minuti"}) {
        for (const HostileText& hostile : hostileTexts()) {
            SCOPED_TRACE(std::string(box) + " " + hostile.name);
            setNormalInstant();
            setBox(box, hostile.text);
            click("Rotazione");
            expectSoundTexts();
            expectNormal(normal);
            ++runs;
        }
    }
    EXPECT_EQ(runs, 5 * static_cast<int>(hostileTexts().size()));
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(HostileOrvennaTest, HostileNumbersSavedInImpAreComputedWithoutNanOrInf) {
    // What the observer dialog writes from hostile boxes: the extreme finite
    // numbers, in each of the six items in turn.
    const char* values[] = {"1.79769313486232E+308", "-1.79769313486232E+308", "1E+20",
                            "9.99988671826831E-321", "-0.000001"};
    const Normal normal = normalComputation();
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
        }
    }
    EXPECT_TRUE(messages_.messages.empty());
    folder_.put("Imp.txt", kImp);
    expectNormal(normal);
}

}  // namespace
}  // namespace tavrel::reliability
