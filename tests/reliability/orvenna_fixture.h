#pragma once
// The main window in a temporary settings folder with known files, a fixed
// clock, a recording message sink, a printer chosen by each test and no pause
// between animation frames; what the user sees after a computation, and the
// normal computation to compare with.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "planet_view/orvenna.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/printing.h"
#include "satellite_window/frm_satelliti.h"
#include "settings/settings_files.h"
#include "tests/reliability/reliability_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/orvenna_harness.h"

namespace tavrel::reliability {

/// Hands out what `make` builds (nullptr: no printer, or the user cancelled)
/// and counts the requests.
class TestPrinters final : public ui::PrinterProvider {
  public:
    std::function<std::unique_ptr<QPrinter>()> make = [] { return nullptr; };
    int asked = 0;
    std::unique_ptr<QPrinter> printer(QWidget*) override {
        ++asked;
        return make();
    }
};

/// Every text the user sees, by where it stands.
using Snapshot = std::map<std::string, QString>;

using test::kColore;
using test::kImp;
using test::kIOra;

class OrvennaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        guiApplication();
        ASSERT_TRUE(folder_.valid());
        folder_.put("Imp.txt", kImp);
        folder_.put("Colore.txt", kColore);
        folder_.put("IOra.txt", kIOra);
        settings_ = std::make_unique<settings::SettingsFolder>(folder_.dir());
        planet::OrvennaServices services{settings_.get(), &clock_, &messages_, &printers_};
        // The animation's frames follow each other at once; they are the same.
        services.pause = [this](planet::Microseconds) { ++framesPaused_; };
        window_ = std::make_unique<planet::Orvenna>(services);
        window_->load();
        ASSERT_TRUE(messages_.messages.empty());
    }
    void TearDown() override {
        window_.reset();
        runDeferredDeletes();
    }

    void setBox(const char* name, const QString& text) { test::setBoxText(*window_, name, text); }
    void click(const char* name) { test::click(*window_, name); }
    void trigger(const char* menuItem) { test::trigger(*window_, menuItem); }
    /// 16 December 1992, 1:00 Central European mean time (0h UT).
    void setNormalInstant() {
        setBox("Giorno", QStringLiteral("16"));
        setBox("Mese", QStringLiteral("12"));
        setBox("Anno", QStringLiteral("1992"));
        setBox("Ore", QStringLiteral("1"));
        setBox("Minuti", QStringLiteral("0"));
    }

    /// The boxes and labels of the main window, and the satellite window's
    /// title and labels (the satellite window is the main window's child).
    Snapshot snapshot() const {
        Snapshot texts;
        for (const QComboBox* box : window_->findChildren<QComboBox*>())
            texts["box " + box->objectName().toStdString()] = box->currentText();
        for (const QLineEdit* box : window_->findChildren<QLineEdit*>()) {
            if (qobject_cast<const QComboBox*>(box->parent()) != nullptr)
                continue;  // a combo box's own editor, already seen
            texts["box " + box->objectName().toStdString()] = box->text();
        }
        for (const QLabel* label : window_->findChildren<QLabel*>())
            texts["label " + label->objectName().toStdString()] = label->text();
        if (const satellites::frmSatelliti* strip = window_->satelliteWindow())
            texts["satellite title"] = strip->windowTitle();
        return texts;
    }

    /// Every text short and finite but the box `asTyped` (the box a refused
    /// action leaves as the user typed it). The satellite window's title
    /// holds the date and time, five numbers of up to 22 characters each,
    /// and an eclipse note.
    void expectSoundTexts(const char* asTyped = nullptr) const {
        for (const auto& [where, text] : snapshot()) {
            if (asTyped != nullptr && where == std::string("box ") + asTyped) continue;
            const qsizetype limit = where == "satellite title" ? 200 : 64;
            EXPECT_EQ(textFault(text, limit), QString())
                << where << ": " << text.left(80).toStdString();
        }
    }

    struct Normal {
        Snapshot texts;
        QImage planet, strip;
    };
    /// "Calcola" for the normal instant: its texts and both pictures.
    Normal normalComputation() {
        setNormalInstant();
        click("Calcola");
        Normal normal{snapshot(), window_->picture().picture(), {}};
        if (const satellites::frmSatelliti* strip = window_->satelliteWindow())
            normal.strip = strip->drawing().picture();
        return normal;
    }
    void expectNormal(const Normal& expected) {
        const Normal now = normalComputation();
        EXPECT_EQ(now.texts, expected.texts);
        EXPECT_TRUE(now.planet == expected.planet) << "the planet view differs";
        EXPECT_TRUE(now.strip == expected.strip) << "the satellite diagram differs";
    }

    settings::test::TempFolder folder_;
    std::unique_ptr<settings::SettingsFolder> settings_;
    test::FixedClock clock_;
    settings::test::RecordingSink messages_;
    TestPrinters printers_;
    int framesPaused_ = 0;  ///< pauses between animation frames so far
    std::unique_ptr<planet::Orvenna> window_;
};

}  // namespace tavrel::reliability
