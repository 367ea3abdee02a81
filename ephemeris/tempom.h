#pragma once
// TEMPOM: from a Julian-Day-path date and a clock time back to the five date
// and time boxes in normal form, as numbers (their texts:
// texts/tempom_texts.h).

namespace tavrel::eph {

/// The five values written into `Giorno`, `Mese`, `Anno`, `Ore`, `Minuti`:
/// whole numbers, the minutes in 0..59; a date part or the hour is left not
/// finite where an input out of range leaves it no value.
struct DateTimeBoxes {
    double giorno = 0, mese = 0, anno = 0, ore = 0, minuti = 0;
};

/// TEMPOM(step, day, month, year, hour, minutes).
///  - day: day of month with the fraction of the UT day (D + H_UT/24 + N/1440);
///  - month, year: in-out; when month < 3 they are left as month + 12 and
///    year - 1, and a later call with the changed values gives the same texts;
///  - hour: the UT hour, minutes: the minutes, step: the animation's frame
///    number (0 outside the animation), each frame 8.273294495 minutes;
///  - fusoOre, fusoGiorni: the time reference offset in hours and in days
///    (single precision, as the main window holds them).
/// The date is found by the Julian Day of the same instant in the selected
/// civil time (with the single-precision 1/24 and fusoGiorni terms), the time
/// by wrapping the civil hour into [0, 24) with minutes rounded half to even,
/// 60 shown as 59. The way back uses the Gregorian calendar for every date,
/// the calendar the way in uses, so a date before 1582 is kept as set.
///
/// Out-of-range inputs never stop or fail the routine:
///  - a date part can be left not finite (a box holding 1e308 makes
///    floor(365.25 year) infinite, for instance), or huge; the calendar
///    arithmetic has lost its meaning there, but the values are the same on
///    every machine;
///  - any finite civil hour is wrapped into [0, 24) (by an exact fmod, so a
///    huge hour does not loop) and its minutes lie in 0..59; a civil hour
///    that is not finite is left so, with minutes 0.
DateTimeBoxes TEMPOM(double step, double day, double& month, double& year, double hour,
                     double minutes, float fusoOre, float fusoGiorni);

/// Length of one animation step in minutes: 1/72 of a System II rotation.
inline constexpr double kAnimationStepMinutes = 8.273294495;

}  // namespace tavrel::eph
