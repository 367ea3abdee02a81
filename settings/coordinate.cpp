#include "settings/coordinate.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "ephemeris/site.h"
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
    setUpFixedDialog(*this, QStringLiteral("Coordinate"), caption(), 4440, 4575);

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

    connect(OK, &QPushButton::clicked, this, &Coordinate::OK_Click);
    connect(Salva, &QPushButton::clicked, this, &Coordinate::Salva_Click);
    for (QLineEdit* site : {Text2, Text3, Text4, Text5}) {
        connect(site, &QLineEdit::textChanged, this, &Coordinate::showSite);
    }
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
    unchanged_ = impostazioniRecord(boxesRecord());
    if (read.status != ReadStatus::Ok) services_.messages->warn(this, caption(), read.message);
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
    if (impostazioniRecord(boxesRecord()) != unchanged_) {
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

bool Coordinate::save() {
    // 1. The leading number of each box; 2. the complete record, replacing
    // the file.
    const Impostazioni record = boxesRecord();
    const WriteResult written = folder_.writeImpostazioni(record);
    if (!written.ok) {
        services_.messages->warn(this, caption(), written.message);
        return false;
    }
    unchanged_ = impostazioniRecord(record);
    return true;
}

}  // namespace tavrel::settings
