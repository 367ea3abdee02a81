// The main window Orvenna: its controls and menus, the start-up, the handlers
// and the planet view that "Calcola" computes and draws, with known settings
// files in a temporary folder, a fixed clock, a recording message sink and a
// printer that writes PDF files.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "ephemeris/central_meridian.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/satellites.h"
#include "night_events/frm_eventi.h"
#include "planet_view/orvenna.h"
#include "planet_view/orvenna_layout.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "satellite_window/frm_satelliti.h"
#include "settings/settings_files.h"
#include "tests/planet_view/english_catalogue.h"
#include "tests/support/orvenna_harness.h"
#include "tests/support/scoped_language.h"
#include "texts/animation_texts.h"
#include "texts/satellite_texts.h"

namespace tavrel::planet {
namespace {

using test::kColore;
using test::kImp;
using test::kIOra;

/// The clock of most tests: 7 March 2003, 21:05 in Rome (mean time).
const QDateTime kNow = test::inRome(QDate(2003, 3, 7), QTime(21, 5, 0));

class OrvennaTest : public test::OrvennaWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OrvennaWindowTest::SetUp());
        clock_.now = kNow;
        printers_.file = dir_.filePath(QStringLiteral("stampa.pdf"));
    }

    QByteArray readFile(const QString& name) const {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    /// The window, built and not yet loaded.
    Orvenna& make() {
        window_ =
            std::make_unique<Orvenna>(OrvennaServices{folder_.get(), &clock_, &sink_, &printers_});
        return *window_;
    }
    /// The window after its load handler, with the standard settings.
    Orvenna& started() {
        writeStandardSettings();
        make().load();
        return *window_;
    }

    void setBoxes(const char* giorno, const char* mese, const char* anno, const char* ore,
                  const char* minuti) {
        setText("Giorno", QString::fromUtf8(giorno));
        setText("Mese", QString::fromUtf8(mese));
        setText("Anno", QString::fromUtf8(anno));
        setText("Ore", QString::fromUtf8(ore));
        setText("Minuti", QString::fromUtf8(minuti));
    }
    void tick(const char* name, bool on) {
        auto* box = control<QCheckBox>(name);
        if (box->isChecked() != on) box->click();
    }

    /// Left-button events at one point of a widget, as the window system
    /// sends them (a double click: press, release, press, double click,
    /// release).
    static void mouse(QWidget& widget, std::initializer_list<QEvent::Type> events) {
        const QPointF at(40, 40);
        for (const QEvent::Type type : events) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&widget, &event);
        }
    }

    /// The colour of the planet view at a point of its user scale.
    QColor pixelAt(double x, double y) const {
        const ui::DrawingSurface& surface = window_->picture();
        const QPointF p = surface.toPixels(x, y);
        return surface.picture().pixelColor(static_cast<int>(std::floor(p.x())),
                                            static_cast<int>(std::floor(p.y())));
    }

    test::PdfPrinters printers_;
};

// ---------------------------------------------------------------------------
// Layout: controls, captions, places, menus.

/// Whether a control is built as the toolkit class of its kind.
bool isOfKind(const QWidget* widget, ControlKind kind) {
    switch (kind) {
        case ControlKind::ComboBox: {
            const auto* box = qobject_cast<const QComboBox*>(widget);
            return box && box->isEditable() && box->insertPolicy() == QComboBox::NoInsert;
        }
        case ControlKind::Label:
        case ControlKind::CentredLabel: {
            const auto* label = qobject_cast<const QLabel*>(widget);
            const Qt::Alignment across =
                kind == ControlKind::CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft;
            return label && label->alignment() == (across | Qt::AlignTop) && label->wordWrap();
        }
        case ControlKind::OptionButton:
        case ControlKind::WrappingOptionButton:
            return qobject_cast<const QRadioButton*>(widget) != nullptr;
        case ControlKind::Button: {
            const auto* button = qobject_cast<const QPushButton*>(widget);
            return button && !button->autoDefault();
        }
        case ControlKind::TextBox:
            return qobject_cast<const QLineEdit*>(widget) != nullptr;
        case ControlKind::CheckBox:
            return qobject_cast<const QCheckBox*>(widget) != nullptr;
        case ControlKind::Picture:
            return qobject_cast<const ui::DrawingSurface*>(widget) != nullptr;
        case ControlKind::ScrollBar: {
            const auto* bar = qobject_cast<const QScrollBar*>(widget);
            return bar && bar->orientation() == Qt::Vertical;
        }
    }
    return false;
}

/// What a control shows: a label's or a button's caption, a box's text.
QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    return QString();
}

/// The control of a row of the layout table on the client area; a failure
/// when there is none.
QWidget* builtControl(const Orvenna& window, const ControlRow& row) {
    auto* widget = window.centralWidget()->findChild<QWidget*>(QString::fromUtf8(row.name),
                                                               Qt::FindDirectChildrenOnly);
    EXPECT_NE(widget, nullptr) << "no control " << row.name;
    return widget;
}

TEST_F(OrvennaTest, EveryControlHasItsNameKindCaptionAndPlaceFromTheLayoutTable) {
    // The table (orvenna_layout.h) holds the window's design places, except
    // four labels made larger (and one moved left) so that their captions
    // show whole in the window's font.
    make();
    QStringList rows;
    for (const ControlRow& row : orvennaControls()) {
        SCOPED_TRACE(row.name);
        rows << QString::fromUtf8(row.name);
        const QWidget* widget = builtControl(*window_, row);
        if (widget == nullptr) continue;
        EXPECT_TRUE(isOfKind(widget, row.kind));
        EXPECT_EQ(widget->geometry(),
                  QRect(ui::twipsToPixels(row.place.left), ui::twipsToPixels(row.place.top),
                        ui::twipsToPixels(row.place.width), ui::twipsToPixels(row.place.height)));
        EXPECT_EQ(shownText(widget), QString::fromUtf8(row.caption));
    }
    // Nothing on the client area but the table's controls, created in its
    // order (the order of the keyboard focus).
    QStringList children;
    for (const QWidget* child :
         window_->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        children << child->objectName();
    }
    EXPECT_EQ(children, rows);
}

TEST_F(OrvennaTest, EveryControlHasItsTooltipColourAndInitialStateFromTheLayoutTable) {
    make();
    for (const ControlRow& row : orvennaControls()) {
        SCOPED_TRACE(row.name);
        const QWidget* widget = builtControl(*window_, row);
        if (widget == nullptr) continue;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(row.tooltip));
        if (row.colour) {
            const QColor colour(row.colour->r, row.colour->g, row.colour->b);
            EXPECT_EQ(widget->palette().color(QPalette::WindowText), colour);
            EXPECT_EQ(widget->palette().color(QPalette::ButtonText), colour);
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            EXPECT_EQ(button->isChecked(), row.on);
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            QStringList expected;
            for (int i = row.list.first; i <= row.list.last; i += row.list.step) {
                expected << QString::number(i);
            }
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            EXPECT_EQ(items, expected);
        }
    }
    // Exactly one time reference is selected, "Tempo Medio", as the window's
    // state starts.
    EXPECT_TRUE(control<QRadioButton>("TM")->isChecked());
    EXPECT_EQ(window_->fuso(), 0.0F);
    EXPECT_TRUE(window_->picture().hasBorder());
}

TEST_F(OrvennaTest, DateAndTimeBoxesOpenAndCompleteAsEditableBoxesDo) {
    // The boxes make their pop-up lists on first opening: the list that
    // opens, its scroll bar and the completion of what is typed are those of
    // a box made editable at once.
    make();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    for (const ControlRow& row : orvennaControls()) {
        if (row.kind != ControlKind::ComboBox) continue;
        SCOPED_TRACE(row.name);
        auto* box = qobject_cast<QComboBox*>(builtControl(*window_, row));
        ASSERT_NE(box, nullptr);
        QComboBox eager(window_->centralWidget());
        eager.setEditable(true);
        eager.setInsertPolicy(QComboBox::NoInsert);
        for (int i = 0; i < box->count(); ++i) eager.addItem(box->itemText(i));
        eager.setEditText(box->currentText());
        eager.setGeometry(box->geometry());
        eager.show();

        const auto opened = [](QComboBox& combo) {
            combo.showPopup();
            QWidget* list = combo.view()->window();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
            const QImage picture = list->grab().toImage();
            const Qt::ScrollBarPolicy policy = combo.view()->verticalScrollBarPolicy();
            combo.hidePopup();
            return std::pair{picture, policy};
        };
        const auto [boxPicture, boxPolicy] = opened(*box);
        const auto [eagerPicture, eagerPolicy] = opened(eager);
        EXPECT_EQ(boxPolicy, eagerPolicy);
        EXPECT_EQ(boxPicture, eagerPicture);

        // What the user types, with the focus, is completed as the eager box
        // completes it: the last item's text less its last digit is completed
        // to the first item it begins ("209" to "2090"), the completed part
        // selected. The completer is made as the box first takes the focus.
        const QString last = box->itemText(box->count() - 1);
        const QString typed = last.size() > 1 ? last.chopped(1) : last;
        const auto completed = [&typed](QComboBox& combo) {
            combo.setEditText(QString());
            combo.setFocus(Qt::TabFocusReason);
            QTest::keyClicks(&combo, typed);
            return std::pair{combo.lineEdit()->text(), combo.lineEdit()->selectedText()};
        };
        const auto [boxText, boxSelected] = completed(*box);
        const auto [eagerText, eagerSelected] = completed(eager);
        EXPECT_EQ(boxText, eagerText);
        EXPECT_EQ(boxSelected, eagerSelected);
        if (box->findText(typed) < 0) {
            EXPECT_EQ(boxText, box->itemText(box->findText(typed, Qt::MatchStartsWith)));
            EXPECT_EQ(boxSelected.size(), 1);
        }
        ASSERT_NE(box->completer(), nullptr);
        EXPECT_EQ(box->completer()->completionMode(), eager.completer()->completionMode());
        EXPECT_EQ(box->completer()->caseSensitivity(), eager.completer()->caseSensitivity());
        EXPECT_EQ(box->completer()->model(), box->model());
        EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
        EXPECT_TRUE(box->isEditable());
    }
}

TEST_F(OrvennaTest, WindowHasItsCaptionFixedClientAreaAndMinimizeOnly) {
    make();
    EXPECT_EQ(window_->objectName(), QStringLiteral("Orvenna"));
    EXPECT_EQ(window_->windowTitle(),
              QStringLiteral("Tavrel: Orvenna - Ombre, eclissi, occultazioni e transiti dei "
                             "satelliti galileiani (Quenmoor)"));
    EXPECT_EQ(window_->centralWidget()->size(), QSize(634, 436));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(OrvennaTest, MenusHoldTheirItemsInOrder) {
    make();
    const auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* a : actions) {
            list << (a->isSeparator() ? a->objectName() + QStringLiteral("(-)")
                                      : a->objectName() + u'=' + a->text());
        }
        return list.join(u' ');
    };
    auto* file = control<QMenu>("mFile");
    auto* settingsMenu = control<QMenu>("mImpostazioni");
    ASSERT_NE(file, nullptr);
    ASSERT_NE(settingsMenu, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    EXPECT_EQ(
        names(file->actions()),
        QStringLiteral("mStampa=Stampa Tavrel mSatelliti2=Stampa satelliti S1(-) mEsci=Esci"));
    EXPECT_EQ(settingsMenu->title(), QStringLiteral("&Impostazioni"));
    EXPECT_EQ(names(settingsMenu->actions()),
              QStringLiteral("mCoordinate=Osservatore - Orvenna - Delta T S2(-) "
                             "mColori=Colore della Orvenna"));
    // The menu bar: two menus, then four items that act when clicked, then
    // the menu of the view, then the language's.
    const QList<QAction*> top = window_->menuBar()->actions();
    ASSERT_EQ(top.size(), 8);
    EXPECT_EQ(top[0]->menu(), file);
    EXPECT_EQ(top[1]->menu(), settingsMenu);
    EXPECT_EQ(top[2]->objectName() + u'=' + top[2]->text(),
              QStringLiteral("mSatelliti=&Satelliti"));
    EXPECT_EQ(top[2]->menu(), nullptr);
    EXPECT_EQ(top[3]->objectName() + u'=' + top[3]->text(),
              QStringLiteral("mInformazioni=I&nformazioni"));
    EXPECT_EQ(top[3]->menu(), nullptr);
    EXPECT_EQ(top[4]->objectName() + u'=' + top[4]->text(), QStringLiteral("mEventi=&Eventi"));
    EXPECT_EQ(top[4]->menu(), nullptr);
    EXPECT_EQ(top[5]->objectName() + u'=' + top[5]->text(), QStringLiteral("mRari=Eventi rari..."));
    EXPECT_EQ(top[5]->menu(), nullptr);
    auto* view = control<QMenu>("mVista");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(top[6]->menu(), view);
    EXPECT_EQ(top[7]->menu(), control<QMenu>("mLingua"));
    EXPECT_EQ(view->title(), QStringLiteral("&Vista"));
    EXPECT_EQ(names(view->actions()),
              QStringLiteral("mDiritta=Diritta (nord in alto) "
                             "mCapovolta=Capovolta (telescopio senza diagonale) "
                             "mSpeculare=Speculare (con diagonale) (-) "
                             "mNotte=Visione notturna"));
}

/// The room a caption takes when laid out in `width` pixels: the widest
/// line and the lines' total height, both in (fractional) pixels.
QSizeF laidOut(const QFont& font, const QString& text, int width, bool wrap) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double widest = 0, height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
        height += line.height();
    }
    layout.endLayout();
    return {widest, height};
}

/// The window in each of its languages.
class OrvennaCaptionsTest : public OrvennaTest,
                            public ::testing::WithParamInterface<translations::Language> {};

TEST_P(OrvennaCaptionsTest, EveryCaptionShowsWholeWithinTheClientArea) {
    const test::ScopedLanguage language(GetParam());
    make();
    const QWidget* client = window_->centralWidget();
    for (const ControlRow& row : orvennaControls()) {
        SCOPED_TRACE(row.name);
        const QWidget* widget = builtControl(*window_, row);
        if (widget == nullptr) continue;
        EXPECT_TRUE(client->rect().contains(widget->geometry()));
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QSizeF needed = laidOut(label->font(), label->text(), label->width(), true);
            EXPECT_LE(needed.width(), label->width());
            EXPECT_LE(needed.height(), label->height());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle::SubElement room = QStyle::SE_PushButtonContents;
            bool wrap = false;
            if (qobject_cast<const QCheckBox*>(button)) {
                room = QStyle::SE_CheckBoxContents;
            } else if (qobject_cast<const QRadioButton*>(button)) {
                room = QStyle::SE_RadioButtonContents;
                // "Tempo Universale" takes the two lines of its height; the
                // other options keep their caption on one line.
                wrap = row.kind == ControlKind::WrappingOptionButton;
            }
            const QRect rect = button->style()->subElementRect(room, &option, button);
            // A trailing blank is not seen.
            const QSizeF needed =
                laidOut(button->font(), button->text().trimmed(), rect.width(), wrap);
            EXPECT_LE(needed.width(), rect.width());
            EXPECT_LE(needed.height(), rect.height());
        }
    }
    // The line that tells why a run stopped, for every end, and the pole
    // of the turned view.
    const auto fitsLabel = [](const QLabel& label, const QString& text) {
        const QSizeF needed = laidOut(label.font(), text, label.width(), true);
        EXPECT_LE(needed.width(), label.width()) << text.toStdString();
        EXPECT_LE(needed.height(), label.height()) << text.toStdString();
    };
    using Cause = texts::AnimationEnd::Cause;
    const auto* fermata = control<QLabel>("Fermata");
    ASSERT_NE(fermata, nullptr);
    for (const Cause cause :
         {Cause::Spot, Cause::Eclipse, Cause::LastFrame, Cause::User, Cause::OutOfYears}) {
        fitsLabel(*fermata, QString::fromStdString(texts::animationEndText(
                                {cause, 0, 5222}, runtime_surface::shownLanguage())));
    }
    for (std::size_t satellite = 0; satellite < 4; ++satellite) {
        fitsLabel(*fermata, QString::fromStdString(texts::animationEndText(
                                {Cause::Shadow, satellite, 1}, runtime_surface::shownLanguage())));
    }
    control<QAction>("mCapovolta")->trigger();
    fitsLabel(*control<QLabel>("Label7"), control<QLabel>("Label7")->text());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, OrvennaCaptionsTest,
                         ::testing::Values(translations::Language::Italian,
                                           translations::Language::English),
                         [](const ::testing::TestParamInfo<translations::Language>& language) {
                             return language.param == translations::Language::Italian ? "Italian"
                                                                                      : "English";
                         });

// ---------------------------------------------------------------------------
// Start-up and the time reference.

TEST_F(OrvennaTest, LoadSetsTheScrollBarTheSpotLongitudeAndTheClockTime) {
    writeStandardSettings();
    writeFile(QStringLiteral("Imp.txt"), "65.25,12,30,45,0,64\r\n");
    make().load();
    auto* speed = control<QScrollBar>("Velocità");
    EXPECT_EQ(speed->minimum(), 1);
    EXPECT_EQ(speed->maximum(), 100);
    EXPECT_EQ(speed->singleStep(), 1);
    EXPECT_EQ(speed->pageStep(), 10);
    EXPECT_EQ(speed->value(), 100);
    EXPECT_EQ(text("Massimo"), QStringLiteral("100"));
    speed->setValue(37);
    EXPECT_EQ(text("Massimo"), QStringLiteral("37"));

    EXPECT_EQ(text("Longitudine"), QStringLiteral("65.25"));
    // The clock's 07/03/2003 21:05, then the normal form of the computation.
    EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:5"));
    EXPECT_FALSE(text("MC").isEmpty());
    EXPECT_TRUE(sink_.texts().empty());
}

TEST_F(OrvennaTest, StoredReferenceIsSelectedAtLoadWithTheEffectOfAClick) {
    const struct {
        const char* name;
        QByteArray stored;
        const char* selected;
        float fuso;
        QByteArray storedAfter;
    } cases[] = {
        {"1 selects Ora Estiva", "1\r\n", "OE", 1, "1\r\n"},
        {"0 selects Tempo Medio, whose click finds the record there", "0", "TM", 0, "0"},
        {"2 selects nothing and leaves the file", "2\r\n", "TM", 0, "2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeStandardSettings();
        writeFile(QStringLiteral("IOra.txt"), c.stored);
        make().load();
        for (const char* option : {"OE", "TM", "TU"}) {
            EXPECT_EQ(control<QRadioButton>(option)->isChecked(), std::string(option) == c.selected)
                << option;
        }
        EXPECT_EQ(window_->fuso(), c.fuso);
        EXPECT_EQ(window_->fusoOre(), c.fuso);
        EXPECT_EQ(window_->fusoGiorni(), c.fuso / 24.0F);
        EXPECT_EQ(readFile(QStringLiteral("IOra.txt")), c.storedAfter);
    }
}

TEST_F(OrvennaTest, OptionClicksSetTheOffsetAndOnlySummerAndMeanTimeAreStored) {
    started();
    click("OE");
    EXPECT_EQ(window_->fuso(), 1.0F);
    EXPECT_EQ(window_->fusoGiorni(), 1.0F / 24.0F);
    EXPECT_EQ(readFile(QStringLiteral("IOra.txt")), QByteArray("1\r\n"));
    click("TU");
    EXPECT_EQ(window_->fuso(), -1.0F);
    EXPECT_EQ(window_->fusoOre(), -1.0F);
    EXPECT_EQ(window_->fusoGiorni(), -1.0F / 24.0F);
    EXPECT_EQ(readFile(QStringLiteral("IOra.txt")), QByteArray("1\r\n"));
    // Nothing is recomputed by a click.
    setText("MC", QStringLiteral("unchanged"));
    click("TM");
    EXPECT_EQ(text("MC"), QStringLiteral("unchanged"));
    EXPECT_EQ(readFile(QStringLiteral("IOra.txt")), QByteArray("0\r\n"));
    click("TU");

    // The next start comes back with the last of summer and mean time.
    make().load();
    EXPECT_TRUE(control<QRadioButton>("TM")->isChecked());
    EXPECT_EQ(window_->fuso(), 0.0F);
}

// ---------------------------------------------------------------------------
// "Calcola": every result box for one instant.

struct ResultTexts {
    const char *MC, *DiametroA, *De, *Sorgere, *Culmine, *Tramonto, *Elevazione;
};

TEST_F(OrvennaTest, CalcolaWritesEveryResultInTheUsersNumberFormat) {
    // 7 March 2003, 21:05 Central European mean time (20:05 UT), the spot at
    // 65 degrees, the site 12°30' E 45° N, Delta T 64 s. Checked by eye: the
    // central meridian is 227.0 in Meeus's lower-accuracy theory (Astronomical
    // Algorithms, ch. 43) too; Jupiter, a month past opposition at 4.5 AU,
    // shows 43.8"; at declination +17.5° it culminates at 62.5° altitude
    // shortly before 22h CET and stays up 14.8 hours.
    const struct {
        const char* name;
        QLocale locale;
        ResultTexts expected;
    } cases[] = {
        {"decimal point",
         QLocale::c(),
         {"227", "43.8", "0.16", "14:35", "21:57", "5:23", "Altezza = 61.6°"}},
        {"decimal comma",
         QLocale(QLocale::Italian),
         {"227", "43,8", "0,16", "14:35", "21:57", "5:23", "Altezza = 61,6°"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        started();
        setBoxes("07", "03", "2003", "21", "05");
        click("Calcola");
        EXPECT_EQ(text("MC"), QString::fromUtf8(c.expected.MC));
        EXPECT_EQ(text("DiametroA"), QString::fromUtf8(c.expected.DiametroA));
        EXPECT_EQ(text("De"), QString::fromUtf8(c.expected.De));
        EXPECT_EQ(text("Sorgere"), QString::fromUtf8(c.expected.Sorgere));
        EXPECT_EQ(text("Culmine"), QString::fromUtf8(c.expected.Culmine));
        EXPECT_EQ(text("Tramonto"), QString::fromUtf8(c.expected.Tramonto));
        ASSERT_NE(window_->satelliteWindow(), nullptr);
        EXPECT_EQ(window_->satelliteWindow()->elevazione(),
                  QString::fromUtf8(c.expected.Elevazione));
        EXPECT_EQ(text("Longitudine"), QStringLiteral("65"));
        // The boxes in normal form.
        EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:5"));
    }
}

TEST_F(OrvennaTest, TheReferenceMovesTheInstantButNotTheDiameter) {
    started();
    setBoxes("7", "3", "2003", "21", "5");
    click("Calcola");
    const QString mcMeanTime = text("MC"), diameter = text("DiametroA");
    click("TU");
    click("Calcola");
    // One hour later in UT: System II turns by 870.27 / 24 = 36.26 degrees
    // (each MC to a tenth).
    const double turned = std::fmod(text("MC").toDouble() - mcMeanTime.toDouble() + 360, 360);
    EXPECT_NEAR(turned, 36.26, 0.11);
    EXPECT_EQ(text("DiametroA"), diameter);
    EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:5"));
}

// ---------------------------------------------------------------------------
// The minute buttons and the carries of the normal form.

TEST_F(OrvennaTest, MinuteButtonsCarryIntoHoursDaysMonthsAndYears) {
    const struct {
        const char* name;
        const char *giorno, *mese, *anno, *ore, *minuti;
        const char* button;  // nullptr: "Calcola"
        const char* expected;
    } cases[] = {
        {"59 + 1 is the next hour", "7", "3", "2003", "21", "59", "Più", "7/3/2003 22:0"},
        {"23:59 + 1 is the next year", "31", "12", "2003", "23", "59", "Più", "1/1/2004 0:0"},
        {"0:00 - 1 at midnight is the day before", "1", "3", "2003", "0", "0", "Meno",
         "28/2/2003 23:59"},
        {"55 + 10", "7", "3", "2003", "21", "55", "Più10", "7/3/2003 22:5"},
        {"5 - 10", "7", "3", "2003", "21", "5", "Meno10", "7/3/2003 20:55"},
        {"minutes that are no number count as 0", "7", "3", "2003", "21", "abc", "Più",
         "7/3/2003 21:1"},
        {"minutes with a unit count as their number", "7", "3", "2003", "21", "12 min", "Più",
         "7/3/2003 21:13"},
        {"day 31 of a 30-day month is the 1st of the next", "31", "4", "2003", "12", "0", nullptr,
         "1/5/2003 12:0"},
        {"leading zeros are harmless", "08", "09", "2003", "07", "06", nullptr, "8/9/2003 7:6"},
    };
    started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBoxes(c.giorno, c.mese, c.anno, c.ore, c.minuti);
        click(c.button ? c.button : "Calcola");
        EXPECT_EQ(dateTime(), QString::fromUtf8(c.expected));
    }
}

TEST_F(OrvennaTest, MinuteButtonsReadTheMinutesInTheUsersFormat) {
    QLocale::setDefault(QLocale(QLocale::Italian));
    started();
    setBoxes("7", "3", "2003", "21", "10");
    click("Più10");
    EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:20"));
    EXPECT_TRUE(sink_.texts().empty());
}

// ---------------------------------------------------------------------------
// The planet view.

TEST_F(OrvennaTest, SpotIsDrawnInItsColourOnlyWhenItFacesUs) {
    started();
    setBoxes("7", "3", "2003", "21", "5");
    click("Calcola");
    const double cm = text("MC").toDouble();
    const QColor red(255, 0, 0);
    const struct {
        const char* name;
        double fromMeridian;  // the spot's longitude less the central meridian, degrees
        bool brisel;
        bool drawn;
    } cases[] = {
        {"on the central meridian", 0, true, true},
        {"60 degrees towards the left limb", 60, true, true},
        {"70 degrees: too near the limb", 70, true, false},
        {"on the far side", 180, true, false},
        {"facing us with its tick off", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Imp.txt"),
                  QByteArray::number(cm + c.fromMeridian, 'f', 2) + ",12,30,45,0,64\r\n");
        tick("Brisel", c.brisel);
        setBoxes("7", "3", "2003", "21", "5");
        click("Calcola");
        // Where the ellipse's centre is, or would be: (133 + 121 cos theta, 175)
        // with theta = 90 + (spot longitude - central meridian).
        const double theta = (90 + c.fromMeridian) * 3.141592654 / 180;
        EXPECT_EQ(pixelAt(133 + 121 * std::cos(theta), 175) == red, c.drawn);
    }
}

TEST_F(OrvennaTest, ItalianLocaleKeepsTheSpotLongitudesFraction) {
    // "Longitudine" shows 105,6 and must read back 105.6: near the right
    // limb, theta from 23.62 to 24 degrees puts the spot at most 111 units
    // from the centre (drawn), while 105 would leave theta 0.6 lower and the
    // spot more than 111 units out (not drawn). The instant: the first
    // whole minute of 8 March 2003 (mean time, Delta T 64 s) in that range.
    QLocale::setDefault(QLocale(QLocale::Italian));
    writeStandardSettings();
    writeFile(QStringLiteral("Imp.txt"), "105.6,12,30,45,0,64\r\n");
    make().load();
    double theta = 0;
    int minute = 0;
    for (; minute < 3 * 1440; ++minute) {
        const eph::GiornoJ2000 jd = eph::GiornoGiulianoJ2000(8, 3, 2003, 0, minute, 0.0F, 64);
        const double cm = eph::centralMeridian(jd.d, eph::jupiterPlace(jd.d));
        theta = eph::spotGeometry(cm, 105.6).theta;
        if (theta > 23.62 && theta < 24) break;
    }
    ASSERT_LT(minute, 3 * 1440);
    setBoxes("8", "3", "2003", "0", "0");
    setText("Minuti", QString::number(minute));
    click("Calcola");
    EXPECT_EQ(text("Longitudine"), QStringLiteral("105,6"));
    const double xs = 121 * std::cos(theta * 3.141592654 / 180);
    EXPECT_EQ(pixelAt(133 + xs, 175), QColor(255, 0, 0));
}

TEST_F(OrvennaTest, ClickDrawsTheGridAndDoubleClickRecomputesWithoutIt) {
    started();
    setBoxes("7", "3", "2003", "21", "5");
    const QColor magenta(255, 0, 255);
    ui::DrawingSurface& picture = window_->picture();
    click("Calcola");
    EXPECT_NE(pixelAt(134, 40), magenta);
    // A click adds the central meridian over the picture.
    mouse(picture, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
    EXPECT_EQ(pixelAt(134, 40), magenta);
    EXPECT_EQ(pixelAt(134, 220), magenta);
    // A double click recomputes, which clears it.
    mouse(picture, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    EXPECT_NE(pixelAt(134, 40), magenta);
    // With "Griglia" ticked every computation draws it.
    tick("Griglia", true);
    click("Calcola");
    EXPECT_EQ(pixelAt(134, 40), magenta);
}

TEST_F(OrvennaTest, SkyTakesTheTwilightColourAroundTheDisk) {
    started();
    const QColor photographCorner = [&] {
        tick("Rivoluzione", false);
        click("Calcola");
        return pixelAt(1, 1);
    }();
    tick("Rivoluzione", true);
    // 21:05 in March at 45° N: night.
    setBoxes("7", "3", "2003", "21", "5");
    click("Calcola");
    EXPECT_EQ(pixelAt(1, 1), QColor(0, 0, 128));
    EXPECT_EQ(window_->satelliteWindow()->visibilita(), QStringLiteral("               Notte"));
    EXPECT_TRUE(window_->satelliteWindow()->isVisible());
    // At noon: day.
    setBoxes("7", "3", "2003", "12", "0");
    click("Calcola");
    EXPECT_EQ(pixelAt(1, 1), QColor(192, 192, 255));
    EXPECT_EQ(window_->satelliteWindow()->visibilita(), QStringLiteral("               Giorno"));
    // "Colore del cielo" off: no sky, an empty phase.
    tick("Cielo", false);
    click("Calcola");
    EXPECT_EQ(pixelAt(1, 1), photographCorner);
    EXPECT_EQ(window_->satelliteWindow()->visibilita(), QString());
    EXPECT_EQ(window_->satelliteWindow()->elevazione(), QString());
    // "Rivoluzione dei satelliti" off: the satellite window is hidden.
    tick("Cielo", true);
    tick("Rivoluzione", false);
    click("Calcola");
    EXPECT_FALSE(window_->satelliteWindow()->isVisible());
    EXPECT_EQ(pixelAt(1, 1), photographCorner);
}

TEST_F(OrvennaTest, IoAndItsShadowAreDrawnWhereTheTheoryPutsThem) {
    // 8 March 2003, 13:00 UT: Io in front of the disk, west of the centre,
    // its shadow near the middle of the disk.
    started();
    setBoxes("8", "3", "2003", "13", "0");
    click("TU");
    click("Calcola");
    const eph::JupiterForSatellites jup = eph::PosizioniJupiter(8, 3, 2003, 13, 0, -1.0F);
    const double deUsed = jup.De;
    const eph::SatelliteSet sat = eph::satellitesInDrawingUnits(jup, 126, deUsed);
    const eph::ShadowSet shadows = eph::shadowOffsets(jup, sat, deUsed);
    const QColor yellow(255, 255, 0), black(0, 0, 0);
    const double satX = 134 + sat.X[0], satY = 129 - sat.Y[0];
    const double shadowX = 134 + shadows.Xs[0], shadowY = 129 - shadows.Ys[0];
    EXPECT_EQ(pixelAt(satX, satY), yellow);
    EXPECT_EQ(pixelAt(shadowX, shadowY), black);
    // The De box shows De to two decimals.
    EXPECT_EQ(text("De"), QString::fromStdString(texts::deDisplayText(jup.De, '.')));

    // Io's tick off: neither disc; the caption turns (200,0,0) and stays so.
    click("IO");
    EXPECT_EQ(control<QCheckBox>("IO")->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    setBoxes("8", "3", "2003", "13", "0");
    click("Calcola");
    EXPECT_NE(pixelAt(satX, satY), yellow);
    EXPECT_NE(pixelAt(shadowX, shadowY), black);
    click("IO");
    EXPECT_EQ(control<QCheckBox>("IO")->palette().color(QPalette::WindowText), QColor(200, 0, 0));
}

TEST_F(OrvennaTest, EclipseNoteOfTheDiagramSetsTheStopFlag) {
    started();
    click("TU");
    window_->setEclisse(0);
    setBoxes("7", "3", "2003", "20", "5");
    click("Calcola");
    EXPECT_EQ(window_->eclisse(), 0);
    // 1 May 2003, 12:45 UT: Io in Jupiter's shadow, near mid-eclipse.
    setBoxes("1", "5", "2003", "12", "45");
    click("Calcola");
    EXPECT_EQ(window_->eclisse(), 1);
    EXPECT_TRUE(window_->satelliteWindow()->windowTitle().endsWith(
        QStringLiteral("        - Eclisse di Io -")));
    // The flag is never cleared here.
    setBoxes("7", "3", "2003", "20", "5");
    click("Calcola");
    EXPECT_EQ(window_->eclisse(), 1);
}

// ---------------------------------------------------------------------------
// Printing.

TEST_F(OrvennaTest, StampaTavrelPrintsAPageWithoutThePicturesBorder) {
    started();
    control<QAction>("mStampa")->trigger();
    EXPECT_FALSE(window_->picture().hasBorder());
    QFile pdf(printers_.file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(QFileInfo(printers_.file).size(), 1000);
    EXPECT_TRUE(sink_.texts().empty());
    // The border stays off until the next computation.
    click("TU");
    EXPECT_FALSE(window_->picture().hasBorder());
    click("Calcola");
    EXPECT_TRUE(window_->picture().hasBorder());
}

TEST_F(OrvennaTest, CancelledOrFailingPrinterPrintsNothing) {
    started();
    printers_.cancel = true;
    control<QAction>("mStampa")->trigger();
    EXPECT_EQ(printers_.asked, 1);
    EXPECT_FALSE(QFileInfo::exists(printers_.file));
    EXPECT_TRUE(sink_.texts().empty());
    // A printer that cannot start: its message is shown.
    printers_.cancel = false;
    printers_.file = dir_.filePath(QStringLiteral("no/such/folder/stampa.pdf"));
    control<QAction>("mSatelliti2")->trigger();
    ASSERT_EQ(sink_.texts().size(), 1U);
    EXPECT_TRUE(sink_.texts()[0].startsWith(QStringLiteral("Impossibile stampare")));
}

TEST_F(OrvennaTest, StampaSatellitiPrintsTheDiagramWithTheUnroundedDe) {
    started();
    setBoxes("7", "3", "2003", "21", "5");
    click("Calcola");
    const QString rounded = text("De");
    control<QAction>("mSatelliti2")->trigger();
    EXPECT_TRUE(QFileInfo(printers_.file).size() > 1000);
    ASSERT_NE(window_->satelliteWindow(), nullptr);
    EXPECT_TRUE(window_->satelliteWindow()->isVisible());
    // 15 significant digits, of which the shown two decimals are the rounding.
    EXPECT_GT(text("De").size(), rounded.size());
    EXPECT_NEAR(text("De").toDouble(), rounded.toDouble(), 0.005);
}

// ---------------------------------------------------------------------------
// Settings files that are missing, short or in the way.

TEST_F(OrvennaTest, MissingFileIsReportedOnceAndTheWindowGoesOn) {
    for (const char* missing : {"Imp.txt", "Colore.txt", "IOra.txt"}) {
        SCOPED_TRACE(missing);
        const QString name = QString::fromUtf8(missing);
        writeStandardSettings();
        ASSERT_TRUE(QFile::remove(dir_.filePath(name)));
        sink_.messages.clear();
        make().load();
        ASSERT_EQ(sink_.texts().size(), 1U);
        EXPECT_TRUE(sink_.texts()[0].contains(name));
        EXPECT_FALSE(text("MC").isEmpty());
        EXPECT_EQ(dateTime(), QStringLiteral("7/3/2003 21:5"));
        // Not again on the next computations.
        click("Calcola");
        click("Più");
        EXPECT_EQ(sink_.texts().size(), 1U);
        // The window creates no file of its own.
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath(name)));
    }
}

TEST_F(OrvennaTest, MissingImpReadsZeroAndAFaultThatComesBackIsReportedAgain) {
    writeStandardSettings();
    QFile::remove(dir_.filePath(QStringLiteral("Imp.txt")));
    make().load();
    EXPECT_EQ(text("Longitudine"), QStringLiteral("0"));
    ASSERT_EQ(sink_.texts().size(), 1U);
    writeFile(QStringLiteral("Imp.txt"), kImp);
    click("Calcola");
    EXPECT_EQ(text("Longitudine"), QStringLiteral("65"));
    EXPECT_EQ(sink_.texts().size(), 1U);
    QFile::remove(dir_.filePath(QStringLiteral("Imp.txt")));
    click("Calcola");
    EXPECT_EQ(sink_.texts().size(), 2U);
}

TEST_F(OrvennaTest, ShortFileReadsItsMissingItemsAsZeroAndIsToldOnce) {
    writeStandardSettings();
    writeFile(QStringLiteral("Imp.txt"), "65.5\r\n");
    writeFile(QStringLiteral("Colore.txt"), "0,0\r\n");  // blue missing: black
    make().load();
    // One message for each damaged file, not one for each reading of it.
    ASSERT_EQ(sink_.texts().size(), 2U);
    EXPECT_TRUE(sink_.texts()[0].contains(QStringLiteral("Imp.txt")));
    EXPECT_TRUE(sink_.texts()[1].contains(QStringLiteral("Colore.txt")));
    EXPECT_EQ(text("Longitudine"), QStringLiteral("65.5"));
    EXPECT_FALSE(text("Sorgere").isEmpty());
}

TEST_F(OrvennaTest, FolderInPlaceOfAFileGivesOneMessagePerFault) {
    writeStandardSettings();
    QFile::remove(dir_.filePath(QStringLiteral("Colore.txt")));
    QFile::remove(dir_.filePath(QStringLiteral("IOra.txt")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Colore.txt")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("IOra.txt")));
    make().load();
    // Reading "IOra.txt" and "Colore.txt" failed: one message each.
    ASSERT_EQ(sink_.texts().size(), 2U);
    click("Calcola");
    EXPECT_EQ(sink_.texts().size(), 2U);
    // Choosing summer time cannot store it: one more message, once; the
    // choice still takes effect.
    click("OE");
    click("OE");
    ASSERT_EQ(sink_.texts().size(), 3U);
    EXPECT_TRUE(sink_.texts()[2].contains(QStringLiteral("IOra.txt")));
    EXPECT_EQ(window_->fuso(), 1.0F);
}

// ---------------------------------------------------------------------------
// Other windows and the end of the program.

TEST_F(OrvennaTest, SatelliteWindowIsCreatedAgainAfterTheUserClosesIt) {
    started();
    QPointer<satellites::frmSatelliti> first = window_->satelliteWindow();
    ASSERT_NE(first, nullptr);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(window_->satelliteWindow(), nullptr);
    control<QAction>("mSatelliti")->trigger();
    ASSERT_NE(window_->satelliteWindow(), nullptr);
    EXPECT_TRUE(window_->satelliteWindow()->isVisible());
    EXPECT_FALSE(text("De").isEmpty());
}

TEST_F(OrvennaTest, EventiOpensOnceForTheDateInTheBoxes) {
    started();
    // A day beyond the month's length is carried as every computation does.
    setBoxes("31", "4", "2016", "21", "5");
    const auto before = QApplication::topLevelWidgets().size();
    control<QAction>("mEventi")->trigger();
    auto* eventi = QApplication::activeModalWidget() == nullptr
                       ? window_->findChild<frmEventi*>(QStringLiteral("frmEventi"))
                       : nullptr;
    ASSERT_NE(eventi, nullptr);
    EXPECT_EQ(eventi->windowTitle(), QStringLiteral("Eventi della notte"));
    EXPECT_EQ(eventi->dateText(), QStringLiteral("1/5/2016"));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before + 1);
    control<QAction>("mEventi")->trigger();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before + 1);
}

TEST_F(OrvennaTest, AnEventChosenInTheEventsWindowIsDrawnAtItsMinute) {
    // A double click on a row of the night's events, or Enter on it, sets
    // the boxes to the event's minute in the reference and computes; a
    // night's heading sets nothing.
    started();
    setBoxes("7", "1", "2016", "21", "5");
    click("Calcola");
    control<QAction>("mEventi")->trigger();
    auto* eventi = window_->findChild<frmEventi*>(QStringLiteral("frmEventi"));
    ASSERT_NE(eventi, nullptr);
    auto* table = eventi->findChild<QTableView*>(QStringLiteral("Eventi"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(eventi));
    const auto rowOf = [table](const char* evento) {
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            if (table->model()->index(r, 2).data().toString() == QString::fromUtf8(evento)) {
                return r;
            }
        }
        return -1;
    };
    // A double click as the window system gives it: press, release, double
    // click, release.
    const auto doubleClick = [table](int row) {
        const QPointF at = table->visualRect(table->model()->index(row, 1)).center();
        const QPointF global = table->viewport()->mapToGlobal(at);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, global, Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &event);
        }
    };
    /// The main window's MC at the boxes' instant, computed afresh.
    const auto meridianNow = [this] {
        QString mc = text("MC");
        click("Calcola");
        EXPECT_EQ(text("MC"), mc);
        return mc;
    };
    const QString before = text("MC");

    const int ingress = rowOf("Io: inizio transito");  // 21:32 UT, mean time 22:32
    ASSERT_GE(ingress, 0);
    doubleClick(ingress);
    EXPECT_EQ(dateTime(), QStringLiteral("7/1/2016 22:32"));
    EXPECT_NE(meridianNow(), before);

    const int egress = rowOf("Ombra di Io: fine transito");  // 22:40 UT
    ASSERT_GE(egress, 0);
    table->setCurrentIndex(table->model()->index(egress, 0));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(dateTime(), QStringLiteral("7/1/2016 23:40"));

    // The main window switched to Universal Time since the table was made:
    // the same instant on its clock now.
    click("TU");
    doubleClick(ingress);
    EXPECT_EQ(dateTime(), QStringLiteral("7/1/2016 21:32"));
    meridianNow();

    // A span's heading is not an event.
    eventi->findChild<QSpinBox*>(QStringLiteral("Notti"))->setValue(2);
    ASSERT_FALSE(eventi->computing());
    ASSERT_TRUE(
        table->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Notte del ")));
    setBoxes("1", "1", "2016", "12", "0");
    doubleClick(0);
    EXPECT_EQ(dateTime(), QStringLiteral("1/1/2016 12:0"));
}

TEST_F(OrvennaTest, InformazioniIsAskedForAndDialogsOpenOnce) {
    started();
    int about = 0;
    QObject::connect(window_.get(), &Orvenna::informazioniRequested, [&about] { ++about; });
    control<QAction>("mInformazioni")->trigger();
    EXPECT_EQ(about, 1);

    for (const char* item : {"mCoordinate", "mColori"}) {
        SCOPED_TRACE(item);
        const auto before = QApplication::topLevelWidgets().size();
        control<QAction>(item)->trigger();
        QWidget* dialog = QApplication::activeModalWidget();
        EXPECT_EQ(dialog, nullptr);  // modeless
        EXPECT_EQ(QApplication::topLevelWidgets().size(), before + 1);
        control<QAction>(item)->trigger();
        EXPECT_EQ(QApplication::topLevelWidgets().size(), before + 1);
    }
}

TEST_F(OrvennaTest, ChiudiEndsTheProgramWithItsWindows) {
    for (const char* how : {"Chiudi", "title bar"}) {
        SCOPED_TRACE(how);
        started();
        window_->show();
        satellites::frmSatelliti* shown = window_->satelliteWindow();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible());
        const QPointer<satellites::frmSatelliti> satellites = shown;
        bool timedOut = false;
        QTimer::singleShot(0, window_.get(), [&] {
            if (std::string(how) == "Chiudi") {
                click("Chiudi");
            } else {
                window_->close();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(timedOut);
        EXPECT_FALSE(window_->isVisible());
        const satellites::frmSatelliti* after = satellites.data();
        EXPECT_TRUE(after == nullptr || !after->isVisible());
    }
}

}  // namespace
}  // namespace tavrel::planet
