#include "startup/frm_splash.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <utility>

#include "assets/assets.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_font.h"
#include "runtime_surface/window_style.h"
#include "startup/identity.h"
#include "texts/catalogue.h"

namespace tavrel::startup {

namespace {

// The designed captions; the product's name and the version are replaced
// at load.
constexpr texts::Text kProdotto = TAVREL_TEXT("frmSplash", "Prodotto");
constexpr texts::Text kVersione = TAVREL_TEXT("frmSplash", "Versione");
constexpr texts::Text kCredits =
    TAVREL_TEXT("frmSplash", "Effemeridi di Tavrel e dei suoi satelliti");

/// Sizes a label to its text from its design place. A left-aligned label
/// keeps its left edge, a right-aligned one its right edge, so that a text
/// longer than the design width grows towards the free side and shows whole.
void sizeToText(QLabel& label) {
    const QRect design = label.geometry();
    const QSize size = label.sizeHint();
    const int left = label.alignment().testFlag(Qt::AlignRight) ? design.right() + 1 - size.width()
                                                                : design.left();
    label.setGeometry(left, design.top(), size.width(), size.height());
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    ui::setCaptionColour(*label, colour);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

}  // namespace

frmSplash::frmSplash(std::function<QWidget*()> showMainWindow, QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      showMainWindow_(std::move(showMainWindow)) {
    ui::keepLightPalette(*this);
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(applicationTitle());
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setFixedSize(ui::twipsToPixels(7380), ui::twipsToPixels(4245));
    buildControls();
    ui::centreOnScreen(*this);
}

void frmSplash::buildControls() {
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched, without caption
    ui::placeTwips(Frame1, 150, 60, 7080, 4050);
    Frame1->installEventFilter(this);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setScaledContents(true);  // the picture stretched to the control
    imgLogo->setPixmap(QPixmap::fromImage(assets::planetPhotograph()));
    ui::placeTwips(imgLogo, 360, 840, 1695, 1665);

    lblProductName =
        makeLabel(Frame1, QStringLiteral("lblProductName"), runtime_surface::shown(kProdotto),
                  ui::arialFont(32.25, true), ui::rgb(192, 0, 0), Qt::AlignLeft);
    ui::placeTwips(lblProductName, 2880, 1140, 2670, 765);

    // The platform Qt reports, in place of the list of old systems the
    // window was first drawn with.
    lblPlatform = makeLabel(Frame1, QStringLiteral("lblPlatform"), platformName(),
                            ui::arialFont(15.75, true), ui::rgb(192, 64, 0), Qt::AlignRight);
    ui::placeTwips(lblPlatform, 3150, 2340, 3705, 360);
    sizeToText(*lblPlatform);

    lblVersion = makeLabel(Frame1, QStringLiteral("lblVersion"), runtime_surface::shown(kVersione),
                           ui::arialFont(12, true), ui::rgb(192, 64, 0), Qt::AlignRight);
    ui::placeTwips(lblVersion, 5400, 2880, 1020, 285);

    lblCredits = makeLabel(Frame1, QStringLiteral("lblCredits"), runtime_surface::shown(kCredits),
                           ui::arialFont(12, false), ui::rgb(0, 64, 0), Qt::AlignLeft);
    ui::placeTwips(lblCredits, 360, 3360, 5175, 375);
}

void frmSplash::load() {
    lblVersion->setText(versionText());
    sizeToText(*lblVersion);
    lblProductName->setText(applicationTitle());
    sizeToText(*lblProductName);
    if (showMainWindow_) mainWindow_ = showMainWindow_();
}

void frmSplash::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // In front of the main window, and the receiver of the key presses.
    raise();
    activateWindow();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (event->text().isEmpty()) {  // Shift, arrows, function keys: no character
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    dismiss();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint where = Frame1->mapFromGlobal(mouse->globalPosition().toPoint());
        if (mouse->button() == Qt::LeftButton && Frame1->rect().contains(where)) {
            Frame1_Click();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void frmSplash::Frame1_Click() {
    dismiss();
}

void frmSplash::dismiss() {
    close();
    if (mainWindow_ == nullptr) return;
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

}  // namespace tavrel::startup
