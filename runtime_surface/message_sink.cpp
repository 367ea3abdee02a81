#include "runtime_surface/message_sink.h"

#include <QMessageBox>

namespace tavrel::ui {

void MessageBoxSink::warn(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void MessageBoxSink::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

}  // namespace tavrel::ui
