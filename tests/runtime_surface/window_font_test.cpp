// The window font: the first of its families that the system has, named
// alone, which draws every caption as the whole list of families drew it.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "runtime_surface/window_font.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

TEST(FirstInstalledFamily, TheFirstPreferredThatTheDatabaseListsInItsOwnSpelling) {
    const QStringList preferred = {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                   QStringLiteral("Liberation Sans"),
                                   QStringLiteral("Nimbus Sans")};
    struct Case {
        const char* name;
        QStringList installed;
        QString expected;
    };
    const Case cases[] = {
        {"the order of preference, not of the database",
         {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans")},
         QStringLiteral("Liberation Sans")},
        {"in any case", {QStringLiteral("arial")}, QStringLiteral("Arial")},
        {"a family of several foundries",
         {QStringLiteral("Nimbus Sans [urw]")},
         QStringLiteral("Nimbus Sans")},
        {"a longer name is another family",
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("MS Sans Serif Bold")},
         QString()},
        {"none of them", {QStringLiteral("DejaVu Sans")}, QString()},
        {"an empty database", {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstInstalledFamily(preferred, c.installed), c.expected);
    }
}

/// The window font as it was made before its family was resolved: the whole
/// list of families, for the toolkit to choose from.
QFont wholeListFont(bool bold) {
    QFont font;
    font.setFamilies(windowFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

/// `text` drawn in `font`, black on white, as a caption is drawn.
QImage drawn(const QFont& font, const QString& text) {
    QImage image(560, 18, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

TEST(WindowFont, NamesAloneTheFamilyTheToolkitTakesFromTheWholeListAndDrawsAsItDid) {
    test::application();
    // Captions and texts of the windows: accented letters, the degree sign,
    // primes, brackets and digits.
    const QString text = QStringLiteral(
        "Longitudine del M.C.(II) Velocità Più Diametro angolare (\u2033) / De (\u00b0) "
        "Tramonta (hh:mm) 174,9 à è é ì ò ù");
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const QFont font = windowFont(bold);
        const QFontInfo taken(wholeListFont(bold));
        EXPECT_EQ(font.families(), QStringList{taken.family()});
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), taken.family());
        EXPECT_EQ(shown.pixelSize(), 11);
        EXPECT_EQ(shown.bold(), bold);
        EXPECT_EQ(drawn(font, text), drawn(wholeListFont(bold), text));
    }
}

}  // namespace
}  // namespace tavrel::ui
