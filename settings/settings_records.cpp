#include "settings/settings_records.h"

#include <initializer_list>
#include <string_view>

#include "ephemeris/numbers.h"
#include "runtime_surface/shown_text.h"
#include "texts/number_texts.h"
#include "texts/settings_texts.h"

namespace tavrel::settings {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

void appendItem(QByteArray& out, double value) {
    out += QByteArray::fromStdString(texts::textOfDouble(value, '.'));
}

template <typename T, std::size_t N, typename Make>
ParsedRecord<T> parse(QByteArrayView text, Make make) {
    std::array<double, N> items{};
    ParsedRecord<T> parsed;
    parsed.found = readItemsInto(text, items);
    parsed.wanted = N;
    parsed.value = make(items);
    return parsed;
}

}  // namespace

ItemsFound readItemsInto(QByteArrayView text, std::span<double> out) {
    ItemsFound found;
    for (double& item : out) item = 0;
    std::string_view rest(text.data(), static_cast<std::size_t>(text.size()));
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);

    std::size_t index = 0;
    std::size_t begin = 0;  // start of the current item in `rest`
    bool hasContent = false;
    for (std::size_t i = 0; i <= rest.size() && index < out.size(); ++i) {
        const bool atEnd = i == rest.size();
        const char c = atEnd ? '\n' : rest[i];
        if (c == ',' || (isLineEnd(c) && hasContent)) {
            const texts::LeadingNumber number =
                texts::scanLeadingNumber(rest.substr(begin, i - begin));
            if (found.firstNotNumber == 0 && number.length == 0) found.firstNotNumber = index + 1;
            out[index++] = number.value;
            begin = i + 1;
            hasContent = false;
        } else if (isLineEnd(c)) {
            begin = i + 1;  // a line end right after a separator adds no item
        } else if (!isBlank(c)) {
            hasContent = true;
        }
    }
    found.count = index;
    return found;
}

ParsedRecord<Impostazioni> parseImpostazioni(QByteArrayView text) {
    return parse<Impostazioni, 6>(text, [](const std::array<double, 6>& v) {
        return Impostazioni{v[0], v[1], v[2], v[3], v[4], v[5]};
    });
}

ParsedRecord<ColoreScelto> parseColore(QByteArrayView text) {
    return parse<ColoreScelto, 4>(text, [](const std::array<double, 4>& v) {
        return ColoreScelto{v[0], v[1], v[2], v[3]};
    });
}

ParsedRecord<double> parseSceltaOra(QByteArrayView text) {
    return parse<double, 1>(text, [](const std::array<double, 1>& v) { return v[0]; });
}

ParsedRecord<std::array<double, 2>> parseVista(QByteArrayView text) {
    return parse<std::array<double, 2>, 2>(text, [](const std::array<double, 2>& v) { return v; });
}

ParsedRecord<std::array<double, 4>> parseEventi(QByteArrayView text) {
    ParsedRecord<std::array<double, 4>> parsed =
        parse<std::array<double, 4>, 4>(text, [](const std::array<double, 4>& v) { return v; });
    // The first three choices alone are a whole file; the frame's tick is
    // the fourth item, when there.
    constexpr std::size_t kChoicesWithoutFrame = 3;
    if (parsed.found.count <= kChoicesWithoutFrame) parsed.wanted = kChoicesWithoutFrame;
    return parsed;
}

ParsedRecord<DerivaOrvenna> parseDeriva(QByteArrayView text) {
    return parse<DerivaOrvenna, 5>(text, [](const std::array<double, 5>& v) {
        return DerivaOrvenna{v[0], v[1], v[2], v[3], v[4]};
    });
}

QString damageReason(const ItemsFound& found, std::size_t wanted) {
    return QString::fromStdString(
        found.firstNotNumber != 0
            ? texts::notANumberReason(found.firstNotNumber, wanted,
                                      runtime_surface::shownLanguage())
            : texts::missingItemsReason(found.count, wanted, runtime_surface::shownLanguage()));
}

QByteArray impostazioniRecord(const Impostazioni& record) {
    QByteArray out;
    appendItem(out, record.orvenna);
    out += ',';
    appendItem(out, record.longGradi);
    out += ',';
    appendItem(out, record.longPrimi);
    out += ',';
    appendItem(out, record.latGradi);
    out += ',';
    appendItem(out, record.latPrimi);
    out += ',';
    appendItem(out, record.deltaT);
    out += "\r\n";
    return out;
}

QByteArray coloreRecord(const ColoreScelto& record) {
    QByteArray out;
    appendItem(out, eph::nearestEven(record.r));
    out += ',';
    appendItem(out, eph::nearestEven(record.g));
    out += ',';
    appendItem(out, eph::nearestEven(record.b));
    out += ',';
    appendItem(out, eph::nearestEven(record.opzione));
    out += "\r\n";
    return out;
}

QByteArray sceltaOraRecord(int value) {
    return QByteArray::number(value) + "\r\n";
}

eph::SpotMeasurement spotMeasurement(const DerivaOrvenna& record) {
    return {record.giorno, record.mese, record.anno, record.longitudine, record.deriva};
}

QByteArray vistaRecord(const Vista& record) {
    return QByteArray::number(record.orientamento) + ',' + (record.notte ? "1" : "0") + "\r\n";
}

QByteArray eventiRecord(const SceltaEventi& record) {
    return QByteArray::number(record.notti) + ',' + (record.soloOsservabili ? "1" : "0") + ',' +
           (record.precisa ? "1" : "0") + (record.cornice ? ",1" : "") + "\r\n";
}

QByteArray derivaRecord(const DerivaOrvenna& record) {
    QByteArray out;
    for (const double item :
         {record.giorno, record.mese, record.anno, record.longitudine, record.deriva}) {
        if (!out.isEmpty()) out += ',';
        appendItem(out, item);
    }
    out += "\r\n";
    return out;
}

}  // namespace tavrel::settings
