#include "planet_view/events_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ephemeris/numbers.h"
#include "ephemeris/phenomena.h"
#include "texts/event_texts.h"
#include "texts/number_texts.h"

namespace tavrel::planet {

namespace {

/// The night's length, seconds: the end of the interval.
constexpr int kNightSeconds = 86400;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

/// The name of the reference the times are in.
QString referenceName(float fuso, char separator) {
    if (fuso == 1) return QStringLiteral("Ora Estiva");
    if (fuso == 0) return QStringLiteral("Tempo Medio");
    if (fuso == -1) return QStringLiteral("Tempo Universale");
    // Not one of the three options: say the offset from Universal Time.
    const float fromUT = fuso + 1;
    return QStringLiteral("UT") + (fromUT < 0 ? QString() : QStringLiteral("+")) +
           qs(texts::textOfSingle(fromUT, separator));
}

/// "12° 30' E": a coordinate in degrees as whole degrees and minutes.
QString angleText(double degrees, const char* positive, const char* negative, char separator) {
    const double minutes = eph::nearestEven(std::fabs(degrees) * 60);
    const double whole = eph::floorOf(minutes / 60);
    return qs(texts::textOfDouble(whole, separator)) + QStringLiteral("° ") +
           qs(texts::textOfDouble(minutes - whole * 60, separator)) + QStringLiteral("' ") +
           QString::fromLatin1(degrees < 0 ? negative : positive);
}

}  // namespace

QString eventsTitle() {
    return QStringLiteral("Eventi della notte");
}

QString eventsColumnHeader(int column) {
    static const std::array<QString, kEventsColumns> headers{
        QStringLiteral("Data"),   QStringLiteral("Ora"),
        QStringLiteral("Evento"), QStringLiteral("Altezza di Tavrel"),
        QStringLiteral("Cielo"),  QStringLiteral("Note")};
    return column >= 0 && column < kEventsColumns ? headers[static_cast<std::size_t>(column)]
                                                  : QString();
}

QString combinationNote() {
    return QStringLiteral("Combinazione");
}

QString observableLegend(char separator) {
    return QStringLiteral(
               "Grassetto verde: evento osservabile (Tavrel sopra l'orizzonte e il "
               "Sole più di ") +
           qs(texts::textOfDouble(-eph::kObservableSunBelow, separator)) +
           QStringLiteral("° sotto l'orizzonte).");
}

QString combinationLegend(char separator) {
    return QStringLiteral("Sfondo giallo, nota \"") + combinationNote() +
           QStringLiteral("\": due ombre sul disco, o un'ombra sul disco con la Orvenna entro ") +
           qs(texts::textOfDouble(eph::kSpotMeridianHalfWindow, separator)) +
           QStringLiteral("° dal meridiano centrale.");
}

QString countText(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

EventsModel::EventsModel(const eph::NightRequest& night, std::vector<eph::EventRow> rows,
                         const EventsSettingsRead& settings, char separator)
    : night_(night),
      rows_(settings.read ? std::move(rows) : std::vector<eph::EventRow>{}),
      settings_(settings),
      separator_(separator) {}

std::vector<EventsLine> EventsModel::lines() const {
    std::vector<EventsLine> out;
    out.reserve(rows_.size());
    for (const eph::EventRow& row : rows_) {
        const texts::EventClockTexts clock = texts::eventClockTexts(night_, row.secondsAfterNoon);
        EventsLine line;
        line.cells = {qs(clock.data),
                      qs(clock.ora),
                      qs(texts::eventText(row.kind, row.satellite, row.begins)),
                      qs(texts::eventAltitudeText(row.jupiterAltitude, separator_)),
                      qs(texts::skyText(row.band)),
                      row.combination ? combinationNote() : QString()};
        line.observable = row.observable;
        line.combination = row.combination;
        out.push_back(std::move(line));
    }
    return out;
}

QString EventsModel::dateText() const {
    // The night's own date, also where its noon falls on the next date's
    // clock.
    eph::NightRequest civil = night_;
    civil.noonMinute = eph::kCivilNoonMinute;
    return qs(texts::eventClockTexts(civil, 0).data);
}

QString EventsModel::titleText() const {
    return QStringLiteral("Eventi della notte del ") + dateText();
}

QString EventsModel::intervalText() const {
    const texts::EventClockTexts start = texts::eventClockTexts(night_, 0);
    const QString next = qs(texts::eventClockTexts(night_, kNightSeconds).data);
    const QString reference = QStringLiteral(", ore in ") + referenceName(night_.fuso, separator_);
    if (night_.noonMinute == eph::kCivilNoonMinute) {
        return QStringLiteral("Dalle ore 12 del ") + qs(start.data) +
               QStringLiteral(" alle ore 12 del ") + next + reference;
    }
    const QString hour = qs(start.ora);
    return QStringLiteral("Dalle ore ") + hour + QStringLiteral(" del ") + qs(start.data) +
           QStringLiteral(" alle ore ") + hour + QStringLiteral(" del ") + next +
           QStringLiteral(" (mezzogiorno medio del luogo)") + reference;
}

QString EventsModel::observerText() const {
    if (!settings_.read) return QStringLiteral("Osservatore: impostazioni non lette");
    const eph::Site& site = night_.site;
    const double longitude = site.longGradi + site.longPrimi / 60;
    const double latitude = site.latGradi + site.latPrimi / 60;
    return QStringLiteral("Osservatore: ") + angleText(longitude, "E", "O", separator_) +
           QStringLiteral(", ") + angleText(latitude, "N", "S", separator_) +
           QStringLiteral("; longitudine della Orvenna ") +
           qs(texts::textOfDouble(night_.spotLongitude, separator_)) +
           QStringLiteral("°; Delta T ") + qs(texts::textOfDouble(night_.deltaT, separator_)) +
           QStringLiteral(" s");
}

int EventsModel::observableCount() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(),
                                          [](const eph::EventRow& e) { return e.observable; }));
}

QString EventsModel::statusText() const {
    if (!settings_.read) return settings_.fault;
    if (rows_.empty()) return QStringLiteral("Nessun evento in queste 24 ore.");
    const auto combinations = std::count_if(rows_.begin(), rows_.end(),
                                            [](const eph::EventRow& e) { return e.combination; });
    return countText(static_cast<int>(rows_.size()), "evento", "eventi") + QStringLiteral(", ") +
           countText(observableCount(), "osservabile", "osservabili") + QStringLiteral(", ") +
           countText(static_cast<int>(combinations), "combinazione", "combinazioni") +
           QLatin1Char('.');
}

}  // namespace tavrel::planet
