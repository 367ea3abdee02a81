// Every caption of the two dialogs shows whole in its control, with the
// dialogs' own font.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "settings/colore.h"
#include "settings/coordinate.h"
#include "tests/settings/gui_test_support.h"
#include "tests/settings/test_support.h"

namespace tavrel::settings {
namespace {

// Failures name the control, its caption and what it lacks.
void expectCaptionsFit(const QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() +
                     "\"");
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 11);
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? int{Qt::TextWordWrap} : 0);
        const QRect needed = metrics.boundingRect(room, flags, label->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        if (!label->wordWrap()) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width());
        }
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QFontMetrics metrics(button->font());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 2 * margin, button->width());
        EXPECT_LE(metrics.height() + margin, button->height());
    }
    for (const QRadioButton* option : dialog.findChildren<QRadioButton*>()) {
        SCOPED_TRACE(option->objectName().toStdString());
        EXPECT_LE(option->sizeHint().width(), option->width());
        EXPECT_LE(option->sizeHint().height(), option->height());
    }
}

TEST(DialogCaptions, EveryCaptionFitsItsControl) {
    test::guiApplication();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const test::TempFolder folder;
    test::RecordingSink sink;
    {
        SCOPED_TRACE("Coordinate");
        const Coordinate coordinate(folder.settings(), sink);
        expectCaptionsFit(coordinate);
    }
    {
        SCOPED_TRACE("Colore");
        const Colore colore(folder.settings(), sink);
        expectCaptionsFit(colore);
    }
}

}  // namespace
}  // namespace tavrel::settings
