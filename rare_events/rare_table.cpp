/*
 * Turns sights into table lines of ready text and serves them to Qt views through RareTable.
 * rareLines builds the cells on a given clock, setLines hands the lines to the model, and data
 * then only reads them back. The cells are fixed once built, so another clock, language or filter
 * needs a new rareLines and setLines, while the headers are looked up at each request.
 */
#include "rare_events/rare_table.h"

#include <QBrush>
#include <string>

#include "night_events/events_page.h"
#include "runtime_surface/shown_text.h"
#include "texts/event_texts.h"
#include "texts/mutual_event_texts.h"
#include "texts/rare_events_texts.h"
#include "texts/rare_sight_texts.h"

namespace tavrel::rare {

namespace {

constexpr double kMinutesPerDay = 1440;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

const texts::Catalogue& words() {
    return runtime_surface::shownLanguage();
}

}  // namespace

QString instantText(double jdUT, const instant::ClockReference& reference) {
    const texts::EventClockTexts clock = texts::eventClockTexts(clockOf(jdUT, reference));
    return qs(clock.data + " " + clock.ora);
}

QString sightText(const RareSight& sight) {
    // The kind tells which member holds the sight's data: mutual for a mutual event, other for the
    // rest.
    if (sight.kind != RareKind::Mutual)
        return qs(texts::rareSightText(sight.other.kind, sight.other.satellites, words()));
    const eph::MutualEvent& e = sight.mutual;
    return qs(texts::mutualSightText(e.kind, e.actor, e.target, e.drop, words()));
}

std::vector<RareLine> rareLines(const std::vector<RareSight>& sights,
                                const instant::ClockReference& reference, bool onlyObservable) {
    std::vector<RareLine> out;
    out.reserve(sights.size());
    for (std::size_t k = 0; k < sights.size(); ++k) {
        const RareSight& s = sights[k];
        if (onlyObservable && !s.observable) continue;
        RareLine line;
        // The duration is the difference of two Julian Days turned into minutes: 0.05 days give
        // 72.
        line.cells = {instantText(s.startJD, reference), instantText(s.endJD, reference),
                      sightText(s),
                      qs(texts::rare::durationText((s.endJD - s.startJD) * kMinutesPerDay))};
        line.observable = s.observable;
        // The index among all the sights, not the row: if only sights 0 and 2 are observable, the
        // filtered rows 0 and 1 hold 0 and 2.
        line.sight = static_cast<int>(k);
        out.push_back(std::move(line));
    }
    return out;
}

RareTable::RareTable(QObject* parent) : QAbstractTableModel(parent) {}

void RareTable::setLines(std::vector<RareLine> lines, const QFont& font) {
    // The lines must change between the begin and the end of the reset, so that attached views
    // drop their old indexes and read the row count again.
    beginResetModel();
    lines_ = std::move(lines);
    normal_ = font;
    bold_ = font;
    bold_.setBold(true);
    endResetModel();
}

int RareTable::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int RareTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kRareColumns;
}

QVariant RareTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kRareColumns) return {};
    const RareLine& line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return line.cells[static_cast<std::size_t>(index.column())];
        case Qt::FontRole:
            return line.observable ? bold_ : normal_;
        case Qt::ForegroundRole:
            // An empty value leaves the colour to the view.
            return line.observable ? QVariant(QBrush(planet::kObservableText)) : QVariant();
        case Qt::TextAlignmentRole:
            return static_cast<int>((index.column() == kDurata ? Qt::AlignRight : Qt::AlignLeft) |
                                    Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant RareTable::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers stay empty, where the base class would number them.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const std::string header = texts::rare::columnHeader(section, words());
    return header.empty() ? QVariant() : QVariant(qs(header));
}

Qt::ItemFlags RareTable::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace tavrel::rare
