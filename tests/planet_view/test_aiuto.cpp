// The help window: what it tells the user, and Esc closing it.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTextBrowser>

#include "planet_view/frm_aiuto.h"
#include "tests/support/escape_key.h"

namespace tavrel::planet {
namespace {

// One open window serves the whole test: its identity is checked first, then its text, one phrase
// per topic, and Esc comes last because it ends the window's use.
TEST(Aiuto, TellsWhatTheUserMustKnowAndClosesOnEsc) {
    // Qt needs the application object before any widget is built.
    test::application();
    // A QPointer turns null by itself if the window is deleted, so it never dangles.
    QPointer<frmAiuto> window;
    frmAiuto::open(window, nullptr);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->objectName(), "frmAiuto");
    EXPECT_EQ(window->windowTitle(), "Guida di Tavrel");
    const auto* text = window->findChild<QTextBrowser*>(QStringLiteral("Testo"));
    ASSERT_NE(text, nullptr);
    // Plain text drops the markup, so a phrase matches even where formatting changes inside it.
    const QString shown = text->toPlainText();
    struct Topic {
        const char* name;
        const char* words;
    };
    const Topic topics[] = {
        {"what the two names stand for", "Tavrel è il pianeta Giove e Orvenna la sua Grande"},
        {"the date boxes and Enter", "Invio in una di esse calcola"},
        {"the references", "Ora Estiva dell'Europa centrale (TU + 2)"},
        {"the minute buttons", "+10 e -10 di dieci minuti"},
        {"the ticks", "Griglia delle latitudini"},
        {"stopping the animation", "Esc, o un secondo clic su Animazione, la ferma"},
        {"a western site", "il segno meno sia sui gradi sia sui primi"},
        {"OK against Salva", "OK chiude senza scrivere"},
        {"where the spot is measured", "il progetto JUPOS"},
        {"the accuracy", "il meridiano centrale entro 0,2° dal 1950 al 2050"},
        {"the keys", "F1: questa guida"},
    };
    for (const Topic& t : topics) {
        // The match is exact and case-sensitive, so rewording the guide means updating the table;
        // EXPECT lets one run name every missing topic.
        EXPECT_TRUE(shown.contains(QString::fromUtf8(t.words))) << t.name;
    }

    EXPECT_TRUE(test::escapeCloses(*window));
}

}  // namespace
}  // namespace tavrel::planet
