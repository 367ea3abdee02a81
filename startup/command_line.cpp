#include "startup/command_line.h"

#include "runtime_surface/shown_text.h"
#include "startup/version.h"
#include "texts/catalogue.h"

namespace tavrel::startup {

namespace {

const QString kDataFolderOption = QStringLiteral("--data-folder");

/// An argument the program does not know; %1 the argument.
constexpr texts::Text kUnknownArgument = TAVREL_TEXT("tavrel",
                                                     "tavrel: argomento non riconosciuto: \"%1\"\n"
                                                     "Per l'elenco delle opzioni: tavrel --help\n");

constexpr texts::Text kHelp =
    TAVREL_TEXT("tavrel",
                "Uso: tavrel [--data-folder]\n"
                "Meridiano centrale, Macchia Rossa e satelliti galileiani di Giove\n"
                "per la data e l'ora scelte.\n"
                "\n"
                "Senza opzioni le impostazioni (Imp.txt, Colore.txt, IOra.txt, Vista.txt,\n"
                "Deriva.txt) stanno nella cartella di lavoro; il primo avvio le crea.\n"
                "\n"
                "  --data-folder  le impostazioni nella cartella dei dati dell'utente\n"
                "                 ($XDG_DATA_HOME/Tavrel, di norma ~/.local/share/Tavrel),\n"
                "                 come la avvia la voce del menu\n"
                "  -h, --help     mostra questo aiuto ed esce\n"
                "  --version      mostra la versione ed esce\n"
                "\n"
                "Stato d'uscita: 0 alla chiusura e dopo --help o --version,\n"
                "2 per un argomento non riconosciuto.\n"
                "Guida completa: man tavrel\n");

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    QString unknown;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            return {StartRequest::Help, false, {}};
        }
        if (argument == QLatin1String("--version")) return {StartRequest::Version, false, {}};
        if (argument == kDataFolderOption) {
            line.dataFolder = true;
        } else if (unknown.isNull()) {
            unknown = argument;
        }
    }
    if (!unknown.isNull()) {
        line.request = StartRequest::UsageError;
        line.error = runtime_surface::shown(kUnknownArgument).arg(unknown);
    }
    return line;
}

QString helpText() {
    return runtime_surface::shown(kHelp);
}

QString versionLine() {
    return QStringLiteral("tavrel %1\n").arg(QLatin1String(kVersionString));
}

}  // namespace tavrel::startup
