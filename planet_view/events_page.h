#pragma once
// The printout of the night's events (events_model.h) as an image: the
// title, the night's hours and the observer, the whole table with its marks,
// the legend and the counts, drawn four times finer than the screen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <Qt>
#include <array>

#include "planet_view/events_model.h"

namespace tavrel::planet {

/// The marks, on the screen and on paper: observable rows in bold dark
/// green, combinations on light yellow with their note.
inline const QColor kObservableText{0, 128, 0};
inline const QColor kCombinationBackground{255, 255, 160};

/// A column's alignment: the time and the altitude to the right, the rest to
/// the left, each centred in its row's height.
inline Qt::Alignment eventsCellAlignment(int column) {
    const bool right = column == kOra || column == kAltezza;
    return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

/// How the window draws its table, which the page follows: its font, its
/// columns' widths and its rows' height, pixels on the screen.
struct EventsPageStyle {
    QFont font;
    std::array<int, kEventsColumns> columnWidths{};
    int rowHeight = 0;
};

/// The page "Stampa" prints for `model`: one page holding the whole night,
/// its columns in the window's proportions and wide enough for every text
/// in the printer's fonts.
QImage eventsPage(const EventsModel& model, const EventsPageStyle& style);

}  // namespace tavrel::planet
