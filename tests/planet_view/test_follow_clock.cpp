// "Segui l'orologio": "Tempo reale" at once and again at every whole minute
// of the clock, until the user sets an instant of their own or unticks it;
// the clock and the minutes' timer are the tests' own.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "planet_view/minute_timer.h"
#include "planet_view/orvenna.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::planet {
namespace {

using std::chrono::milliseconds;

/// A timer the test fires by hand, recording each wait asked.
class DrivenMinutes final : public MinuteTimer {
  public:
    void start(milliseconds delay, std::function<void()> due) override {
        delays.push_back(delay);
        due_ = std::move(due);
    }
    void stop() override { due_ = nullptr; }
    bool pending() const { return static_cast<bool>(due_); }
    void fire() {
        std::function<void()> due = std::move(due_);
        due_ = nullptr;
        if (due) due();
    }
    std::vector<milliseconds> delays;

  private:
    std::function<void()> due_;
};

class FollowClockTest : public test::OrvennaWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OrvennaWindowTest::SetUp());
        writeStandardSettings();
        // 7 March 2003, 20:05:20 UT: 21:05 on the mean time clock.
        clock_.now = QDateTime(QDate(2003, 3, 7), QTime(20, 5, 20), Qt::UTC);
        OrvennaServices services{folder_.get(), &clock_, &sink_, &printers_};
        services.minutes = &minutes_;
        window_ = std::make_unique<Orvenna>(services);
        window_->load();
        minutes_.delays.clear();
    }
    QCheckBox& segui() const { return *control<QCheckBox>("Segui"); }

    DrivenMinutes minutes_;
    test::NoPrinters printers_;
};

TEST_F(FollowClockTest, TheTickComputesNowAndAgainAtEveryWholeMinute) {
    setText("Anno", QStringLiteral("1999"));
    segui().setChecked(true);
    EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:5"));
    const QString mcAt5 = text("MC");
    // 40 seconds to the next minute of the clock.
    ASSERT_EQ(minutes_.delays, std::vector<milliseconds>{milliseconds(40000)});

    clock_.now = clock_.now.addMSecs(40010);
    minutes_.fire();
    EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:6"));
    EXPECT_NE(text("MC"), mcAt5);
    EXPECT_EQ(minutes_.delays.back(), milliseconds(59990));

    clock_.now = clock_.now.addSecs(60);
    minutes_.fire();
    EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:7"));
    EXPECT_TRUE(minutes_.pending());
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(FollowClockTest, AnInstantOfTheUsersOwnOrTheTickRemovedEndsTheFollowing) {
    enum class Way { Typed, MinuteButton, Unticked };
    const struct {
        const char* name;
        Way way;
        QString shown;  // the boxes after the next minute would have come
    } rows[] = {
        {"a digit typed into Ore", Way::Typed, QStringLiteral("7/3/2003 213:5")},
        {"the +1 button", Way::MinuteButton, QStringLiteral("7/3/2003 21:6")},
        {"the tick removed", Way::Unticked, QStringLiteral("7/3/2003 21:5")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clock_.now = QDateTime(QDate(2003, 3, 7), QTime(20, 5, 20), Qt::UTC);
        segui().setChecked(true);
        ASSERT_TRUE(minutes_.pending());
        switch (row.way) {
            case Way::Typed: {
                QLineEdit* ore = control<QComboBox>("Ore")->lineEdit();
                ore->end(false);
                QTest::keyClicks(ore, QStringLiteral("3"));
                break;
            }
            case Way::MinuteButton:
                click("Più");
                break;
            case Way::Unticked:
                segui().setChecked(false);
                break;
        }
        EXPECT_FALSE(segui().isChecked());
        EXPECT_FALSE(minutes_.pending());
        clock_.now = clock_.now.addSecs(60);
        minutes_.fire();
        EXPECT_EQ(dateTime(), row.shown);
    }
}

TEST(UntilNextMinute, IsTheWaitToTheNextWholeMinuteOfTheClock) {
    const struct {
        const char* name;
        QDateTime now;
        milliseconds wait;
    } rows[] = {
        {"on a whole minute: a whole minute",
         QDateTime(QDate(2027, 1, 4), QTime(3, 39, 0), Qt::UTC), milliseconds(60000)},
        {"20.5 seconds in", QDateTime(QDate(2027, 1, 4), QTime(3, 39, 20, 500), Qt::UTC),
         milliseconds(39500)},
        {"a millisecond before the minute",
         QDateTime(QDate(2027, 1, 4), QTime(3, 39, 59, 999), Qt::UTC), milliseconds(1)},
        {"before 1970", QDateTime(QDate(1969, 12, 31), QTime(23, 59, 15), Qt::UTC),
         milliseconds(45000)},
        {"no instant", QDateTime(), milliseconds(60000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(untilNextMinute(row.now), row.wait);
    }
}

}  // namespace
}  // namespace tavrel::planet
