#include "assets/lazy_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <algorithm>
#include <memory>
#include <utility>

#include "assets/pixel_file.h"

namespace tavrel::assets {

namespace {

/// The files and what has been decoded of them, shared by every copy of the
/// icon and by the engines the toolkit clones from it.
struct DecodedFiles {
    QList<IconFile> files;
    QList<bool> decoded;
    QIcon icon;  // a toolkit icon of the files decoded so far
};

int area(const QSize& size) {
    return size.width() * size.height();
}

class LazyIconEngine final : public QIconEngine {
  public:
    explicit LazyIconEngine(std::shared_ptr<DecodedFiles> files) : files_(std::move(files)) {}

    // As the toolkit's file icon paints: the pixmap for the rectangle's
    // device pixels, drawn into the rectangle.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    // The picked file's size, brought within `size` keeping its shape, as
    // the toolkit gives it; no file need be read for it.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int index = pick(size);
        if (index < 0) return {};
        QSize actual = files_->files[index].size;
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int index = pick(size);
        if (index < 0) return {};
        decode(index);
        return files_->icon.pixmap(size, 1.0, mode, state);
    }

    // Every file is a one-to-one image: the scale picks nothing else.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (const IconFile& file : files_->files) sizes.append(file.size);
        return sizes;
    }

    bool isNull() override { return files_->files.isEmpty(); }
    QString key() const override { return QStringLiteral("tavrel.LazyIconEngine"); }
    QIconEngine* clone() const override { return new LazyIconEngine(files_); }

  private:
    /// The file the toolkit's icon would draw `size` from: the smallest at
    /// least as large in area, else the largest; -1 when there is none.
    int pick(const QSize& size) const {
        const int wanted = area(size);
        int best = -1;
        for (int i = 0; i < files_->files.size(); ++i) {
            if (best < 0) {
                best = i;
                continue;
            }
            const int candidate = area(files_->files[i].size);
            const int current = area(files_->files[best].size);
            const bool bothLargeEnough = std::min(candidate, current) >= wanted;
            if (bothLargeEnough ? candidate < current : candidate > current) best = i;
        }
        return best;
    }

    void decode(int index) {
        if (files_->decoded[index]) return;
        files_->decoded[index] = true;
        files_->icon.addPixmap(QPixmap::fromImage(readPicture(files_->files[index].path)));
    }

    std::shared_ptr<DecodedFiles> files_;
};

}  // namespace

QIcon lazyIcon(const QList<IconFile>& files) {
    auto decoded = std::make_shared<DecodedFiles>();
    decoded->files = files;
    decoded->decoded = QList<bool>(files.size(), false);
    return QIcon(new LazyIconEngine(std::move(decoded)));
}

}  // namespace tavrel::assets
