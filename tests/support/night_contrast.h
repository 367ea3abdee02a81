#pragma once
// The measure of night vision's contrast in a grabbed window, as WCAG 2
// counts it: the relative luminance of a pixel from its sRGB components
// (0.2126 R + 0.7152 G + 0.0722 B, each linearised), the ratio of two
// luminances (L1 + 0.05) / (L2 + 0.05); pure red on black is 5.25:1.
//
// Where the texts are: every visible label, button, check box, option
// button, box and combo box that shows a text, every row of a table in
// view, the page of a text view and any control with an accessible name
// (a caption it paints itself), each as its rectangle in the window. Its ground is the most common
// colour in that rectangle, its text the colour there of the greatest
// contrast with the ground (the core of the glyphs, not their smoothed
// edges).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrel::test {

/// The least text-to-ground luminance ratio night vision gives.
inline constexpr double kNightContrastRatio = 3.0;

/// How far below its colour a text's brightest pixel may stay: the glyphs
/// of a small font are smoothed and their cores rarely reach the text's
/// full colour (white text at night measures 253 of 255 in red). A pixel
/// brighter than the brightest text by more than this is a fault.
inline constexpr double kGlyphLuminanceTolerance = 0.025;

/// WCAG 2 relative luminance of an sRGB pixel, 0 (black) to 1 (white).
inline double relativeLuminance(QRgb pixel) {
    const auto linear = [](int component) {
        const double c = component / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

/// WCAG 2 contrast ratio of two pixels, 1 to 21, whichever is lighter.
inline double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// A place in a window where a text stands.
struct TextArea {
    std::string name;  ///< the control's objectName (class name when it has none), a row's number
    QRect rect;        ///< in the window's logical pixels
};

/// A text area's two colours as measured.
struct AreaColours {
    QRgb ground = 0;
    QRgb text = 0;
};

/// The ground (most common colour) and the text (greatest contrast with
/// the ground) of `area` in `image`.
inline AreaColours coloursOf(const QImage& image, const QRect& area) {
    const double ratio = image.devicePixelRatio();
    const QRect device(static_cast<int>(area.x() * ratio), static_cast<int>(area.y() * ratio),
                       static_cast<int>(area.width() * ratio),
                       static_cast<int>(area.height() * ratio));
    const QRect inside = device & image.rect();
    std::unordered_map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000U];
    }
    AreaColours colours;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most || (count == most && colour < colours.ground)) {
            most = count;
            colours.ground = colour;
        }
    }
    colours.text = colours.ground;
    for (const auto& [colour, count] : counts) {
        if (contrastRatio(colour, colours.ground) > contrastRatio(colours.text, colours.ground)) {
            colours.text = colour;
        }
    }
    return colours;
}

/// Whether `control` shows a text of its own now: a label's, a button's, a
/// box's, or a caption it paints itself (its accessible name).
inline bool showsText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return !label->text().trimmed().isEmpty();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return !button->text().trimmed().isEmpty();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        return !box->text().trimmed().isEmpty();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        return !combo->currentText().trimmed().isEmpty();
    }
    return !control.accessibleName().trimmed().isEmpty();
}

/// A control's name for a message: its objectName, else its class.
inline std::string controlName(const QWidget& control) {
    const QString name = control.objectName();
    return (name.isEmpty() ? QString::fromLatin1(control.metaObject()->className()) : name)
        .toStdString();
}

/// `local`, a rectangle of `control`, as an area of `window` (what of it
/// lies inside the window), added to `areas`.
inline void addArea(std::vector<TextArea>& areas, const QWidget& window, const QWidget& control,
                    const QRect& local, std::string name) {
    const QRect rect = QRect(control.mapTo(&window, local.topLeft()), local.size()) & window.rect();
    if (!rect.isEmpty()) areas.push_back({std::move(name), rect});
}

/// Each row of an item view, across its columns, as an area of `window`.
inline void addRows(std::vector<TextArea>& areas, const QWidget& window,
                    const QAbstractItemView& view) {
    const QWidget& port = *view.viewport();
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        QRect line;
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            line |= view.visualRect(view.model()->index(row, column));
        }
        line &= port.rect();
        if (!line.isEmpty()) {
            addArea(areas, window, port, line, controlName(view) + " row " + std::to_string(row));
        }
    }
}

/// Every place in `window` where a text is shown now.
inline std::vector<TextArea> textAreas(const QWidget& window) {
    std::vector<TextArea> areas;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // A window's own controls: not those of a dialog it owns.
        if (control->window() != &window || !control->isVisibleTo(&window)) continue;
        if (showsText(*control)) {
            addArea(areas, window, *control, control->rect(), controlName(*control));
        }
        if (const auto* page = qobject_cast<const QTextEdit*>(control)) {
            if (!page->toPlainText().trimmed().isEmpty()) {
                addArea(areas, window, *page->viewport(), page->viewport()->rect(),
                        controlName(*control));
            }
        }
        const auto* view = qobject_cast<const QAbstractItemView*>(control);
        if (view != nullptr && view->model() != nullptr) addRows(areas, window, *view);
    }
    return areas;
}

/// What is wrong with `image`, the grab of `window` at night: a pixel with
/// green or blue, a text under 3:1 on its ground or darker than it, a
/// pixel anywhere brighter than the brightest text, a window's ground (its
/// most common colour) under 3:1 below that text. Empty when it is
/// legible in the dark. `brightestText`, when given, receives the brightest
/// text colour found.
inline std::vector<std::string> nightContrastFaults(const QWidget& window, const QImage& image,
                                                    QRgb* brightestText = nullptr) {
    std::vector<std::string> faults;
    const auto hex = [](QRgb c) { return QString::number(c & 0xffffffU, 16).toStdString(); };
    QRgb brightestPixel = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) != 0 || qBlue(p) != 0) {
                faults.push_back("green or blue at " + std::to_string(x) + "," + std::to_string(y));
                return faults;
            }
            brightestPixel = std::max(brightestPixel, p | 0xff000000U);
        }
    }
    const std::vector<TextArea> areas = textAreas(window);
    if (areas.empty()) faults.push_back("no text found");
    QRgb brightest = 0;
    for (const TextArea& area : areas) {
        const AreaColours c = coloursOf(image, area.rect);
        brightest = std::max(brightest, c.text | 0xff000000U);
        const double ratio = contrastRatio(c.text, c.ground);
        if (ratio < kNightContrastRatio ||
            relativeLuminance(c.text) < relativeLuminance(c.ground)) {
            faults.push_back(area.name + ": text " + hex(c.text) + " on " + hex(c.ground) +
                             ", ratio " + std::to_string(ratio));
        }
    }
    if (relativeLuminance(brightestPixel) >
        relativeLuminance(brightest) * (1.0 + kGlyphLuminanceTolerance)) {
        faults.push_back("a pixel " + hex(brightestPixel) + " brighter than the brightest text " +
                         hex(brightest));
    }
    // The window's own ground, its most common colour, as dark under the
    // brightest text as a text's ground must be: no light face at night.
    const QRgb ground = coloursOf(image, window.rect()).ground;
    if (relativeLuminance(ground) > relativeLuminance(brightest) ||
        contrastRatio(ground, brightest) < kNightContrastRatio) {
        faults.push_back("the window's ground " + hex(ground) + " under the brightest text " +
                         hex(brightest));
    }
    if (brightestText != nullptr) *brightestText = brightest;
    return faults;
}

}  // namespace tavrel::test
