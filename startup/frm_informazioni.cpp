#include "startup/frm_informazioni.h"

#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "assets/assets.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_style.h"
#include "startup/config_store.h"
#include "startup/identity.h"
#include "texts/catalogue.h"

namespace tavrel::startup {

namespace {

using runtime_surface::shown;

// The designed captions; the title and the version are replaced at load.
constexpr texts::Text kTitolo = TAVREL_TEXT("frmInformazioni", "Titolo applicazione");
constexpr texts::Text kVersione = TAVREL_TEXT("frmInformazioni", "Versione");
constexpr texts::Text kDescrizione =
    TAVREL_TEXT("frmInformazioni", "Realizzato dal gruppo Tavrel.");
constexpr texts::Text kOK = TAVREL_TEXT("frmInformazioni", "OK");
constexpr texts::Text kSistema = TAVREL_TEXT("frmInformazioni", "Sistema");
/// The window's title; %1 the program's name.
constexpr texts::Text kInformazioniSu = TAVREL_TEXT("frmInformazioni", "Informazioni su %1");
/// The settings folder in use; %1 its path.
constexpr texts::Text kImpostazioniIn = TAVREL_TEXT("frmInformazioni", "Impostazioni in %1");

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setCaptionColour(*label, colour);
    return label;
}

/// A solid horizontal line `height` pixels wide from `left` up to, not
/// including, `right` (pixels of `parent`).
void addLine(QWidget* parent, int left, int right, int top, int height, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setGeometry(left, top, right - left, height);
}

}  // namespace

frmInformazioni::frmInformazioni(const InformazioniServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
    ui::keepLightPalette(*this);
    setObjectName(QStringLiteral("frmInformazioni"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(false);
    setFixedSize(ui::twipsToPixels(5730), ui::twipsToPixels(3555));
    buildControls();
}

void frmInformazioni::buildControls() {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    ui::placeTwips(Image1, 240, 240, 480, 480);
    Image1->setPixmap(assets::programIcon().pixmap(Image1->size()));

    lblTitle = makeLabel(this, QStringLiteral("lblTitle"), shown(kTitolo), ui::rgb(0, 0, 255));
    ui::placeTwips(lblTitle, 1050, 240, 3885, 480);

    lblVersion =
        makeLabel(this, QStringLiteral("lblVersion"), shown(kVersione), ui::rgb(0, 0, 255));
    ui::placeTwips(lblVersion, 1050, 840, 3885, 225);

    lblDescription = makeLabel(this, QStringLiteral("lblDescription"), shown(kDescrizione),
                               ui::rgb(192, 0, 192));
    lblDescription->setWordWrap(true);
    ui::placeTwips(lblDescription, 1200, 1560, 2895, 675);

    // The settings folder, in the free room between the description and the
    // separator, across the width the window's left margin leaves; a long
    // path is shortened in its middle, whole in the tooltip.
    lblCartella = new QLabel(this);
    lblCartella->setObjectName(QStringLiteral("lblCartella"));
    lblCartella->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::placeTwips(lblCartella, 240, 2250, 5250, 240);

    // The etched separator: a white line two pixels wide under a grey one,
    // both at the same height, so that grey shows above white.
    Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    const int left = ui::twipsToPixels(90);
    const int right = ui::twipsToPixels(5654);
    const int top = ui::twipsToPixels(2520);
    Line1->setGeometry(left, top, right - left, 2);
    addLine(Line1, ui::twipsToPixels(105) - left, right - left, 0, 2, ui::rgb(255, 255, 255));
    addLine(Line1, 0, right - left, 0, 1, ui::rgb(128, 128, 128));

    cmdOK = new QPushButton(shown(kOK), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    ui::placeTwips(cmdOK, 840, 2880, 1260, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmInformazioni::cmdOK_Click);

    cmdSysInfo = new QPushButton(shown(kSistema), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    ui::placeTwips(cmdSysInfo, 3600, 2880, 1245, 345);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmInformazioni::cmdSysInfo_Click);
}

void frmInformazioni::load() {
    setWindowTitle(shown(kInformazioniSu).arg(applicationTitle()));
    lblVersion->setText(versionText());
    lblTitle->setText(applicationTitle());
    showSettingsFolder();
    ui::centreOnScreen(*this);
}

void frmInformazioni::showSettingsFolder() {
    if (settingsFolder_.isEmpty()) {
        lblCartella->clear();
        lblCartella->setToolTip({});
        return;
    }
    const QString folder = QDir::toNativeSeparators(settingsFolder_);
    const QString text = shown(kImpostazioniIn).arg(folder);
    lblCartella->setText(
        QFontMetrics(lblCartella->font()).elidedText(text, Qt::ElideMiddle, lblCartella->width()));
    lblCartella->setToolTip(folder);
}

void frmInformazioni::present() {
    if (!isVisible()) {
        load();
        show();
    }
    raise();
    activateWindow();
}

void frmInformazioni::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        cmdOK->click();
        return;
    }
    // Enter: the default button, or the button that has the focus.
    QDialog::keyPressEvent(event);
}

void frmInformazioni::cmdOK_Click() {
    close();
}

void frmInformazioni::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmInformazioni::StartSysInfo() {
    if (services_.messages == nullptr) return;
    if (services_.store == nullptr || services_.launcher == nullptr) {
        services_.messages->warn(this, applicationTitle(), sysInfoUnavailableMessage());
        return;
    }
    tavrel::startup::StartSysInfo(*services_.store, *services_.launcher, *services_.messages, this);
}

void showInformazioni(QPointer<frmInformazioni>& window, const InformazioniServices& services,
                      QWidget* parent, const QString& settingsFolder) {
    if (window == nullptr) {
        window = new frmInformazioni(services, parent);
        window->setSettingsFolder(settingsFolder);
    }
    window->present();
}

}  // namespace tavrel::startup
