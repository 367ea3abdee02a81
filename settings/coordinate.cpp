#include "settings/coordinate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "runtime_surface/twips.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "texts/number_texts.h"

namespace tavrel::settings {

namespace {

QString caption() {
    return QStringLiteral("Osservatore - Orvenna - Delta T");
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The leading number of a box, the user's decimal separator accepted as well
// as ".": what the dialog shows with a comma reads back whole, so opening the
// dialog and pressing "Salva" never drops the fraction of a setting.
double leadingNumberOf(const QLineEdit& box, char separator) {
    return texts::leadingNumber(box.text().toStdString(), separator);
}

}  // namespace

Coordinate::Coordinate(const SettingsFolder& folder, ui::MessageSink& messages, QWidget* parent)
    : QWidget(parent), folder_(folder), messages_(&messages) {
    build();
    load();
}

Coordinate* Coordinate::open(QPointer<Coordinate>& window, const SettingsFolder& folder,
                             ui::MessageSink& messages, QWidget* parent) {
    if (window.isNull()) window = new Coordinate(folder, messages, parent);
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
    Label6 = label("Label6", QStringLiteral("Primi"), 3360, 1080, 495, 255, blue);
    Text3 = box("Text3", 3240, 1320);
    Label3 =
        label("Label3", QStringLiteral("Latitudine dell'osservatore"), 600, 2040, 1215, 405, blue);
    Label7 = label("Label7", QStringLiteral("Gradi"), 2400, 1800, 495, 255, blue);
    Text4 = box("Text4", 2280, 2040);
    Label8 = label("Label8", QStringLiteral("Primi"), 3360, 1800, 495, 255, blue);
    Text5 = box("Text5", 3240, 2040);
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
    if (read.status != ReadStatus::Ok) messages_->warn(this, caption(), read.message);
}

void Coordinate::OK_Click() {
    close();
}

void Coordinate::Salva_Click() {
    // 1. The leading number of each box, Text1 to Text6.
    const char separator = ui::userDecimalSeparator();
    Impostazioni record;
    record.orvenna = leadingNumberOf(*Text1, separator);
    record.longGradi = leadingNumberOf(*Text2, separator);
    record.longPrimi = leadingNumberOf(*Text3, separator);
    record.latGradi = leadingNumberOf(*Text4, separator);
    record.latPrimi = leadingNumberOf(*Text5, separator);
    record.deltaT = leadingNumberOf(*Text6, separator);
    // 2. The complete record, replacing the file.
    const WriteResult written = folder_.writeImpostazioni(record);
    if (!written.ok) messages_->warn(this, caption(), written.message);
}

}  // namespace tavrel::settings
