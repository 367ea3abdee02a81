#include "settings/coordinate.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <string>

#include "ephemeris/numbers.h"
#include "ephemeris/site.h"
#include "ephemeris/spot_drift.h"
#include "runtime_surface/box_reading.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "texts/number_texts.h"
#include "texts/site_texts.h"

namespace tavrel::settings {

namespace {

QString caption() {
    return QStringLiteral("Osservatore - Orvenna - Delta T");
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The leading number of a box, the digits of the user's locale and the
// user's decimal separator accepted as well as ".": what the dialog shows
// with a comma reads back whole, so opening the dialog and pressing "Salva"
// never drops the fraction of a setting.
double leadingNumberOf(const QLineEdit& box) {
    return ui::leadingNumberOfShownBox(box.text());
}

// What the four site boxes hold and how a western or southern site is
// written in them.
QString degreesTip(const char* coordinate, const char* positive, const char* negative,
                   const char* example, const char* degrees, const char* minutes) {
    return QStringLiteral(
               "Gradi di %1, positivi %2. %3 il segno meno va sia sui gradi sia sui "
               "primi: %4 si scrive %5 e %6")
        .arg(QString::fromUtf8(coordinate), QString::fromUtf8(positive),
             QString::fromUtf8(negative), QString::fromUtf8(example), QString::fromUtf8(degrees),
             QString::fromUtf8(minutes));
}
QString minutesTip(const char* coordinate, const char* negative, const char* example,
                   const char* degrees, const char* minutes) {
    return QStringLiteral(
               "Primi di %1, con il segno dei gradi. %2 il segno meno va sia sui "
               "gradi sia sui primi: %3 si scrive %4 e %5")
        .arg(QString::fromUtf8(coordinate), QString::fromUtf8(negative), QString::fromUtf8(example),
             QString::fromUtf8(degrees), QString::fromUtf8(minutes));
}

/// The dialog's client area: the design's 4440 x 4575 twips, and below it the
/// row of the measured position's date and the row of its drift.
constexpr int kWidthTwips = 4440;
constexpr int kHeightTwips = 5415;

/// The date of a measurement as typed: day, month and year as whole numbers
/// between "/", "." or "-" (the digits of the user's locale read), a date of
/// the Gregorian calendar in the years 1 to 9999; none otherwise.
std::optional<QDate> measurementDate(const QString& typed) {
    static const QRegularExpression between(QStringLiteral("\\s*[/.-]\\s*"));
    const QStringList parts =
        QString::fromStdString(ui::numberTextOfBox(typed)).trimmed().split(between);
    if (parts.size() != 3) return std::nullopt;
    int value[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        value[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const QDate date(value[2], value[1], value[0]);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return std::nullopt;
    return date;
}

/// A drift as typed: the whole text one number (the user's decimal separator
/// or ".", the digits of the user's locale); none otherwise.
std::optional<double> driftValue(const QString& typed) {
    std::string text = ui::numberTextOfBox(typed.trimmed());
    const char separator = ui::userDecimalSeparator();
    for (char& c : text) {
        if (c == separator) c = '.';
    }
    const texts::LeadingNumber number = texts::scanLeadingNumber(text);
    if (text.empty() || number.length != text.size()) return std::nullopt;
    return number.value;
}

/// The longitude "Aggiorna" writes: to a tenth of a degree, in [0, 360).
double tenthOfADegree(double longitude) {
    const double tenths = eph::nearestEven(longitude * 10) / 10;
    return tenths >= 360 ? tenths - 360 : tenths;
}

}  // namespace

Coordinate::Coordinate(const SettingsFolder& folder, const CoordinateServices& services,
                       QWidget* parent)
    : QWidget(parent), folder_(folder), services_(services) {
    build();
    load();
}

Coordinate* Coordinate::open(QPointer<Coordinate>& window, const SettingsFolder& folder,
                             const CoordinateServices& services, QWidget* parent) {
    if (window.isNull()) window = new Coordinate(folder, services, parent);
    bringToFront(*window);
    return window;
}

void Coordinate::build() {
    setUpFixedDialog(*this, QStringLiteral("Coordinate"), caption(), kWidthTwips, kHeightTwips);

    const QColor red = ui::rgb(255, 0, 0);
    const QColor blue = ui::rgb(0, 0, 255);
    const QColor violet = ui::rgb(192, 0, 192);
    const auto label = [this](const char* name, const QString& caption, int left, int top,
                              int width, int height, const QColor& colour) {
        auto* control = new QLabel(caption, this);
        control->setObjectName(QString::fromLatin1(name));
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control->setWordWrap(true);  // the tall ones take their caption on two lines
        ui::setCaptionColour(*control, colour);
        ui::placeTwips(control, left, top, width, height);
        return control;
    };
    const auto box = [this](const char* name, int left, int top) {
        auto* control = new QLineEdit(this);
        control->setObjectName(QString::fromLatin1(name));
        ui::placeTwips(control, left, top, 615, 375);
        return control;
    };
    const auto button = [this](const char* name, const QString& caption, int left, int top) {
        auto* control = new QPushButton(caption, this);
        control->setObjectName(QString::fromLatin1(name));
        control->setAutoDefault(false);
        ui::placeTwips(control, left, top, 1215, 495);
        return control;
    };

    // Created in tab order: each caption, then its boxes.
    Label1 =
        label("Label1", QStringLiteral("Longitudine della Orvenna (II)"), 600, 600, 1455, 495, red);
    Label4 = label("Label4", QStringLiteral("Gradi"), 2880, 360, 495, 255, red);
    Text1 = box("Text1", 2760, 600);
    // Four captions get a little more room than first drawn, none of it
    // visible since labels have no border: Label2 1215 wide (was 1095, now as
    // Label3) and Label2 and Label3 405 high (was 375: two lines of an
    // 11-pixel font need 26 pixels, 375 twips give 25); Label6 and Label7 495
    // wide (were 375, now as their twins Label8 and Label5). Otherwise
    // "dell'osservatore", "Primi" and "Gradi" and the second lines are clipped.
    Label2 =
        label("Label2", QStringLiteral("Longitudine dell'osservatore"), 600, 1320, 1215, 405, blue);
    Label5 = label("Label5", QStringLiteral("Gradi"), 2400, 1080, 495, 255, blue);
    Text2 = box("Text2", 2280, 1320);
    Text2->setToolTip(
        degreesTip("longitudine", "a est di Greenwich", "A ovest", "74° 30' O", "-74", "-30"));
    Label6 = label("Label6", QStringLiteral("Primi"), 3360, 1080, 495, 255, blue);
    Text3 = box("Text3", 3240, 1320);
    Text3->setToolTip(minutesTip("longitudine", "A ovest", "74° 30' O", "-74", "-30"));
    Label3 =
        label("Label3", QStringLiteral("Latitudine dell'osservatore"), 600, 2040, 1215, 405, blue);
    Label7 = label("Label7", QStringLiteral("Gradi"), 2400, 1800, 495, 255, blue);
    Text4 = box("Text4", 2280, 2040);
    Text4->setToolTip(
        degreesTip("latitudine", "a nord dell'equatore", "A sud", "33° 52' S", "-33", "-52"));
    Label8 = label("Label8", QStringLiteral("Primi"), 3360, 1800, 495, 255, blue);
    Text5 = box("Text5", 3240, 2040);
    Text5->setToolTip(minutesTip("latitudine", "A sud", "33° 52' S", "-33", "-52"));
    // The site in words, in the free row under the latitude.
    Sito = label("Sito", QString(), 600, 2520, 2100, 255, blue);
    Sito->setWordWrap(false);
    Sito->setToolTip(QStringLiteral(
        "Il luogo come lo leggono i calcoli: per ciascuna coordinata i gradi più i primi / 60"));
    Label10 = label("Label10", QStringLiteral("Secondi"), 2760, 2520, 615, 255, violet);
    Text6 = box("Text6", 2760, 2760);
    Label9 = label("Label9", QStringLiteral("Delta T=TE-TU"), 600, 2880, 1215, 375, violet);
    Label9->setToolTip(
        QStringLiteral("Differenza tra il Tempo delle Effemeridi ed il Tempo Universale "));
    OK = button("OK", QStringLiteral("OK"), 600, 3480);
    Salva = button("Salva", QStringLiteral("Salva"), 2520, 3480);
    Salva->setToolTip(QStringLiteral("Per salvare le impostazioni "));

    buildMeasurement();

    connect(OK, &QPushButton::clicked, this, &Coordinate::OK_Click);
    connect(Salva, &QPushButton::clicked, this, &Coordinate::Salva_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &Coordinate::Aggiorna_Click);
    for (QLineEdit* site : {Text2, Text3, Text4, Text5}) {
        connect(site, &QLineEdit::textChanged, this, &Coordinate::showSite);
    }
    // A date or a drift typed is a new measurement, of the longitude in Text1.
    for (QLineEdit* measurement : {DataMisura, Deriva}) {
        connect(measurement, &QLineEdit::textEdited, this, [this] { measuredLongitude_.reset(); });
    }
}

void Coordinate::buildMeasurement() {
    // Under the buttons, in the spot's red: the date of the measurement and
    // the drift, each with its caption on the left, and "Aggiorna".
    const QColor red = ui::rgb(255, 0, 0);
    const auto label = [this, &red](const char* name, const QString& caption, int top) {
        auto* control = new QLabel(caption, this);
        control->setObjectName(QString::fromLatin1(name));
        control->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui::setCaptionColour(*control, red);
        ui::placeTwips(control, 600, top, 1815, 375);
        return control;
    };
    const auto box = [this](const char* name, int top, int width, const QString& tip) {
        auto* control = new QLineEdit(this);
        control->setObjectName(QString::fromLatin1(name));
        control->setToolTip(tip);
        ui::placeTwips(control, 2520, top, width, 375);
        return control;
    };
    Label11 = label("Label11", QStringLiteral("Data della misura"), 4140);
    DataMisura = box("DataMisura", 4140, 1335,
                     QStringLiteral("Giorno/mese/anno della misura della longitudine della "
                                    "Orvenna, quella scritta in alto; vuota con la deriva: "
                                    "nessuna misura"));
    Label12 = label("Label12", QStringLiteral("Deriva (gradi al mese)"), 4620);
    Deriva = box("Deriva", 4620, 615,
                 QStringLiteral("Di quanti gradi al mese cresce la longitudine della Orvenna "
                                "(negativa se cala)"));
    Aggiorna = new QPushButton(QStringLiteral("Aggiorna"), this);
    Aggiorna->setObjectName(QStringLiteral("Aggiorna"));
    Aggiorna->setAutoDefault(false);
    Aggiorna->setToolTip(
        QStringLiteral("Porta la longitudine della Orvenna alla data della finestra "
                       "principale, secondo la deriva; Salva la conserva"));
    Aggiorna->setEnabled(static_cast<bool>(services_.shownDate));
    ui::placeTwips(Aggiorna, 3240, 4620, 975, 375);
}

void Coordinate::load() {
    // 1. All six items of "Imp.txt"; a fault reads zeros.
    const ReadResult<Impostazioni> read = folder_.readImpostazioni();
    const Impostazioni& item = read.value;
    const char separator = ui::userDecimalSeparator();
    // 2. Default text, leading number of it, default text again.
    const auto threeTimes = [separator](double value) {
        return text(texts::textOfDouble(
            texts::leadingNumber(texts::textOfDouble(value, separator), separator), separator));
    };
    Text1->setText(threeTimes(item.orvenna));
    Text2->setText(threeTimes(item.longGradi));
    Text3->setText(threeTimes(item.longPrimi));
    // 3. Item 4 as its default text only.
    Text4->setText(text(texts::textOfDouble(item.latGradi, separator)));
    Text5->setText(threeTimes(item.latPrimi));
    Text6->setText(threeTimes(item.deltaT));
    // 4. The measured position of "Deriva.txt", when there is one.
    const ReadResult<std::optional<DerivaOrvenna>> measured = folder_.readDeriva();
    measuredLongitude_.reset();
    DataMisura->clear();
    Deriva->clear();
    if (const std::optional<DerivaOrvenna>& m = measured.value) {
        const auto whole = [](double x) { return text(texts::textOfDouble(x, '.')); };
        DataMisura->setText(whole(m->giorno) + QLatin1Char('/') + whole(m->mese) +
                            QLatin1Char('/') + whole(m->anno));
        Deriva->setText(text(texts::textOfDouble(m->deriva, separator)));
        measuredLongitude_ = m->longitudine;
    }
    unchanged_ = saved();
    if (read.status != ReadStatus::Ok) services_.messages->warn(this, caption(), read.message);
    if (!measured.message.isEmpty()) services_.messages->warn(this, caption(), measured.message);
}

void Coordinate::showSite() {
    const eph::Site site{leadingNumberOf(*Text2), leadingNumberOf(*Text3), leadingNumberOf(*Text4),
                         leadingNumberOf(*Text5)};
    Sito->setText(text(texts::siteText(site, ui::userDecimalSeparator())));
}

void Coordinate::OK_Click() {
    close();
}

void Coordinate::closeEvent(QCloseEvent* event) {
    if (saved() != unchanged_) {
        switch (services_.question->ask(this, caption(),
                                        QStringLiteral("Salvare le modifiche a Imp.txt?"))) {
            case ui::SaveAnswer::Save:
                if (!save()) {
                    event->ignore();
                    return;
                }
                break;
            case ui::SaveAnswer::Discard:
                break;
            case ui::SaveAnswer::Cancel:
                event->ignore();
                return;
        }
    }
    QWidget::closeEvent(event);
}

void Coordinate::Salva_Click() {
    save();
}

Impostazioni Coordinate::boxesRecord() const {
    // The leading number of each box, Text1 to Text6.
    Impostazioni record;
    record.orvenna = leadingNumberOf(*Text1);
    record.longGradi = leadingNumberOf(*Text2);
    record.longPrimi = leadingNumberOf(*Text3);
    record.latGradi = leadingNumberOf(*Text4);
    record.latPrimi = leadingNumberOf(*Text5);
    record.deltaT = leadingNumberOf(*Text6);
    return record;
}

Coordinate::Measurement Coordinate::boxesMeasurement() const {
    const QString date = DataMisura->text().trimmed();
    const QString drift = Deriva->text().trimmed();
    if (date.isEmpty() && drift.isEmpty()) return {};
    const std::optional<QDate> day = measurementDate(date);
    if (!day) {
        return {false, std::nullopt,
                QStringLiteral("La data della misura va scritta come giorno/mese/anno, per "
                               "esempio 15/3/2024.")};
    }
    const std::optional<double> perMonth = driftValue(drift);
    if (!perMonth) {
        const QChar separator = QLatin1Char(ui::userDecimalSeparator());
        return {false, std::nullopt,
                QStringLiteral("La deriva della Orvenna va scritta in gradi al mese, per esempio "
                               "1") +
                    separator + QStringLiteral("5 o -0") + separator + QStringLiteral("8.")};
    }
    const double measured = measuredLongitude_ ? *measuredLongitude_ : leadingNumberOf(*Text1);
    return {true,
            DerivaOrvenna{static_cast<double>(day->day()), static_cast<double>(day->month()),
                          static_cast<double>(day->year()), measured, *perMonth},
            QString()};
}

QByteArray Coordinate::saved() const {
    QByteArray bytes = impostazioniRecord(boxesRecord());
    const Measurement m = boxesMeasurement();
    if (!m.valid) return bytes + (DataMisura->text() + QLatin1Char('\n') + Deriva->text()).toUtf8();
    return m.record ? bytes + derivaRecord(*m.record) : bytes;
}

bool Coordinate::save() {
    // The measured position first: a box that is no date or no number
    // saves nothing at all.
    const Measurement measurement = boxesMeasurement();
    if (!measurement.valid) {
        services_.messages->warn(this, caption(),
                                 measurement.fault + QStringLiteral(" Nulla è stato salvato."));
        return false;
    }
    // 1. The leading number of each box; 2. the complete record, replacing
    // the file.
    const WriteResult written = folder_.writeImpostazioni(boxesRecord());
    // "Deriva.txt" with the measurement, or gone without one.
    const WriteResult kept = !written.ok          ? WriteResult{}
                             : measurement.record ? folder_.writeDeriva(*measurement.record)
                                                  : folder_.removeDeriva();
    for (const WriteResult* result : {&written, &kept}) {
        if (!result->ok) {
            services_.messages->warn(this, caption(), result->message);
            return false;
        }
    }
    if (measurement.record) measuredLongitude_ = measurement.record->longitudine;
    unchanged_ = saved();
    emit salvato();
    return true;
}

void Coordinate::Aggiorna_Click() {
    if (!services_.shownDate) return;
    const Measurement measurement = boxesMeasurement();
    const QString unchanged = QStringLiteral(" La longitudine non è stata aggiornata.");
    if (!measurement.valid || !measurement.record) {
        services_.messages->warn(
            this, caption(),
            (measurement.valid ? QStringLiteral("Per aggiornare la longitudine della Orvenna "
                                                "scrivere la data della misura e la deriva.")
                               : measurement.fault + unchanged));
        return;
    }
    const ShownDate shown = services_.shownDate();
    const std::optional<double> carried = eph::driftedLongitudeOn(
        spotMeasurement(*measurement.record), shown.day, shown.month, shown.year);
    if (!carried) {
        services_.messages->warn(
            this, caption(),
            QStringLiteral("La data della finestra principale non dà una longitudine.") +
                unchanged);
        return;
    }
    // The measurement stays the one typed; Text1 shows where it has drifted.
    measuredLongitude_ = measurement.record->longitudine;
    Text1->setText(text(texts::textOfDouble(tenthOfADegree(*carried), ui::userDecimalSeparator())));
}

}  // namespace tavrel::settings
