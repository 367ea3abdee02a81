#pragma once
// The printout of the night's events (events_model.h), one page at a time,
// painted on a printer (text a PDF reader can select) or into an image:
// the title, the nights' hours, the observer, the theory and the spot's
// drift when the nights took it, the table with its marks, the legend and
// the counts, drawn four times finer than the screen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <Qt>
#include <array>
#include <memory>
#include <vector>

#include "night_events/events_model.h"

class QPainter;

namespace tavrel::planet {

/// The marks, on the screen and on paper: observable rows in bold dark
/// green, combinations on light yellow with their note.
inline const QColor kObservableText{0, 128, 0};
inline const QColor kCombinationBackground{255, 255, 160};
/// The background of a night's heading in a span.
inline const QColor kHeadingBackground{232, 232, 232};

/// An A4 page's height over its width, for a printer that gives none.
inline constexpr double kA4Aspect = 297.0 / 210.0;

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

/// The pages "Stampa" prints for `model` and `lines`, the table's lines
/// (all, or the observable ones alone), each drawn when it is asked for (a
/// month's pages at once would take hundreds of megabytes). One night: one
/// page holding the whole night, as high as it needs. A span: pages whose
/// height over width is `pageAspect` (the printer's; kA4Aspect when it is
/// not a number or below 0.2, no page's proportions), as many as the lines
/// need, each with its title and the header row and numbered at its foot
/// ("Pagina 1 di 3"), the nights' hours, the observer, the theory and the
/// spot's drift (when the nights took it) on the first, the counts on the
/// last, the legend on each; a night's heading is not left alone at the
/// foot of a page. The columns are in the window's
/// proportions and wide enough for every text in the printer's fonts.
class EventsPages {
  public:
    EventsPages(const EventsModel& model, std::vector<EventsLine> lines,
                const EventsPageStyle& style, double pageAspect);
    ~EventsPages();
    EventsPages(EventsPages&&) noexcept;
    EventsPages(const EventsPages&) = delete;
    EventsPages& operator=(const EventsPages&) = delete;

    /// How many pages, at least one.
    int count() const;
    /// Page n's size in pixels of the page, from 0; an empty size outside
    /// 0..count() - 1.
    QSize pageSize(int n) const;
    /// Paints page n on `painter`, its top left at the painter's origin, one
    /// unit a pixel of the page (a printer scales it to its paper): texts
    /// stay texts. Nothing outside 0..count() - 1.
    void paint(int n, QPainter& painter) const;
    /// Page n as an image of pageSize(n); a null image outside
    /// 0..count() - 1.
    QImage page(int n) const;

  private:
    class Layout;
    std::unique_ptr<Layout> layout_;
    std::vector<std::vector<EventsLine>> parts_;
    int height_ = 0;
    bool numbered_ = true;
};

}  // namespace tavrel::planet
