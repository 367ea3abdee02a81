#include "night_events/events_table.h"

#include <QBrush>

namespace tavrel::planet {

EventsTable::EventsTable(QObject* parent) : QAbstractTableModel(parent) {}

void EventsTable::setLines(std::vector<EventsLine> lines, const QFont& font,
                           const EventsMarks& marks) {
    beginResetModel();
    lines_ = std::move(lines);
    marks_ = marks;
    normal_ = font;
    bold_ = font;
    bold_.setBold(true);
    endResetModel();
}

int EventsTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int EventsTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kEventsColumns;
}

QVariant EventsTable::headingData(const QModelIndex& index, int role,
                                  const EventsLine& line) const {
    // The heading's text lies in its first cell; the others are under the
    // span.
    if (index.column() != 0) return {};
    switch (role) {
        case Qt::DisplayRole:
            return line.cells[0];
        case Qt::FontRole:
            return bold_;
        case Qt::BackgroundRole:
            return QBrush(marks_.heading);
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant EventsTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kEventsColumns) {
        return {};
    }
    const EventsLine& line = lines_[static_cast<std::size_t>(index.row())];
    if (line.heading) return headingData(index, role, line);
    switch (role) {
        case Qt::DisplayRole:
            return line.cells[static_cast<std::size_t>(index.column())];
        case Qt::FontRole:
            return line.observable ? bold_ : normal_;
        case Qt::ForegroundRole:
            return line.observable ? QVariant(QBrush(marks_.strong)) : QVariant();
        case Qt::BackgroundRole:
            return line.combination ? QVariant(QBrush(marks_.marked)) : QVariant();
        case Qt::TextAlignmentRole:
            return static_cast<int>(eventsCellAlignment(index.column()));
        default:
            return {};
    }
}

QVariant EventsTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const QString header = eventsColumnHeader(section);
    return header.isEmpty() ? QVariant() : QVariant(header);
}

Qt::ItemFlags EventsTable::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace tavrel::planet
