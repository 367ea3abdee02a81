#pragma once
// What "Stampa" and "Esporta" of the window "Eventi rari" make of its
// sights: pages as images (the title, the site, the Delta T used, the
// table with its marks, the counts, numbered at their foot) and an
// iCalendar file of the observable sights (calendar/calendar_file.h), each
// one entry from its start to its end, its maximum and the light lost in
// its description.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

#include "calendar/calendar_file.h"
#include "ephemeris/site.h"
#include "rare_events/rare_sights.h"
#include "rare_events/rare_table.h"

namespace tavrel::rare {

/// The calendar's product identifier.
inline constexpr const char* kRareCalendarProductId = "-//Tavrel//Eventi rari//IT";

/// What a printout holds: its header lines and the table's lines.
struct RarePrintout {
    QString title, site, deltaT, status;
    std::vector<RareLine> lines;
};

/// How many pages of height over width `pageAspect` (kA4Aspect where it is
/// not a number or below 0.2) the printout takes, at least one.
int rarePageCount(const RarePrintout& printout, double pageAspect);
/// Page n, from 0; a null image outside 0..rarePageCount - 1.
QImage rarePage(const RarePrintout& printout, int n, double pageAspect);

/// The entries of the observable sights, in their order: the UID names the
/// kind, the pair, the maximum's UT minute and the site
/// ("mutuo-occulta-europa-ganimede-202612062231-12e30-45n0@tavrel"; for the
/// other kinds the middle's minute, "raro-tripla-ombra-io-europa-callisto-
/// 201501240640-12e30-45n0@tavrel"), LOCATION
/// the site in words, the times of the description on the reference's
/// clock.
std::vector<calendar::CalendarEntry> rareCalendarEntries(const std::vector<RareSight>& sights,
                                                         const eph::Site& site,
                                                         const instant::ClockReference& reference,
                                                         char separator);
/// Their calendar, stamped `now`.
calendar::CalendarText rareCalendar(const std::vector<RareSight>& sights, const eph::Site& site,
                                    const instant::ClockReference& reference, char separator,
                                    const QDateTime& now);

}  // namespace tavrel::rare
