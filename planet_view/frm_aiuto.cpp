#include "planet_view/frm_aiuto.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "runtime_surface/keys.h"
#include "runtime_surface/light_palette.h"
#include "runtime_surface/shown_text.h"
#include "runtime_surface/window_font.h"
#include "runtime_surface/window_style.h"
#include "texts/catalogue.h"

namespace tavrel::planet {

frmAiuto::frmAiuto(QWidget* parent) : QWidget(parent, Qt::Window) {
    ui::keepLightPalette(*this);
    setObjectName(QStringLiteral("frmAiuto"));
    setWindowTitle(runtime_surface::shown(TAVREL_TEXT("frmAiuto", "Guida di Tavrel")));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ui::windowFont());
    ui::centreWhenFirstShown(*this);
    ui::closeOnEscape(*this);

    Testo = new QTextBrowser(this);
    Testo->setObjectName(QStringLiteral("Testo"));
    Testo->setOpenLinks(false);
    Testo->setHtml(guide());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Testo);
    resize(560, 600);
}

frmAiuto* frmAiuto::open(QPointer<frmAiuto>& window, QWidget* parent) {
    if (window.isNull()) window = new frmAiuto(parent);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

namespace {

/// The guide's sections, one text each: the names, then a heading and its
/// paragraphs for every topic.
constexpr texts::Text kGuide[] = {
    TAVREL_TEXT("frmAiuto",
                "<p>Nelle finestre <b>Tavrel</b> è il pianeta Giove e <b>Orvenna</b> la sua Grande "
                "Macchia Rossa.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>Data, ora e riferimento</h3><p>Le caselle <b>Giorno</b>, <b>Mese</b>, "
        "<b>Anno</b>, <b>Ore</b> e <b>Minuti</b> danno l'istante da calcolare; <b>Invio</b> "
        "in una di esse calcola, come <b>Calcola</b> (o F5). L'anno va da -4712 a 9999. "
        "L'ora è nel riferimento scelto: <b>Tempo Universale</b>, <b>Tempo Medio</b> "
        "dell'Europa centrale (TU + 1) o <b>Ora Estiva</b> dell'Europa centrale (TU + 2). "
        "<b>Tempo reale</b> scrive l'istante di adesso nel riferimento scelto, dovunque si "
        "trovi il computer.</p><p><b>+1</b> e <b>-1</b> spostano l'istante di un minuto, "
        "<b>+10</b> e <b>-10</b> di dieci minuti, e ricalcolano; i minuti oltre 59 o sotto 0 "
        "passano all'ora, al giorno, al mese e all'anno.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>I risultati</h3><p><b>Longitudine della Orvenna (II)</b>: la longitudine della "
        "Macchia nel sistema II, come l'ha salvata l'osservatore. <b>Longitudine del "
        "M.C.(II)</b>: il meridiano centrale di Tavrel nel sistema II; quando i due numeri "
        "coincidono la Macchia è al meridiano centrale. <b>Diametro angolare</b> in secondi "
        "d'arco, <b>De</b> la declinazione della Terra vista da Tavrel. <b>Sorge</b>, "
        "<b>Culmina</b> e <b>Tramonta</b>: gli orari di Tavrel nel luogo dell'osservatore, "
        "nel riferimento scelto; &laquo;sempre&raquo; e &laquo;mai&raquo; quando quel giorno "
        "non tramonta o non sorge.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>Le spunte</h3><p><b>Orvenna</b> disegna la Macchia sul disco (e l'animazione si "
        "ferma quando passa al meridiano centrale). <b>Rivoluzione dei satelliti</b> apre la "
        "finestra dei satelliti con il colore del cielo e l'altezza di Tavrel. <b>Griglia "
        "delle latitudini</b> disegna la griglia a ogni calcolo; un clic sull'immagine la "
        "disegna una volta, un doppio clic ricalcola. <b>Io</b>, <b>Europa</b>, "
        "<b>Ganimede</b> e <b>Callisto</b> disegnano ciascun satellite e la sua ombra (e "
        "l'animazione si ferma quando l'ombra attraversa il centro del disco). <b>Colore del "
        "cielo</b> colora il fondo secondo il crepuscolo.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>L'animazione</h3><p><b>Animazione</b> fa ruotare Tavrel di 5&deg; di meridiano "
        "centrale (8,27 minuti) a ogni passo finché accade qualcosa da vedere: un'ombra al "
        "centro del disco, la Macchia al meridiano centrale, un'eclisse. <b>Esc</b>, o un "
        "secondo clic su <b>Animazione</b>, la ferma; le caselle tengono l'istante "
        "dell'ultimo passo. La barra <b>Velocità animazione</b> ne regola il ritmo.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>L'osservatore</h3><p>In <i>Impostazioni, Osservatore - Orvenna - Delta T</i> la "
        "longitudine è positiva a est di Greenwich, la latitudine a nord dell'equatore. Un "
        "luogo a ovest o a sud prende il segno meno <b>sia sui gradi sia sui primi</b>: New "
        "York, 74&deg; 0' O e 40&deg; 43' N, si scrive -74, 0, 40, 43; 74&deg; 30' O si "
        "scrive -74 e -30 (con -74 e 30 si indicherebbe 73&deg; 30' O). Sotto le caselle il "
        "luogo è scritto in parole, come lo leggono i calcoli.</p><p><b>Salva</b> scrive le "
        "impostazioni nel file Imp.txt e lascia aperta la finestra; vale dal calcolo "
        "successivo. <b>OK</b> chiude senza scrivere: se le caselle sono cambiate, chiede "
        "prima se salvarle.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>Dove si misura la Macchia</h3><p>La Macchia si sposta in longitudine di qualche "
        "grado al mese, e il valore salvato invecchia. La sua longitudine di oggi è misurata "
        "e pubblicata dagli osservatori amatoriali: la sezione Giove della British "
        "Astronomical Association, l'ALPO (Association of Lunar and Planetary Observers) e "
        "il progetto JUPOS, che la ricava dalle immagini degli amatori; anche le riviste di "
        "astronomia ne pubblicano i transiti al meridiano centrale. Nella stessa finestra "
        "dell'osservatore si possono scrivere la data della misura e la deriva in gradi al "
        "mese: <b>Aggiorna</b> porta la longitudine alla data della finestra principale.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>Quanto è preciso</h3><p>La finestra principale segue le formule classiche di "
        "bassa precisione: il meridiano centrale entro 0,2&deg; dal 1950 al 2050; il "
        "sorgere, la culminazione e il tramonto entro 2 minuti; i fenomeni dei satelliti "
        "(transiti, ombre, eclissi, occultazioni) entro qualche minuto per Io e fino a una "
        "ventina di minuti per Ganimede e Callisto. Gli <i>Eventi</i> della notte con la "
        "teoria precisa danno gli istanti entro mezzo minuto per Io e entro qualche minuto "
        "per Callisto. La posizione della Macchia è giusta quanto la longitudine salvata.</p>"),
    TAVREL_TEXT(
        "frmAiuto",
        "<h3>Tasti</h3><p>Invio: calcola &middot; F5: Calcola &middot; Ctrl+P: Stampa Tavrel "
        "&middot; Ctrl+Q: Chiudi &middot; F1: questa guida &middot; Esc: chiude le finestre "
        "di impostazione, gli eventi, le fotografie e questa guida, e ferma l'animazione.</p>"),
};

}  // namespace

QString frmAiuto::guide() {
    QString html;
    for (const texts::Text& section : kGuide) html += runtime_surface::shown(section);
    return html;
}

}  // namespace tavrel::planet
