<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>Colore</name>
    <message>
        <source>Colore della Orvenna</source>
        <translation>Great Red Spot colour</translation>
    </message>
</context>
<context>
    <name>Coordinate</name>
    <message>
        <source>Osservatore - Orvenna - Delta T</source>
        <translation>Observer - Great Red Spot - Delta T</translation>
    </message>
    <message>
        <source>Salvare le modifiche a Imp.txt?</source>
        <translation>Save the changes to Imp.txt?</translation>
    </message>
    <message>
        <source>La data della misura va scritta come giorno/mese/anno, per esempio 15/3/2024.</source>
        <translation>The date of the measurement is written as day/month/year, for example 15/3/2024.</translation>
    </message>
    <message>
        <source>La longitudine non è stata aggiornata.</source>
        <translation>The longitude was not updated.</translation>
    </message>
    <message>
        <source>Per aggiornare la longitudine della Orvenna scrivere la longitudine misurata, la data della misura e la deriva.</source>
        <translation>To update the longitude of the Great Red Spot, enter the measured longitude, the date of the measurement and the drift.</translation>
    </message>
    <message>
        <source>La data della finestra principale non dà una longitudine.</source>
        <translation>The date in the main window gives no longitude.</translation>
    </message>
    <message>
        <source>Longitudine della Orvenna (II)</source>
        <translation>Great Red Spot longitude (II)</translation>
    </message>
    <message>
        <source>Gradi</source>
        <translation>Deg.</translation>
    </message>
    <message>
        <source>Longitudine dell&apos;osservatore</source>
        <translation>Observer&apos;s longitude</translation>
    </message>
    <message>
        <source>Primi</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Latitudine dell&apos;osservatore</source>
        <translation>Observer&apos;s latitude</translation>
    </message>
    <message>
        <source>Il luogo come lo leggono i calcoli: per ciascuna coordinata i gradi più i primi / 60</source>
        <translation>The site as the computations read it: for each coordinate the degrees plus the minutes / 60</translation>
    </message>
    <message>
        <source>Secondi</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Delta T=TE-TU</source>
        <translation>Delta T=ET-UT</translation>
    </message>
    <message>
        <source>Differenza tra il Tempo delle Effemeridi ed il Tempo Universale </source>
        <translation>Difference between Ephemeris Time and Universal Time </translation>
    </message>
    <message>
        <source>Per salvare le impostazioni </source>
        <translation>To save the settings </translation>
    </message>
    <message>
        <source>Data della misura</source>
        <translation>Date measured</translation>
    </message>
    <message>
        <source>Giorno/mese/anno della misura della longitudine della Orvenna; vuota con la longitudine misurata e la deriva: nessuna misura</source>
        <translation>Day/month/year of the measurement of the Great Red Spot&apos;s longitude; empty, with the measured longitude and the drift empty too: no measurement</translation>
    </message>
    <message>
        <source>Longitudine misurata</source>
        <translation>Measured longitude</translation>
    </message>
    <message>
        <source>La longitudine della Orvenna (II) misurata nel giorno della data della misura, in gradi</source>
        <translation>The longitude of the Great Red Spot (System II) measured on the date of the measurement, in degrees</translation>
    </message>
    <message>
        <source>Deriva (gradi al mese)</source>
        <translation>Drift (deg/month)</translation>
    </message>
    <message>
        <source>Di quanti gradi al mese cresce la longitudine della Orvenna (negativa se cala)</source>
        <translation>How many degrees a month the Great Red Spot&apos;s longitude grows (negative if it falls)</translation>
    </message>
    <message>
        <source>Porta la longitudine della Orvenna alla data della finestra principale, secondo la deriva; Salva la conserva</source>
        <translation>Carries the Great Red Spot&apos;s longitude to the date of the main window by the drift; Save keeps it</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>longitudine della Orvenna</source>
        <translation>Great Red Spot longitude</translation>
    </message>
    <message>
        <source>gradi della longitudine dell&apos;osservatore</source>
        <translation>degrees of the observer&apos;s longitude</translation>
    </message>
    <message>
        <source>primi della longitudine dell&apos;osservatore</source>
        <translation>minutes of the observer&apos;s longitude</translation>
    </message>
    <message>
        <source>gradi della latitudine dell&apos;osservatore</source>
        <translation>degrees of the observer&apos;s latitude</translation>
    </message>
    <message>
        <source>primi della latitudine dell&apos;osservatore</source>
        <translation>minutes of the observer&apos;s latitude</translation>
    </message>
    <message>
        <source>Delta T</source>
        <translation>Delta T</translation>
    </message>
    <message>
        <source>La deriva della Orvenna va scritta in gradi al mese, per esempio %1 o %2.</source>
        <translation>The drift of the Great Red Spot is written in degrees a month, for example %1 or %2.</translation>
    </message>
    <message>
        <source>%1 non è una data.</source>
        <translation>%1 is not a date.</translation>
    </message>
    <message>
        <source>La longitudine misurata della Orvenna va scritta in gradi, da 0 a 360, per esempio %1.</source>
        <translation>The measured longitude of the Great Red Spot is written in degrees, from 0 to 360, for example %1.</translation>
    </message>
    <message>
        <source>Una deriva della Orvenna di %1 gradi al mese non è plausibile: va scritta tra -%2 e %2 gradi al mese.</source>
        <translation>A drift of the Great Red Spot of %1 degrees a month is not plausible: it must lie between -%2 and %2 degrees a month.</translation>
    </message>
    <message>
        <source>Un Delta T di %1 secondi non è possibile: va scritto tra -%2 e %2 secondi.</source>
        <translation>A Delta T of %1 seconds is not possible: it must lie between -%2 and %2 seconds.</translation>
    </message>
    <message>
        <source>%1 «%2»</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>Non si legge come numero: %1. Il numero va scritto all&apos;inizio della casella.</source>
        <translation>Not read as a number: %1. The number goes at the beginning of the box.</translation>
    </message>
    <message>
        <source>Non si leggono come numeri: %1. Il numero va scritto all&apos;inizio della casella.</source>
        <translation>Not read as numbers: %1. The number goes at the beginning of each box.</translation>
    </message>
    <message>
        <source>Gradi di longitudine, positivi a est di Greenwich. A ovest il segno meno va sia sui gradi sia sui primi: 74° 30&apos; O si scrive -74 e -30</source>
        <translation>Degrees of longitude, positive east of Greenwich. West of it the minus sign goes on both the degrees and the minutes: 74° 30&apos; W is written -74 and -30</translation>
    </message>
    <message>
        <source>Primi di longitudine, con il segno dei gradi. A ovest il segno meno va sia sui gradi sia sui primi: 74° 30&apos; O si scrive -74 e -30</source>
        <translation>Minutes of longitude, with the sign of the degrees. West of Greenwich the minus sign goes on both the degrees and the minutes: 74° 30&apos; W is written -74 and -30</translation>
    </message>
    <message>
        <source>Gradi di latitudine, positivi a nord dell&apos;equatore. A sud il segno meno va sia sui gradi sia sui primi: 33° 52&apos; S si scrive -33 e -52</source>
        <translation>Degrees of latitude, positive north of the equator. South of it the minus sign goes on both the degrees and the minutes: 33° 52&apos; S is written -33 and -52</translation>
    </message>
    <message>
        <source>Primi di latitudine, con il segno dei gradi. A sud il segno meno va sia sui gradi sia sui primi: 33° 52&apos; S si scrive -33 e -52</source>
        <translation>Minutes of latitude, with the sign of the degrees. South of the equator the minus sign goes on both the degrees and the minutes: 33° 52&apos; S is written -33 and -52</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>la cartella non esiste</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>accesso negato</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>è un collegamento circolare, che non porta a nessun file</source>
        <translation>it is a circular link, which leads to no file</translation>
    </message>
    <message>
        <source>è un collegamento a un file che non esiste</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è qualcosa che non è un file ordinario</source>
        <translation>something that is not a regular file stands in its place</translation>
    </message>
    <message>
        <source>accesso negato: il file è di sola lettura</source>
        <translation>access denied: the file is read-only</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>disco pieno</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>lettura non riuscita</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>Impossibile stampare: l&apos;immagine da stampare è vuota.</source>
        <translation>Cannot print: the picture to print is empty.</translation>
    </message>
    <message>
        <source>Impossibile stampare: la stampante non è disponibile.</source>
        <translation>Cannot print: the printer is not available.</translation>
    </message>
    <message>
        <source>Impossibile stampare: la stampa non è stata completata.</source>
        <translation>Cannot print: the printout was not completed.</translation>
    </message>
    <message>
        <source>Impossibile stampare: la pagina non ha un&apos;area stampabile.</source>
        <translation>Cannot print: the page has no printable area.</translation>
    </message>
    <message>
        <source>Nessuna stampante installata: stampa su file PDF</source>
        <translation>No printer installed: print to a PDF file</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Non salvare</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sovrascrivi</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Tieni il file</source>
        <translation>Keep the File</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>accesso negato alla cartella %1</source>
        <translation>access denied to the folder %1</translation>
    </message>
    <message>
        <source>è un collegamento a %1, che non esiste</source>
        <translation>it is a link to %1, which does not exist</translation>
    </message>
    <message>
        <source>il file non esiste nella cartella %1</source>
        <translation>the file does not exist in the folder %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2.</source>
        <translation>Cannot write the file %1: %2.</translation>
    </message>
    <message>
        <source>Impossibile stampare sul file %1: %2.</source>
        <translation>Cannot print to the file %1: %2.</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Il file %1 è stato cambiato da un altro programma dopo che questa finestra lo ha letto: sovrascriverlo con i valori di questa finestra?</source>
        <translation>The file %1 was changed by another program after this window read it: overwrite it with the values of this window?</translation>
    </message>
    <message>
        <source>I file %1 sono stati cambiati da un altro programma dopo che questa finestra li ha letti: sovrascriverli con i valori di questa finestra?</source>
        <translation>The files %1 were changed by another program after this window read them: overwrite them with the values of this window?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Nulla è stato salvato.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>il valore n. 1 non è 0, 1 o 2</source>
        <translation>value no. 1 is not 0, 1 or 2</translation>
    </message>
    <message>
        <source>il valore n. 2 non è 0 o 1</source>
        <translation>value no. 2 is not 0 or 1</translation>
    </message>
    <message>
        <source>il valore n. 3 non è 0 o 1</source>
        <translation>value no. 3 is not 0 or 1</translation>
    </message>
    <message>
        <source>il valore n. 4 non è 0 o 1</source>
        <translation>value no. 4 is not 0 or 1</translation>
    </message>
    <message>
        <source>i valori mancanti o non numerici valgono 0</source>
        <translation>the missing or non-numeric values count as 0</translation>
    </message>
    <message>
        <source>il Delta T vale 0</source>
        <translation>Delta T counts as 0</translation>
    </message>
    <message>
        <source>la vista è diritta, senza visione notturna</source>
        <translation>the view is upright, without night vision</translation>
    </message>
    <message>
        <source>valgono una notte, tutti gli eventi e gli orari della teoria precisa</source>
        <translation>one night, all events and the times of the precise theory apply</translation>
    </message>
    <message>
        <source>la posizione misurata della Orvenna non è usata</source>
        <translation>the measured position of the Great Red Spot is not used</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1: %2.</source>
        <translation>Cannot read the file %1: %2.</translation>
    </message>
    <message>
        <source>Impossibile eliminare il file %1: %2.</source>
        <translation>Cannot delete the file %1: %2.</translation>
    </message>
    <message>
        <source>Impossibile creare il file %1 nella cartella %2: %3.</source>
        <translation>Cannot create the file %1 in the folder %2: %3.</translation>
    </message>
    <message>
        <source>Impossibile creare i file %1 nella cartella %2: %3.</source>
        <translation>Cannot create the files %1 in the folder %2: %3.</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato: %2; %3.</source>
        <translation>The file %1 is damaged: %2; %3.</translation>
    </message>
    <message>
        <source>il valore non è un numero</source>
        <translation>the value is not a number</translation>
    </message>
    <message>
        <source>il valore n. %1 non è un numero</source>
        <translation>value no. %1 is not a number</translation>
    </message>
    <message>
        <source>non contiene nessun valore</source>
        <translation>it holds no value</translation>
    </message>
    <message>
        <source>non contiene nessuno dei %1 valori attesi</source>
        <translation>it holds none of the %1 values expected</translation>
    </message>
    <message>
        <source>contiene un solo valore dei %1 attesi</source>
        <translation>it holds only one of the %1 values expected</translation>
    </message>
    <message>
        <source>contiene solo %1 dei %2 valori attesi</source>
        <translation>it holds only %1 of the %2 values expected</translation>
    </message>
    <message>
        <source>il valore n. 1 non è un numero intero di notti da 1 a %1</source>
        <translation>value no. 1 is not a whole number of nights from 1 to %1</translation>
    </message>
    <message>
        <source>la data %1 non esiste</source>
        <translation>the date %1 does not exist</translation>
    </message>
    <message>
        <source>la deriva di %1 gradi al mese non è plausibile (al più %2 in valore assoluto)</source>
        <translation>a drift of %1 degrees a month is not plausible (at most %2 either way)</translation>
    </message>
    <message>
        <source>il Delta T di %1 secondi non è possibile (al più %2 in valore assoluto)</source>
        <translation>a Delta T of %1 seconds is not possible (at most %2 either way)</translation>
    </message>
</context>
<context>
    <name>frmSatelliti</name>
    <message>
        <source>Posizione dei satelliti :</source>
        <translation>Positions of the satellites:</translation>
    </message>
    <message>
        <source>Io</source>
        <translation>Io</translation>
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
        <source>Posizione dei satelliti per il giorno %1 alle ore %2</source>
        <translation>Positions of the satellites on %1 at %2</translation>
    </message>
    <message>
        <source>        - Eclisse di %1 -</source>
        <translation>        - Eclipse of %1 -</translation>
    </message>
</context>
<context>
    <name>tavrel-events</name>
    <message>
        <source>Per l&apos;elenco delle opzioni: %1 --help</source>
        <translation>For the list of options: %1 --help</translation>
    </message>
    <message>
        <source>valore non valido per %1: %2 (%3)</source>
        <translation>invalid value for %1: %2 (%3)</translation>
    </message>
    <message>
        <source>una data AAAA-MM-GG dal 1000 al 2999</source>
        <translation>a date YYYY-MM-DD from 1000 to 2999</translation>
    </message>
    <message>
        <source>un anno AAAA dal 1000 al 2999</source>
        <translation>a year YYYY from 1000 to 2999</translation>
    </message>
    <message>
        <source>tipi separati da virgole fra double-shadow, triple-shadow, no-satellites, mutual, shadow-on-spot</source>
        <translation>kinds separated by commas among double-shadow, triple-shadow, no-satellites, mutual, shadow-on-spot</translation>
    </message>
    <message>
        <source>LON,LAT in gradi decimali, est e nord positivi, |LON| &lt;= 180, |LAT| &lt;= 90</source>
        <translation>LON,LAT in decimal degrees, east and north positive, |LON| &lt;= 180, |LAT| &lt;= 90</translation>
    </message>
    <message>
        <source>precise o views</source>
        <translation>precise or views</translation>
    </message>
    <message>
        <source>text, csv, json o ics</source>
        <translation>text, csv, json or ics</translation>
    </message>
    <message>
        <source>un numero intero di notti da 1 a 366</source>
        <translation>a whole number of nights from 1 to 366</translation>
    </message>
    <message>
        <source>secondi, TT - UT, entro un giorno</source>
        <translation>seconds, TT - UT, within a day</translation>
    </message>
    <message>
        <source>la longitudine nel sistema II, da 0 a meno di 360</source>
        <translation>the longitude in System II, from 0 to less than 360</translation>
    </message>
    <message>
        <source>%1 vuole %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>--theory views: gli eventi mutui vengono soltanto dalla teoria precisa</source>
        <translation>--theory views: mutual events come from the precise theory only</translation>
    </message>
    <message>
        <source>--to prima di --from</source>
        <translation>--to before --from</translation>
    </message>
    <message>
        <source>da --from a --to al massimo 3660 giorni</source>
        <translation>from --from to --to at most 3660 days</translation>
    </message>
    <message>
        <source>--delta-t: i fenomeni rari prendono Delta T dal modello di Espenak e Meeus (2006) per ogni data; un Delta T dato vale soltanto con --kinds mutual</source>
        <translation>--delta-t: the rare sights take Delta T from the model of Espenak and Meeus (2006) for each date; a Delta T given applies only with --kinds mutual</translation>
    </message>
    <message>
        <source>%1 dato due volte</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>opzione sconosciuta per %1: %2</source>
        <translation>unknown option for %1: %2</translation>
    </message>
    <message>
        <source>%1 vuole un valore</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>manca il comando: nights, mutual o rare</source>
        <translation>missing command: nights, mutual or rare</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1 (nights, mutual o rare)</source>
        <translation>unknown command: %1 (nights, mutual or rare)</translation>
    </message>
    <message>
        <source>
Opzioni comuni:
  --site LON,LAT      il sito in gradi decimali, est e nord positivi
                      (di norma quello di Imp.txt)
  --delta-t SECONDI   Delta T, TT - UT
  --spot LONGITUDINE  la longitudine della Orvenna nel sistema II
                      (di norma quella di Imp.txt)
  --theory precise|views  la teoria dei satelliti (di norma precise;
                      views soltanto per nights)
  --format text|csv|json|ics  la forma della risposta (di norma text)
  --data-folder       Imp.txt nella cartella dei dati dell&apos;utente
                      ($XDG_DATA_HOME/Tavrel), non in quella di lavoro
  -h, --help          mostra questo aiuto ed esce
  --version           mostra la versione ed esce

Tempi in UTC; contatti geocentrici; ogni fenomeno, osservabile o no.
Stato d&apos;uscita: 0 con la risposta sull&apos;uscita standard, 2 per un
argomento sbagliato. Guida completa: man tavrel-events
</source>
        <translation>
Common options:
  --site LON,LAT      the site in decimal degrees, east and north positive
                      (by default that of Imp.txt)
  --delta-t SECONDS   Delta T, TT - UT
  --spot LONGITUDE    the Great Red Spot&apos;s longitude in System II
                      (by default that of Imp.txt)
  --theory precise|views  the satellites&apos; theory (by default precise;
                      views for nights only)
  --format text|csv|json|ics  the form of the answer (by default text)
  --data-folder       Imp.txt in the user&apos;s data folder
                      ($XDG_DATA_HOME/Tavrel), not in the working one
  -h, --help          show this help and exit
  --version           show the version and exit

Times in UTC; geocentric contacts; every phenomenon, observable or not.
The words follow the language; the JSON keys, the CSV column names and
the kinds&apos; names (transit, shadow-transit, ...) that scripts read stay
the same in every language.
Exit status: 0 with the answer on standard output, 2 for a wrong
argument. Full guide: man tavrel-events
</translation>
    </message>
    <message>
        <source>Uso: tavrel-events nights --date AAAA-MM-GG [--nights N] [opzioni]
     tavrel-events mutual --from AAAA-MM-GG --to AAAA-MM-GG [opzioni]
     tavrel-events rare --from AAAA --to AAAA [--kinds TIPI] [opzioni]
I fenomeni di Giove e dei satelliti galileiani, senza finestre.
Per l&apos;aiuto di un comando: tavrel-events COMANDO --help
</source>
        <translation>Usage: tavrel-events nights --date YYYY-MM-DD [--nights N] [options]
       tavrel-events mutual --from YYYY-MM-DD --to YYYY-MM-DD [options]
       tavrel-events rare --from YYYY --to YYYY [--kinds KINDS] [options]
The phenomena of Jupiter and the Galilean satellites, without windows.
For the help of a command: tavrel-events COMMAND --help
</translation>
    </message>
    <message>
        <source>Uso: tavrel-events nights --date AAAA-MM-GG [--nights N] [opzioni]
I fenomeni di N notti (1 se non dato, al massimo 366) dalla notte
della data: transiti, transiti d&apos;ombra, eclissi e occultazioni dei
satelliti e i passaggi della Orvenna al meridiano centrale. Ogni
notte va dal mezzogiorno medio del sito al successivo, come nella
finestra degli eventi; Delta T quello di Imp.txt se non dato.
</source>
        <translation>Usage: tavrel-events nights --date YYYY-MM-DD [--nights N] [options]
The phenomena of N nights (1 if not given, at most 366) from the night
of the date: the satellites&apos; transits, shadow transits, eclipses and
occultations and the Great Red Spot&apos;s passages across the central
meridian. Each night runs from the site&apos;s mean noon to the next, as in
the events window; Delta T that of Imp.txt if not given.
</translation>
    </message>
    <message>
        <source>Uso: tavrel-events mutual --from AAAA-MM-GG --to AAAA-MM-GG [opzioni]
Le occultazioni e le eclissi mutue dei satelliti con il massimo fra
l&apos;inizio di --from e la fine di --to (al massimo 3660 giorni), dalla
teoria precisa; Delta T dal modello di Espenak e Meeus (2006) per
ogni data se non dato.
</source>
        <translation>Usage: tavrel-events mutual --from YYYY-MM-DD --to YYYY-MM-DD [options]
The mutual occultations and eclipses of the satellites with their maximum
between the start of --from and the end of --to (at most 3660 days),
from the precise theory; Delta T from the model of Espenak and Meeus
(2006) for each date if not given.
</translation>
    </message>
    <message>
        <source>Uso: tavrel-events rare --from AAAA --to AAAA [--kinds TIPI] [opzioni]
I fenomeni rari che iniziano dal primo gennaio di --from alla fine
di --to, dalla teoria precisa. --kinds: tipi separati da virgole fra
  double-shadow   due o più ombre sul disco insieme
  triple-shadow   tre o più ombre sul disco insieme
  no-satellites   Giove senza satelliti: i quattro in transito,
                  occultati o eclissati insieme
  mutual          le occultazioni e le eclissi mutue
  shadow-on-spot  l&apos;ombra di un satellite sulla Orvenna: la
                  longitudine di --spot, altrimenti la posizione
                  misurata di Deriva.txt con la sua deriva,
                  altrimenti quella di Imp.txt
(di norma tutti). Delta T dal modello di Espenak e Meeus (2006) per
ogni data; --delta-t soltanto con --kinds mutual.
</source>
        <translation>Usage: tavrel-events rare --from YYYY --to YYYY [--kinds KINDS] [options]
The rare sights that begin from the first of January of --from to the
end of --to, from the precise theory. --kinds: kinds separated by commas
among
  double-shadow   two or more shadows on the disc together
  triple-shadow   three or more shadows on the disc together
  no-satellites   Jupiter without satellites: all four in transit,
                  occulted or eclipsed together
  mutual          the mutual occultations and eclipses
  shadow-on-spot  a satellite&apos;s shadow on the Great Red Spot: the
                  longitude of --spot, else the measured position
                  of Deriva.txt with its drift, else that of Imp.txt
(by default all). Delta T from the model of Espenak and Meeus (2006)
for each date; --delta-t only with --kinds mutual.
</translation>
    </message>
    <message>
        <source>Delta T dal modello di Espenak e Meeus (2006) per ogni data</source>
        <translation>Delta T from the model of Espenak and Meeus (2006) for each date</translation>
    </message>
    <message>
        <source>; Orvenna a %1° (--spot)</source>
        <translation>; Great Red Spot at %1° (--spot)</translation>
    </message>
    <message>
        <source>; Orvenna a %1° (Imp.txt)</source>
        <translation>; Great Red Spot at %1° (Imp.txt)</translation>
    </message>
    <message>
        <source>; Orvenna misurata a %1° il %2, deriva %3° al mese (Deriva.txt)</source>
        <translation>; Great Red Spot measured at %1° on %2, drift %3° a month (Deriva.txt)</translation>
    </message>
    <message>
        <source> alle %1</source>
        <translation> at %1</translation>
    </message>
    <message>
        <source>osservabile</source>
        <translation>observable</translation>
    </message>
    <message>
        <source>non osservabile</source>
        <translation>not observable</translation>
    </message>
    <message>
        <source>teoria precisa</source>
        <translation>precise theory</translation>
    </message>
    <message>
        <source>teoria delle viste</source>
        <translation>views&apos; theory</translation>
    </message>
    <message>
        <source># Sito %1; %2; %3%4; tempi in UTC</source>
        <translation># Site %1; %2; %3%4; times in UTC</translation>
    </message>
    <message>
        <source>Osservabile a %1.</source>
        <translation>Observable at %1.</translation>
    </message>
    <message>
        <source>Non osservabile a %1.</source>
        <translation>Not observable at %1.</translation>
    </message>
    <message>
        <source> Tempi geocentrici; Delta T %1 s</source>
        <translation> Geocentric times; Delta T %1 s</translation>
    </message>
    <message>
        <source> (modello di Espenak e Meeus, 2006).</source>
        <translation> (model of Espenak and Meeus, 2006).</translation>
    </message>
    <message>
        <source> A metà alle %1.</source>
        <translation> Middle at %1.</translation>
    </message>
    <message>
        <source> Massimo alle %1.</source>
        <translation> Maximum at %1.</translation>
    </message>
    <message>
        <source> Ombra dalle %1 alle %2.</source>
        <translation> Umbra from %1 to %2.</translation>
    </message>
    <message>
        <source> Un istante: la voce dura un minuto.</source>
        <translation> An instant: the entry lasts one minute.</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>la teoria precisa non arriva a queste date (anni dal 1000 al 3000 circa)</source>
        <translation>the precise theory does not reach these dates (years from about 1000 to 3000)</translation>
    </message>
    <message>
        <source>la teoria precisa non arriva a questa notte (anni dal %1 al %2)</source>
        <translation>the precise theory does not reach this night (years %1 to %2)</translation>
    </message>
    <message>
        <source>la notte non si può calcolare</source>
        <translation>the night cannot be computed</translation>
    </message>
    <message>
        <source>gli eventi mutui di queste date non si possono calcolare</source>
        <translation>the mutual events of these dates cannot be computed</translation>
    </message>
    <message>
        <source>i fenomeni rari di queste date non si possono calcolare</source>
        <translation>the rare sights of these dates cannot be computed</translation>
    </message>
    <message>
        <source>--data-folder: il sistema non indica una cartella dei dati</source>
        <translation>--data-folder: the system names no data folder</translation>
    </message>
</context>
</TS>
