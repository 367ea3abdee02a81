#include "settings/dialog_support.h"

#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "runtime_surface/keys.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_font.h"
#include "runtime_surface/window_style.h"

namespace tavrel::settings {

QFont dialogFont() {
    return ui::windowFont();
}

void setUpFixedDialog(QWidget& window, const QString& objectName, const QString& caption,
                      int widthTwips, int heightTwips) {
    ui::keepLightPalette(window);
    window.setObjectName(objectName);
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFont(dialogFont());
    window.setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
    ui::centreWhenFirstShown(window);
    ui::closeOnEscape(window);
}

void setUpToolWindow(QWidget& window, const QString& objectName, const QString& caption) {
    ui::keepLightPalette(window);  // first: the marks' colours need a light face
    ui::closeOnEscape(window);
    window.setObjectName(objectName);
    window.setWindowTitle(caption);
    ui::centreWhenFirstShown(window);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFont(dialogFont());
}

QPushButton* namedButton(QWidget& parent, const char* objectName, const QString& caption,
                         const QString& tip) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(QString::fromUtf8(objectName));
    button->setAutoDefault(false);
    if (!tip.isEmpty()) button->setToolTip(tip);
    return button;
}

void bringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace tavrel::settings
