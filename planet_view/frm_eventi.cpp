#include "planet_view/frm_eventi.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "ephemeris/events_ical.h"
#include "ephemeris/numbers.h"
#include "ephemeris/phenomena.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/file_chooser.h"
#include "runtime_surface/keys.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "settings/settings_files.h"
#include "texts/event_texts.h"
#include "texts/number_texts.h"

namespace tavrel::planet {

namespace {

/// The table's columns.
enum Column { kData, kOra, kEvento, kAltezza, kCielo, kNote, kColumns };

/// Rows the table shows without scrolling; a night has about fifteen events.
constexpr int kVisibleRows = 20;
/// The printout is drawn this many times finer than the screen.
constexpr int kPrintScale = 4;

/// The marks: observable rows in bold dark green, combinations on light
/// yellow with a note.
const QColor kObservableText(0, 128, 0);
const QColor kCombinationBackground(255, 255, 160);

const QString& title() {
    static const QString text = QStringLiteral("Eventi della notte");
    return text;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString headerText(int column) {
    static const std::array<QString, kColumns> headers{
        QStringLiteral("Data"),   QStringLiteral("Ora"),
        QStringLiteral("Evento"), QStringLiteral("Altezza di Tavrel"),
        QStringLiteral("Cielo"),  QStringLiteral("Note")};
    return headers[static_cast<std::size_t>(column)];
}

QString combinationNote() {
    return QStringLiteral("Combinazione");
}

/// The name of the reference the times are in.
QString referenceName(float fuso) {
    if (fuso == 1) return QStringLiteral("Ora Estiva");
    if (fuso == 0) return QStringLiteral("Tempo Medio");
    if (fuso == -1) return QStringLiteral("Tempo Universale");
    // Not one of the three options: say the offset from Universal Time.
    const float fromUT = fuso + 1;
    return QStringLiteral("UT") + (fromUT < 0 ? QString() : QStringLiteral("+")) +
           qs(texts::textOfSingle(fromUT, ui::userDecimalSeparator()));
}

/// "12° 30' E": a coordinate in degrees as whole degrees and minutes.
QString angleText(double degrees, const char* positive, const char* negative, char separator) {
    const double minutes = eph::nearestEven(std::fabs(degrees) * 60);
    const double whole = eph::floorOf(minutes / 60);
    return qs(texts::textOfDouble(whole, separator)) + QStringLiteral("° ") +
           qs(texts::textOfDouble(minutes - whole * 60, separator)) + QStringLiteral("' ") +
           QString::fromLatin1(degrees < 0 ? negative : positive);
}

/// The legend's two lines: each says what its mark means.
QString observableLegend(char separator) {
    return QStringLiteral(
               "Grassetto verde: evento osservabile (Tavrel sopra l'orizzonte e il "
               "Sole più di ") +
           qs(texts::textOfDouble(-eph::kObservableSunBelow, separator)) +
           QStringLiteral("° sotto l'orizzonte).");
}
QString combinationLegend(char separator) {
    return QStringLiteral("Sfondo giallo, nota \"") + combinationNote() +
           QStringLiteral("\": due ombre sul disco, o un'ombra sul disco con la Orvenna entro ") +
           qs(texts::textOfDouble(eph::kSpotMeridianHalfWindow, separator)) +
           QStringLiteral("° dal meridiano centrale.");
}

/// Italian counts: "1 evento", "3 eventi".
QString count(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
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
    ui::keepLightPalette(*this);  // first: the marks' colours need a light face
    ui::closeOnEscape(*this);
    setObjectName(QStringLiteral("frmEventi"));
    setWindowTitle(title());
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

    Eventi = new QTableWidget(0, kColumns, this);
    Eventi->setObjectName(QStringLiteral("Eventi"));
    QStringList headers;
    for (int c = 0; c < kColumns; ++c) headers << headerText(c);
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

void frmEventi::sizeColumns() {
    const char separator = ui::userDecimalSeparator();
    std::array<QStringList, kColumns> samples;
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
    // The texts of the rows shown, should one be wider still (a date of a
    // far year).
    for (int r = 0; r < Eventi->rowCount(); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (const QTableWidgetItem* item = Eventi->item(r, c)) samples[c] << item->text();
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
    for (int c = 0; c < kColumns; ++c) {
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
    const bool settingsRead =
        imp.status == settings::ReadStatus::Ok || imp.status == settings::ReadStatus::Damaged;
    if (imp.status == settings::ReadStatus::Ok) {
        toldFaults_.clear();  // a fault that comes back is told again
    } else {
        reportFault(imp.message);
    }
    r.site =
        eph::Site{imp.value.longGradi, imp.value.longPrimi, imp.value.latGradi, imp.value.latPrimi};
    // The spot's longitude as the planet view has it: written into its box
    // and read back (15 significant digits).
    r.spotLongitude = texts::leadingNumber(texts::textOfDouble(imp.value.orvenna, '.'));
    r.deltaT = imp.value.deltaT;
    rows_ = settingsRead ? eph::nightEvents(r) : std::vector<eph::EventRow>{};

    const char separator = ui::userDecimalSeparator();
    const QString first = dateText();
    const QString next = qs(texts::eventClockTexts(r, 86400).data);
    Data->setText(first);
    Intervallo->setText(QStringLiteral("Dalle ore 12 del ") + first +
                        QStringLiteral(" alle ore 12 del ") + next + QStringLiteral(", ore in ") +
                        referenceName(r.fuso));
    if (settingsRead) {
        const double longitude = r.site.longGradi + r.site.longPrimi / 60;
        const double latitude = r.site.latGradi + r.site.latPrimi / 60;
        Osservatore->setText(
            QStringLiteral("Osservatore: ") + angleText(longitude, "E", "O", separator) +
            QStringLiteral(", ") + angleText(latitude, "N", "S", separator) +
            QStringLiteral("; longitudine della Orvenna ") +
            qs(texts::textOfDouble(r.spotLongitude, separator)) + QStringLiteral("°; Delta T ") +
            qs(texts::textOfDouble(r.deltaT, separator)) + QStringLiteral(" s"));
    } else {
        Osservatore->setText(QStringLiteral("Osservatore: impostazioni non lette"));
    }
    fillTable(r);

    if (!settingsRead) {
        Stato->setText(imp.message);
    } else if (rows_.empty()) {
        Stato->setText(QStringLiteral("Nessun evento in queste 24 ore."));
    } else {
        const auto observable = std::count_if(rows_.begin(), rows_.end(),
                                              [](const eph::EventRow& e) { return e.observable; });
        const auto combinations = std::count_if(
            rows_.begin(), rows_.end(), [](const eph::EventRow& e) { return e.combination; });
        Stato->setText(count(static_cast<int>(rows_.size()), "evento", "eventi") +
                       QStringLiteral(", ") +
                       count(static_cast<int>(observable), "osservabile", "osservabili") +
                       QStringLiteral(", ") +
                       count(static_cast<int>(combinations), "combinazione", "combinazioni") +
                       QLatin1Char('.'));
    }
}

void frmEventi::fillTable(const eph::NightRequest& night) {
    const char separator = ui::userDecimalSeparator();
    const QFont normal = Eventi->font();
    QFont bold = normal;
    bold.setBold(true);
    Eventi->clearContents();
    Eventi->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const eph::EventRow& row = rows_[r];
        const texts::EventClockTexts clock = texts::eventClockTexts(night, row.secondsAfterNoon);
        const std::array<QString, kColumns> cells{
            qs(clock.data),
            qs(clock.ora),
            qs(texts::eventText(row.kind, row.satellite, row.begins)),
            qs(texts::eventAltitudeText(row.jupiterAltitude, separator)),
            qs(texts::skyText(row.band)),
            row.combination ? combinationNote() : QString()};
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(c)]);
            const bool right = c == kOra || c == kAltezza;
            item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            item->setFont(row.observable ? bold : normal);
            if (row.observable) item->setForeground(QBrush(kObservableText));
            if (row.combination) item->setBackground(QBrush(kCombinationBackground));
            Eventi->setItem(static_cast<int>(r), c, item);
        }
    }
    sizeColumns();
}

QString frmEventi::dateText() const {
    return qs(texts::eventClockTexts(request(), 0).data);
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
    const int k = kPrintScale;
    const char separator = ui::userDecimalSeparator();
    QFont normal = Eventi->font();
    normal.setPixelSize(normal.pixelSize() > 0 ? normal.pixelSize() * k : 11 * k);
    QFont bold = normal;
    bold.setBold(true);
    QFont heading = bold;
    heading.setPixelSize(normal.pixelSize() * 14 / 11);
    const QFontMetrics fn(normal), fh(heading);

    // The columns in the window's proportions, and wide enough for every
    // text in the printer's fonts (measured in bold, as the header is).
    const QFontMetrics fb(bold);
    const int pad = 3 * k;
    std::array<int, kColumns> widths{};
    int tableWidth = 0;
    for (int c = 0; c < kColumns; ++c) {
        int w = std::max(Eventi->horizontalHeader()->sectionSize(c) * k,
                         fb.horizontalAdvance(headerText(c)) + 2 * pad);
        for (int r = 0; r < Eventi->rowCount(); ++r) {
            if (const QTableWidgetItem* item = Eventi->item(r, c)) {
                w = std::max(w, fb.horizontalAdvance(item->text()) + 2 * pad);
            }
        }
        widths[static_cast<std::size_t>(c)] = w;
        tableWidth += w;
    }
    const int rowHeight = Eventi->verticalHeader()->defaultSectionSize() * k;
    const int margin = 8 * k;
    const int lineHeight = fn.height() + 2 * k;

    const QString titleText = QStringLiteral("Eventi della notte del ") + dateText();
    const QStringList above{Intervallo->text(), Osservatore->text()};
    const QString legendObservable = observableLegend(separator);
    const QString legendCombination = combinationLegend(separator);
    const QString status = Stato->text();

    int width = tableWidth;
    width = std::max(width, fh.horizontalAdvance(titleText));
    for (const QString& line : above) width = std::max(width, fn.horizontalAdvance(line));
    width = std::max(width, fb.horizontalAdvance(legendObservable) + 2 * pad);
    width = std::max(width, fn.horizontalAdvance(legendCombination) + 2 * pad);
    width = std::max(width, fn.horizontalAdvance(status));
    width += 2 * margin;
    const int rows = std::max(1, static_cast<int>(rows_.size()));
    const int height = margin + fh.height() + 2 * k + 2 * lineHeight + lineHeight / 2 +
                       rowHeight * (rows + 1) + lineHeight / 2 + 3 * lineHeight + margin;

    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    int y = margin;
    const auto text = [&p](const QRect& box, int flags, const QFont& font, const QColor& colour,
                           const QString& s) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(box, flags, s);
    };
    text(QRect(margin, y, width - 2 * margin, fh.height()), Qt::AlignLeft | Qt::AlignVCenter,
         heading, Qt::black, titleText);
    y += fh.height() + 2 * k;
    for (const QString& line : above) {
        text(QRect(margin, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
             normal, Qt::black, line);
        y += lineHeight;
    }
    y += lineHeight / 2;

    // The header row, then every row of the table with its marks.
    const auto cells = [&](int top, const std::array<QString, kColumns>& texts, const QFont& font,
                           const QColor& colour) {
        int x = margin;
        for (int c = 0; c < kColumns; ++c) {
            const auto slot = static_cast<std::size_t>(c);
            const bool right = c == kOra || c == kAltezza;
            text(QRect(x + pad, top, widths[slot] - 2 * pad, rowHeight),
                 (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, font, colour,
                 texts[slot]);
            x += widths[slot];
        }
    };
    p.fillRect(QRect(margin, y, tableWidth, rowHeight), QColor(224, 224, 224));
    std::array<QString, kColumns> headers;
    for (int c = 0; c < kColumns; ++c) headers[static_cast<std::size_t>(c)] = headerText(c);
    cells(y, headers, bold, Qt::black);
    y += rowHeight;
    p.setPen(QPen(Qt::black, k / 2));
    p.drawLine(margin, y, margin + tableWidth, y);
    if (rows_.empty()) {
        text(QRect(margin + pad, y, tableWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
             normal, Qt::black, status);
    }
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const eph::EventRow& row = rows_[static_cast<std::size_t>(r)];
        const int top = y + r * rowHeight;
        if (row.combination) {
            p.fillRect(QRect(margin, top, tableWidth, rowHeight), kCombinationBackground);
        }
        std::array<QString, kColumns> texts;
        for (int c = 0; c < kColumns; ++c) {
            const QTableWidgetItem* item = Eventi->item(r, c);
            texts[static_cast<std::size_t>(c)] = item ? item->text() : QString();
        }
        cells(top, texts, row.observable ? bold : normal,
              row.observable ? kObservableText : QColor(Qt::black));
    }
    y += rowHeight * rows + lineHeight / 2;

    // The legend, each line shown in its own mark, and the counts.
    text(QRect(margin + pad, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
         bold, kObservableText, legendObservable);
    y += lineHeight;
    p.fillRect(QRect(margin, y, fn.horizontalAdvance(legendCombination) + 2 * pad, lineHeight),
               kCombinationBackground);
    text(QRect(margin + pad, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
         normal, Qt::black, legendCombination);
    y += lineHeight;
    if (!rows_.empty()) {
        text(QRect(margin, y, width - 2 * margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
             normal, Qt::black, status);
    }
    p.end();
    return page;
}

void frmEventi::Stampa_Click() {
    std::unique_ptr<QPrinter> printer = services_.printers->printer(this);
    if (!printer) return;  // the user cancelled
    const QString fault = ui::printImage(printout(), *printer);
    if (!fault.isEmpty()) warn(fault);
}

void frmEventi::Esporta_Click() {
    const bool anyObservable = std::any_of(rows_.begin(), rows_.end(),
                                           [](const eph::EventRow& e) { return e.observable; });
    if (!anyObservable) {
        warn(QStringLiteral("Nessun evento osservabile da esportare in questa notte."));
        return;
    }
    const QDateTime now = services_.clock->localNow().toUTC();
    eph::UtcInstant stamp;
    if (now.isValid() && now.date().year() >= 1 && now.date().year() <= 9999) {
        stamp = eph::UtcInstant{now.date().year(),
                                now.date().month(),
                                now.date().day(),
                                now.time().hour(),
                                now.time().minute(),
                                now.time().second(),
                                true};
    }
    const eph::EventsCalendar calendar =
        texts::eventsCalendar(rows_, stamp, ui::userDecimalSeparator());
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

    // A temporary file renamed over the old one: a failure leaves the old
    // file as it was.
    QSaveFile out(file);
    const QByteArray bytes = QByteArray::fromStdString(calendar.text);
    const auto fail = [this, &file](const QString& why) {
        warn(QStringLiteral("Impossibile esportare gli eventi nel file ") +
             QDir::toNativeSeparators(file) + QStringLiteral(": ") + why + QLatin1Char('.'));
    };
    if (!out.open(QIODevice::WriteOnly)) {
        fail(out.errorString());
        return;
    }
    if (out.write(bytes) != bytes.size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        fail(why);
        return;
    }
    if (!out.commit()) {
        fail(out.errorString());
        return;
    }
    Stato->setText(
        count(calendar.events, "evento osservabile esportato", "eventi osservabili esportati") +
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
    services_.messages->warn(this, title(), message);
}

}  // namespace tavrel::planet
