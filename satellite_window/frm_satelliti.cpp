#include "satellite_window/frm_satelliti.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <functional>
#include <string_view>
#include <utility>

#include "runtime_surface/drawing_surface.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/night_vision.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/twips.h"
#include "runtime_surface/window_font.h"
#include "satellite_window/photograph_window.h"
#include "texts/satellite_texts.h"

namespace tavrel::satellites {

namespace {

constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// Sets a widget's background colour, only where it differs: each palette
/// change re-polishes the widget and its children.
void setBackground(QWidget* widget, const QColor& colour) {
    if (widget->palette().color(QPalette::Window) == colour) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

}  // namespace

/// A small captioned frame: an etched box whose caption, in the satellite's
/// colour, sits on its top line. The whole box is clickable. Its ground is
/// the button face of the window's palette, whatever colour the window's own
/// ground takes (and whichever palette the window has).
class SatelliteFrame : public QWidget {
  public:
    SatelliteFrame(QWidget* parent, const QString& caption, const QColor& colour,
                   std::function<void()> onClick)
        : QWidget(parent), caption_(caption), colour_(colour), onClick_(std::move(onClick)) {
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
        setAccessibleName(caption);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect box(0, top, width() - 2, height() - top - 2);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.translated(1, 1));
        const int captionLeft = 5;
        const QRect captionRect(captionLeft, 0, metrics.horizontalAdvance(caption_) + 2,
                                metrics.height());
        painter.fillRect(captionRect, palette().color(QPalette::Button));
        painter.setPen(ui::NightVision::markColour(*this, ui::NightMark::Caption, colour_));
        painter.drawText(captionRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick_) {
            onClick_();
        }
    }

  private:
    QString caption_;
    QColor colour_;
    std::function<void()> onClick_;
};

frmSatelliti::frmSatelliti(QWidget* parent) : QWidget(parent, kFixedWindowFlags) {
    // First: the button face read below and the captions' colours stand on it.
    ui::keepLightPalette(*this);
    setObjectName(QStringLiteral("frmSatelliti"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(runtime_surface::shown(texts::kDiagramDesignTitle));
    setFont(ui::windowFont(false));
    setFixedSize(ui::twipsToPixels(9480), ui::twipsToPixels(1725));
    move(ui::twipsToPixels(2940), ui::twipsToPixels(510));
    setAutoFillBackground(true);
    buttonFace_ = palette().color(QPalette::Button);

    drawing_ = new ui::DrawingSurface(this);
    drawing_->setObjectName(QStringLiteral("Disegno"));
    drawing_->setBorder(false);
    drawing_->setGeometry(rect());
    drawing_->setTextColour(QColor(0, 0, 0));  // the window-text colour, never set by the diagram
    // A turned strip's letters keep below the frames and labels.
    drawing_->setMarkInsets(QMargins(0, ui::twipsToPixels(255), 0, 0));

    struct FrameDesign {
        const char* name;
        QColor colour;
        int left, width;
        void (frmSatelliti::*click)();
    };
    const FrameDesign frames[4] = {
        {"Frame1", ui::rgb(255, 0, 0), 120, 375, &frmSatelliti::Frame1_Click},
        {"Frame2", ui::rgb(0, 128, 0), 480, 735, &frmSatelliti::Frame2_Click},
        {"Frame3", ui::rgb(0, 0, 255), 1200, 975, &frmSatelliti::Frame3_Click},
        {"Frame4", ui::rgb(192, 0, 192), 2160, 735, &frmSatelliti::Frame4_Click},
    };
    for (int i = 0; i < 4; ++i) {
        const FrameDesign& design = frames[i];
        // Captioned with the satellite's name, Io to Callisto.
        const QString caption =
            QString::fromStdString(texts::satelliteName(i, runtime_surface::shownLanguage()));
        auto* frame = new SatelliteFrame(this, caption, design.colour,
                                         [this, click = design.click] { (this->*click)(); });
        frame->setObjectName(QString::fromLatin1(design.name));
        ui::placeTwips(frame, design.left, 0, design.width, 255);
        frames_[i] = frame;
    }

    auto makeLabel = [this](const QString& name, int left, int width) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(ui::windowFont(true));
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ui::rgb(255, 255, 0));
        label->setPalette(palette);
        ui::placeTwips(label, left, 0, width, 255);
        return label;
    };
    visibilita_ = makeLabel(QStringLiteral("Visibilità"), 3600, 2895);
    elevazione_ = makeLabel(QStringLiteral("Elevazione"), 7920, 1575);

    setButtonFaceColour();
}

ui::DrawingSurface& frmSatelliti::drawing() {
    return *drawing_;
}
const ui::DrawingSurface& frmSatelliti::drawing() const {
    return *drawing_;
}

void frmSatelliti::setSkyColour(const QColor& colour) {
    // The drawing is cleared on every call. The palettes are set only where
    // they differ: an animation sets the same band colour frame after frame.
    drawing_->setBackgroundColour(colour);
    // At night the face of the hour: the light one would outshine the texts.
    drawing_->setNightFace(colour == buttonFace_);
    ground_ = colour;
    showGround();
    // The frames keep the button face (their ground's role).
}

void frmSatelliti::showGround() {
    const QColor shown = ground_ == buttonFace_
                             ? ui::NightVision::markColour(*this, ui::NightMark::Face, ground_)
                             : ground_;
    setBackground(this, shown);
    setBackground(visibilita_, shown);
    setBackground(elevazione_, shown);
}

void frmSatelliti::changeEvent(QEvent* event) {
    // A palette given to the whole window (night vision, a light face on a
    // dark desktop) keeps the sky's colour behind the labels.
    if (event->type() == QEvent::PaletteChange && ground_.isValid()) showGround();
    QWidget::changeEvent(event);
}

void frmSatelliti::setButtonFaceColour() {
    setSkyColour(buttonFace_);
}

void frmSatelliti::setVisibilita(const QString& text) {
    visibilita_->setText(text);
}
void frmSatelliti::setElevazione(const QString& text) {
    elevazione_->setText(text);
}
QString frmSatelliti::visibilita() const {
    return visibilita_->text();
}
QString frmSatelliti::elevazione() const {
    return elevazione_->text();
}

QImage frmSatelliti::clientImage() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    // The children in their stacking order: the drawing, then the frames and
    // labels on top of it.
    drawing_->render(&painter, drawing_->pos());
    for (SatelliteFrame* frame : frames_) frame->render(&painter, frame->pos());
    visibilita_->render(&painter, visibilita_->pos());
    elevazione_->render(&painter, elevazione_->pos());
    return image;
}

void frmSatelliti::Frame1_Click() {
    showPhotographWindow(0, parentWidget());
}
void frmSatelliti::Frame2_Click() {
    showPhotographWindow(1, parentWidget());
}
void frmSatelliti::Frame3_Click() {
    showPhotographWindow(2, parentWidget());
}
void frmSatelliti::Frame4_Click() {
    showPhotographWindow(3, parentWidget());
}

}  // namespace tavrel::satellites
