// Pixel files: the pictures of the start hold exactly what the toolkit
// decodes from their files; any image without a colour table comes back as
// it went in; what a pixel file cannot keep is refused; a damaged file reads
// as no image.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstddef>
#include <cstring>
#include <functional>

#include "assets/pixel_file.h"
#include "tests/support/test_application.h"

namespace tavrel::assets {
namespace {

/// An image of `format` whose every pixel differs, with a half-transparent
/// one where the format has alpha, and a resolution of its own.
QImage patterned(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, QColor(40 * x + 7, 60 * y + 11, 13 * (x + y) + 90));
        }
    }
    if (image.hasAlphaChannel()) image.setPixelColor(1, 0, QColor(200, 100, 50, 128));
    image.setDotsPerMeterX(5905);
    image.setDotsPerMeterY(2835);
    return image;
}

/// Writes `bytes` to `name` in `dir`; the file's path.
QString written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

TEST(DecodedPictures, HoldExactlyWhatTheToolkitDecodesFromTheirFiles) {
    test::application();
    struct Case {
        const char* pixels;    // the program's pixel file
        const char* original;  // its picture, as the build read it
    };
    const Case cases[] = {
        {":/tavrel/planet.pixels", ":/originals/planet.jpg"},
        {":/tavrel/icon_32.pixels", ":/originals/icon_32.png"},
        {":/tavrel/icon_48.pixels", ":/originals/icon_48.png"},
        {":/tavrel/icon_256.pixels", ":/originals/icon_256.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        const QImage decoded(QString::fromLatin1(c.original));
        ASSERT_FALSE(decoded.isNull());
        const QImage read = readPicture(QString::fromLatin1(c.pixels));
        EXPECT_EQ(read.format(), decoded.format());
        EXPECT_EQ(read, decoded);  // size, format and every pixel
        EXPECT_EQ(read.dotsPerMeterX(), decoded.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), decoded.dotsPerMeterY());
    }
}

TEST(PixelFile, GivesBackAnImageAsItWasWritten) {
    test::application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Odd widths, where the lines of three-byte and one-byte pixels are
    // padded to whole words.
    struct Case {
        const char* name;
        QImage image;
    };
    const Case cases[] = {
        {"ARGB32, as a PNG with alpha decodes", patterned(3, 2, QImage::Format_ARGB32)},
        {"RGB32, as a JPEG decodes", patterned(5, 4, QImage::Format_RGB32)},
        {"premultiplied", patterned(2, 3, QImage::Format_ARGB32_Premultiplied)},
        {"RGB888", patterned(5, 3, QImage::Format_RGB888)},
        {"Grayscale8", patterned(7, 2, QImage::Format_Grayscale8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = pixelFile(c.image);
        ASSERT_FALSE(bytes.isEmpty());
        const QImage read = readPicture(written(dir, "picture.pixels", bytes));
        EXPECT_EQ(read.format(), c.image.format());
        EXPECT_EQ(read, c.image);
        EXPECT_EQ(read.dotsPerMeterX(), 5905);
        EXPECT_EQ(read.dotsPerMeterY(), 2835);
    }
}

TEST(PixelFile, RefusesAnImageWithWhatItCannotKeep) {
    test::application();
    struct Case {
        const char* name;
        std::function<QImage()> image;
    };
    const Case cases[] = {
        {"a null image", [] { return QImage(); }},
        {"a colour table",
         [] {
             return patterned(3, 2, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
         }},
        {"a colour space",
         [] {
             QImage image = patterned(3, 2, QImage::Format_RGB32);
             image.setColorSpace(QColorSpace::SRgb);
             return image;
         }},
        {"a text",
         [] {
             QImage image = patterned(3, 2, QImage::Format_RGB32);
             image.setText(QStringLiteral("Title"), QStringLiteral("Giove"));
             return image;
         }},
        {"an offset",
         [] {
             QImage image = patterned(3, 2, QImage::Format_RGB32);
             image.setOffset(QPoint(4, 1));
             return image;
         }},
        {"a device pixel ratio",
         [] {
             QImage image = patterned(4, 2, QImage::Format_RGB32);
             image.setDevicePixelRatio(2.0);
             return image;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(pixelFile(c.image()).isEmpty());
    }
}

TEST(ReadPicture, ADamagedPixelFileIsNoImageAndAnyOtherFileIsDecoded) {
    test::application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = patterned(3, 2, QImage::Format_ARGB32);
    const QByteArray good = pixelFile(image);
    ASSERT_EQ(readPicture(written(dir, "good.pixels", good)), image);

    // The header as written: an 8-byte mark, then 32-bit words: the byte
    // order, width, height, bytes per line, format, dots per metre.
    const auto withWord = [](QByteArray bytes, int index, quint32 value) {
        std::memcpy(bytes.data() + 8 + std::ptrdiff_t{4} * index, &value, sizeof value);
        return bytes;
    };
    quint32 byteOrder = 0;
    std::memcpy(&byteOrder, good.constData() + 8, sizeof byteOrder);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut short by a byte", good.chopped(1)},
        {"cut within the header", good.left(20)},
        {"a byte too many", good + QByteArray(1, '\0')},
        {"written with the other byte order", withWord(good, 0, qbswap(byteOrder))},
        {"no width", withWord(good, 1, 0)},
        {"a negative width", withWord(good, 1, 0xFFFFFFFFU)},
        {"a height beyond its pixels", withWord(good, 2, 3)},
        // As many bytes as the pixels have, in lines too short for them.
        {"lines shorter than their pixels", withWord(withWord(good, 2, 3), 3, 8)},
        {"no format", withWord(good, 4, QImage::Format_Invalid)},
        {"a format beyond the toolkit's", withWord(good, 4, QImage::NImageFormats)},
        {"a format with a colour table", withWord(good, 4, QImage::Format_Indexed8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(readPicture(written(dir, "damaged.pixels", c.bytes)).isNull());
    }
    EXPECT_TRUE(readPicture(dir.filePath(QStringLiteral("missing.pixels"))).isNull());

    // Not a pixel file: the toolkit decodes it.
    const QString png = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(image.save(png));
    EXPECT_EQ(readPicture(png), QImage(png));
    EXPECT_FALSE(readPicture(png).isNull());
}

}  // namespace
}  // namespace tavrel::assets
