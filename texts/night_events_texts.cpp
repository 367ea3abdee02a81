#include "texts/night_events_texts.h"

#include <array>
#include <cstddef>
#include <string>

#include "ephemeris/events.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/precise_events.h"
#include "ephemeris/year_range.h"
#include "texts/number_texts.h"

namespace tavrel::texts::night {

std::string columnHeader(int column) {
    static constexpr std::array<const char*, 6> kHeaders{
        "Data", "Ora", "Evento", "Altezza di Tavrel", "Cielo", "Note"};
    return column >= 0 && column < static_cast<int>(kHeaders.size())
               ? kHeaders[static_cast<std::size_t>(column)]
               : "";
}

std::string observableLegend(char separator) {
    return "Grassetto verde: evento osservabile (Tavrel sopra l'orizzonte e il Sole più di " +
           textOfDouble(-eph::kObservableSunBelow, separator) + "° sotto l'orizzonte).";
}

std::string combinationLegend(char separator) {
    return std::string("Sfondo giallo, nota \"") + kCombination +
           "\": due ombre sul disco, o un'ombra sul disco con la Orvenna entro " +
           textOfDouble(eph::kSpotMeridianHalfWindow, separator) + "° dal meridiano centrale.";
}

std::string referenceName(float fuso, char separator) {
    if (fuso == 1) return "Ora Estiva";
    if (fuso == 0) return "Tempo Medio";
    if (fuso == -1) return "Tempo Universale";
    // Not one of the three options: the offset from Universal Time.
    const float fromUT = fuso + 1;
    return std::string("UT") + (fromUT < 0 ? "" : "+") + textOfSingle(fromUT, separator);
}

std::string outsideYearsNote() {
    return "nessun calcolo per le notti prima dell'anno " + textOfDouble(eph::kFirstYear, '.') +
           " o dopo il " + textOfDouble(eph::kLastYear, '.');
}

std::string outsidePreciseYearsNote() {
    return "la teoria precisa copre gli anni dal " + std::to_string(eph::kPreciseFirstYear) +
           " al " + std::to_string(eph::kPreciseLastYear) +
           ": per questa notte togliere la spunta a \"Orari della teoria precisa\"";
}

std::string invalidInputNote() {
    return "nessun calcolo: un valore della data o delle impostazioni non è un numero finito";
}

std::string interruptedNote() {
    return "calcolo interrotto";
}

std::string nightHeading(const std::string& date, const std::string& note) {
    return "Notte del " + date + (note.empty() ? std::string() : ": " + note);
}

std::string noEventNote(bool onlyObservable) {
    return onlyObservable ? "nessun evento osservabile" : "nessun evento";
}

std::string datesText(const std::string& first, const std::string& last) {
    return last.empty() ? first : first + " al " + last;
}

std::string titleText(const std::string& first, const std::string& last) {
    if (last.empty()) return "Eventi della notte del " + first;
    return "Eventi delle notti dal " + first + " al " + last;
}

std::string intervalText(const std::string& start, const std::string& hour, const std::string& next,
                         const std::string& reference) {
    const std::string in = ", ore in " + reference;
    if (hour.empty()) return "Dalle ore 12:00 del " + start + " alle ore 12:00 del " + next + in;
    return "Dalle ore " + hour + " del " + start + " alle ore " + hour + " del " + next +
           " (mezzogiorno medio del luogo)" + in;
}

std::string observerText(bool read, const std::string& site, const std::string& spot,
                         const std::string& deltaT) {
    if (!read) return "Osservatore: impostazioni non lette";
    const std::string spotPart = spot.empty() ? "" : "; longitudine della Orvenna " + spot + "°";
    return "Osservatore: " + site + spotPart + "; Delta T " + deltaT + " s";
}

std::string countText(long long n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

namespace {

/// The note as a sentence: its first letter upper case (the notes begin
/// with an ASCII letter), a full stop at its end.
std::string sentence(std::string note) {
    if (!note.empty() && note[0] >= 'a' && note[0] <= 'z') {
        note[0] = static_cast<char>(note[0] - 'a' + 'A');
    }
    return note + '.';
}

}  // namespace

std::string statusText(const NightsCount& count) {
    const int n = count.nights;
    if (count.given < n) {
        return "Calcolo in corso: " + countText(count.given, "notte", "notti") + " su " +
               std::to_string(n) + '.';
    }
    if (n == 1 && count.noted > 0) return sentence(count.firstNote);
    std::string text;
    if (count.events == 0) {
        text = n == 1 ? "Nessun evento in queste 24 ore."
                      : "Nessun evento in queste " + std::to_string(n) + " notti.";
    } else {
        text = countText(count.events, "evento", "eventi") + ", " +
               countText(count.observable, "osservabile", "osservabili") + ", " +
               countText(count.combinations, "combinazione", "combinazioni") +
               (n == 1 ? std::string() : " in " + std::to_string(n) + " notti") + '.';
    }
    if (count.noted > 0) {
        text += ' ' + countText(count.noted, "notte non calcolata: vedi la tabella.",
                                "notti non calcolate: vedi la tabella.");
    }
    return text;
}

std::string pageText(int n, int total) {
    return "Pagina " + std::to_string(n) + " di " + std::to_string(total);
}

std::string nothingToExportText(bool span) {
    return span ? "Nessun evento osservabile da esportare in queste notti."
                : "Nessun evento osservabile da esportare in questa notte.";
}

std::string outsideCalendarYearsText(bool span) {
    return span ? "Gli eventi osservabili di queste notti cadono in anni che un calendario non "
                  "può contenere: nulla da esportare."
                : "Gli eventi osservabili di questa notte cadono in anni che un calendario non "
                  "può contenere: nulla da esportare.";
}

std::string beyondCalendarYearsText(int first, int last, bool span) {
    return "Un calendario può contenere solo gli anni dal " + std::to_string(first) + " al " +
           std::to_string(last) + " e gli eventi osservabili di " +
           (span ? "queste notti" : "questa notte") + " ne escono: nulla è stato esportato.";
}

std::string exportFileName(const std::string& first, const std::string& last) {
    std::string name = "Eventi " + datesText(first, last) + ".ics";
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    return name;
}

std::string exportFailedText(const std::string& file, const std::string& reason) {
    return "Impossibile esportare gli eventi nel file " + file + ": " + reason + '.';
}

std::string exportedText(long long events, const std::string& name) {
    return countText(events, "evento osservabile esportato", "eventi osservabili esportati") +
           " in " + name + '.';
}

}  // namespace tavrel::texts::night
