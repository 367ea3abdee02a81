#include "settings/colore.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "runtime_surface/night_vision.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "texts/settings_texts.h"

namespace tavrel::settings {

namespace {

QString caption() {
    return runtime_surface::shown(texts::kColourTitle);
}

// Six blanks before 1 to 9, five before 10 to 15; option 9 also ends with
// four blanks.
QString optionCaption(int n) {
    if (n == 9) return QStringLiteral("      9    ");
    return QString(n < 10 ? 6 : 5, QLatin1Char(' ')) + QString::number(n);
}

}  // namespace

ColoreScelto coloreOpzione(int n) {
    if (n < 1 || n > static_cast<int>(kTinteOrvenna.size())) return {};
    const Tinta& t = kTinteOrvenna[static_cast<std::size_t>(n - 1)];
    return ColoreScelto{static_cast<double>(t.r), static_cast<double>(t.g),
                        static_cast<double>(t.b), static_cast<double>(n)};
}

Colore::Colore(const SettingsFolder& folder, ui::MessageSink& messages, QWidget* parent)
    : QWidget(parent), folder_(folder), messages_(&messages) {
    build();
    load();
}

Colore* Colore::open(QPointer<Colore>& window, const SettingsFolder& folder,
                     ui::MessageSink& messages, QWidget* parent) {
    if (window.isNull()) window = new Colore(folder, messages, parent);
    bringToFront(*window);
    return window;
}

void Colore::build() {
    setUpFixedDialog(*this, QStringLiteral("Colore"), caption(), 4680, 4725);

    constexpr int kColumns[] = {240, 1680, 3240};
    constexpr int kRows[] = {240, 960, 1680, 2400, 3120};
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (int n = 1; n <= static_cast<int>(Option.size()); ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        auto* option = new QRadioButton(optionCaption(n), this);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        ui::placeTwips(option, kColumns[index % 3], kRows[index / 3], 1215, 495);
        // The swatch: a style sheet shows the background under every style.
        const Tinta& t = kTinteOrvenna[index];
        ui::NightVision::showSwatch(*option, QColor(t.r, t.g, t.b));
        group_->addButton(option, n);
        Option[index] = option;
    }
    ColoreOK = new QPushButton(QStringLiteral("OK"), this);
    ColoreOK->setObjectName(QStringLiteral("Colore"));
    ColoreOK->setAutoDefault(false);
    ui::placeTwips(ColoreOK, 1680, 3960, 1215, 495);

    connect(group_, &QButtonGroup::idClicked, this, &Colore::Option_Click);
    connect(ColoreOK, &QPushButton::clicked, this, &Colore::Colore_Click);
}

void Colore::load() {
    // The four items of "Colore.txt".
    const ReadResult<ColoreScelto> read = folder_.readColore();
    if (read.status == ReadStatus::Unreadable) messages_->warn(this, caption(), read.message);
    // The swatches are painted by build().
    // The option item 4 names marked; marking it runs its click.
    for (int n = 1; n <= static_cast<int>(Option.size()); ++n) {
        if (read.value.opzione == n) {
            Option[static_cast<std::size_t>(n - 1)]->setChecked(true);
            Option_Click(n);
        }
    }
}

void Colore::Option_Click(int n) {
    const WriteResult written = folder_.writeColore(coloreOpzione(n));
    if (!written.ok) messages_->warn(this, caption(), written.message);
}

void Colore::Colore_Click() {
    close();
}

}  // namespace tavrel::settings
