#pragma once
// The controls of the main window `Orvenna` as one table: for each, its
// name, kind, caption, place and size in twips, caption colour, tooltip and
// initial state. The window builds its controls from it, in its order (the
// order of the keyboard focus), and the layout tests read it.

#include <optional>
#include <span>

class QWidget;

namespace tavrel::planet {

/// The main window's client area below the menu bar, twips.
inline constexpr int kClientWidthTwips = 9510;
inline constexpr int kClientHeightTwips = 6540;

/// A control's kind, and the toolkit class it is built as.
enum class ControlKind {
    ComboBox,              ///< QComboBox, editable (free text), its list never growing
    Label,                 ///< QLabel, top left, words wrapped, no margin
    CentredLabel,          ///< the same, centred across
    OptionButton,          ///< QRadioButton
    WrappingOptionButton,  ///< QRadioButton whose caption wraps onto the lines its height gives
    Button,                ///< QPushButton, never a default button
    TextBox,               ///< QLineEdit
    CheckBox,              ///< QCheckBox
    Picture,               ///< ui::DrawingSurface (its drawing state is the window's)
    ScrollBar,             ///< QScrollBar, vertical (its range is set at load)
};

/// A place and size in twips: left, top, width, height.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

/// A caption colour: red, green, blue.
struct CaptionColour {
    int r = 0, g = 0, b = 0;
};

/// A combo box's list: the numbers first, first + step, ... up to last, as
/// texts; empty when last < first.
struct NumberList {
    int first = 0, last = -1, step = 1;
};

/// The context of the table's captions and tooltips in the catalogue.
inline constexpr const char kLayoutContext[] = "Orvenna";

/// One control of the main window: a row of its layout table. The caption
/// and the tooltip are Italian source texts of kLayoutContext, shown in the
/// program's language.
struct ControlRow {
    const char* name;  ///< its objectName, UTF-8
    ControlKind kind;
    const char* caption;  ///< its caption, or a box's initial text, UTF-8
    TwipsRect place;
    std::optional<CaptionColour> colour;  ///< none: the style's
    const char* tooltip;                  ///< "" for none
    bool on;                              ///< a check box ticked, an option selected
    NumberList list;                      ///< a combo box's list
};

/// Every control of the main window, in the order the window creates them.
std::span<const ControlRow> orvennaControls();

/// Creates every control of orvennaControls() on `parent` (their
/// container), in their order, each named, captioned, placed, coloured, with
/// its tooltip and initial state.
void buildControls(QWidget* parent);

}  // namespace tavrel::planet
