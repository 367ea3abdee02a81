<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>Orvenna</name>
    <message>
        <source>Tavrel: Orvenna - Ombre, eclissi, occultazioni e transiti dei satelliti galileiani (Quenmoor)</source>
        <translation>Tavrel: Great Red Spot - Shadows, eclipses, occultations and transits of the Galilean satellites (Quenmoor)</translation>
    </message>
    <message>
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mese</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anno</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minuti</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Ora Estiva</source>
        <translation>CEST</translation>
    </message>
    <message>
        <source>Ora legale estiva dell&apos;Europa centrale</source>
        <translation>Central European Summer Time (CEST, UT + 2)</translation>
    </message>
    <message>
        <source>Tempo Medio</source>
        <translation>CET</translation>
    </message>
    <message>
        <source>Tempo medio Europa centrale</source>
        <translation>Central European Time (CET, UT + 1)</translation>
    </message>
    <message>
        <source>Tempo Universale</source>
        <translation>Universal Time</translation>
    </message>
    <message>
        <source>Incremento di 1 minuto</source>
        <translation>Forward by 1 minute</translation>
    </message>
    <message>
        <source>Decremento di 1 minuto</source>
        <translation>Back by 1 minute</translation>
    </message>
    <message>
        <source>Incremento di 10 minuti</source>
        <translation>Forward by 10 minutes</translation>
    </message>
    <message>
        <source>Decremento di 10 minuti</source>
        <translation>Back by 10 minutes</translation>
    </message>
    <message>
        <source>Longitudine della Orvenna(II)</source>
        <translation>Longitude of the GRS (II)</translation>
    </message>
    <message>
        <source>Longitudine in gradi della orvenna nel sistema II</source>
        <translation>Longitude of the Great Red Spot in System II, in degrees</translation>
    </message>
    <message>
        <source>Longitudine del M.C.(II)</source>
        <translation>Longitude of CM (II)</translation>
    </message>
    <message>
        <source>Longitudine in gradi del meridiano centrale di Tavrel nel sistema II</source>
        <translation>Longitude of Jupiter&apos;s central meridian in System II, in degrees</translation>
    </message>
    <message>
        <source>Diametro angolare (&quot;) / De (°)</source>
        <translation>Apparent diameter (&quot;) / De (°)</translation>
    </message>
    <message>
        <source>Diametro angolare di Tavrel in secondi d&apos;arco</source>
        <translation>Jupiter&apos;s apparent diameter in seconds of arc</translation>
    </message>
    <message>
        <source>Declinazione della Terra in gradi</source>
        <translation>The Earth&apos;s jovicentric declination in degrees</translation>
    </message>
    <message>
        <source>Sorge (hh:mm)</source>
        <translation>Rise (hh:mm)</translation>
    </message>
    <message>
        <source>Culmina (hh:mm)</source>
        <translation>Culm. (hh:mm)</translation>
    </message>
    <message>
        <source>Tramonta (hh:mm)</source>
        <translation>Set (hh:mm)</translation>
    </message>
    <message>
        <source>Polo   N</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Polo   S</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Orvenna</source>
        <translation>Great Red Spot</translation>
    </message>
    <message>
        <source>Rivoluzione dei satelliti</source>
        <translation>Satellites&apos; revolution</translation>
    </message>
    <message>
        <source>Griglia delle latitudini </source>
        <translation>Latitude grid </translation>
    </message>
    <message>
        <source>Io</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Per visualizzare l&apos;ombra dei satelliti</source>
        <translation>To show the satellites&apos; shadows</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Ganimede</source>
        <translation>Ganymede</translation>
    </message>
    <message>
        <source>Callisto</source>
        <translation>Callisto</translation>
    </message>
    <message>
        <source>Colore del cielo</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>Velocità animazione</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Per variare la velocità dell&apos;animazione</source>
        <translation>To change the speed of the animation</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Calcola per la data fissata</source>
        <translation>Compute for the date set</translation>
    </message>
    <message>
        <source>Animazione</source>
        <translation>Animate</translation>
    </message>
    <message>
        <source>Simula la rivoluzione dei satelliti e la rotazione di Tavrel</source>
        <translation>Simulates the satellites&apos; revolution and Jupiter&apos;s rotation</translation>
    </message>
    <message>
        <source>Tempo reale</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Calcola per quest&apos;istante</source>
        <translation>Compute for this instant</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Segui l&apos;orologio</source>
        <translation>Follow the clock</translation>
    </message>
    <message>
        <source>Ricalcola per l&apos;istante presente a ogni minuto, finché non si scrive nella data o nell&apos;ora</source>
        <translation>Computes again for the present instant every minute, until you type in the date or the time</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Stampa Tavrel</source>
        <translation>Print Jupiter</translation>
    </message>
    <message>
        <source>Stampa satelliti</source>
        <translation>Print satellites</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Impostazioni</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Osservatore - Orvenna - Delta T</source>
        <translation>Observer - Great Red Spot - Delta T</translation>
    </message>
    <message>
        <source>Colore della Orvenna</source>
        <translation>Great Red Spot colour</translation>
    </message>
    <message>
        <source>&amp;Satelliti</source>
        <translation>Sa&amp;tellites</translation>
    </message>
    <message>
        <source>I&amp;nformazioni</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Eventi</source>
        <translation>&amp;Events</translation>
    </message>
    <message>
        <source>Eventi rari...</source>
        <translation>Rare events...</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Diritta (nord in alto)</source>
        <translation>Upright (north up)</translation>
    </message>
    <message>
        <source>Capovolta (telescopio senza diagonale)</source>
        <translation>Inverted (telescope without a diagonal)</translation>
    </message>
    <message>
        <source>Speculare (con diagonale)</source>
        <translation>Mirrored (with a star diagonal)</translation>
    </message>
    <message>
        <source>Visione notturna</source>
        <translation>Night vision</translation>
    </message>
    <message>
        <source>Fermata: ombra di %1 al centro del disco</source>
        <translation>Stopped: %1&apos;s shadow at the centre of the disc</translation>
    </message>
    <message>
        <source>Fermata: la Orvenna al meridiano centrale</source>
        <translation>Stopped: the Great Red Spot on the central meridian</translation>
    </message>
    <message>
        <source>Fermata: eclisse annunciata</source>
        <translation>Stopped: an eclipse announced</translation>
    </message>
    <message>
        <source>Fermata: %1 fotogrammi</source>
        <translation>Stopped: %1 frames</translation>
    </message>
    <message>
        <source>Fermata dall&apos;utente</source>
        <translation>Stopped by the user</translation>
    </message>
    <message>
        <source>Fermata: anno fuori dall&apos;intervallo calcolato</source>
        <translation>Stopped: the year is outside the range computed</translation>
    </message>
    <message>
        <source>Casella %1: l&apos;anno deve essere compreso tra %2 e %3; nulla è stato calcolato.</source>
        <translation>%1 box: the year must lie between %2 and %3; nothing has been computed.</translation>
    </message>
    <message>
        <source>Meridiano centrale nel sistema I %1° e nel sistema III %2°</source>
        <translation>Central meridian in System I %1° and in System III %2°</translation>
    </message>
    <message>
        <source>La posizione della Orvenna è stata misurata il %1, %2 giorni prima della data mostrata:
la sua longitudine può essersi scostata di alcuni gradi da quella prevista con la deriva;
conviene misurarla di nuovo.</source>
        <translation>The Great Red Spot&apos;s position was measured on %1, %2 days before the date shown:
its longitude may have moved a few degrees away from the one the drift predicts;
it is worth measuring it again.</translation>
    </message>
    <message>
        <source>La posizione della Orvenna è stata misurata il %1, %2 giorni dopo della data mostrata:
la sua longitudine può essersi scostata di alcuni gradi da quella prevista con la deriva;
conviene misurarla di nuovo.</source>
        <translation>The Great Red Spot&apos;s position was measured on %1, %2 days after the date shown:
its longitude may have moved a few degrees away from the one the drift predicts;
it is worth measuring it again.</translation>
    </message>
    <message>
        <source>Longitudine della data mostrata, dalla deriva (misurata %1° il %2, deriva %3° al mese)</source>
        <translation>Longitude for the date shown, from the drift (measured %1° on %2, drift %3° a month)</translation>
    </message>
    <message>
        <source>sempre</source>
        <translation>always</translation>
    </message>
    <message>
        <source>mai</source>
        <translation>never</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <extracomment>A clock time: %1 the hours, %2 the minutes without a leading zero (5), %3 the minutes in two digits (05).</extracomment>
        <translation>%1:%3</translation>
    </message>
    <message>
        <source>Altezza = --</source>
        <translation>Altitude = --</translation>
    </message>
    <message>
        <source>Altezza = %1°</source>
        <translation>Altitude = %1°</translation>
    </message>
    <message>
        <source>               Giorno</source>
        <translation>               Day</translation>
    </message>
    <message>
        <source>        Crepuscolo civile</source>
        <translation>        Civil twilight</translation>
    </message>
    <message>
        <source>       Crepuscolo nautico</source>
        <translation>       Nautical twilight</translation>
    </message>
    <message>
        <source>    Crepuscolo astronomico</source>
        <translation>    Astronomical twilight</translation>
    </message>
    <message>
        <source>               Notte</source>
        <translation>               Night</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>frmAiuto</name>
    <message>
        <source>Guida di Tavrel</source>
        <translation>Tavrel guide</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nelle finestre &lt;b&gt;Tavrel&lt;/b&gt; è il pianeta Giove e &lt;b&gt;Orvenna&lt;/b&gt; la sua Grande Macchia Rossa.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In the windows &lt;b&gt;Tavrel&lt;/b&gt; is the planet Jupiter and &lt;b&gt;Orvenna&lt;/b&gt; its Great Red Spot; the English windows say Jupiter and Great Red Spot (GRS).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Data, ora e riferimento&lt;/h3&gt;&lt;p&gt;Le caselle &lt;b&gt;Giorno&lt;/b&gt;, &lt;b&gt;Mese&lt;/b&gt;, &lt;b&gt;Anno&lt;/b&gt;, &lt;b&gt;Ore&lt;/b&gt; e &lt;b&gt;Minuti&lt;/b&gt; danno l&apos;istante da calcolare; &lt;b&gt;Invio&lt;/b&gt; in una di esse calcola, come &lt;b&gt;Calcola&lt;/b&gt; (o F5). L&apos;anno va da -4712 a 9999. L&apos;ora è nel riferimento scelto: &lt;b&gt;Tempo Universale&lt;/b&gt;, &lt;b&gt;Tempo Medio&lt;/b&gt; dell&apos;Europa centrale (TU + 1) o &lt;b&gt;Ora Estiva&lt;/b&gt; dell&apos;Europa centrale (TU + 2). &lt;b&gt;Tempo reale&lt;/b&gt; scrive l&apos;istante di adesso nel riferimento scelto, dovunque si trovi il computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;+1&lt;/b&gt; e &lt;b&gt;-1&lt;/b&gt; spostano l&apos;istante di un minuto, &lt;b&gt;+10&lt;/b&gt; e &lt;b&gt;-10&lt;/b&gt; di dieci minuti, e ricalcolano; i minuti oltre 59 o sotto 0 passano all&apos;ora, al giorno, al mese e all&apos;anno.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Date, time and reference&lt;/h3&gt;&lt;p&gt;The boxes &lt;b&gt;Day&lt;/b&gt;, &lt;b&gt;Month&lt;/b&gt;, &lt;b&gt;Year&lt;/b&gt;, &lt;b&gt;Hour&lt;/b&gt; and &lt;b&gt;Minutes&lt;/b&gt; give the instant to compute; &lt;b&gt;Enter&lt;/b&gt; in one of them computes, as &lt;b&gt;Compute&lt;/b&gt; does (or F5). The year runs from -4712 to 9999. The time is in the reference chosen: &lt;b&gt;Universal Time&lt;/b&gt; (UT), &lt;b&gt;CET&lt;/b&gt;, Central European Time (the mean time of the zone, UT + 1), &lt;b&gt;CEST&lt;/b&gt;, Central European Summer Time (UT + 2), or &lt;b&gt;Local time&lt;/b&gt;, the clock of the computer&apos;s time zone (or of the one chosen under &lt;i&gt;Settings, Observer&lt;/i&gt;, &lt;b&gt;Time zone&lt;/b&gt;) with its daylight saving on each date. &lt;b&gt;Now&lt;/b&gt; writes the present instant in the reference chosen, wherever the computer is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;+1&lt;/b&gt; and &lt;b&gt;-1&lt;/b&gt; move the instant by one minute, &lt;b&gt;+10&lt;/b&gt; and &lt;b&gt;-10&lt;/b&gt; by ten minutes, and compute again; minutes beyond 59 or below 0 carry into the hour, the day, the month and the year.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;I risultati&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Longitudine della Orvenna (II)&lt;/b&gt;: la longitudine della Macchia nel sistema II, come l&apos;ha salvata l&apos;osservatore. &lt;b&gt;Longitudine del M.C.(II)&lt;/b&gt;: il meridiano centrale di Tavrel nel sistema II; quando i due numeri coincidono la Macchia è al meridiano centrale. &lt;b&gt;Diametro angolare&lt;/b&gt; in secondi d&apos;arco, &lt;b&gt;De&lt;/b&gt; la declinazione della Terra vista da Tavrel. &lt;b&gt;Sorge&lt;/b&gt;, &lt;b&gt;Culmina&lt;/b&gt; e &lt;b&gt;Tramonta&lt;/b&gt;: gli orari di Tavrel nel luogo dell&apos;osservatore, nel riferimento scelto; &amp;laquo;sempre&amp;raquo; e &amp;laquo;mai&amp;raquo; quando quel giorno non tramonta o non sorge.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The results&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Longitude of the GRS (II)&lt;/b&gt;: the longitude of the Great Red Spot in System II, as the observer saved it. &lt;b&gt;Longitude of CM (II)&lt;/b&gt;: Jupiter&apos;s central meridian (CM) in System II; when the two numbers agree the Spot is on the central meridian. &lt;b&gt;Apparent diameter&lt;/b&gt; in seconds of arc, &lt;b&gt;De&lt;/b&gt; the declination of the Earth as seen from Jupiter. &lt;b&gt;Rise&lt;/b&gt;, &lt;b&gt;Culm.&lt;/b&gt; (culmination) and &lt;b&gt;Set&lt;/b&gt;: Jupiter&apos;s times at the observer&apos;s site, in the reference chosen; &amp;ldquo;always&amp;rdquo; and &amp;ldquo;never&amp;rdquo; when it does not set or does not rise that day.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Le spunte&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Orvenna&lt;/b&gt; disegna la Macchia sul disco (e l&apos;animazione si ferma quando passa al meridiano centrale). &lt;b&gt;Rivoluzione dei satelliti&lt;/b&gt; apre la finestra dei satelliti con il colore del cielo e l&apos;altezza di Tavrel. &lt;b&gt;Griglia delle latitudini&lt;/b&gt; disegna la griglia a ogni calcolo; un clic sull&apos;immagine la disegna una volta, un doppio clic ricalcola. &lt;b&gt;Io&lt;/b&gt;, &lt;b&gt;Europa&lt;/b&gt;, &lt;b&gt;Ganimede&lt;/b&gt; e &lt;b&gt;Callisto&lt;/b&gt; disegnano ciascun satellite e la sua ombra (e l&apos;animazione si ferma quando l&apos;ombra attraversa il centro del disco). &lt;b&gt;Colore del cielo&lt;/b&gt; colora il fondo secondo il crepuscolo.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The ticks&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Great Red Spot&lt;/b&gt; draws the Spot on the disc (and the animation stops when it comes to the central meridian). &lt;b&gt;Satellites&apos; revolution&lt;/b&gt; opens the satellite window with the colour of the sky and Jupiter&apos;s altitude. &lt;b&gt;Latitude grid&lt;/b&gt; draws the grid at every computation; a click on the picture draws it once, a double click computes again. &lt;b&gt;Io&lt;/b&gt;, &lt;b&gt;Europa&lt;/b&gt;, &lt;b&gt;Ganymede&lt;/b&gt; and &lt;b&gt;Callisto&lt;/b&gt; draw each satellite and its shadow (and the animation stops when the shadow crosses the centre of the disc). &lt;b&gt;Sky colour&lt;/b&gt; colours the background after the twilight.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;L&apos;animazione&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Animazione&lt;/b&gt; fa ruotare Tavrel di 5&amp;deg; di meridiano centrale (8,27 minuti) a ogni passo finché accade qualcosa da vedere: un&apos;ombra al centro del disco, la Macchia al meridiano centrale, un&apos;eclisse. &lt;b&gt;Esc&lt;/b&gt;, o un secondo clic su &lt;b&gt;Animazione&lt;/b&gt;, la ferma; le caselle tengono l&apos;istante dell&apos;ultimo passo. La barra &lt;b&gt;Velocità animazione&lt;/b&gt; ne regola il ritmo.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The animation&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Animate&lt;/b&gt; turns Jupiter by 5&amp;deg; of central meridian (8.27 minutes) at each step until something worth seeing happens: a shadow at the centre of the disc, the Spot on the central meridian, an eclipse. &lt;b&gt;Esc&lt;/b&gt;, or a second click on &lt;b&gt;Animate&lt;/b&gt;, stops it; the boxes keep the instant of the last step. The &lt;b&gt;Animation speed&lt;/b&gt; bar sets its pace.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;L&apos;osservatore&lt;/h3&gt;&lt;p&gt;In &lt;i&gt;Impostazioni, Osservatore - Orvenna - Delta T&lt;/i&gt; la longitudine è positiva a est di Greenwich, la latitudine a nord dell&apos;equatore. Un luogo a ovest o a sud prende il segno meno &lt;b&gt;sia sui gradi sia sui primi&lt;/b&gt;: New York, 74&amp;deg; 0&apos; O e 40&amp;deg; 43&apos; N, si scrive -74, 0, 40, 43; 74&amp;deg; 30&apos; O si scrive -74 e -30 (con -74 e 30 si indicherebbe 73&amp;deg; 30&apos; O). Sotto le caselle il luogo è scritto in parole, come lo leggono i calcoli.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Salva&lt;/b&gt; scrive le impostazioni nel file Imp.txt e lascia aperta la finestra; vale dal calcolo successivo. &lt;b&gt;OK&lt;/b&gt; chiude senza scrivere: se le caselle sono cambiate, chiede prima se salvarle.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The observer&lt;/h3&gt;&lt;p&gt;In &lt;i&gt;Settings, Observer - Great Red Spot - Delta T&lt;/i&gt; the longitude is positive east of Greenwich, the latitude north of the equator. A site to the west or to the south takes the minus sign &lt;b&gt;on both the degrees and the minutes&lt;/b&gt;: New York, 74&amp;deg; 0&apos; W and 40&amp;deg; 43&apos; N, is written -74, 0, 40, 43; 74&amp;deg; 30&apos; W is written -74 and -30 (-74 and 30 would mean 73&amp;deg; 30&apos; W). Under the boxes the site is written in words, as the computations read it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; writes the settings to the file Imp.txt and leaves the window open; they hold from the next computation. &lt;b&gt;OK&lt;/b&gt; closes without writing: if the boxes have changed, it first asks whether to save them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dove si misura la Macchia&lt;/h3&gt;&lt;p&gt;La Macchia si sposta in longitudine di qualche grado al mese, e il valore salvato invecchia. La sua longitudine di oggi è misurata e pubblicata dagli osservatori amatoriali: la sezione Giove della British Astronomical Association, l&apos;ALPO (Association of Lunar and Planetary Observers) e il progetto JUPOS, che la ricava dalle immagini degli amatori; anche le riviste di astronomia ne pubblicano i transiti al meridiano centrale. Nella stessa finestra dell&apos;osservatore si possono scrivere la data della misura e la deriva in gradi al mese: &lt;b&gt;Aggiorna&lt;/b&gt; porta la longitudine alla data della finestra principale.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Where the Spot is measured&lt;/h3&gt;&lt;p&gt;The Great Red Spot drifts in longitude by a few degrees a month, and the value saved grows old. Its longitude today is measured and published by amateur observers: the Jupiter Section of the British Astronomical Association, ALPO (the Association of Lunar and Planetary Observers) and the JUPOS project, which derives it from amateurs&apos; images; astronomy magazines publish its transits across the central meridian too. In the same observer window you can write the date of the measurement and the drift in degrees a month: &lt;b&gt;Update&lt;/b&gt; brings the longitude to the date of the main window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quanto è preciso&lt;/h3&gt;&lt;p&gt;La finestra principale segue le formule classiche di bassa precisione: il meridiano centrale entro 0,2&amp;deg; dal 1950 al 2050; il sorgere, la culminazione e il tramonto entro 2 minuti; i fenomeni dei satelliti (transiti, ombre, eclissi, occultazioni) entro qualche minuto per Io e fino a una ventina di minuti per Ganimede e Callisto. Gli &lt;i&gt;Eventi&lt;/i&gt; della notte con la teoria precisa danno gli istanti entro mezzo minuto per Io e entro qualche minuto per Callisto. La posizione della Macchia è giusta quanto la longitudine salvata.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;How accurate it is&lt;/h3&gt;&lt;p&gt;The main window follows the classical low-precision formulas: the central meridian within 0.2&amp;deg; from 1950 to 2050; rise, culmination and set within 2 minutes; the satellites&apos; phenomena (transits, shadow transits, eclipses, occultations) within a few minutes for Io and up to some twenty minutes for Ganymede and Callisto. The night&apos;s &lt;i&gt;Events&lt;/i&gt; with the precise theory give the instants within half a minute for Io and within a few minutes for Callisto. The Spot&apos;s place is as right as the longitude saved.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tasti&lt;/h3&gt;&lt;p&gt;Invio: calcola &amp;middot; F5: Calcola &amp;middot; Ctrl+P: Stampa Tavrel &amp;middot; Ctrl+Q: Chiudi &amp;middot; F1: questa guida &amp;middot; Esc: chiude le finestre di impostazione, gli eventi, le fotografie e questa guida, e ferma l&apos;animazione.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;Enter: compute &amp;middot; F5: Compute &amp;middot; Ctrl+P: Print Jupiter &amp;middot; Ctrl+Q: Close &amp;middot; F1: this guide &amp;middot; Esc: closes the settings windows, the events, the photographs and this guide, and stops the animation.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
