#include "texts/settings_texts.h"

#include "texts/file_texts.h"
#include "texts/filled_text.h"
#include "texts/number_texts.h"

namespace tavrel::texts {

namespace {

std::string asRecordHolds(double x) {
    return textOfDouble(x, '.');
}

}  // namespace

std::string cannotReadFileText(std::string_view file, std::string_view reason,
                               const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Settings", "Impossibile leggere il file %1: %2.")),
                      {file, reason});
}

std::string cannotRemoveFileText(std::string_view file, std::string_view reason,
                                 const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Settings", "Impossibile eliminare il file %1: %2.")),
                      {file, reason});
}

std::string cannotCreateFilesText(const std::vector<std::string>& files, std::string_view folder,
                                  std::string_view cause, const Catalogue& words) {
    const std::string names = listedNames(files, words);
    const std::string pattern =
        files.size() == 1 ? words.text(TAVREL_TEXT(
                                "Settings", "Impossibile creare il file %1 nella cartella %2: %3."))
                          : words.text(TAVREL_TEXT(
                                "Settings", "Impossibile creare i file %1 nella cartella %2: %3."));
    return filledText(pattern, {names, folder, cause});
}

std::string damagedFileText(std::string_view file, std::string_view reason,
                            std::string_view instead, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Settings", "Il file %1 è danneggiato: %2; %3.")),
                      {file, reason, instead});
}

std::string notANumberReason(std::size_t item, std::size_t wanted, const Catalogue& words) {
    if (wanted == 1) return words.text(TAVREL_TEXT("Settings", "il valore non è un numero"));
    return filledText(words.text(TAVREL_TEXT("Settings", "il valore n. %1 non è un numero")),
                      {std::to_string(item)});
}

std::string missingItemsReason(std::size_t found, std::size_t wanted, const Catalogue& words) {
    const std::string many = std::to_string(wanted);
    if (found == 0) {
        return wanted == 1
                   ? words.text(TAVREL_TEXT("Settings", "non contiene nessun valore"))
                   : filledText(words.text(TAVREL_TEXT(
                                    "Settings", "non contiene nessuno dei %1 valori attesi")),
                                {many});
    }
    return found == 1
               ? filledText(
                     words.text(TAVREL_TEXT("Settings", "contiene un solo valore dei %1 attesi")),
                     {many})
               : filledText(
                     words.text(TAVREL_TEXT("Settings", "contiene solo %1 dei %2 valori attesi")),
                     {std::to_string(found), many});
}

std::string eventiNightsReason(int largest, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT(
                          "Settings", "il valore n. 1 non è un numero intero di notti da 1 a %1")),
                      {std::to_string(largest)});
}

std::string nonexistentDateReason(double day, double month, double year, const Catalogue& words) {
    const std::string date =
        asRecordHolds(day) + "/" + asRecordHolds(month) + "/" + asRecordHolds(year);
    return filledText(words.text(TAVREL_TEXT("Settings", "la data %1 non esiste")), {date});
}

std::string implausibleDriftReason(double drift, double largest, const Catalogue& words) {
    return filledText(
        words.text(TAVREL_TEXT("Settings",
                               "la deriva di %1 gradi al mese non è plausibile (al più "
                               "%2 in valore assoluto)")),
        {asRecordHolds(drift), asRecordHolds(largest)});
}

std::string impossibleDeltaTReason(double deltaT, double largest, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Settings",
                                             "il Delta T di %1 secondi non è possibile (al più %2 "
                                             "in valore assoluto)")),
                      {asRecordHolds(deltaT), asRecordHolds(largest)});
}

std::string driftFormText(char separator, const Catalogue& words) {
    const std::string point(1, separator);
    return filledText(words.text(TAVREL_TEXT("Coordinate",
                                             "La deriva della Orvenna va scritta in gradi al mese, "
                                             "per esempio %1 o %2.")),
                      {"1" + point + "5", "-0" + point + "8"});
}

std::string notADateText(std::string_view typed, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Coordinate", "%1 non è una data.")), {typed});
}

std::string measuredLongitudeFormText(char separator, const Catalogue& words) {
    const std::string point(1, separator);
    return filledText(words.text(TAVREL_TEXT("Coordinate",
                                             "La longitudine misurata della Orvenna va scritta in "
                                             "gradi, da 0 a 360, per esempio %1.")),
                      {"105" + point + "5"});
}

std::string implausibleDriftText(double drift, double largest, char separator,
                                 const Catalogue& words) {
    const std::string limit = textOfDouble(largest, separator);
    return filledText(words.text(TAVREL_TEXT("Coordinate",
                                             "Una deriva della Orvenna di %1 gradi al mese non è "
                                             "plausibile: va scritta tra -%2 e %2 gradi al mese.")),
                      {textOfDouble(drift, separator), limit});
}

std::string impossibleDeltaTText(double deltaT, double largest, char separator,
                                 const Catalogue& words) {
    const std::string limit = textOfDouble(largest, separator);
    return filledText(words.text(TAVREL_TEXT("Coordinate",
                                             "Un Delta T di %1 secondi non è possibile: va scritto "
                                             "tra -%2 e %2 secondi.")),
                      {textOfDouble(deltaT, separator), limit});
}

std::string namedBoxText(std::string_view role, std::string_view typed, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("Coordinate", "%1 «%2»")), {role, typed});
}

std::string boxesHidingTheirNumberText(const std::vector<std::string>& boxes,
                                       const Catalogue& words) {
    std::string named;
    for (const std::string& box : boxes) {
        if (!named.empty()) named += ", ";
        named += box;
    }
    return filledText(boxes.size() == 1
                          ? words.text(TAVREL_TEXT("Coordinate",
                                                   "Non si legge come numero: %1. Il numero va "
                                                   "scritto all'inizio della casella."))
                          : words.text(TAVREL_TEXT("Coordinate",
                                                   "Non si leggono come numeri: %1. Il numero va "
                                                   "scritto all'inizio della casella.")),
                      {named});
}

std::string longitudeDegreesTip(const Catalogue& words) {
    return words.text(TAVREL_TEXT("Coordinate",
                                  "Gradi di longitudine, positivi a est di Greenwich. A ovest il "
                                  "segno meno va sia sui gradi sia sui primi: 74° 30' O si scrive "
                                  "-74 e -30"));
}

std::string longitudeMinutesTip(const Catalogue& words) {
    return words.text(TAVREL_TEXT("Coordinate",
                                  "Primi di longitudine, con il segno dei gradi. A ovest il segno "
                                  "meno va sia sui gradi sia sui primi: 74° 30' O si scrive -74 e "
                                  "-30"));
}

std::string latitudeDegreesTip(const Catalogue& words) {
    return words.text(TAVREL_TEXT("Coordinate",
                                  "Gradi di latitudine, positivi a nord dell'equatore. A sud il "
                                  "segno meno va sia sui gradi sia sui primi: 33° 52' S si scrive "
                                  "-33 e -52"));
}

std::string latitudeMinutesTip(const Catalogue& words) {
    return words.text(TAVREL_TEXT("Coordinate",
                                  "Primi di latitudine, con il segno dei gradi. A sud il segno "
                                  "meno va sia sui gradi sia sui primi: 33° 52' S si scrive -33 e "
                                  "-52"));
}

}  // namespace tavrel::texts
