#include "instant/local_clock.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/julian_day.h"
#include "texts/local_time_texts.h"
#include "texts/night_events_texts.h"

namespace tavrel::instant {

namespace {

/// The Julian Day of 1970-01-01 00:00 UT, the zones' count of seconds.
constexpr double kUnixEpochJD = 2440587.5;
constexpr double kSecondsPerDay = 86400;
constexpr int kSecondsPerMinute = 60;
constexpr float kMinutesPerHour = 60;
/// The instants asked of a zone lie within this many seconds of 1970:
/// +-1e7 days, beyond every year the program computes.
constexpr double kSecondsLimit = 1e7 * kSecondsPerDay;

/// Seconds since 1970 as a zone takes them: whole (toward minus infinity),
/// within the limit, 0 for a value that is not finite.
std::int64_t zoneSeconds(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    return static_cast<std::int64_t>(
        std::floor(std::clamp(seconds, -kSecondsLimit, kSecondsLimit)));
}

/// An offset from Universal Time in seconds, to the whole minute.
int wholeMinutes(int offsetSeconds) {
    return static_cast<int>(std::lround(static_cast<double>(offsetSeconds) / kSecondsPerMinute));
}

/// The zone's offset at `utcSeconds`, to the whole minute.
int offsetMinutes(const TimeZone& zone, double utcSeconds) {
    return wholeMinutes(zone.offsetSeconds(zoneSeconds(utcSeconds)));
}

float fusoOfMinutes(int minutes) {
    return static_cast<float>(minutes) / kMinutesPerHour - 1.0F;
}

}  // namespace

float fusoOfOffset(int offsetSeconds) {
    return fusoOfMinutes(wholeMinutes(offsetSeconds));
}

float fusoAt(const TimeZone& zone, double jdUT) {
    return fusoOfMinutes(offsetMinutes(zone, (jdUT - kUnixEpochJD) * kSecondsPerDay));
}

float fusoAtSeconds(const TimeZone& zone, std::int64_t utcSeconds) {
    return fusoOfMinutes(offsetMinutes(zone, static_cast<double>(utcSeconds)));
}

std::string referenceNameOf(const ClockReference& reference, char separator,
                            const texts::Catalogue& words) {
    return reference.zone ? texts::localReferenceName(reference.zone->name(), words)
                          : texts::night::referenceName(reference.fuso, separator, words);
}

LocalReading onLocalClock(const TimeZone& zone, const DateTime& boxes, std::optional<float> held) {
    const DateTime& b = boxes;
    // The civil time as if it were Universal Time (the reference -1), by the
    // designed Julian Day: the calendar and the overflow as every routine
    // takes them. Seconds since 1970 of that reading, whole part apart.
    const eph::GiornoJ2000 civil =
        eph::GiornoGiulianoJ2000(b.giorno, b.mese, b.anno, b.ore, b.minuti, -1.0F, 0);
    const double local = ((civil.J - (kUnixEpochJD + 0.5)) + (civil.F + 0.5)) * kSecondsPerDay;
    // The offsets a day before and a day after; an offset fits where the
    // instant it gives has that offset.
    const int before = offsetMinutes(zone, local - kSecondsPerDay);
    const int after = offsetMinutes(zone, local + kSecondsPerDay);
    const auto fits = [&](int minutes) {
        return offsetMinutes(zone, local - minutes * kSecondsPerMinute) == minutes;
    };
    // Both fit in the repeated hour: the one before the change, the first.
    // Neither fits in the skipped hour: the one before the change too.
    // The second of the repeated hour where the boxes were written for it.
    const bool repeated = before != after && fits(before) && fits(after);
    const bool second = repeated && held && *held == fusoOfMinutes(after);
    const int read = !second && (fits(before) || !fits(after)) ? before : after;
    const int shown = offsetMinutes(zone, local - read * kSecondsPerMinute);
    LocalReading reading{boxes, fusoOfMinutes(shown)};
    if (shown != read) {
        // The skipped hour: the hours the local clock moved on.
        reading.boxes.ore =
            b.ore + static_cast<double>(shown - read) / static_cast<double>(kMinutesPerHour);
    }
    return reading;
}

}  // namespace tavrel::instant
