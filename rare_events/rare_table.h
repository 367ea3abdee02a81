#pragma once
// The table of the window "Eventi rari" as data and as a Qt item model: one
// line for each sight (rare_sights.h), its start and end as date and time
// on the clock of the window's reference, what happens, its duration; the
// observable ones in the night's table's bold dark green.

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <array>
#include <vector>

#include "rare_events/rare_sights.h"

namespace tavrel::rare {

/// The table's columns, in their order.
enum RareColumn { kInizio, kFine, kEvento, kDurata, kRareColumns };

struct RareLine {
    std::array<QString, kRareColumns> cells;
    bool observable = false;
    int sight = 0;  ///< its index among the sights
};

/// "6/12/2026 21:55": a UT instant's date and time on the reference's clock.
QString instantText(double jdUT, const instant::ClockReference& reference);
/// What a sight is: "Europa occulta Ganimede, calo del 32 %".
QString sightText(const RareSight& sight);
/// The lines of the sights, in their order, the times on the clock of the
/// reference; `onlyObservable` leaves out the others.
std::vector<RareLine> rareLines(const std::vector<RareSight>& sights,
                                const instant::ClockReference& reference,
                                bool onlyObservable = false);

class RareTable : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RareTable(QObject* parent = nullptr);

    /// The lines to show, in `font`, the observable ones in its bold face.
    void setLines(std::vector<RareLine> lines, const QFont& font);
    const std::vector<RareLine>& lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    std::vector<RareLine> lines_;
    QFont normal_, bold_;
};

}  // namespace tavrel::rare
