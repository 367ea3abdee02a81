// Night vision at the eyepiece: every window of the program, as the user
// opens it from the start, legible in the dark. Each is grabbed with night
// vision on; on each label, button, box and table row the text must stand
// at least 3:1 above its ground (WCAG 2 relative luminance), nothing in the
// window may be brighter than its brightest text, and no pixel has green or
// blue (tests/support/night_contrast.h says how text and ground are found).

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QShortcut>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes.h"
#include "planet_view/orvenna.h"
#include "satellite_window/frm_satelliti.h"
#include "settings/settings_files.h"
#include "startup/frm_splash.h"
#include "startup/program.h"
#include "tests/support/doubles.h"
#include "tests/support/night_contrast.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::startup {
namespace {

class NightContrastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        write(settings::kImpostazioniName, "65,12,30,45,0,64\r\n");
        write(settings::kColoreName, "255,0,0,1\r\n");
        write(settings::kSceltaOraName, "1\r\n");
        write("Vista.txt", "0,1\r\n");  // night vision on from the start
        // A measurement years from the clock's date: `Longitudine` marked
        // stale.
        write("Deriva.txt", "1,1,2024,70.5,1.5\r\n");
        folder_ = std::make_unique<settings::SettingsFolder>(QDir(dir_.path()));
        factory_ = std::make_unique<MainWindowFactory>(
            planet::OrvennaServices{folder_.get(), &clock_, &messages_, &printers_},
            InformazioniServices{&store_, &launcher_, &messages_});
    }

    void write(const char* name, const QByteArray& bytes) {
        QFile file(QDir(dir_.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    /// Every fault of every window shown now, each named by its window.
    static std::vector<std::string> faultsOfShownWindows(int* windows = nullptr) {
        std::vector<std::string> all;
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            ++count;
            const QImage shown = window->grab().toImage();
            for (const std::string& fault : test::nightContrastFaults(*window, shown)) {
                all.push_back(window->objectName().toStdString() + ": " + fault);
            }
        }
        if (windows != nullptr) *windows = count;
        return all;
    }

    QTemporaryDir dir_;
    std::unique_ptr<settings::SettingsFolder> folder_;
    test::FixedClock clock_;
    testing::RecordingSink messages_;
    test::NoPrinters printers_;
    testing::FakeStore store_;
    testing::FakeLauncher launcher_;
    std::unique_ptr<MainWindowFactory> factory_;
};

TEST_F(NightContrastTest, EveryWindowIsLegibleInTheDark) {
    frmSplash splash([this] { return factory_->showOrvenna(); });
    splash.show();
    splash.load();
    planet::Orvenna* orvenna = factory_->orvenna();
    ASSERT_NE(orvenna, nullptr);
    ASSERT_NE(orvenna->satelliteWindow(), nullptr);
    emit orvenna->informazioniRequested();
    test::trigger(*orvenna, "mCoordinate");
    test::trigger(*orvenna, "mColori");
    test::trigger(*orvenna, "mEventi");
    auto* guide = orvenna->findChild<QShortcut*>(QStringLiteral("tastoAiuto"));
    ASSERT_NE(guide, nullptr);
    emit guide->activated();
    // The stale mark is shown, the events table has rows.
    EXPECT_FALSE(test::control<QLineEdit>(*orvenna, "Longitudine")->styleSheet().isEmpty());

    int windows = 0;
    for (const std::string& fault : faultsOfShownWindows(&windows)) ADD_FAILURE() << fault;
    // Splash, main, satellites, About, observer, colours, events, guide.
    EXPECT_GE(windows, 8);

    // The stale box stands on the ground of every box, not in a block.
    const QImage main = orvenna->grab().toImage();
    const auto groundOf = [&](const char* name) {
        const auto* box = test::control<QLineEdit>(*orvenna, name);
        return test::coloursOf(main, QRect(box->mapTo(orvenna, QPoint()), box->size())).ground;
    };
    EXPECT_EQ(groundOf("Longitudine"), groundOf("MC"));

    // The observable rows (bold, not a heading) at least as bright as any.
    auto* events = orvenna->findChild<QWidget*>(QStringLiteral("frmEventi"));
    ASSERT_NE(events, nullptr);
    auto* table = test::control<QTableView>(*events, "Eventi");
    const QImage shown = events->grab().toImage();
    QRgb observable = 0, other = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QRect line = table->visualRect(table->model()->index(row, 0));
        line |= table->visualRect(table->model()->index(row, table->model()->columnCount() - 1));
        const QRgb text =
            test::coloursOf(shown,
                            QRect(table->viewport()->mapTo(events, line.topLeft()), line.size()))
                .text;
        const bool strong =
            table->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold() &&
            table->columnSpan(row, 0) == 1;
        (strong ? observable : other) = std::max(strong ? observable : other, text);
    }
    ASSERT_NE(observable, 0U);  // the night has an observable row
    EXPECT_GE(qRed(observable), qRed(other));
}

TEST_F(NightContrastTest, TheStripStaysDarkWithoutSkyColourAndAfterAPrintout) {
    factory_->showOrvenna();
    planet::Orvenna* orvenna = factory_->orvenna();
    ASSERT_NE(orvenna, nullptr);
    const auto nightVision = [orvenna] { test::trigger(*orvenna, "mNotte"); };
    const auto calcola = [orvenna] { test::click(*orvenna, "Calcola"); };
    const struct {
        const char* name;
        std::vector<std::function<void()>> steps;
    } cases[] = {
        {"without the sky's colour", {[orvenna] { test::click(*orvenna, "Cielo"); }, calcola}},
        {"after a printout, cancelled", {[orvenna] { test::trigger(*orvenna, "mSatelliti2"); }}},
        // Drawn by day, then night vision switched on: the face turns at once.
        {"switched on over a strip without the sky's colour", {nightVision, calcola, nightVision}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& step : c.steps) step();
        QWidget* strip = orvenna->satelliteWindow();
        ASSERT_NE(strip, nullptr);
        strip->show();
        ASSERT_FALSE(test::control<QCheckBox>(*orvenna, "Cielo")->isChecked());
        for (const std::string& fault :
             test::nightContrastFaults(*strip, strip->grab().toImage())) {
            ADD_FAILURE() << fault;
        }
    }
}

}  // namespace
}  // namespace tavrel::startup
