#include "texts/night_events_texts.h"

#include <array>
#include <cstddef>
#include <string>

#include "ephemeris/events.h"
#include "ephemeris/phenomena.h"
#include "ephemeris/precise_events.h"
#include "ephemeris/year_range.h"
#include "texts/filled_text.h"
#include "texts/number_texts.h"

namespace tavrel::texts::night {

namespace {

/// The note as a sentence: its first letter upper case (the notes begin
/// with an ASCII letter), a full stop at its end.
std::string sentence(std::string note) {
    if (!note.empty() && note[0] >= 'a' && note[0] <= 'z') {
        note[0] = static_cast<char>(note[0] - 'a' + 'A');
    }
    return note + '.';
}

/// The status of a span whose nights are all given.
std::string doneText(const NightsCount& count, const Catalogue& words) {
    const int n = count.nights;
    if (count.events == 0) {
        return n == 1
                   ? words.text(TAVREL_TEXT("frmEventi", "Nessun evento in queste 24 ore."))
                   : filledText(
                         words.text(TAVREL_TEXT("frmEventi", "Nessun evento in queste %1 notti.")),
                         {std::to_string(n)});
    }
    return countedText(count.events, kOneEvent, kManyEvents, words) + ", " +
           countedText(count.observable, kOneObservable, kManyObservable, words) + ", " +
           countedText(count.combinations, TAVREL_TEXT("frmEventi", "%1 combinazione"),
                       TAVREL_TEXT("frmEventi", "%1 combinazioni"), words) +
           (n == 1 ? std::string()
                   : filledText(words.text(TAVREL_TEXT("frmEventi", " in %1 notti")),
                                {std::to_string(n)})) +
           '.';
}

}  // namespace

std::string columnHeader(int column, const Catalogue& words) {
    static constexpr std::array<Text, 6> kHeaders{
        TAVREL_TEXT("frmEventi", "Data"),   TAVREL_TEXT("frmEventi", "Ora"),
        TAVREL_TEXT("frmEventi", "Evento"), TAVREL_TEXT("frmEventi", "Altezza di Tavrel"),
        TAVREL_TEXT("frmEventi", "Cielo"),  TAVREL_TEXT("frmEventi", "Note")};
    return column >= 0 && column < static_cast<int>(kHeaders.size())
               ? words.text(kHeaders[static_cast<std::size_t>(column)])
               : "";
}

std::string observableLegend(char separator, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmEventi",
                                             "Grassetto verde: evento osservabile (Tavrel sopra "
                                             "l'orizzonte e il Sole più di %1° sotto "
                                             "l'orizzonte).")),
                      {textOfDouble(-eph::kObservableSunBelow, separator)});
}

std::string combinationLegend(char separator, const Catalogue& words) {
    return filledText(
        words.text(TAVREL_TEXT("frmEventi",
                               "Sfondo giallo, nota \"%1\": due ombre sul disco, o "
                               "un'ombra sul disco con la Orvenna entro %2° dal "
                               "meridiano centrale.")),
        {words.text(kCombination), textOfDouble(eph::kSpotMeridianHalfWindow, separator)});
}

std::string referenceName(float fuso, char separator, const Catalogue& words) {
    if (fuso == 1) return words.text(TAVREL_TEXT("frmEventi", "Ora Estiva"));
    if (fuso == 0) return words.text(TAVREL_TEXT("frmEventi", "Tempo Medio"));
    if (fuso == -1) return words.text(TAVREL_TEXT("frmEventi", "Tempo Universale"));
    // Not one of the three options: the offset from Universal Time.
    const float fromUT = fuso + 1;
    return std::string("UT") + (fromUT < 0 ? "" : "+") + textOfSingle(fromUT, separator);
}

std::string outsideYearsNote(const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmEventi",
                                             "nessun calcolo per le notti prima "
                                             "dell'anno %1 o dopo il %2")),
                      {textOfDouble(eph::kFirstYear, '.'), textOfDouble(eph::kLastYear, '.')});
}

std::string outsidePreciseYearsNote(const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmEventi",
                                             "la teoria precisa copre gli anni dal %1 al %2: per "
                                             "questa notte togliere la spunta a \"%3\"")),
                      {std::to_string(eph::kPreciseFirstYear),
                       std::to_string(eph::kPreciseLastYear), words.text(kPrecise)});
}

std::string invalidInputNote(const Catalogue& words) {
    return words.text(TAVREL_TEXT("frmEventi",
                                  "nessun calcolo: un valore della data o delle "
                                  "impostazioni non è un numero finito"));
}

std::string interruptedNote(const Catalogue& words) {
    return words.text(TAVREL_TEXT("frmEventi", "calcolo interrotto"));
}

std::string nightHeading(const std::string& date, const std::string& note, const Catalogue& words) {
    return note.empty()
               ? filledText(words.text(TAVREL_TEXT("frmEventi", "Notte del %1")), {date})
               : filledText(words.text(TAVREL_TEXT("frmEventi", "Notte del %1: %2")), {date, note});
}

std::string noEventNote(bool onlyObservable, const Catalogue& words) {
    return onlyObservable ? words.text(TAVREL_TEXT("frmEventi", "nessun evento osservabile"))
                          : words.text(TAVREL_TEXT("frmEventi", "nessun evento"));
}

std::string datesText(const std::string& first, const std::string& last, const Catalogue& words) {
    return last.empty()
               ? first
               : filledText(words.text(TAVREL_TEXT("frmEventi", "%1 al %2")), {first, last});
}

std::string titleText(const std::string& first, const std::string& last, const Catalogue& words) {
    if (last.empty()) {
        return filledText(words.text(TAVREL_TEXT("frmEventi", "Eventi della notte del %1")),
                          {first});
    }
    return filledText(words.text(TAVREL_TEXT("frmEventi", "Eventi delle notti dal %1 al %2")),
                      {first, last});
}

std::string intervalText(const std::string& start, const std::string& hour, const std::string& next,
                         const std::string& reference, const Catalogue& words) {
    if (hour.empty()) {
        return filledText(words.text(TAVREL_TEXT("frmEventi",
                                                 "Dalle ore 12:00 del %1 alle ore "
                                                 "12:00 del %2, ore in %3")),
                          {start, next, reference});
    }
    return filledText(words.text(TAVREL_TEXT("frmEventi",
                                             "Dalle ore %1 del %2 alle ore %1 del %3 "
                                             "(mezzogiorno medio del luogo), ore in %4")),
                      {hour, start, next, reference});
}

std::string changingIntervalText(const std::string& startHour, const std::string& start,
                                 const std::string& endHour, const std::string& next,
                                 const std::string& reference, const Catalogue& words) {
    return filledText(
        words.text(TAVREL_TEXT("frmEventi", "Dalle ore %1 del %2 alle ore %3 del %4, ore in %5")),
        {startHour, start, endHour, next, reference});
}

std::string observerText(bool read, const std::string& site, const std::string& spot,
                         const std::string& deltaT, const Catalogue& words) {
    if (!read) return words.text(TAVREL_TEXT("frmEventi", "Osservatore: impostazioni non lette"));
    if (spot.empty()) {
        return filledText(words.text(TAVREL_TEXT("frmEventi", "Osservatore: %1; Delta T %2 s")),
                          {site, deltaT});
    }
    return filledText(words.text(TAVREL_TEXT("frmEventi",
                                             "Osservatore: %1; longitudine della "
                                             "Orvenna %2°; Delta T %3 s")),
                      {site, spot, deltaT});
}

std::string statusText(const NightsCount& count, const Catalogue& words) {
    const int n = count.nights;
    if (count.given < n) {
        return filledText(
            words.text(count.given == 1
                           ? TAVREL_TEXT("frmEventi", "Calcolo in corso: %1 notte su %2.")
                           : TAVREL_TEXT("frmEventi", "Calcolo in corso: %1 notti su %2.")),
            {std::to_string(count.given), std::to_string(n)});
    }
    if (n == 1 && count.noted > 0) return sentence(count.firstNote);
    std::string text = doneText(count, words);
    if (count.noted > 0) {
        text += ' ';
        text += countedText(
            count.noted, TAVREL_TEXT("frmEventi", "%1 notte non calcolata: vedi la tabella."),
            TAVREL_TEXT("frmEventi", "%1 notti non calcolate: vedi la tabella."), words);
    }
    return text;
}

std::string pageText(int n, int total, const Catalogue& words) {
    return filledText(words.text(TAVREL_TEXT("frmEventi", "Pagina %1 di %2")),
                      {std::to_string(n), std::to_string(total)});
}

std::string nothingToExportText(bool span, const Catalogue& words) {
    return words.text(
        span ? TAVREL_TEXT("frmEventi", "Nessun evento osservabile da esportare in queste notti.")
             : TAVREL_TEXT("frmEventi", "Nessun evento osservabile da esportare in questa notte."));
}

std::string outsideCalendarYearsText(bool span, const Catalogue& words) {
    return words.text(span ? TAVREL_TEXT("frmEventi",
                                         "Gli eventi osservabili di queste notti cadono in anni "
                                         "che un calendario non può contenere: nulla da "
                                         "esportare.")
                           : TAVREL_TEXT("frmEventi",
                                         "Gli eventi osservabili di questa notte cadono in anni "
                                         "che un calendario non può contenere: nulla da "
                                         "esportare."));
}

std::string beyondCalendarYearsText(int first, int last, bool span, const Catalogue& words) {
    return filledText(
        words.text(span ? TAVREL_TEXT("frmEventi",
                                      "Un calendario può contenere solo gli anni dal %1 al %2 e "
                                      "gli eventi osservabili di queste notti ne escono: nulla è "
                                      "stato esportato.")
                        : TAVREL_TEXT("frmEventi",
                                      "Un calendario può contenere solo gli anni dal %1 al %2 e "
                                      "gli eventi osservabili di questa notte ne escono: nulla è "
                                      "stato esportato.")),
        {std::to_string(first), std::to_string(last)});
}

std::string exportFileName(const std::string& first, const std::string& last,
                           const Catalogue& words) {
    std::string name = filledText(words.text(TAVREL_TEXT("frmEventi", "Eventi %1.ics")),
                                  {datesText(first, last, words)});
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    return name;
}

std::string exportFailedText(const std::string& file, const std::string& reason,
                             const Catalogue& words) {
    return filledText(
        words.text(TAVREL_TEXT("frmEventi", "Impossibile esportare gli eventi nel file %1: %2.")),
        {file, reason});
}

std::string exportedText(long long events, const std::string& name, const Catalogue& words) {
    return filledText(
        words.text(events == 1
                       ? TAVREL_TEXT("frmEventi", "%1 evento osservabile esportato in %2.")
                       : TAVREL_TEXT("frmEventi", "%1 eventi osservabili esportati in %2.")),
        {std::to_string(events), name});
}

}  // namespace tavrel::texts::night
