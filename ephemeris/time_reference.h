#pragma once
// The time reference of the date and time boxes and Universal Time.
//
// The reference offset `fuso` is in hours relative to Central European mean
// time: -1 Universal Time ("Tempo Universale"), 0 mean time ("Tempo
// Medio", UT+1), +1 summer time ("Ora Estiva", UT+2). It is held in single
// precision, as the main window holds it; each conversion below keeps the
// precision and the order of operations its callers have always used
// (docs/numerics.md, "The time reference").

namespace tavrel::eph {

/// Universal Time hour of a clock hour H in the reference: H - 1 - fuso, in
/// that order, in double precision.
double universalHour(double H, float fuso);

/// The hours the reference's clock runs ahead of Universal Time, fuso + 1,
/// in double precision: a UT hour plus this is the clock hour.
double hoursAheadOfUniversalTime(float fuso);

/// The same, summed in single precision as TEMPOM sums it (FusoOre + 1).
float hoursAheadOfUniversalTimeSingle(float fuso);

/// The reference offset in days, fuso / 24 in single precision (FusoGiorni).
float referenceOffsetDays(float fuso);

}  // namespace tavrel::eph
