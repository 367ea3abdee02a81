#pragma once
// The table of the night's events window as a Qt item model: one row for
// each line the window shows (events_model.h's EventsLine), six columns,
// each cell with its text, its font (bold where observable), its colours
// (the observable rows' green, the combinations' yellow, the headings'
// grey) and its alignment. A night's heading has its text in the first
// column; the view spans it across the line.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QVariant>
#include <vector>

#include "night_events/events_model.h"
#include "night_events/events_page.h"

namespace tavrel::planet {

/// The colours that mark the table's lines: by day the designed ones
/// (events_page.h); at night those night vision gives for each mark.
struct EventsMarks {
    QColor heading = kHeadingBackground;     ///< a night's heading, ground
    QColor strong = kObservableText;         ///< an observable row, text
    QColor marked = kCombinationBackground;  ///< a combination's row, ground
};

class EventsTable : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit EventsTable(QObject* parent = nullptr);

    /// The lines to show and the view's font: their texts in `font`, the
    /// observable rows and the headings in its bold face, marked in `marks`.
    void setLines(std::vector<EventsLine> lines, const QFont& font,
                  const EventsMarks& marks = EventsMarks{});
    /// The lines shown, in their order.
    const std::vector<EventsLine>& lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// The columns' headers (eventsColumnHeader); the rows have none.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    QVariant headingData(const QModelIndex& index, int role, const EventsLine& line) const;

    std::vector<EventsLine> lines_;
    QFont normal_, bold_;
    EventsMarks marks_;
};

}  // namespace tavrel::planet
