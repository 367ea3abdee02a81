#include "settings/coordinate.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ephemeris/numbers.h"
#include "ephemeris/site.h"
#include "ephemeris/spot_drift.h"
#include "runtime_surface/box_reading.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/time_zone.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_style.h"
#include "settings/dialog_support.h"
#include "settings/local_clock_file.h"
#include "texts/local_time_texts.h"
#include "texts/number_texts.h"
#include "texts/settings_texts.h"
#include "texts/site_texts.h"

namespace tavrel::settings {

namespace {

// A text of texts/ as the toolkit's string.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A marked text in the program's language.
QString qs(texts::Text text) {
    return runtime_surface::shown(text);
}

// What ends the message of a save refused.
QString nothingSaved() {
    return QLatin1Char(' ') + qs(texts::kNothingSaved);
}

QString caption() {
    return qs(texts::kObserverTitle);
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

/// The dialog's client area: the design's 4440 x 4575 twips, and below it the
/// rows of the measured position: its date, its drift, its longitude; and
/// the local clock's zone.
constexpr int kWidthTwips = 4440;
constexpr int kHeightTwips = 6375;

/// The date of a measurement as typed, its form read: day, month and year
/// as whole numbers between "/", "." or "-" (the digits of the user's
/// locale read); none when the text has not that form.
struct TypedDate {
    int day = 0, month = 0, year = 0;
};
std::optional<TypedDate> measurementDateForm(const QString& typed) {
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
    return TypedDate{value[0], value[1], value[2]};
}

/// The day a date of that form names: a date of the Gregorian calendar in
/// the years 1 to 9999; none otherwise (31/2/2026).
std::optional<QDate> calendarDay(const TypedDate& typed) {
    const QDate date(typed.year, typed.month, typed.day);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return std::nullopt;
    return date;
}

/// A number as typed in a box of the measurement: the whole text one number
/// (the user's decimal separator or ".", the digits of every script), no
/// blank inside it ("1 5" is none); none otherwise.
std::optional<double> wholeNumberOf(const QString& typed) {
    std::string text = ui::numberTextOfBox(typed.trimmed());
    if (text.find_first_of(" \t\r\n") != std::string::npos) return std::nullopt;
    const char separator = ui::userDecimalSeparator();
    for (char& c : text) {
        if (c == separator) c = '.';
    }
    const texts::LeadingNumber number = texts::scanLeadingNumber(text);
    if (text.empty() || number.length != text.size()) return std::nullopt;
    return number.value;
}

/// A measured System II longitude as typed: one number in [0, 360) degrees.
std::optional<double> measuredLongitudeValue(const QString& typed) {
    const std::optional<double> degrees = wholeNumberOf(typed);
    if (!degrees || !(*degrees >= 0 && *degrees < 360)) return std::nullopt;
    return degrees;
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
    Label1 = label("Label1", qs(texts::kSpotLongitudeCaption), 600, 600, 1455, 495, red);
    spotDegreesCaption = label("Label4", qs(texts::kDegreesCaption), 2880, 360, 495, 255, red);
    spotLongitudeBox = box("Text1", 2760, 600);
    // Four captions get a little more room than first drawn, none of it
    // visible since labels have no border: Label2 1215 wide (was 1095, now as
    // Label3) and Label2 and Label3 405 high (was 375: two lines of an
    // 11-pixel font need 26 pixels, 375 twips give 25); Label6 and Label7 495
    // wide (were 375, now as their twins Label8 and Label5). Otherwise
    // "dell'osservatore", "Primi" and "Gradi" and the second lines are clipped.
    observerLongitudeCaption =
        label("Label2", qs(texts::kObserverLongitudeCaption), 600, 1320, 1215, 405, blue);
    longitudeDegreesCaption =
        label("Label5", qs(texts::kDegreesCaption), 2400, 1080, 495, 255, blue);
    longitudeDegreesBox = box("Text2", 2280, 1320);
    longitudeDegreesBox->setToolTip(
        qs(texts::longitudeDegreesTip(runtime_surface::shownLanguage())));
    longitudeMinutesCaption =
        label("Label6", qs(texts::kMinutesCaption), 3360, 1080, 495, 255, blue);
    longitudeMinutesBox = box("Text3", 3240, 1320);
    longitudeMinutesBox->setToolTip(
        qs(texts::longitudeMinutesTip(runtime_surface::shownLanguage())));
    observerLatitudeCaption =
        label("Label3", qs(texts::kObserverLatitudeCaption), 600, 2040, 1215, 405, blue);
    latitudeDegreesCaption =
        label("Label7", qs(texts::kDegreesCaption), 2400, 1800, 495, 255, blue);
    latitudeDegreesBox = box("Text4", 2280, 2040);
    latitudeDegreesBox->setToolTip(qs(texts::latitudeDegreesTip(runtime_surface::shownLanguage())));
    latitudeMinutesCaption =
        label("Label8", qs(texts::kMinutesCaption), 3360, 1800, 495, 255, blue);
    latitudeMinutesBox = box("Text5", 3240, 2040);
    latitudeMinutesBox->setToolTip(qs(texts::latitudeMinutesTip(runtime_surface::shownLanguage())));
    // The site in words, in the free row under the latitude.
    Sito = label("Sito", QString(), 600, 2520, 2100, 255, blue);
    Sito->setWordWrap(false);
    Sito->setToolTip(qs(texts::kSiteTip));
    Label10 = label("Label10", qs(texts::kSecondsCaption), 2760, 2520, 615, 255, violet);
    deltaTBox = box("Text6", 2760, 2760);
    Label9 = label("Label9", qs(texts::kDeltaTCaption), 600, 2880, 1215, 375, violet);
    Label9->setToolTip(qs(texts::kDeltaTTip));
    OK = button("OK", QStringLiteral("OK"), 600, 3480);
    Salva = button("Salva", qs(texts::kSalvaCaption), 2520, 3480);
    Salva->setToolTip(qs(texts::kSalvaTip));

    buildMeasurement();
    buildZone();

    connect(OK, &QPushButton::clicked, this, &Coordinate::OK_Click);
    connect(Salva, &QPushButton::clicked, this, &Coordinate::Salva_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &Coordinate::Aggiorna_Click);
    for (QLineEdit* site :
         {longitudeDegreesBox, longitudeMinutesBox, latitudeDegreesBox, latitudeMinutesBox}) {
        connect(site, &QLineEdit::textChanged, this, &Coordinate::showSite);
    }
}

void Coordinate::buildMeasurement() {
    // Under the buttons, in the spot's red: the date of the measurement, the
    // drift and the longitude measured that day, each with its caption on
    // the left, and "Aggiorna".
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
    Label11 = label("Label11", qs(texts::kMeasurementDateCaption), 4140);
    DataMisura = box("DataMisura", 4140, 1335, qs(texts::kMeasurementDateTip));
    Label12 = label("Label12", qs(texts::kDriftCaption), 4620);
    Deriva = box("Deriva", 4620, 615, qs(texts::kDriftTip));
    Aggiorna = new QPushButton(qs(texts::kAggiornaCaption), this);
    Aggiorna->setObjectName(QStringLiteral("Aggiorna"));
    Aggiorna->setAutoDefault(false);
    Aggiorna->setToolTip(qs(texts::kAggiornaTip));
    Aggiorna->setEnabled(static_cast<bool>(services_.shownDate));
    ui::placeTwips(Aggiorna, 3240, 4620, 975, 375);
    Label13 = label("Label13", qs(texts::kMeasuredLongitudeCaption), 5100);
    LongMisurata = box("LongMisurata", 5100, 615, qs(texts::kMeasuredLongitudeTip));
}

void Coordinate::buildZone() {
    // The last row, in the site's blue: the local clock's zone, the
    // computer's first, then every zone of the system by its IANA name.
    Label14 = new QLabel(runtime_surface::shown(texts::kFusoOrarioLabelCaption), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::setCaptionColour(*Label14, ui::rgb(0, 0, 255));
    ui::placeTwips(Label14, 600, 5580, 1095, 375);
    FusoOrario = new QComboBox(this);
    FusoOrario->setObjectName(QStringLiteral("FusoOrario"));
    // Editable through its own editor: the pop-up list is made when first
    // opened (setEditable would make it at once, a window of its own).
    FusoOrario->setLineEdit(new QLineEdit(FusoOrario));
    FusoOrario->setInsertPolicy(QComboBox::NoInsert);
    FusoOrario->setToolTip(runtime_surface::shown(texts::kFusoOrarioTip));
    FusoOrario->addItem(runtime_surface::shown(texts::kComputerZone));
    FusoOrario->addItems(ui::timeZoneNames());
    ui::placeTwips(FusoOrario, 1800, 5580, 2520, 375);
    connect(FusoOrario, &QComboBox::activated, this, [this](int index) {
        zoneChosen(index <= 0 ? QString() : FusoOrario->itemText(index));
    });
    connect(FusoOrario->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString typed = FusoOrario->currentText().trimmed();
        zoneChosen(typed == FusoOrario->itemText(0) ? QString() : typed);
    });
}

void Coordinate::showZone() {
    const int index = std::max(zone_.isEmpty() ? 0 : FusoOrario->findText(zone_), 0);
    FusoOrario->setCurrentIndex(index);
    FusoOrario->setEditText(FusoOrario->itemText(index));
}

void Coordinate::zoneChosen(const QString& name) {
    if (name == zone_) {
        showZone();
        return;
    }
    if (!name.isEmpty() && !ui::timeZoneNamed(name)) {
        services_.messages->warn(this, caption(),
                                 runtime_surface::shown(texts::kUnknownZone).arg(name));
        showZone();
        return;
    }
    // The choice of the reference kept as it is, the zone changed.
    OraLocale record = readOraLocale(folder_.folder());
    record.zone = name;
    const ui::FileWriteResult written = writeOraLocale(folder_.folder(), record);
    if (!written.ok) {
        services_.messages->warn(this, caption(), written.message);
        showZone();
        return;
    }
    zone_ = name;
    showZone();
    emit fusoOrarioScelto(name);
}

void Coordinate::load() {
    // All six items of "Imp.txt"; a fault reads zeros.
    const ReadResult<Impostazioni> read = folder_.readImpostazioni();
    const Impostazioni& item = read.value;
    const char separator = ui::userDecimalSeparator();
    // Each item shown as its default text, read back as the leading number
    // of that text, and shown as the default text of that number.
    const auto threeTimes = [separator](double value) {
        return text(texts::textOfDouble(
            texts::leadingNumber(texts::textOfDouble(value, separator), separator), separator));
    };
    spotLongitudeBox->setText(threeTimes(item.orvenna));
    longitudeDegreesBox->setText(threeTimes(item.longGradi));
    longitudeMinutesBox->setText(threeTimes(item.longPrimi));
    // Item 4 as its default text only.
    latitudeDegreesBox->setText(text(texts::textOfDouble(item.latGradi, separator)));
    latitudeMinutesBox->setText(threeTimes(item.latPrimi));
    deltaTBox->setText(threeTimes(item.deltaT));
    // The measured position of "Deriva.txt", when there is one.
    const ReadResult<std::optional<DerivaOrvenna>> measured = folder_.readDeriva();
    DataMisura->clear();
    Deriva->clear();
    LongMisurata->clear();
    if (const std::optional<DerivaOrvenna>& m = measured.value) {
        const auto whole = [](double x) { return text(texts::textOfDouble(x, '.')); };
        DataMisura->setText(whole(m->giorno) + QLatin1Char('/') + whole(m->mese) +
                            QLatin1Char('/') + whole(m->anno));
        Deriva->setText(text(texts::textOfDouble(m->deriva, separator)));
        LongMisurata->setText(text(texts::textOfDouble(m->longitudine, separator)));
    }
    // Each box shows the beginning of what it holds, not its end
    // ("3.0436875" in a narrow box reads "3.04", never "436875").
    for (QLineEdit* shown : findChildren<QLineEdit*>()) shown->setCursorPosition(0);
    // The local clock's zone of "OraLocale.txt"; a zone the system does not
    // know is the computer's.
    zone_ = readOraLocale(folder_.folder()).zone;
    if (!zone_.isEmpty() && !ui::timeZoneNamed(zone_)) zone_.clear();
    showZone();
    unchanged_ = saved();
    impRead_ = folder_.bytesOf(kImpostazioniName);
    derivaRead_ = folder_.bytesOf(kDerivaName);
    if (read.status != ReadStatus::Ok) services_.messages->warn(this, caption(), read.message);
    if (!measured.message.isEmpty()) services_.messages->warn(this, caption(), measured.message);
}

void Coordinate::showSite() {
    const eph::Site site{
        leadingNumberOf(*longitudeDegreesBox), leadingNumberOf(*longitudeMinutesBox),
        leadingNumberOf(*latitudeDegreesBox), leadingNumberOf(*latitudeMinutesBox)};
    Sito->setText(
        text(texts::siteText(site, ui::userDecimalSeparator(), runtime_surface::shownLanguage())));
}

void Coordinate::OK_Click() {
    close();
}

void Coordinate::closeEvent(QCloseEvent* event) {
    if (saved() != unchanged_) {
        switch (services_.question->ask(this, caption(), qs(texts::kSaveEditsToImpQuestion))) {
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
    record.orvenna = leadingNumberOf(*spotLongitudeBox);
    record.longGradi = leadingNumberOf(*longitudeDegreesBox);
    record.longPrimi = leadingNumberOf(*longitudeMinutesBox);
    record.latGradi = leadingNumberOf(*latitudeDegreesBox);
    record.latPrimi = leadingNumberOf(*latitudeMinutesBox);
    record.deltaT = leadingNumberOf(*deltaTBox);
    return record;
}

Coordinate::Measurement Coordinate::boxesMeasurement() const {
    const QString date = DataMisura->text().trimmed();
    const QString drift = Deriva->text().trimmed();
    const QString longitude = LongMisurata->text().trimmed();
    if (date.isEmpty() && drift.isEmpty() && longitude.isEmpty()) return {};
    const std::optional<TypedDate> form = measurementDateForm(date);
    if (!form) {
        return {false, std::nullopt, qs(texts::kMeasurementDateForm)};
    }
    const std::optional<QDate> day = calendarDay(*form);
    if (!day) {
        return {false, std::nullopt,
                qs(texts::notADateText(date.toStdString(), runtime_surface::shownLanguage()))};
    }
    const std::optional<double> perMonth = wholeNumberOf(drift);
    if (!perMonth) {
        return {
            false, std::nullopt,
            qs(texts::driftFormText(ui::userDecimalSeparator(), runtime_surface::shownLanguage()))};
    }
    if (!(std::fabs(*perMonth) <= kMaxDriftDegreesPerMonth)) {
        return {false, std::nullopt,
                qs(texts::implausibleDriftText(*perMonth, kMaxDriftDegreesPerMonth,
                                               ui::userDecimalSeparator(),
                                               runtime_surface::shownLanguage()))};
    }
    const std::optional<double> measured = measuredLongitudeValue(longitude);
    if (!measured) {
        return {false, std::nullopt,
                qs(texts::measuredLongitudeFormText(ui::userDecimalSeparator(),
                                                    runtime_surface::shownLanguage()))};
    }
    return {true,
            DerivaOrvenna{static_cast<double>(day->day()), static_cast<double>(day->month()),
                          static_cast<double>(day->year()), *measured, *perMonth},
            QString()};
}

QByteArray Coordinate::saved() const {
    QByteArray bytes = impostazioniRecord(boxesRecord());
    const Measurement m = boxesMeasurement();
    if (!m.valid) {
        return bytes + (DataMisura->text() + QLatin1Char('\n') + Deriva->text() +
                        QLatin1Char('\n') + LongMisurata->text())
                           .toUtf8();
    }
    return m.record ? bytes + derivaRecord(*m.record) : bytes;
}

QString Coordinate::boxesHidingTheirNumber() const {
    const std::pair<const QLineEdit*, texts::Text> boxes[] = {
        {spotLongitudeBox, texts::kSpotLongitudeRole},
        {longitudeDegreesBox, texts::kLongitudeDegreesRole},
        {longitudeMinutesBox, texts::kLongitudeMinutesRole},
        {latitudeDegreesBox, texts::kLatitudeDegreesRole},
        {latitudeMinutesBox, texts::kLatitudeMinutesRole},
        {deltaTBox, texts::kDeltaTRole},
    };
    std::vector<std::string> hiding;
    for (const auto& [box, role] : boxes) {
        if (ui::hidesItsNumber(box->text()))
            hiding.push_back(texts::namedBoxText(runtime_surface::shown(role).toStdString(),
                                                 box->text().toStdString(),
                                                 runtime_surface::shownLanguage()));
    }
    if (hiding.empty()) return {};
    return qs(texts::boxesHidingTheirNumberText(hiding, runtime_surface::shownLanguage()));
}

bool Coordinate::save() {
    // A box whose digits would be read as no number saves nothing at all,
    // never a 0 the user did not write.
    if (const QString hiding = boxesHidingTheirNumber(); !hiding.isEmpty()) {
        services_.messages->warn(this, caption(), hiding + nothingSaved());
        return false;
    }
    // A Delta T no instant can have is refused, as the reader of the file
    // would refuse it.
    if (const double deltaT = leadingNumberOf(*deltaTBox);
        !(std::fabs(deltaT) <= kMaxDeltaTSeconds)) {
        services_.messages->warn(
            this, caption(),
            qs(texts::impossibleDeltaTText(deltaT, kMaxDeltaTSeconds, ui::userDecimalSeparator(),
                                           runtime_surface::shownLanguage())) +
                nothingSaved());
        return false;
    }
    // The measured position first: a box that is no date or no number
    // saves nothing at all.
    const Measurement measurement = boxesMeasurement();
    if (!measurement.valid) {
        services_.messages->warn(this, caption(), measurement.fault + nothingSaved());
        return false;
    }
    // Another program may have saved since the files were read: asked,
    // never overwritten unseen.
    // A file that cannot be read now is no one's values: its write tells.
    QStringList changed;
    for (const auto& [name, read] :
         {std::pair{kImpostazioniName, &impRead_}, std::pair{kDerivaName, &derivaRead_}}) {
        const std::optional<QByteArray> now = folder_.bytesOf(name);
        if (now && now != *read) changed << QString::fromLatin1(name);
    }
    if (!changed.isEmpty()) {
        switch (services_.question->askWith(this, caption(), ui::changedFileQuestion(changed),
                                            ui::changedFileCaptions())) {
            case ui::SaveAnswer::Save:
                break;
            case ui::SaveAnswer::Discard:
                load();  // theirs kept, and shown
                return true;
            case ui::SaveAnswer::Cancel:
                return false;
        }
    }
    // The leading number of each box as the complete record of "Imp.txt",
    // and "Deriva.txt" with the measurement or gone without one: both
    // files or neither.
    const WriteResult written = folder_.writeObserver(boxesRecord(), measurement.record);
    if (!written.ok) {
        services_.messages->warn(this, caption(), written.message);
        return false;
    }
    unchanged_ = saved();
    impRead_ = folder_.bytesOf(kImpostazioniName);
    derivaRead_ = folder_.bytesOf(kDerivaName);
    emit salvato();
    return true;
}

void Coordinate::Aggiorna_Click() {
    if (!services_.shownDate) return;
    const Measurement measurement = boxesMeasurement();
    const QString unchanged = QLatin1Char(' ') + qs(texts::kLongitudeNotUpdated);
    if (!measurement.valid || !measurement.record) {
        services_.messages->warn(this, caption(),
                                 (measurement.valid ? qs(texts::kUpdateNeedsMeasurement)
                                                    : measurement.fault + unchanged));
        return;
    }
    const ShownDate shown = services_.shownDate();
    const std::optional<double> carried = eph::driftedLongitudeOn(
        spotMeasurement(*measurement.record), shown.day, shown.month, shown.year);
    if (!carried) {
        services_.messages->warn(this, caption(),
                                 qs(texts::kShownDateGivesNoLongitude) + unchanged);
        return;
    }
    // From the three boxes of the measurement alone: Text1 shows where the
    // measured longitude has drifted, and is never read here.
    spotLongitudeBox->setText(
        text(texts::textOfDouble(tenthOfADegree(*carried), ui::userDecimalSeparator())));
}

}  // namespace tavrel::settings
