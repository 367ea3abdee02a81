// Every caption of the start-up windows fits its control in the fixed
// layouts, and every control lies within the window, with the program's
// default font.

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "fakes.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"

namespace tavrel::startup {
namespace {

void expectCaptionsFit(const QWidget& window) {
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        SCOPED_TRACE(child->objectName().toStdString());
        const QWidget* parent = child->parentWidget();
        EXPECT_TRUE(parent->rect().contains(child->geometry()))
            << "outside its container: " << child->x() << "," << child->y() << " " << child->width()
            << "x" << child->height();

        const QFontMetrics metrics(child->font());
        if (const auto* label = qobject_cast<const QLabel*>(child);
            label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, room.width(), 10000),
                                     label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
            EXPECT_LE(needed.width(), room.width()) << label->text().toStdString();
            EXPECT_LE(needed.height(), room.height()) << label->text().toStdString();
        }
        if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            EXPECT_LE(metrics.horizontalAdvance(button->text()), button->width() - 8);
            EXPECT_LE(metrics.height(), button->height() - 4);
        }
    }
}

TEST(Layout, SplashCaptionsFitAfterLoad) {
    frmSplash splash([]() -> QWidget* { return nullptr; });
    splash.load();
    expectCaptionsFit(splash);
}

TEST(Layout, InformazioniCaptionsFitAfterLoad) {
    testing::FakeStore store;
    testing::FakeLauncher launcher;
    testing::RecordingSink sink;
    frmInformazioni window({&store, &launcher, &sink});
    window.load();
    expectCaptionsFit(window);
}

}  // namespace
}  // namespace tavrel::startup
