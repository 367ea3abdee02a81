#pragma once
// The unit of the windows' budgets: a fixed piece of the toolkit's work of
// the kinds a recomputation of the windows does, timed by every program that
// times a window, in the same run. A window of the program's own font,
// offscreen, holds five line edits and a picture; each iteration draws the
// picture anew (a 221 x 205 image: a dark sky, 120 lines, 12 antialiased
// discs and a line of text), writes new texts in the five boxes and lets the
// event loop repaint the window, as a `Meridiano` does with the planet view
// and its boxes. Only the font is the program's: the drawing and the
// widgets are the toolkit's alone, so that making the windows faster never
// moves the unit.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <array>

#include "bench/window_fixture.h"
#include "runtime_surface/window_font.h"

namespace tavrel::bench {

class ToolkitWork {
  public:
    ToolkitWork() : picture_(kPictureWidth, kPictureHeight, QImage::Format_RGB32) {
        window_.setFont(ui::windowFont());
        window_.setFixedSize(360, 240);
        view_ = new PictureView(&window_, picture_);
        view_->setGeometry(130, 10, kPictureWidth, kPictureHeight);
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            boxes_[i] = new QLineEdit(&window_);
            boxes_[i]->setGeometry(10, 10 + 30 * static_cast<int>(i), 110, 25);
        }
        window_.show();
        QCoreApplication::processEvents();
    }

    /// One unit of work; `odd` chooses between two pictures and two sets of
    /// texts, so that every step changes what is shown.
    void step(bool odd) {
        draw(odd ? 7 : 0);
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            boxes_[i]->setText(odd ? QStringLiteral("21,5") : QStringLiteral("123,25"));
        }
        view_->update();
        QCoreApplication::processEvents();
    }

  private:
    static constexpr int kPictureWidth = 221;
    static constexpr int kPictureHeight = 205;

    class PictureView final : public QWidget {
      public:
        PictureView(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture) {}

      protected:
        void paintEvent(QPaintEvent* event) override {
            QPainter painter(this);
            painter.drawImage(event->rect(), picture_, event->rect());
        }

      private:
        const QImage& picture_;
    };

    void draw(int shift) {
        QPainter painter(&picture_);
        painter.fillRect(picture_.rect(), QColor(0, 0, 64));
        painter.setPen(QColor(224, 224, 224));
        for (int i = 0; i < 120; ++i) {
            painter.drawLine(0, i + shift, kPictureWidth - 1 - i, kPictureHeight - 1 - i);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 128, 0));
        for (int i = 0; i < 12; ++i)
            painter.drawEllipse(QPointF(15.5 * i + shift, 100.5), 4.0, 4.0);
        painter.drawText(10, 190, QStringLiteral("MC 123,25"));
    }

    QImage picture_;
    QWidget window_;
    PictureView* view_ = nullptr;
    std::array<QLineEdit*, 5> boxes_{};
};

inline void BM_Reference_Toolkit(benchmark::State& state) {
    application();
    ToolkitWork work;
    bool odd = false;
    for (auto _ : state) {
        work.step(odd);
        odd = !odd;
    }
}

}  // namespace tavrel::bench
