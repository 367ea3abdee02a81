#include "planet_view/events_page.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QStringList>
#include <algorithm>

namespace tavrel::planet {

namespace {

/// The page is drawn this many times finer than the screen.
constexpr int kPrintScale = 4;

}  // namespace

QImage eventsPage(const EventsModel& model, const EventsPageStyle& style) {
    const int k = kPrintScale;
    const char separator = model.separator();
    const std::vector<EventsLine> lines = model.lines();
    QFont normal = style.font;
    normal.setPixelSize(normal.pixelSize() > 0 ? normal.pixelSize() * k : 11 * k);
    QFont bold = normal;
    bold.setBold(true);
    QFont heading = bold;
    heading.setPixelSize(normal.pixelSize() * 14 / 11);
    const QFontMetrics fn(normal), fh(heading);

    // The columns in the window's proportions, and wide enough for every
    // text in the printer's fonts (measured in bold, as the header is).
    const QFontMetrics fb(bold);
    const int pad = 3 * k;
    std::array<int, kEventsColumns> widths{};
    int tableWidth = 0;
    for (int c = 0; c < kEventsColumns; ++c) {
        const auto slot = static_cast<std::size_t>(c);
        int w = std::max(style.columnWidths[slot] * k,
                         fb.horizontalAdvance(eventsColumnHeader(c)) + 2 * pad);
        for (const EventsLine& line : lines) {
            w = std::max(w, fb.horizontalAdvance(line.cells[slot]) + 2 * pad);
        }
        widths[slot] = w;
        tableWidth += w;
    }
    const int rowHeight = style.rowHeight * k;
    const int margin = 8 * k;
    const int lineHeight = fn.height() + 2 * k;

    const QString titleText = model.titleText();
    const QStringList above{model.intervalText(), model.observerText()};
    const QString legendObservable = observableLegend(separator);
    const QString legendCombination = combinationLegend(separator);
    const QString status = model.statusText();

    int width = tableWidth;
    width = std::max(width, fh.horizontalAdvance(titleText));
    for (const QString& line : above) width = std::max(width, fn.horizontalAdvance(line));
    width = std::max(width, fb.horizontalAdvance(legendObservable) + 2 * pad);
    width = std::max(width, fn.horizontalAdvance(legendCombination) + 2 * pad);
    width = std::max(width, fn.horizontalAdvance(status));
    width += 2 * margin;
    const int rows = std::max(1, static_cast<int>(lines.size()));
    const int height = margin + fh.height() + 2 * k + 2 * lineHeight + lineHeight / 2 +
                       rowHeight * (rows + 1) + lineHeight / 2 + 3 * lineHeight + margin;

    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    int y = margin;
    const auto text = [&p](const QRect& box, int flags, const QFont& font, const QColor& colour,
                           const QString& s) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(box, flags, s);
    };
    text(QRect(margin, y, width - 2 * margin, fh.height()), Qt::AlignLeft | Qt::AlignVCenter,
         heading, Qt::black, titleText);
    y += fh.height() + 2 * k;
    for (const QString& line : above) {
        text(QRect(margin, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
             normal, Qt::black, line);
        y += lineHeight;
    }
    y += lineHeight / 2;

    // The header row, then every line of the table with its marks.
    const auto cells = [&](int top, const std::array<QString, kEventsColumns>& texts,
                           const QFont& font, const QColor& colour) {
        int x = margin;
        for (int c = 0; c < kEventsColumns; ++c) {
            const auto slot = static_cast<std::size_t>(c);
            text(QRect(x + pad, top, widths[slot] - 2 * pad, rowHeight), eventsCellAlignment(c),
                 font, colour, texts[slot]);
            x += widths[slot];
        }
    };
    p.fillRect(QRect(margin, y, tableWidth, rowHeight), QColor(224, 224, 224));
    std::array<QString, kEventsColumns> headers;
    for (int c = 0; c < kEventsColumns; ++c) {
        headers[static_cast<std::size_t>(c)] = eventsColumnHeader(c);
    }
    cells(y, headers, bold, Qt::black);
    y += rowHeight;
    p.setPen(QPen(Qt::black, k / 2));
    p.drawLine(margin, y, margin + tableWidth, y);
    if (lines.empty()) {
        text(QRect(margin + pad, y, tableWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
             normal, Qt::black, status);
    }
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const EventsLine& line = lines[r];
        const int top = y + static_cast<int>(r) * rowHeight;
        if (line.combination) {
            p.fillRect(QRect(margin, top, tableWidth, rowHeight), kCombinationBackground);
        }
        cells(top, line.cells, line.observable ? bold : normal,
              line.observable ? kObservableText : QColor(Qt::black));
    }
    y += rowHeight * rows + lineHeight / 2;

    // The legend, each line shown in its own mark, and the counts.
    text(QRect(margin + pad, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
         bold, kObservableText, legendObservable);
    y += lineHeight;
    p.fillRect(QRect(margin, y, fn.horizontalAdvance(legendCombination) + 2 * pad, lineHeight),
               kCombinationBackground);
    text(QRect(margin + pad, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
         normal, Qt::black, legendCombination);
    y += lineHeight;
    if (!lines.empty()) {
        text(QRect(margin, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
             normal, Qt::black, status);
    }
    p.end();
    return page;
}

}  // namespace tavrel::planet
