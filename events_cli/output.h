#pragma once
// The four forms of the answer: text (one line a phenomenon, times to the
// minute), csv (a header line and RFC 4180 records), json (an array of
// objects, one a phenomenon, times to the second) and ics (an iCalendar
// file through calendar/, every entry with an end). The times of text, csv
// and json on the clock of --reference (UTC unless given; csv and json as
// ISO 8601 with the clock's offset, "2024-01-15T21:00:00-05:00"); the
// calendar's in UTC, or with the zone's TZID on the local clock. The
// words shown to a person are in the program's language; the JSON keys,
// the CSV columns and the kinds' names, which scripts read, never change.

#include <string>
#include <vector>

#include "calendar/calendar_file.h"
#include "events_cli/arguments.h"
#include "events_cli/phenomena.h"
#include "instant/local_clock.h"

namespace tavrel::cli {

/// What the answer says besides its rows.
struct OutputContext {
    SpanRequest span;
    /// The moment of the export (the calendar's DTSTAMP); not valid: each
    /// entry's own start stands in.
    calendar::UtcInstant stamp;
    /// The clock of the times written: Universal Time (the reference -1)
    /// unless --reference says otherwise, and its name in the text's
    /// header ("UTC", "Tempo Medio", "Ora locale (America/New_York)").
    instant::ClockReference clock{-1.0F};
    std::string clockName = "UTC";
};

/// The English name of a satellite: "Io", "Europa", "Ganymede",
/// "Callisto"; "" outside 0..3.
std::string englishSatelliteName(int satellite);

/// The kind as the JSON and CSV name it: "transit", "shadow-transit",
/// "occultation", "eclipse", "spot-transit", "mutual-occultation",
/// "mutual-eclipse", "double-shadow", "triple-shadow", "no-satellites",
/// "shadow-on-spot", "rise", "culmination", "set", "twilight".
std::string kindName(PhenomenonKind kind);

/// ISO 8601 UTC to the second, "2016-01-07T20:25:13Z" (rounded to the
/// nearest second); "" where the instant has no calendar form.
std::string isoInstant(double jdUT);

/// The same on the clock `clock`: with its offset from UTC at that instant,
/// "2016-01-07T15:25:13-05:00"; on Universal Time isoInstant's "Z" form.
std::string isoInstantOn(double jdUT, const instant::ClockReference& clock);

/// The phenomenon as the table writes it (texts/): "Ombra di Io:
/// transito", "Io: fine transito" (a phenomenon cut by the span's edge),
/// "Orvenna al meridiano centrale", "Io occulta Europa: massimo, calo del
/// 38 %".
std::string phenomenonText(const Phenomenon& p);

/// The answer in `format`, ready for standard output.
std::string formatted(const std::vector<Phenomenon>& rows, OutputFormat format,
                      const OutputContext& context);

}  // namespace tavrel::cli
