#include "night_events/frm_eventi.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QModelIndex>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRectF>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "night_events/events_export.h"
#include "night_events/events_page.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/file_chooser.h"
#include "runtime_surface/keys.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/night_vision.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/reference_time.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "settings/settings_files.h"
#include "texts/event_texts.h"
#include "texts/night_events_texts.h"
#include "texts/number_texts.h"

namespace tavrel::planet {

namespace {

/// Rows the table shows without scrolling; a night has about fifteen events.
constexpr int kVisibleRows = 20;

static_assert(kMaxNights == settings::kEventiMaxNotti, "Eventi.txt holds the window's span");

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString qs(texts::Text text) {
    return runtime_surface::shown(text);
}

const texts::Catalogue& words() {
    return runtime_surface::shownLanguage();
}

}  // namespace

frmEventi::frmEventi(const EventiServices& services, FusoSource fuso, double day, double month,
                     double year, QWidget* parent)
    : frmEventi(services, std::move(fuso), day, month, year,
                std::numeric_limits<double>::quiet_NaN(), 0, parent) {}

frmEventi::frmEventi(const EventiServices& services, FusoSource fuso, double day, double month,
                     double year, double hour, double minute, QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(services),
      fuso_(std::move(fuso)),
      day_(day),
      month_(month),
      year_(year),
      instantMinute_(hour * 60 + minute) {
    if (services_.files == nullptr) {
        ownFiles_ = std::make_unique<ui::DialogFileChooser>();
        services_.files = ownFiles_.get();
    }
    build();
    restoreChoices();
    Calcola();
}

frmEventi::~frmEventi() {
    // Nothing of a span runs after the window: the nights in hand finish,
    // no other starts.
    if (running_ != nullptr) {
        running_->cancel();
        running_->waitForFinished();
    }
}

frmEventi* frmEventi::open(QPointer<frmEventi>& window, const EventiServices& services,
                           FusoSource fuso, double day, double month, double year,
                           QWidget* parent) {
    return open(window, services, std::move(fuso), day, month, year,
                std::numeric_limits<double>::quiet_NaN(), 0, parent);
}

frmEventi* frmEventi::open(QPointer<frmEventi>& window, const EventiServices& services,
                           FusoSource fuso, double day, double month, double year, double hour,
                           double minute, QWidget* parent) {
    if (window) {
        window->Calcola();
    } else {
        window = new frmEventi(services, std::move(fuso), day, month, year, hour, minute, parent);
    }
    settings::bringToFront(*window);
    return window;
}

void frmEventi::build() {
    settings::setUpToolWindow(*this, QStringLiteral("frmEventi"), eventsTitle());

    using namespace texts::night;
    const auto button = [this](const char* name, texts::Text caption,
                               std::optional<texts::Text> tip) {
        return settings::namedButton(*this, name, qs(caption), tip ? qs(*tip) : QString());
    };
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };

    GiornoPrecedente = button("GiornoPrecedente", kPrevious, kPreviousTip);
    GiornoSuccessivo = button("GiornoSuccessivo", kNext, kNextTip);
    Stanotte = button("Stanotte", kTonight, kTonightTip);
    NotteDel = label("NotteDel");
    NotteDel->setText(qs(kNightOf));
    Data = label("Data");
    QFont bold = font();
    bold.setBold(true);
    Data->setFont(bold);
    ui::setCaptionColour(*NotteDel, QColor(0, 0, 255));
    ui::setCaptionColour(*Data, QColor(0, 0, 255));
    auto* notti = new QLabel(qs(kNights), this);
    notti->setObjectName(QStringLiteral("NottiEtichetta"));
    Notti = new QSpinBox(this);
    Notti->setObjectName(QStringLiteral("Notti"));
    Notti->setRange(1, kMaxNights);
    Notti->setValue(1);
    Notti->setKeyboardTracking(false);  // a number typed counts when it is whole
    Notti->setToolTip(qs(kNightsTip));
    notti->setBuddy(Notti);
    Intervallo = label("Intervallo");
    Osservatore = label("Osservatore");
    ui::setCaptionColour(*Osservatore, QColor(0, 128, 0));
    Deriva = label("Deriva");
    ui::setCaptionColour(*Deriva, QColor(0, 128, 0));
    Deriva->hide();
    Sistemi = label("Sistemi");
    Teoria = label("Teoria");
    Precisa = new QCheckBox(qs(kPrecise), this);
    Precisa->setObjectName(QStringLiteral("Precisa"));
    Precisa->setChecked(true);
    Precisa->setToolTip(qs(kPreciseTip));
    SoloOsservabili = new QCheckBox(qs(kOnlyObservable), this);
    SoloOsservabili->setObjectName(QStringLiteral("SoloOsservabili"));
    SoloOsservabili->setToolTip(qs(kOnlyObservableTip));
    Cornice = new QCheckBox(qs(kFrame), this);
    Cornice->setObjectName(QStringLiteral("Cornice"));
    Cornice->setToolTip(qs(kFrameTip));

    Eventi = new QTableView(this);
    Eventi->setObjectName(QStringLiteral("Eventi"));
    Eventi->setModel(&shown_);
    Eventi->verticalHeader()->hide();
    Eventi->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Eventi->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Eventi->horizontalHeader()->setHighlightSections(false);
    Eventi->horizontalHeader()->setStretchLastSection(true);
    Eventi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Eventi->setSelectionBehavior(QAbstractItemView::SelectRows);
    Eventi->setSelectionMode(QAbstractItemView::SingleSelection);
    Eventi->setWordWrap(false);
    Eventi->setTextElideMode(Qt::ElideNone);
    Eventi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Eventi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Eventi->setToolTip(qs(kTableTip));

    Legenda = label("Legenda");
    Legenda->setTextFormat(Qt::RichText);
    showLegend();
    Stato = label("Stato");
    Avanzamento = new QProgressBar(this);
    Avanzamento->setObjectName(QStringLiteral("Avanzamento"));
    Avanzamento->setFormat(qs(kProgress));
    Avanzamento->setMinimumWidth(2 *
                                 Avanzamento->fontMetrics().horizontalAdvance(qs(kWidestProgress)));
    Avanzamento->hide();
    Interrompi = button("Interrompi", kStop, kStopTip);
    Interrompi->hide();

    Stampa = button("Stampa", kPrint, kPrintTip);
    Esporta = button("Esporta", kExport, kExportTip);
    Chiudi = button("Chiudi", kClose, std::nullopt);

    auto* top = new QHBoxLayout;
    top->addWidget(GiornoPrecedente);
    top->addStretch(1);
    top->addWidget(NotteDel);
    top->addWidget(Data);
    top->addStretch(1);
    top->addWidget(GiornoSuccessivo);
    top->addWidget(notti);
    top->addWidget(Notti);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(Precisa);
    ticks->addWidget(SoloOsservabili);
    ticks->addWidget(Cornice);
    ticks->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Stampa);
    bottom->addWidget(Esporta);
    bottom->addWidget(Stanotte);
    bottom->addStretch(1);
    bottom->addWidget(Avanzamento);
    bottom->addWidget(Interrompi);
    bottom->addWidget(Chiudi);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(Intervallo);
    column->addWidget(Osservatore);
    column->addWidget(Deriva);
    column->addWidget(Sistemi);
    column->addWidget(Teoria);
    column->addLayout(ticks);
    column->addWidget(Eventi, 1);
    column->addWidget(Legenda);
    column->addWidget(Stato);
    column->addLayout(bottom);

    connect(GiornoPrecedente, &QPushButton::clicked, this, &frmEventi::GiornoPrecedente_Click);
    connect(GiornoSuccessivo, &QPushButton::clicked, this, &frmEventi::GiornoSuccessivo_Click);
    connect(Stanotte, &QPushButton::clicked, this, &frmEventi::Stanotte_Click);
    connect(Notti, &QSpinBox::valueChanged, this, &frmEventi::Notti_Change);
    connect(Precisa, &QCheckBox::clicked, this, &frmEventi::Precisa_Click);
    connect(SoloOsservabili, &QCheckBox::clicked, this, &frmEventi::SoloOsservabili_Click);
    connect(Cornice, &QCheckBox::clicked, this, &frmEventi::Cornice_Click);
    connect(Eventi, &QTableView::activated, this, &frmEventi::Eventi_Activated);
    connect(Interrompi, &QPushButton::clicked, this, &frmEventi::Interrompi_Click);
    connect(Stampa, &QPushButton::clicked, this, &frmEventi::Stampa_Click);
    connect(Esporta, &QPushButton::clicked, this, &frmEventi::Esporta_Click);
    connect(Chiudi, &QPushButton::clicked, this, &frmEventi::Chiudi_Click);
}

void frmEventi::sizeColumns(const std::vector<EventsLine>& lines) {
    const char separator = ui::userDecimalSeparator();
    std::array<QStringList, kEventsColumns> samples;
    // Digits are of one width in the window's fonts; the longest date and
    // the longest time of the program's forms.
    samples[kData] << QStringLiteral("30/12/2000");
    samples[kOra] << QStringLiteral("23:59") << QStringLiteral("00:00");
    for (int k = 0; k <= static_cast<int>(eph::EventKind::SpotOnMeridian); ++k) {
        for (int i = 0; i < eph::kEventSatellites; ++i) {
            for (const bool begins : {true, false}) {
                samples[kEvento] << qs(
                    texts::eventText(static_cast<eph::EventKind>(k), i, begins, words()));
            }
        }
    }
    samples[kAltezza] << qs(texts::eventAltitudeText(-88.8, separator))
                      << qs(texts::eventAltitudeText(std::numeric_limits<double>::quiet_NaN(),
                                                     separator));
    for (int b = 0; b <= static_cast<int>(eph::TwilightBand::Notte); ++b) {
        samples[kCielo] << qs(texts::skyText(static_cast<eph::TwilightBand>(b), words()));
    }
    samples[kNote] << combinationNote();
    // The texts of the lines shown, should one be wider still (a date of a
    // far year).
    for (const EventsLine& line : lines) {
        if (line.heading) continue;  // across the whole line
        for (int c = 0; c < kEventsColumns; ++c) {
            samples[c] << line.cells[static_cast<std::size_t>(c)];
        }
    }

    // Observable rows are bold: measure every text in bold. The item view
    // leaves a focus-frame margin and one pixel on each side of the text.
    QFont bold = Eventi->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int margin =
        2 * (Eventi->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Eventi) + 1) + 4;
    QHeaderView* header = Eventi->horizontalHeader();
    int total = 0;
    for (int c = 0; c < kEventsColumns; ++c) {
        int width = header->sectionSizeHint(c);
        for (const QString& text : samples[c]) {
            width = std::max(width, metrics.horizontalAdvance(text) + margin);
        }
        header->resizeSection(c, width);
        total += width;
    }
    Eventi->setMinimumWidth(total + Eventi->verticalScrollBar()->sizeHint().width() +
                            2 * Eventi->frameWidth());
    Eventi->setMinimumHeight(header->sizeHint().height() +
                             kVisibleRows * Eventi->verticalHeader()->defaultSectionSize() +
                             2 * Eventi->frameWidth());
}

// ---------------------------------------------------------------------------
// The computation.

eph::NightRequest frmEventi::request() const {
    eph::NightRequest r;
    r.day = day_ + daysStepped_;
    r.month = month_;
    r.year = year_;
    r.fuso = fuso_ ? fuso_() : 0.0F;
    localNightOffset(r);
    return r;
}

void frmEventi::localNightOffset(eph::NightRequest& r) const {
    // On the local clock, the night on the zone's offset at its noon, the
    // main window's rule (a date of another season, a day stepped).
    const auto zone = services_.localZone ? services_.localZone() : nullptr;
    if (!zone) return;
    constexpr double kNoonHour = 12;
    r.fuso =
        instant::onLocalClock(*zone, instant::DateTime{r.day, r.month, r.year, kNoonHour, 0}).fuso;
}

void frmEventi::Calcola() {
    dropComputation();  // a span still being computed is replaced
    eph::NightRequest r = request();
    const auto imp = services_.settings->readImpostazioni();
    EventsSettingsRead settings;
    settings.read =
        imp.status == settings::ReadStatus::Ok || imp.status == settings::ReadStatus::Damaged;
    reportFault(QString::fromLatin1(settings::kImpostazioniName), imp.message);
    if (!settings.read) settings.fault = imp.message;
    // The spot's measured position: none when the file is missing; one that
    // cannot be read or is damaged is told as Imp.txt's faults are, and the
    // nights take Imp.txt's longitude.
    const auto deriva = services_.settings->readDeriva();
    reportFault(QString::fromLatin1(settings::kDerivaName), deriva.message);
    if (deriva.value) settings.measurement = settings::spotMeasurement(*deriva.value);
    r.site =
        eph::Site{imp.value.longGradi, imp.value.longPrimi, imp.value.latGradi, imp.value.latPrimi};
    r.spotLongitude = spotLongitudeAsShown(imp.value.orvenna);
    r.deltaT = imp.value.deltaT;
    // The observer's night: from the site's mean noon, or the reference's
    // civil noon where the reference is the site's own time.
    r.noonMinute = eph::nightStartMinute(r.site, r.fuso);
    // The night that contains the instant, when the window was given one.
    const double dayOfTheInstant = r.day;
    r.day += daysToNightOf(instantMinute_, r.noonMinute);
    if (r.day != dayOfTheInstant) {
        // The night began the day before: its own noon's offset.
        localNightOffset(r);
        r.noonMinute = eph::nightStartMinute(r.site, r.fuso);
    }
    const eph::SatelliteTheory theory =
        Precisa->isChecked() ? eph::SatelliteTheory::Precise : eph::SatelliteTheory::Views;
    model_ = EventsModel(r, Notti->value(), theory, settings, ui::userDecimalSeparator());
    model_.setLocalZone(services_.localZone ? services_.localZone() : nullptr);
    showHeader();
    if (!settings.read) {
        for (int k = 0; k < model_.nightCount(); ++k) {
            model_.setNight(k, EventsNight{model_.nightRequest(k), {}, {}});
        }
        finish();
        return;
    }
    if (model_.nightCount() <= kNightsAtOnce) {
        for (int k = 0; k < model_.nightCount(); ++k) {
            model_.setNight(k, computeNight(model_.nightRequest(k), theory));
        }
        finish();
        return;
    }
    computeInBackground();
}

void frmEventi::computeInBackground() {
    // The table waits, the progress bar counts the nights computed.
    Eventi->clearSpans();
    shown_.setLines({}, Eventi->font());
    Stampa->setEnabled(false);
    Esporta->setEnabled(false);
    Avanzamento->setRange(0, model_.nightCount());
    Avanzamento->setValue(0);
    Avanzamento->show();
    Interrompi->show();
    Stato->setText(model_.statusText());
    // The nights' requests are copied into the computation, which touches
    // nothing of the window: each night is a pure function of its request.
    std::vector<eph::NightRequest> requests;
    requests.reserve(static_cast<std::size_t>(model_.nightCount()));
    for (int k = 0; k < model_.nightCount(); ++k) requests.push_back(model_.nightRequest(k));
    const eph::SatelliteTheory theory = model_.theory();
    running_ = new QFutureWatcher<EventsNight>(this);
    connect(running_, &QFutureWatcher<EventsNight>::resultReadyAt, this, &frmEventi::nightComputed);
    running_->setFuture(QtConcurrent::mapped(
        std::move(requests),
        [theory](const eph::NightRequest& request) { return computeNight(request, theory); }));
}

void frmEventi::nightComputed(int k) {
    if (running_ == nullptr) return;
    model_.setNight(k, running_->resultAt(k));
    Avanzamento->setValue(model_.givenCount());
    if (model_.complete()) {
        finish();
        return;
    }
    Stato->setText(model_.statusText());
}

void frmEventi::dropComputation() {
    if (running_ == nullptr) return;
    running_->disconnect(this);
    running_->cancel();
    // The watcher goes once its nights in hand are done; they are not read.
    connect(running_, &QFutureWatcher<EventsNight>::finished, running_, &QObject::deleteLater);
    if (running_->isFinished()) running_->deleteLater();
    running_ = nullptr;
}

void frmEventi::Interrompi_Click() {
    if (!computing()) return;
    dropComputation();
    for (int k = 0; k < model_.nightCount(); ++k) {
        if (!model_.given(k)) {
            model_.setNight(k, EventsNight{model_.nightRequest(k), {}, interruptedNote()});
        }
    }
    finish();
}

void frmEventi::finish() {
    dropComputation();
    Avanzamento->hide();
    Interrompi->hide();
    Stampa->setEnabled(true);
    Esporta->setEnabled(true);
    fillTable();
    Stato->setText(model_.statusText());
}

void frmEventi::showHeader() {
    const bool span = model_.nightCount() > 1;
    NotteDel->setText(qs(span ? texts::night::kNightsFrom : texts::night::kNightOf));
    Data->setText(qs(texts::night::datesText(model_.dateText().toStdString(),
                                             model_.lastDateText().toStdString(), words())));
    Intervallo->setText(model_.intervalText());
    Osservatore->setText(model_.observerText());
    Deriva->setText(model_.driftText());
    Deriva->setVisible(!Deriva->text().isEmpty());
    Sistemi->setText(model_.systemsText());
    Sistemi->setVisible(!Sistemi->text().isEmpty());
    Teoria->setText(model_.theoryText());
}

void frmEventi::fillTable() {
    Eventi->clearSpans();
    const EventsMarks marks{
        ui::NightVision::markColour(*this, ui::NightMark::HeadingGround, kHeadingBackground),
        ui::NightVision::markColour(*this, ui::NightMark::StrongText, kObservableText),
        ui::NightVision::markColour(*this, ui::NightMark::MarkedGround, kCombinationBackground)};
    shown_.setLines(model_.lines(SoloOsservabili->isChecked(), Cornice->isChecked()),
                    Eventi->font(), marks);
    const std::vector<EventsLine>& lines = shown_.lines();
    for (std::size_t r = 0; r < lines.size(); ++r) {
        // A night's heading across the whole line.
        if (lines[r].heading) Eventi->setSpan(static_cast<int>(r), 0, 1, kEventsColumns);
    }
    sizeColumns(lines);
}

void frmEventi::showLegend() {
    const char separator = ui::userDecimalSeparator();
    const QColor strong =
        ui::NightVision::markColour(*this, ui::NightMark::StrongText, kObservableText);
    const QColor marked =
        ui::NightVision::markColour(*this, ui::NightMark::MarkedGround, kCombinationBackground);
    Legenda->setText(QStringLiteral("<span style=\"color:%1; font-weight:bold\">%2</span><br>"
                                    "<span style=\"background-color:%3\">%4</span>")
                         .arg(strong.name(), observableLegend(separator).toHtmlEscaped(),
                              marked.name(), combinationLegend(separator).toHtmlEscaped()));
}

void frmEventi::changeEvent(QEvent* event) {
    // Night vision switching: the marks in the colours of the hour.
    if (event->type() == QEvent::PaletteChange && Legenda != nullptr) {
        showLegend();
        if (!computing()) fillTable();
    }
    QWidget::changeEvent(event);
}

QString frmEventi::dateText() const {
    return model_.dateText();
}

void frmEventi::stepDays(int days) {
    daysStepped_ += days;
    Calcola();
}

void frmEventi::GiornoPrecedente_Click() {
    stepDays(-1);
}

void frmEventi::GiornoSuccessivo_Click() {
    stepDays(1);
}

void frmEventi::Stanotte_Click() {
    const auto zone = services_.localZone ? services_.localZone() : nullptr;
    const QDateTime now =
        zone ? ui::localClock(services_.clock->utcNow(), *zone)
             : ui::referenceClock(services_.clock->utcNow(), fuso_ ? fuso_() : 0.0F);
    if (!now.isValid()) return;
    day_ = now.date().day();
    month_ = now.date().month();
    year_ = now.date().year();
    daysStepped_ = 0;
    instantMinute_ = now.time().hour() * 60 + now.time().minute();
    Calcola();
}

void frmEventi::Notti_Change() {
    keepChoices();
    Calcola();
}

void frmEventi::Precisa_Click() {
    keepChoices();
    Calcola();
}

void frmEventi::SoloOsservabili_Click() {
    keepChoices();
    if (!computing()) fillTable();
}

void frmEventi::Cornice_Click() {
    keepChoices();
    // The frame's lines are in every computed night: only the lines change.
    if (!computing()) fillTable();
}

void frmEventi::restoreChoices() {
    const auto read = services_.settings->readEventi();
    reportFault(QString::fromLatin1(settings::kEventiName), read.message);
    keptChoices_ = read.value;  // the designed choices when not read
    // Set before the first computation, which takes them: no handler runs.
    const QSignalBlocker quiet(Notti);
    Notti->setValue(keptChoices_.notti);
    SoloOsservabili->setChecked(keptChoices_.soloOsservabili);
    Precisa->setChecked(keptChoices_.precisa);
    Cornice->setChecked(keptChoices_.cornice);
}

void frmEventi::keepChoices() {
    const settings::SceltaEventi now{Notti->value(), SoloOsservabili->isChecked(),
                                     Precisa->isChecked(), Cornice->isChecked()};
    if (now == keptChoices_) return;
    const settings::WriteResult written = services_.settings->writeEventi(now);
    reportFault(QStringLiteral("Eventi.txt scrittura"), written.message);
    // Kept only once written: a failed write is tried again at the next
    // change.
    if (written.ok) keptChoices_ = now;
}

void frmEventi::Eventi_Activated(const QModelIndex& index) {
    const std::vector<EventsLine>& lines = shown_.lines();
    if (computing() || index.row() < 0 || index.row() >= static_cast<int>(lines.size())) return;
    const EventsLine& line = lines[static_cast<std::size_t>(index.row())];
    if (line.heading) return;
    const EventsNight& night = model_.nights()[static_cast<std::size_t>(line.night)];
    const eph::EventRow* shown = model_.rowOf(line);
    if (!shown) return;
    const eph::EventRow& event = *shown;
    // The event's minute on the main window's clock as it is now: its
    // reference may have changed since the table was computed. The same
    // night seen from the other reference begins as many minutes later.
    // On the local clock, the zone's offset at the event.
    EventsNight clockOf = night;
    clockOf.zone = services_.localZone ? services_.localZone() : nullptr;
    const float now = fuso_ ? fuso_() : clockOf.request.fuso;
    if (std::isfinite(now)) {
        clockOf.request.noonMinute +=
            static_cast<int>(std::lround((now - clockOf.request.fuso) * 60.0F));
        clockOf.request.fuso = now;
    }
    const eph::EventClock clock = nightClock(clockOf, event.secondsAfterNoon);
    emit istanteScelto(clock.day, clock.month, clock.year, clock.hour, clock.minute);
}

void frmEventi::Chiudi_Click() {
    close();
}

// ---------------------------------------------------------------------------
// Printing and export.

EventsPages frmEventi::printouts(double pageAspect) const {
    EventsPageStyle style;
    style.font = Eventi->font();
    for (int c = 0; c < kEventsColumns; ++c) {
        style.columnWidths[static_cast<std::size_t>(c)] =
            Eventi->horizontalHeader()->sectionSize(c);
    }
    style.rowHeight = Eventi->verticalHeader()->defaultSectionSize();
    return EventsPages(model_, shown_.lines(), style, pageAspect);
}

QImage frmEventi::printout() const {
    return printouts(kA4Aspect).page(0);
}

void frmEventi::Stampa_Click() {
    if (computing()) return;
    std::unique_ptr<QPrinter> printer = services_.printers->printer(this);
    if (!printer) return;  // the user cancelled
    // The pages in the proportions of the printer's page.
    const QRectF area = printer->pageLayout().paintRectPixels(printer->resolution());
    const double aspect = area.width() > 0 ? area.height() / area.width() : kA4Aspect;
    const EventsPages pages = printouts(aspect);
    const QString fault = ui::printPaintedPages(
        pages.count(), [&pages](int n) { return pages.pageSize(n); },
        [&pages](int n, QPainter& painter) { pages.paint(n, painter); }, *printer);
    if (!fault.isEmpty()) warn(fault);
}

void frmEventi::Esporta_Click() {
    if (computing()) return;
    const bool span = model_.nightCount() > 1;
    if (model_.observableCount() == 0) {
        warn(qs(texts::night::nothingToExportText(span, words())));
        return;
    }
    const calendar::CalendarText calendar =
        eventsCalendar(model_, services_.clock->localNow(), Cornice->isChecked());
    if (calendar.beyondCalendarYears > 0) {
        warn(qs(texts::night::beyondCalendarYearsText(calendar::kFirstCalendarYear,
                                                      calendar::kLastCalendarYear, span, words())));
        return;
    }
    if (calendar.events == 0) {
        warn(qs(texts::night::outsideCalendarYearsText(span, words())));
        return;
    }
    const QString suggested = qs(texts::night::exportFileName(
        model_.dateText().toStdString(), model_.lastDateText().toStdString(), words()));
    const CalendarSaved saved =
        saveCalendar(this, *services_.files, qs(texts::night::kExportDialog), suggested, calendar);
    if (!saved.failure.isEmpty()) warn(saved.failure);
    if (!saved.status.isEmpty()) Stato->setText(saved.status);
}

// ---------------------------------------------------------------------------
// Helpers.

void frmEventi::reportFault(const QString& file, const QString& message) {
    if (message.isEmpty()) {
        toldFaults_.erase(file);  // put right: a fault that comes back is told again
        return;
    }
    const auto told = toldFaults_.find(file);
    if (told != toldFaults_.end() && told->second == message) return;
    toldFaults_[file] = message;
    warn(message);
}

void frmEventi::warn(const QString& message) {
    services_.messages->warn(this, eventsTitle(), message);
}

}  // namespace tavrel::planet
