#pragma once
// The English of the night's events and the rare sights, for the window
// tests run in English (scoped_language.h): the search of a shown text for
// the Italian it should have lost, by the catalogue file of these windows
// (translations/en/events.ts, embedded in the test program as the resource
// ":/tavrel_test_i18n/events.ts"), and the texts of a written calendar.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "tests/support/catalogue_files.h"

namespace tavrel::test {

/// One message of the catalogue: its Italian source and its English.
using CatalogueMessage = CatalogueEntry;

/// The messages of the events' catalogue, read from its .ts.
inline std::vector<CatalogueMessage> eventsCatalogueMessages() {
    return entriesOf(QStringLiteral(":/tavrel_test_i18n/events.ts"));
}

/// The Italian the English catalogue leaves in `text`: every source text
/// that `text` is, where its English differs ("Notte", "Cielo"), and every
/// stretch of six or more characters of a source text between its
/// placeholders that its own English does not share ("Ombra di", ": inizio
/// transito", "Pagina"), as whole words. Empty when `text` speaks English.
inline QStringList italianIn(const QString& text, const std::vector<CatalogueMessage>& messages) {
    constexpr qsizetype kShortest = 6;  // shorter pieces ("di", " al ") are not telling
    static const QRegularExpression placeholder(QStringLiteral("%[1-9vm]"));
    QStringList found;
    for (const CatalogueMessage& m : messages) {
        if (m.translation == m.source) continue;
        if (text == m.source) {
            found << m.source;
            continue;
        }
        for (const QString& piece : m.source.split(placeholder)) {
            const QString words = piece.trimmed();
            if (words.size() < kShortest || m.translation.contains(words)) continue;
            // Whole words: "occulta" is not in "occultation".
            const QRegularExpression whole(QStringLiteral("(^|\\W)") +
                                           QRegularExpression::escape(words) +
                                           QStringLiteral("($|\\W)"));
            if (whole.match(text).hasMatch()) found << words;
        }
    }
    found.removeDuplicates();
    return found;
}

/// Expects that no text of `texts` holds Italian, nor Jupiter's and the
/// spot's names in the program (English says "Jupiter", "Great Red Spot").
inline void expectEnglish(const QStringList& texts, const std::vector<CatalogueMessage>& messages) {
    ASSERT_FALSE(messages.empty()) << "the events' catalogue is not in the test's resources";
    static const QRegularExpression names(QStringLiteral("\\b(Tavrel|Orvenna)\\b"));
    for (const QString& text : texts) {
        EXPECT_TRUE(italianIn(text, messages).isEmpty())
            << '"' << text.toStdString() << "\" holds Italian: "
            << italianIn(text, messages).join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(names.match(text).hasMatch()) << '"' << text.toStdString() << '"';
    }
}

/// The values of a calendar's SUMMARY, DESCRIPTION and LOCATION lines,
/// unfolded and unescaped.
inline QStringList calendarTexts(const QByteArray& ics) {
    QByteArray unfolded = ics;
    unfolded.replace("\r\n ", "");
    QStringList texts;
    for (const QByteArray& line : unfolded.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        for (const char* name : {"SUMMARY:", "DESCRIPTION:", "LOCATION:"}) {
            if (!text.startsWith(QLatin1String(name))) continue;
            QString value = text.mid(static_cast<qsizetype>(qstrlen(name)));
            value.replace(QStringLiteral("\\,"), QStringLiteral(","))
                .replace(QStringLiteral("\\;"), QStringLiteral(";"))
                .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            texts << value;
        }
    }
    return texts;
}

/// Every visible caption of `window`, a window laid out by its layouts,
/// shows whole: each button (push, check) at least as wide as its style
/// asks for its caption, each label's text (rich text as laid out) within
/// the label. `named` must be there, so a renamed control is not skipped.
inline void expectShownWhole(const QWidget& window, std::initializer_list<const char*> named) {
    for (const char* name : named) {
        EXPECT_NE(window.findChild<const QWidget*>(QString::fromUtf8(name)), nullptr)
            << "no control named " << name;
    }
    for (const QWidget* child : window.findChildren<const QWidget*>()) {
        if (!child->isVisible()) continue;
        SCOPED_TRACE(child->objectName().toStdString());
        if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        } else if (const auto* label = qobject_cast<const QLabel*>(child);
                   label && !label->text().isEmpty() && !label->wordWrap()) {
            int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            if (label->textFormat() == Qt::RichText) {
                QTextDocument laid;
                laid.setDefaultFont(label->font());
                laid.setDocumentMargin(0);
                laid.setHtml(label->text());
                needed = static_cast<int>(laid.idealWidth());
            }
            EXPECT_LE(needed, label->contentsRect().width()) << label->text().toStdString();
        }
    }
}

}  // namespace tavrel::test
