// The main window in English: no text of the window, its menus, its
// messages and the guide left in Italian, and the sentences put together
// from numbers and words reading as English observers write them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/horizon.h"
#include "ephemeris/site.h"
#include "ephemeris/spot_drift.h"
#include "ephemeris/twilight.h"
#include "planet_view/frm_aiuto.h"
#include "planet_view/orvenna.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/view_orientation.h"
#include "runtime_surface/window_font.h"
#include "satellite_window/frm_satelliti.h"
#include "tests/planet_view/english_catalogue.h"
#include "tests/support/orvenna_harness.h"
#include "tests/support/scoped_language.h"
#include "texts/animation_texts.h"
#include "texts/central_meridian_texts.h"
#include "texts/horizon_texts.h"
#include "texts/satellite_texts.h"
#include "texts/site_texts.h"
#include "texts/spot_drift_texts.h"
#include "texts/twilight_texts.h"
#include "texts/year_range_texts.h"

namespace tavrel::planet {
namespace {

using translations::Language;

/// Every text a user reads in the main window and the windows it writes
/// into, by where it stands: the window's caption, each control's caption
/// and tooltip, each menu's title and item, the two labels of the satellite
/// window that the main window's computation writes, and the guide (F1).
using ShownTexts = std::map<QString, QString>;

void addMenu(ShownTexts& texts, const QString& where, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QMenu* menu = action->menu();
        const QString name = where + u'/' + (menu ? menu->objectName() : action->objectName());
        texts[name] = action->text();
        if (menu) {
            texts[name + QStringLiteral("/title")] = menu->title();
            addMenu(texts, name, menu->actions());
        }
    }
}

class EnglishOrvennaTest : public test::OrvennaWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OrvennaWindowTest::SetUp());
        clock_.now = test::inRome(QDate(2024, 6, 2), QTime(23, 40, 0));
        writeStandardSettings();
        // A measured position 153 days before the clock's date: the
        // tooltip of `Longitudine` gives the drift's note and its age.
        writeFile(QStringLiteral("Deriva.txt"), "1,1,2024,70.5,1.5\r\n");
    }

    /// The texts of a window made, loaded and computed in `language`.
    ShownTexts textsIn(Language language) {
        const test::ScopedLanguage scope(language);
        // Each window starts with the view upright (the last one turned it).
        QFile::remove(dir_.filePath(QStringLiteral("Vista.txt")));
        window_ = std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_});
        window_->load();
        ShownTexts texts;
        texts[QStringLiteral("caption")] = window_->windowTitle();
        for (const QWidget* child : window_->centralWidget()->findChildren<QWidget*>()) {
            const QString name = child->objectName();
            if (const auto* label = qobject_cast<const QLabel*>(child)) {
                texts[name] = label->text();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
                texts[name] = button->text();
            }
            texts[name + QStringLiteral("/tooltip")] = child->toolTip();
        }
        addMenu(texts, QStringLiteral("menu"), window_->menuBar()->actions());
        if (const satellites::frmSatelliti* strip = window_->satelliteWindow()) {
            texts[QStringLiteral("Visibilità")] = strip->findChild<QLabel*>("Visibilità")->text();
            texts[QStringLiteral("Elevazione")] = strip->elevazione();
        }
        // The view turned: the pole under the picture's top edge.
        window_->findChild<QAction*>(QStringLiteral("mCapovolta"))->trigger();
        texts[QStringLiteral("Label7 turned")] = window_->findChild<QLabel*>("Label7")->text();
        // A year beyond the computed range: the window's message.
        sink_.messages.clear();
        setText("Anno", QStringLiteral("12000"));
        click("Calcola");
        if (!sink_.messages.empty()) {
            texts[QStringLiteral("message/title")] = sink_.messages.back().title;
            texts[QStringLiteral("message")] = sink_.messages.back().text;
        }
        QPointer<frmAiuto> guide;
        frmAiuto::open(guide, window_.get());
        texts[QStringLiteral("frmAiuto/caption")] = guide->windowTitle();
        texts[QStringLiteral("frmAiuto")] = guide->findChild<QTextBrowser*>("Testo")->toPlainText();
        window_.reset();
        return texts;
    }
};

bool hasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

TEST_F(EnglishOrvennaTest, NoTextOfTheWindowItsMenusMessagesAndGuideIsLeftInItalian) {
    const std::vector<test::CatalogueEntry> catalogue = test::englishCatalogue();
    ASSERT_FALSE(catalogue.empty());
    // An Italian source whose English is other words.
    const auto translatedSource = [&catalogue](const QString& text) {
        return std::any_of(catalogue.begin(), catalogue.end(), [&text](const auto& entry) {
            return entry.source == text && entry.translation != text;
        });
    };
    // A text that reads the same in both languages ("Io", "Tavrel", "&File").
    const auto sameInEnglish = [&catalogue](const QString& text) {
        return std::any_of(catalogue.begin(), catalogue.end(), [&text](const auto& entry) {
            return entry.source == text && entry.translation == text;
        });
    };

    const ShownTexts italian = textsIn(Language::Italian);
    const ShownTexts english = textsIn(Language::English);
    ASSERT_EQ(english.size(), italian.size());
    // What the test must have seen, so that a renamed control or a message
    // not given is a failure rather than a text not checked.
    for (const char* where :
         {"caption", "TU", "Label1/tooltip", "menu/mVista/mNotte", "Visibilità", "Elevazione",
          "Label7 turned", "message", "frmAiuto/caption", "frmAiuto", "Longitudine/tooltip"}) {
        EXPECT_TRUE(italian.count(QString::fromUtf8(where)) == 1) << where;
    }
    for (const auto& [where, italianText] : italian) {
        SCOPED_TRACE(where.toStdString());
        const QString& englishText = english.at(where);
        if (!hasLetters(italianText)) continue;
        SCOPED_TRACE("\"" + italianText.toStdString() + "\" / \"" + englishText.toStdString() +
                     "\"");
        EXPECT_FALSE(translatedSource(englishText));
        if (!sameInEnglish(italianText)) {
            EXPECT_NE(englishText, italianText);
        }
    }
    EXPECT_EQ(english.at(QStringLiteral("message")),
              QStringLiteral("Year box: the year must lie between -4712 and 9999; nothing has "
                             "been computed."));
}

TEST_F(EnglishOrvennaTest, TheSkyWordsFitTheSatelliteWindowsLabels) {
    // What the main window's computation writes into the satellite window:
    // every band's caption and the widest altitude, on one line each.
    const test::ScopedLanguage english(Language::English);
    window_ = std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_});
    window_->load();
    satellites::frmSatelliti* strip = window_->satelliteWindow();
    ASSERT_NE(strip, nullptr);
    const texts::Catalogue& words = runtime_surface::shownLanguage();
    const auto fits = [strip](const char* name, const std::string& text) {
        const auto* label = strip->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(text)),
                  label->contentsRect().width())
            << text;
    };
    for (const eph::TwilightBand band :
         {eph::TwilightBand::Giorno, eph::TwilightBand::CrepuscoloCivile,
          eph::TwilightBand::CrepuscoloNautico, eph::TwilightBand::CrepuscoloAstronomico,
          eph::TwilightBand::Notte}) {
        fits("Visibilità", texts::bandCaption(band, words));
    }
    fits("Elevazione", texts::altitudeCaption(-88.88, true, ',', words));
}

TEST_F(EnglishOrvennaTest, TheGuideExplainsTheNamesAndTellsEveryTopicInEnglish) {
    const test::ScopedLanguage english(Language::English);
    QPointer<frmAiuto> window;
    frmAiuto::open(window, nullptr);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavrel guide"));
    const QString shown = window->findChild<QTextBrowser*>(QStringLiteral("Testo"))->toPlainText();
    // The English of each topic the Italian guide's test names.
    for (const char* words :
         {"Tavrel is the planet Jupiter and Orvenna its Great Red Spot",
          "Enter in one of them computes", "CEST, Central European Summer Time (UT + 2)",
          "+10 and -10 by ten minutes", "Latitude grid",
          "Esc, or a second click on Animate, stops it", "on both the degrees and the minutes",
          "OK closes without writing", "the JUPOS project",
          "central meridian within 0.2° from 1950 to 2050", "F1: this guide"}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(words))) << words;
    }
    window->close();
}

TEST(EnglishSentences, NumbersAndNamesStandWhereEnglishPutsThem) {
    test::application();
    const test::ScopedLanguage english(Language::English);
    const texts::Catalogue& words = runtime_surface::shownLanguage();

    eph::HorizonDay upAllDay;
    upAllDay.passage = eph::HorizonPassage::AlwaysAbove;
    upAllDay.culmination = 21.5;
    upAllDay.altitude = 61.64;
    eph::HorizonDay risesAndSets = upAllDay;
    risesAndSets.passage = eph::HorizonPassage::RisesAndSets;
    risesAndSets.rising = 14.58;
    risesAndSets.setting = 5.39;
    const texts::TransitoTexts always = texts::transitoTexts(upAllDay, true, '.', words);
    const texts::TransitoTexts day = texts::transitoTexts(risesAndSets, true, ',', words);
    eph::SpotMeasurement measured;
    measured.day = 15;
    measured.month = 3;
    measured.year = 2024;
    measured.longitude = 105.5;
    measured.driftPerMonth = 1.25;
    eph::Site western;
    western.longGradi = -74;
    western.longPrimi = -30;
    western.latGradi = 40;
    western.latPrimi = 42;

    using Cause = texts::AnimationEnd::Cause;
    const struct {
        const char* name;
        std::string shown;
        const char* expected;
    } cases[] = {
        {"rise", day.sorgere, "14:35"},
        {"culmination", day.culmine, "21:30"},
        {"set, the minutes in two digits", day.tramonto, "5:23"},
        {"a rise a few minutes past the hour", texts::clockText(20.07, words), "20:04"},
        {"midnight", texts::clockText(0.0, words), "0:00"},
        {"no time", texts::clockText(std::nan(""), words), "--:--"},
        {"the satellite window's time", texts::diagramTimeText(9, 9, '.', words), "9:09"},
        {"minutes with a fraction stay as the box has them",
         texts::diagramTimeText(21, 5.5, ',', words), "21:5,5"},
        {"a day always up, rise", always.sorgere, "always"},
        {"a day always up, set", always.tramonto, "always"},
        {"altitude, decimal point", always.elevazione, "Altitude = 61.6°"},
        {"altitude, decimal comma", day.elevazione, "Altitude = 61,6°"},
        {"altitude without a value", texts::altitudeCaption(std::nan(""), true, '.', words),
         "Altitude = --"},
        {"the animation's end at a shadow", texts::animationEndText({Cause::Shadow, 2, 40}, words),
         "Stopped: Ganymede's shadow at the centre of the disc"},
        {"the animation's end at the spot", texts::animationEndText({Cause::Spot, 0, 70}, words),
         "Stopped: the Great Red Spot on the central meridian"},
        {"the animation's last frame", texts::animationEndText({Cause::LastFrame, 0, 5222}, words),
         "Stopped: 5222 frames"},
        {"Systems I and III", texts::systemsIAndIIIText(267.66, 349.71, '.', words),
         "Central meridian in System I 267.7° and in System III 349.7°"},
        {"the spot's drift", texts::driftLongitudeNote(measured, '.', words),
         "Longitude for the date shown, from the drift (measured 105.5° on 15/3/2024, drift "
         "1.25° a month)"},
        {"a measurement after the date shown", texts::staleMeasurementNote(measured, -75, words),
         "The Great Red Spot's position was measured on 15/3/2024, 75 days after the date "
         "shown:\nits longitude may have moved a few degrees away from the one the drift "
         "predicts;\nit is worth measuring it again."},
        {"a western site", texts::siteText(western, '.', words), "74° 30' W, 40° 42' N"},
        {"the year out of range", texts::yearOutOfRangeText("Year", words),
         "Year box: the year must lie between -4712 and 9999; nothing has been computed."},
        {"the night's band", texts::bandCaption(eph::TwilightBand::Notte, words),
         "               Night"},
        {"a band's name", texts::bandName(eph::TwilightBand::CrepuscoloNautico, words),
         "Nautical twilight"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, c.expected) << c.name;
    }
}

TEST(EnglishEdges, ATurnedViewMarksWestWithTheLanguagesLetter) {
    // Mirrored: north above, south below, west on the left, east on the
    // right. Only the west letter differs between the two languages.
    test::application();
    const QFont font = ui::windowFont();
    const QSize size(275, 255);
    const auto marked = [&](Language language) {
        const test::ScopedLanguage scope(language);
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 128));
        ui::paintEdgeMarks(image, ui::ViewOrientation::Speculare, font);
        struct Marked {
            QImage image;
            QString west;
            QRect westBox, northBox;
        };
        return Marked{image, ui::shownLetter('O'), ui::edgeMarkBox('O', Qt::LeftEdge, size, font),
                      ui::edgeMarkBox('N', Qt::TopEdge, size, font)};
    };
    const auto italian = marked(Language::Italian);
    const auto english = marked(Language::English);
    EXPECT_EQ(italian.west, QStringLiteral("O"));
    EXPECT_EQ(english.west, QStringLiteral("W"));
    EXPECT_EQ(english.northBox, italian.northBox);
    EXPECT_EQ(english.image.copy(english.northBox), italian.image.copy(italian.northBox));
    // The box is as wide as its letter: "W" is wider than "O".
    EXPECT_GT(english.westBox.width(), italian.westBox.width());
    EXPECT_NE(english.image.copy(english.westBox), italian.image.copy(english.westBox));
}

}  // namespace
}  // namespace tavrel::planet
