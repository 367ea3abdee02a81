#include "planet_view/orvenna.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "assets/assets.h"
#include "ephemeris/central_meridian.h"
#include "ephemeris/diameter.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/satellites.h"
#include "ephemeris/site.h"
#include "ephemeris/spot_drift.h"
#include "ephemeris/tempom.h"
#include "ephemeris/twilight.h"
#include "ephemeris/year_range.h"
#include "instant/instant.h"
#include "night_events/frm_eventi.h"
#include "planet_view/disk_drawing.h"
#include "planet_view/frm_aiuto.h"
#include "planet_view/lingua_menu.h"
#include "planet_view/orvenna_layout.h"
#include "planet_view/vista_menu.h"
#include "planet_view/window_places.h"
#include "rare_events/frm_rari.h"
#include "runtime_surface/box_reading.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/night_vision.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/reference_time.h"
#include "runtime_surface/save_question.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/time_zone.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_font.h"
#include "runtime_surface/window_style.h"
#include "satellite_window/frm_satelliti.h"
#include "satellite_window/satellite_diagram.h"
#include "settings/colore.h"
#include "settings/coordinate.h"
#include "settings/dialog_support.h"
#include "settings/local_clock_file.h"
#include "settings/settings_files.h"
#include "texts/animation_texts.h"
#include "texts/central_meridian_texts.h"
#include "texts/diameter_texts.h"
#include "texts/horizon_texts.h"
#include "texts/local_time_texts.h"
#include "texts/number_texts.h"
#include "texts/orvenna_texts.h"
#include "texts/satellite_texts.h"
#include "texts/spot_drift_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"
#include "texts/year_range_texts.h"

namespace tavrel::planet {

namespace {

/// The planet view's user scale.
constexpr float kPictureWidth = 275;
constexpr float kPictureHeight = 255;

/// Title of the window's messages.
QString messageTitle() {
    return runtime_surface::shown(texts::kMessageTitle);
}

/// Writes a box's text and shows its beginning: a text longer than the box
/// is not left scrolled to its end ("148417" of De's long printout text).
void writeBox(QLineEdit& box, const QString& text) {
    box.setText(text);
    box.setCursorPosition(0);
}
void writeBox(QComboBox& box, const QString& text) {
    box.setEditText(text);
    if (QLineEdit* edit = box.lineEdit()) edit->setCursorPosition(0);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QColor toQColor(const eph::Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

/// A colour component from a settings item: nearest whole number, halves to
/// even, kept in 0..255 (a value beyond the range takes the nearest end).
int colourComponent(double item) {
    return std::clamp(static_cast<int>(eph::nearest(item)), 0, 255);
}

/// Two digits with a leading zero ("08"); the year with four.
QString digits(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

}  // namespace

Orvenna::Orvenna(const OrvennaServices& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      animation_(*this, *this, services.pause),
      localZone_(ui::timeZoneNamed(QString())) {
    if (services.minutes == nullptr) ownMinutes_ = std::make_unique<QtMinuteTimer>();
    minutes_ = services.minutes ? services.minutes : ownMinutes_.get();
    setUpWindow();
    buildControls();
    setUpPicture();
    buildMenus();
    connectControls();
    fixSizeAndCentre();
}

Orvenna::~Orvenna() {
    // No minute comes to a window that is gone.
    minutes_->stop();
    // Night vision gives every window its palette back while this window is
    // still whole.
    vista_->night().setEnabled(false);
}

void Orvenna::setUpWindow() {
    // First: the captions' fixed colours stand on a light face.
    ui::keepLightPalette(*this);
    setObjectName(QStringLiteral("Orvenna"));
    setWindowTitle(runtime_surface::shown(texts::kOrvennaCaption));
    setFont(ui::windowFont());
    // Fixed single border with a minimize box and no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

namespace {

/// The control named `name` that the layout table put on `client`.
template <typename Control>
Control* laidOut(const QWidget* client, const char* name) {
    auto* control =
        client->findChild<Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        throw std::logic_error(std::string("the main window's layout has no control ") + name);
    }
    return control;
}

}  // namespace

void Orvenna::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ui::twipsToPixels(kClientWidthTwips),
                         ui::twipsToPixels(kClientHeightTwips));
    setCentralWidget(client);
    planet::buildControls(client);

    // The controls the window's routines and handlers use.
    Giorno = laidOut<QComboBox>(client, "Giorno");
    Mese = laidOut<QComboBox>(client, "Mese");
    Anno = laidOut<QComboBox>(client, "Anno");
    Ore = laidOut<QComboBox>(client, "Ore");
    Minuti = laidOut<QComboBox>(client, "Minuti");
    OE = laidOut<QRadioButton>(client, "OE");
    TM = laidOut<QRadioButton>(client, "TM");
    TU = laidOut<QRadioButton>(client, "TU");
    OL = laidOut<QRadioButton>(client, "OL");
    OL->setText(runtime_surface::shown(texts::kOLCaption));
    OL->setToolTip(runtime_surface::shown(texts::kOLTip));
    Piu = laidOut<QPushButton>(client, "Più");
    Meno = laidOut<QPushButton>(client, "Meno");
    Piu10 = laidOut<QPushButton>(client, "Più10");
    Meno10 = laidOut<QPushButton>(client, "Meno10");
    Longitudine = laidOut<QLineEdit>(client, "Longitudine");
    MC = laidOut<QLineEdit>(client, "MC");
    DiametroA = laidOut<QLineEdit>(client, "DiametroA");
    De = laidOut<QLineEdit>(client, "De");
    Sorgere = laidOut<QLineEdit>(client, "Sorgere");
    Culmine = laidOut<QLineEdit>(client, "Culmine");
    Tramonto = laidOut<QLineEdit>(client, "Tramonto");
    Tavrel = laidOut<ui::DrawingSurface>(client, "Tavrel");
    spotTick = laidOut<QCheckBox>(client, "Brisel");
    Rivoluzione = laidOut<QCheckBox>(client, "Rivoluzione");
    Griglia = laidOut<QCheckBox>(client, "Griglia");
    IO = laidOut<QCheckBox>(client, "IO");
    Europa = laidOut<QCheckBox>(client, "Europa");
    Ganimede = laidOut<QCheckBox>(client, "Ganimede");
    Callisto = laidOut<QCheckBox>(client, "Callisto");
    Cielo = laidOut<QCheckBox>(client, "Cielo");
    Velocita = laidOut<QScrollBar>(client, "Velocità");
    Massimo = laidOut<QLineEdit>(client, "Massimo");
    Calcola = laidOut<QPushButton>(client, "Calcola");
    Rotazione = laidOut<QPushButton>(client, "Rotazione");
    TReale = laidOut<QPushButton>(client, "TReale");
    Chiudi = laidOut<QPushButton>(client, "Chiudi");
    Label7 = laidOut<QLabel>(client, "Label7");
    Segui = laidOut<QCheckBox>(client, "Segui");
    Fermata = laidOut<QLabel>(client, "Fermata");
    mcTip_ = MC->toolTip();
    longitudineTip_ = Longitudine->toolTip();
}

void Orvenna::setUpPicture() {
    Tavrel->setBackgroundPicture(assets::planetPhotograph());
    Tavrel->setBorder(true);
    Tavrel->setTextColour(QColor(224, 224, 224));
    Tavrel->setFillColour(QColor(255, 128, 0));
    Tavrel->setScale(0, 0, kPictureWidth, kPictureHeight);
    Tavrel->installEventFilter(this);
}

void Orvenna::connectControls() {
    // A designed reference chosen by the user leaves the local clock (the
    // start's selection from "IOra.txt" runs the handler alone).
    const auto designedReference = [this](void (Orvenna::*handler)()) {
        return [this, handler] {
            (this->*handler)();
            localClockLeft();
        };
    };
    connect(OE, &QRadioButton::clicked, this, designedReference(&Orvenna::OE_Click));
    connect(TM, &QRadioButton::clicked, this, designedReference(&Orvenna::TM_Click));
    connect(TU, &QRadioButton::clicked, this, designedReference(&Orvenna::TU_Click));
    connect(OL, &QRadioButton::clicked, this, &Orvenna::OL_Click);
    connect(TReale, &QPushButton::clicked, this, &Orvenna::TReale_Click);
    connect(Piu, &QPushButton::clicked, this, [this] { stepMinutes(1); });
    connect(Meno, &QPushButton::clicked, this, [this] { stepMinutes(-1); });
    connect(Piu10, &QPushButton::clicked, this, [this] { stepMinutes(10); });
    connect(Meno10, &QPushButton::clicked, this, [this] { stepMinutes(-10); });
    connect(Calcola, &QPushButton::clicked, this, &Orvenna::Calcola_Click);
    connect(Rotazione, &QPushButton::clicked, this, &Orvenna::Rotazione_Click);
    connect(Chiudi, &QPushButton::clicked, this, &Orvenna::endProgram);
    connect(Velocita, &QScrollBar::valueChanged, this, &Orvenna::Velocita_Change);
    for (QCheckBox* box : {IO, Europa, Ganimede, Callisto}) {
        connect(box, &QCheckBox::clicked, this, [this, box] { satelliteTick_Click(box); });
    }
    animation_.stopOnClickOf(*Rotazione);
    // The tooltips for the instant the boxes show at the end of a run.
    // (The frames have shown the spot's longitude of each.)
    animation_.whenEnded([this](const RunEnd& end) {
        showSystemsIAndIIIOfTheBoxes();
        showRunEnd(end);
    });
    // "Segui l'orologio" until the user sets an instant of their own.
    connect(Segui, &QCheckBox::toggled, this, &Orvenna::Segui_Click);
    const auto userInstant = [this] { Segui->setChecked(false); };
    for (QComboBox* box : {Giorno, Mese, Anno, Ore, Minuti}) {
        connect(box->lineEdit(), &QLineEdit::textEdited, this, userInstant);
    }
    for (QPushButton* button : {Piu, Meno, Piu10, Meno10}) {
        connect(button, &QPushButton::clicked, this, userInstant);
    }

    // Enter in a date or time box computes, as "Calcola" does.
    for (QComboBox* box : {Giorno, Mese, Anno, Ore, Minuti}) {
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, &Orvenna::Calcola_Click);
    }
    const auto key = [this](const char* name, const QKeySequence& keys, void (Orvenna::*act)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setObjectName(QString::fromLatin1(name));
        connect(shortcut, &QShortcut::activated, this, act);
    };
    key("tastoCalcola", QKeySequence(Qt::Key_F5), &Orvenna::Calcola_Click);
    key("tastoAiuto", QKeySequence(Qt::Key_F1), &Orvenna::mAiuto_Click);
}

void Orvenna::fixSizeAndCentre() {
    const QWidget* client = centralWidget();
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Orvenna::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    const auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };

    QMenu* mFile = bar->addMenu(runtime_surface::shown(texts::kMenuFile));
    mFile->setObjectName(QStringLiteral("mFile"));
    mStampa = item(mFile, "mStampa", runtime_surface::shown(texts::kMenuStampa));
    mSatelliti2 = item(mFile, "mSatelliti2", runtime_surface::shown(texts::kMenuStampaSatelliti));
    mFile->addSeparator()->setObjectName(QStringLiteral("S1"));
    mEsci = item(mFile, "mEsci", runtime_surface::shown(texts::kMenuEsci));

    QMenu* mImpostazioni = bar->addMenu(runtime_surface::shown(texts::kMenuImpostazioni));
    mImpostazioni->setObjectName(QStringLiteral("mImpostazioni"));
    mCoordinate =
        item(mImpostazioni, "mCoordinate", runtime_surface::shown(texts::kMenuCoordinate));
    mImpostazioni->addSeparator()->setObjectName(QStringLiteral("S2"));
    mColori = item(mImpostazioni, "mColori", runtime_surface::shown(texts::kMenuColori));

    // Top-level items that act when clicked.
    mSatelliti = bar->addAction(runtime_surface::shown(texts::kMenuSatelliti));
    mSatelliti->setObjectName(QStringLiteral("mSatelliti"));
    mInformazioni = bar->addAction(runtime_surface::shown(texts::kMenuInformazioni));
    mInformazioni->setObjectName(QStringLiteral("mInformazioni"));
    mEventi = bar->addAction(runtime_surface::shown(texts::kMenuEventi));
    mEventi->setObjectName(QStringLiteral("mEventi"));
    mRari = bar->addAction(runtime_surface::shown(texts::kMenuRari));
    mRari->setObjectName(QStringLiteral("mRari"));

    // The shortcuts show beside the captions, which stay as they are.
    mStampa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mEsci->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(mStampa, &QAction::triggered, this, &Orvenna::mStampa_Click);
    connect(mSatelliti2, &QAction::triggered, this, &Orvenna::mSatelliti2_Click);
    connect(mEsci, &QAction::triggered, this, &Orvenna::endProgram);
    connect(mCoordinate, &QAction::triggered, this, &Orvenna::mCoordinate_Click);
    connect(mColori, &QAction::triggered, this, &Orvenna::mColori_Click);
    connect(mSatelliti, &QAction::triggered, this, &Orvenna::mSatelliti_Click);
    connect(mInformazioni, &QAction::triggered, this, &Orvenna::informazioniRequested);
    connect(mEventi, &QAction::triggered, this, &Orvenna::mEventi_Click);
    connect(mRari, &QAction::triggered, this, &Orvenna::mRari_Click);

    // Last, so that the items before it keep their places.
    vista_ = new VistaMenu(*bar, *services_.settings);
    connect(vista_, &VistaMenu::orientationChosen, this, [this](ui::ViewOrientation orientation) {
        // Redrawn, so that the grid's numbers read upright in the new view.
        turnViews(orientation);
        Meridiano();
    });
    connect(vista_, &VistaMenu::written, this, [this](const QString& message) {
        reportFault(QStringLiteral("Vista.txt scrittura"), message);
    });
    // After the designed menus: the language of the next start.
    lingua_ = new LinguaMenu(*bar, services_.settings->folder());
    connect(lingua_, &LinguaMenu::told, this, [this](const QString& title, const QString& text) {
        services_.messages->inform(this, title, text);
    });
}

// ---------------------------------------------------------------------------
// Load and the handlers.

void Orvenna::load() {
    // Where the user left the windows, "Finestre.txt": this one there now,
    // the satellite window when it is made.
    places_ = readWindowPlaces(services_.settings->folder());
    placeWindow(*this, kMainWindowPlace);
    // The speed scroll bar.
    Velocita->setMinimum(1);
    Velocita->setMaximum(100);
    Velocita->setSingleStep(1);
    Velocita->setPageStep(10);
    // Its box and its value.
    writeBox(*Massimo, QStringLiteral("100"));
    Velocita->setValue(100);
    // "Imp.txt", items 1-5 (Delta T is read again by each run).
    readImpostazioni();
    // "IOra.txt": 1 selects "Ora Estiva", 0 "Tempo Medio", with the
    // effect of a click; any other value, or a file that could not be read,
    // selects nothing.
    const auto ora = services_.settings->readSceltaOra();
    reportFault(QStringLiteral("IOra.txt lettura"),
                ora.status == settings::ReadStatus::Ok ? QString() : ora.message);
    if (ora.status == settings::ReadStatus::Ok) {
        if (ora.value == 1) {
            OE->setChecked(true);
            OE_Click();
        } else if (ora.value == 0) {
            TM->setChecked(true);
            TM_Click();
        }
    }
    // "OraLocale.txt": the local clock's zone, and the local clock selected
    // when it was the reference last chosen. A zone the system does not
    // know is the computer's, the local clock not selected.
    const settings::OraLocale local = settings::readOraLocale(services_.settings->folder());
    if (std::unique_ptr<instant::TimeZone> zone = ui::timeZoneNamed(local.zone)) {
        localZone_ = std::move(zone);
        localZoneName_ = local.zone;
        if (local.chosen) {
            OL->setChecked(true);
            OL_Click();
        }
    }
    // "Vista.txt": the views turned as stored, night vision as stored.
    reportFault(QStringLiteral("Vista.txt lettura"), vista_->load());
    turnViews(vista_->orientation());
    // The first view, for the clock's instant.
    TReale_Click();
}

void Orvenna::OE_Click() {
    const auto written = services_.settings->writeSceltaOra(1);
    reportFault(QStringLiteral("IOra.txt scrittura"), written.ok ? QString() : written.message);
    Fuso = 1;
}

void Orvenna::TM_Click() {
    const auto written = services_.settings->writeSceltaOra(0);
    reportFault(QStringLiteral("IOra.txt scrittura"), written.ok ? QString() : written.message);
    Fuso = 0;
}

void Orvenna::TU_Click() {
    // "IOra.txt" keeps the last of summer and mean time.
    Fuso = -1;
}

void Orvenna::OL_Click() {
    // "IOra.txt" keeps the last of summer and mean time, and `Fuso` the
    // last designed reference: the local clock's offset is read from the
    // boxes at each computation (onReference).
    const auto written =
        settings::writeOraLocale(services_.settings->folder(), {true, localZoneName_});
    reportFault(QStringLiteral("OraLocale.txt scrittura"), written.message);
    localClockKept_ = true;
}

void Orvenna::localClockLeft() {
    // Nothing written where the local clock was not chosen: the designed
    // references leave the folder as it was.
    if (!localClockKept_) return;
    localClockKept_ = false;
    const auto written =
        settings::writeOraLocale(services_.settings->folder(), {false, localZoneName_});
    reportFault(QStringLiteral("OraLocale.txt scrittura"), written.message);
}

void Orvenna::FusoOrario_Scelto(const QString& name) {
    std::unique_ptr<instant::TimeZone> zone = ui::timeZoneNamed(name);
    if (!zone) return;
    localZone_ = std::move(zone);
    localZoneName_ = name;
    writtenFuso_.reset();
}

bool Orvenna::onLocalClock() const {
    return OL->isChecked();
}

instant::LocalReading Orvenna::onReference(const instant::DateTime& boxes) const {
    if (onLocalClock()) return instant::onLocalClock(*localZone_, boxes, writtenFuso_);
    return instant::LocalReading{boxes, Fuso};
}

float Orvenna::fusoOfTheBoxes() const {
    return onReference(boxesRead()).fuso;
}

instant::Instant Orvenna::bareInstant(const instant::DateTime& boxes) const {
    const instant::LocalReading reading = onReference(boxes);
    return instant::Instant{reading.boxes, reading.fuso, {}, 0, 0, std::nullopt};
}

float Orvenna::frameFuso(double jdUT, float startFuso) {
    if (!onLocalClock()) return startFuso;
    writtenFuso_ = instant::fusoAt(*localZone_, jdUT);
    return *writtenFuso_;
}

void Orvenna::TReale_Click() {
    // The instant now as the selected reference's clock reads it: UT, UT + 1
    // or UT + 2, whatever the computer's own time zone; on the local clock,
    // the zone's civil time.
    const QDateTime utcNow = services_.clock->utcNow();
    const QDateTime now =
        onLocalClock() ? ui::localClock(utcNow, *localZone_) : ui::referenceClock(utcNow, Fuso);
    if (onLocalClock() && utcNow.isValid()) {
        writtenFuso_ = instant::fusoAtSeconds(*localZone_, utcNow.toSecsSinceEpoch());
    }
    const QDate date = now.date();
    const QTime time = now.time();
    writeBox(*Mese, digits(date.month(), 2));
    writeBox(*Anno, digits(date.year(), 4));
    writeBox(*Giorno, digits(date.day(), 2));
    writeBox(*Ore, digits(time.hour(), 2));
    writeBox(*Minuti, digits(time.minute(), 2));
    Meridiano();
}

void Orvenna::Segui_Click(bool on) {
    if (!on) {
        minutes_->stop();
        return;
    }
    TReale_Click();
    awaitNextMinute();
}

void Orvenna::nextMinute() {
    if (!Segui->isChecked()) return;
    if (!animation_.running()) TReale_Click();
    awaitNextMinute();
}

void Orvenna::awaitNextMinute() {
    minutes_->start(untilNextMinute(services_.clock->utcNow()), [this] { nextMinute(); });
}

void Orvenna::showRunEnd(const RunEnd& end) {
    Fermata->setText(qs(texts::animationEndText(end, runtime_surface::shownLanguage())));
}

void Orvenna::stepMinutes(double delta) {
    // The boxes read once; the step is made on the instant they give: the
    // minutes as every computation reads them (their leading number, "."
    // the decimal point), written back so that they read the same.
    instant::DateTime boxes = boxesRead();
    boxes.minuti = instant::minutesStepped(boxes.minuti, delta);
    // Nothing stepped, the boxes as typed, when the stepped instant lies
    // outside the years computed (31/12/9999 23:55 and "+10").
    if (!computableOrTold(boxes)) return;
    writeBox(*Minuti, qs(texts::textOfDouble(boxes.minuti, '.')));
    const instant::DateTime shown = computeView(boxes);
    if (Rivoluzione->isChecked()) {
        const instant::Instant at = bareInstant(shown);
        satelliteDiagramDrawn(&satellites::drawSatelliteDiagram, at, instant::jupiterOf(at));
    }
    computeView(shown);
}

void Orvenna::Calcola_Click() {
    Meridiano();
}

void Orvenna::Tavrel_DblClick() {
    Meridiano();
}

void Orvenna::Tavrel_Click() {
    drawLatitudeGrid(*Tavrel, ui::userDecimalSeparator());
}

void Orvenna::Rotazione_Click() {
    MeridianoA();
}

void Orvenna::Velocita_Change() {
    writeBox(*Massimo, QString::number(Velocita->value()));
}

void Orvenna::satelliteTick_Click(QCheckBox* box) {
    // Unticking colours the caption; ticking again leaves the colour.
    if (!box->isChecked()) ui::setCaptionColour(*box, QColor(200, 0, 0));
}

void Orvenna::mStampa_Click() {
    Tavrel->setBorder(false);
    QImage image;
    {
        // Paper takes the designed colours, also at night.
        const ui::NightVision::Suspension designed(vista_->night());
        image = centralWidget()->grab().toImage();
    }
    printImageOf(image);
}

satellites::frmSatelliti& Orvenna::satelliteDiagramDrawn(DiagramDrawing draw,
                                                         const instant::Instant& at,
                                                         const eph::JupiterForSatellites& jupiter) {
    satellites::frmSatelliti& window = satelliteWindowCreated();
    window.show();
    const satellites::DiagramRequest request{at.boxes, jupiter, ui::userDecimalSeparator()};
    const satellites::DiagramOutcome outcome = draw(window, request);
    writeBox(*De, outcome.deText);
    if (outcome.eclisse) eclipseAnnounced_ = true;
    return window;
}

satellites::frmSatelliti* Orvenna::diagramOfTheBoxes(DiagramDrawing draw) {
    const instant::DateTime boxes = boxesRead();
    if (!computableOrTold(boxes)) return nullptr;
    // The diagram takes the date, the time and the reference alone.
    const instant::Instant at = bareInstant(boxes);
    return &satelliteDiagramDrawn(draw, at, instant::jupiterOf(at));
}

void Orvenna::mSatelliti_Click() {
    diagramOfTheBoxes(&satellites::drawSatelliteDiagram);
}

void Orvenna::mSatelliti2_Click() {
    satellites::frmSatelliti* window = diagramOfTheBoxes(&satellites::drawSatellitePrintout);
    if (window == nullptr) return;
    QImage image;
    {
        const ui::NightVision::Suspension designed(vista_->night());
        image = window->clientImage();
    }
    printImageOf(image);
    // At night the paper's white ground would stay lit on the screen: the
    // strip again as the screen shows it, on the window's face.
    if (vista_->nightVision()) {
        window->setButtonFaceColour();
        diagramOfTheBoxes(&satellites::drawSatelliteDiagram);
    }
}

void Orvenna::mCoordinate_Click() {
    static ui::MessageBoxSaveQuestion askTheUser;
    ui::SaveQuestion* question = services_.question ? services_.question : &askTheUser;
    // "Aggiorna" carries the spot to the date these boxes show.
    const auto shownDate = [this] {
        return settings::ShownDate{boxValue(Giorno), boxValue(Mese), boxValue(Anno)};
    };
    const bool created = coordinate_.isNull();
    settings::Coordinate* window = settings::Coordinate::open(
        coordinate_, *services_.settings,
        settings::CoordinateServices{services_.messages, question, shownDate}, this);
    if (created) placeAndWatch(*window, kObserverWindowPlace, false);
    connect(window, &settings::Coordinate::salvato, this, &Orvenna::Coordinate_Salvato,
            Qt::UniqueConnection);
    connect(window, &settings::Coordinate::fusoOrarioScelto, this, &Orvenna::FusoOrario_Scelto,
            Qt::UniqueConnection);
}

void Orvenna::Coordinate_Salvato() {
    const instant::DateTime boxes = boxesRead();
    if (animation_.running() || !instant::computable(bareInstant(boxes))) {
        return;
    }
    computeView(boxes);
}

void Orvenna::mColori_Click() {
    const bool created = colore_.isNull();
    settings::Colore* window =
        settings::Colore::open(colore_, *services_.settings, *services_.messages, this);
    if (created) placeAndWatch(*window, kColourWindowPlace, false);
}

void Orvenna::mAiuto_Click() {
    const bool created = aiuto_.isNull();
    frmAiuto* window = frmAiuto::open(aiuto_, this);
    if (created) placeAndWatch(*window, kGuideWindowPlace, true);
}

void Orvenna::mEventi_Click() {
    const instant::DateTime boxes = boxesRead();
    if (!computableOrTold(boxes)) return;
    // The night holding the boxes' instant; the window reads the settings and
    // this window's time reference afresh each time it computes. It is
    // parented here, so the reference getter never outlives this window.
    const EventiServices services = eventiServices();
    const bool created = eventi_.isNull();
    frmEventi* window = frmEventi::open(
        eventi_, services, [this] { return fusoOfTheBoxes(); }, boxes.giorno, boxes.mese,
        boxes.anno, boxes.ore, boxes.minuti, this);
    // Where and as large as the user left it ("Finestre.txt"); its place
    // kept when it is closed.
    if (created) placeAndWatch(*window, kEventsWindowPlace, true);
    connect(window, &frmEventi::istanteScelto, this, &Orvenna::Eventi_Scelto, Qt::UniqueConnection);
}

void Orvenna::mRari_Click() {
    // The window reads the site and this window's time reference afresh at
    // each search; parented here, so the getter never outlives this window.
    const EventiServices services = eventiServices();
    const bool created = rari_.isNull();
    rare::frmRari* window = rare::frmRari::open(
        rari_, services, [this] { return fusoOfTheBoxes(); }, this);
    if (created) placeAndWatch(*window, kRareWindowPlace, true);
    connect(window, &rare::frmRari::istanteScelto, this, &Orvenna::Eventi_Scelto,
            Qt::UniqueConnection);
}

EventiServices Orvenna::eventiServices() const {
    // Parented here: the windows never outlive the getter.
    return EventiServices{services_.settings,
                          services_.messages,
                          services_.printers,
                          services_.clock,
                          nullptr,
                          [this] {
                              return onLocalClock() ? localZone_
                                                    : std::shared_ptr<const instant::TimeZone>();
                          }};
}

void Orvenna::Eventi_Scelto(double giorno, double mese, double anno, int ore, int minuti) {
    Segui->setChecked(false);
    writeBox(*Giorno, qs(texts::textOfDouble(giorno, '.')));
    writeBox(*Mese, qs(texts::textOfDouble(mese, '.')));
    writeBox(*Anno, qs(texts::textOfDouble(anno, '.')));
    writeBox(*Ore, QString::number(ore));
    writeBox(*Minuti, QString::number(minuti));
    Meridiano();
    // The chosen instant is seen here: this window comes in front.
    raise();
    activateWindow();
}

void Orvenna::endProgram() {
    close();
}

void Orvenna::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever else is open,
    // unless a window stays open: the observer dialog asked about its
    // unsaved edits and the user chose to stay.
    if (closing_) {
        event->accept();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && !window->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    closing_ = true;
    keepWindowPlaces();
    // An animation ends now, not after its pause.
    animation_.endPause();
    QCoreApplication::quit();
}

bool Orvenna::eventFilter(QObject* watched, QEvent* event) {
    // A window whose place is kept hidden or closed: its place kept, if
    // moved.
    if (event->type() == QEvent::Hide && watched != this) {
        if (std::any_of(watched_.begin(), watched_.end(),
                        [watched](const PlacedWindow& w) { return w.window == watched; }))
            keepWindowPlaces();
    }
    if (watched == Tavrel) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                swallowRelease_ = true;
                Tavrel_DblClick();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                if (swallowRelease_) {
                    swallowRelease_ = false;
                } else if (Tavrel->rect().contains(mouse->position().toPoint())) {
                    Tavrel_Click();
                }
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The computing routines.

void Orvenna::Meridiano() {
    // The boxes read once; nothing computed for a year out of range.
    const instant::DateTime boxes = boxesRead();
    if (computableOrTold(boxes)) computeView(boxes);
}

instant::DateTime Orvenna::computeView(const instant::DateTime& boxes) {
    // The border, "Imp.txt" and "Colore.txt", read first so that the
    // twilight and the horizon take one reading of the site.
    const RunSettings run = readRunSettings();
    const instant::Instant at = instantOf(boxes, run);
    if (onLocalClock()) writtenFuso_ = at.fuso;
    const instant::Sky sky = instant::skyOf(at);
    // The line of an animation's end speaks of the run, not of this view.
    Fermata->clear();

    // Twilight, the satellite window's colours and the diagram.
    const QColor coloreCielo = twilightAndDiagram(at, sky);

    // The planet view's frame.
    Tavrel->setScale(0, 0, kPictureWidth, kPictureHeight);

    // The diameter and the horizon.
    DIAMETRO(sky);
    Transito(sky);

    // Clear, sky, grid.
    Tavrel->clear();
    paintSkyAndGrid(coloreCielo);

    // `MC` and the spot's geometry; Systems I and III in its tooltip.
    const eph::SpotGeometry spot =
        showCentralMeridian(sky.centralMeridian.CM, instant::spotLongitudeOf(at));
    showSystemsIAndIII(sky.centralMeridian);

    // The spot's mark on the satellite strip and its ellipse.
    markSpotOnStrip(spot, run.spotColour);
    drawSpotOnDisk(spot, run.spotColour);

    // Satellites and shadows.
    Ombre(sky);

    // The five boxes in normal form, and the spot's longitude (with its
    // measured position's age) at the date they show.
    instant::Instant shown = at;
    shown.boxes = TEMPOM(sky.normalForm);
    showSpotLongitude(shown);
    return shown.boxes;
}

void Orvenna::MeridianoA() {
    if (animation_.running() || !computableOrTold(boxesRead())) return;
    animation_.run();
}

double Orvenna::Intervallo() {
    if (spotTick->isChecked()) {
        const int speed = Velocita->value();
        writeBox(*Massimo, QString::number(speed));
        // The bar's minimum is 1 once the window is loaded; before that a
        // value of 0 or less counts as the slowest speed.
        return 1000000.0 / std::max(speed, 1);
    }
    writeBox(*Massimo, QStringLiteral("100"));
    return 10000;
}

instant::DateTime Orvenna::TEMPOM(const eph::DateTimeBoxes& boxes) {
    const texts::DateTimeTexts shown = texts::dateTimeTexts(boxes, ui::userDecimalSeparator());
    writeDateTime(qs(shown.giorno), qs(shown.mese), qs(shown.anno), qs(shown.ore),
                  qs(shown.minuti));
    return instant::boxesAsShown(shown);
}

void Orvenna::DIAMETRO(const instant::Sky& sky) {
    writeBox(*DiametroA, qs(texts::diameterText(sky.diameter, ui::userDecimalSeparator())));
}

void Orvenna::Transito(const instant::Sky& sky) {
    const texts::TransitoTexts shown =
        texts::transitoTexts(sky.horizon, Cielo->isChecked(), ui::userDecimalSeparator(),
                             runtime_surface::shownLanguage());
    writeBox(*Culmine, qs(shown.culmine));
    writeBox(*Sorgere, qs(shown.sorgere));
    writeBox(*Tramonto, qs(shown.tramonto));
    satelliteWindowCreated().setElevazione(qs(shown.elevazione));
}

void Orvenna::Sole(const instant::Sky& sky) {
    AltezzaSole = sky.sunAltitude;
}

OmbreOutputs Orvenna::Ombre(const instant::Sky& sky) {
    // Satellites, then shadows, with De to 15 significant digits, the value
    // its text reads back as (the box shows its two-decimal text only).
    const std::array<bool, 4> ticked{IO->isChecked(), Europa->isChecked(), Ganimede->isChecked(),
                                     Callisto->isChecked()};
    drawSatellitesOnDisk(*Tavrel, sky.jupiter, sky.planetView.sat, sky.planetView.inRadii,
                         sky.shadows, ticked);
    // De to two decimals, from the 15-digit value.
    writeBox(*De, qs(texts::deDisplayText(sky.planetView.deUsed, ui::userDecimalSeparator())));
    return OmbreOutputs{sky.shadows.Xs, sky.planetView.sat.u, sky.shadows.Ys};
}

OmbreOutputs Orvenna::Ombre() {
    return Ombre(instant::skyOf(bareInstant(boxesRead())));
}

// ---------------------------------------------------------------------------
// Steps shared by Meridiano and MeridianoA.

QColor Orvenna::twilightAndDiagram(const instant::Instant& at, const instant::Sky& sky) {
    QColor coloreCielo(0, 0, 0);  // unset: black, when no band applies
    if (Rivoluzione->isChecked()) {
        // The Sun's altitude at the site.
        Sole(sky);
        // The band's colours and caption.
        if (sky.band != eph::TwilightBand::None) {
            satellites::frmSatelliti& window = satelliteWindowCreated();
            if (Cielo->isChecked()) {
                const QColor colour = toQColor(eph::bandColour(sky.band));
                window.setSkyColour(colour);
                window.setVisibilita(
                    qs(texts::bandCaption(sky.band, runtime_surface::shownLanguage())));
                coloreCielo = colour;
            } else {
                window.setButtonFaceColour();
                window.setVisibilita(QString());
            }
        }
        // The satellite diagram (`mSatelliti_Click` without its check of
        // the year, which the computation has made).
        satelliteDiagramDrawn(&satellites::drawSatelliteDiagram, at, sky.jupiter);
    } else if (satelliti_) {
        satelliti_->hide();
    }
    return coloreCielo;
}

settings::Impostazioni Orvenna::readImpostazioni() {
    const auto imp = services_.settings->readImpostazioni();
    reportFault(QStringLiteral("Imp.txt lettura"),
                imp.status == settings::ReadStatus::Ok ? QString() : imp.message);
    writeBox(*Longitudine, qs(texts::textOfDouble(imp.value.orvenna, ui::userDecimalSeparator())));
    LongGradi = imp.value.longGradi;
    LongPrimi = imp.value.longPrimi;
    LatGradi = imp.value.latGradi;
    LatPrimi = imp.value.latPrimi;
    return imp.value;
}

Orvenna::RunSettings Orvenna::readRunSettings() {
    // The border back on (after "Stampa Tavrel").
    Tavrel->setBorder(true);

    // "Imp.txt", all six items; the spot's longitude as `Longitudine` shows
    // it ("105,6" in Italian is 105.6, not 105).
    const settings::Impostazioni imp = readImpostazioni();

    // The spot colour, "Colore.txt" items 1-3.
    const auto colore = services_.settings->readColore();
    reportFault(QStringLiteral("Colore.txt lettura"),
                colore.status == settings::ReadStatus::Ok ? QString() : colore.message);

    // The spot's measured position, "Deriva.txt".
    const auto deriva = services_.settings->readDeriva();
    reportFault(QStringLiteral("Deriva.txt lettura"), deriva.message);
    std::optional<eph::SpotMeasurement> drift;
    if (deriva.value) drift = settings::spotMeasurement(*deriva.value);

    return RunSettings{eph::Site{LongGradi, LongPrimi, LatGradi, LatPrimi}, imp.deltaT,
                       instant::spotLongitudeAsShown(imp.orvenna, ui::userDecimalSeparator()),
                       QColor(colourComponent(colore.value.r), colourComponent(colore.value.g),
                              colourComponent(colore.value.b)),
                       drift};
}

instant::Instant Orvenna::instantOf(const instant::DateTime& boxes, const RunSettings& run) const {
    const instant::LocalReading reading = onReference(boxes);
    return instant::Instant{reading.boxes, reading.fuso,      run.site,
                            run.deltaT,    run.spotLongitude, run.drift};
}

void Orvenna::paintSkyAndGrid(const QColor& sky) {
    if (Cielo->isChecked() && Rivoluzione->isChecked()) paintSky(*Tavrel, sky);
    if (Griglia->isChecked()) Tavrel_Click();
}

eph::SpotGeometry Orvenna::showCentralMeridian(double CM, double L) {
    const double folded = eph::foldCentralMeridian(CM);
    writeBox(*MC, qs(texts::mcText(folded, ui::userDecimalSeparator())));
    return eph::spotGeometry(folded, L);
}

void Orvenna::showSystemsIAndIII(const instant::CentralMeridian& cm) {
    const std::string systems = texts::systemsIAndIIIText(
        cm.systemI, cm.systemIII, ui::userDecimalSeparator(), runtime_surface::shownLanguage());
    MC->setToolTip(systems.empty() ? mcTip_ : mcTip_ + QLatin1Char('\n') + qs(systems));
}

void Orvenna::showSystemsIAndIIIOfTheBoxes() {
    const auto imp = services_.settings->readImpostazioni();
    instant::Instant at = bareInstant(boxesRead());
    at.deltaT = imp.value.deltaT;
    showSystemsIAndIII(instant::centralMeridianOf(at));
}

void Orvenna::showSpotLongitude(const instant::Instant& shown) {
    QString note;
    bool stale = false;
    if (shown.drift) {
        const char separator = ui::userDecimalSeparator();
        const instant::DateTime& date = shown.boxes;
        writeBox(
            *Longitudine,
            qs(texts::textOfDouble(
                instant::spotLongitudeOn(shown, date.giorno, date.mese, date.anno), separator)));
        note = qs(
            texts::driftLongitudeNote(*shown.drift, separator, runtime_surface::shownLanguage()));
        const std::optional<double> age =
            eph::measurementAgeDays(*shown.drift, date.giorno, date.mese, date.anno);
        const QString staleNote = age ? qs(texts::staleMeasurementNote(
                                            *shown.drift, *age, runtime_surface::shownLanguage()))
                                      : QString();
        stale = !staleNote.isEmpty();
        if (stale) note += QLatin1Char('\n') + staleNote;
    }
    Longitudine->setToolTip(note.isEmpty() ? longitudineTip_
                                           : longitudineTip_ + QLatin1Char('\n') + note);
    if (stale == staleMarked_) return;
    staleMarked_ = stale;
    // An orange frame, at night a thin dim one (a colour alone would turn as
    // red as the rest).
    ui::NightVision::showFrame(*Longitudine, stale ? QColor(230, 120, 0) : QColor(), 2);
}

void Orvenna::turnViews(ui::ViewOrientation orientation) {
    // The pole above the picture: south once the view is turned.
    Label7->setText(runtime_surface::shown(orientation == ui::ViewOrientation::Capovolta
                                               ? texts::kSouthPoleLabelCaption
                                               : texts::kNorthPoleLabelCaption));
    Tavrel->setOrientation(orientation);
    if (satelliti_) satelliti_->drawing().setOrientation(orientation);
}

void Orvenna::markSpotOnStrip(const eph::SpotGeometry& spot, const QColor& colour) {
    if (spotTick->isChecked() && Rivoluzione->isChecked() && eph::spotVisibleOnStrip(spot)) {
        drawSpotMark(satelliteWindowCreated().drawing(), spotOffsetOnStrip(spot), colour);
    }
}

void Orvenna::drawSpotOnDisk(const eph::SpotGeometry& spot, const QColor& colour) {
    if (spotTick->isChecked() && eph::spotVisibleOnDisk(spot)) drawSpot(*Tavrel, spot, colour);
}

// ---------------------------------------------------------------------------
// The animation's own steps.

AnimationStart Orvenna::startRun() {
    // The stop flag cleared (the wait cursor and the block of input are the
    // animation's), and the line of the previous run's end.
    eclipseAnnounced_ = false;
    Fermata->clear();

    // The border, "Imp.txt" and "Colore.txt", once for the whole run.
    const RunSettings run = readRunSettings();

    // Captions back to red, clearing the blue of an earlier stop.
    for (QCheckBox* box : {IO, Europa, Ganimede, Callisto}) {
        ui::setCaptionColour(*box, QColor(200, 0, 0));
    }

    // The frame and the diameter (not updated later); the starting instant,
    // its central meridian and its horizon.
    Tavrel->setScale(0, 0, kPictureWidth, kPictureHeight);
    const instant::Instant at = instantOf(boxesRead(), run);
    const instant::Sky sky = instant::skyOf(at);
    DIAMETRO(sky);
    return AnimationStart{run.spotColour, at, sky};
}

void Orvenna::clearDrawings() {
    Tavrel->clear();
    if (satellites::frmSatelliti* window = satelliti_.data()) window->drawing().clear();
}

StopTicks Orvenna::stopTicks() const {
    return StopTicks{
        {IO->isChecked(), Europa->isChecked(), Ganimede->isChecked(), Callisto->isChecked()},
        spotTick->isChecked()};
}

void Orvenna::showStop(const FrameStop& stop) {
    if (stop.cause != FrameStop::Cause::Shadow) return;
    const std::array<QCheckBox*, 4> boxes{IO, Europa, Ganimede, Callisto};
    ui::setCaptionColour(*boxes.at(stop.satellite), QColor(0, 0, 250));
}

// ---------------------------------------------------------------------------
// Helpers.

satellites::frmSatelliti* Orvenna::satelliteWindow() const {
    return satelliti_.data();
}

satellites::frmSatelliti& Orvenna::satelliteWindowCreated() {
    if (!satelliti_) {
        satelliti_ = new satellites::frmSatelliti(this);
        satelliti_->drawing().setOrientation(vista_->orientation());
        placeAndWatch(*satelliti_, kSatelliteWindowPlace, false);
    }
    return *satelliti_;
}

double Orvenna::boxValue(const QComboBox* box) {
    return ui::leadingNumberOfBox(box->currentText());
}

instant::DateTime Orvenna::boxesRead() const {
    return instant::DateTime{boxValue(Giorno), boxValue(Mese), boxValue(Anno), boxValue(Ore),
                             boxValue(Minuti)};
}

bool Orvenna::computableOrTold(const instant::DateTime& boxes) {
    // The year typed, and the year once the boxes' overflow is carried.
    if (instant::computable(bareInstant(boxes))) return true;
    tellYearOutOfRange();
    return false;
}

void Orvenna::tellYearOutOfRange() {
    // The box named as its label names it.
    const texts::Catalogue& words = runtime_surface::shownLanguage();
    services_.messages->warn(
        this, messageTitle(),
        qs(texts::yearOutOfRangeText(words.text(texts::kAnnoLabelCaption), words)));
}

void Orvenna::writeDateTime(const QString& giorno, const QString& mese, const QString& anno,
                            const QString& ore, const QString& minuti) {
    writeBox(*Giorno, giorno);
    writeBox(*Mese, mese);
    writeBox(*Anno, anno);
    writeBox(*Ore, ore);
    writeBox(*Minuti, minuti);
}

namespace {

/// Where `window` stands now, and its size where it is kept.
WindowPlace placeOf(const QWidget& window, bool resizable) {
    return {window.pos(), resizable ? window.size() : QSize()};
}

}  // namespace

void Orvenna::placeWindow(QWidget& window, const char* name, bool resizable) {
    const QString key = QString::fromLatin1(name);
    const auto kept = places_.find(key);
    if (kept != places_.end() && onAScreen(kept->second.topLeft)) {
        window.move(kept->second.topLeft);
        // Within the window's least and greatest sizes (QWidget::resize).
        if (resizable && !kept->second.size.isEmpty()) window.resize(kept->second.size);
    }
    placedAt_[key] = placeOf(window, resizable);
}

void Orvenna::placeAndWatch(QWidget& window, const char* name, bool resizable) {
    placeWindow(window, name, resizable);
    window.installEventFilter(this);
    // One entry a name: a window made again takes the place of the one gone.
    std::erase_if(watched_, [name](const PlacedWindow& w) {
        return w.window.isNull() || std::strcmp(w.name, name) == 0;
    });
    watched_.push_back({&window, name, resizable});
}

void Orvenna::keepWindowPlaces() {
    bool moved = false;
    std::vector<PlacedWindow> windows{{this, kMainWindowPlace, false}};
    windows.insert(windows.end(), watched_.begin(), watched_.end());
    for (const PlacedWindow& placed : windows) {
        if (placed.window.isNull()) continue;
        const QString key = QString::fromLatin1(placed.name);
        const WindowPlace now = placeOf(*placed.window, placed.resizable);
        if (placedAt_[key] == now) continue;
        places_[key] = now;
        placedAt_[key] = now;
        moved = true;
    }
    if (!moved) return;
    const ui::FileWriteResult written = writeWindowPlaces(services_.settings->folder(), places_);
    reportFault(QStringLiteral("Finestre.txt scrittura"), written.message);
}

void Orvenna::reportFault(const QString& key, const QString& message) {
    if (message.isEmpty()) {
        reportedFaults_.erase(key);
        return;
    }
    const auto found = reportedFaults_.find(key);
    if (found != reportedFaults_.end() && found->second == message) return;
    reportedFaults_[key] = message;
    services_.messages->warn(this, messageTitle(), message);
}

void Orvenna::printImageOf(const QImage& image) {
    const std::unique_ptr<QPrinter> printer = services_.printers->printer(this);
    if (!printer) return;  // cancelled: nothing is printed
    const QString message = ui::printImage(image, *printer);
    if (!message.isEmpty()) services_.messages->warn(this, messageTitle(), message);
}

}  // namespace tavrel::planet
