#include "settings/dialog_support.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include "runtime_surface/twips.h"
#include "runtime_surface/window_font.h"

namespace tavrel::settings {

QFont dialogFont() {
    return ui::windowFont();
}

void setUpFixedDialog(QWidget& window, const QString& objectName, const QString& caption,
                      int widthTwips, int heightTwips) {
    window.setObjectName(objectName);
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFont(dialogFont());
    window.setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
}

void centreOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // The frame is known once the window exists; before that it is the client.
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

void bringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

void setCaptionColour(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control.setPalette(palette);
}

char userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() != 1 || point.front().unicode() > 0x7F) return '.';
    return static_cast<char>(point.front().toLatin1());
}

}  // namespace tavrel::settings
