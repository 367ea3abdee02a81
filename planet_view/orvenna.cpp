#include "planet_view/orvenna.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>

#include "assets/assets.h"
#include "ephemeris/central_meridian.h"
#include "ephemeris/diameter.h"
#include "ephemeris/horizon.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/numbers.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/satellites.h"
#include "ephemeris/site.h"
#include "ephemeris/tempom.h"
#include "ephemeris/twilight.h"
#include "planet_view/disk_drawing.h"
#include "planet_view/frm_eventi.h"
#include "runtime_surface/clock.h"
#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_font.h"
#include "runtime_surface/window_style.h"
#include "satellite_window/frm_satelliti.h"
#include "satellite_window/satellite_diagram.h"
#include "settings/colore.h"
#include "settings/coordinate.h"
#include "settings/dialog_support.h"
#include "settings/settings_files.h"
#include "texts/central_meridian_texts.h"
#include "texts/diameter_texts.h"
#include "texts/horizon_texts.h"
#include "texts/number_texts.h"
#include "texts/satellite_texts.h"
#include "texts/tempom_texts.h"
#include "texts/twilight_texts.h"

namespace tavrel::planet {

namespace {

/// The client area below the menu bar, twips.
constexpr int kClientWidthTwips = 9510;
constexpr int kClientHeightTwips = 6540;

/// The planet view's user scale.
constexpr float kPictureWidth = 275;
constexpr float kPictureHeight = 255;

/// Title of the window's messages.
const QString& messageTitle() {
    static const QString title = QStringLiteral("Tavrel");
    return title;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

/// The animation: at most 5222 frames (30 days and 3 minutes), each 1/72 of a
/// System II rotation, 0.005745343 days of the fractional UT day.
constexpr int kMaxFrames = 5222;
constexpr double kFrameDays = 0.005745343;

/// Marks the animation as running for as long as it lives.
class AnimationRun {
  public:
    explicit AnimationRun(bool& flag) : flag_(flag) { flag_ = true; }
    ~AnimationRun() { flag_ = false; }
    AnimationRun(const AnimationRun&) = delete;
    AnimationRun& operator=(const AnimationRun&) = delete;

  private:
    bool& flag_;
};

/// While it lives, the program's windows show the wait cursor and take no
/// input: the user's mouse, keys, wheel, touch and shortcuts are eaten (not
/// queued, so nothing clicked meanwhile acts after the animation), and so is
/// the close box of every window but the main one. Closing the main window
/// still ends the program, and a modal window opened meanwhile (a message)
/// takes its input. Everything comes back when it is destroyed, however the
/// animation ends.
class InputBlock final : public QObject {
  public:
    explicit InputBlock(QWidget* mainWindow) : mainWindow_(mainWindow) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    }
    ~InputBlock() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            // The user's close box on another window is refused; the main
            // window's own closing of the others is not spontaneous and goes
            // through.
            if (!event->spontaneous() || isIn(watched, mainWindow_)) return false;
            event->ignore();
            return true;
        }
        if (!isUserInput(event->type())) return false;
        if (const QWidget* modal = QApplication::activeModalWidget()) {
            if (isIn(watched, modal)) return false;
        }
        return true;
    }

  private:
    static bool isUserInput(QEvent::Type type) {
        switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::NonClientAreaMouseButtonRelease:
            case QEvent::NonClientAreaMouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::ContextMenu:
            case QEvent::InputMethod:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
            case QEvent::TabletPress:
            case QEvent::TabletMove:
            case QEvent::TabletRelease:
            case QEvent::NativeGesture:
            case QEvent::Gesture:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return false;
        }
    }
    /// Whether an event's receiver is `window` or one of its widgets.
    static bool isIn(const QObject* watched, const QWidget* window) {
        if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
            return widget->window() == window;
        }
        if (const auto* handle = qobject_cast<const QWindow*>(watched)) {
            return handle == window->windowHandle();
        }
        return false;
    }

    const QWidget* mainWindow_;
};

/// An option button whose caption wraps onto the lines its height gives, as
/// a caption too long for one line does in the window's fixed layout.
class WrappingRadioButton final : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, option);
        option.text = caption;
        const QRect textRect =
            style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             palette(), isEnabled(), caption, QPalette::WindowText);
    }
};

}  // namespace

Orvenna::Orvenna(const OrvennaServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("Orvenna"));
    setWindowTitle(
        QStringLiteral("Tavrel: Orvenna - Ombre, eclissi, occultazioni e transiti dei satelliti "
                       "galileiani (Quenmoor)"));
    setWindowIcon(assets::programIcon());
    setFont(ui::windowFont());
    // Fixed single border with a minimize box and no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ui::twipsToPixels(kClientWidthTwips),
                         ui::twipsToPixels(kClientHeightTwips));
    setCentralWidget(client);

    buildControls();
    buildMenus();

    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

Orvenna::~Orvenna() = default;

void Orvenna::buildControls() {
    QWidget* client = centralWidget();
    const QColor blue(0, 0, 255), red(255, 0, 0), magenta(192, 0, 192), green(0, 128, 0),
        purple(128, 0, 128), tickRed(192, 0, 0), brown(128, 64, 0);

    const auto combo = [client](const char* name, QStringList items, const QString& text, int left,
                                int top) {
        auto* box = new QComboBox(client);
        box->setObjectName(QString::fromUtf8(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(items);
        box->setEditText(text);
        ui::placeTwips(box, left, top, 975, 315);
        return box;
    };
    const auto numbers = [](int first, int last, int step) {
        QStringList list;
        for (int i = first; i <= last; i += step) list << QString::number(i);
        return list;
    };
    Giorno = combo("Giorno", numbers(1, 31, 1), QString(), 600, 480);
    Mese = combo("Mese", numbers(1, 12, 1), QString(), 2400, 480);
    Anno = combo("Anno", numbers(1998, 2010, 1), QStringLiteral("1999"), 4200, 480);
    Ore = combo("Ore", numbers(0, 23, 1), QStringLiteral("0"), 6000, 480);
    Minuti = combo("Minuti", numbers(0, 55, 5), QStringLiteral("0"), 7800, 480);

    const auto label = [client](const char* name, const QString& caption, int left, int top,
                                int width, int height, const QColor& colour) {
        auto* l = new QLabel(caption, client);
        l->setObjectName(QString::fromUtf8(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        l->setMargin(0);
        ui::placeTwips(l, left, top, width, height);
        ui::setCaptionColour(*l, colour);
        return l;
    };
    label("Label2", QStringLiteral("Giorno"), 840, 120, 975, 255, blue);
    label("Label3", QStringLiteral("Mese"), 2640, 120, 1215, 255, blue);
    label("Label4", QStringLiteral("Anno"), 4440, 120, 615, 255, blue);
    label("Label5", QStringLiteral("Ore"), 6240, 120, 495, 255, red);
    label("Label6", QStringLiteral("Minuti"), 7800, 120, 615, 255, red);

    const auto option = [client, magenta](QRadioButton* button, const char* name,
                                          const QString& caption, int left, int top, int width,
                                          int height) {
        button->setParent(client);
        button->setObjectName(QString::fromUtf8(name));
        button->setText(caption);
        ui::placeTwips(button, left, top, width, height);
        ui::setCaptionColour(*button, magenta);
        return button;
    };
    OE = option(new QRadioButton, "OE", QStringLiteral("Ora Estiva"), 7800, 1320, 1215, 495);
    OE->setToolTip(QStringLiteral("Ora legale estiva dell'Europa centrale"));
    TM = option(new QRadioButton, "TM", QStringLiteral("Tempo Medio"), 7800, 1920, 1455, 375);
    TM->setToolTip(QStringLiteral("Tempo medio Europa centrale"));
    TM->setChecked(true);
    TU = option(new WrappingRadioButton, "TU", QStringLiteral("Tempo Universale"), 7800, 2400, 1215,
                495);

    const auto button = [client](const char* name, const QString& caption, int left, int top,
                                 int width, int height, const QString& tip) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        ui::placeTwips(b, left, top, width, height);
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    Piu = button("Più", QStringLiteral("+1"), 6720, 1920, 615, 375,
                 QStringLiteral("Incremento di 1 minuto"));
    Meno = button("Meno", QStringLiteral("-1"), 6720, 2520, 615, 375,
                  QStringLiteral("Decremento di 1 minuto"));
    Piu10 = button("Più10", QStringLiteral("+10"), 6720, 3840, 615, 375,
                   QStringLiteral("Incremento di 10 minuti"));
    Meno10 = button("Meno10", QStringLiteral("-10"), 6720, 4440, 615, 375,
                    QStringLiteral("Decremento di 10 minuti"));

    const auto textBox = [client](const char* name, int left, int top, int width, int height,
                                  const QString& tip) {
        auto* box = new QLineEdit(client);
        box->setObjectName(QString::fromUtf8(name));
        ui::placeTwips(box, left, top, width, height);
        if (!tip.isEmpty()) box->setToolTip(tip);
        return box;
    };
    // "Longitudine della Orvenna(II)" needs two lines of 83 pixels: the label
    // starts 120 twips left of its design place (level with "Tramonta") and
    // is as wide as the room up to the next label allows.
    label("Label1", QStringLiteral("Longitudine della Orvenna(II)"), 360, 1080, 1305, 495, green);
    Longitudine = textBox("Longitudine", 600, 1560, 615, 375,
                          QStringLiteral("Longitudine in gradi della orvenna nel sistema II"));
    label("Label11", QStringLiteral("Longitudine del M.C.(II)"), 1680, 1080, 855, 495, green);
    MC = textBox(
        "MC", 1800, 1560, 615, 375,
        QStringLiteral("Longitudine in gradi del meridiano centrale di Tavrel nel sistema II"));
    label("Label9",
          QStringLiteral("Diametro angolare (") + QLatin1Char('"') + QStringLiteral(") / De (°)"),
          480, 2040, 2175, 255, magenta);
    DiametroA = textBox("DiametroA", 600, 2280, 615, 375,
                        QStringLiteral("Diametro angolare di Tavrel in secondi d'arco"));
    De = textBox("De", 1800, 2280, 615, 375, QStringLiteral("Declinazione della Terra in gradi"));
    // "Culmina (hh:mm)" and "Tramonta (hh:mm)" are wider than their design
    // widths in this font: each label reaches to the left edge of its box.
    label("Label10", QStringLiteral("Sorge (hh:mm)"), 600, 3000, 1215, 255, purple);
    label("Label12", QStringLiteral("Culmina (hh:mm)"), 480, 3480, 1320, 255, purple);
    label("Label13", QStringLiteral("Tramonta (hh:mm)"), 360, 3960, 1440, 255, purple);
    Sorgere = textBox("Sorgere", 1800, 2880, 615, 375, QString());
    Culmine = textBox("Culmine", 1800, 3360, 615, 375, QString());
    Tramonto = textBox("Tramonto", 1800, 3840, 615, 375, QString());
    label("Label7", QStringLiteral("Polo   N"), 4440, 1440, 735, 255, QColor(128, 0, 0));

    Tavrel = new ui::DrawingSurface(client);
    Tavrel->setObjectName(QStringLiteral("Tavrel"));
    ui::placeTwips(Tavrel, 3120, 1800, 3375, 3135);
    Tavrel->setBackgroundPicture(assets::planetPhotograph());
    Tavrel->setBorder(true);
    Tavrel->setTextColour(QColor(224, 224, 224));
    Tavrel->setFillColour(QColor(255, 128, 0));
    Tavrel->setScale(0, 0, kPictureWidth, kPictureHeight);
    Tavrel->installEventFilter(this);

    const auto check = [client](const char* name, const QString& caption, int left, int top,
                                int width, int height, bool ticked, const QColor& colour) {
        auto* box = new QCheckBox(caption, client);
        box->setObjectName(QString::fromUtf8(name));
        box->setChecked(ticked);
        ui::placeTwips(box, left, top, width, height);
        ui::setCaptionColour(*box, colour);
        return box;
    };
    Brisel = check("Brisel", QStringLiteral("Orvenna"), 840, 4440, 1575, 255, true, red);
    Rivoluzione = check("Rivoluzione", QStringLiteral("Rivoluzione dei satelliti"), 840, 4800, 2055,
                        255, true, QColor(64, 64, 0));
    Griglia = check("Griglia", QStringLiteral("Griglia delle latitudini "), 840, 5160, 1935, 255,
                    false, brown);
    IO = check("IO", QStringLiteral("Io"), 4560, 5160, 1215, 255, true, tickRed);
    IO->setToolTip(QStringLiteral("Per visualizzare l'ombra dei satelliti"));
    Europa = check("Europa", QStringLiteral("Europa"), 4560, 5400, 1215, 495, true, tickRed);
    Ganimede = check("Ganimede", QStringLiteral("Ganimede"), 4560, 5760, 1215, 375, true, tickRed);
    Callisto = check("Callisto", QStringLiteral("Callisto"), 4560, 6120, 1215, 375, true, tickRed);
    Cielo = check("Cielo", QStringLiteral("Colore del cielo"), 6840, 3240, 1575, 255, true,
                  QColor(0, 128, 128));

    Velocita = new QScrollBar(Qt::Vertical, client);
    Velocita->setObjectName(QStringLiteral("Velocità"));
    ui::placeTwips(Velocita, 7800, 3840, 255, 975);
    // Two lines of this font take 26 pixels: one more than the design's 375 twips.
    auto* label8 =
        label("Label8", QStringLiteral("Velocità animazione"), 8280, 3960, 855, 390, brown);
    label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label8->setToolTip(QStringLiteral("Per variare la velocità dell'animazione"));
    Massimo = textBox("Massimo", 8400, 4440, 495, 285, QString());

    Calcola = button("Calcola", QStringLiteral("Calcola"), 720, 5640, 1095, 495,
                     QStringLiteral("Calcola per la data fissata"));
    Rotazione =
        button("Rotazione", QStringLiteral("Animazione"), 2520, 5640, 1095, 495,
               QStringLiteral("Simula la rivoluzione dei satelliti e la rotazione di Tavrel"));
    TReale = button("TReale", QStringLiteral("Tempo reale"), 6120, 5640, 1095, 495,
                    QStringLiteral("Calcola per quest'istante"));
    Chiudi = button("Chiudi", QStringLiteral("Chiudi"), 7800, 5640, 1095, 495, QString());

    connect(OE, &QRadioButton::clicked, this, &Orvenna::OE_Click);
    connect(TM, &QRadioButton::clicked, this, &Orvenna::TM_Click);
    connect(TU, &QRadioButton::clicked, this, &Orvenna::TU_Click);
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
}

void Orvenna::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    const auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };

    QMenu* mFile = bar->addMenu(QStringLiteral("&File"));
    mFile->setObjectName(QStringLiteral("mFile"));
    mStampa = item(mFile, "mStampa", QStringLiteral("Stampa Tavrel"));
    mSatelliti2 = item(mFile, "mSatelliti2", QStringLiteral("Stampa satelliti"));
    mFile->addSeparator()->setObjectName(QStringLiteral("S1"));
    mEsci = item(mFile, "mEsci", QStringLiteral("Esci"));

    QMenu* mImpostazioni = bar->addMenu(QStringLiteral("&Impostazioni"));
    mImpostazioni->setObjectName(QStringLiteral("mImpostazioni"));
    mCoordinate =
        item(mImpostazioni, "mCoordinate", QStringLiteral("Osservatore - Orvenna - Delta T"));
    mImpostazioni->addSeparator()->setObjectName(QStringLiteral("S2"));
    mColori = item(mImpostazioni, "mColori", QStringLiteral("Colore della Orvenna"));

    // Top-level items that act when clicked.
    mSatelliti = bar->addAction(QStringLiteral("&Satelliti"));
    mSatelliti->setObjectName(QStringLiteral("mSatelliti"));
    mInformazioni = bar->addAction(QStringLiteral("I&nformazioni"));
    mInformazioni->setObjectName(QStringLiteral("mInformazioni"));
    mEventi = bar->addAction(QStringLiteral("&Eventi"));
    mEventi->setObjectName(QStringLiteral("mEventi"));

    connect(mStampa, &QAction::triggered, this, &Orvenna::mStampa_Click);
    connect(mSatelliti2, &QAction::triggered, this, &Orvenna::mSatelliti2_Click);
    connect(mEsci, &QAction::triggered, this, &Orvenna::endProgram);
    connect(mCoordinate, &QAction::triggered, this, &Orvenna::mCoordinate_Click);
    connect(mColori, &QAction::triggered, this, &Orvenna::mColori_Click);
    connect(mSatelliti, &QAction::triggered, this, &Orvenna::mSatelliti_Click);
    connect(mInformazioni, &QAction::triggered, this, &Orvenna::informazioniRequested);
    connect(mEventi, &QAction::triggered, this, &Orvenna::mEventi_Click);
}

// ---------------------------------------------------------------------------
// Load and the handlers.

void Orvenna::load() {
    // 1. The speed scroll bar.
    Velocita->setMinimum(1);
    Velocita->setMaximum(100);
    Velocita->setSingleStep(1);
    Velocita->setPageStep(10);
    // 2.
    Massimo->setText(QStringLiteral("100"));
    Velocita->setValue(100);
    // 3. "Imp.txt", items 1-5 (Delta T is read again by each run).
    readImpostazioni();
    // 4. "IOra.txt": 1 selects "Ora Estiva", 0 "Tempo Medio", with the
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
    // 5.
    TReale_Click();
}

void Orvenna::OE_Click() {
    const auto written = services_.settings->writeSceltaOra(1);
    reportFault(QStringLiteral("IOra.txt scrittura"), written.ok ? QString() : written.message);
    setFuso(1);
}

void Orvenna::TM_Click() {
    const auto written = services_.settings->writeSceltaOra(0);
    reportFault(QStringLiteral("IOra.txt scrittura"), written.ok ? QString() : written.message);
    setFuso(0);
}

void Orvenna::TU_Click() {
    // "IOra.txt" keeps the last of summer and mean time.
    setFuso(-1);
}

void Orvenna::setFuso(float hours) {
    Fuso = hours;
    FusoOre = hours;
    FusoGiorni = hours / 24.0F;
}

void Orvenna::TReale_Click() {
    // The clock's local date and time, whatever reference is selected.
    const QDateTime now = services_.clock->localNow();
    const QDate date = now.date();
    const QTime time = now.time();
    Mese->setEditText(digits(date.month(), 2));
    Anno->setEditText(digits(date.year(), 4));
    Giorno->setEditText(digits(date.day(), 2));
    Ore->setEditText(digits(time.hour(), 2));
    Minuti->setEditText(digits(time.minute(), 2));
    Meridiano();
}

void Orvenna::stepMinutes(double delta) {
    // The minutes in the user's number format; a text that is not a number
    // there counts as its leading number, as in every computation.
    bool ok = false;
    double minutes = QLocale().toDouble(Minuti->currentText(), &ok);
    if (!ok || !std::isfinite(minutes)) minutes = boxValue(Minuti);
    Minuti->setEditText(qs(texts::textOfDouble(minutes + delta, ui::userDecimalSeparator())));
    Meridiano();
    if (Rivoluzione->isChecked()) mSatelliti_Click();
    Meridiano();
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
    Massimo->setText(QString::number(Velocita->value()));
}

void Orvenna::satelliteTick_Click(QCheckBox* box) {
    // Unticking colours the caption; ticking again leaves the colour.
    if (!box->isChecked()) ui::setCaptionColour(*box, QColor(200, 0, 0));
}

void Orvenna::mStampa_Click() {
    Tavrel->setBorder(false);
    printImageOf(centralWidget()->grab().toImage());
}

satellites::frmSatelliti& Orvenna::satelliteDiagramDrawn(DiagramDrawing draw) {
    satellites::frmSatelliti& window = satelliteWindowCreated();
    window.show();
    const satellites::DiagramRequest request{Giorno->currentText(),     Mese->currentText(),
                                             Anno->currentText(),       Ore->currentText(),
                                             Minuti->currentText(),     Fuso,
                                             ui::userDecimalSeparator()};
    const satellites::DiagramOutcome outcome = draw(window, request);
    De->setText(outcome.deText);
    if (outcome.eclisse) Eclisse = 1;
    return window;
}

void Orvenna::mSatelliti_Click() {
    satelliteDiagramDrawn(&satellites::drawSatelliteDiagram);
}

void Orvenna::mSatelliti2_Click() {
    printImageOf(satelliteDiagramDrawn(&satellites::drawSatellitePrintout).clientImage());
}

void Orvenna::mCoordinate_Click() {
    settings::Coordinate::open(coordinate_, *services_.settings, *services_.messages, this);
}

void Orvenna::mColori_Click() {
    settings::Colore::open(colore_, *services_.settings, *services_.messages, this);
}

void Orvenna::mEventi_Click() {
    // The night of the date in the boxes; the window reads the settings and
    // this window's time reference afresh each time it computes. It is
    // parented here, so the reference getter never outlives this window.
    const EventiServices services{services_.settings, services_.messages, services_.printers,
                                  services_.clock, nullptr};
    frmEventi* window = frmEventi::open(
        eventi_, services, [this] { return Fuso; }, boxValue(Giorno), boxValue(Mese),
        boxValue(Anno), this);
    connect(window, &frmEventi::istanteScelto, this, &Orvenna::Eventi_Scelto, Qt::UniqueConnection);
}

void Orvenna::Eventi_Scelto(double giorno, double mese, double anno, int ore, int minuti) {
    Giorno->setEditText(qs(texts::textOfDouble(giorno, '.')));
    Mese->setEditText(qs(texts::textOfDouble(mese, '.')));
    Anno->setEditText(qs(texts::textOfDouble(anno, '.')));
    Ore->setEditText(QString::number(ore));
    Minuti->setEditText(QString::number(minuti));
    Meridiano();
}

void Orvenna::endProgram() {
    close();
}

void Orvenna::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    if (closing_) return;
    closing_ = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) window->close();
    }
    QCoreApplication::quit();
}

bool Orvenna::eventFilter(QObject* watched, QEvent* event) {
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
    // 1. Twilight, the satellite window's colours and the diagram.
    const QColor coloreCielo = twilightAndDiagram();

    // 2.-4. The border, "Imp.txt" and "Colore.txt".
    const RunSettings run = readRunSettings();

    // 5. The planet view's frame.
    Tavrel->setScale(0, 0, kPictureWidth, kPictureHeight);

    // 6. The spot's longitude as the box holds it.
    const double L = spotLongitude();

    // 7., 8.
    DIAMETRO();
    Transito(LongGradi, LongPrimi, LatGradi, LatPrimi);

    // 9. Julian Day and the central meridian.
    const double D = boxValue(Giorno), M = boxValue(Mese), Y = boxValue(Anno), H = boxValue(Ore),
                 N = boxValue(Minuti);
    const eph::GiornoJ2000 jd = eph::GiornoGiulianoJ2000(D, M, Y, H, N, Fuso, run.deltaT);
    const eph::JupiterPlace place = eph::jupiterPlace(jd.d);
    const double CM = eph::centralMeridian(jd.d, place);

    // 10.-12. Clear, sky, grid.
    Tavrel->clear();
    paintSkyAndGrid(coloreCielo);

    // 13. `MC` and the spot's geometry.
    const eph::SpotGeometry spot = showCentralMeridian(CM, L);

    // 14., 15. The spot's mark on the satellite strip and its ellipse.
    markSpotOnStrip(spot, run.spotColour);
    drawSpotOnDisk(spot, run.spotColour);

    // 16. Satellites and shadows; the outputs are for the animation.
    Ombre();

    // 17. The five boxes in normal form.
    double month = M, year = Y;
    TEMPOM(0, jd.Dd, month, year, jd.H_UT, N);
}

void Orvenna::MeridianoA() {
    if (animating_) return;
    const AnimationRun running(animating_);

    // 1. The wait cursor; no input until the end. The stop flag cleared.
    const InputBlock noInput(this);
    Eclisse = 0;

    // 2. The border, "Imp.txt" and "Colore.txt", once for the whole run.
    const RunSettings run = readRunSettings();

    // 3. Captions back to red, clearing the blue of an earlier stop.
    const std::array<QCheckBox*, 4> satelliteBoxes{IO, Europa, Ganimede, Callisto};
    for (QCheckBox* box : satelliteBoxes) ui::setCaptionColour(*box, QColor(200, 0, 0));

    // 4. The frame, the spot's longitude, the diameter (not updated later).
    Tavrel->setScale(0, 0, kPictureWidth, kPictureHeight);
    const double L = spotLongitude();
    DIAMETRO();

    // 5. The starting instant and central meridian.
    const double D = boxValue(Giorno), N = boxValue(Minuti), H = boxValue(Ore);
    double M = boxValue(Mese), Y = boxValue(Anno);
    const eph::GiornoJ2000 jd = eph::GiornoGiulianoJ2000(D, M, Y, H, N, Fuso, run.deltaT);
    double CM = eph::centralMeridian(jd.d, eph::jupiterPlace(jd.d));
    double Dd = jd.Dd;

    for (int n = 1; n <= kMaxFrames; ++n) {
        // 1. An eclipse announced during the previous frame ends the run;
        // so does the main window being closed.
        if (Eclisse == 1 || closing_) break;

        // 2. Clear both drawings (the frame is shown once drawn, below).
        Tavrel->clear();
        if (satellites::frmSatelliti* window = satelliti_.data()) window->drawing().clear();

        // 3. Rising, culmination, setting and altitude, for the previous
        // frame's date and time, still in the boxes.
        Transito(LongGradi, LongPrimi, LatGradi, LatPrimi);

        // 4. One step: 5 degrees of System II, 0.005745343 days.
        CM = CM + 5;
        Dd = Dd + kFrameDays;
        if (CM > 360) CM = CM - 360;

        // 5. `MC` and the spot's place.
        const eph::SpotGeometry spot = showCentralMeridian(CM, L);

        // 6. The boxes: the start plus n steps of 8.273294495 minutes.
        TEMPOM(n, Dd, M, Y, jd.H_UT, N);

        // 7. Twilight and the satellite diagram for the new instant.
        const QColor coloreCielo = twilightAndDiagram();

        // 8.-10. The spot's mark on the strip, sky and grid, the spot.
        markSpotOnStrip(spot, run.spotColour);
        paintSkyAndGrid(coloreCielo);
        drawSpotOnDisk(spot, run.spotColour);

        // 11. Satellites and shadows.
        const OmbreOutputs ombre = Ombre();

        // 12. A ticked satellite's shadow near the middle of the disk (the
        // near half of the orbit, u in [0, 90), then u in (270, 360]), then
        // the spot within 2.5 degrees of the central meridian.
        QCheckBox* stoppedBy = nullptr;
        for (int pass = 0; pass < 2 && !stoppedBy; ++pass) {
            for (std::size_t i = 0; i < satelliteBoxes.size() && !stoppedBy; ++i) {
                const double u = ombre.u[i];
                const bool nearHalf =
                    pass == 0 ? eph::onNearHalfFirst(u) : eph::onNearHalfSecond(u);
                if (satelliteBoxes[i]->isChecked() && nearHalf &&
                    eph::shadowInStopBand(ombre.Xs[i], ombre.Ys[i], eph::kShadowStopHalfWidth[i])) {
                    stoppedBy = satelliteBoxes[i];
                }
            }
        }
        if (stoppedBy) ui::setCaptionColour(*stoppedBy, QColor(0, 0, 250));
        const bool spotOnMeridian = Brisel->isChecked() && eph::spotNearMeridian(spot.theta);
        if (stoppedBy || spotOnMeridian) {
            showFrame();
            break;
        }

        // 13. The pause.
        const double v = Intervallo();
        showFrame();
        if (closing_) break;
        pauseFrame(v);
    }
    // The wait cursor goes and input comes back with `noInput`.
}

double Orvenna::Intervallo() {
    if (Brisel->isChecked()) {
        const int speed = Velocita->value();
        Massimo->setText(QString::number(speed));
        // The bar's minimum is 1 once the window is loaded; before that a
        // value of 0 or less counts as the slowest speed.
        return 1000000.0 / std::max(speed, 1);
    }
    Massimo->setText(QStringLiteral("100"));
    return 10000;
}

void Orvenna::TEMPOM(double step, double day, double& month, double& year, double hour,
                     double minutes) {
    const texts::DateTimeTexts shown = texts::dateTimeTexts(
        eph::TEMPOM(step, day, month, year, hour, minutes, FusoOre, FusoGiorni),
        ui::userDecimalSeparator());
    writeDateTime(qs(shown.giorno), qs(shown.mese), qs(shown.anno), qs(shown.ore),
                  qs(shown.minuti));
}

void Orvenna::DIAMETRO() {
    DiametroA->setText(qs(
        texts::diameterText(eph::apparentDiameter(boxValue(Giorno), boxValue(Mese), boxValue(Anno)),
                            ui::userDecimalSeparator())));
}

void Orvenna::Transito(double longGradi, double longPrimi, double latGradi, double latPrimi) {
    const eph::Site site{longGradi, longPrimi, latGradi, latPrimi};
    const texts::TransitoTexts shown =
        texts::transitoTexts(eph::Transito(boxValue(Giorno), boxValue(Mese), boxValue(Anno),
                                           boxValue(Ore), boxValue(Minuti), Fuso, site),
                             Cielo->isChecked(), ui::userDecimalSeparator());
    Culmine->setText(qs(shown.culmine));
    Sorgere->setText(qs(shown.sorgere));
    Tramonto->setText(qs(shown.tramonto));
    satelliteWindowCreated().setElevazione(qs(shown.elevazione));
}

void Orvenna::Sole() {
    const eph::Site site{LongGradi, LongPrimi, LatGradi, LatPrimi};
    AltezzaSole = eph::Sole(boxValue(Giorno), boxValue(Mese), boxValue(Anno), boxValue(Ore),
                            boxValue(Minuti), site, Fuso);
}

OmbreOutputs Orvenna::Ombre() {
    const char separator = ui::userDecimalSeparator();

    // 1. Jupiter and the Earth.
    const eph::JupiterForSatellites jup = eph::PosizioniJupiter(
        boxValue(Giorno), boxValue(Mese), boxValue(Anno), boxValue(Ore), boxValue(Minuti), Fuso);
    // 2. De with up to 15 significant digits.
    De->setText(qs(texts::deText(jup.De, separator)));
    // 3. The satellites, with De as the box holds it: the value its text
    // reads back as.
    const double deUsed = eph::deUsedFifteenDigits(jup.De);
    const eph::SatelliteSet sat = eph::PosizioniSatellites(jup, 126, deUsed);
    // 8. Shadow places.
    const eph::ShadowSet shadows = eph::shadowOffsets(jup, sat, deUsed);
    // 4.-11. Satellites, then shadows.
    const std::array<bool, 4> ticked{IO->isChecked(), Europa->isChecked(), Ganimede->isChecked(),
                                     Callisto->isChecked()};
    drawSatellitesOnDisk(*Tavrel, jup, sat, shadows, ticked);
    // 12. De to two decimals, from the value the box still holds.
    De->setText(qs(texts::deDisplayText(deUsed, separator)));

    return OmbreOutputs{shadows.Xs, sat.u, shadows.Ys};
}

// ---------------------------------------------------------------------------
// Steps shared by Meridiano and MeridianoA.

QColor Orvenna::twilightAndDiagram() {
    QColor coloreCielo(0, 0, 0);  // unset: black, when no band applies
    if (Rivoluzione->isChecked()) {
        // a. The Sun's altitude at the site.
        Sole();
        // b. The band's colours and caption.
        const eph::TwilightBand band = eph::twilightBand(AltezzaSole);
        if (band != eph::TwilightBand::None) {
            satellites::frmSatelliti& window = satelliteWindowCreated();
            if (Cielo->isChecked()) {
                const QColor sky = toQColor(eph::bandColour(band));
                window.setSkyColour(sky);
                window.setVisibilita(qs(texts::bandCaption(band)));
                coloreCielo = sky;
            } else {
                window.setButtonFaceColour();
                window.setVisibilita(QString());
            }
        }
        // c. The satellite diagram.
        mSatelliti_Click();
    } else if (satelliti_) {
        satelliti_->hide();
    }
    return coloreCielo;
}

double Orvenna::readImpostazioni() {
    const auto imp = services_.settings->readImpostazioni();
    reportFault(QStringLiteral("Imp.txt lettura"),
                imp.status == settings::ReadStatus::Ok ? QString() : imp.message);
    Longitudine->setText(qs(texts::textOfDouble(imp.value.orvenna, ui::userDecimalSeparator())));
    LongGradi = imp.value.longGradi;
    LongPrimi = imp.value.longPrimi;
    LatGradi = imp.value.latGradi;
    LatPrimi = imp.value.latPrimi;
    return imp.value.deltaT;
}

Orvenna::RunSettings Orvenna::readRunSettings() {
    // The border back on (after "Stampa Tavrel").
    Tavrel->setBorder(true);

    // "Imp.txt", all six items.
    const double deltaT = readImpostazioni();

    // The spot colour, "Colore.txt" items 1-3.
    const auto colore = services_.settings->readColore();
    reportFault(QStringLiteral("Colore.txt lettura"),
                colore.status == settings::ReadStatus::Ok ? QString() : colore.message);
    return RunSettings{deltaT,
                       QColor(colourComponent(colore.value.r), colourComponent(colore.value.g),
                              colourComponent(colore.value.b))};
}

double Orvenna::spotLongitude() const {
    // The box was written with the user's separator: "105,6" in Italian
    // must read 105.6, not 105.
    return texts::leadingNumber(Longitudine->text().toStdString(), ui::userDecimalSeparator());
}

void Orvenna::paintSkyAndGrid(const QColor& sky) {
    if (Cielo->isChecked() && Rivoluzione->isChecked()) paintSky(*Tavrel, sky);
    if (Griglia->isChecked()) Tavrel_Click();
}

eph::SpotGeometry Orvenna::showCentralMeridian(double CM, double L) {
    const double folded = eph::foldCentralMeridian(CM);
    MC->setText(qs(texts::mcText(folded, ui::userDecimalSeparator())));
    return eph::spotGeometry(folded, L);
}

void Orvenna::markSpotOnStrip(const eph::SpotGeometry& spot, const QColor& colour) {
    if (Brisel->isChecked() && Rivoluzione->isChecked() && eph::spotVisibleOnStrip(spot)) {
        drawSpotMark(satelliteWindowCreated().drawing(), spot.xd, colour);
    }
}

void Orvenna::drawSpotOnDisk(const eph::SpotGeometry& spot, const QColor& colour) {
    if (Brisel->isChecked() && eph::spotVisibleOnDisk(spot)) drawSpot(*Tavrel, spot, colour);
}

// ---------------------------------------------------------------------------
// The animation's frames.

void Orvenna::showFrame() {
    // Everything the frame changed (the planet view, the boxes, the captions
    // and the satellite window) was marked for repainting as it was drawn:
    // the pending paints are done now, each widget once, and the window
    // system's exposures and pings answered. Input is eaten by the
    // animation's filter.
    QCoreApplication::processEvents();
}

void Orvenna::pauseFrame(double microseconds) {
    if (!std::isfinite(microseconds) || microseconds <= 0) return;
    const Microseconds length(microseconds);
    if (services_.pause) {
        services_.pause(length);
    } else {
        waitHandlingEvents(length);
    }
}

void Orvenna::waitHandlingEvents(Microseconds length) {
    using Clock = std::chrono::steady_clock;
    // Short sleeps between which the window system's events are handled:
    // the wait costs no processor time and repaints and pings are served
    // within a few milliseconds.
    constexpr Clock::duration kSlice = std::chrono::milliseconds(4);
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
    while (!closing_) {
        QCoreApplication::processEvents();
        const Clock::time_point now = Clock::now();
        if (now >= end) break;
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, kSlice));
    }
}

// ---------------------------------------------------------------------------
// Helpers.

satellites::frmSatelliti* Orvenna::satelliteWindow() const {
    return satelliti_.data();
}

satellites::frmSatelliti& Orvenna::satelliteWindowCreated() {
    if (!satelliti_) satelliti_ = new satellites::frmSatelliti(this);
    return *satelliti_;
}

double Orvenna::boxValue(const QComboBox* box) {
    return texts::leadingNumber(box->currentText().toStdString());
}

void Orvenna::writeDateTime(const QString& giorno, const QString& mese, const QString& anno,
                            const QString& ore, const QString& minuti) {
    Giorno->setEditText(giorno);
    Mese->setEditText(mese);
    Anno->setEditText(anno);
    Ore->setEditText(ore);
    Minuti->setEditText(minuti);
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
