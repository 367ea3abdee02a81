#include "runtime_surface/view_orientation.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include "runtime_surface/shown_text.h"
#include "texts/site_texts.h"

namespace tavrel::ui {

namespace {

/// Room between a letter and the edge of its box, pixels.
constexpr int kMarkPadding = 1;

QFont markFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

}  // namespace

ViewOrientation viewOrientationOf(int number) {
    switch (number) {
        case 1:
            return ViewOrientation::Capovolta;
        case 2:
            return ViewOrientation::Speculare;
        default:
            return ViewOrientation::Diritta;
    }
}

QImage orientedImage(const QImage& image, ViewOrientation orientation) {
    switch (orientation) {
        case ViewOrientation::Capovolta:
            return image.mirrored(true, true);
        case ViewOrientation::Speculare:
            return image.mirrored(true, false);
        case ViewOrientation::Diritta:
            break;
    }
    return image;
}

QRectF orientedRect(const QRectF& rect, QSize area, ViewOrientation orientation) {
    const double w = area.width();
    const double h = area.height();
    switch (orientation) {
        case ViewOrientation::Capovolta:
            return {w - rect.right(), h - rect.bottom(), rect.width(), rect.height()};
        case ViewOrientation::Speculare:
            return {w - rect.right(), rect.top(), rect.width(), rect.height()};
        case ViewOrientation::Diritta:
            break;
    }
    return rect;
}

QString shownLetter(char letter) {
    switch (letter) {
        case 'N':
            return runtime_surface::shown(texts::kNorthLetter);
        case 'S':
            return runtime_surface::shown(texts::kSouthLetter);
        case 'E':
            return runtime_surface::shown(texts::kEastLetter);
        case 'O':
            return runtime_surface::shown(texts::kWestLetter);
        default:
            break;
    }
    return QString(QLatin1Char(letter));
}

EdgeMarks edgeMarks(ViewOrientation orientation) {
    switch (orientation) {
        case ViewOrientation::Capovolta:
            return {'S', 'N', 'O', 'E'};
        case ViewOrientation::Speculare:
            return {'N', 'S', 'O', 'E'};
        case ViewOrientation::Diritta:
            break;
    }
    return {'N', 'S', 'E', 'O'};
}

QRect edgeMarkBox(char letter, Qt::Edge edge, QSize size, const QFont& font,
                  const QMargins& insets) {
    const QFontMetrics metrics(markFont(font));
    const QSize box(metrics.horizontalAdvance(shownLetter(letter)) + 2 * kMarkPadding,
                    metrics.height());
    const QRect area = QRect(QPoint(0, 0), size).marginsRemoved(insets);
    // Above and below, in the middle; at the sides a quarter of the way
    // down, clear of the disk's limb, of the grid's equator and of the
    // strip's satellites.
    const int middleX = area.left() + (area.width() - box.width()) / 2;
    const int sideY = area.top() + area.height() / 4 - box.height() / 2;
    switch (edge) {
        case Qt::TopEdge:
            return {QPoint(middleX, area.top()), box};
        case Qt::BottomEdge:
            return {QPoint(middleX, area.bottom() + 1 - box.height()), box};
        case Qt::LeftEdge:
            return {QPoint(area.left(), sideY), box};
        case Qt::RightEdge:
            break;
    }
    return {QPoint(area.right() + 1 - box.width(), sideY), box};
}

void paintEdgeMarks(QImage& image, ViewOrientation orientation, const QFont& font,
                    const QMargins& insets) {
    if (orientation == ViewOrientation::Diritta || image.isNull()) return;
    const EdgeMarks marks = edgeMarks(orientation);
    const QFont bold = markFont(font);
    QPainter painter(&image);
    painter.setFont(bold);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const struct {
        char letter;
        Qt::Edge edge;
    } edges[] = {{marks.top, Qt::TopEdge},
                 {marks.bottom, Qt::BottomEdge},
                 {marks.left, Qt::LeftEdge},
                 {marks.right, Qt::RightEdge}};
    // In pixels of the widget, on an image of more device pixels.
    const QSize size = (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
    for (const auto& mark : edges) {
        const QRect box = edgeMarkBox(mark.letter, mark.edge, size, font, insets);
        painter.fillRect(box, QColor(0, 0, 0));
        painter.setPen(QColor(224, 224, 224));
        painter.drawText(box, Qt::AlignCenter, shownLetter(mark.letter));
    }
}

}  // namespace tavrel::ui
