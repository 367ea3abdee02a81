#include "satellite_window/photograph_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <string_view>

#include "assets/assets.h"
#include "runtime_surface/keys.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "texts/satellite_texts.h"

namespace tavrel::satellites {

namespace {

struct PhotographDesign {
    const char* objectName;
    int widthTwips;
    int heightTwips;
};

constexpr std::array<PhotographDesign, kSatelliteCount> kDesigns{{
    {"frmIO", 4245, 3720},
    {"frmEUROPA", 4395, 4275},
    {"frmGANIMEDE", 4230, 3795},
    {"frmCALLISTO", 3390, 4335},
}};

int validIndex(int index) {
    return std::clamp(index, 0, kSatelliteCount - 1);
}

constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

PhotographWindow::PhotographWindow(int index, QWidget* owner) : QWidget(owner, kFixedWindowFlags) {
    const PhotographDesign& design = kDesigns[static_cast<std::size_t>(validIndex(index))];
    setObjectName(QString::fromLatin1(design.objectName));
    // Titled with the satellite's name.
    setWindowTitle(QString::fromStdString(
        texts::satelliteName(validIndex(index), runtime_surface::shownLanguage())));
    setAttribute(Qt::WA_DeleteOnClose);
    ui::closeOnEscape(*this);
    setFixedSize(ui::twipsToPixels(design.widthTwips), ui::twipsToPixels(design.heightTwips));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    const QImage photograph = assets::satellitePhotograph(validIndex(index));
    // On a screen of more device pixels than pixels, the photograph scaled
    // smoothly to them rather than enlarged pixel by pixel.
    const qreal ratio = devicePixelRatioF();
    QPixmap shown = QPixmap::fromImage(
        ratio == 1 ? photograph
                   : photograph.scaled((QSizeF(photograph.size()) * ratio).toSize(),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    shown.setDevicePixelRatio(ratio);
    image->setPixmap(shown);
    // Natural size: the photograph may overrun the client area by a pixel or
    // two at the right and bottom, which the window simply clips.
    image->setGeometry(0, 0, photograph.width(), photograph.height());
}

PhotographWindow* showPhotographWindow(int index, QWidget* owner) {
    const QString name =
        QString::fromLatin1(kDesigns[static_cast<std::size_t>(validIndex(index))].objectName);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* open = qobject_cast<PhotographWindow*>(window);
        // A closed window is hidden until its deferred deletion; it no longer counts.
        if (open != nullptr && open->objectName() == name && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    auto* window = new PhotographWindow(index, owner);
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        window->move(available.center() - window->rect().center());
    }
    window->show();
    return window;
}

}  // namespace tavrel::satellites
