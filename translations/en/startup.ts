<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>Startup</name>
    <message>
        <source>Non è stato possibile usare neppure la cartella dei dati %1.</source>
        <translation>The data folder %1 could not be used either.</translation>
    </message>
    <message>
        <source>Per questa sessione Tavrel usa le impostazioni predefinite.</source>
        <translation>For this session Tavrel uses the default settings.</translation>
    </message>
</context>
<context>
    <name>frmInformazioni</name>
    <message>
        <source>Le informazioni sul sistema non sono disponibili in questa fase</source>
        <translation>System information is not available at this time</translation>
    </message>
    <message>
        <source>Titolo applicazione</source>
        <translation>Application title</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Realizzato dal gruppo Tavrel.</source>
        <translation>Made by the Tavrel team.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Informazioni su %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Impostazioni in %1</source>
        <translation>Settings in %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Effemeridi di Tavrel e dei suoi satelliti</source>
        <translation>Ephemerides of Jupiter and its satellites</translation>
    </message>
    <message>
        <source>Prodotto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>mLingua</name>
    <message>
        <source>Lingua / Language</source>
        <translation>Lingua / Language</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>La lingua scelta sarà usata dal prossimo avvio di Tavrel.</source>
        <translation>The language chosen will be used from Tavrel's next start.</translation>
    </message>
    <message>
        <source>La lingua scelta è quella in uso.</source>
        <translation>The language chosen is the one in use.</translation>
    </message>
</context>
<context>
    <name>tavrel</name>
    <message>
        <source>tavrel: argomento non riconosciuto: "%1"
Per l'elenco delle opzioni: tavrel --help
</source>
        <translation>tavrel: unrecognised argument: "%1"
For the list of options: tavrel --help
</translation>
    </message>
    <message>
        <source>Uso: tavrel [--data-folder]
Meridiano centrale, Macchia Rossa e satelliti galileiani di Giove
per la data e l'ora scelte.

Senza opzioni le impostazioni (Imp.txt, Colore.txt, IOra.txt, Vista.txt,
Deriva.txt) stanno nella cartella di lavoro; il primo avvio le crea.

  --data-folder  le impostazioni nella cartella dei dati dell'utente
                 ($XDG_DATA_HOME/Tavrel, di norma ~/.local/share/Tavrel),
                 come la avvia la voce del menu
  -h, --help     mostra questo aiuto ed esce
  --version      mostra la versione ed esce

Stato d'uscita: 0 alla chiusura e dopo --help o --version,
2 per un argomento non riconosciuto.
Guida completa: man tavrel
</source>
        <translation>Usage: tavrel [--data-folder]
Jupiter's central meridian, Great Red Spot and Galilean satellites
for the date and time chosen.

Without options the settings (Imp.txt, Colore.txt, IOra.txt, Vista.txt,
Deriva.txt) are kept in the working folder; the first start creates them.

  --data-folder  the settings in the user's data folder
                 ($XDG_DATA_HOME/Tavrel, normally ~/.local/share/Tavrel),
                 as the desktop's menu entry starts it
  -h, --help     show this help and exit
  --version      show the version and exit

Exit status: 0 on closing and after --help or --version,
2 for an unrecognised argument.
Full guide: man tavrel
</translation>
    </message>
</context>
</TS>
