<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>frmEventi</name>
    <message>
        <source>%1: inizio transito</source>
        <translation>%1 transit begins</translation>
    </message>
    <message>
        <source>%1: fine transito</source>
        <translation>%1 transit ends</translation>
    </message>
    <message>
        <source>Ombra di %1: inizio transito</source>
        <translation>%1 shadow transit begins</translation>
    </message>
    <message>
        <source>Ombra di %1: fine transito</source>
        <translation>%1 shadow transit ends</translation>
    </message>
    <message>
        <source>%1: inizio eclisse</source>
        <translation>%1 eclipse disappearance</translation>
    </message>
    <message>
        <source>%1: fine eclisse</source>
        <translation>%1 eclipse reappearance</translation>
    </message>
    <message>
        <source>%1: inizio occultazione</source>
        <translation>%1 occultation disappearance</translation>
    </message>
    <message>
        <source>%1: fine occultazione</source>
        <translation>%1 occultation reappearance</translation>
    </message>
    <message>
        <source>Orvenna al meridiano centrale</source>
        <translation>Great Red Spot on the central meridian</translation>
    </message>
    <message>
        <source>Orari della teoria precisa (E5 di Lieske): errore mediano %1; 95 % entro %2</source>
        <translation>Times from the precise theory (Lieske&apos;s E5): median error %1; 95 % within %2</translation>
    </message>
    <message>
        <source>Orari della teoria delle viste (Meeus, bassa precisione): errore mediano %1; 95 % entro %2</source>
        <translation>Times from the theory of the views (Meeus, low precision): median error %1; 95 % within %2</translation>
    </message>
    <message>
        <source>da %1 la prima notte a %2 l&apos;ultima</source>
        <translation>from %1 on the first night to %2 on the last</translation>
    </message>
    <message>
        <source>Longitudine della Orvenna dalla deriva: %1 (misurata %2 il %3, deriva %4 al mese)</source>
        <translation>Great Red Spot longitude from its drift: %1 (measured %2 on %3, drift %4 a month)</translation>
    </message>
    <message>
        <source>Meridiano centrale nel sistema I %1 e nel sistema III %2 alle ore %3 del %4</source>
        <translation>Central meridian in System I %1 and in System III %2 at %3 on %4</translation>
    </message>
    <message>
        <source>Eventi della notte</source>
        <translation>The night&apos;s events</translation>
    </message>
    <message>
        <source>Giorno precedente</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Gli eventi della notte prima</source>
        <translation>The events of the night before</translation>
    </message>
    <message>
        <source>Giorno successivo</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Gli eventi della notte dopo</source>
        <translation>The events of the night after</translation>
    </message>
    <message>
        <source>Stanotte</source>
        <translation>Tonight</translation>
    </message>
    <message>
        <source>Gli eventi della notte che contiene adesso, da un mezzogiorno al successivo</source>
        <translation>The events of the night that holds the present moment, from one noon to the next</translation>
    </message>
    <message>
        <source>Notte del</source>
        <translation>Night of</translation>
    </message>
    <message>
        <source>Notti dal</source>
        <translation>Nights from</translation>
    </message>
    <message>
        <source>Notti</source>
        <translation>Nights</translation>
    </message>
    <message>
        <source>Quante notti elencare, una dopo l&apos;altra (da 1 a 31)</source>
        <translation>How many nights to list, one after another (1 to 31)</translation>
    </message>
    <message>
        <source>Orari della teoria precisa</source>
        <translation>Times from the precise theory</translation>
    </message>
    <message>
        <source>Orari dalla teoria precisa dei satelliti; senza la spunta, quelli della teoria con cui sono disegnate le viste</source>
        <translation>Times from the precise theory of the satellites; unticked, those of the theory the views are drawn with</translation>
    </message>
    <message>
        <source>Solo osservabili</source>
        <translation>Observable only</translation>
    </message>
    <message>
        <source>Nasconde gli eventi che non si possono osservare</source>
        <translation>Hides the events that cannot be observed</translation>
    </message>
    <message>
        <source>Sorgere, culmine e crepuscoli</source>
        <translation>Rise, culmination and twilight</translation>
    </message>
    <message>
        <source>Aggiunge alla tabella, alla stampa e al calendario il sorgere, il culmine e il tramonto di Tavrel e il Sole a -6°, -12° e -18°</source>
        <translation>Adds Jupiter&apos;s rise, culmination and set and the Sun at -6°, -12° and -18° to the table, the printout and the calendar</translation>
    </message>
    <message>
        <source>Doppio clic o Invio su un evento: la finestra principale lo mostra</source>
        <translation>Double click or Enter on an event: the main window shows it</translation>
    </message>
    <message>
        <source>Notte %v di %m</source>
        <translation>Night %v of %m</translation>
    </message>
    <message>
        <source>Notte 31 di 31</source>
        <translation>Night 31 of 31</translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Interrompe il calcolo: le notti già calcolate restano</source>
        <translation>Stops the computation: the nights already computed stay</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stampa la tabella degli eventi: una notte su una pagina, più notti su pagine numerate</source>
        <translation>Prints the table of events: one night on one page, several nights on numbered pages</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Salva gli eventi osservabili in un calendario (.ics)</source>
        <translation>Saves the observable events in a calendar (.ics)</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esporta gli eventi osservabili</source>
        <translation>Export the observable events</translation>
    </message>
    <message>
        <source>Calendari iCalendar (*.ics)</source>
        <translation>iCalendar calendars (*.ics)</translation>
    </message>
    <message>
        <source>Combinazione</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Nessun evento in queste 24 ore.</source>
        <translation>No events in these 24 hours.</translation>
    </message>
    <message>
        <source>Nessun evento in queste %1 notti.</source>
        <translation>No events in these %1 nights.</translation>
    </message>
    <message>
        <source>%1 combinazione</source>
        <translation>%1 combination</translation>
    </message>
    <message>
        <source>%1 combinazioni</source>
        <translation>%1 combinations</translation>
    </message>
    <message>
        <source> in %1 notti</source>
        <translation> in %1 nights</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Altezza di Tavrel</source>
        <translation>Jupiter&apos;s altitude</translation>
    </message>
    <message>
        <source>Cielo</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Grassetto verde: evento osservabile (Tavrel sopra l&apos;orizzonte e il Sole più di %1° sotto l&apos;orizzonte).</source>
        <translation>Bold green: observable event (Jupiter above the horizon and the Sun more than %1° below the horizon).</translation>
    </message>
    <message>
        <source>Sfondo giallo, nota &quot;%1&quot;: due ombre sul disco, o un&apos;ombra sul disco con la Orvenna entro %2° dal meridiano centrale.</source>
        <translation>Yellow ground, note &quot;%1&quot;: two shadows on the disc, or a shadow on the disc with the Great Red Spot within %2° of the central meridian.</translation>
    </message>
    <message>
        <source>Ora Estiva</source>
        <translation>CEST</translation>
    </message>
    <message>
        <source>Tempo Medio</source>
        <translation>CET</translation>
    </message>
    <message>
        <source>Tempo Universale</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>nessun calcolo per le notti prima dell&apos;anno %1 o dopo il %2</source>
        <translation>no computation for the nights before the year %1 or after %2</translation>
    </message>
    <message>
        <source>la teoria precisa copre gli anni dal %1 al %2: per questa notte togliere la spunta a &quot;%3&quot;</source>
        <translation>the precise theory covers the years %1 to %2: for this night untick &quot;%3&quot;</translation>
    </message>
    <message>
        <source>nessun calcolo: un valore della data o delle impostazioni non è un numero finito</source>
        <translation>no computation: a value of the date or of the settings is not a finite number</translation>
    </message>
    <message>
        <source>calcolo interrotto</source>
        <translation>computation stopped</translation>
    </message>
    <message>
        <source>Notte del %1</source>
        <translation>Night of %1</translation>
    </message>
    <message>
        <source>Notte del %1: %2</source>
        <translation>Night of %1: %2</translation>
    </message>
    <message>
        <source>nessun evento osservabile</source>
        <translation>no observable events</translation>
    </message>
    <message>
        <source>nessun evento</source>
        <translation>no events</translation>
    </message>
    <message>
        <source>%1 al %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Eventi della notte del %1</source>
        <translation>Events of the night of %1</translation>
    </message>
    <message>
        <source>Eventi delle notti dal %1 al %2</source>
        <translation>Events of the nights from %1 to %2</translation>
    </message>
    <message>
        <source>Dalle ore 12:00 del %1 alle ore 12:00 del %2, ore in %3</source>
        <translation>From 12:00 on %1 to 12:00 on %2, times in %3</translation>
    </message>
    <message>
        <source>Dalle ore %1 del %2 alle ore %3 del %4, ore in %5</source>
        <translation>From %1 on %2 to %3 on %4, times in %5</translation>
    </message>
    <message>
        <source>Dalle ore %1 del %2 alle ore %1 del %3 (mezzogiorno medio del luogo), ore in %4</source>
        <translation>From %1 on %2 to %1 on %3 (the site&apos;s mean noon), times in %4</translation>
    </message>
    <message>
        <source>Osservatore: impostazioni non lette</source>
        <translation>Observer: settings not read</translation>
    </message>
    <message>
        <source>Osservatore: %1; Delta T %2 s</source>
        <translation>Observer: %1; Delta T %2 s</translation>
    </message>
    <message>
        <source>Osservatore: %1; longitudine della Orvenna %2°; Delta T %3 s</source>
        <translation>Observer: %1; Great Red Spot longitude %2°; Delta T %3 s</translation>
    </message>
    <message>
        <source>Calcolo in corso: %1 notte su %2.</source>
        <translation>Computing: %1 of %2 nights.</translation>
    </message>
    <message>
        <source>Calcolo in corso: %1 notti su %2.</source>
        <translation>Computing: %1 of %2 nights.</translation>
    </message>
    <message>
        <source>%1 notte non calcolata: vedi la tabella.</source>
        <translation>%1 night not computed: see the table.</translation>
    </message>
    <message>
        <source>%1 notti non calcolate: vedi la tabella.</source>
        <translation>%1 nights not computed: see the table.</translation>
    </message>
    <message>
        <source>Pagina %1 di %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Nessun evento osservabile da esportare in queste notti.</source>
        <translation>No observable events to export in these nights.</translation>
    </message>
    <message>
        <source>Nessun evento osservabile da esportare in questa notte.</source>
        <translation>No observable events to export in this night.</translation>
    </message>
    <message>
        <source>Gli eventi osservabili di queste notti cadono in anni che un calendario non può contenere: nulla da esportare.</source>
        <translation>The observable events of these nights fall in years a calendar cannot hold: nothing to export.</translation>
    </message>
    <message>
        <source>Gli eventi osservabili di questa notte cadono in anni che un calendario non può contenere: nulla da esportare.</source>
        <translation>The observable events of this night fall in years a calendar cannot hold: nothing to export.</translation>
    </message>
    <message>
        <source>Un calendario può contenere solo gli anni dal %1 al %2 e gli eventi osservabili di queste notti ne escono: nulla è stato esportato.</source>
        <translation>A calendar holds only the years %1 to %2 and observable events of these nights fall outside them: nothing was exported.</translation>
    </message>
    <message>
        <source>Un calendario può contenere solo gli anni dal %1 al %2 e gli eventi osservabili di questa notte ne escono: nulla è stato esportato.</source>
        <translation>A calendar holds only the years %1 to %2 and observable events of this night fall outside them: nothing was exported.</translation>
    </message>
    <message>
        <source>Eventi %1.ics</source>
        <translation>Events %1.ics</translation>
    </message>
    <message>
        <source>Impossibile esportare gli eventi nel file %1: %2.</source>
        <translation>Cannot export the events to the file %1: %2.</translation>
    </message>
    <message>
        <source>%1 evento osservabile esportato in %2.</source>
        <translation>%1 observable event exported to %2.</translation>
    </message>
    <message>
        <source>%1 eventi osservabili esportati in %2.</source>
        <translation>%1 observable events exported to %2.</translation>
    </message>
    <message>
        <source>Tavrel sorge</source>
        <translation>Jupiter rises</translation>
    </message>
    <message>
        <source>Tavrel culmina</source>
        <translation>Jupiter culminates</translation>
    </message>
    <message>
        <source>Tavrel tramonta</source>
        <translation>Jupiter sets</translation>
    </message>
    <message>
        <source>Sole a -6°: fine crepuscolo civile</source>
        <translation>Sun at -6°: civil twilight ends</translation>
    </message>
    <message>
        <source>Sole a -12°: fine crepuscolo nautico</source>
        <translation>Sun at -12°: nautical twilight ends</translation>
    </message>
    <message>
        <source>Sole a -18°: fine crepuscolo astronomico</source>
        <translation>Sun at -18°: astronomical twilight ends</translation>
    </message>
    <message>
        <source>Sole a -18°: inizio crepuscolo astronomico</source>
        <translation>Sun at -18°: astronomical twilight begins</translation>
    </message>
    <message>
        <source>Sole a -12°: inizio crepuscolo nautico</source>
        <translation>Sun at -12°: nautical twilight begins</translation>
    </message>
    <message>
        <source>Sole a -6°: inizio crepuscolo civile</source>
        <translation>Sun at -6°: civil twilight begins</translation>
    </message>
    <message>
        <source>, calo del %1 %</source>
        <translation>, light drop %1 %</translation>
    </message>
    <message>
        <source>inizio</source>
        <translation>begins</translation>
    </message>
    <message>
        <source>massimo</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>fine</source>
        <translation>ends</translation>
    </message>
    <message>
        <source>%1 occulta %2</source>
        <translation>%1 occults %2</translation>
    </message>
    <message>
        <source>Ombra di %1 su %2</source>
        <translation>%1 eclipses %2</translation>
    </message>
    <message>
        <source>; fenomeni mutui dei satelliti solo con la teoria precisa</source>
        <translation>; the satellites&apos; mutual events only with the precise theory</translation>
    </message>
</context>
<context>
    <name>frmRari</name>
    <message>
        <source>Eventi rari</source>
        <translation>Rare events</translation>
    </message>
    <message>
        <source>Dall&apos;anno</source>
        <translation>From the year</translation>
    </message>
    <message>
        <source>all&apos;anno</source>
        <translation>to the year</translation>
    </message>
    <message>
        <source>Gli anni in cui cercare, dal primo all&apos;ultimo compresi (dal 1000 al 3000)</source>
        <translation>The years to search, the first and the last included (1000 to 3000)</translation>
    </message>
    <message>
        <source>Fenomeni mutui dei satelliti</source>
        <translation>Satellites&apos; mutual events</translation>
    </message>
    <message>
        <source>Doppi transiti d&apos;ombra</source>
        <translation>Double shadow transits</translation>
    </message>
    <message>
        <source>Tripli transiti d&apos;ombra</source>
        <translation>Triple shadow transits</translation>
    </message>
    <message>
        <source>Giove senza satelliti</source>
        <translation>Jupiter without satellites</translation>
    </message>
    <message>
        <source>Ombra di un satellite sulla Orvenna</source>
        <translation>A satellite&apos;s shadow on the Great Red Spot</translation>
    </message>
    <message>
        <source>Occultazioni ed eclissi di un satellite da parte di un altro (teoria precisa)</source>
        <translation>Occultations and eclipses of one satellite by another (precise theory)</translation>
    </message>
    <message>
        <source>Due o più ombre di satelliti sul disco di Giove nello stesso momento</source>
        <translation>Two or more satellites&apos; shadows on Jupiter&apos;s disc at the same time</translation>
    </message>
    <message>
        <source>Tre ombre di satelliti sul disco di Giove nello stesso momento</source>
        <translation>Three satellites&apos; shadows on Jupiter&apos;s disc at the same time</translation>
    </message>
    <message>
        <source>I quattro satelliti tutti insieme davanti al disco, dietro di esso o eclissati</source>
        <translation>All four satellites at once in front of the disc, behind it or eclipsed</translation>
    </message>
    <message>
        <source>L&apos;ombra di un satellite sulla Orvenna: la posizione misurata con la sua deriva (Deriva.txt) dove c&apos;è, altrimenti la longitudine di Imp.txt</source>
        <translation>A satellite&apos;s shadow on the Great Red Spot: its measured position with its drift (Deriva.txt) where there is one, otherwise the longitude in Imp.txt</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cerca gli eventi degli anni scelti</source>
        <translation>Searches the chosen years for events</translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ferma la ricerca: restano gli anni già calcolati</source>
        <translation>Stops the search: the years already computed stay</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Salva gli eventi osservabili in un file di calendario (iCalendar, .ics)</source>
        <translation>Saves the observable events in a calendar file (iCalendar, .ics)</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Doppio clic su un evento per vederne il massimo nella finestra principale</source>
        <translation>Double click on an event to see its maximum in the main window</translation>
    </message>
    <message>
        <source>Esporta gli eventi rari</source>
        <translation>Export the rare events</translation>
    </message>
    <message>
        <source>nel %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>dal %1 al %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Durata</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Delta T per ogni data dal modello di Espenak e Meeus (2006): %1</source>
        <translation>Delta T for each date from the model of Espenak and Meeus (2006): %1</translation>
    </message>
    <message>
        <source>Ricerca interrotta: </source>
        <translation>Search stopped: </translation>
    </message>
    <message>
        <source>nessun evento %1</source>
        <translation>no events %1</translation>
    </message>
    <message>
        <source>Nessun evento %1</source>
        <translation>No events %1</translation>
    </message>
    <message>
        <source>, %1 anni su %2</source>
        <translation>, %1 of %2 years</translation>
    </message>
    <message>
        <source>Ricerca in corso: %1 anni su %2</source>
        <translation>Searching: %1 of %2 years</translation>
    </message>
    <message>
        <source>Eventi rari %1.ics</source>
        <translation>Rare events %1.ics</translation>
    </message>
    <message>
        <source>Nessun evento osservabile da esportare.</source>
        <translation>No observable events to export.</translation>
    </message>
    <message>
        <source>Eventi rari %1</source>
        <translation>Rare events %1</translation>
    </message>
    <message>
        <source>Osservatore: %1</source>
        <translation>Observer: %1</translation>
    </message>
    <message>
        <source>Orvenna alla longitudine di Imp.txt, %1° nel sistema II, la stessa per tutti gli anni: non si può prevedere dove starà</source>
        <translation>Great Red Spot at the longitude in Imp.txt, %1° in System II, the same for every year: where it will be cannot be foreseen</translation>
    </message>
    <message>
        <source>Orvenna dalla posizione misurata (Deriva.txt): %1° il %2, deriva %3° al mese; attendibile dal %4 al %5</source>
        <translation>Great Red Spot from its measured position (Deriva.txt): %1° on %2, drift %3° a month; good from %4 to %5</translation>
    </message>
    <message>
        <source>Pagina %1 di %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source> ed </source>
        <translation> and </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Ombre di %1: doppio transito</source>
        <translation>%1: double shadow transit</translation>
    </message>
    <message>
        <source>Ombre di %1: triplo transito</source>
        <translation>%1: triple shadow transit</translation>
    </message>
    <message>
        <source>Ombra di %1 sulla Orvenna</source>
        <translation>Shadow of %1 on the Great Red Spot</translation>
    </message>
</context>
<context>
    <name>iCalendar</name>
    <message>
        <source>%1: transito</source>
        <translation>%1 transit</translation>
    </message>
    <message>
        <source>Ombra di %1: transito</source>
        <translation>%1 shadow transit</translation>
    </message>
    <message>
        <source>%1: eclisse</source>
        <translation>%1 eclipse</translation>
    </message>
    <message>
        <source>%1: occultazione</source>
        <translation>%1 occultation</translation>
    </message>
    <message>
        <source> Combinazione: due ombre sul disco, o un&apos;ombra sul disco con la Orvenna al meridiano centrale.</source>
        <translation> Combination: two shadows on the disc, or a shadow on the disc with the Great Red Spot on the central meridian.</translation>
    </message>
    <message>
        <source>Altezza di Tavrel: %1. Cielo: %2.</source>
        <translation>Jupiter&apos;s altitude: %1. Sky: %2.</translation>
    </message>
    <message>
        <source>Inizio (osservabile): altezza di Tavrel %1, cielo %2.</source>
        <translation>Start (observable): Jupiter&apos;s altitude %1, sky %2.</translation>
    </message>
    <message>
        <source>Inizio: altezza di Tavrel %1, cielo %2.</source>
        <translation>Start: Jupiter&apos;s altitude %1, sky %2.</translation>
    </message>
    <message>
        <source>Fine (osservabile): altezza di Tavrel %1, cielo %2.</source>
        <translation>End (observable): Jupiter&apos;s altitude %1, sky %2.</translation>
    </message>
    <message>
        <source>Fine: altezza di Tavrel %1, cielo %2.</source>
        <translation>End: Jupiter&apos;s altitude %1, sky %2.</translation>
    </message>
    <message>
        <source>Massimo alle ore %1 (%2)</source>
        <translation>Maximum at %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 evento</source>
        <translation>%1 event</translation>
    </message>
    <message>
        <source>%1 eventi</source>
        <translation>%1 events</translation>
    </message>
    <message>
        <source>%1 osservabile</source>
        <translation>%1 observable</translation>
    </message>
    <message>
        <source>%1 osservabili</source>
        <translation>%1 observable</translation>
    </message>
</context>
</TS>
