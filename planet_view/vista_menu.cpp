#include "planet_view/vista_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "settings/settings_files.h"

namespace tavrel::planet {

VistaMenu::VistaMenu(QMenuBar& bar, const settings::SettingsFolder& settings)
    : QObject(&bar), settings_(settings) {
    QMenu* mVista = bar.addMenu(QStringLiteral("&Vista"));
    mVista->setObjectName(QStringLiteral("mVista"));
    const auto item = [mVista](const char* name, const QString& caption) {
        QAction* action = mVista->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        action->setCheckable(true);
        return action;
    };
    mDiritta = item("mDiritta", QStringLiteral("Diritta (nord in alto)"));
    mCapovolta = item("mCapovolta", QStringLiteral("Capovolta (telescopio senza diagonale)"));
    mSpeculare = item("mSpeculare", QStringLiteral("Speculare (con diagonale)"));
    auto* orientations = new QActionGroup(mVista);
    for (QAction* action : {mDiritta, mCapovolta, mSpeculare}) orientations->addAction(action);
    mVista->addSeparator();
    mNotte = item("mNotte", QStringLiteral("Visione notturna"));
    showState();

    connect(mDiritta, &QAction::triggered, this,
            [this] { chooseOrientation(ui::ViewOrientation::Diritta); });
    connect(mCapovolta, &QAction::triggered, this,
            [this] { chooseOrientation(ui::ViewOrientation::Capovolta); });
    connect(mSpeculare, &QAction::triggered, this,
            [this] { chooseOrientation(ui::ViewOrientation::Speculare); });
    connect(mNotte, &QAction::triggered, this, &VistaMenu::chooseNightVision);
}

QString VistaMenu::load() {
    const auto vista = settings_.readVista();
    orientation_ = ui::viewOrientationOf(vista.value.orientamento);
    night_.setEnabled(vista.value.notte);
    showState();
    return vista.message;
}

void VistaMenu::chooseOrientation(ui::ViewOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    store();
    emit orientationChosen(orientation);
}

void VistaMenu::chooseNightVision(bool on) {
    night_.setEnabled(on);
    store();
}

void VistaMenu::showState() {
    mDiritta->setChecked(orientation_ == ui::ViewOrientation::Diritta);
    mCapovolta->setChecked(orientation_ == ui::ViewOrientation::Capovolta);
    mSpeculare->setChecked(orientation_ == ui::ViewOrientation::Speculare);
    mNotte->setChecked(night_.isEnabled());
}

void VistaMenu::store() {
    const auto result = settings_.writeVista({static_cast<int>(orientation_), night_.isEnabled()});
    emit written(result.ok ? QString() : result.message);
}

}  // namespace tavrel::planet
