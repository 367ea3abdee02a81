#include "planet_view/vista_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "runtime_surface/shown_text.h"
#include "settings/settings_files.h"
#include "texts/orvenna_texts.h"

namespace tavrel::planet {

VistaMenu::VistaMenu(QMenuBar& bar, const settings::SettingsFolder& settings)
    : QObject(&bar), settings_(settings) {
    QMenu* mVista = bar.addMenu(runtime_surface::shown(texts::kMenuVista));
    mVista->setObjectName(QStringLiteral("mVista"));
    const auto item = [mVista](const char* name, const QString& caption) {
        QAction* action = mVista->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        action->setCheckable(true);
        return action;
    };
    mDiritta = item("mDiritta", runtime_surface::shown(texts::kMenuDiritta));
    mCapovolta = item("mCapovolta", runtime_surface::shown(texts::kMenuCapovolta));
    mSpeculare = item("mSpeculare", runtime_surface::shown(texts::kMenuSpeculare));
    auto* orientations = new QActionGroup(mVista);
    for (QAction* action : {mDiritta, mCapovolta, mSpeculare}) orientations->addAction(action);
    mVista->addSeparator();
    mNotte = item("mNotte", runtime_surface::shown(texts::kMenuNotte));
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
    read_ = settings_.bytesOf(settings::kVistaName);
    const auto vista = settings_.readVista();
    orientation_ = ui::viewOrientationOf(vista.value.orientamento);
    night_.setEnabled(vista.value.notte);
    showState();
    return vista.message;
}

void VistaMenu::chooseOrientation(ui::ViewOrientation orientation) {
    if (orientation == orientation_) return;
    const ui::ViewOrientation before = orientation_;
    orientation_ = orientation;
    store(before, night_.isEnabled());
    if (orientation_ != before) emit orientationChosen(orientation_);
}

void VistaMenu::chooseNightVision(bool on) {
    const ui::ViewOrientation before = orientation_;
    night_.setEnabled(on);
    store(before, !on);
    if (orientation_ != before) emit orientationChosen(orientation_);
}

void VistaMenu::showState() {
    mDiritta->setChecked(orientation_ == ui::ViewOrientation::Diritta);
    mCapovolta->setChecked(orientation_ == ui::ViewOrientation::Capovolta);
    mSpeculare->setChecked(orientation_ == ui::ViewOrientation::Speculare);
    mNotte->setChecked(night_.isEnabled());
}

void VistaMenu::store(ui::ViewOrientation beforeOrientation, bool beforeNight) {
    // Another program may have chosen a view since the file was read.
    const std::optional<QByteArray> now = settings_.bytesOf(settings::kVistaName);
    if (now && now != read_) {
        auto* bar = qobject_cast<QWidget*>(parent());
        QWidget* window = bar != nullptr ? bar->window() : nullptr;
        switch (
            question_->askWith(window, window != nullptr ? window->windowTitle() : QString(),
                               ui::changedFileQuestion({QString::fromLatin1(settings::kVistaName)}),
                               ui::changedFileCaptions())) {
            case ui::SaveAnswer::Save:
                break;
            case ui::SaveAnswer::Discard:
                emit written(load());  // the file's view, as it is now
                return;
            case ui::SaveAnswer::Cancel:
                orientation_ = beforeOrientation;
                night_.setEnabled(beforeNight);
                showState();
                return;
        }
    }
    const auto result = settings_.writeVista({static_cast<int>(orientation_), night_.isEnabled()});
    if (result.ok) read_ = settings_.bytesOf(settings::kVistaName);
    emit written(result.ok ? QString() : result.message);
}

}  // namespace tavrel::planet
