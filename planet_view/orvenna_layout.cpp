#include "planet_view/orvenna_layout.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <string_view>

#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_style.h"
#include "texts/local_time_texts.h"
#include "texts/orvenna_texts.h"

namespace tavrel::planet {

namespace {

using enum ControlKind;

constexpr std::optional<CaptionColour> kStyleColour = std::nullopt;
constexpr CaptionColour kBlue{0, 0, 255}, kRed{255, 0, 0}, kMagenta{192, 0, 192}, kGreen{0, 128, 0},
    kPurple{128, 0, 128}, kDarkRed{128, 0, 0}, kTickRed{192, 0, 0}, kOlive{64, 64, 0},
    kBrown{128, 64, 0}, kTeal{0, 128, 128};
constexpr NumberList kNoList{};

constexpr TwipsRect twips(int left, int top, int width, int height) {
    return {left, top, width, height};
}
constexpr NumberList numbers(int first, int last, int step) {
    return {first, last, step};
}

/// The Italian of a caption or tooltip of the window's own context: the
/// table keeps the source words, and buildControl shows them through the
/// catalogue under kLayoutContext. A text of another context does not
/// compile here.
consteval const char* src(texts::Text text) {
    if (std::string_view(text.context) != kLayoutContext) {
        throw "a layout text of another context than the window's";
    }
    return text.source;
}

// Places as the window's design gives them, except four labels made larger
// so that their captions show whole in the window's font: "Longitudine della
// Orvenna(II)" needs two lines of 83 pixels, so `Label1` starts 120 twips
// left of its design place (level with "Tramonta") and is as wide as the room
// up to the next label allows; "Culmina (hh:mm)" and "Tramonta (hh:mm)" are
// wider than their design widths, so `Label12` and `Label13` reach to the
// left edge of their boxes; two lines take 26 pixels, so `Label8` is 390
// twips tall, one pixel more than the design's 375.
constexpr ControlRow kControls[] = {
    // name, kind, caption or initial text, place, colour, tooltip, ticked or
    // selected, list
    {"Giorno", ComboBox, "", twips(600, 480, 975, 315), kStyleColour, "", false, numbers(1, 31, 1)},
    {"Mese", ComboBox, "", twips(2400, 480, 975, 315), kStyleColour, "", false, numbers(1, 12, 1)},
    {"Anno", ComboBox, "1999", twips(4200, 480, 975, 315), kStyleColour, "", false,
     numbers(1998, 2010, 1)},
    {"Ore", ComboBox, "0", twips(6000, 480, 975, 315), kStyleColour, "", false, numbers(0, 23, 1)},
    {"Minuti", ComboBox, "0", twips(7800, 480, 975, 315), kStyleColour, "", false,
     numbers(0, 55, 5)},
    {"Label2", Label, src(texts::kGiornoLabelCaption), twips(840, 120, 975, 255), kBlue, "", false,
     kNoList},
    {"Label3", Label, src(texts::kMeseLabelCaption), twips(2640, 120, 1215, 255), kBlue, "", false,
     kNoList},
    {"Label4", Label, src(texts::kAnnoLabelCaption), twips(4440, 120, 615, 255), kBlue, "", false,
     kNoList},
    {"Label5", Label, src(texts::kOreLabelCaption), twips(6240, 120, 495, 255), kRed, "", false,
     kNoList},
    {"Label6", Label, src(texts::kMinutiLabelCaption), twips(7800, 120, 615, 255), kRed, "", false,
     kNoList},
    {"OE", OptionButton, src(texts::kOECaption), twips(7800, 1320, 1215, 495), kMagenta,
     src(texts::kOETip), false, kNoList},
    {"TM", OptionButton, src(texts::kTMCaption), twips(7800, 1920, 1455, 375), kMagenta,
     src(texts::kTMTip), true, kNoList},
    {"TU", WrappingOptionButton, src(texts::kTUCaption), twips(7800, 2400, 1215, 495), kMagenta, "",
     false, kNoList},
    {"Più", Button, "+1", twips(6720, 1920, 615, 375), kStyleColour, src(texts::kPiuTip), false,
     kNoList},
    {"Meno", Button, "-1", twips(6720, 2520, 615, 375), kStyleColour, src(texts::kMenoTip), false,
     kNoList},
    {"Più10", Button, "+10", twips(6720, 3840, 615, 375), kStyleColour, src(texts::kPiu10Tip),
     false, kNoList},
    {"Meno10", Button, "-10", twips(6720, 4440, 615, 375), kStyleColour, src(texts::kMeno10Tip),
     false, kNoList},
    {"Label1", Label, src(texts::kSpotLongitudeLabelCaption), twips(360, 1080, 1305, 495), kGreen,
     "", false, kNoList},
    {"Longitudine", TextBox, "", twips(600, 1560, 615, 375), kStyleColour,
     src(texts::kLongitudineTip), false, kNoList},
    {"Label11", Label, src(texts::kCentralMeridianLabelCaption), twips(1680, 1080, 855, 495),
     kGreen, "", false, kNoList},
    {"MC", TextBox, "", twips(1800, 1560, 615, 375), kStyleColour, src(texts::kMCTip), false,
     kNoList},
    {"Label9", Label, src(texts::kDiameterAndDeLabelCaption), twips(480, 2040, 2175, 255), kMagenta,
     "", false, kNoList},
    {"DiametroA", TextBox, "", twips(600, 2280, 615, 375), kStyleColour, src(texts::kDiametroATip),
     false, kNoList},
    {"De", TextBox, "", twips(1800, 2280, 615, 375), kStyleColour, src(texts::kDeTip), false,
     kNoList},
    {"Label10", Label, src(texts::kRisingLabelCaption), twips(600, 3000, 1215, 255), kPurple, "",
     false, kNoList},
    {"Label12", Label, src(texts::kCulminationLabelCaption), twips(480, 3480, 1320, 255), kPurple,
     "", false, kNoList},
    {"Label13", Label, src(texts::kSettingLabelCaption), twips(360, 3960, 1440, 255), kPurple, "",
     false, kNoList},
    {"Sorgere", TextBox, "", twips(1800, 2880, 615, 375), kStyleColour, "", false, kNoList},
    {"Culmine", TextBox, "", twips(1800, 3360, 615, 375), kStyleColour, "", false, kNoList},
    {"Tramonto", TextBox, "", twips(1800, 3840, 615, 375), kStyleColour, "", false, kNoList},
    {"Label7", Label, src(texts::kNorthPoleLabelCaption), twips(4440, 1440, 735, 255), kDarkRed, "",
     false, kNoList},
    {"Tavrel", Picture, "", twips(3120, 1800, 3375, 3135), kStyleColour, "", false, kNoList},
    {"Brisel", CheckBox, src(texts::kSpotTickCaption), twips(840, 4440, 1575, 255), kRed, "", true,
     kNoList},
    {"Rivoluzione", CheckBox, src(texts::kRivoluzioneCaption), twips(840, 4800, 2055, 255), kOlive,
     "", true, kNoList},
    {"Griglia", CheckBox, src(texts::kGrigliaCaption), twips(840, 5160, 1935, 255), kBrown, "",
     false, kNoList},
    {"IO", CheckBox, src(texts::kIOCaption), twips(4560, 5160, 1215, 255), kTickRed,
     src(texts::kIOTip), true, kNoList},
    {"Europa", CheckBox, src(texts::kEuropaCaption), twips(4560, 5400, 1215, 495), kTickRed, "",
     true, kNoList},
    {"Ganimede", CheckBox, src(texts::kGanimedeCaption), twips(4560, 5760, 1215, 375), kTickRed, "",
     true, kNoList},
    {"Callisto", CheckBox, src(texts::kCallistoCaption), twips(4560, 6120, 1215, 375), kTickRed, "",
     true, kNoList},
    {"Cielo", CheckBox, src(texts::kCieloCaption), twips(6840, 3240, 1575, 255), kTeal, "", true,
     kNoList},
    {"Velocità", ScrollBar, "", twips(7800, 3840, 255, 975), kStyleColour, "", false, kNoList},
    {"Label8", CentredLabel, src(texts::kSpeedLabelCaption), twips(8280, 3960, 855, 390), kBrown,
     src(texts::kSpeedLabelTip), false, kNoList},
    {"Massimo", TextBox, "", twips(8400, 4440, 495, 285), kStyleColour, "", false, kNoList},
    {"Calcola", Button, src(texts::kCalcolaCaption), twips(720, 5640, 1095, 495), kStyleColour,
     src(texts::kCalcolaTip), false, kNoList},
    {"Rotazione", Button, src(texts::kRotazioneCaption), twips(2520, 5640, 1095, 495), kStyleColour,
     src(texts::kRotazioneTip), false, kNoList},
    {"TReale", Button, src(texts::kTRealeCaption), twips(6120, 5640, 1095, 495), kStyleColour,
     src(texts::kTRealeTip), false, kNoList},
    {"Chiudi", Button, src(texts::kChiudiCaption), twips(7800, 5640, 1095, 495), kStyleColour, "",
     false, kNoList},
    // Two controls in the free room under the buttons, placed so that no
    // designed control moves: the tick that follows the clock under "Tempo
    // reale", and the line that tells why the animation stopped (empty
    // until a run ends) under "Calcola" and "Animazione".
    {"Segui", CheckBox, src(texts::kSeguiCaption), twips(6120, 6180, 1935, 255), kStyleColour,
     src(texts::kSeguiTip), false, kNoList},
    {"Fermata", Label, "", twips(360, 6180, 4155, 255), kDarkRed, "", false, kNoList},
    // The fourth time reference, the observer's own clock, in the free room
    // under "Tempo Universale" and above "Colore del cielo" (the window
    // shows its caption and tooltip in the program's language).
    {"OL", OptionButton, texts::kOLCaption.source, twips(7800, 2910, 1455, 315), kMagenta,
     texts::kOLTip.source, false, kNoList},
};

/// An option button whose caption wraps onto the lines its height gives, as
/// a caption too long for one line does in the window's fixed layout.
class WrappingRadioButton final : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, option);
        option.text = caption;
        const QRect textRect =
            style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             palette(), isEnabled(), caption, QPalette::WindowText);
    }
};

/// An editable box whose pop-up list and completer are made when first
/// wanted. An editable QComboBox made by setEditable() builds its pop-up at
/// once; the editor given straight to setLineEdit() leaves it to the first
/// showPopup(), which then sets the scroll bar as setEditable() would have.
/// setLineEdit() also gives the box the toolkit's default completer unless
/// the editor has one already: the editor holds `standIn` (one for all the
/// boxes, never used to complete) while it is set, and the default
/// completer is made the first time the box takes the focus, a key or an
/// input method's text, before the box handles it: the completion the user
/// sees as they type is the default one. The list's items and the editor
/// are there from the start.
class LazyPopupComboBox final : public QComboBox {
  public:
    LazyPopupComboBox(QWidget* parent, QCompleter& standIn) : QComboBox(parent) {
        auto* editor = new QLineEdit(this);
        editor->setCompleter(&standIn);
        setLineEdit(editor);
        editor->setCompleter(nullptr);
    }

    void showPopup() override {
        if (!popupMade_) {
            popupMade_ = true;
            QStyleOptionComboBox option;
            initStyleOption(&option);
            if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this) != 0) {
                view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            }
        }
        QComboBox::showPopup();
    }

  protected:
    void focusInEvent(QFocusEvent* event) override {
        makeCompleter();
        QComboBox::focusInEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        makeCompleter();
        QComboBox::keyPressEvent(event);
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        makeCompleter();
        QComboBox::inputMethodEvent(event);
    }

  private:
    /// The completer setLineEdit() gives an editor that has none.
    void makeCompleter() {
        if (completerMade_) return;
        completerMade_ = true;
        auto* completer = new QCompleter(model(), lineEdit());
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCompletionColumn(modelColumn());
        setCompleter(completer);
    }

    bool popupMade_ = false;
    bool completerMade_ = false;
};

/// A caption, tooltip or initial text of the table in the program's
/// language; a text with no words (a box's "1999", a button's "+10") as it
/// is.
QString shownText(const char* source) {
    return runtime_surface::shown(texts::Text{kLayoutContext, source});
}

QStringList numbers(const NumberList& list) {
    QStringList texts;
    for (int i = list.first; i <= list.last; i += list.step) texts << QString::number(i);
    return texts;
}

/// The widget of a kind, on `parent`, with its caption or initial text.
QWidget* created(const ControlRow& row, QWidget* parent, QCompleter& standIn) {
    const QString caption = shownText(row.caption);
    switch (row.kind) {
        case ComboBox: {
            auto* box = new LazyPopupComboBox(parent, standIn);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->addItems(numbers(row.list));
            box->setEditText(caption);
            return box;
        }
        case Label:
        case CentredLabel: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment((row.kind == CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft) |
                                Qt::AlignTop);
            label->setWordWrap(true);
            label->setMargin(0);
            return label;
        }
        case OptionButton:
        case WrappingOptionButton: {
            QRadioButton* button = row.kind == WrappingOptionButton
                                       ? new WrappingRadioButton(caption, parent)
                                       : new QRadioButton(caption, parent);
            button->setChecked(row.on);
            return button;
        }
        case Button: {
            auto* button = new QPushButton(caption, parent);
            button->setAutoDefault(false);
            return button;
        }
        case TextBox:
            return new QLineEdit(caption, parent);
        case CheckBox: {
            auto* box = new QCheckBox(caption, parent);
            box->setChecked(row.on);
            return box;
        }
        case Picture:
            return new ui::DrawingSurface(parent);
        case ScrollBar:
            return new QScrollBar(Qt::Vertical, parent);
    }
    return new QWidget(parent);
}

/// The control of `row` on `parent` (its container), named, captioned,
/// placed, coloured, with its tooltip and initial state.
void buildControl(const ControlRow& row, QWidget* parent, QCompleter& standIn) {
    QWidget* control = created(row, parent, standIn);
    control->setObjectName(QString::fromUtf8(row.name));
    ui::placeTwips(control, row.place.left, row.place.top, row.place.width, row.place.height);
    if (row.colour) {
        ui::setCaptionColour(*control, QColor(row.colour->r, row.colour->g, row.colour->b));
    }
    if (*row.tooltip != '\0') control->setToolTip(shownText(row.tooltip));
}

}  // namespace

std::span<const ControlRow> orvennaControls() {
    return kControls;
}

void buildControls(QWidget* parent) {
    QCompleter standIn;
    for (const ControlRow& row : kControls) buildControl(row, parent, standIn);
}

}  // namespace tavrel::planet
