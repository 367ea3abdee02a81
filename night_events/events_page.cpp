#include "night_events/events_page.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "runtime_surface/shown_text.h"
#include "texts/night_events_texts.h"

namespace tavrel::planet {

namespace {

/// The pages are drawn this many times finer than the screen.
constexpr int kPrintScale = 4;
/// The header row's background.
const QColor kHeaderBackground(224, 224, 224);

}  // namespace

/// What every page of a printout shares: its fonts, its columns, its
/// lengths, pixels of the page.
class EventsPages::Layout {
  public:
    Layout(const EventsModel& model, const std::vector<EventsLine>& lines,
           const EventsPageStyle& style)
        : title_(model.titleText()),
          status_(model.statusText()),
          legendObservable_(observableLegend(model.separator())),
          legendCombination_(combinationLegend(model.separator())),
          normal_(scaled(style.font)),
          bold_(boldOf(normal_)),
          heading_(headingOf(bold_, normal_)),
          fn_(normal_),
          fb_(bold_),
          fh_(heading_) {
        const int k = kPrintScale;
        pad_ = 3 * k;
        margin_ = 8 * k;
        lineHeight_ = fn_.height() + 2 * k;
        rowHeight_ = style.rowHeight * k;
        // The columns in the window's proportions, and wide enough for every
        // text in the printer's fonts (measured in bold, as the header is).
        for (int c = 0; c < kEventsColumns; ++c) {
            const auto slot = static_cast<std::size_t>(c);
            int w = std::max(style.columnWidths[slot] * k,
                             fb_.horizontalAdvance(eventsColumnHeader(c)) + 2 * pad_);
            for (const EventsLine& line : lines) {
                if (!line.heading)
                    w = std::max(w, fb_.horizontalAdvance(line.cells[slot]) + 2 * pad_);
            }
            widths_[slot] = w;
            tableWidth_ += w;
        }
        for (const EventsLine& line : lines) {
            if (line.heading) {
                tableWidth_ =
                    std::max(tableWidth_, fb_.horizontalAdvance(line.cells[0]) + 2 * pad_);
            }
        }
        above_ = {model.intervalText(), model.observerText(), model.theoryText()};
        if (const QString drift = model.driftText(); !drift.isEmpty()) above_ << drift;
        int width = tableWidth_;
        width = std::max(width, fh_.horizontalAdvance(title_));
        for (const QString& line : above_) width = std::max(width, fn_.horizontalAdvance(line));
        width = std::max(width, fb_.horizontalAdvance(legendObservable_) + 2 * pad_);
        width = std::max(width, fn_.horizontalAdvance(legendCombination_) + 2 * pad_);
        width = std::max(width, fn_.horizontalAdvance(status_));
        width_ = width + 2 * margin_;
    }

    int width() const { return width_; }
    int rowHeight() const { return rowHeight_; }
    /// From the page's top to the table's first line: the title, the lines
    /// above the table (on the first page only) and the header row.
    int top(bool first) const {
        return margin_ + fh_.height() + 2 * kPrintScale +
               (first ? static_cast<int>(above_.size()) * lineHeight_ : 0) + lineHeight_ / 2 +
               rowHeight_;
    }
    /// From the table's last line to the page's bottom: the legend, the
    /// counts and, when numbered, the page's number.
    int bottom(bool numbered) const {
        return lineHeight_ / 2 + 3 * lineHeight_ + (numbered ? lineHeight_ : 0) + margin_;
    }

    /// A page of `height` pixels holding `lines` (at least one row high),
    /// "Pagina n di total" at its foot when total > 0, painted on `p` with
    /// the page's top left at the origin, one unit a pixel of the page.
    void draw(QPainter& p, const std::vector<EventsLine>& lines, int height, bool first, int n,
              int total) const {
        p.fillRect(QRect(0, 0, width_, height), Qt::white);
        p.setRenderHint(QPainter::TextAntialiasing);
        const int k = kPrintScale;
        const int inner = width_ - 2 * margin_;
        int y = margin_;
        text(p, QRect(margin_, y, inner, fh_.height()), Qt::AlignLeft | Qt::AlignVCenter, heading_,
             Qt::black, title_);
        y += fh_.height() + 2 * k;
        if (first) {
            for (const QString& line : above_) {
                text(p, QRect(margin_, y, inner, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                     normal_, Qt::black, line);
                y += lineHeight_;
            }
        }
        y += lineHeight_ / 2;

        // The header row, then every line with its marks.
        p.fillRect(QRect(margin_, y, tableWidth_, rowHeight_), kHeaderBackground);
        std::array<QString, kEventsColumns> headers;
        for (int c = 0; c < kEventsColumns; ++c) {
            headers[static_cast<std::size_t>(c)] = eventsColumnHeader(c);
        }
        cells(p, y, headers, bold_, Qt::black);
        y += rowHeight_;
        const int ruleWidth = k / 2;  // whole pixels
        p.setPen(QPen(Qt::black, ruleWidth));
        p.drawLine(margin_, y, margin_ + tableWidth_, y);
        const QString& status = status_;
        if (lines.empty()) {
            text(p, QRect(margin_ + pad_, y, tableWidth_, rowHeight_),
                 Qt::AlignLeft | Qt::AlignVCenter, normal_, Qt::black, status);
        }
        for (std::size_t r = 0; r < lines.size(); ++r) {
            const EventsLine& line = lines[r];
            const int rowTop = y + static_cast<int>(r) * rowHeight_;
            if (line.heading) {
                p.fillRect(QRect(margin_, rowTop, tableWidth_, rowHeight_), kHeadingBackground);
                text(p, QRect(margin_ + pad_, rowTop, tableWidth_ - 2 * pad_, rowHeight_),
                     Qt::AlignLeft | Qt::AlignVCenter, bold_, Qt::black, line.cells[0]);
                continue;
            }
            if (line.combination) {
                p.fillRect(QRect(margin_, rowTop, tableWidth_, rowHeight_), kCombinationBackground);
            }
            cells(p, rowTop, line.cells, line.observable ? bold_ : normal_,
                  line.observable ? kObservableText : QColor(Qt::black));
        }
        y += rowHeight_ * std::max(1, static_cast<int>(lines.size())) + lineHeight_ / 2;

        // The legend, each line shown in its own mark, the counts, the
        // page's number.
        const QString& legendObservable = legendObservable_;
        const QString& legendCombination = legendCombination_;
        text(p, QRect(margin_ + pad_, y, inner, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
             bold_, kObservableText, legendObservable);
        y += lineHeight_;
        p.fillRect(
            QRect(margin_, y, fn_.horizontalAdvance(legendCombination) + 2 * pad_, lineHeight_),
            kCombinationBackground);
        text(p, QRect(margin_ + pad_, y, inner, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
             normal_, Qt::black, legendCombination);
        y += lineHeight_;
        if (!lines.empty() && (total == 0 || n == total)) {
            text(p, QRect(margin_, y, inner, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                 normal_, Qt::black, status);
        }
        if (total > 0) {
            text(p, QRect(margin_, height - margin_ - lineHeight_, inner, lineHeight_),
                 Qt::AlignRight | Qt::AlignVCenter, normal_, Qt::black,
                 QString::fromStdString(
                     texts::night::pageText(n, total, runtime_surface::shownLanguage())));
        }
    }

  private:
    static QFont scaled(QFont font) {
        font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * kPrintScale : 11 * kPrintScale);
        return font;
    }
    static QFont boldOf(QFont font) {
        font.setBold(true);
        return font;
    }
    static QFont headingOf(QFont bold, const QFont& normal) {
        bold.setPixelSize(normal.pixelSize() * 14 / 11);
        return bold;
    }

    static void text(QPainter& p, const QRect& box, int flags, const QFont& font,
                     const QColor& colour, const QString& s) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(box, flags, s);
    }
    void cells(QPainter& p, int top, const std::array<QString, kEventsColumns>& texts,
               const QFont& font, const QColor& colour) const {
        int x = margin_;
        for (int c = 0; c < kEventsColumns; ++c) {
            const auto slot = static_cast<std::size_t>(c);
            text(p, QRect(x + pad_, top, widths_[slot] - 2 * pad_, rowHeight_),
                 static_cast<int>(eventsCellAlignment(c)), font, colour, texts[slot]);
            x += widths_[slot];
        }
    }

    QString title_, status_, legendObservable_, legendCombination_;
    QFont normal_, bold_, heading_;
    QFontMetrics fn_, fb_, fh_;
    int pad_ = 0, margin_ = 0, lineHeight_ = 0, rowHeight_ = 0;
    std::array<int, kEventsColumns> widths_{};
    int tableWidth_ = 0;
    int width_ = 0;
    QStringList above_;
};

EventsPages::EventsPages(const EventsModel& model, std::vector<EventsLine> lines,
                         const EventsPageStyle& style, double pageAspect)
    : layout_(std::make_unique<Layout>(model, lines, style)) {
    const int rowHeight = std::max(1, layout_->rowHeight());
    if (model.nightCount() == 1) {
        // One night: one page, as high as the night needs.
        const int rows = std::max(1, static_cast<int>(lines.size()));
        height_ = layout_->top(true) + rowHeight * rows + layout_->bottom(false);
        parts_.push_back(std::move(lines));
        numbered_ = false;
        return;
    }
    // A span: pages of the printer's proportions, as many as the lines
    // need, a night's heading never left alone at a page's foot.
    const double aspect = std::isfinite(pageAspect) && pageAspect > 0.2 ? pageAspect : kA4Aspect;
    height_ = static_cast<int>(std::lround(layout_->width() * aspect));
    std::size_t next = 0;
    do {
        const int room = height_ - layout_->top(parts_.empty()) - layout_->bottom(true);
        std::size_t take = static_cast<std::size_t>(std::max(1, room / rowHeight));
        take = std::min(take, lines.size() - next);
        if (take > 1 && next + take < lines.size() && lines[next + take - 1].heading) --take;
        parts_.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(next),
                            lines.begin() + static_cast<std::ptrdiff_t>(next + take));
        next += take;
    } while (next < lines.size());
}

EventsPages::~EventsPages() = default;
EventsPages::EventsPages(EventsPages&&) noexcept = default;

int EventsPages::count() const {
    return static_cast<int>(parts_.size());
}

QSize EventsPages::pageSize(int n) const {
    if (n < 0 || n >= count()) return {};
    const auto& part = parts_[static_cast<std::size_t>(n)];
    const int needed =
        layout_->top(n == 0) +
        std::max(1, layout_->rowHeight()) * std::max(1, static_cast<int>(part.size())) +
        layout_->bottom(numbered_);
    return {layout_->width(), std::max(height_, needed)};
}

void EventsPages::paint(int n, QPainter& painter) const {
    if (n < 0 || n >= count()) return;
    painter.save();
    layout_->draw(painter, parts_[static_cast<std::size_t>(n)], pageSize(n).height(), n == 0, n + 1,
                  numbered_ ? count() : 0);
    painter.restore();
}

QImage EventsPages::page(int n) const {
    if (n < 0 || n >= count()) return {};
    const QSize size = pageSize(n);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(n, painter);
    painter.end();
    return image;
}

}  // namespace tavrel::planet
