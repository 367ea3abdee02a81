/*
 * Packs an image into a fixed header followed by its raw lines, and reads such a file back by
 * copying instead of decoding. pixelFile refuses images carrying data the header has no place for;
 * readPicture checks the header against the file's size and a newly made QImage before it copies
 * pixels. Both sides use the same Header struct, so its layout is the file format.
 */
#include "assets/pixel_file.h"

#include <QColorSpace>
#include <QFile>
#include <QPoint>
#include <QtGlobal>
#include <cstring>
#include <limits>

namespace tavrel::assets {

namespace {

constexpr char kMark[8] = {'T', 'A', 'V', 'P', 'I', 'X', '1', '\n'};
// A machine of the opposite byte order reads this as 0x04030201, and readPicture then refuses the
// file.
constexpr quint32 kByteOrder = 0x01020304U;

/// The header of a pixel file, written and read as it lies in memory.
struct Header {
    char mark[8];
    quint32 byteOrder;  // kByteOrder as the writing machine stores it
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;  // QImage::Format
    qint32 dotsPerMeterX;
    qint32 dotsPerMeterY;
};
// 8 bytes of mark and seven fields of 4 bytes.
static_assert(sizeof(Header) == 36, "the header's fields follow each other without a gap");

/// Formats whose pixels are indices into a colour table, which a pixel file
/// does not keep.
bool hasColourTable(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

}  // namespace

QByteArray pixelFile(const QImage& image) {
    // An indexed image may have an empty colour table, so its format is tested besides colorCount.
    // Texts, offset and pixel ratio have no header field and would be lost silently.
    if (image.isNull() || image.colorCount() > 0 || hasColourTable(image.format()) ||
        image.colorSpace().isValid() || !image.textKeys().isEmpty() || !image.offset().isNull() ||
        image.devicePixelRatio() != 1.0 ||
        image.bytesPerLine() > std::numeric_limits<qint32>::max()) {
        return {};
    }
    Header header{};
    std::memcpy(header.mark, kMark, sizeof kMark);
    header.byteOrder = kByteOrder;
    header.width = image.width();
    header.height = image.height();
    header.bytesPerLine = static_cast<qint32>(image.bytesPerLine());
    header.format = static_cast<qint32>(image.format());
    header.dotsPerMeterX = image.dotsPerMeterX();
    header.dotsPerMeterY = image.dotsPerMeterY();
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage readPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    Header header{};
    // Peeking leaves the position at the start, hence the skip before the pixels are read. A file
    // shorter than the header goes to the toolkit too.
    const qint64 peeked = file.peek(reinterpret_cast<char*>(&header), sizeof header);
    if (peeked != static_cast<qint64>(sizeof header) ||
        std::memcmp(header.mark, kMark, sizeof kMark) != 0) {
        file.close();
        return QImage(path);  // an image file of the toolkit's formats
    }
    // The format is checked as a plain number, before it is cast to the enum.
    if (header.byteOrder != kByteOrder || header.width <= 0 || header.height <= 0 ||
        header.bytesPerLine <= 0 || header.format <= QImage::Format_Invalid ||
        header.format >= QImage::NImageFormats) {
        return {};
    }
    const auto format = static_cast<QImage::Format>(header.format);
    // Widened first, since the product of two qint32 values can overflow. The size must match
    // exactly: 10 lines of 40 bytes need a file of 436 bytes, and surplus bytes are refused like
    // missing ones.
    const qint64 pixelBytes = static_cast<qint64>(header.bytesPerLine) * header.height;
    if (hasColourTable(format) || file.size() != static_cast<qint64>(sizeof header) + pixelBytes) {
        return {};
    }
    QImage image(header.width, header.height, format);
    // QImage picks its own line length; the single read below fills the lines correctly only when
    // it equals the file's.
    if (image.isNull() || image.bytesPerLine() != header.bytesPerLine) return {};
    if (!file.skip(sizeof header) ||
        file.read(reinterpret_cast<char*>(image.bits()), pixelBytes) != pixelBytes) {
        return {};
    }
    image.setDotsPerMeterX(header.dotsPerMeterX);
    image.setDotsPerMeterY(header.dotsPerMeterY);
    return image;
}

}  // namespace tavrel::assets
