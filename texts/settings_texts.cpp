#include "texts/settings_texts.h"

#include "texts/number_texts.h"

namespace tavrel::texts {

namespace {

std::string asRecordHolds(double x) {
    return textOfDouble(x, '.');
}

}  // namespace

std::string cannotReadFileText(std::string_view file, std::string_view reason) {
    return "Impossibile leggere il file " + std::string(file) + ": " + std::string(reason) + ".";
}

std::string cannotRemoveFileText(std::string_view file, std::string_view reason) {
    return "Impossibile eliminare il file " + std::string(file) + ": " + std::string(reason) + ".";
}

std::string cannotCreateFilesText(const std::vector<std::string>& files, std::string_view folder,
                                  std::string_view cause) {
    std::string names = files.empty() ? std::string() : files.front();
    for (std::size_t i = 1; i < files.size(); ++i)
        names += (i + 1 == files.size() ? " e " : ", ") + files[i];
    return "Impossibile creare " + std::string(files.size() == 1 ? "il file " : "i file ") + names +
           " nella cartella " + std::string(folder) + ": " + std::string(cause) + ".";
}

std::string damagedFileText(std::string_view file, std::string_view reason,
                            std::string_view instead) {
    return "Il file " + std::string(file) + " è danneggiato: " + std::string(reason) + "; " +
           std::string(instead) + ".";
}

std::string notANumberReason(std::size_t item, std::size_t wanted) {
    return wanted == 1 ? std::string("il valore non è un numero")
                       : "il valore n. " + std::to_string(item) + " non è un numero";
}

std::string missingItemsReason(std::size_t found, std::size_t wanted) {
    if (found == 0) {
        return wanted == 1
                   ? std::string("non contiene nessun valore")
                   : "non contiene nessuno dei " + std::to_string(wanted) + " valori attesi";
    }
    return found == 1 ? "contiene un solo valore dei " + std::to_string(wanted) + " attesi"
                      : "contiene solo " + std::to_string(found) + " dei " +
                            std::to_string(wanted) + " valori attesi";
}

std::string eventiNightsReason(int largest) {
    return "il valore n. 1 non è un numero intero di notti da 1 a " + std::to_string(largest);
}

std::string nonexistentDateReason(double day, double month, double year) {
    return "la data " + asRecordHolds(day) + "/" + asRecordHolds(month) + "/" +
           asRecordHolds(year) + " non esiste";
}

std::string implausibleDriftReason(double drift, double largest) {
    return "la deriva di " + asRecordHolds(drift) + " gradi al mese non è plausibile (al più " +
           asRecordHolds(largest) + " in valore assoluto)";
}

std::string impossibleDeltaTReason(double deltaT, double largest) {
    return "il Delta T di " + asRecordHolds(deltaT) + " secondi non è possibile (al più " +
           asRecordHolds(largest) + " in valore assoluto)";
}

std::string driftFormText(char separator) {
    const std::string point(1, separator);
    return "La deriva della Orvenna va scritta in gradi al mese, per esempio 1" + point + "5 o -0" +
           point + "8.";
}

std::string notADateText(std::string_view typed) {
    return std::string(typed) + " non è una data.";
}

std::string measuredLongitudeFormText(char separator) {
    const std::string point(1, separator);
    return "La longitudine misurata della Orvenna va scritta in gradi, da 0 a 360, per esempio "
           "105" +
           point + "5.";
}

std::string implausibleDriftText(double drift, double largest, char separator) {
    const std::string limit = textOfDouble(largest, separator);
    return "Una deriva della Orvenna di " + textOfDouble(drift, separator) +
           " gradi al mese non è plausibile: va scritta tra -" + limit + " e " + limit +
           " gradi al mese.";
}

std::string impossibleDeltaTText(double deltaT, double largest, char separator) {
    const std::string limit = textOfDouble(largest, separator);
    return "Un Delta T di " + textOfDouble(deltaT, separator) +
           " secondi non è possibile: va scritto tra -" + limit + " e " + limit + " secondi.";
}

std::string namedBoxText(std::string_view role, std::string_view typed) {
    return std::string(role) + " «" + std::string(typed) + "»";
}

std::string boxesHidingTheirNumberText(const std::vector<std::string>& boxes) {
    std::string named;
    for (const std::string& box : boxes) {
        if (!named.empty()) named += ", ";
        named += box;
    }
    return (boxes.size() == 1 ? "Non si legge come numero: " : "Non si leggono come numeri: ") +
           named + ". Il numero va scritto all'inizio della casella.";
}

namespace {

std::string degreesTip(std::string_view coordinate, std::string_view positive,
                       std::string_view negative, std::string_view example,
                       std::string_view degrees, std::string_view minutes) {
    return "Gradi di " + std::string(coordinate) + ", positivi " + std::string(positive) + ". " +
           std::string(negative) +
           " il segno meno va sia sui gradi sia sui primi: " + std::string(example) +
           " si scrive " + std::string(degrees) + " e " + std::string(minutes);
}

std::string minutesTip(std::string_view coordinate, std::string_view negative,
                       std::string_view example, std::string_view degrees,
                       std::string_view minutes) {
    return "Primi di " + std::string(coordinate) + ", con il segno dei gradi. " +
           std::string(negative) +
           " il segno meno va sia sui gradi sia sui primi: " + std::string(example) +
           " si scrive " + std::string(degrees) + " e " + std::string(minutes);
}

}  // namespace

std::string longitudeDegreesTip() {
    return degreesTip("longitudine", "a est di Greenwich", "A ovest", "74° 30' O", "-74", "-30");
}

std::string longitudeMinutesTip() {
    return minutesTip("longitudine", "A ovest", "74° 30' O", "-74", "-30");
}

std::string latitudeDegreesTip() {
    return degreesTip("latitudine", "a nord dell'equatore", "A sud", "33° 52' S", "-33", "-52");
}

std::string latitudeMinutesTip() {
    return minutesTip("latitudine", "A sud", "33° 52' S", "-33", "-52");
}

}  // namespace tavrel::texts
