#pragma once
// The observer's own clock, "Ora locale": civil time in a time zone (the
// computer's or one named in the observer dialog), with its daylight saving
// on each date, as a fourth time reference beside Universal Time and the two
// Central European times.
//
// The zone is behind `TimeZone`, a small interface without the window
// toolkit (the program gives one over the system's tzdata, tests give fixed
// zones). Everything the program computes keeps taking a reference offset
// `fuso`, hours from Central European mean time in single precision: on the
// local clock it is the zone's offset from Universal Time at that instant,
// minus 1. An offset is taken to the whole minute (the zones' offsets are
// whole minutes since the nineteenth century; a local mean time of seconds
// before that is rounded to its minute), so the hours it gives are those
// minutes / 60 in single precision: exact for every offset that is a
// multiple of a quarter of an hour, within 0.2 ms for the others.
//
// Time scale: Universal Time, counted as seconds since 1970-01-01 00:00 UT
// (no leap seconds), or as a Julian Day of Universal Time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "instant/instant.h"
#include "texts/catalogue.h"

namespace tavrel::instant {

/// A time zone: its offset from Universal Time at each instant.
class TimeZone {
  public:
    virtual ~TimeZone() = default;
    /// The zone's offset from Universal Time at the instant `utcSeconds`
    /// (seconds since 1970-01-01 00:00 UT), seconds, east positive: civil
    /// time there is Universal Time plus this.
    [[nodiscard]] virtual int offsetSeconds(std::int64_t utcSeconds) const = 0;
    /// The zone's IANA name ("America/New_York").
    [[nodiscard]] virtual std::string name() const = 0;
};

/// The reference offset of a zone offset from Universal Time: the offset
/// taken to the whole minute, in hours, minus 1 (Universal Time is -1,
/// Central European mean time 0). New York in winter, -5 h, is -6.
float fusoOfOffset(int offsetSeconds);

/// The reference offset of the zone at the instant `jdUT` (Julian Day of
/// Universal Time). A value that is not finite takes the offset at
/// 1970-01-01; instants beyond +-1e7 days from it, those of the ends.
float fusoAt(const TimeZone& zone, double jdUT);

/// The same at the instant `utcSeconds` (seconds since 1970-01-01 00:00
/// UT), for a clock's reading.
float fusoAtSeconds(const TimeZone& zone, std::int64_t utcSeconds);

/// A time reference as times are shown on it: one of the designed
/// references (a fixed reference offset), or the local clock of a zone,
/// whose offset is the zone's at each instant shown. Made from a reference
/// offset alone, it is that designed reference.
struct ClockReference {
    ClockReference(float fixed = 0) : fuso(fixed) {}  // NOLINT(google-explicit-constructor)
    ClockReference(float fixed, std::shared_ptr<const TimeZone> local)
        : fuso(fixed), zone(std::move(local)) {}
    /// The designed reference's offset; on the local clock, the offset at
    /// the instant the reference was taken (the main window's boxes).
    float fuso = 0;
    /// The local clock's zone; none for a designed reference.
    std::shared_ptr<const TimeZone> zone;
    /// The reference offset of a time shown at `jdUT` (Julian Day, UT).
    [[nodiscard]] float at(double jdUT) const { return zone ? fusoAt(*zone, jdUT) : fuso; }
};

/// The name of a clock reference as the texts say it: the designed
/// reference's name (texts::night::referenceName), or "Ora locale
/// (America/New_York)" on the local clock, in the language of `words`.
std::string referenceNameOf(const ClockReference& reference, char separator,
                            const texts::Catalogue& words = texts::designedItalian());

/// Date and time boxes read on the local clock: the reference offset they
/// are read with, and the boxes that show that instant on the local clock.
struct LocalReading {
    DateTime boxes;
    float fuso = 0;
};

/// The date and time boxes `boxes` (civil date and time in the zone, its
/// overflow carried as the designed routines carry it: minutes 60 are the
/// next hour) read on the local clock of `zone`: the reference offset is
/// the zone's offset at that civil time. Where a change of the zone's
/// offset makes the civil time ambiguous, the offset in force before the
/// change is taken:
/// - a time the spring change skips (2:30 on the night New York goes from
///   UT-5 to UT-4) is read with the offset before it (UT-5): the instant
///   7:30 UT, which the local clock shows as 3:30; the boxes returned say
///   3:30 (the hours moved by the change), with the offset after it;
/// - a time the autumn change repeats (1:30 on the night New York goes back
///   from UT-4 to UT-5) is the first of the two, on the summer offset (5:30
///   UT), unless `held` is the reference offset of the second: the offset
///   of the instant the boxes were last written for ("Tempo reale" at 6:10
///   UT writes 1:10, the second), so that computing again what the boxes
///   show stays on that side of the change.
/// Otherwise the boxes are returned as they are. Boxes that are not finite
/// are read with the offset at 1970-01-01.
LocalReading onLocalClock(const TimeZone& zone, const DateTime& boxes,
                          std::optional<float> held = std::nullopt);

}  // namespace tavrel::instant
