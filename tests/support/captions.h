#pragma once
// The check that every caption of a fixed-layout window shows whole in its
// control, with the window's own font, and that every control lies within
// its container.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <string>

namespace tavrel::test {

/// Every control of `window` lies within its container, every label's text
/// fits its contents (wrapped when the label wraps), every push button's
/// caption fits within the style's margins and every other button (an
/// option, a check box) has room for its size hint. `named` lists the
/// controls the window must hold: one that is missing is a failure, so a
/// renamed control is never skipped silently. Failures name the control.
inline void expectCaptionsFit(const QWidget& window, std::initializer_list<const char*> named) {
    for (const char* name : named) {
        EXPECT_NE(window.findChild<const QWidget*>(QString::fromUtf8(name)), nullptr)
            << "no control named " << name;
    }
    for (const QWidget* child : window.findChildren<const QWidget*>()) {
        SCOPED_TRACE(child->objectName().toStdString());
        const QWidget* parent = child->parentWidget();
        EXPECT_TRUE(parent->rect().contains(child->geometry()))
            << "outside its container: " << child->x() << "," << child->y() << " " << child->width()
            << "x" << child->height();

        const QFontMetrics metrics(child->font());
        if (const auto* label = qobject_cast<const QLabel*>(child);
            label && !label->text().isEmpty()) {
            SCOPED_TRACE("\"" + label->text().toStdString() + "\"");
            const QRect room = label->contentsRect();
            const int flags = static_cast<int>(label->alignment()) |
                              (label->wordWrap() ? int{Qt::TextWordWrap} : 0);
            const QRect needed = metrics.boundingRect(room, flags, label->text());
            EXPECT_LE(needed.width(), room.width());
            EXPECT_LE(needed.height(), room.height());
            if (!label->wordWrap()) {
                EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width());
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + std::max(2 * margin, 8),
                      button->width());
            EXPECT_LE(metrics.height() + std::max(margin, 4), button->height());
        } else if (const auto* other = qobject_cast<const QAbstractButton*>(child)) {
            EXPECT_LE(other->sizeHint().width(), other->width());
            EXPECT_LE(other->sizeHint().height(), other->height());
        }
    }
}

}  // namespace tavrel::test
