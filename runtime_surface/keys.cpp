#include "runtime_surface/keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tavrel::ui {

void closeOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setObjectName(QStringLiteral("escape"));
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace tavrel::ui
