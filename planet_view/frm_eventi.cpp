#include "planet_view/frm_eventi.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "planet_view/events_export.h"
#include "planet_view/events_page.h"
#include "runtime_surface/atomic_write.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/file_chooser.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "settings/settings_files.h"
#include "texts/event_texts.h"
#include "texts/number_texts.h"

namespace tavrel::planet {

namespace {

/// Rows the table shows without scrolling; a night has about fifteen events.
constexpr int kVisibleRows = 20;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

frmEventi::frmEventi(const EventiServices& services, FusoSource fuso, double day, double month,
                     double year, QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(services),
      fuso_(std::move(fuso)),
      day_(day),
      month_(month),
      year_(year) {
    if (services_.files == nullptr) {
        ownFiles_ = std::make_unique<ui::DialogFileChooser>();
        services_.files = ownFiles_.get();
    }
    build();
    Calcola();
}

frmEventi::~frmEventi() = default;

frmEventi* frmEventi::open(QPointer<frmEventi>& window, const EventiServices& services,
                           FusoSource fuso, double day, double month, double year,
                           QWidget* parent) {
    if (window) {
        window->Calcola();
    } else {
        window = new frmEventi(services, std::move(fuso), day, month, year, parent);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void frmEventi::build() {
    setObjectName(QStringLiteral("frmEventi"));
    setWindowTitle(eventsTitle());
    ui::centreWhenFirstShown(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(settings::dialogFont());

    const auto button = [this](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };

    GiornoPrecedente = button("GiornoPrecedente", QStringLiteral("Giorno precedente"),
                              QStringLiteral("Gli eventi della notte prima"));
    GiornoSuccessivo = button("GiornoSuccessivo", QStringLiteral("Giorno successivo"),
                              QStringLiteral("Gli eventi della notte dopo"));
    auto* notteDel = new QLabel(QStringLiteral("Notte del"), this);
    notteDel->setObjectName(QStringLiteral("NotteDel"));
    Data = label("Data");
    QFont bold = font();
    bold.setBold(true);
    Data->setFont(bold);
    ui::setCaptionColour(*notteDel, QColor(0, 0, 255));
    ui::setCaptionColour(*Data, QColor(0, 0, 255));
    Intervallo = label("Intervallo");
    Osservatore = label("Osservatore");
    ui::setCaptionColour(*Osservatore, QColor(0, 128, 0));

    Eventi = new QTableWidget(0, kEventsColumns, this);
    Eventi->setObjectName(QStringLiteral("Eventi"));
    QStringList headers;
    for (int c = 0; c < kEventsColumns; ++c) headers << eventsColumnHeader(c);
    Eventi->setHorizontalHeaderLabels(headers);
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

    Legenda = label("Legenda");
    Legenda->setTextFormat(Qt::RichText);
    const char separator = ui::userDecimalSeparator();
    Legenda->setText(QStringLiteral("<span style=\"color:%1; font-weight:bold\">%2</span><br>"
                                    "<span style=\"background-color:%3\">%4</span>")
                         .arg(kObservableText.name(), observableLegend(separator).toHtmlEscaped(),
                              kCombinationBackground.name(),
                              combinationLegend(separator).toHtmlEscaped()));
    Stato = label("Stato");

    Stampa = button("Stampa", QStringLiteral("Stampa"),
                    QStringLiteral("Stampa la tabella degli eventi su una pagina"));
    Esporta = button("Esporta", QStringLiteral("Esporta"),
                     QStringLiteral("Salva gli eventi osservabili in un calendario (.ics)"));
    Chiudi = button("Chiudi", QStringLiteral("Chiudi"), QString());

    auto* top = new QHBoxLayout;
    top->addWidget(GiornoPrecedente);
    top->addStretch(1);
    top->addWidget(notteDel);
    top->addWidget(Data);
    top->addStretch(1);
    top->addWidget(GiornoSuccessivo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Stampa);
    bottom->addWidget(Esporta);
    bottom->addStretch(1);
    bottom->addWidget(Chiudi);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(Intervallo);
    column->addWidget(Osservatore);
    column->addWidget(Eventi, 1);
    column->addWidget(Legenda);
    column->addWidget(Stato);
    column->addLayout(bottom);

    connect(GiornoPrecedente, &QPushButton::clicked, this, &frmEventi::GiornoPrecedente_Click);
    connect(GiornoSuccessivo, &QPushButton::clicked, this, &frmEventi::GiornoSuccessivo_Click);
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
                samples[kEvento] << qs(texts::eventText(static_cast<eph::EventKind>(k), i, begins));
            }
        }
    }
    samples[kAltezza] << qs(texts::eventAltitudeText(-88.8, separator))
                      << qs(texts::eventAltitudeText(std::numeric_limits<double>::quiet_NaN(),
                                                     separator));
    for (int b = 0; b <= static_cast<int>(eph::TwilightBand::Notte); ++b) {
        samples[kCielo] << qs(texts::skyText(static_cast<eph::TwilightBand>(b)));
    }
    samples[kNote] << combinationNote();
    // The texts of the lines shown, should one be wider still (a date of a
    // far year).
    for (const EventsLine& line : lines) {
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
    return r;
}

void frmEventi::Calcola() {
    eph::NightRequest r = request();
    const auto imp = services_.settings->readImpostazioni();
    EventsSettingsRead settings;
    settings.read =
        imp.status == settings::ReadStatus::Ok || imp.status == settings::ReadStatus::Damaged;
    if (imp.status == settings::ReadStatus::Ok) {
        toldFaults_.clear();  // a fault that comes back is told again
    } else {
        reportFault(imp.message);
    }
    if (!settings.read) settings.fault = imp.message;
    r.site =
        eph::Site{imp.value.longGradi, imp.value.longPrimi, imp.value.latGradi, imp.value.latPrimi};
    // The spot's longitude as the planet view has it: written into its box
    // and read back (15 significant digits).
    r.spotLongitude = texts::leadingNumber(texts::textOfDouble(imp.value.orvenna, '.'));
    r.deltaT = imp.value.deltaT;
    // The observer's night: from the site's mean noon, or the reference's
    // civil noon where the reference is the site's own time.
    r.noonMinute = eph::nightStartMinute(r.site, r.fuso);
    std::vector<eph::EventRow> rows;
    if (settings.read) rows = eph::nightEvents(r);
    model_ = EventsModel(r, std::move(rows), settings, ui::userDecimalSeparator());
    showModel();
}

void frmEventi::showModel() {
    Data->setText(model_.dateText());
    Intervallo->setText(model_.intervalText());
    Osservatore->setText(model_.observerText());
    fillTable();
    Stato->setText(model_.statusText());
}

void frmEventi::fillTable() {
    const std::vector<EventsLine> lines = model_.lines();
    const QFont normal = Eventi->font();
    QFont bold = normal;
    bold.setBold(true);
    Eventi->clearContents();
    Eventi->setRowCount(static_cast<int>(lines.size()));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const EventsLine& line = lines[r];
        for (int c = 0; c < kEventsColumns; ++c) {
            auto* item = new QTableWidgetItem(line.cells[static_cast<std::size_t>(c)]);
            item->setTextAlignment(eventsCellAlignment(c));
            item->setFont(line.observable ? bold : normal);
            if (line.observable) item->setForeground(QBrush(kObservableText));
            if (line.combination) item->setBackground(QBrush(kCombinationBackground));
            Eventi->setItem(static_cast<int>(r), c, item);
        }
    }
    sizeColumns(lines);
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

void frmEventi::Chiudi_Click() {
    close();
}

// ---------------------------------------------------------------------------
// Printing and export.

QImage frmEventi::printout() const {
    EventsPageStyle style;
    style.font = Eventi->font();
    for (int c = 0; c < kEventsColumns; ++c) {
        style.columnWidths[static_cast<std::size_t>(c)] =
            Eventi->horizontalHeader()->sectionSize(c);
    }
    style.rowHeight = Eventi->verticalHeader()->defaultSectionSize();
    return eventsPage(model_, style);
}

void frmEventi::Stampa_Click() {
    std::unique_ptr<QPrinter> printer = services_.printers->printer(this);
    if (!printer) return;  // the user cancelled
    const QString fault = ui::printImage(printout(), *printer);
    if (!fault.isEmpty()) warn(fault);
}

void frmEventi::Esporta_Click() {
    if (model_.observableCount() == 0) {
        warn(QStringLiteral("Nessun evento osservabile da esportare in questa notte."));
        return;
    }
    const eph::EventsCalendar calendar = eventsCalendar(model_, services_.clock->localNow());
    if (calendar.events == 0) {
        warn(
            QStringLiteral("Gli eventi osservabili di questa notte cadono in anni che un "
                           "calendario non può contenere: nulla da esportare."));
        return;
    }
    QString suggested = QStringLiteral("Eventi ") + dateText() + QStringLiteral(".ics");
    suggested.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString file = services_.files->saveFileName(
        this, QStringLiteral("Esporta gli eventi osservabili"), suggested,
        QStringLiteral("Calendari iCalendar (*.ics)"), QStringLiteral("ics"));
    if (file.isEmpty()) return;  // the user cancelled

    // Whole or not at all: a failure (a full disk, no permission) leaves the
    // old file as it was, and says why.
    const ui::FileWriteResult written =
        ui::writeFileAtomically(file, QByteArray::fromStdString(calendar.text));
    if (!written.ok) {
        warn(QStringLiteral("Impossibile esportare gli eventi nel file ") +
             QDir::toNativeSeparators(file) + QStringLiteral(": ") + written.problem.reason +
             QLatin1Char('.'));
        return;
    }
    Stato->setText(
        countText(calendar.events, "evento osservabile esportato", "eventi osservabili esportati") +
        QStringLiteral(" in ") + QFileInfo(file).fileName() + QLatin1Char('.'));
}

// ---------------------------------------------------------------------------
// Helpers.

void frmEventi::reportFault(const QString& message) {
    if (message.isEmpty() || toldFaults_.count(message) > 0) return;
    toldFaults_.insert(message);
    warn(message);
}

void frmEventi::warn(const QString& message) {
    services_.messages->warn(this, eventsTitle(), message);
}

}  // namespace tavrel::planet
