#include "rare_events/frm_rari.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QModelIndex>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRectF>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "calendar/calendar_file.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/spot_drift.h"
#include "night_events/events_export.h"
#include "night_events/events_page.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/file_chooser.h"
#include "runtime_surface/keys.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "settings/settings_files.h"
#include "settings/settings_records.h"
#include "texts/night_events_texts.h"
#include "texts/rare_events_texts.h"

namespace tavrel::rare {

namespace {

/// Rows the table shows without scrolling.
constexpr int kVisibleRows = 16;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString qs(texts::Text text) {
    return runtime_surface::shown(text);
}

const texts::Catalogue& words() {
    return runtime_surface::shownLanguage();
}

/// The kinds' check boxes: object name, caption, tooltip when searched.
struct KindBox {
    const char* name;
    texts::Text caption;
    texts::Text tip;
};
constexpr std::array<KindBox, kRareKinds> kKindBoxes = {{
    {"Mutui", texts::rare::kMutual, texts::rare::kMutualTip},
    {"DoppieOmbre", texts::rare::kDoubleShadow, texts::rare::kDoubleShadowTip},
    {"TripleOmbre", texts::rare::kTripleShadow, texts::rare::kTripleShadowTip},
    {"SenzaSatelliti", texts::rare::kNoSatellites, texts::rare::kNoSatellitesTip},
    {"OmbraSullaOrvenna", texts::rare::kShadowOnSpot, texts::rare::kShadowOnSpotTip},
}};

}  // namespace

frmRari::frmRari(const planet::EventiServices& services, planet::FusoSource fuso, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), fuso_(std::move(fuso)) {
    if (services_.files == nullptr) {
        ownFiles_ = std::make_unique<ui::DialogFileChooser>();
        services_.files = ownFiles_.get();
    }
    build();
    Cerca_Click();
}

frmRari::~frmRari() {
    // Nothing of a search runs after the window: the years in hand finish.
    if (running_ != nullptr) {
        running_->cancel();
        running_->waitForFinished();
    }
}

frmRari* frmRari::open(QPointer<frmRari>& window, const planet::EventiServices& services,
                       planet::FusoSource fuso, QWidget* parent) {
    if (!window) window = new frmRari(services, std::move(fuso), parent);
    settings::bringToFront(*window);
    return window;
}

void frmRari::build() {
    settings::setUpToolWindow(*this, QStringLiteral("frmRari"), qs(texts::rare::kTitle));

    using namespace texts::rare;
    const auto button = [this](const char* name, texts::Text caption,
                               std::optional<texts::Text> tip) {
        return settings::namedButton(*this, name, qs(caption), tip ? qs(*tip) : QString());
    };
    const auto year = [this](const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromUtf8(name));
        box->setRange(kRareFirstYear, kRareLastYear);
        box->setKeyboardTracking(false);
        box->setToolTip(qs(kYearsTip));
        return box;
    };
    // The span: this year by the clock and the next ten.
    const int thisYear =
        std::clamp(services_.clock->utcNow().date().year(), kRareFirstYear, kRareLastYear);
    DalAnno = year("DalAnno");
    DalAnno->setValue(thisYear);
    AlAnno = year("AlAnno");
    AlAnno->setValue(std::min(thisYear + kDefaultFollowingYears, kRareLastYear));
    // The last year never before the first.
    connect(DalAnno, &QSpinBox::valueChanged, this,
            [this](int first) { AlAnno->setValue(std::max(AlAnno->value(), first)); });
    connect(AlAnno, &QSpinBox::valueChanged, this,
            [this](int last) { DalAnno->setValue(std::min(DalAnno->value(), last)); });
    for (std::size_t k = 0; k < Tipi.size(); ++k) {
        const KindBox& kind = kKindBoxes[k];
        auto* box = new QCheckBox(qs(kind.caption), this);
        box->setObjectName(QString::fromUtf8(kind.name));
        // The mutual events ticked at first: the others, years apart, are
        // asked for.
        box->setChecked(static_cast<RareKind>(k) == RareKind::Mutual);
        box->setEnabled(searchable(static_cast<RareKind>(k)));
        box->setToolTip(qs(kind.tip));
        Tipi[k] = box;
    }
    Cerca = button("Cerca", kSearch, kSearchTip);
    Cerca->setDefault(true);
    Osservatore = new QLabel(this);
    Osservatore->setObjectName(QStringLiteral("Osservatore"));
    DeltaT = new QLabel(this);
    DeltaT->setObjectName(QStringLiteral("DeltaT"));
    OrvennaUsata = new QLabel(this);
    OrvennaUsata->setObjectName(QStringLiteral("OrvennaUsata"));
    OrvennaUsata->hide();

    Eventi = new QTableView(this);
    Eventi->setObjectName(QStringLiteral("Eventi"));
    Eventi->setModel(&shown_);
    Eventi->verticalHeader()->hide();
    Eventi->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Eventi->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Eventi->horizontalHeader()->setStretchLastSection(true);
    Eventi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Eventi->setSelectionBehavior(QAbstractItemView::SelectRows);
    Eventi->setSelectionMode(QAbstractItemView::SingleSelection);
    Eventi->setWordWrap(false);
    Eventi->setToolTip(qs(kTableTip));
    Eventi->setMinimumHeight(kVisibleRows * (fontMetrics().height() + 6));

    Stato = new QLabel(this);
    Stato->setObjectName(QStringLiteral("Stato"));
    Avanzamento = new QProgressBar(this);
    Avanzamento->setObjectName(QStringLiteral("Avanzamento"));
    Avanzamento->hide();
    Interrompi = button("Interrompi", kInterrupt, kInterruptTip);
    Interrompi->hide();
    Stampa = button("Stampa", kPrint, std::nullopt);
    Esporta = button("Esporta", kExport, kExportTip);
    Chiudi = button("Chiudi", kClose, std::nullopt);

    auto* span = new QHBoxLayout;
    span->addWidget(new QLabel(qs(kFromYear), this));
    span->addWidget(DalAnno);
    span->addWidget(new QLabel(qs(kToYear), this));
    span->addWidget(AlAnno);
    span->addStretch(1);
    span->addWidget(Cerca);
    auto* kinds = new QHBoxLayout;
    for (QCheckBox* box : Tipi) kinds->addWidget(box);
    kinds->addStretch(1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(Stato, 1);
    progress->addWidget(Avanzamento);
    progress->addWidget(Interrompi);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Stampa);
    buttons->addWidget(Esporta);
    buttons->addWidget(Chiudi);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(span);
    layout->addLayout(kinds);
    layout->addWidget(Osservatore);
    layout->addWidget(DeltaT);
    layout->addWidget(OrvennaUsata);
    layout->addWidget(Eventi, 1);
    layout->addLayout(progress);
    layout->addLayout(buttons);

    connect(Cerca, &QPushButton::clicked, this, &frmRari::Cerca_Click);
    connect(Interrompi, &QPushButton::clicked, this, &frmRari::Interrompi_Click);
    connect(Stampa, &QPushButton::clicked, this, &frmRari::Stampa_Click);
    connect(Esporta, &QPushButton::clicked, this, &frmRari::Esporta_Click);
    connect(Chiudi, &QPushButton::clicked, this, &frmRari::Chiudi_Click);
    connect(Eventi, &QTableView::activated, this, &frmRari::Eventi_Activated);
}

RareKinds frmRari::kindsTicked() const {
    RareKinds kinds{};
    for (std::size_t k = 0; k < Tipi.size(); ++k)
        kinds[k] = Tipi[k]->isChecked() && Tipi[k]->isEnabled();
    return kinds;
}

void frmRari::Cerca_Click() {
    dropSearch();
    const auto imp = services_.settings->readImpostazioni();
    if (imp.status != settings::ReadStatus::Ok && imp.status != settings::ReadStatus::Damaged) {
        warn(imp.message);
        return;
    }
    site_ =
        eph::Site{imp.value.longGradi, imp.value.longPrimi, imp.value.latGradi, imp.value.latPrimi};
    const RareKinds kinds = kindsTicked();
    RareSpot spot;
    spot.longitude = imp.value.orvenna;
    if (kinds[static_cast<std::size_t>(RareKind::ShadowOnSpot)]) {
        const auto drift = services_.settings->readDeriva();
        if (drift.status == settings::ReadStatus::Unreadable ||
            drift.status == settings::ReadStatus::Damaged) {
            warn(drift.message);
            return;
        }
        if (drift.status == settings::ReadStatus::Ok && drift.value)
            spot.drift = settings::spotMeasurement(*drift.value);
    }
    showSpot(kinds, spot);
    reference0_ = clockReference();
    firstYear_ = DalAnno->value();
    lastYear_ = AlAnno->value();
    const int years = lastYear_ - firstYear_ + 1;
    byYear_.assign(static_cast<std::size_t>(years), {});
    found_.assign(static_cast<std::size_t>(years), false);
    foundCount_ = 0;
    sights_.clear();
    shown_.setLines({}, Eventi->font());
    Osservatore->setText(qs(texts::rare::observerText(
        planet::siteInWords(site_, ui::userDecimalSeparator()).toStdString(), words())));
    DeltaT->setText(qs(texts::rare::deltaTText(firstYear_, deltaTOfYear(firstYear_), lastYear_,
                                               deltaTOfYear(lastYear_), words())));
    Stampa->setEnabled(false);
    Esporta->setEnabled(false);
    Avanzamento->setRange(0, years);
    Avanzamento->setValue(0);
    Avanzamento->show();
    Interrompi->show();
    Stato->setText(qs(texts::rare::searchingText(0, years, words())));
    // Each year a pure function of its number, the site and the kinds.
    std::vector<int> span(static_cast<std::size_t>(years));
    for (int k = 0; k < years; ++k) span[static_cast<std::size_t>(k)] = firstYear_ + k;
    const eph::Site site = site_;
    running_ = new QFutureWatcher<std::vector<RareSight>>(this);
    connect(running_, &QFutureWatcher<std::vector<RareSight>>::resultReadyAt, this,
            &frmRari::yearFound);
    connect(running_, &QFutureWatcher<std::vector<RareSight>>::finished, this,
            [this] { finish(false); });
    running_->setFuture(QtConcurrent::mapped(std::move(span), [site, kinds, spot](int y) {
        return sightsOfYear(y, site, kinds, spot);
    }));
}

void frmRari::showSpot(const RareKinds& kinds, const RareSpot& spot) {
    const char separator = ui::userDecimalSeparator();
    OrvennaUsata->setVisible(kinds[static_cast<std::size_t>(RareKind::ShadowOnSpot)]);
    if (!spot.drift) {
        OrvennaUsata->setText(
            qs(texts::rare::spotFromSettingsText(spot.longitude, separator, words())));
        return;
    }
    // Good for the days a measurement is not stale, either side of it.
    const eph::SpotMeasurement& m = *spot.drift;
    const double measured = eph::GiornoGiuliano(m.day, m.month, m.year);
    const auto date = [](double jd) {
        const calendar::UtcInstant d = calendar::utcOfJulianDay(jd);
        return texts::rare::SpotDate{d.day, d.month, d.year};
    };
    OrvennaUsata->setText(qs(texts::rare::spotFromDriftText(
        m.longitude,
        texts::rare::SpotDate{static_cast<int>(m.day), static_cast<int>(m.month),
                              static_cast<int>(m.year)},
        m.driftPerMonth, date(measured - eph::kStaleMeasurementDays),
        date(measured + eph::kStaleMeasurementDays), separator, words())));
}

void frmRari::yearFound(int k) {
    if (running_ == nullptr || k < 0 || k >= static_cast<int>(found_.size())) return;
    const auto slot = static_cast<std::size_t>(k);
    byYear_[slot] = running_->resultAt(k);
    if (!found_[slot]) {
        found_[slot] = true;
        ++foundCount_;
    }
    Avanzamento->setValue(foundCount_);
    Stato->setText(
        qs(texts::rare::searchingText(foundCount_, static_cast<int>(found_.size()), words())));
}

void frmRari::dropSearch() {
    if (running_ == nullptr) return;
    running_->disconnect(this);
    running_->cancel();
    // The watcher goes once its years in hand are done; they are not read.
    connect(running_, &QFutureWatcher<std::vector<RareSight>>::finished, running_,
            &QObject::deleteLater);
    if (running_->isFinished()) running_->deleteLater();
    running_ = nullptr;
}

void frmRari::Interrompi_Click() {
    if (!searching()) return;
    finish(true);
}

void frmRari::finish(bool interrupted) {
    // The years whose results the watcher holds but has not yet told.
    if (running_ != nullptr) {
        const QFuture<std::vector<RareSight>> future = running_->future();
        for (int k = 0; k < static_cast<int>(found_.size()); ++k) {
            if (!found_[static_cast<std::size_t>(k)] && future.isResultReadyAt(k)) yearFound(k);
        }
    }
    dropSearch();
    Avanzamento->hide();
    Interrompi->hide();
    sights_.clear();
    for (const std::vector<RareSight>& year : byYear_)
        sights_.insert(sights_.end(), year.begin(), year.end());
    std::stable_sort(sights_.begin(), sights_.end(),
                     [](const RareSight& a, const RareSight& b) { return a.startJD < b.startJD; });
    shown_.setLines(rareLines(sights_, reference0_), Eventi->font());
    Eventi->resizeColumnsToContents();
    texts::rare::RareCount count;
    count.events = static_cast<long long>(sights_.size());
    count.observable = std::count_if(sights_.begin(), sights_.end(),
                                     [](const RareSight& s) { return s.observable; });
    count.firstYear = firstYear_;
    count.lastYear = lastYear_;
    count.interrupted = interrupted;
    count.yearsDone = foundCount_;
    Stato->setText(qs(texts::rare::statusText(count, words())));
    Stampa->setEnabled(true);
    Esporta->setEnabled(true);
}

RarePrintout frmRari::printout() const {
    RarePrintout p;
    p.title = qs(texts::rare::titleText(firstYear_, lastYear_, words()));
    p.site = Osservatore->text();
    p.deltaT = DeltaT->text();
    p.status = Stato->text();
    p.lines = shown_.lines();
    return p;
}

void frmRari::Stampa_Click() {
    if (searching()) return;
    std::unique_ptr<QPrinter> printer = services_.printers->printer(this);
    if (!printer) return;  // the user cancelled
    const QRectF area = printer->pageLayout().paintRectPixels(printer->resolution());
    const double aspect = area.width() > 0 ? area.height() / area.width() : planet::kA4Aspect;
    const RarePrintout pages = printout();
    const QString fault = ui::printPages(
        rarePageCount(pages, aspect), [&](int n) { return rarePage(pages, n, aspect); }, *printer);
    if (!fault.isEmpty()) warn(fault);
}

void frmRari::Esporta_Click() {
    if (searching()) return;
    const char separator = ui::userDecimalSeparator();
    const calendar::CalendarText calendar =
        rareCalendar(sights_, site_, reference0_, separator, services_.clock->localNow());
    if (calendar.events == 0) {
        warn(qs(texts::rare::nothingToExportText(words())));
        return;
    }
    const planet::CalendarSaved saved = planet::saveCalendar(
        this, *services_.files, qs(texts::rare::kExportDialog),
        qs(texts::rare::exportFileName(firstYear_, lastYear_, words())), calendar);
    if (!saved.failure.isEmpty()) warn(saved.failure);
    if (!saved.status.isEmpty()) Stato->setText(saved.status);
}

void frmRari::Chiudi_Click() {
    close();
}

void frmRari::Eventi_Activated(const QModelIndex& index) {
    const std::vector<RareLine>& lines = shown_.lines();
    if (searching() || index.row() < 0 || index.row() >= static_cast<int>(lines.size())) return;
    const auto k = static_cast<std::size_t>(lines[static_cast<std::size_t>(index.row())].sight);
    if (k >= sights_.size()) return;
    // The maximum's minute on the main window's clock as it is now.
    instant::ClockReference now = clockReference();
    if (!std::isfinite(now.fuso)) now = reference0_;
    const eph::EventClock clock = clockOf(sights_[k].peakJD, now);
    emit istanteScelto(clock.day, clock.month, clock.year, clock.hour, clock.minute);
}

instant::ClockReference frmRari::clockReference() const {
    return instant::ClockReference(fuso_ ? fuso_() : -1.0F,
                                   services_.localZone ? services_.localZone() : nullptr);
}

void frmRari::warn(const QString& message) {
    services_.messages->warn(this, qs(texts::rare::kTitle), message);
}

}  // namespace tavrel::rare
